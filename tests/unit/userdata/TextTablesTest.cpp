// The shipped string tables: every key the configs and the code look up is there in Persian and in English, the
// two locales hold the same keys with the same placeholders, and the Persian letters are the Persian forms.
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "engine/text/Localization.h"
#include "unit/userdata/UserDataFixture.h"
#include "userdata/configs/FeatureConfigs.h"
#include "userdata/configs/QuestConfigs.h"
#include "userdata/configs/TutorialConfigs.h"

namespace vorn {
namespace {

const std::filesystem::path TextFolder = std::filesystem::path(VORN_ASSETS_DIR) / "text";
const std::vector<std::string> Codes = {"fa-IR", "en"};
const std::vector<std::string> Tables = {"UI", "QUEST"};

struct KeyUse {
    std::string table;
    std::string key;
    std::string where;
};

// An enumeration value's name as the text keys write it: VeryHard → VERYHARD.
template <class E>
std::string UpperName(E value) {
    std::string name(records::EnumName(value));
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex token(R"(\{[^{}]*\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

class TextTablesTest : public UserDataTest {
  protected:
    void SetUp() override {
        UserDataTest::SetUp();
        std::string error;
        ASSERT_TRUE(localization.LoadFolder(TextFolder, error)) << error;
        for (const std::string& table : Tables)
            for (const std::string& code : Codes) {
                std::ifstream in(TextFolder / (table + "." + code + ".json"));
                nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
                ASSERT_TRUE(json.is_object()) << table << "." << code;
                for (auto& [key, text] : json.items()) entries[{table, code}][key] = text.get<std::string>();
            }
    }

    // Every key that the shipped configs name, directly or through an enumeration value shown as text.
    std::vector<KeyUse> ConfigKeys() {
        std::vector<KeyUse> uses;
        const FeatureConfigs& features = *User().GetFeatureConfigs();
        for (const FeatureConfigData& entry : features.features) {
            std::string where = "features " + std::string(records::EnumName(entry.type));
            uses.push_back({"UI", entry.titleKey, where});
            uses.push_back({"UI", entry.descriptionKey, where});
        }
        for (const PowerUpConfigData& entry : features.powerUps) {
            uses.push_back({"UI", entry.titleKey, "powerUps"});
            uses.push_back({"UI", entry.descriptionKey, "powerUps"});
        }
        for (const BoosterConfigData& entry : features.boosters) {
            uses.push_back({"UI", entry.titleKey, "boosters"});
            uses.push_back({"UI", entry.descriptionKey, "boosters"});
        }
        for (const TutorialData& entry : User().GetTutorialConfigs()->tutorialData)
            for (const std::string& key : entry.descriptionKey)
                uses.push_back({"UI", key, "tutorial of level " + std::to_string(entry.level)});
        for (const QuestTypeValue& quest : User().GetQuestConfigs()->questValue.questTypes)
            for (const TaskValue& task : quest.tasks) {
                std::string where = "quest task " + std::to_string(task.id);
                uses.push_back({"QUEST", task.Task().key, where});
                if (task.taskType == TaskType::UsePowerUp)
                    uses.push_back({"UI", UpperName(task.usePowerUpTask.powerUp), where});
                if (task.taskType == TaskType::UseBooster)
                    uses.push_back({"UI", UpperName(task.useBoosterTask.booster), where});
                if (task.taskType == TaskType::BeatLevelDifficulty)
                    uses.push_back({"UI", UpperName(task.beatLevelDifficultyTask.levelDifficulty), where});
                if (task.taskType == TaskType::CollectColorVorn)
                    uses.push_back({"UI", UpperName(task.collectColorVornTask.vornType), where});
            }
        return uses;
    }

    text::Localization localization;
    std::map<std::pair<std::string, std::string>, std::map<std::string, std::string>> entries;  // (table, code)
};

TEST_F(TextTablesTest, EveryKeyTheConfigsNameIsWrittenInBothLocales) {
    EXPECT_EQ(std::set<std::string>(localization.Locales().begin(), localization.Locales().end()),
              std::set<std::string>(Codes.begin(), Codes.end()));
    std::vector<KeyUse> uses = ConfigKeys();
    ASSERT_GT(uses.size(), 60u);
    for (const KeyUse& use : uses)
        for (const std::string& code : Codes) {
            std::optional<std::string> text = localization.Find(use.table, use.key, code);
            EXPECT_TRUE(text && !text->empty())
                << use.table << " \"" << use.key << "\" (" << use.where << ") in " << code;
        }
}

// Keys formed from enumeration names by the pages, and keys the code looks up, with the placeholders their
// callers fill. A text that lacks one of them would drop the number or the name it is meant to show.
TEST_F(TextTablesTest, FormedAndCodeKeysExistWithThePlaceholdersTheirCallersFill) {
    std::vector<std::pair<std::string, std::set<std::string>>> ui = {
        {"LOADING", {}},
        {"LOG_VIEWER_TITLE", {}},
        {"LOG_VIEWER_CAPTION", {"{count}"}},
        {"CLOSE", {}},
        {"CURRENT_LEVEL", {"{value}"}},
        {"LEVEL", {"{value}"}},
        {"LVL", {"{value}"}},
        {"COMING_SOON", {}},
        {"INFINITY_GAME", {}},
        {"PLAY", {}},
        {"SECONDS", {"{value}"}},
        {"INFINITY_GAME_DESCRIPTION", {"{value}"}},
    };
    for (const std::string& code : Codes) {
        std::string upper = code;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        ui.push_back({upper, {}});  // each language's name in the language list
    }
    for (Feature feature : records::EnumValues<Feature>())
        if (feature != Feature::None) ui.push_back({UpperName(feature) + "_DESCRIPTION_UNLOCKED", {}});
    for (PowerUp powerUp : records::EnumValues<PowerUp>())
        if (powerUp != PowerUp::None) {
            ui.push_back({UpperName(powerUp) + "_TITLE_UNLOCKED", {}});
            ui.push_back({UpperName(powerUp) + "_DESCRIPTION_UNLOCKED", {}});
        }
    for (LevelDifficulty difficulty : records::EnumValues<LevelDifficulty>()) ui.push_back({UpperName(difficulty), {}});

    for (const std::string& code : Codes)
        for (const auto& [key, placeholders] : ui) {
            std::optional<std::string> text = localization.Find("UI", key, code);
            ASSERT_TRUE(text && !text->empty()) << "UI \"" << key << "\" in " << code;
            EXPECT_EQ(Placeholders(*text), placeholders) << "UI \"" << key << "\" in " << code << ": " << *text;
        }

    // The quest row fills "{count}" with the goal of every kind but SpentAllHeart, and "{value}" for the kinds
    // that show a name or a time beside it.
    const std::set<TaskType> withValue = {TaskType::UsePowerUp, TaskType::UseBooster, TaskType::BeatLevelLeftTime,
                                          TaskType::BeatLevelDifficulty, TaskType::CollectColorVorn};
    for (const QuestTypeValue& quest : User().GetQuestConfigs()->questValue.questTypes)
        for (const TaskValue& task : quest.tasks) {
            std::set<std::string> expected;
            if (task.taskType != TaskType::SpentAllHeart) expected.insert("{count}");
            if (withValue.contains(task.taskType)) expected.insert("{value}");
            for (const std::string& code : Codes) {
                std::string text = localization.Find("QUEST", task.Task().key, code).value_or("");
                EXPECT_EQ(Placeholders(text), expected) << "QUEST \"" << task.Task().key << "\" in " << code;
            }
        }
}

TEST_F(TextTablesTest, BothLocalesHoldTheSameKeysAndPlaceholders) {
    for (const std::string& table : Tables) {
        const auto& persian = entries[{table, "fa-IR"}];
        const auto& english = entries[{table, "en"}];
        std::set<std::string> persianKeys, englishKeys;
        for (const auto& [key, text] : persian) persianKeys.insert(key);
        for (const auto& [key, text] : english) englishKeys.insert(key);
        EXPECT_EQ(persianKeys, englishKeys) << table;
        for (const auto& [key, text] : persian) {
            auto other = english.find(key);
            if (other == english.end()) continue;
            EXPECT_EQ(Placeholders(text), Placeholders(other->second)) << table << " \"" << key << "\"";
            // Only the language names read the same in both; any other equal pair is an untranslated copy.
            if (key != "FA-IR" && key != "EN") {
                EXPECT_NE(text, other->second) << table << " \"" << key << "\"";
            }
            for (const std::string& token : Placeholders(text))
                EXPECT_TRUE(token == "{value}" || token == "{count}" || token == "{name}")
                    << table << " \"" << key << "\": " << token;
        }
    }
}

TEST_F(TextTablesTest, PersianTextsUsePersianLettersAndWellPlacedHalfSpaces) {
    const std::string arabicYeh = "\u064A", arabicKaf = "\u0643", halfSpace = "\u200C";
    for (const std::string& table : Tables)
        for (const auto& [key, text] : entries[{table, "fa-IR"}]) {
            EXPECT_EQ(text.find(arabicYeh), std::string::npos) << table << " \"" << key << "\": Arabic yeh in " << text;
            EXPECT_EQ(text.find(arabicKaf), std::string::npos) << table << " \"" << key << "\": Arabic kaf in " << text;
            // A half-space joins two parts of one word; beside a blank or at an end it is a slip.
            for (std::string bad : {" " + halfSpace, halfSpace + " "})
                EXPECT_EQ(text.find(bad), std::string::npos) << table << " \"" << key << "\": stray half-space";
            EXPECT_FALSE(text.starts_with(halfSpace) || text.ends_with(halfSpace)) << table << " \"" << key << "\"";
        }
}

}  // namespace
}  // namespace vorn
