// Runs every test and ends with the plain "N passed, N failed" line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/DataFolder.h"
#include "platform/TempFolder.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // No test may touch the player's own data folder: whatever writes without a folder of its own (analytics
    // files, statistics) lands in a folder of this run, and so do the defaults a test reads.
    vorn::TempFolder home;
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    vorn::DataFolder::Set(home.Path() / "vorn");
    int result = RUN_ALL_TESTS();
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    std::printf("tests: %d passed, %d failed, %d skipped\n", unit.successful_test_count(), unit.failed_test_count(),
                unit.skipped_test_count());
    return result;
}
