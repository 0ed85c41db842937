#pragma once
// Puts the templates of the boosters and power-ups in the table: "PopUps/Booster", "PopUps/PowerUp" and
// "PopUps/UnlockPowerUp".
namespace vorn {

void RegisterBoosterPages();

}  // namespace vorn
