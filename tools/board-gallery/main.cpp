// board-gallery OUT-FOLDER: builds a nine-wide board holding every obstacle, off screen, and saves a picture at
// each moment worth looking at: as built, while the first finished Vorn's changes run, after them, while a
// scissor Vorn's cut and a bucket's wash run, and once every obstacle has opened.
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/LocalizeSetting.h"
#include "engine/app/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/records/JsonRecord.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/GameManager.h"
#include "level/BoardSegment.h"
#include "level/BoardVorn.h"
#include "level/CellViews.h"
#include "level/MapManager.h"
#include "level/Path.h"

using namespace vorn;

namespace {

// The map and legend of the showcase board, written as in level files.
const std::vector<std::string> rows = {
    "G===..o.H",  //
    "......o.=",  //
    "rpp...o.=",  //
    "..xx..c..",  //
    "..xx...#u",  //
    "s.t.r.S.b",  //
    ".q...yy..",
};
// Maps each letter of the rows to the part of a cell value that it sets. The plain cells '.' and
// '#' have no entry, because MakeLevel builds them directly. Any other letter used in the rows
// needs an entry here, since the lookup is made on a const table and must not miss.
const char* legend = R"({
    "G": {"cellType": "Path", "pathCellValue": {"isSlidingGate": true, "isGate": true}},
    "H": {"cellType": "Path", "pathCellValue": {"isSlidingGate": true, "isGate": true}},
    "=": {"cellType": "Path", "pathCellValue": {"isSlidingGate": true}},
    "o": {"cellType": "Path", "pathCellValue": {"isRope": true}},
    "p": {"cellType": "Path", "pathCellValue": {"isColoredPath": true, "colorType": "Red"}},
    "q": {"cellType": "Path", "pathCellValue": {"isColoredPath": true, "colorType": "Blue"}},
    "u": {"cellType": "Path", "pathCellValue": {"isBucket": true}},
    "x": {"cellType": "Path", "crateCellValue": {"isCrate": true, "crateValue": 3}},
    "y": {"cellType": "Block", "crateCellValue": {"isCrate": true, "crateValue": 2}},
    "c": {"cellType": "Hole", "holeCellValue": {"colorType": "Green"}, "crateCellValue": {"isCrate": true, "crateValue": 1}},
    "r": {"cellType": "Hole", "holeCellValue": {"colorType": "Red"}},
    "b": {"cellType": "Hole", "holeCellValue": {"colorType": "Blue"}},
    "s": {"cellType": "Block", "blockCellValue": {"isStoneWall": true, "stoneValue": 3}},
    "t": {"cellType": "Block", "blockCellValue": {"isStoneWall": true, "stoneValue": 12}},
    "S": {"cellType": "Block", "blockCellValue": {"isColoredStone": true, "colorType": "Red"}}
})";

// Reports red, the colour that the coloured stone "S" waits for, so each finish sent with it can
// count there.
struct GalleryVorn : BoardVorn {
    ColorType GetColorType() const override { return ColorType::Red; }
};

// A stand-in segment: a round of colour where a Vorn's segment would lie.
class GallerySegment : public Component, public BoardSegment {
  public:
    // The object is both the component and the board's segment, so it hands out itself.
    Component& SegmentComponent() override { return *this; }
    const CharacterValue& GetCharacterValue() const override { return value; }
    bool IsScissor() const override { return scissor; }
    // Does nothing: the dirty look is simply the brown given to the sprite when the segment is
    // made.
    void SetDirtyState(bool) override {}
    // Turns the brown round red, which makes a washed segment stand out in the pictures. An object
    // without a sprite is left as it is.
    void SetUnDirtyState() override {
        if (auto* sprite = GetObject().Get<SpriteRenderer>()) sprite->color = Color(0.9f, 0.3f, 0.35f, 1);
    }
    CharacterValue value;
    bool scissor = false;
};

std::shared_ptr<Level> MakeLevel() {
    auto level = std::make_shared<Level>();
    const nlohmann::json table = nlohmann::json::parse(legend);
    for (const std::string& text : rows) {
        // The reference stays valid while the row is filled, because the next row is added only
        // after this one is complete.
        MapData& row = level->map.emplace_back();
        for (char c : text) {
            // Every letter other than '#' starts from a path value, and the legend entry is then
            // read over it.
            CellValue value = c == '#' ? MapManager::NewBlockValue() : MapManager::NewPathValue();
            if (c != '.' && c != '#') {
                std::string error;
                if (!records::FromJson(table[std::string(1, c)], value, &error))
                    std::fprintf(stderr, "%s\n", error.c_str());
                // Ensures that the part matching the cell type exists even when the legend does
                // not give it. For example, "y" is a Block described only by its crate, so it may
                // need an empty block value here.
                if (value.cellType == CellType::Hole && !value.holeCellValue) value.holeCellValue.emplace();
                if (value.cellType == CellType::Block && !value.blockCellValue) value.blockCellValue.emplace();
                if (value.cellType == CellType::Path && !value.pathCellValue) value.pathCellValue.emplace();
            }
            row.row.push_back(value);
        }
    }
    return level;
}

}  // namespace

// Returns 2 without an output folder, 1 when start-up fails or a picture could not be saved, and 0
// otherwise.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: board-gallery OUT-FOLDER\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    // The asset folder is set before the engine starts and before anything is loaded from it.
    assets::SetFolders({VORN_ASSETS_DIR});
    Engine engine;
    Engine::Options options;
    options.window = false;
    options.sound = false;
    std::string error;
    // The text service starts only if the engine did, and both report through the same error
    // string.
    if (!engine.Init(options, error) ||
        !LocalizeSetting::InitService(std::string(VORN_ASSETS_DIR) + "/text", "fa", error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // The scene needs no set-up of its own, as main fills it by hand. It must be loaded before
    // Active is dereferenced.
    SceneManager::Instance().Register("Board", [](Scene&) {});
    SceneManager::Instance().Load("Board");
    Scene& scene = *SceneManager::Instance().Active();
    Camera& camera = scene.CreateObject("Main Camera").Add<Camera>();
    MapManager& board = BoardView();
    board.GetObject().localScale = Vector3(0.88f);
    // The board asks this hook whether play has begun. Here the answer is a constant yes, as there
    // is no game running around it.
    board.isGameStart = [] { return true; };
    std::shared_ptr<Level> level = MakeLevel();
    board.InitMap(level);
    // Comes after InitMap because the camera is fitted to the size of the built map, for a picture
    // 540 wide to 960 high.
    camera.orthographicSize = GameManager::CameraSizeFor(540.0f / 960.0f, board.GetMapSize());

    int failures = 0;
    auto run = [&](double seconds) {
        // Advances in fixed steps, so the pictures do not depend on the speed of the machine. The
        // small tolerance keeps rounding in the sum from adding a frame: 0.2 seconds gives exactly
        // 12 steps.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) engine.RunFrame(1.0 / 60, false);
    };
    auto shot = [&](const char* name) {
        // Each picture costs one more step, so it shows the board a sixtieth of a second after the
        // preceding run.
        engine.RunFrame(1.0 / 60, true);
        SDL_Surface* picture = engine.Capture();
        const std::string file = (out / (std::string(name) + ".png")).string();
        // A missing or unsaved picture is only counted, so the remaining ones are still made and
        // the exit code tells of it at the end. The surface belongs to this function and is freed
        // in either case.
        if (!picture || IMG_SavePNG(picture, file.c_str()) != 0) ++failures;
        if (picture) SDL_FreeSurface(picture);
    };
    auto finish = [] {
        GalleryVorn vorn;
        // The Vorn lives only until this call returns, so a receiver must not keep the pointer. It
        // is sent as a pointer to the base type.
        EventManager::Instance().SendGlobalEvent("CharacterDone", static_cast<BoardVorn*>(&vorn));
    };
    auto segment = [&](Vector3 at, bool scissor) -> GallerySegment& {
        Object& object = scene.CreateObject("Segment");
        object.SetPosition(at);
        object.localScale = Vector3(0.88f);
        SpriteRenderer& round = object.Add<SpriteRenderer>();
        round.sprite = "art/board/hole-rim.svg";
        round.size = {0.8f, 0.8f};
        round.color = Color(0.45f, 0.33f, 0.22f, 1);
        round.sortingLayer = "Board";
        round.sortingOrder = 2;
        // The scene's object owns the component, and callers hold only a reference or pointer to
        // it.
        GallerySegment& made = object.Add<GallerySegment>();
        made.value.normalCharacterValue.colorType = ColorType::Red;
        made.scissor = scissor;
        return made;
    };

    run(0.2);
    shot("0-built");
    finish();
    // Stops after 9 steps to catch the changes midway, and the longer run after the picture lets
    // them finish.
    run(0.15);
    shot("1-first-vorn-sliding");
    run(0.6);
    shot("2-first-vorn-done");
    // A red scissor Vorn finishes: the ropes are cut and the coloured stone counts it.
    GallerySegment& head = segment(board.WorldOfCellIndex(4, 3), true);
    // The segment's event goes out before the finish, and carries the scissor flag and the red
    // colour through the BoardSegment interface.
    EventManager::Instance().SendGlobalEvent("CharacterDraggingDone", static_cast<BoardSegment*>(&head));
    finish();
    run(0.3);
    shot("3-rope-cut");
    // A dirty Vorn of three segments beside the bucket, washed from the bucket's end.
    std::vector<BoardSegment*> dirty;
    // The bucket "u" is at column 8 of row 4, so the list starts with the cell next to it and
    // moves away along row 3.
    for (Int2 cell : {Int2{8, 3}, Int2{7, 3}, Int2{6, 3}})
        dirty.push_back(&segment(board.WorldOfCellIndex(cell.x, cell.y), false));
    // The cast yields null unless the cell is a Path, and then no wash is started.
    if (auto* bucket = dynamic_cast<Path*>(board.GetCell(Int2{8, 4}))) bucket->UnBucket(dirty);
    run(0.12);
    shot("4-bucket-washing");
    run(1.0);
    // Hides the segments so that later pictures show the board alone. They are not destroyed,
    // which matters because head is sent again below.
    for (BoardSegment* done : dirty) done->SegmentComponent().GetObject().SetActive(false);
    head.GetObject().SetActive(false);
    shot("5-after-cut-and-wash");
    EventManager::Instance().SendGlobalEvent("CharacterDraggingDone", static_cast<BoardSegment*>(&head));
    finish();
    run(1.0);
    shot("6-third-vorn");
    // Nine more finishes after the three above make twelve, the largest count in the legend: the
    // stone wall "t" with stoneValue 12. They are sent without a frame between them, and the run
    // that follows gives their changes time to play.
    for (int i = 0; i < 9; ++i) finish();
    run(1.2);
    shot("7-all-open");
    return failures == 0 ? 0 : 1;
}
