// The data folder keeps the logs of the last two runs and no more.
#include <gtest/gtest.h>

#include <fstream>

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

}  // namespace
}  // namespace vorn
