// The developer levels 0, -1 and -2: between them they hold every board feature, and each is won by its recorded
// solution when started the way a developer starts it, from the developer panel on the menu.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "drive/Driver.h"
#include "engine/assets/Assets.h"
#include "engine/records/JsonRecord.h"
#include "engine/render/Camera.h"
#include "level/LevelLoader.h"
#include "platform/Log.h"
#include "platform/TempFolder.h"

namespace vorn {
namespace {

// The features a level puts on its board. A feature that needs a partner counts only with it: a key with a lock,
// a scissor with a rope, a dirty Vorn with a bucket.
std::set<Feature> FeaturesOf(const Level& level) {
    std::set<Feature> found;
    bool key = false, lock = false, scissor = false, rope = false, dirty = false, bucket = false;
    for (const MapData& row : level.map)
        for (const CellValue& cell : row.row) {
            if (cell.crateCellValue && cell.crateCellValue->isCrate) found.insert(Feature::Crate);
            if (cell.cellType == CellType::Path && cell.pathCellValue) {
                const PathCellValue& path = *cell.pathCellValue;
                if (path.isColoredPath) found.insert(Feature::ColoredPath);
                if (path.isSlidingGate && path.isGate) found.insert(Feature::SlidingGate);
                rope = rope || path.isRope;
                bucket = bucket || path.isBucket;
            } else if (cell.cellType == CellType::Block && cell.blockCellValue) {
                const BlockCellValue& block = *cell.blockCellValue;
                if (block.isStoneWall) found.insert(Feature::StoneWall);
                if (block.isColoredStone) found.insert(Feature::ColoredStone);
                if (block.isMovableBox) found.insert(Feature::MovableBox);
            } else if (cell.cellType == CellType::Hole && cell.holeCellValue) {
                const HoleCellValue& hole = *cell.holeCellValue;
                if (hole.isFrozen) found.insert(Feature::FrozenHole);
                if (hole.isMultiHole && !hole.multiColorType.empty()) found.insert(Feature::MultiHole);
                if (hole.isPermanent) found.insert(Feature::PermanentHole);
            }
        }
    auto vorn = [&](const CharacterValue& v) {
        if (v.isStacked && !v.stackedCharacterValue.empty()) found.insert(Feature::StackedCharacter);
        if (v.isMultiStacked && v.stackedCharacterValue.size() > 1) found.insert(Feature::MultiStackedCharacter);
        if (v.isFrozen) found.insert(Feature::FrozenCharacter);
        if (v.isHidden) found.insert(Feature::HiddenCharacter);
        if (v.isTimeBonus) found.insert(Feature::TimeBonus);
        if (v.isStraight) found.insert(Feature::StraightCharacter);
        key = key || v.isKey;
        lock = lock || v.isLock;
        scissor = scissor || v.isScissor;
        dirty = dirty || v.isDirty;
    };
    for (const CharacterValue& v : level.characters) vorn(v);
    for (const ConnectedCharacterValue& chain : level.connectedCharacters) {
        if (chain.connectedCharacter.size() > 1) found.insert(Feature::ConnectedCharacter);
        for (const CharacterValue& v : chain.connectedCharacter) vorn(v);
    }
    if (key && lock) found.insert(Feature::KeyLock);
    if (scissor && rope) found.insert(Feature::ScissorRope);
    if (dirty && bucket) found.insert(Feature::DirtyCharacter);
    return found;
}

TEST(DevelopLevelsTest, TogetherTheyShowEveryFeature) {
    assets::SetFolders({VORN_ASSETS_DIR});
    std::shared_ptr<Levels> levels = LevelLoader::LoadFolder("levels/develop", nullptr);
    ASSERT_TRUE(levels);
    std::set<int> numbers;
    std::set<Feature> shown;
    for (const LevelData& entry : levels->levels) {
        ASSERT_TRUE(entry.level);
        numbers.insert(entry.levelNumber);
        EXPECT_FALSE(entry.level->solution.empty()) << "level " << entry.levelNumber << " has no solution";
        std::set<Feature> own = FeaturesOf(*entry.level);
        shown.insert(own.begin(), own.end());
    }
    EXPECT_EQ(numbers, (std::set<int>{-2, -1, 0}));
    for (int f = static_cast<int>(Feature::StackedCharacter); f <= static_cast<int>(Feature::DirtyCharacter); ++f)
        EXPECT_TRUE(shown.count(static_cast<Feature>(f))) << records::EnumName(static_cast<Feature>(f));
}

struct DevelopButton {
    int level;
    const char* control;
};

class DevelopLevelReplayTest : public testing::TestWithParam<DevelopButton> {};

// Past the tutorials with the menu open, so that start-up ends on the menu and its developer panel.
constexpr const char* menuGame =
    R"(<?xml version="1.0" encoding="utf-16"?><UserData><privateData><level>11</level></privateData>)"
    R"(<unlockedData><menuState>true</menuState></unlockedData></UserData>)";

TEST_P(DevelopLevelReplayTest, ItsSolutionWins) {
    TempFolder folder;
    std::ofstream(folder.Path() / "save.xml") << menuGame;
    Driver::Options options;
    options.dataFolder = (folder.Path() / "data").string();
    options.saveFile = (folder.Path() / "save.xml").string();
    options.develop = true;
    Driver driver(options);
    ASSERT_TRUE(driver.Started()) << driver.StartError();
    // The panel switches the log off when each scene makes it; this replay still wants to hear of every error.
    driver.afterFrame = [](double) { log::SetEnabled(true); };
    const std::string tap = std::string("tap ") + GetParam().control;
    Vector3 cameraAtStart{};
    // The developer button starts the level through the menu's play step: the booster page first.
    for (const std::string& command :
         {std::string("until scene Menu"), tap, std::string("until page Booster"), std::string("tap Play"),
          std::string("until gameState Available"), std::string("solve"), std::string("until gameState Winning")}) {
        nlohmann::json reply = driver.Execute(command);
        ASSERT_TRUE(reply["ok"].get<bool>())
            << "level " << GetParam().level << ": " << command << ": " << reply.dump() << "\n"
            << driver.State().dump();
        if (command == "until gameState Available" && Camera::Main())
            cameraAtStart = Camera::Main()->GetObject().LocalPosition();
    }
    // Walls and stones that broke shook the camera; it stands where it began.
    ASSERT_TRUE(driver.Execute("wait 1")["ok"].get<bool>());
    ASSERT_NE(Camera::Main(), nullptr);
    EXPECT_LT(glm::length(Camera::Main()->GetObject().LocalPosition() - cameraAtStart), 1e-4f);
    nlohmann::json state = driver.State();
    EXPECT_EQ(state["level"], GetParam().level);
    EXPECT_TRUE(state["vorns"].empty());
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

INSTANTIATE_TEST_SUITE_P(Levels, DevelopLevelReplayTest,
                         testing::Values(DevelopButton{0, "PlayTestZero"}, DevelopButton{-1, "PlayTestMinesOne"},
                                         DevelopButton{-2, "PlayTestMinesTwo"}),
                         [](const testing::TestParamInfo<DevelopButton>& info) {
                             return info.param.level == 0 ? std::string("Zero")
                                                          : "Minus" + std::to_string(-info.param.level);
                         });

}  // namespace
}  // namespace vorn
