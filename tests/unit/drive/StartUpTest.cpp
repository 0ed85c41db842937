/*
 * Starts the game through a headless Driver, feeds it text commands and checks the JSON state, the
 * log or the frame counter afterwards. Tests that expect a good start go through Play, which makes
 * a Driver, runs the commands in order and hands back the final state. Those that expect a
 * refusal, or need two games in one process, hold the Driver themselves. Each case works in a
 * TempFolder of its own, and its files must be written before the Driver is made. Time, the log
 * sinks and the main-thread queue belong to the process, not to a Driver, so order and scope
 * matter wherever a test touches them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "drive/Driver.h"
#include "engine/async/Time.h"
#include "platform/Log.h"
#include "platform/TempFolder.h"
#include "platform/sdk/SdkSlot.h"
#include "unit/services/LoopbackServer.h"

namespace vorn {
namespace {

// The whole game from launch, as the headless player runs it.
nlohmann::json Play(Driver::Options options, const std::vector<std::string>& commands) {
    // The game lives only as long as this call: the state is taken as a value before the Driver is
    // destroyed, so a second Play with the same options is a restart on the same data folder.
    Driver driver(options);
    EXPECT_TRUE(driver.Started()) << driver.StartError();
    nlohmann::json last;
    for (const std::string& command : commands) {
        last = driver.Execute(command);
        // ASSERT_TRUE would not compile in a function that returns a value, so a refused command
        // is recorded and the remaining ones still run.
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

    // The scale is static and outlives the first Driver, so 0.5 is still set when the second game
    // starts; reading 1 afterwards shows that starting resets it.
    Time::SetTimeScale(0.5);  // the first game left slowed, as by the developer panel's speed
    nlohmann::json again = Play(options, {"until scene Game"});
    EXPECT_EQ(again["userData"]["privateData"]["userId"], userId) << "the same player after a restart";
    EXPECT_EQ(Time::TimeScale(), 1) << "a game started again runs at its own pace";
}

TEST(StartUp, ASavedGameWithTheMenuUnlockedResumesInTheMenu) {
    TempFolder data;
    std::filesystem::path save = data.Path() / "save.xml";
    // The temporary stream closes at the end of the statement, so the whole save is on disk before
    // the Driver reads it. The header names utf-16 while the text goes out as narrow characters,
    // and the name must still come back whole, with &lt;b&gt; turned into <b>.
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
    // The JSON stops after the colon, so the key has no value and parsing fails.
    std::ofstream(data.Path() / "assets/configs/UserConfigs.json") << "{\"startCoin\": ";
    Driver::Options options;
    options.dataFolder = (data.Path() / "store").string();
    options.assetsFolder = (data.Path() / "assets").string();
    Driver driver(options);
    // The start itself succeeds even with the broken config; the failure shows only during the
    // frames that the wait runs, so the reply to that command is not checked.
    ASSERT_TRUE(driver.Started());
    driver.Execute("wait 3");
    EXPECT_TRUE(driver.Failed());
    std::string errors = driver.State()["errors"].dump();
    EXPECT_NE(errors.find("configs/UserConfigs.json"), std::string::npos) << errors;
}

// Configs whose text the reader once could not bear: each is refused with its file and the fault named.
TEST(StartUp, HostileConfigsAreRefusedNamingTheFileAndTheFault) {
    struct Case {
        const char* file;
        std::string text;
        const char* fault;
    };
    // A double ends near 1.8e308, so 1e400 can only be read as infinity, which is why the expected
    // faults end in "inf". The first case nests 300000 arrays against a limit of 64.
    const Case cases[] = {
        {"configs/UserConfigs.json", "{\"starterCoin\": " + std::string(300000, '[') + std::string(300000, ']') + "}",
         "nested deeper than 64"},
        {"configs/UserConfigs.json", R"({"maxHeart": 1e400})", "maxHeart: integer out of range: inf"},
        {"configs/services/RegionManager.json", R"({"geolocationUrl": "", "timeoutSeconds": 1e400})",
         "timeoutSeconds: number out of range: inf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        TempFolder data;
        std::filesystem::create_directories((data.Path() / "assets" / c.file).parent_path());
        std::ofstream(data.Path() / "assets" / c.file) << c.text;
        Driver::Options options;
        options.dataFolder = (data.Path() / "store").string();
        options.assetsFolder = (data.Path() / "assets").string();
        std::vector<std::string> logged;
        // The sink writes into a local vector by reference, so it must be removed before that
        // vector goes. The Driver's inner block closes first, so lines logged during shutdown are
        // caught too.
        int sink = log::AddSink([&](log::Level level, std::string_view line) {
            if (level != log::Level::Info) logged.emplace_back(line);
        });
        {
            Driver driver(options);
            ASSERT_TRUE(driver.Started()) << driver.StartError();
            driver.Execute("wait 3");
        }
        log::RemoveSink(sink);
        bool named = false;
        // One line must hold both the file and the fault; finding them in two separate lines does
        // not count.
        for (const std::string& line : logged)
            named = named || (line.find(c.file) != std::string::npos && line.find(c.fault) != std::string::npos);
        EXPECT_TRUE(named) << testing::PrintToString(logged);
    }
}

// Whatever the region lookup answers, and however slowly, start-up goes on to the first level.
TEST(StartUp, StartUpFinishesWhateverTheRegionLookupAnswers) {
    using Handler = std::function<void(LoopbackServer&, httplib::Response&)>;
    // The text is captured by value because the handler runs long after this call has returned.
    auto body = [](std::string text) {
        return [text](LoopbackServer&, httplib::Response& response) { response.set_content(text, "application/json"); };
    };
    const std::pair<const char*, Handler> cases[] = {
        {"deep nesting",
         body(R"({"success": true, "x": )" + std::string(300000, '[') + std::string(300000, ']') + "}")},
        {"past a double", body(R"({"success": true, "ip": 1e400, "country_code": -1e400})")},
        {"nulls", body(R"({"success": null, "ip": null, "country": null, "country_code": null})")},
        {"mistyped", body(R"({"success": "true", "ip": [1], "country": {}, "country_code": 7})")},
        {"not UTF-8", body("{\"success\": true, \"country\": \"\xff\xfe\xc0\"}")},
        {"huge body", body(std::string(4 << 20, '['))},
        {"slow trickle",
         [](LoopbackServer& on, httplib::Response& response) {
             // One byte every 50 ms keeps the answer alive without ever completing it: the 8
             // second timeout set below allows about 160 bytes. Returning false ends the stream,
             // once the server is released or the client has gone.
             response.set_chunked_content_provider("application/json", [&on](std::size_t, httplib::DataSink& sink) {
                 std::this_thread::sleep_for(std::chrono::milliseconds(50));
                 return !on.released && sink.is_writable() && sink.write("[", 1);
             });
         }},
    };
    for (const auto& [name, handler] : cases) {
        SCOPED_TRACE(name);
        LoopbackServer server;
        server.server.Get("/", [&server, handler](const httplib::Request&, httplib::Response& response) {
            handler(server, response);
        });
        server.Start();
        TempFolder data;
        std::filesystem::create_directories(data.Path() / "assets/configs/services");
        std::ofstream(data.Path() / "assets/configs/services/RegionManager.json")
            << nlohmann::json{{"geolocationUrl", server.Url("/")}, {"timeoutSeconds", 8}}.dump();
        Driver::Options options;
        options.dataFolder = (data.Path() / "store").string();
        options.assetsFolder = (data.Path() / "assets").string();
        // Play also fails the case if the Game scene is never reached, since the command is then
        // refused.
        nlohmann::json state = Play(options, {"until scene Game"});
        EXPECT_EQ(state["scene"], "Game");
    }
}

// Each start in one process is a new game: an SDK answer still on its way when a game shuts down (an ad
// back-end's request, a store check) never reaches the next one, and the next one takes answers once a
// frame, as the first did, however many games ran before it.
TEST(StartUp, ASecondStartTakesNoAnswerOfTheFirstAndTakesItsOwnOnceAFrame) {
    TempFolder data;
    Driver::Options options;
    options.dataFolder = data.Path().string();
    // The counter is shared with the callback, so it stays valid whether the callback is dropped,
    // run late or still queued.
    auto stale = std::make_shared<int>(0);
    {
        Driver first(options);
        ASSERT_TRUE(first.Started()) << first.StartError();
        first.Execute("until scene Game");
        // No command follows this post, so the answer is still waiting when the block ends and the
        // first game is destroyed.
        sdk::PostToMainThread([stale] { ++*stale; });
    }
    Driver second(options);
    ASSERT_TRUE(second.Started()) << second.StartError();
    auto frames = std::make_shared<std::vector<long>>();
    // The outer callback posts the inner one while answers are being handed out. If the outer runs
    // in frame 10, the inner must run in frame 11, not later in frame 10.
    sdk::PostToMainThread([frames] {
        frames->push_back(Time::frameCount);
        sdk::PostToMainThread([frames] { frames->push_back(Time::frameCount); });
    });
    second.Execute("until scene Game");
    EXPECT_EQ(*stale, 0) << "the first game's answer reached the second";
    // Exactly two entries mean each callback ran once; the check must stop the test here because
    // the next line indexes both.
    ASSERT_EQ(frames->size(), 2u);
    EXPECT_EQ((*frames)[1], (*frames)[0] + 1) << "an answer posted by an answer comes the next frame";
}

}  // namespace
}  // namespace vorn
