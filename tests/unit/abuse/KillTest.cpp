// The game killed outright at random moments of play: each time the saved game loads again, with every won level
// still won and the same player. 20 kills in every test run; VORN_ABUSE_KILLS=N for more.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "abuse/DriveProcess.h"
#include "platform/TempFolder.h"

namespace vorn {
namespace {

// Play that saves: levels won and collected, with pauses, focus changes and clock jumps between.
const std::vector<std::string> kPlay = {"until gameState Available", "solve",
                                        "until gameState Winning",   "wait 1",
                                        "tap CollectCoin",           "until gameState Available"};
const std::vector<std::string> kAside = {"wait 0.3",  "focus off", "focus on",    "skip 900",
                                         "tap Pause", "tap Back",  "drag 0,0 1,0"};

std::string Tail(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.size() > 3000 ? text.substr(text.size() - 3000) : text;
}

int Coins(const nlohmann::json& userData) {
    for (const auto& currency : userData["currencyData"]["currencies"])
        if (currency["type"] == "Coin") return currency["amount"];
    return 0;
}

TEST(Kill, EveryFinishedSaveSurvivesKillsAtRandomMoments) {
    const char* wanted = std::getenv("VORN_ABUSE_KILLS");
    const int kills = wanted ? std::atoi(wanted) : 20;
    TempFolder folder;
    const std::filesystem::path log = folder.Path() / "drive.log";
    std::mt19937_64 random(7);
    // What the last reply showed was saved: every save before a reply has finished. Nothing in this play spends
    // coins, so they may only grow.
    int wonLevel = 0, coins = 0, players = 1, wins = 0;
    std::string userId;
    for (int kill = 0; kill <= kills; ++kill) {
        const std::string data = (folder.Path() / ("player" + std::to_string(players))).string();
        DriveProcess game({"--data", data, "--seed", std::to_string(kill + 1)}, log.string());
        ASSERT_TRUE(game.Send("wait 2"));
        ASSERT_TRUE(game.Reply(60)) << "kill " << kill << ": the game did not come back\n" << Tail(log);
        ASSERT_TRUE(game.Send("state"));
        std::optional<std::string> first = game.Reply(60);
        ASSERT_TRUE(first) << "kill " << kill << ": the game did not come back\n" << Tail(log);
        nlohmann::json state = nlohmann::json::parse(*first);
        const nlohmann::json& saved = state["userData"];
        ASSERT_TRUE(saved["privateData"].is_object()) << "kill " << kill << ": no saved game\n" << Tail(log);
        if (userId.empty()) userId = saved["privateData"]["userId"];
        EXPECT_EQ(saved["privateData"]["userId"], userId) << "kill " << kill << ": the saved game was rebuilt";
        EXPECT_GE(saved["privateData"]["level"].get<int>(), wonLevel) << "kill " << kill << ": a won level is lost";
        EXPECT_GE(Coins(saved), coins) << "kill " << kill << ": saved coins are lost";
        EXPECT_TRUE(state["errors"].empty()) << "kill " << kill << ": " << state["errors"].dump();
        wonLevel = std::max(wonLevel, saved["privateData"]["level"].get<int>());
        coins = std::max(coins, Coins(saved));
        if (kill == kills) {
            EXPECT_EQ(game.Finish(60), 0) << Tail(log);
            break;
        }
        // Play on for a random number of commands, then kill at a random moment of the last one.
        const int commands = std::uniform_int_distribution<int>(1, 10)(random);
        bool alive = true;
        for (int c = 0; c < commands && alive; ++c) {
            const bool play = std::uniform_int_distribution<int>(0, 3)(random) != 0;
            const std::string command =
                play ? kPlay[c % kPlay.size()]
                     : kAside[std::uniform_int_distribution<std::size_t>(0, kAside.size() - 1)(random)];
            alive = game.Send(command);
            if (c + 1 == commands) break;
            alive = alive && game.Reply(60).has_value();
            if (alive && game.Send("state")) {
                std::optional<std::string> reply = game.Reply(60);
                alive = reply.has_value();
                if (alive) {
                    nlohmann::json now = nlohmann::json::parse(*reply)["userData"];
                    const int level = now["privateData"]["level"].get<int>();
                    wins += level > wonLevel;
                    wonLevel = std::max(wonLevel, level);
                    coins = std::max(coins, Coins(now));
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 400000)(random)));
        game.Kill();
        // Every level won: a new player, so that later kills still fall on saves that matter.
        if (wonLevel > 10) {
            ++players;
            wonLevel = coins = 0;
            userId.clear();
        }
    }
    EXPECT_GT(wins, kills / 4) << "the kills left no time to win anything";
    std::printf("%d kills over %d players; %d wins seen saved\n", kills, players, wins);
}

}  // namespace
}  // namespace vorn
