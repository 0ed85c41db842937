// The data folder keeps the logs of the last two runs and no more, and a full disk never leaves half a line.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "drive/Driver.h"
#include "platform/Log.h"
#include "platform/TempFolder.h"

namespace vorn {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

int Starts(const std::string& log) {
    int count = 0;
    for (std::size_t at = log.find("App - Launch"); at != std::string::npos; at = log.find("App - Launch", at + 1))
        ++count;
    return count;
}

TEST(LogFile, TheFolderKeepsTheLastRunsLogAndTheOneBefore) {
    TempFolder folder;
    Driver::Options options;
    options.dataFolder = folder.Path().string();
    for (int run = 1; run <= 3; ++run) {
        Driver driver(options);
        ASSERT_TRUE(driver.Started()) << driver.StartError();
        driver.Execute("wait 0.5");
        log::Info("LogFileTest - run {}", run);
    }
    const std::string last = ReadAll(folder.Path() / "vorn.log");
    const std::string before = ReadAll(folder.Path() / "vorn.log.1");
    EXPECT_EQ(Starts(last), 1);
    EXPECT_NE(last.find("LogFileTest - run 3"), std::string::npos);
    EXPECT_EQ(Starts(before), 1);
    EXPECT_NE(before.find("LogFileTest - run 2"), std::string::npos);
    int logs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        logs += entry.path().filename().string().rfind("vorn.log", 0) == 0;
    EXPECT_EQ(logs, 2) << "no older log is kept";
}

// The file size limit stands in for a disk that fills up: a write that crosses it is cut short, as on a full disk.
TEST(LogFile, AFullDiskLosesWholeLinesAndNeverWritesHalfOfOne) {
    TempFolder folder;
    const std::filesystem::path path = folder.Path() / "vorn.log";
    log::SetFile(path.string());
    rlimit normal{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &normal), 0);
    rlimit full = normal;
    full.rlim_cur = 100;  // room for one line and part of the next
    auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    for (int i = 0; i < 4; ++i) log::Info("LogFileTest - a line that does not fit twice, number {}", i);
    setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, handler);
    log::Info("LogFileTest - room again");
    log::SetFile("");

    std::istringstream lines(ReadAll(path));
    std::vector<std::string> read;
    for (std::string line; std::getline(lines, line);) read.push_back(line);
    EXPECT_EQ(read, (std::vector<std::string>{"[info] LogFileTest - a line that does not fit twice, number 0",
                                              "[info] LogFileTest - room again"}));
}

}  // namespace
}  // namespace vorn
