/*
 * Fills the win-streak panel from the saved user data each time Init runs: lock state first, then
 * streak, then gift, and last the one-time introduction. Init also writes, since a locked panel
 * resets the streak and the first open visit unlocks the adventurer. The two info methods only
 * switch panels.
 */
#include "game/boosters/AdventurerController.h"

#include "engine/app/Engine.h"

#include "userdata/UserManager.h"
#include "userdata/configs/AdventurerConfigs.h"

namespace vorn {
namespace {

void Show(Object* object, bool state) {
    if (object) object->SetActive(state);
}

// Takes the first entry of that kind: a count of 2 gives "X2". The empty text for no match is what
// ShowGift uses to hide the card.
std::string GiftText(const AdventurerGiftValue& gift, Booster kind) {
    for (const AdventurerGift& each : gift.adventurerGifts)
        if (each.booster == kind) return "X" + std::to_string(each.count);
    return "";
}

// A gift the streak does not give leaves its text empty, and its card (the text's parent) out of sight.
void ShowGift(Label* label, const std::string& text) {
    if (!label) return;
    label->SetText(text);
    if (Object* card = label->GetObject().Parent()) card->SetActive(!text.empty());
}

}  // namespace

void AdventurerController::Init(BoosterController* page) {
    boosterController = page;
    UserManager& user = UserManager::Instance();
    auto configs = user.GetAdventurerConfigs();
    const AdventurerValue value = configs ? configs->adventurerConfigs : AdventurerValue{};
    // With an unlock level of 15, run 14 is locked and 15 is open; an infinity level is never
    // locked.
    const bool locked = user.GetRuntimeLevel() < value.unlockLevel && !user.IsRuntimeInfinityLevel();
    // Reset before the streak is read below, so a locked panel does not show the old one.
    if (locked) user.SaveAdventurerWinStreak(false);
    const int streak = user.GetAdventurerWinStreak();

    Show(lockObject, locked);
    if (unlockText) unlockText->SetText(std::to_string(value.unlockLevel));
    Show(unlockObject, !locked);
    for (size_t i = 0; i < winStreakCounts.size(); ++i) Show(winStreakCounts[i], static_cast<int>(i) < streak);
    for (Object* icon : winStreakIcons) Show(icon, false);
    // Every picture is hidden first, then one is shown. A streak beyond the last picture shows
    // none instead of reading past the end.
    if (streak >= 0 && streak < static_cast<int>(winStreakIcons.size())) Show(winStreakIcons[streak], true);

    std::optional<AdventurerGiftValue> gift = user.GetAdventurerGift();
    ShowGift(winStreakTimerText, gift ? GiftText(*gift, Booster::Timer) : "");
    ShowGift(winStreakScissorText, gift ? GiftText(*gift, Booster::Scissor) : "");
    if (winStreakText) winStreakText->SetText(std::to_string(streak) + "/" + std::to_string(value.maxWinStreak));

    // UnlockAdventurer makes this condition false on later visits, which keeps the introduction to
    // one showing.
    if (!locked && !user.IsAdventurerUnlocked()) {
        user.UnlockAdventurer();
        Show(unlockPanel, true);
        // Its button opens the explanation, which may well be tapped while the page still pops in.
        if (Engine* engine = Engine::IfAny(); engine && adventurerInfoPanel)
            engine->GetPainter().ReadyAlong(*adventurerInfoPanel);
    }
}

void AdventurerController::OpenInfoPanel() {
    Show(unlockPanel, false);
    Show(adventurerInfoPanel, true);
}

void AdventurerController::CloseInfoPanel() {
    Show(adventurerInfoPanel, false);
}

}  // namespace vorn
