/*
 * Loads folders of text tables, one JSON file for each table and locale, and checks lookups, the
 * choice of locale, change events and error reports. Lookups without a locale and the rewriting of
 * digits follow the selected locale, so a test selects one first, as nothing is selected after
 * loading. Listeners are told the new code when the selection really changes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/text/Localization.h"

namespace vorn::text {

namespace {

const std::filesystem::path Tables = std::filesystem::path(VORN_TEST_DATA) / "text" / "tables";

class LocalizationTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with
        // half-loaded tables.
        ASSERT_TRUE(localization.LoadFolder(Tables, error)) << error;
    }
    Localization localization;
};

}  // namespace

TEST_F(LocalizationTest, TablesLoadPerLocaleAndEntriesFollowTheSelection) {
    EXPECT_EQ(localization.Locales(), (std::vector<std::string>{"en", "fa-IR"}));
    EXPECT_EQ(localization.SelectedLocale(), "");
    EXPECT_EQ(localization.Find("UI", "PLAY"), std::nullopt);  // nothing selected yet

    ASSERT_TRUE(localization.SelectLocale("fa-IR"));
    EXPECT_EQ(localization.Find("UI", "PLAY"), "بازی");
    // The placeholder comes back as written; a lookup does not fill it in.
    EXPECT_EQ(localization.Find("QUEST", "WIN_LEVELS"), "{count} مرحله را ببر");
    EXPECT_EQ(localization.LocalizeDigits("Level 24"), "Level ۲۴");

    ASSERT_TRUE(localization.SelectLocale("en"));
    EXPECT_EQ(localization.Find("UI", "PLAY"), "Play");
    // A locale given in the call wins over the selected one.
    EXPECT_EQ(localization.Find("UI", "PLAY", "fa-IR"), "بازی");
    EXPECT_EQ(localization.LocalizeDigits("مرحله ۲۴"), "مرحله 24");
}

TEST_F(LocalizationTest, MissingEntriesAndTablesAreDetectable) {
    localization.SelectLocale("en");
    // A missing key, a missing table and a missing locale give the same empty result, which
    // differs from an entry whose text is empty.
    EXPECT_EQ(localization.Find("UI", "NO_SUCH_KEY"), std::nullopt);
    EXPECT_EQ(localization.Find("SHOP", "PLAY"), std::nullopt);
    EXPECT_EQ(localization.Find("UI", "PLAY", "de"), std::nullopt);
}

TEST_F(LocalizationTest, ChangeEventsReachListenersUntilRemoved) {
    std::vector<std::string> heard, heardToo;
    int id = localization.AddLocaleChangedListener([&](const std::string& code) { heard.push_back(code); });
    // This id is not kept: the second listener stays to the end and shows that removing the first
    // leaves it alone.
    localization.AddLocaleChangedListener([&](const std::string& code) { heardToo.push_back(code); });

    localization.SelectLocale("fa-IR");
    localization.SelectLocale("fa-IR");  // no change, no event
    // A refused code changes nothing: the old selection stays and no event goes out.
    EXPECT_FALSE(localization.SelectLocale("de"));
    EXPECT_FALSE(localization.SelectLocale("FA-IR"));  // codes compare exactly
    EXPECT_EQ(localization.SelectedLocale(), "fa-IR");
    localization.RemoveLocaleChangedListener(id);
    localization.SelectLocale("en");

    EXPECT_EQ(heard, (std::vector<std::string>{"fa-IR"}));
    EXPECT_EQ(heardToo, (std::vector<std::string>{"fa-IR", "en"}));
}

TEST_F(LocalizationTest, AListenerMayRemoveAnotherDuringTheEvent) {
    int calls = 0;
    int second = 0;
    localization.AddLocaleChangedListener([&](const std::string&) {
        ++calls;
        // second is captured by reference because its id does not exist yet when this listener is
        // added. The removal has to count within the event under way, or the second listener would
        // still be called.
        localization.RemoveLocaleChangedListener(second);
    });
    second = localization.AddLocaleChangedListener([&](const std::string&) { ADD_FAILURE() << "was removed"; });
    localization.SelectLocale("en");
    EXPECT_EQ(calls, 1);
}

TEST(LocalizationFiles, BadFilesAreNamedAndTheGoodOnesStillLoad) {
    Localization localization;
    std::string error;
    EXPECT_FALSE(localization.LoadFolder(std::filesystem::path(VORN_TEST_DATA) / "text" / "broken", error));
    // One error text gathers the faults of the whole folder, so both bad files are looked for in
    // it.
    EXPECT_NE(error.find("UI.en.json: the entry COUNT is not a text"), std::string::npos) << error;
    EXPECT_NE(error.find("UI.fa-IR.json is not a JSON object"), std::string::npos) << error;
    // Neither en nor fa-IR is listed: a locale whose table was refused does not show up, even when
    // the fault named is a single entry.
    EXPECT_EQ(localization.Locales(), (std::vector<std::string>{"de"}));
    EXPECT_FALSE(localization.LoadFolder("/nonexistent/text", error));
    EXPECT_NE(error.find("/nonexistent/text"), std::string::npos);
}

}  // namespace vorn::text
