// The menu and its pages as a player reaches them, through the headless player.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "drive/DriveSteps.h"
#include "drive/Driver.h"
#include "engine/scene/SceneManager.h"
#include "meta/battle_pass/BattlePassButton.h"
#include "meta/rewards/RewardReceiver.h"
#include "meta/settings/SettingController.h"
#include "platform/TempFolder.h"
#include "ui/PageManager.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

// A saved game whose menu is unlocked, at `level`, with `extra` records added. Its player has seen the quests'
// introduction, so that no introduction covers the menu.
struct MenuRun {
    TempFolder data;
    Driver::Options options;
    explicit MenuRun(int level, const std::string& language = "fa-IR", const std::string& extra = "",
                     bool rated = true) {
        std::filesystem::path save = data.Path() / "save.xml";
        std::ofstream(save) << "<?xml version=\"1.0\" encoding=\"utf-16\"?><UserData><privateData><level>" << level
                            << "</level></privateData><unlockedData><menuState>true</menuState></unlockedData>"
                               "<preferredData><language>"
                            << language << "</language><rateUs>" << (rated ? "true" : "false")
                            << "</rateUs></preferredData>"
                               "<questData><isUnlocked>true</isUnlocked></questData>"
                            << extra << "</UserData>";
        options.dataFolder = (data.Path() / "store").string();
        options.saveFile = save.string();
    }
};

// Closes the page in front with its own close control and lets the one beneath settle. The state lists controls
// numbered among those a tap reaches, while a tap numbers every one, so a close beneath (covered) may shift the
// front one to "Back#1".
void TapBack(Driver& driver) {
    for (const char* name : {"Back", "Back#1", "Back#2", "Back#3"})
        if (driver.Execute(std::string("tap ") + name)["ok"].get<bool>()) {
            Do(driver, "wait 1");
            return;
        }
    ADD_FAILURE() << "no close control reachable: " << driver.State()["controls"].dump();
}

// The page in front is `page`, and no error was logged since the state was last read.
testing::AssertionResult OnPageWithNoErrors(const nlohmann::json& state, const std::string& page) {
    if (state["page"] != page)
        return testing::AssertionFailure() << "the page is " << state["page"] << ", not " << page;
    if (!state["errors"].empty()) return testing::AssertionFailure() << "errors: " << state["errors"].dump();
    return testing::AssertionSuccess();
}

class MenuWalk : public testing::TestWithParam<const char*> {};

TEST_P(MenuWalk, EveryPageOpensFromTheMenuAndLeadsBackWithNoErrorLogged) {
    const std::string language = GetParam();
    MenuRun run(20, language);
    Driver driver(run.options);
    ASSERT_TRUE(driver.Started());
    ToMenu(driver);
    Shot(driver, "menu-" + language);
    // Each path: the tap that leads in, and the page that must then be shown.
    const std::vector<std::pair<std::string, std::string>> paths = {
        {"Shop", "Shop"}, {"Setting", "Setting"}, {"Profile", "Profile"}, {"Ads", "Ads"}, {"BuyHeart", "FullHeart"},
    };
    for (const auto& [tap, page] : paths) {
        Tap(driver, tap);
        nlohmann::json state = driver.State();
        EXPECT_EQ(state["page"], page) << tap;
        Shot(driver, page + "-" + language);
        Tap(driver, state["controls"].dump().find("\"Back\"") != std::string::npos ? "Back" : "Done");
        EXPECT_TRUE(OnPageWithNoErrors(driver.State(), "Menu")) << "back from " << page;
    }
    // Profile, then its editor, then back through both.
    Tap(driver, "Profile");
    EXPECT_EQ(driver.State()["page"], "Profile");
    Tap(driver, "Edit");
    EXPECT_EQ(driver.State()["page"], "EditProfile") << driver.State()["controls"].dump();
    Shot(driver, "EditProfile-" + language);
    Tap(driver, "Back#1");  // the profile's own close stands beneath, covered
    EXPECT_EQ(driver.State()["page"], "Profile") << "the editor goes back to the profile it came from";
    Tap(driver, "Back");
    EXPECT_TRUE(OnPageWithNoErrors(driver.State(), "Menu"));
}

TEST_P(MenuWalk, UnlimitedHeartsOpenTheirOwnPageWithTheTimeLeftInUnitLettersAndLeadBack) {
    const std::string language = GetParam();
    MenuRun run(20, language,
                "<currencyData><isInfinityHeart>true</isInfinityHeart><infinityHeartTime>2027-01-10T12:30:00"
                "</infinityHeartTime></currencyData>");
    Driver driver(run.options);
    ToMenu(driver);
    Tap(driver, "BuyHeart");
    nlohmann::json state = driver.State();
    EXPECT_EQ(state["page"], "InfinityHeart");
    Shot(driver, "InfinityHeart-" + language);
    // The saved end is universal time: 12:30 is six hours after the launch's ten o'clock at +03:30.
    EXPECT_TRUE(Shows(state, language == "en" ? "5h 59m" : "۵h ۵۹m")) << state["texts"].dump();
    EXPECT_TRUE(Shows(state, language == "en" ? "359m 5" : "۳۵۹m ۵"))
        << "the heart pill's minutes and seconds: " << state["texts"].dump();
    TapBack(driver);
    EXPECT_TRUE(OnPageWithNoErrors(driver.State(), "Menu"));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MenuWalk, testing::Values("fa-IR", "en"));

// A player far on: every feature of the menu is open and introduced but the infinity game, hearts are short, the
// pass is running, and the rate-us pop-up is still to be offered.
struct FarOnRun : MenuRun {
    explicit FarOnRun(const std::string& language)
        : MenuRun(260, language,
                  "<battlePassData><id>1</id><isUnlocked>true</isUnlocked><endTime>2027-01-30T00:00:00</endTime>"
                  "</battlePassData><currencyData><reloadHeartTime>2027-01-10T10:00:00</reloadHeartTime>"
                  "<currencies><Currency><type>Heart</type><amount>2</amount></Currency><Currency><type>Coin</type>"
                  "<amount>500</amount></Currency></currencies></currencyData><islandQuestData><isUnlocked>true"
                  "</isUnlocked></islandQuestData><ancientClimbData><isUnlocked>true</isUnlocked></ancientClimbData>",
                  false) {}
};

class FarOnMenuWalk : public testing::TestWithParam<const char*> {};

TEST_P(FarOnMenuWalk, ThePopUpsOfAVisitCloseOneByOneAndEveryFeaturePageLeadsBackTheWayItCame) {
    const std::string language = GetParam();
    FarOnRun run(language);
    Driver driver(run.options);
    ASSERT_TRUE(driver.Started());
    ToMenu(driver);
    // The visit's pop-ups, one per pass, each closed by the player.
    std::vector<std::string> offered;
    for (int i = 0; i < 6 && driver.State()["page"] != "Menu"; ++i) {
        nlohmann::json state = driver.State();
        offered.push_back(state["page"]);
        Shot(driver, state["page"].get<std::string>() + "-" + language);
        TapBack(driver);
    }
    EXPECT_EQ(driver.State()["page"], "Menu") << testing::PrintToString(offered);
    // The heart pill's time to the next heart: the largest units in their letters, the digits the language's own.
    auto unitTime = [&](const std::string& text) {
        std::string units;
        bool ownDigits = false;
        for (size_t i = 0; i < text.size(); ++i) {
            const bool persianDigit = i + 1 < text.size() && static_cast<unsigned char>(text[i]) == 0xDB &&
                                      static_cast<unsigned char>(text[i + 1]) >= 0xB0 &&
                                      static_cast<unsigned char>(text[i + 1]) <= 0xB9;
            if (persianDigit || std::isdigit(static_cast<unsigned char>(text[i]))) {
                ownDigits = ownDigits || persianDigit == (language == "fa-IR");
                i += persianDigit ? 1 : 0;
                continue;
            }
            units += text[i];
        }
        return ownDigits && (units == "h m " || units == "m s" || units == "h " || units == "m " || units == "s");
    };
    const nlohmann::json texts = driver.State()["texts"];
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [&](const nlohmann::json& t) { return unitTime(t.get<std::string>()); }))
        << "the heart pill's time in unit letters: " << texts.dump();
    EXPECT_NE(std::find(offered.begin(), offered.end(), "Quest"), offered.end()) << testing::PrintToString(offered);
    EXPECT_NE(std::find(offered.begin(), offered.end(), "RateUs"), offered.end()) << testing::PrintToString(offered);
    Shot(driver, "menu-far-" + language);
    // Each path: the taps that lead in, and the page each tap must show; the way back passes them in reverse.
    const std::vector<std::vector<std::pair<std::string, std::string>>> paths = {
        {{"InfinityGame", "InfinityGame"}},  // its first opening unlocks the mode
        {{"ShowInfo", "InfinityGame"}},      // and its own button opens it again
        {{"BattlePass", "BattlePass"}},
        {{"Quest", "Quest"}},
        {{"BuyHeart", "BuyHeart"}},
        {{"Setting", "Setting"}, {"RemoveAds", "Ads"}},
        {{"Profile", "Profile"}, {"Edit", "EditProfile"}},
    };
    for (const auto& path : paths) {
        std::vector<std::string> pages = {"Menu"};
        for (const auto& [tap, page] : path) {
            Tap(driver, tap);
            nlohmann::json state = driver.State();
            EXPECT_EQ(state["page"], page) << "tap " << tap << ": " << state["controls"].dump();
            Shot(driver, page + "-far-" + language);
            pages.push_back(page);
        }
        for (size_t back = pages.size() - 1; back > 0; --back) {
            TapBack(driver);
            EXPECT_TRUE(OnPageWithNoErrors(driver.State(), pages[back - 1])) << "back from " << pages[back];
        }
    }
    Tap(driver, "InfinityGame");
    nlohmann::json state = driver.State();
    EXPECT_EQ(state["page"], "Booster") << "once unlocked, the mode plays: hearts and coins are there";
    EXPECT_LT(state["userData"]["runtimeData"]["runtimeLevel"].get<int>(), 260) << "a replay of a passed level";
    EXPECT_TRUE(state["userData"]["runtimeData"]["isInfinityLevel"].get<bool>());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FarOnMenuWalk, testing::Values("fa-IR", "en"));

TEST(MenuRules, ThePlayButtonShowsTheDifficultyAndTheLevelAndALanguageChangeShowsAtOnce) {
    MenuRun run(5, "fa-IR");
    Driver driver(run.options);
    ToMenu(driver);
    nlohmann::json state = driver.State();
    EXPECT_TRUE(Shows(state, "مرحلهٔ ۵")) << state["texts"].dump();
    Tap(driver, "Setting");
    Tap(driver, "OpenLanguagePanel", "0.5");
    Shot(driver, "language-rows-fa-IR");
    // The rows are the store's languages in order: Persian, then English; the current one is highlighted.
    auto rows = [] {
        std::vector<LanguageItem*> found;
        SceneManager::Instance().ForEachScene([&](Scene& scene) {
            for (LanguageItem* row : scene.Root().GetAllInChildren<LanguageItem>()) found.push_back(row);
        });
        return found;
    };
    auto highlighted = [](const LanguageItem& row) {
        const Color c = row.back->color;
        return row.back->sprite == row.selectedBack && c.r == 0 && c.g == 191 / 255.0f && c.b == 1 && c.a == 1;
    };
    std::vector<LanguageItem*> shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->languageCode, "fa-IR");
    EXPECT_TRUE(highlighted(*shown[0]));
    EXPECT_FALSE(highlighted(*shown[1]));
    EXPECT_EQ(shown[1]->back->sprite, shown[1]->defaultBack);
    EXPECT_EQ(shown[1]->back->color, colors::White);
    Tap(driver, "LanguageItem#1", "0.5");
    state = driver.State();
    EXPECT_TRUE(Shows(state, "Settings")) << "the open page changes language at once: " << state["texts"].dump();
    EXPECT_TRUE(Shows(state, "Level 5")) << "and so does the menu beneath it";
    EXPECT_EQ(state["userData"]["preferredData"]["language"], "en");
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
    Tap(driver, "OpenLanguagePanel", "0.5");
    Shot(driver, "language-rows-en");
    shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(highlighted(*shown[0]));
    EXPECT_TRUE(highlighted(*shown[1])) << "the chosen language's row";
}

TEST(MenuRules, ATypedNameIsShownAsTypedNeverAsMarkupAndKeepsToItsLimit) {
    MenuRun run(5, "en");
    Driver driver(run.options);
    Do(driver, "until scene Menu");
    Tap(driver, "Profile", "0.5");
    Tap(driver, "Edit", "0.5");
    Do(driver, "tap nameInput");
    const std::string marked = "<color=#F00>A</color>";
    Do(driver, "type " + marked);
    Do(driver, "wait 0.2");
    nlohmann::json state = driver.State();
    EXPECT_EQ(state["userData"]["publicData"]["username"], marked.substr(0, 16));
    EXPECT_TRUE(Shows(state, "<color=#F00>A</c")) << "the markup shows as typed: " << state["texts"].dump();
    Do(driver, "tap nameInput");
    Do(driver, "type سارا ۱۲ Sara");
    state = driver.State();
    EXPECT_EQ(state["userData"]["publicData"]["username"], "سارا ۱۲ Sara") << "Persian and English, digits as typed";
    Tap(driver, "Back#1", "0.5");
    state = driver.State();
    EXPECT_TRUE(Shows(state, "سارا ۱۲ Sara")) << "the profile shows the new name: " << state["texts"].dump();
}

TEST(MenuRules, TheNoAdsPageGoesBackWhenItsOfferIsTaken) {
    MenuRun run(20, "en");
    Driver driver(run.options);
    ToMenu(driver);
    Tap(driver, "Ads");
    ASSERT_EQ(driver.State()["page"], "Ads");
    Tap(driver, "Buy");
    nlohmann::json state = driver.State();
    EXPECT_EQ(state["page"], "Menu");
    EXPECT_EQ(state["userData"]["unlockedData"]["removeAds"], true);
    const auto controls = state["controls"].dump();
    EXPECT_EQ(controls.find("\"Ads\""), std::string::npos) << "the no-ads button is gone: " << controls;
}

TEST(MenuRules, AGrantWhileAPageCoversTheNoAdsPageLeavesBothOpenAndTheNoAdsPageGoesBackOnceShownAgain) {
    MenuRun run(20, "en");
    Driver driver(run.options);
    ToMenu(driver);
    Tap(driver, "Ads");
    ASSERT_EQ(driver.State()["page"], "Ads");
    // A page opened over the no-ads page and leaving it open beneath, as the heart and coin counters open theirs.
    ASSERT_NE(PageManager::Instance, nullptr);
    PageManager::Instance->ShowPageByName("Setting", true, {}, nullptr, false);
    Do(driver, "wait 1");
    ASSERT_EQ(driver.State()["page"], "Setting");
    RewardReceiver::ReceiveData({});  // every grant sends "UpdateAds"
    Do(driver, "wait 1");
    EXPECT_EQ(driver.State()["page"], "Setting") << "the page in front is not the no-ads page and stays";
    Tap(driver, "Back#1");  // the no-ads page's own close stands beneath, covered
    EXPECT_EQ(driver.State()["page"], "Ads") << "and the no-ads page is still beneath it";
    RewardReceiver::ReceiveData({});
    Do(driver, "wait 1");
    EXPECT_TRUE(OnPageWithNoErrors(driver.State(), "Menu"))
        << "shown again, the no-ads page goes back on the next grant";
}

TEST(MenuRules, TheNoAdsPageOpenedFromTheSettingsGoesBackToThemWhenItsOfferIsTaken) {
    MenuRun run(20, "fa-IR");
    Driver driver(run.options);
    ToMenu(driver);
    Tap(driver, "Setting");
    Tap(driver, "RemoveAds");
    ASSERT_EQ(driver.State()["page"], "Ads");
    Tap(driver, "Buy");
    nlohmann::json state = driver.State();
    EXPECT_EQ(state["page"], "Setting") << "back where the player came from";
    EXPECT_EQ(state["controls"].dump().find("\"RemoveAds\""), std::string::npos) << "and its offer is gone there";
    Tap(driver, "Back");
    EXPECT_TRUE(OnPageWithNoErrors(driver.State(), "Menu"));
}

// Below the level of forced ads the button is hidden at the menu's set-up; it still hears the grants after that.
TEST(MenuRules, TheNoAdsButtonHiddenAtTheMenusSetUpComesBackOnTheNextGrant) {
    MenuRun run(14, "en");
    Driver driver(run.options);
    ToMenu(driver);
    EXPECT_EQ(driver.State()["controls"].dump().find("\"Ads\""), std::string::npos) << "not offered below level 15";
    UserManager::Instance().SaveLevel(15);
    RewardReceiver::ReceiveData({});  // every grant sends "UpdateAds"
    Do(driver, "wait 0.2");
    const std::string controls = driver.State()["controls"].dump();
    EXPECT_NE(controls.find("\"Ads\""), std::string::npos) << controls;
}

// The badge on the pass's bar counts the complete tiers not yet claimed; back from the pass page it counts the
// claims made there, a coin and a heart alike.
TEST(MenuRules, ThePassBadgeCountsTheClaimsMadeOnThePassPage) {
    MenuRun run(35, "en",
                "<battlePassData><id>1</id><isUnlocked>true</isUnlocked><totalKey>16</totalKey><currentTier>4"
                "</currentTier><endTime>2027-01-30T00:00:00</endTime></battlePassData>");
    Driver driver(run.options);
    ToMenu(driver);
    auto badge = [] {
        Page* menu = PageManager::Instance ? PageManager::Instance->GetPageByName("Menu") : nullptr;
        BattlePassButton* button = menu ? menu->GetObject().GetInChildren<BattlePassButton>(true) : nullptr;
        if (!button || !button->battlePassNotif || !button->battlePassNotifText) return std::string("no badge");
        return button->battlePassNotif->ActiveInHierarchy() ? button->battlePassNotifText->Text() : std::string();
    };
    TapBack(driver);  // the quests' page of a first visit
    ASSERT_EQ(driver.State()["page"], "Menu");
    ASSERT_EQ(badge(), "3") << "tiers 1 to 3, free track";
    for (int tier = 1; tier <= 2; ++tier) {  // each tier's coins, on two visits
        Tap(driver, "BattlePass");
        ASSERT_EQ(driver.State()["page"], "BattlePass");
        Tap(driver, "Claim");
        Tap(driver, "Back");
    }
    EXPECT_EQ(driver.State()["page"], "Menu");
    EXPECT_EQ(badge(), "1");
    Tap(driver, "BattlePass");
    Tap(driver, "Claim");  // tier 3's hearts
    Tap(driver, "Back");
    EXPECT_EQ(badge(), "") << "nothing left to claim: no badge";
}

TEST(MenuRules, AGrantInTheShopDoesNotCloseAnotherPageAndTheShopStays) {
    MenuRun run(20, "en");
    Driver driver(run.options);
    ToMenu(driver);
    Tap(driver, "Shop");
    Tap(driver, "Buy#1", "0.5");  // the starter pack: coins, a power-up, a booster and an hour of hearts
    EXPECT_TRUE(OnPageWithNoErrors(driver.State(), "Shop"))
        << "a grant over a page that is not the no-ads page leaves it open";
}

}  // namespace
}  // namespace vorn
