/*
 * Presents one power-up by building its text keys from the enum name and showing only its picture.
 * Done then announces the end of the introduction and leaves the page. Data that is not a PowerUp
 * leaves the page as it was.
 */
#include "game/powerups/UnlockPowerUpController.h"

#include <algorithm>
#include <cctype>

#include "core/EventManager.h"
#include "engine/records/Record.h"
#include "ui/PageManager.h"
#include "ui/kit/LocalizedText.h"

namespace vorn {
namespace {

std::string UpperName(PowerUp powerUp) {
    std::string name(records::EnumName(powerUp));
    // The text keys depend on this spelling: Hammer gives HAMMER, and no underscore is put between
    // words. The unsigned char parameter matters because toupper is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    return name;
}

void SetKey(Label* label, const std::string& key) {
    if (!label) return;
    if (LocalizedText* text = label->Get<LocalizedText>()) text->Set(key);
}

}  // namespace

std::string UnlockPowerUpController::TitleKey(PowerUp powerUp) {
    return UpperName(powerUp) + "_TITLE_UNLOCKED";
}

std::string UnlockPowerUpController::DescriptionKey(PowerUp powerUp) {
    return UpperName(powerUp) + "_DESCRIPTION_UNLOCKED";
}

void UnlockPowerUpController::ShowPage(const PageData& data) {
    const PowerUp* powerUp = std::any_cast<PowerUp>(&data);
    if (!powerUp) return;
    SetKey(titleText, TitleKey(*powerUp));
    SetKey(descriptionText, DescriptionKey(*powerUp));
    for (auto& entry : powerUpTutorials)
        if (entry.icon) entry.icon->SetActive(false);
    for (auto& entry : powerUpTutorials)
        if (entry.powerUp == *powerUp && entry.icon) {
            entry.icon->SetActive(true);
            break;
        }
}

void UnlockPowerUpController::Done() {
    // The event goes out before the page is left, so its listeners are notified first.
    EventManager::Instance().SendGlobalEvent("UnlockPowerUpDone");
    if (PageManager* pages = PageManager::Instance) pages->BackToLastPage({}, true);
}

}  // namespace vorn
