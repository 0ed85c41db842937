#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "unit/platform/TempFolder.h"

namespace vorn {
namespace {

class PreferenceStoreTest : public testing::Test {
  protected:
    PreferenceStoreTest() {
        sink = log::AddSink([this](log::Level level, std::string_view line) {
            if (level == log::Level::Error) errors.emplace_back(line);
        });
    }
    ~PreferenceStoreTest() override { log::RemoveSink(sink); }

    std::filesystem::path File() const { return temp.Path() / "preferences.db"; }

    static std::string ReadAll(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    TempFolder temp;
    std::vector<std::string> errors;
    int sink = 0;
};

TEST_F(PreferenceStoreTest, EntriesOfEachKindSurviveAReopen) {
    const std::string document = std::string("<a>\"quoted\" & سلام 🎮\0tail", 28);
    {
        PreferenceStore store(File());
        store.SetString("UserData", document);
        store.SetInt("UserData_used_key", 7);
        store.SetFloat("volume", 0.5f);
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        store.SetString("kind", "text");
        store.SetInt("kind", 3);  // a Set replaces an entry of another kind
        EXPECT_TRUE(store.Flush());
    }
    PreferenceStore store(File());
    EXPECT_EQ(store.GetString("UserData"), document);
    EXPECT_EQ(store.GetInt("UserData_used_key"), 7);
    EXPECT_EQ(store.GetFloat("volume"), 0.5f);
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetInt("kind"), 3);
    // Absent keys and keys of another kind give the default.
    EXPECT_EQ(store.GetString("kind", "fallback"), "fallback");
    EXPECT_EQ(store.GetFloat("UserData_used_key", -1), -1);
    EXPECT_EQ(store.GetInt("missing", 12), 12);
    EXPECT_EQ(store.FindString("UserData_used_key"), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PreferenceStoreTest, OnlyFlushedChangesReachTheFileAndDeleteAllClearsIt) {
    PreferenceStore store(File());
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    ASSERT_TRUE(store.Flush());
    store.SetInt("a", 10);
    EXPECT_EQ(PreferenceStore(File()).GetInt("a"), 1);  // not flushed yet
    store.DeleteAll();
    store.SetInt("c", 3);
    EXPECT_TRUE(store.HasUnflushedChanges());
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(store.HasUnflushedChanges());
    PreferenceStore reopened(File());
    EXPECT_FALSE(reopened.HasKey("a"));
    EXPECT_FALSE(reopened.HasKey("b"));
    EXPECT_EQ(reopened.GetInt("c"), 3);
}

// Whatever is wrong with the file, it is kept under another name and a fresh store starts.
TEST_F(PreferenceStoreTest, UnreadableFileIsSetAsideAndAFreshStoreStarts) {
    enum class Damage { NotADatabase, DamagedPages };
    for (Damage damage : {Damage::NotADatabase, Damage::DamagedPages}) {
        SCOPED_TRACE(static_cast<int>(damage));
        std::filesystem::remove_all(temp.Path());
        std::filesystem::create_directories(temp.Path());
        errors.clear();
        if (damage == Damage::NotADatabase) {
            std::ofstream(File(), std::ios::binary) << "this is no database, just the player's bad luck";
        } else {
            {
                PreferenceStore store(File());
                for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), std::string(300, 'x'));
                ASSERT_TRUE(store.Flush());
            }
            std::fstream file(File(), std::ios::binary | std::ios::in | std::ios::out);
            file.seekp(4096 * 3);
            file << std::string(4096 * 4, '\x5a');
        }
        const std::string broken = ReadAll(File());

        PreferenceStore store(File());
        EXPECT_FALSE(store.HasKey("key1"));
        std::filesystem::path aside = temp.Path() / "preferences.broken-1.db";
        ASSERT_TRUE(std::filesystem::exists(aside));
        EXPECT_EQ(ReadAll(aside), broken);
        EXPECT_FALSE(errors.empty());
        store.SetInt("fresh", 1);
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(PreferenceStore(File()).GetInt("fresh"), 1);
    }
}

TEST_F(PreferenceStoreTest, FailedWriteKeepsLastGoodFlushAndIsRetried) {
    PreferenceStore store(File());
    store.SetString("UserData", "good");
    ASSERT_TRUE(store.Flush());
    store.SetPageLimitForTest(4);  // as if the disk were full
    store.SetString("UserData", std::string(64 * 1024, 'n'));
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(errors.empty());
    EXPECT_EQ(store.GetString("UserData").size(), 64u * 1024);  // still there in memory
    EXPECT_EQ(PreferenceStore(File()).GetString("UserData"), "good");
    store.SetPageLimitForTest(0);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(PreferenceStore(File()).GetString("UserData").size(), 64u * 1024);
}

TEST_F(PreferenceStoreTest, FolderThatCannotHoldTheFileLeavesTheStoreInMemory) {
    std::filesystem::path blocked = temp.Path() / "blocked";
    std::ofstream(blocked) << "a file where the folder should be";
    PreferenceStore store(blocked / "preferences.db");
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(errors.empty());
    EXPECT_TRUE(store.HasUnflushedChanges());
}

// A child flushes generation after generation of every key; killed at a random moment, the file must hold
// one whole generation.
TEST_F(PreferenceStoreTest, KillDuringFlushLeavesOneWholeFlush) {
    constexpr int keys = 40;
    for (int round = 0; round < 6; ++round) {
        std::filesystem::remove(File());
        int flushed[2];
        ASSERT_EQ(pipe(flushed), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            log::SetEnabled(false);
            close(flushed[0]);
            PreferenceStore store(File());
            for (int generation = 1;; ++generation) {
                for (int k = 0; k < keys; ++k)
                    store.SetString("key" + std::to_string(k), std::to_string(generation) + std::string(2000, 'g'));
                store.SetInt("generation", generation);
                store.Flush();
                if (generation == 1) {  // the first whole flush is on disk: the parent may now pick its moment
                    const char done = 1;
                    if (write(flushed[1], &done, 1) != 1) _exit(1);
                }
            }
        }
        close(flushed[1]);
        char done = 0;
        ASSERT_EQ(read(flushed[0], &done, 1), 1) << "the child never flushed";  // a loaded machine forks slowly
        close(flushed[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + 37 * round));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        PreferenceStore store(File());
        int generation = store.GetInt("generation");
        ASSERT_GT(generation, 0) << "the child never flushed";
        for (int k = 0; k < keys; ++k)
            ASSERT_EQ(store.GetString("key" + std::to_string(k)), std::to_string(generation) + std::string(2000, 'g'))
                << "round " << round << ", key " << k;
        EXPECT_TRUE(errors.empty());
    }
}

}  // namespace
}  // namespace vorn
