/*
 * Puts a real board under test without the level loader. SetUp swaps in the test asset folders,
 * starts the engine, and fills `board`, `camera` and `errors`; TearDown undoes this so that no
 * listener, sink or folder list leaks into the next test. A test then calls Build with rows and a
 * legend, which MakeLevel turns into a Level for InitMap, and uses At to convert cell indices into
 * world points. Finish plays the part of a Vorn that has reached its goal.
 */
#pragma once
// An off-screen engine with a camera and a board built from the shipped catalogue, on the shipped palette.
// Levels are written as in level files: one string per row, '.' path, '#' block, other characters from a
// legend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/EventManager.h"
#include "engine/assets/Assets.h"
#include "engine/records/JsonRecord.h"
#include "engine/render/Camera.h"
#include "level/BoardVorn.h"
#include "level/CellViews.h"
#include "level/ColorTypes.h"
#include "level/LevelLoader.h"
#include "level/MapManager.h"
#include "platform/Log.h"

namespace vorn {

// A finished Vorn as the board's listeners see it.
struct TestVorn : BoardVorn {
    explicit TestVorn(ColorType color = ColorType::Red) : color(color) {}
    ColorType GetColorType() const override { return color; }
    ColorType color;
};

class BoardFixture : public EngineFixture {
  protected:
    void SetUp() override {
        previousFolders = assets::Folders();
        assets::SetFolders({VORN_ASSETS_DIR});
        EventManager::ClearAll();
        EngineFixture::SetUp();
        // The sink captures `this`, so it must be removed before the fixture is gone. Only errors
        // are kept, in the order they were logged, so a test can compare the whole list.
        sink = log::AddSink([this](log::Level level, std::string_view text) {
            if (level == log::Level::Error) errors.emplace_back(text);
        });
        Object& cameraObject = SceneManager::Instance().Active()->CreateObject("Main Camera");
        camera = &cameraObject.Add<Camera>();
        camera->orthographicSize = 8.7f;
        board = &BoardView();
        auto text = assets::Read("configs/ColorTypes.json");
        // A failed ASSERT leaves SetUp at once. GoogleTest then skips the test body but still runs
        // TearDown, so the folders and the sink are restored all the same.
        ASSERT_TRUE(text);
        auto colours = records::ParseJson<ColorTypes>(*text);
        ASSERT_TRUE(colours);
        board->palette = std::make_shared<ColorTypes>(*colours);
    }
    void TearDown() override {
        // The sink goes first, so whatever the engine logs while shutting down no longer reaches
        // `errors`.
        log::RemoveSink(sink);
        EngineFixture::TearDown();
        EventManager::ClearAll();
        assets::SetFolders(previousFolders);
    }

    // A level of these rows; `legend` is the JSON object of the other characters. Made here rather than by the
    // loader, which also asks for Vorns.
    static std::shared_ptr<Level> MakeLevel(const std::vector<std::string>& rows, const std::string& legend = "{}") {
        auto level = std::make_shared<Level>();
        const nlohmann::json table = nlohmann::json::parse(legend);
        for (const std::string& text : rows) {
            MapData& row = level->map.emplace_back();
            for (char c : text) {
                // A legend character starts as a plain path value, and its JSON entry is then read
                // over it.
                CellValue value = c == '#' ? MapManager::NewBlockValue() : MapManager::NewPathValue();
                if (c != '.' && c != '#') {
                    std::string error;
                    EXPECT_TRUE(table.contains(std::string(1, c))) << c;
                    EXPECT_TRUE(records::FromJson(table[std::string(1, c)], value, &error)) << error;
                    // A legend entry may leave out the record that belongs to its type: "k" is a
                    // Block that gives only a crate. These three lines add a default record where
                    // none is present, so code that reads the record of the cell's type finds one.
                    if (value.cellType == CellType::Hole && !value.holeCellValue) value.holeCellValue.emplace();
                    if (value.cellType == CellType::Block && !value.blockCellValue) value.blockCellValue.emplace();
                    if (value.cellType == CellType::Path && !value.pathCellValue) value.pathCellValue.emplace();
                }
                row.row.push_back(value);
            }
        }
        return level;
    }
    void Build(const std::vector<std::string>& rows, const std::string& legend = "{}") {
        board->InitMap(MakeLevel(rows, legend));
    }
    Vector3 At(int x, int y) const { return board->WorldOfCellIndex(x, y); }
    void Finish(ColorType color = ColorType::Red) {
        TestVorn vorn(color);
        // The payload is cast to the base pointer because listeners must receive a `BoardVorn*`,
        // not a `TestVorn*`. The Vorn lives on this stack frame, so the pointer is good only until
        // Finish returns and no listener may keep it.
        EventManager::Instance().SendGlobalEvent("CharacterDone", static_cast<BoardVorn*>(&vorn));
    }

    // The legend entries the tests share.
    static constexpr const char* holes = R"({
        "r": {"cellType": "Hole", "holeCellValue": {"colorType": "Red"}},
        "b": {"cellType": "Hole", "holeCellValue": {"colorType": "Blue"}},
        "f": {"cellType": "Hole", "holeCellValue": {"colorType": "Red", "isFrozen": true, "frozenValue": 2}},
        "c": {"cellType": "Hole", "holeCellValue": {"colorType": "Red"}, "crateCellValue": {"isCrate": true, "crateValue": 1}},
        "u": {"cellType": "Path", "pathCellValue": {"isBucket": true}},
        "p": {"cellType": "Path", "pathCellValue": {"isColoredPath": true, "colorType": "Red"}},
        "x": {"cellType": "Path", "crateCellValue": {"isCrate": true, "crateValue": 1}},
        "k": {"cellType": "Block", "crateCellValue": {"isCrate": true, "crateValue": 1}},
        "s": {"cellType": "Block", "blockCellValue": {"isStoneWall": true, "stoneValue": 2}},
        "m": {"cellType": "Block", "blockCellValue": {"isMovableBox": true, "movableDirectionType": "AllDirections", "movableBoxId": 1}}
    })";

    MapManager* board = nullptr;
    Camera* camera = nullptr;
    std::vector<std::string> errors;
    int sink = 0;
    std::vector<std::string> previousFolders;
};

}  // namespace vorn
