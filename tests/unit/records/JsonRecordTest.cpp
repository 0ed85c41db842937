/*
 * Checks how records become JSON and are read back through the field lists given to VORN_RECORD.
 * Reading returns an empty optional and fills an error text when a value does not fit its field.
 * That text starts with the path to the field, so the tests compare whole messages. The last test
 * covers the names by which enumeration values are written and read.
 */
#include <gtest/gtest.h>

#include "engine/records/JsonRecord.h"
#include "unit/records/SampleRecords.h"

namespace vorn {
namespace {

using namespace sample;

// Adds a map of records and an optional enumeration to the shapes in SampleRecords.h. levelTime
// starts at 60, so a missing member can be told from one read as zero.
struct Level {
    int levelNumber = 0;
    float levelTime = 60;
    std::map<std::string, Currency> legend;
    std::optional<Feature> feature;
};
VORN_RECORD(Level, (), (levelNumber, levelTime, legend, feature))

TEST(JsonRecord, WritesFieldsAndEnumerationsByName) {
    SaveTree tree;
    tree.player.userId = "id";
    // The last argument is the offset in minutes: 210 is three and a half hours, written as
    // +03:30.
    tree.wallet.reloadHeartTime = *DateTime::FromLocal(2027, 1, 10, 10, 0, 0, 210);
    tree.wallet.currencies = {{CurrencyType::Heart, 5}};
    tree.unlockedFeatures = {Feature::FrozenCharacter};
    nlohmann::json json = records::ToJson(tree);
    EXPECT_EQ(json["player"]["userId"], "id");
    EXPECT_FALSE(json["player"].contains("language"));  // an absent optional is left out
    EXPECT_EQ(json["wallet"]["reloadHeartTime"], "2027-01-10T10:00:00+03:30");
    EXPECT_EQ(json["wallet"]["currencies"][0]["type"], "Heart");
    EXPECT_EQ(json["unlockedFeatures"], nlohmann::json::array({"FrozenCharacter"}));
    EXPECT_EQ(json["nothing"], nlohmann::json::object());

    Level level;
    level.legend["r"] = {CurrencyType::Heart, 2};
    // None is a value like the others: once set it is written by name, unlike an optional that is
    // empty.
    level.feature = Feature::None;
    // nlohmann::json sorts object members by key, so the text is alphabetical and does not follow
    // the order of the field list.
    EXPECT_EQ(records::ToJson(level).dump(),
              R"({"feature":"None","legend":{"r":{"amount":2,"type":"Heart"}},"levelNumber":0,"levelTime":60.0})");
}

TEST(JsonRecord, ReadsOverDefaultsAndIgnoresUnknownMembers) {
    std::string error;
    // legend.r has no amount, so it keeps 0, and null leaves the optional empty.
    std::optional<Level> level = records::ParseJson<Level>(
        R"({"levelNumber": 3, "unknown": [1, 2], "legend": {"r": {"type": "Heart"}}, "feature": null})", &error);
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(level->levelNumber, 3);
    EXPECT_EQ(level->levelTime, 60);
    EXPECT_EQ(level->legend.at("r").type, CurrencyType::Heart);
    EXPECT_EQ(level->legend.at("r").amount, 0);
    EXPECT_FALSE(level->feature);

    SaveTree tree;
    tree.player.username = "سلام \"🎮\" <b>";
    tree.player.language = "en";
    tree.rivals = {{"x", 2, {*DateTime::FromLocal(2027, 1, 10, 10, 0, 0, 210)}}};
    std::optional<SaveTree> back = records::ParseJson<SaveTree>(records::ToJson(tree).dump(), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->player.username, tree.player.username);
    EXPECT_EQ(back->player.language, "en");
    EXPECT_EQ(back->rivals[0].winLevelTimes[0], tree.rivals[0].winLevelTimes[0]);
}

TEST(JsonRecord, FaultsNameTheField) {
    // The error is the complete message: path, what was expected, and the value as JSON.
    struct Case {
        const char* text;
        const char* error;
    };
    // 3000000000 is a whole number but above the int maximum of 2147483647, so it gets the range
    // message and not the type message. A map entry puts its key in the path, as in legend.r.type.
    for (const Case& c : {
             Case{R"({"levelNumber": "3"})", "levelNumber: expected an integer: \"3\""},
             Case{R"({"levelNumber": 3.5})", "levelNumber: expected an integer: 3.5"},
             Case{R"({"levelNumber": 3000000000})", "levelNumber: integer out of range: 3000000000"},
             Case{R"({"levelTime": true})", "levelTime: expected a number: true"},
             Case{R"({"legend": {"r": {"type": "Pink"}}})", "legend.r.type: no such member: \"Pink\""},
             Case{R"({"feature": 7.5})", "feature: expected a member name: 7.5"},
             Case{R"({"feature": 123})", "feature: no such member: 123"},
             Case{R"([1])", "(top): expected an object: [1]"},
         }) {
        std::string error;
        EXPECT_FALSE(records::ParseJson<Level>(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    // The empty first task is accepted with its defaults, so the fault lies in the second, which
    // has index 1.
    EXPECT_FALSE(records::ParseJson<SaveTree>(R"({"tasks": [{}, {"state": 1.5}]})", &error));
    EXPECT_EQ(error, "tasks[1].state: expected a member name: 1.5");
    EXPECT_FALSE(records::ParseJson<Level>("{", &error));
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;
}

TEST(RecordEnums, NamesAndValuesComeFromOneList) {
    EXPECT_EQ(records::EnumName(Feature::DirtyCharacter), "DirtyCharacter");
    // 40 is no member of Feature; such a value has an empty name.
    EXPECT_EQ(records::EnumName(static_cast<Feature>(40)), "");
    Feature feature = Feature::None;
    EXPECT_TRUE(records::EnumFromName("FrozenCharacter", feature));
    EXPECT_EQ(feature, Feature::FrozenCharacter);
    // Names are matched with their case, so a small first letter is enough to miss.
    EXPECT_FALSE(records::EnumFromName("frozenCharacter", feature));
    EXPECT_EQ(records::EnumValues<CurrencyType>(), (std::vector{CurrencyType::Coin, CurrencyType::Heart}));
    EXPECT_EQ(records::TypeName<Feature>(), "Feature");
    EXPECT_EQ(records::TypeName<Currency>(), "Currency");
}

}  // namespace
}  // namespace vorn
