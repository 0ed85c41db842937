#include "game/boosters/BoosterController.h"

#include "engine/scene/SceneManager.h"
#include "game/boosters/AdventurerController.h"
#include "game/boosters/BaseBooster.h"
#include "game/boosters/BoosterViews.h"
#include "game/boosters/FollowRect.h"
#include "level/Level.h"
#include "ui/LoadingController.h"
#include "ui/kit/LocalizedText.h"
#include "userdata/UserManager.h"
#include "userdata/configs/InfinityGameConfigs.h"

namespace vorn {
namespace {

template <class List>
auto* FirstOf(List& list, Booster type) {
    for (auto& entry : list)
        if (entry.type == type) return &entry;
    return static_cast<decltype(&list.front())>(nullptr);
}

int InfinityRequireCoin() {
    auto configs = UserManager::Instance().GetInfinityGameConfigs();
    return configs ? configs->infinityGameValue.requireCoin : 10;
}

}  // namespace

void BoosterController::SetPageEvents() {
    EventManager::Instance().RegisterGlobalEvent("BoosterSelect", *this, &BoosterController::BoosterSelect);
}

void BoosterController::Destroy() {
    EventManager::Instance().RemoveGlobalEvent("BoosterSelect", *this, &BoosterController::BoosterSelect);
}

void BoosterController::ShowPage(const PageData&) {
    Init();
    // Play leads to the loading screen: its pictures are rasterised while the player chooses.
    if (LoadingController* loading = LoadingController::Instance()) loading->AskAhead();
}

void BoosterController::Init() {
    UserManager& user = UserManager::Instance();
    if (levelText)
        if (LocalizedText* text = levelText->Get<LocalizedText>()) {
            if (user.IsRuntimeInfinityLevel())
                text->Set("INFINITY_GAME");
            else
                text->Set("CURRENT_LEVEL", {{"{value}", std::to_string(user.GetRuntimeLevel())}});
        }
    // Every visit starts with nothing chosen. Cleared before the buttons refresh, so no tick of an earlier
    // visit shows for a moment.
    user.SaveRuntimeScissorBooster(false);
    user.SaveRuntimeTimerBooster(false);
    UnlockBooster();
    for (BoosterTypeData& entry : boosters)
        if (entry.booster) entry.booster->Init();
    if (adventurerController) adventurerController->Init(this);
    if (ancientClimbInBoosterInit) ancientClimbInBoosterInit(*this);
}

void BoosterController::UnlockBooster() {
    UserManager& user = UserManager::Instance();
    auto entry = user.GetLevel(user.GetRuntimeLevel());
    if (!entry || !entry->level) return;
    const Level& level = *entry->level;
    const Booster introduced = level.unlockBooster;
    if (introduced != Booster::None && !user.IsBoosterUnlocked(introduced)) {
        user.UnlockBooster(introduced);
        ShowUnlockBooster(introduced);
        return;
    }
    const bool infinity = user.IsRuntimeInfinityLevel();
    for (Booster each : {Booster::Scissor, Booster::Timer})
        if (level.levelNumber >= user.GetBoosterUnlockLevel(each) || infinity) user.UnlockBooster(each);
}

void BoosterController::ShowUnlockBooster(Booster levelUnlockBooster) {
    UnlockBoosterData* overlay = FirstOf(unlockBoosterData, levelUnlockBooster);
    BoosterTypeData* original = FirstOf(boosters, levelUnlockBooster);
    // A level that introduces a booster this page has no introduction or button for shows nothing more.
    if (!overlay || !overlay->booster || !original || !original->booster) return;
    overlay->booster->SetActive(true);
    // The copy is a full button: choosing it sends "BoosterSelect", which closes the introduction.
    Object& slot = *overlay->booster;
    BaseBooster& copy = BoosterButton(slot, levelUnlockBooster);
    // Button and glow stand in a holder; the copy's holder stands over the original's.
    Object& holder = *copy.GetObject().Parent();
    FollowRect& follow = holder.Add<FollowRect>();
    Object& originalButton = original->booster->GetObject();
    follow.target = Weak<Object>(originalButton.Parent() ? originalButton.Parent() : &originalButton);
    copy.Init();
    if (Object* hand = overlay->hand) {
        hand->SetParent(&copy.GetObject());
        hand->Layout().anchorMin = hand->Layout().anchorMax = {0.5f, 0.5f};
        hand->Layout().anchoredPosition = {0, -0.5f * copy.GetObject().Layout().sizeDelta.y};
        hand->SetActive(true);
    }
}

void BoosterController::BoosterSelect(const EventPayload& data) {
    const Booster* chosen = std::any_cast<Booster>(&data);
    if (!chosen) return;
    if (UnlockBoosterData* overlay = FirstOf(unlockBoosterData, *chosen); overlay && overlay->booster)
        overlay->booster->SetActive(false);
}

void BoosterController::Play() {
    UserManager& user = UserManager::Instance();
    for (auto [chosen, booster] : {std::pair{user.GetRuntimeTimerBooster(), Booster::Timer},
                                   std::pair{user.GetRuntimeScissorBooster(), Booster::Scissor}}) {
        if (!chosen) continue;
        user.SaveBooster(booster, -1);
        EventManager::Instance().SendGlobalEvent("UpdateBooster");
    }
    // The menu checked the balance before it opened this page.
    if (user.IsRuntimeInfinityLevel()) user.SaveCurrency(CurrencyType::Coin, -InfinityRequireCoin());
    if (LoadingController* loading = LoadingController::Instance())
        loading->ShowPage(std::any(LoadData{SceneManager::Instance().ActiveName(), "Game"}));
}

}  // namespace vorn
