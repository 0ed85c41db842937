// Spoilt saved games, levels and configs: each is taken or refused with a clear logged message, and the game
// neither crashes nor hangs (the sanitizers watch every case). A short table of cases in every test run;
// VORN_ABUSE_MUTATIONS=N makes N spoilt saved games and store files and 2N levels and configs of every kind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "abuse/AbuseBoards.h"
#include "abuse/Mutator.h"
#include "abuse/RandomPlayer.h"
#include "engine/records/JsonRecord.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/TempFolder.h"
#include "userdata/EncryptedPlayerPrefs.h"

namespace vorn {

// Stays in vorn, outside the unnamed namespace below: GoogleTest finds PrintTo by
// argument-dependent lookup, which searches the namespace of Mutator::Kind and would miss it in
// there.
void PrintTo(Mutator::Kind kind, std::ostream* out) {
    *out << Mutator::Name(kind);
}

namespace {

// Binary mode keeps the bytes as they are on disk, which the store file needs. The stream is not
// checked, so a file that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The spoilt save is written back with the settings the assets ship. A missing or malformed file
// makes the parse throw, which fails the test that asked for them.
SaveConfigs ShippedSaveConfigs() {
    SaveConfigs settings;
    std::string error;
    records::FromJson(nlohmann::json::parse(ReadFile(VORN_ASSETS_DIR "/configs/SaveConfigs.json")), settings, &error);
    return settings;
}

// What the game made of one spoilt document.
struct Outcome {
    // While this is false nothing below was played: ended stays false, faults stays empty and
    // userData stays null.
    bool started = false;
    bool ended = false;  // the game ended itself
    std::string startError;
    std::vector<std::string> logged;  // warnings and errors
    // The errors alone. Each of these lines is in logged too, so logged serves to look for a
    // message and errors to check that there was none.
    std::vector<std::string> errors;
    std::vector<std::string> faults;  // broken rules of play, and no way back to a level
    nlohmann::json userData;
};

// One line per spoilt document, for the record of a long run.
void Report(const char* what, Mutator::Kind kind, int seed, const Outcome& o) {
    if (!std::getenv("VORN_ABUSE_MUTATIONS")) return;
    // The order of the cases matters: a run that ended itself usually has errors as well, and must
    // not be reported as taken. The first error stands for the rest, and the text is cut to 300
    // characters to keep one document to a line.
    std::string how = !o.started         ? "refused at start: " + o.startError
                      : o.ended          ? "refused, the game ended: " + (o.errors.empty() ? "" : o.errors.front())
                      : o.errors.empty() ? "taken"
                                         : "taken, logged: " + o.errors.front();
    std::printf("%s, %s, seed %d: %s\n", what, Mutator::Name(kind), seed, how.substr(0, 300).c_str());
}

// One whole run of the game: start it, let it settle, find a level, play at random, then copy out
// what the tests judge. The seed drives the player alone; the options say which spoilt document is
// read.
Outcome Launch(Driver::Options options, std::uint64_t seed) {
    Outcome outcome;
    // Added before the Driver is built, so that lines logged while the game starts are gathered
    // too.
    int sink = log::AddSink([&](log::Level level, std::string_view line) {
        if (level != log::Level::Info) outcome.logged.emplace_back(line);
        if (level == log::Level::Error) outcome.errors.emplace_back(line);
    });
    {
        // The inner scope ends the game before Launch returns. The tests then open, read or
        // overwrite files in its data folder, and start a second game on the same one.
        Driver driver(options);
        outcome.started = driver.Started();
        outcome.startError = driver.StartError();
        if (outcome.started) {
            RandomPlayer player(driver, seed);
            player.Checks().errorsAreFaults = false;  // a refusal is logged as an error; its text is judged below
            driver.Execute("wait 2");
            if (!driver.Failed()) {
                std::string why;
                if (!player.BackToPlayableLevel(why)) player.Checks().Fault("no way back to a playable level", why);
                // Failing to find a level is recorded as a fault but does not stop the run; a game
                // that has ended does. Play counts frames, so a long run plays 400 and an ordinary
                // one 150.
                if (!driver.Failed()) player.Play(std::getenv("VORN_ABUSE_MUTATIONS") ? 400 : 150);
            }
            // These are read while the driver and the player still exist; both are gone at the end
            // of this scope.
            outcome.ended = driver.Failed();
            outcome.faults = player.Checks().Faults();
            outcome.userData = driver.State()["userData"];
        }
    }
    // Removed after the driver is destroyed, so messages of the shutdown are kept, and before
    // outcome goes out of scope, since the sink writes to it by reference.
    log::RemoveSink(sink);
    return outcome;
}

// A plain, case-sensitive search for a part of a line.
bool Mentions(const std::vector<std::string>& lines, const std::string& what) {
    for (const std::string& line : lines)
        if (line.find(what) != std::string::npos) return true;
    return false;
}

// A variable that is set gives at least 1: "50" gives 50, while "0", "-3" and "abc" all give 1, so
// a mistyped number still runs a case. Unset gives otherwise.
int Count(const char* variable, int otherwise) {
    const char* wanted = std::getenv(variable);
    return wanted ? std::max(1, std::atoi(wanted)) : otherwise;
}

// Each TEST_P below runs once for each kind listed at the end of the file, and loops over the
// seeds itself.
class MutationTest : public testing::TestWithParam<Mutator::Kind> {
  protected:
    static int Cases() { return Count("VORN_ABUSE_MUTATIONS", 1); }
    // Kind and seed come first because together they are what it takes to make the same spoilt
    // document again.
    std::string Describe(const Outcome& o, int seed) {
        return fmt::format("{} seed {}: started {}, ended {}, start error \"{}\"\nlogged: {}\nfaults: {}",
                           Mutator::Name(GetParam()), seed, o.started, o.ended, o.startError,
                           testing::PrintToString(o.logged), testing::PrintToString(o.faults));
    }
};

// A saved game spoilt inside a document that passes the integrity check (as a disk fault after the digest, or an
// editor that knows the key, would leave it): the game starts from it or from a fresh game, saying why.
TEST_P(MutationTest, ASpoiltSavedGameIsTakenOrRefusedWithAMessage) {
    // Two runs share one data folder. The first takes a level 6 save and stores it, the stored
    // document is then spoilt, and the second run has to start from what it finds there.
    const SaveConfigs settings = ShippedSaveConfigs();
    for (int seed = 1; seed <= Cases(); ++seed) {
        TempFolder folder;
        Driver::Options options;
        options.dataFolder = (folder.Path() / "data").string();
        options.saveFile = (folder.Path() / "save.xml").string();
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before the game reads it.
        std::ofstream(options.saveFile) << R"(<?xml version="1.0" encoding="utf-16"?><UserData><privateData>)"
                                           R"(<level>6</level></privateData><unlockedData><menuState>true)"
                                           R"(</menuState></unlockedData></UserData>)";
        std::string original, userId;
        {
            Outcome first = Launch(options, seed);
            ASSERT_TRUE(first.started) << first.startError;
            // Remembered to tell, after the second run, whether the old game was kept or a fresh
            // one begun.
            userId = first.userData["privateData"]["userId"];
        }
        {
            // Opened between the two runs and closed by the end of the scope, so the test and a
            // running game never hold the store at once.
            PreferenceStore store(folder.Path() / "data" / "preferences.db");
            original = store.GetString("UserData");
            ASSERT_FALSE(original.empty());
            // The document is read straight from the store but written through
            // EncryptedPlayerPrefs. That lets it past the integrity check, so the run tests how
            // damaged fields are read and not just whether the check notices.
            EncryptedPlayerPrefs(store, settings).SetString("UserData", Mutator(seed).Xml(original, GetParam()));
            store.Flush();
        }
        // Without this the second run would be handed the level 6 save again instead of having to
        // rely on the store.
        options.saveFile.clear();
        Outcome o = Launch(options, seed);
        Report("saved game", GetParam(), seed, o);
        // Stricter than the tests below: a spoilt save may cost the player the saved game, but it
        // may not stop the game from starting.
        EXPECT_TRUE(o.started && !o.ended && o.faults.empty()) << Describe(o, seed);
        const bool kept = o.userData["privateData"]["userId"] == userId;
        if (!kept) {
            EXPECT_TRUE(Mentions(o.logged, "UserData")) << "a saved game dropped without a word\n" << Describe(o, seed);
        }
    }
}

// The preference store's own file spoilt on disk.
TEST_P(MutationTest, ASpoiltStoreFileIsTakenOrRefusedWithAMessage) {
    // These two kinds work on raw bytes, so Xml() can be used on a file that is not XML. The other
    // kinds look for XML elements to change.
    if (GetParam() != Mutator::Kind::BitFlips && GetParam() != Mutator::Kind::Truncation) GTEST_SKIP();
    for (int seed = 1; seed <= Cases(); ++seed) {
        TempFolder folder;
        Driver::Options options;
        options.dataFolder = (folder.Path() / "data").string();
        // An undisturbed run first, to create the store file that is then spoilt.
        ASSERT_TRUE(Launch(options, seed).started);
        const std::filesystem::path db = folder.Path() / "data" / "preferences.db";
        std::string bytes = ReadFile(db);
        // The old file is replaced whole. Truncation may leave no bytes at all, so an empty store
        // file is one of the possible cases.
        std::ofstream(db, std::ios::binary | std::ios::trunc) << Mutator(seed).Xml(bytes, GetParam());
        Outcome o = Launch(options, seed);
        Report("store file", GetParam(), seed, o);
        if (!o.started) {
            EXPECT_NE(o.startError.find("preferences"), std::string::npos) << Describe(o, seed);
            continue;
        }
        // Logged errors are allowed here: a game that starts over a damaged store may report it.
        EXPECT_TRUE(!o.ended && o.faults.empty()) << Describe(o, seed);
    }
}

// A level file spoilt: refused at start with the file and the reason, or played without a fault or an error.
TEST_P(MutationTest, ASpoiltLevelIsPlayedOrRefusedWithAMessage) {
    // Shipped levels 001 to 010 come first, then the feature boards.
    std::vector<std::string> levels;
    for (int n = 1; n <= 10; ++n) levels.push_back(ReadFile(fmt::format(VORN_ASSETS_DIR "/levels/{:03}.json", n)));
    for (const abuse::Board& board : abuse::FeatureBoards()) levels.push_back(board.level);
    for (int seed = 1; seed <= 2 * Cases(); ++seed) {
        TempFolder folder;
        // The kind is below 31, so each pair of seed and kind gets its own mutator seed: seed 1
        // gives 31 to 35 for the five kinds, seed 2 gives 62 to 66.
        Mutator mutator(seed * 31 + static_cast<int>(GetParam()));
        Driver::Options options;
        options.dataFolder = (folder.Path() / "data").string();
        options.levelFile = (folder.Path() / "level.json").string();
        // Both seed and kind move the choice, so the kinds do not all spoil the same level. Seed 1
        // with Truncation, whose value is 1, gives 7 + 1 = 8, which is level 009.
        std::ofstream(options.levelFile) << mutator.Json(
            levels[(seed * 7 + static_cast<int>(GetParam())) % levels.size()], GetParam());
        Outcome o = Launch(options, seed);
        Report("level", GetParam(), seed, o);
        if (!o.started) {
            // A refusal has to say that the level file is at fault. Nothing was played, so the
            // checks below do not apply.
            EXPECT_NE(o.startError.find("level file"), std::string::npos) << Describe(o, seed);
            continue;
        }
        EXPECT_FALSE(o.ended) << Describe(o, seed);
        EXPECT_TRUE(o.faults.empty()) << Describe(o, seed);
        EXPECT_TRUE(o.errors.empty()) << "a level that was taken logs no error in play\n" << Describe(o, seed);
    }
}

// Absurd values where the reader cannot tell them from good ones: the counts and times of the features.
TEST(AbsurdLevelValues, EachIsPlayedOrRefusedWithAMessage) {
    const nlohmann::json board = nlohmann::json::parse(abuse::FeatureBoards().front().level);
    const char* fields[] = {"/levelTime",
                            "/winerCoin",
                            "/characters/1/frozenCharacterValue/frozenValue",
                            "/characters/3/lockCharacterValue/lockValue",
                            "/characters/4/hiddenCharacterValue/hiddenValue",
                            "/legend/s/blockCellValue/stoneValue",
                            "/legend/x/crateCellValue/crateValue",
                            "/legend/f/holeCellValue/frozenValue"};
    // Counts through the 24 runs, 8 fields by 3 values, so that each has a player seed of its own.
    int seed = 0;
    for (const char* field : fields)
        for (int value : {-1, 0, 2147483647}) {
            // A fresh copy each time, so one field is absurd and the rest of the board is as it
            // was. The largest int is among the values because adding even 1 to it overflows.
            nlohmann::json spoilt = board;
            spoilt[nlohmann::json::json_pointer(field)] = value;
            TempFolder folder;
            Driver::Options options;
            options.dataFolder = (folder.Path() / "data").string();
            options.levelFile = (folder.Path() / "level.json").string();
            std::ofstream(options.levelFile) << spoilt.dump();
            Outcome o = Launch(options, ++seed);
            const std::string what =
                fmt::format("{} = {}: started {}, start error \"{}\", errors {}, faults {}", field, value, o.started,
                            o.startError, testing::PrintToString(o.errors), testing::PrintToString(o.faults));
            if (std::getenv("VORN_ABUSE_MUTATIONS")) std::printf("%s\n", what.c_str());
            if (!o.started) {
                EXPECT_NE(o.startError.find("level file"), std::string::npos) << what;
                continue;
            }
            // A value that was accepted must play through without a logged error; the variable
            // that lengthens the other tests adds no cases here, just longer play and printed
            // results.
            EXPECT_TRUE(!o.ended && o.faults.empty() && o.errors.empty()) << what;
        }
}

// A config spoilt: the game ends naming the file, or plays on with no fault and no error.
TEST_P(MutationTest, ASpoiltConfigIsTakenOrRefusedWithAMessage) {
    std::vector<std::filesystem::path> configs;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VORN_ASSETS_DIR "/configs"))
        if (entry.path().extension() == ".json") configs.push_back(entry.path());
    // Directory iteration has no fixed order. Sorting makes a seed choose the same config on each
    // machine that has the same files.
    std::sort(configs.begin(), configs.end());
    for (int seed = 1; seed <= 2 * Cases(); ++seed) {
        // Seed 1 with WrongType, whose value is 2, gives 5 + 6 = 11, then wrapped to the number of
        // configs.
        const std::filesystem::path& config = configs[(seed * 5 + static_cast<int>(GetParam()) * 3) % configs.size()];
        const std::string relative = std::filesystem::relative(config, VORN_ASSETS_DIR).string();
        TempFolder folder;
        // The temporary assets folder holds nothing but the spoilt file, under the same relative
        // path as among the shipped assets.
        std::filesystem::create_directories((folder.Path() / "assets" / relative).parent_path());
        std::ofstream(folder.Path() / "assets" / relative) << Mutator(seed).Json(ReadFile(config), GetParam());
        Driver::Options options;
        options.dataFolder = (folder.Path() / "data").string();
        options.assetsFolder = (folder.Path() / "assets").string();
        Outcome o = Launch(options, seed);
        Report(relative.c_str(), GetParam(), seed, o);
        const std::string where = relative + ":\n" + Describe(o, seed);
        if (!o.started) {
            EXPECT_FALSE(o.startError.empty()) << where;
            continue;
        }
        if (o.ended) {
            // Searches warnings as well as errors, for the path relative to the assets folder.
            EXPECT_TRUE(Mentions(o.logged, relative)) << "the game ended without naming the file\n" << where;
            continue;
        }
        EXPECT_TRUE(o.faults.empty()) << where;
        // Warnings are allowed, so a config may be taken with a complaint as long as it is not an
        // error.
        EXPECT_TRUE(o.errors.empty()) << "a config that was taken logs no error in play\n" << where;
    }
}

// The kinds are listed by hand: one added to Mutator is not tested until it is added here.
INSTANTIATE_TEST_SUITE_P(Kinds, MutationTest,
                         testing::Values(Mutator::Kind::BitFlips, Mutator::Kind::Truncation, Mutator::Kind::WrongType,
                                         Mutator::Kind::AbsurdNumber, Mutator::Kind::MissingField),
                         [](const testing::TestParamInfo<Mutator::Kind>& info) {
                             std::string name = Mutator::Name(info.param);
                             // GoogleTest does not accept spaces in a parameter's name, so "bit
                             // flips" becomes "bitflips".
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

}  // namespace
}  // namespace vorn
