#include <gtest/gtest.h>

#include <fstream>

#include "drive/Driver.h"
#include "engine/async/Time.h"
#include "platform/TempFolder.h"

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

}  // namespace
}  // namespace vorn
