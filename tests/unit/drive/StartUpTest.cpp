#include <gtest/gtest.h>

#include <fstream>

#include "drive/Driver.h"
#include "engine/async/Time.h"
#include "platform/TempFolder.h"
#include "platform/sdk/SdkSlot.h"

namespace vorn {
namespace {

// The whole game from launch, as the headless player runs it.
nlohmann::json Play(Driver::Options options, const std::vector<std::string>& commands) {
    Driver driver(options);
    EXPECT_TRUE(driver.Started()) << driver.StartError();
    nlohmann::json last;
    for (const std::string& command : commands) {
        last = driver.Execute(command);
        EXPECT_TRUE(last["ok"].get<bool>()) << command << ": " << last.dump();
    }
    return driver.State();
}

TEST(StartUp, AFirstRunGoesIntoLevelOneAndARestartKeepsWhatWasSaved) {
    TempFolder data;
    Driver::Options options;
    options.dataFolder = data.Path().string();
    nlohmann::json first = Play(options, {"until scene Game"});
    EXPECT_EQ(first["userData"]["privateData"]["level"], 1);
    EXPECT_EQ(first["userData"]["preferredData"]["language"], "fa-IR");
    EXPECT_TRUE(first["errors"].empty()) << first["errors"].dump();
    std::string userId = first["userData"]["privateData"]["userId"];

    Time::SetTimeScale(0.5);  // the first game left slowed, as by the developer panel's speed
    nlohmann::json again = Play(options, {"until scene Game"});
    EXPECT_EQ(again["userData"]["privateData"]["userId"], userId) << "the same player after a restart";
    EXPECT_EQ(Time::TimeScale(), 1) << "a game started again runs at its own pace";
}

TEST(StartUp, ASavedGameWithTheMenuUnlockedResumesInTheMenu) {
    TempFolder data;
    std::filesystem::path save = data.Path() / "save.xml";
    std::ofstream(save) << "<?xml version=\"1.0\" encoding=\"utf-16\"?><UserData><privateData><level>7</level>"
                           "</privateData><unlockedData><menuState>true</menuState></unlockedData><publicData>"
                           "<username>سارا &lt;b&gt; 🌟</username></publicData></UserData>";
    Driver::Options options;
    options.dataFolder = (data.Path() / "store").string();
    options.saveFile = save.string();
    nlohmann::json state = Play(options, {"until scene Menu"});
    EXPECT_EQ(state["userData"]["privateData"]["level"], 7);
    EXPECT_EQ(state["userData"]["publicData"]["username"], "سارا <b> 🌟");
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

TEST(StartUp, ABrokenConfigEndsTheGameWithItsFileNamed) {
    TempFolder data;
    std::filesystem::create_directories(data.Path() / "assets/configs");
    std::ofstream(data.Path() / "assets/configs/UserConfigs.json") << "{\"startCoin\": ";
    Driver::Options options;
    options.dataFolder = (data.Path() / "store").string();
    options.assetsFolder = (data.Path() / "assets").string();
    Driver driver(options);
    ASSERT_TRUE(driver.Started());
    driver.Execute("wait 3");
    EXPECT_TRUE(driver.Failed());
    std::string errors = driver.State()["errors"].dump();
    EXPECT_NE(errors.find("configs/UserConfigs.json"), std::string::npos) << errors;
}

// Each start in one process is a new game: an SDK answer still on its way when a game shuts down (an ad
// back-end's request, a store check) never reaches the next one, and the next one takes answers once a
// frame, as the first did, however many games ran before it.
TEST(StartUp, ASecondStartTakesNoAnswerOfTheFirstAndTakesItsOwnOnceAFrame) {
    TempFolder data;
    Driver::Options options;
    options.dataFolder = data.Path().string();
    auto stale = std::make_shared<int>(0);
    {
        Driver first(options);
        ASSERT_TRUE(first.Started()) << first.StartError();
        first.Execute("until scene Game");
        sdk::PostToMainThread([stale] { ++*stale; });
    }
    Driver second(options);
    ASSERT_TRUE(second.Started()) << second.StartError();
    auto frames = std::make_shared<std::vector<long>>();
    sdk::PostToMainThread([frames] {
        frames->push_back(Time::frameCount);
        sdk::PostToMainThread([frames] { frames->push_back(Time::frameCount); });
    });
    second.Execute("until scene Game");
    EXPECT_EQ(*stale, 0) << "the first game's answer reached the second";
    ASSERT_EQ(frames->size(), 2u);
    EXPECT_EQ((*frames)[1], (*frames)[0] + 1) << "an answer posted by an answer comes the next frame";
}

}  // namespace
}  // namespace vorn
