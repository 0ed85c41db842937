// vorn-strips OUT_DIR [SCALE [THUMB]]: plays scripted drags on small boards off screen, on a virtual clock, and writes
// one PNG per scene with every frame of the motion side by side (numbered left to right, top to bottom). With
// SCALE > 1 the steps run that many times slower, so that each animation frame is seen.
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "creatures/CharacterController.h"
#include "creatures/CharacterManager.h"
#include "engine/app/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/records/JsonRecord.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/Canvas.h"
#include "game/GameManager.h"
#include "level/CellViews.h"
#include "level/ColorTypes.h"
#include "level/MapManager.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "ui/Page.h"
#include "ui/PageManager.h"

using namespace vorn;

namespace {

constexpr int screenSize = 640;
int thumb = 240;
int columns = 8;

class StripPage : public Page {
  public:
    void ShowPage(const PageData&) override {}
};

struct Script {
    std::string name;
    std::vector<std::string> rows;
    std::string legend;
    std::string colour;
    std::vector<Int2> vorn;                // head first
    std::vector<std::vector<Int2>> drags;  // each a drag as the headless player makes it
    std::string features = "{}";           // fields added to the Vorn's level record (its features)
    bool cut = false;                      // the scissor booster cuts the Vorn before the drags
};

class Stage {
  public:
    Stage(Engine& engine, double scale) : engine(engine), scale(scale) {}

    bool Play(const Script& script, const std::string& file) {
        SceneManager::Instance().Register("Strip", [](Scene&) {});
        SceneManager::Instance().Load("Strip");
        Scene& scene = *SceneManager::Instance().Active();
        Object& canvas = scene.CreateObject("Canvas");
        canvas.Add<Canvas>();
        PageManager& pages = canvas.Add<PageManager>();
        PageManager::Instance = &pages;
        StripPage& page = MakeRect(canvas, "GameUI", {1080, 1920}).Add<StripPage>();
        page.pageName = "GameUI";
        page.pageType = PageType::FullPage;
        page.isActivated = true;
        pages.pageList.push_back(&page);
        pages.activePage = &page;
        camera = &scene.CreateObject("Main Camera").Add<Camera>();
        board = &BoardView();
        // As in the level scene: the board stands a little smaller than the camera's view.
        board->GetObject().localScale = Vector3(0.88f);
        auto palette = records::ParseJson<ColorTypes>(*assets::Read("configs/ColorTypes.json"));
        board->palette = std::make_shared<ColorTypes>(*palette);
        GameManager& game = scene.CreateObject("GameManager").Add<GameManager>();
        GameManager::Instance = &game;
        roster = &scene.CreateObject("CharacterManager").Add<CharacterManager>();
        game.mainCamera = camera;
        game.mapManager = board;
        game.characterManager = roster;
        auto character = std::make_shared<Character>(*LoadCharacter());
        for (float* t : {&character->configs.minMovementTime, &character->configs.maxMovementTime,
                         &character->configs.blockMovementTime, &character->configs.touchMovementTime,
                         &character->configs.holeMovementTime})
            *t *= static_cast<float>(scale);
        roster->character = character;

        auto level = std::make_shared<Level>();
        const nlohmann::json legend = nlohmann::json::parse(script.legend.empty() ? "{}" : script.legend);
        for (const std::string& text : script.rows) {
            MapData& row = level->map.emplace_back();
            for (char c : text) {
                CellValue value = c == '#' ? MapManager::NewBlockValue() : MapManager::NewPathValue();
                if (c != '.' && c != '#') records::FromJson(legend[std::string(1, c)], value);
                if (value.cellType == CellType::Hole && !value.holeCellValue) value.holeCellValue.emplace();
                row.row.push_back(value);
            }
        }
        CharacterValue vorn;
        records::FromJson(nlohmann::json(script.colour), vorn.normalCharacterValue.colorType);
        for (Int2 c : script.vorn) vorn.normalCharacterValue.positions.push_back(c + Int2{1, 1});
        nlohmann::json record = records::ToJson(vorn);
        record.update(nlohmann::json::parse(script.features));
        records::FromJson(record, vorn);
        level->characters.push_back(vorn);
        level->levelTime = 600;
        game.runtimeLevel = level;
        game.gameTime = 600;
        game.gameState = GameState::Available;
        board->InitMap(level);
        const Int2 size = board->GetMapSize();
        camera->orthographicSize = 0.5f * static_cast<float>(std::max(size.x, size.y)) + 0.4f;
        roster->Init(*level);

        frames.clear();
        Frame(true);
        if (script.cut) {
            roster->characters.front()->SetScissor();
            for (int i = 0; i < static_cast<int>(75 * scale); ++i) Frame(true);
        }
        for (const auto& drag : script.drags) Drag(drag);
        return Save(file);
    }

  private:
    void Frame(bool shoot) {
        const double dt = 1.0 / 60;
        clock()->Advance(dt);
        engine.RunFrame(dt, false);
        if (!shoot) return;
        SDL_Surface* shot = engine.Capture();
        if (shot) frames.push_back(shot);
    }
    static VirtualClock* clock() { return static_cast<VirtualClock*>(&DeviceClock()); }
    Vector2 Screen(Int2 cell) const { return camera->WorldToScreen(board->WorldOfCellIndex(cell.x, cell.y)); }
    void Settle() {
        for (int i = 0; i < 600 && roster->IsAnyMoving(); ++i) Frame(true);
    }
    void Drag(const std::vector<Int2>& cells) {
        Input::PointerDown(Screen(cells.front()));
        Frame(true);
        for (size_t i = 1; i < cells.size(); ++i) {
            const Vector2 from = Screen(cells[i - 1]), to = Screen(cells[i]);
            const int steps = static_cast<int>(6 * scale);
            for (int f = 1; f <= steps; ++f) {
                Input::PointerMove(from + (to - from) * (static_cast<float>(f) / steps));
                Frame(true);
            }
            Settle();
        }
        Input::PointerUp(Screen(cells.back()));
        Frame(true);
        Settle();
        for (int i = 0; i < 4; ++i) Frame(true);
    }
    // Sheets of at most 1920 x 1920 pixels: name.png, then name-2.png, name-3.png, ... for long scenes.
    bool Save(const std::string& file) {
        const int count = static_cast<int>(frames.size());
        const int perSheet = columns * std::max(1, 1920 / thumb);
        bool ok = true;
        for (int first = 0, sheetIndex = 1; first < count; first += perSheet, ++sheetIndex) {
            const int here = std::min(perSheet, count - first);
            const int rows = (here + columns - 1) / columns;
            SDL_Surface* sheet =
                SDL_CreateRGBSurfaceWithFormat(0, columns * thumb, rows * thumb, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 20, 16, 40, 255));
            for (int i = 0; i < here; ++i) {
                SDL_Rect to{(i % columns) * thumb + 2, (i / columns) * thumb + 2, thumb - 4, thumb - 4};
                SDL_BlitScaled(frames[first + i], nullptr, sheet, &to);
            }
            std::string name = file;
            if (sheetIndex > 1) name.insert(name.size() - 4, "-" + std::to_string(sheetIndex));
            ok = IMG_SavePNG(sheet, name.c_str()) == 0 && ok;
            SDL_FreeSurface(sheet);
        }
        for (SDL_Surface* frame : frames) SDL_FreeSurface(frame);
        frames.clear();
        std::printf("%s: %d frames\n", file.c_str(), count);
        return ok;
    }

    Engine& engine;
    double scale;
    Camera* camera = nullptr;
    MapManager* board = nullptr;
    CharacterManager* roster = nullptr;
    std::vector<SDL_Surface*> frames;
};

const char* redHole = R"({"r": {"cellType": "Hole", "holeCellValue": {"colorType": "Red"}},
                          "c": {"cellType": "Hole", "holeCellValue": {"colorType": "Cyan"}}})";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: vorn-strips OUT_DIR [SCALE [THUMB]]\n");
        return 2;
    }
    const std::string out = argv[1];
    const double scale = argc > 2 ? std::atof(argv[2]) : 1.0;
    if (argc > 3) thumb = std::max(64, std::atoi(argv[3]));
    columns = std::max(1, 1920 / thumb);
    std::filesystem::create_directories(out);
    assets::SetFolders({VORN_ASSETS_DIR});
    // The level's end writes statistics and analytics: they go to a folder of this run, never the player's.
    std::string scratch = (std::filesystem::temp_directory_path() / "vorn-strips-XXXXXX").string();
    if (!mkdtemp(scratch.data())) return 1;
    DataFolder::Set(scratch);
    SetDeviceClock(std::make_unique<VirtualClock>(WallTime{std::chrono::seconds(1'800'000'000)}, 210));
    Engine engine;
    Engine::Options options;
    options.window = false;
    options.sound = false;
    options.width = options.height = screenSize;
    std::string error;
    if (!engine.Init(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    SortingLayers::Set({"Default", "Board", "Vorn", "Effects", "UI", "PopUp", "Loading", "Top"});
    const std::vector<Script> scripts = {
        // Clockwise and back anticlockwise: eight bends and the four straight runs, led by the head.
        {"turns-head",
         {"....", "....", "....", "...."},
         "",
         "Cyan",
         {{1, 0}, {0, 0}, {0, 1}},
         {{{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {0, 3}, {0, 2}, {1, 2}, {1, 1}, {2, 1}}}},
        // The same led by the tail: the head trails and shows the reversed frames.
        {"turns-tail",
         {"....", "....", "....", "...."},
         "",
         "Yellow",
         {{0, 1}, {0, 0}, {1, 0}},
         {{{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {0, 3}, {0, 2}, {1, 2}, {1, 1}, {2, 1}}}},
        // Backing up by the neck, twice, then ahead again.
        {"reverse",
         {".....", ".....", "....."},
         "",
         "Purple",
         {{2, 1}, {3, 1}, {3, 0}},
         {{{2, 1}, {3, 1}}, {{3, 1}, {3, 0}}, {{3, 0}, {2, 0}, {1, 0}}}},
        // Pushing into a block and off the board's edge.
        {"bump",
         {"..#", "...", "..."},
         "",
         "Green",
         {{1, 0}, {0, 0}, {0, 1}},
         {{{1, 0}, {2, 0}}, {{0, 1}, {0, 2}, {-1, 2}}}},
        // Into holes, head first round a bend, then a long Vorn tail first.
        {"hole-head",
         {"....", "...r", "...."},
         redHole,
         "Red",
         {{1, 0}, {0, 0}, {0, 1}, {0, 2}},
         {{{1, 0}, {2, 0}, {3, 0}, {3, 1}}}},
        {"hole-tail",
         {"c....", ".....", "....."},
         redHole,
         "Cyan",
         {{4, 2}, {3, 2}, {2, 2}, {1, 2}, {0, 2}},
         {{{0, 2}, {0, 1}, {0, 0}}}},
        // The scissor booster's cut on a plain tail and on a muddy one round a bend.
        {"scissor",
         {".....", ".....", "....."},
         "",
         "Orange",
         {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}},
         {},
         "{}",
         true},
        {"scissor-dirty",
         {".....", ".....", "....."},
         "",
         "Blue",
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}},
         {},
         R"({"isDirty": true})",
         true},
        // A stacked Vorn over two layers walking off them, and a key carried round the bends on the head's neck.
        {"stacked",
         {"......", "......", "......"},
         "",
         "Red",
         {{3, 1}, {2, 1}, {1, 1}, {0, 1}},
         {{{3, 1}, {4, 1}, {5, 1}, {5, 2}, {4, 2}, {3, 2}}},
         R"({"isStacked": true, "stackedCharacterValue": [{"colorType": "Blue"}, {"colorType": "Green"}]})"},
        // Led by the tail round bends, and a Vorn of three cells whose one body holds both ends of the stripe.
        {"stacked-tail",
         {"......", "......", "......"},
         "",
         "Orange",
         {{0, 1}, {1, 1}, {2, 1}, {3, 1}},
         {{{3, 1}, {4, 1}, {4, 0}, {5, 0}, {5, 1}, {5, 2}, {4, 2}}},
         R"({"isStacked": true, "stackedCharacterValue": [{"colorType": "Blue"}, {"colorType": "Yellow"}]})"},
        {"stacked-short",
         {"......", "......", "......"},
         "",
         "Purple",
         {{2, 1}, {1, 1}, {0, 1}},
         {{{2, 1}, {3, 1}, {4, 1}, {4, 2}, {3, 2}}},
         R"({"isStacked": true, "stackedCharacterValue": [{"colorType": "Green"}, {"colorType": "Yellow"}]})"},
        {"necklace",
         {"....", "....", "...."},
         "",
         "Purple",
         {{1, 0}, {0, 0}, {0, 1}},
         {{{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 2}}},
         R"({"isKey": true, "keyCharacterValue": {"colorType": "Yellow"}})"},
    };
    Stage stage(engine, scale);
    bool ok = true;
    for (const Script& script : scripts) ok = stage.Play(script, out + "/" + script.name + ".png") && ok;
    engine.Shutdown();
    DataFolder::Set({});
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return ok ? 0 : 1;
}
