// The seeded random player on early and late saves, the shipped levels, the developer levels and boards with
// every feature. A short run of each is part of every test run; VORN_ABUSE_FRAMES=N runs LongRun.* for N frames.
// Each game is shut down at the end of its run, and nothing of it may be left for the next game in the process.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <regex>

#include "abuse/AbuseBoards.h"
#include "abuse/RandomPlayer.h"
#include "engine/async/Scheduler.h"
#include "engine/tween/Tween.h"
#include "game/GameManager.h"
#include "game/tutorials/TutorialManager.h"
#include "platform/TempFolder.h"
#include "platform/Web.h"
#include "platform/sdk/SdkSlot.h"
#include "ui/PageManager.h"

namespace vorn {
namespace {

// Far into the game: the menu open, every booster and power-up in stock, the events unlocked.
constexpr const char* lateSave = R"(<?xml version="1.0" encoding="utf-16"?><UserData>
<privateData><level>9</level></privateData>
<unlockedData><menuState>true</menuState>
 <unlockedFeatures><Feature>StackedCharacter</Feature><Feature>FrozenCharacter</Feature></unlockedFeatures>
 <unlockedPowerUps><PowerUpData><type>TimeFreezer</type><amount>2</amount><value>10</value></PowerUpData>
  <PowerUpData><type>Hammer</type><amount>2</amount><value>1</value></PowerUpData>
  <PowerUpData><type>CharacterPicker</type><amount>2</amount><value>1</value></PowerUpData></unlockedPowerUps>
 <unlockedBooster><BoosterData><type>Timer</type><amount>2</amount><value>30</value></BoosterData>
  <BoosterData><type>Scissor</type><amount>2</amount><value>1</value></BoosterData></unlockedBooster></unlockedData>
<currencyData><currencies><Currency><type>Heart</type><amount>2</amount></Currency>
 <Currency><type>Coin</type><amount>2500</amount></Currency></currencies></currencyData>
<adventurerData><isUnlocked>true</isUnlocked><adventurerWinStreak>2</adventurerWinStreak></adventurerData>
<battlePassData><isUnlocked>true</isUnlocked></battlePassData>
<questData><isUnlocked>true</isUnlocked></questData>
<infinityGameData><isUnlocked>true</isUnlocked></infinityGameData>
</UserData>)";

struct Start {
    std::string name;
    std::string save;   // a saved game to start from, or none
    std::string level;  // a level file, or the shipped levels
};

// A saved game past the tutorials with the menu still locked: start-up goes straight into that shipped level.
std::string AtLevel(int level) {
    return fmt::format(R"(<?xml version="1.0" encoding="utf-16"?><UserData><privateData><level>{}</level>)"
                       R"(</privateData></UserData>)",
                       level);
}

// Every start the random player plays: the two saves on the shipped levels, each developer level and each
// feature board (the levels renumbered 5, played from the late save); with `everyLevel`, each shipped level too.
std::vector<Start> Starts(bool everyLevel) {
    std::vector<Start> starts = {{"FirstRun", "", ""}, {"LateSave", lateSave, ""}};
    for (int level = 2; level <= 10; ++level)
        if (everyLevel || level == 10) starts.push_back({fmt::format("Level{}", level), AtLevel(level), ""});
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(VORN_ASSETS_DIR "/levels/develop", ec)) {
        std::ifstream in(entry.path());
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        text = std::regex_replace(text, std::regex(R"("levelNumber"\s*:\s*-?\d+)"), R"("levelNumber": 5)");
        std::string name = "Develop" + entry.path().stem().string();
        std::replace(name.begin(), name.end(), '-', 'M');
        starts.push_back({name, lateSave, text});
    }
    for (const abuse::Board& board : abuse::FeatureBoards())
        starts.push_back({std::string("Board_") + board.name, lateSave, board.level});
    return starts;
}

// Plays `frames` frames from one start with one seed; returns the faults seen.
std::vector<std::string> Abuse(const Start& start, std::uint64_t seed, long frames, std::string* acts = nullptr,
                               long* played = nullptr) {
    TempFolder folder;
    Driver::Options options;
    options.dataFolder = (folder.Path() / "data").string();
    options.seed = seed;
    if (!start.save.empty()) {
        options.saveFile = (folder.Path() / "save.xml").string();
        std::ofstream(options.saveFile) << start.save;
    }
    if (!start.level.empty()) {
        options.levelFile = (folder.Path() / "level.json").string();
        std::ofstream(options.levelFile) << start.level;
    }
    std::vector<std::string> faults;
    {
        Driver driver(options);
        if (!driver.Started()) return {"did not start: " + driver.StartError()};
        RandomPlayer player(driver, seed);
        std::string why;
        if (!player.BackToPlayableLevel(why)) player.Checks().Fault("no playable level at the start", why);
        player.Play(frames);
        if (!player.BackToPlayableLevel(why)) player.Checks().Fault("no way back to a playable level", why);
        if (driver.Failed()) player.Checks().Fault("the game ended itself", "exit status not 0");
        if (played) *played = player.Frames();
        if (acts)
            for (const auto& [act, count] : player.Acts()) *acts += fmt::format("{} {}, ", count, act);
        faults = player.Checks().Faults();
    }
    // Whatever the game that shut down left waiting would run in the next one, among objects it never knew.
    const size_t waiting = Scheduler::Instance().WaitingCount(), tweens = TweenManager::Instance().Count(),
                 posted = sdk::PostedCount(), requests = Web::Pending();
    if (waiting + tweens + posted + requests > 0)
        faults.push_back(fmt::format("left after shut-down: {} coroutines, {} tweens, {} SDK answers, {} web requests",
                                     waiting, tweens, posted, requests));
    if (GameManager::Instance || PageManager::Instance || TutorialManager::Instance)
        faults.push_back("a manager of the game that shut down is still reachable");
    return faults;
}

void PrintTo(const Start& start, std::ostream* out) {
    *out << start.name;
}

class RandomPlayerTest : public testing::TestWithParam<Start> {};

TEST_P(RandomPlayerTest, HoldsUnderRandomPlay) {
    for (std::uint64_t seed : {1u, 2u}) {
        std::vector<std::string> faults = Abuse(GetParam(), seed, 500);
        EXPECT_TRUE(faults.empty()) << "seed " << seed << ":\n" << testing::PrintToString(faults);
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, RandomPlayerTest, testing::ValuesIn(Starts(false)),
                         [](const testing::TestParamInfo<Start>& info) { return info.param.name; });

// The long run: VORN_ABUSE_FRAMES frames in all, shared out over every start, a new seed for each run of at most
// 50000 frames (VORN_ABUSE_PER_RUN sets another length; a run ends early once every level is won).
TEST(LongRun, RandomPlayerForManyFrames) {
    const char* wanted = std::getenv("VORN_ABUSE_FRAMES");
    if (!wanted) GTEST_SKIP() << "set VORN_ABUSE_FRAMES";
    const long total = std::atol(wanted);
    const char* runLength = std::getenv("VORN_ABUSE_PER_RUN");  // shorter runs: more start-ups and shut-downs
    const long perRun = std::min<long>(runLength ? std::max(1L, std::atol(runLength)) : 50000, total);
    std::vector<Start> starts = Starts(true);
    // VORN_ABUSE_START=name and VORN_ABUSE_RUN=n replay one run of a report.
    if (const char* only = std::getenv("VORN_ABUSE_START"))
        std::erase_if(starts, [&](const Start& s) { return s.name != only; });
    ASSERT_FALSE(starts.empty());
    const char* firstRun = std::getenv("VORN_ABUSE_RUN");
    long done = 0;
    for (std::uint64_t run = firstRun ? std::atol(firstRun) : 0; done < total; ++run) {
        const Start& start = starts[run % starts.size()];
        std::string acts;
        long frames = 0;
        std::vector<std::string> faults = Abuse(start, 1000 + run, perRun, &acts, &frames);
        done += frames;
        std::printf("run %lu (%s, seed %lu): %ld frames, %zu faults; %s\n", static_cast<unsigned long>(run),
                    start.name.c_str(), static_cast<unsigned long>(1000 + run), frames, faults.size(), acts.c_str());
        for (const std::string& f : faults) std::printf("  %s\n", f.c_str());
        std::fflush(stdout);
        EXPECT_TRUE(faults.empty()) << start.name << " seed " << 1000 + run;
    }
}

}  // namespace
}  // namespace vorn
