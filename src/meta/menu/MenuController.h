#pragma once
// The main menu, the one full page of the "Menu" scene. Each time it is shown or regains focus it runs one
// pass of its start-up pop-ups (store update, quests, island quest, ancient climb, rate-us): at most one per
// pass, each at most once per page object; a pass that opens none sets the menu's widgets up.
#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/Page.h"

namespace vorn {

class CoinController;
class HeartController;
class NoAdsButton;
class ProfileButton;
class InfinityGameButton;

class MenuController : public Page {
  public:
    static constexpr const char* name = "Menu";

    CoinController* coinController = nullptr;
    HeartController* heartController = nullptr;
    Button* playButton = nullptr;
    Image* playButtonImage = nullptr;
    Label* levelText = nullptr;
    Label* difficultyText = nullptr;
    NoAdsButton* noAdsButton = nullptr;
    ProfileButton* profileButton = nullptr;
    InfinityGameButton* infinityButton = nullptr;
    // The event buttons (battle pass, quests, climb, island) join these slots; each sets itself up with Init.
    std::vector<std::function<void()>> featureInits;

    bool isIslandQuestFirstTime = true;
    bool isAncientClimbFirstTime = true;
    bool isQuestFirstTime = true;
    bool isRateUsFirstTime = true;
    bool isCheckUpdateFirstTime = true;
    bool isInitialize = false;

    void SetPageEvents() override;
    void ShowPage(const PageData& data) override;
    void FocusOnPage(const PageData& data) override;
    void Destroy() override;

    // Bound to the buttons.
    void Play();
    void InfinityGame();
    void Setting();
    void Shop();
    void Ads();
    void BattlePass();
    void Profile();
    void Quest();
    void IslandQuest();
    void AncientClimb();
    void RateUs();

    void PlayGame(int level);
    void PlayInfinityGame(int level);
    void SetLevel();
    void ShowPlayArt(const std::string& resting, const std::string& pressed);
    void SetDynamicTexts();
    void Init();

    // One row of the start-up sequence: its flag, its test (evaluated only while the flag is set) and what it
    // opens. The first row whose flag is set and whose test holds is chosen; -1 for none.
    struct StartUpRow {
        bool* flag;
        std::function<bool()> test;
        std::function<void()> open;
    };
    static int ChooseStartUpRow(const std::vector<StartUpRow>& rows);

    // The start-up tests, each after its expiry update.
    bool IsQuestRequired();
    bool IsIslandQuestRequired();
    bool IsAncientClimbRequired();
    bool IsRateUsRequired();
    static void UpdateQuest();
    static void UpdateIslandQuest();
    static void UpdateAncientClimb();

  private:
    static Task InitializeByOrders(MenuController* self);
    std::vector<StartUpRow> StartUpRows(bool updateAvailable);
    static void Open(const std::string& pageName);
    // A page of a feature that is not in this build is not offered.
    static bool Available(const std::string& pageName);
    void ShowDifficulty();
    int localeListener = 0;
    bool passRunning = false;
};

// The "Update" pop-up: a newer version is in the store; its button opens the game's store page.
class UpdateController : public Page {
  public:
    void ShowPage(const PageData&) override {}
    void UpdateNow();
};

Object& MenuView(Object& parent);
Object& UpdateView(Object& parent);

}  // namespace vorn
