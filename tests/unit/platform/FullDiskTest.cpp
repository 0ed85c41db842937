// A disk that fills up under the game: saves that cannot be written keep the game running with the change in
// memory, are reported once and written once there is room; quitting on a full disk ends cleanly. The real
// full disk is a tiny memory file system mounted for the test (which needs root; elsewhere those tests skip and
// say why); the store-level test runs everywhere on a store whose file is capped.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "abuse/DriveProcess.h"
#include "drive/Driver.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/TempFolder.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

int CountLines(const std::vector<std::string>& lines, const std::string& what) {
    int count = 0;
    for (const std::string& line : lines) count += line.find(what) != std::string::npos;
    return count;
}

TEST(FullDisk, AStoreThatCannotWriteSaysSoOnceAndWritesWhenItCan) {
    TempFolder temp;
    std::vector<std::string> lines;
    int sink = log::AddSink([&](log::Level, std::string_view line) { lines.emplace_back(line); });
    {
        PreferenceStore store(temp.Path() / "preferences.db");
        store.SetString("UserData", "first");
        ASSERT_TRUE(store.Flush());
        store.SetPageLimitForTest(4);  // the file may not grow: as a full disk
        for (int i = 0; i < 5; ++i) {
            store.SetString("UserData", std::string(64 * 1024, static_cast<char>('a' + i)));
            EXPECT_FALSE(store.Flush());
            EXPECT_TRUE(store.IsFailing());
        }
        EXPECT_EQ(CountLines(lines, "Cannot write"), 1) << testing::PrintToString(lines);
        EXPECT_EQ(store.GetString("UserData"), std::string(64 * 1024, 'e')) << "the last change, in memory";
        store.SetPageLimitForTest(0);
        EXPECT_TRUE(store.Flush());
        EXPECT_FALSE(store.IsFailing());
        EXPECT_EQ(CountLines(lines, "holds every change again"), 1);
        store.SetPageLimitForTest(4);
        store.SetString("UserData", std::string(80 * 1024, 'z'));
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(CountLines(lines, "Cannot write"), 2) << "a new failure after a good flush is said again";
    }  // the closing flush fails too, and says nothing more
    EXPECT_EQ(CountLines(lines, "Cannot write"), 2);
    log::RemoveSink(sink);
    EXPECT_EQ(PreferenceStore(temp.Path() / "preferences.db").GetString("UserData"), std::string(64 * 1024, 'e'));
}

// A memory file system of a few hundred kilobytes, mounted over a fresh folder while the object lives.
class TinyDisk {
  public:
    explicit TinyDisk(const std::filesystem::path& at) : path(at) {
        std::filesystem::create_directories(path);
        if (geteuid() != 0) {
            why = "mounting a small file system needs root";
            return;
        }
        if (mount("tmpfs", path.c_str(), "tmpfs", 0, "size=768k") != 0) {
            why = std::string("cannot mount a small file system here: ") + std::strerror(errno);
            return;
        }
        mounted = true;
    }
    ~TinyDisk() {
        if (mounted) umount2(path.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mounted; }
    const std::string& Why() const { return why; }

    // Takes every free byte.
    void Fill() {
        std::FILE* out = std::fopen((path / "filler").c_str(), "ab");
        ASSERT_TRUE(out);
        const std::string chunk(4096, 'f');
        while (std::fwrite(chunk.data(), 1, chunk.size(), out) == chunk.size() && std::fflush(out) == 0) {
        }
        std::fclose(out);
        errno = 0;
    }
    void Free() { std::filesystem::remove(path / "filler"); }

  private:
    std::filesystem::path path;
    bool mounted = false;
    std::string why;
};

// The game in this process on the full disk: it plays on, each save's change stays in memory, the failure is
// reported once, and once there is room again the store writes it by itself. A saved game that fails its check
// while no file can be written is kept in the store instead, and written with it.
TEST(FullDisk, TheGamePlaysOnAndWritesItsSavesOnceThereIsRoom) {
    TempFolder temp;
    TinyDisk disk(temp.Path() / "disk");
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    Driver::Options options;
    options.dataFolder = (temp.Path() / "disk" / "data").string();
    std::vector<std::string> errors;
    int sink = log::AddSink([&](log::Level level, std::string_view line) {
        if (level == log::Level::Error) errors.emplace_back(line);
    });
    {
        Driver driver(options);
        ASSERT_TRUE(driver.Started()) << driver.StartError();
        ASSERT_TRUE(driver.Execute("until scene Game")["ok"].get<bool>());
        disk.Fill();
        UserManager& user = UserManager::Instance();
        for (int i = 0; i < 6; ++i) {
            user.SaveUserName("Sara" + std::to_string(i));
            user.SaveCurrency(CurrencyType::Coin, 100);
        }
        EXPECT_TRUE(driver.Execute("wait 2")["ok"].get<bool>());
        EXPECT_FALSE(driver.Failed());
        EXPECT_EQ(user.GetUserName(), "Sara5") << "the change is in memory";
        EXPECT_TRUE(Preferences().IsFailing()) << "the disk took a save after all: the test proves nothing";
        EXPECT_EQ(CountLines(errors, "PreferenceStore"), 1) << testing::PrintToString(errors);

        disk.Free();
        EXPECT_TRUE(driver.Execute("wait 6")["ok"].get<bool>());
        EXPECT_FALSE(Preferences().IsFailing()) << "written by itself once there is room";
        const std::string document = PreferenceStore(temp.Path() / "disk/data/preferences.db").GetString("UserData");
        EXPECT_NE(document.find("<username>Sara5</username>"), std::string::npos);

        disk.Fill();
        Preferences().SetString("UserData", "<UserData>edited</UserData>");  // its digest no longer agrees
        UserManager::Destroy();
        UserManager::Instance().CreateUserData();
        EXPECT_NE(UserManager::Instance().GetUserName(), "Sara5") << "a fresh game";
        EXPECT_FALSE(std::filesystem::exists(temp.Path() / "disk/data/UserData.set-aside-1.txt"));
        disk.Free();
        EXPECT_TRUE(driver.Execute("wait 6")["ok"].get<bool>());
        const std::string kept =
            PreferenceStore(temp.Path() / "disk/data/preferences.db").GetString("UserData_set_aside_1");
        EXPECT_NE(kept.find("<UserData>edited</UserData>"), std::string::npos) << kept;
    }
    log::RemoveSink(sink);
    EXPECT_EQ(CountLines(errors, "PreferenceStore"), 2) << "once for each row of failed flushes\n"
                                                        << testing::PrintToString(errors);
}

// A disk already full when the game starts: the store still reads the saved game, and only its writes wait
// for room.
TEST(FullDisk, AStoreOnADiskFullAtStartReadsItsFile) {
    TempFolder temp;
    TinyDisk disk(temp.Path() / "disk");
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    const std::filesystem::path file = temp.Path() / "disk" / "preferences.db";
    {
        PreferenceStore store(file);
        store.SetString("UserData", "<UserData>level 120</UserData>");
        ASSERT_TRUE(store.Flush());
    }
    disk.Fill();
    {
        PreferenceStore store(file);
        EXPECT_EQ(store.GetString("UserData"), "<UserData>level 120</UserData>");
        store.SetString("UserData", "<UserData>level 121</UserData>");
        EXPECT_FALSE(store.Flush()) << "the full disk took a write: the test proves nothing";
        disk.Free();
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(PreferenceStore(file).GetString("UserData"), "<UserData>level 121</UserData>");
    EXPECT_FALSE(std::filesystem::exists(file.parent_path() / "preferences.unread-1.db"));
}

// A store that cannot be opened at start (here a folder stands where its journal goes) begins without the
// saved game. Once it opens, what the file held is copied aside before this run's changes are written over it.
TEST(FullDisk, AStoreThatCouldNotBeReadAtStartKeepsWhatItHeldBeforeWritingOverIt) {
    TempFolder temp;
    const std::filesystem::path file = temp.Path() / "preferences.db";
    const std::filesystem::path journal = temp.Path() / "preferences.db-wal";
    {
        PreferenceStore store(file);
        store.SetString("UserData", "<UserData>level 120</UserData>");
        ASSERT_TRUE(store.Flush());
    }
    std::filesystem::create_directory(journal);
    {
        PreferenceStore store(file);
        ASSERT_TRUE(store.IsFailing()) << "the store opened: the test proves nothing";
        EXPECT_EQ(store.GetString("UserData"), "");
        store.SetString("UserData", "<UserData>level 1</UserData>");
        EXPECT_FALSE(store.Flush());
        std::filesystem::remove(journal);
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(PreferenceStore(file).GetString("UserData"), "<UserData>level 1</UserData>");
    EXPECT_EQ(PreferenceStore(file.parent_path() / "preferences.unread-1.db").GetString("UserData"),
              "<UserData>level 120</UserData>");
}

// The real program quitting on a full disk: its last flush fails and is logged while every log sink still
// stands, and it ends cleanly (under the sanitizers a write after free would end it otherwise).
TEST(FullDisk, QuittingOnAFullDiskEndsCleanly) {
    TempFolder temp;
    TinyDisk disk(temp.Path() / "disk");
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    const std::string data = (temp.Path() / "disk" / "data").string();
    const std::string logFile = (temp.Path() / "drive.log").string();
    auto readLog = [&] {
        std::ifstream in(logFile);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    {
        DriveProcess game({"--data", data}, logFile);
        ASSERT_TRUE(game.Send("until scene Game"));
        ASSERT_TRUE(game.Reply(120)) << readLog();
        disk.Fill();
        for (const char* command : {"solve", "until gameState Winning", "wait 2", "state"}) {
            ASSERT_TRUE(game.Send(command));
            std::optional<std::string> reply = game.Reply(120);
            ASSERT_TRUE(reply) << command << "\n" << readLog();
            nlohmann::json answer = nlohmann::json::parse(*reply);
            if (std::string(command) == "state")
                EXPECT_EQ(answer["userData"]["privateData"]["level"], 2) << "the win, in memory";
            else
                EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << *reply;
        }
        EXPECT_EQ(game.Finish(60), 0) << readLog();
    }
    const std::string log = readLog();
    EXPECT_EQ(log.find("AddressSanitizer"), std::string::npos) << log;
    EXPECT_EQ(log.find("runtime error"), std::string::npos) << log;
    const std::string failed = "PreferenceStore - Flush - Cannot write";
    std::size_t first = log.find(failed);
    EXPECT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(failed, first + 1), std::string::npos) << "said once\n" << log;
}

}  // namespace
}  // namespace vorn
