/*
 * Plays the game without a window, on a virtual clock, by text commands. ParseArguments turns the
 * command line into Options, and the constructor swaps in the virtual device before it launches
 * the app. Execute then takes one line at a time and answers in JSON: input commands feed Input
 * and run frames, while State reports what the game shows and which events it collected. Game time
 * moves on through RunFrame, which the waiting helpers call in a loop. The destructor quits the
 * game before it takes the virtual device away.
 */
#include "drive/Driver.h"

#include <SDL_image.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#include "creatures/CharacterController.h"
#include "creatures/CharacterManager.h"
#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/records/JsonRecord.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/sound/SoundSystem.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollRect.h"
#include "game/GameManager.h"
#include "level/MapManager.h"
#include "platform/Clock.h"
#include "platform/Links.h"
#include "platform/Log.h"
#include "platform/Web.h"
#include "platform/sdk/TestAdScreen.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/LoadingController.h"
#include "ui/PageManager.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

// "2027-01-10T10:00:00" as local time of a device at +03:30.
constexpr int kDeviceOffsetMinutes = 210;

// Gives nullopt for text that does not fit the pattern.
std::optional<WallTime> ParseLocal(const std::string& text) {
    std::tm tm{};
    std::istringstream in(text);
    in >> std::get_time(&tm, "%Y-%m-%dT%H:%M:%S");
    if (in.fail()) return std::nullopt;
    // timegm reads the fields as if they were UTC, so the offset is taken off afterwards: 10:00 on
    // the device less 210 minutes is 06:30 UTC.
    std::time_t utc = timegm(&tm) - kDeviceOffsetMinutes * 60;
    return std::chrono::system_clock::from_time_t(utc);
}

// Splits on any run of whitespace; a blank line gives an empty list, which Execute refuses.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

// Has three outcomes: Options on success, nullopt with helpShown set after printing the help, and
// nullopt with error filled in. helpShown is never set to false here, so the caller must do that
// first.
std::optional<Driver::Options> Driver::ParseArguments(int argc, char** argv, std::string& error, bool& helpShown) {
    Options o;
    std::string size;
    CLI::App cli{"The headless player of Vorn: one command per line on standard input, one JSON reply per line."};
    cli.add_option("--data", o.dataFolder, "Folder of the preference store (default: a fresh temporary one)");
    cli.add_option("--save", o.saveFile, "Store this saved game before start-up");
    cli.add_option("--level", o.levelFile, "This level file is the whole level list");
    cli.add_option("--assets", o.assetsFolder, "Look here first for every asset");
    cli.add_option("--now", o.now, "The device's local time at launch");
    cli.add_option("--seed", o.seed, "Seeds the game's randomness");
    cli.add_option("--size", size, "Screen pixels, e.g. 540x960");
    // Must be at least 1, because RunFrame divides by it.
    cli.add_option("--fps", o.framesPerSecond, "Frames per virtual second")->check(CLI::Range(1, 1000));
    cli.add_flag("--develop", o.develop, "The developer panel is present");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", cli.help().c_str());
        helpShown = true;
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        error = e.what();
        return std::nullopt;
    }
    // An empty size keeps the default width and height. Otherwise both numbers must be read and
    // lie between 16 and 8192.
    if (!size.empty() && (std::sscanf(size.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width < 16 ||
                          o.height < 16 || o.width > 8192 || o.height > 8192)) {
        error = "--size: expected WIDTHxHEIGHT, such as 540x960";
        return std::nullopt;
    }
    // Checked here because the constructor dereferences the parsed time without testing it.
    if (!ParseLocal(o.now)) {
        error = "--now: expected a local time such as 2027-01-10T10:00:00";
        return std::nullopt;
    }
    return o;
}

// Everything the game may touch at start-up is replaced before Launch. When the saved game cannot
// be read, it returns with startError set and never launches, so callers must look at started
// before they send commands.
Driver::Driver(const Options& wanted) : options(wanted) {
    // The virtual device: its own clock, time zone and randomness, no window, no network.
    setenv("TZ", "Asia/Tehran", 1);
    // Ownership goes to SetDeviceClock; the raw pointer is kept to move the time and is good only
    // until another clock is set, as the destructor does.
    auto virtualClock = std::make_unique<VirtualClock>(*ParseLocal(options.now), kDeviceOffsetMinutes);
    clock = virtualClock.get();
    SetDeviceClock(std::move(virtualClock));
    Links::SetRecordOnly(true);
    Web::SetLoopbackOnly(true);
    // The observer is shared by the whole program and captures this, so it must be cleared before
    // the driver is gone. The same holds for the log sink below.
    AnalyticsManager::observer = [this](const std::string& name, const std::string& parameter,
                                        const std::string& value) {
        analytics.push_back({name, parameter, value});
    };
    sdk::TestAds::SetAvailable(true);
    errorSink = log::AddSink([this](log::Level level, std::string_view line) {
        if (level == log::Level::Error) errors.emplace_back(line);
    });

    LaunchOptions launch;
    // Only a folder made here is stored in temporaryFolder, so the destructor deletes that one and
    // leaves a folder given by --data alone. mkdtemp writes the final name over the X's in
    // pattern, which is why it needs a writable buffer.
    if (options.dataFolder.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorn-drive-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) temporaryFolder = made;
        launch.dataFolder = temporaryFolder;
    } else {
        launch.dataFolder = options.dataFolder;
    }
    if (!options.assetsFolder.empty()) launch.assetFolders.push_back(options.assetsFolder);
    launch.develop = options.develop;
    launch.headless = true;
    launch.width = options.width;
    launch.height = options.height;
    launch.framesPerSecond = options.framesPerSecond;
    launch.seed = options.seed;
    launch.levelFile = options.levelFile;
    if (!options.saveFile.empty()) {
        std::ifstream in(options.saveFile, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // A file that did not open leaves the stream failed, so this one test after the copy
        // covers that case too.
        if (!in) {
            startError = "--save: cannot read " + options.saveFile;
            return;
        }
        launch.initialSave = text.str();
    }
    started = App::Instance().Launch(launch, startError);
}

// The order matters: the game hears of the quit while it still runs, then shuts down with the
// virtual clock, observer and error sink still in place. The temporary folder goes last, when the
// app no longer uses it; the error code keeps a failed delete from throwing.
Driver::~Driver() {
    // The end of input quits the game as closing its window does.
    if (started) Engine::Instance().NotifyQuit();
    App::Instance().Shutdown();
    log::RemoveSink(errorSink);
    AnalyticsManager::observer = nullptr;
    SetDeviceClock(std::make_unique<SystemClock>());
    Links::SetRecordOnly(false);
    if (!temporaryFolder.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(temporaryFolder, ec);
    }
}

// Judged by the engine's exit code, not by the errors that State lists.
bool Driver::Failed() const {
    return Engine::Instance().ExitCode() != 0;
}

// An indent of -1 keeps the reply on one line, as the protocol needs. Bytes that are not valid
// UTF-8 are replaced instead of making dump throw.
std::string Driver::ReplyLine(const nlohmann::json& reply) {
    return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// One frame of the nominal length, for example 1/60 s at 60 frames per second.
void Driver::RunFrame() {
    RunFrame(1.0 / options.framesPerSecond);
}

// The clock moves first, so that code run in the frame already reads the new time. afterFrame is
// an optional hook that sees each frame once it is done.
void Driver::RunFrame(double seconds) {
    clock->Advance(seconds);
    Engine::Instance().RunFrame(seconds, false);
    if (afterFrame) afterFrame(seconds);
}

// Rounds to whole frames: at 60 frames per second 0.1 s is 6 frames, while 0.005 s rounds to none.
void Driver::RunSeconds(double seconds) {
    long frames = std::lround(seconds * options.framesPerSecond);
    for (long i = 0; i < frames; ++i) RunFrame();
}

// Tests the centre point only. A hit on a child counts as well, since a button's label or picture
// often lies on top of it. The painter must have collected the current graphics first, as Controls
// and Tap see to.
bool Driver::Reachable(Object& object) {
    if (!object.HasRect()) return false;
    Painter& painter = Engine::Instance().GetPainter();
    Rect r = object.WorldRect();
    Vector2 center{r.x + r.width / 2, r.y + r.height / 2};
    Graphic* hit = EventSystem::Instance().Raycast(painter, center);
    return hit && (&hit->GetObject() == &object || hit->GetObject().IsChildOf(object));
}

// Lists the interactable controls of all scenes. A name found once stays bare; a name found twice
// becomes, say, Buy#0 and Buy#1. The numbers count only the controls that passed the filter, so
// one control can have different numbers in the two kinds of list.
std::vector<Driver::Control> Driver::Controls(bool reachableOnly) {
    Engine::Instance().GetPainter().Collect();
    std::vector<Control> found;
    std::map<std::string, int> seen;
    SceneManager::Instance().ForEachScene([&](Scene& scene) {
        for (Selectable* s : scene.Root().GetAllInChildren<Selectable>()) {
            if (!s->IsInteractable()) continue;
            Object& o = s->GetObject();
            if (reachableOnly && !Reachable(o)) {
                // A control in a list counts when the list can bring it into view.
                ScrollRect* list = o.GetInParent<ScrollRect>();
                if (!list || !Reachable(list->GetObject())) continue;
            }
            found.push_back({o.name, &o});
        }
    });
    // Counted in a pass of its own, because the first of several equal names needs its number too.
    std::map<std::string, int> total;
    for (auto& c : found) ++total[c.name];
    for (auto& c : found)
        if (total[c.name] > 1) c.name += "#" + std::to_string(seen[c.name]++);
    return found;
}

// Gives the text as shown, and leaves out labels that are disabled, empty or fully transparent.
// Covered labels are still listed, as nothing here tests whether they can be reached.
std::vector<std::string> Driver::Texts() {
    std::vector<std::string> texts;
    SceneManager::Instance().ForEachScene([&](Scene& scene) {
        for (Label* label : scene.Root().GetAllInChildren<Label>())
            if (label->IsActiveAndEnabled() && !label->Text().empty() && label->color.a > 0)
                texts.push_back(label->ShownText());
    });
    return texts;
}

// An activated pop-up wins over the page beneath it. The name is empty while there is no page
// manager or page.
std::string Driver::PageName() const {
    PageManager* pages = PageManager::Instance;
    if (!pages) return "";
    if (pages->activePopUp && pages->activePopUp->isActivated) return pages->activePopUp->pageName;
    if (pages->activePage) return pages->activePage->pageName;
    return "";
}

bool Driver::LoadingScreenUp() const {
    LoadingController* loading = LoadingController::Exists() ? LoadingController::Instance() : nullptr;
    return loading && loading->IsShown();
}

// Not a pure query: analytics and errors are emptied once copied, so each event appears in one
// reply only. The board fields are present in the Game scene alone, and userData is null while
// there is no saved game.
nlohmann::json Driver::State() {
    nlohmann::json state;
    state["ok"] = true;
    state["scene"] = SceneManager::Instance().ActiveName();
    state["page"] = PageName();
    nlohmann::json controls = nlohmann::json::array();
    for (auto& c : Controls(true)) controls.push_back(c.name);
    state["controls"] = controls;
    state["texts"] = Texts();
    if (GameManager* game = InGame()) {
        state["gameState"] = GameStateName();
        state["level"] = game->runtimeLevel ? game->runtimeLevel->levelNumber : 0;
        state["gameTime"] = game->gameTime;
        state["board"] = BoardRows(*game);
        state["vorns"] = Vorns(*game);
    }
    std::shared_ptr<UserData> saved = UserManager::Exists() ? UserManager::Instance().GetUserData() : nullptr;
    state["userData"] = saved ? records::ToJson(*saved) : nlohmann::json();
    state["sounds"] = Engine::Instance().Sound().TakeStartedSounds();
    state["links"] = Links::TakeOpened();
    state["analytics"] = analytics;
    analytics.clear();
    state["errors"] = errors;
    errors.clear();
    return state;
}

// Needs both the manager and the active scene, so a manager that exists while another scene is
// active does not count. The board commands rely on this one test.
GameManager* Driver::InGame() const {
    GameManager* game = GameManager::Instance;
    return game && SceneManager::Instance().ActiveName() == "Game" ? game : nullptr;
}

std::string Driver::GameStateName() const {
    GameManager* game = InGame();
    return game ? std::string(records::EnumName(game->gameState)) : "";
}

// One string per row, starting with y = 0, so the cell that drag calls X,Y is character X of
// string Y. A new CellType needs a case here: without one its cells add no character and the rest
// of the row shifts left.
nlohmann::json Driver::BoardRows(GameManager& game) {
    nlohmann::json rows = nlohmann::json::array();
    MapManager* map = game.mapManager;
    if (!map) return rows;
    const Int2 size = map->GetMapSize();
    for (int y = 0; y < size.y; ++y) {
        std::string row;
        for (int x = 0; x < size.x; ++x) {
            switch (map->GetCellType(Int2{x, y})) {
                case CellType::Path:
                    row += '.';
                    break;
                case CellType::Block:
                    row += '#';
                    break;
                case CellType::Hole:
                    row += 'O';
                    break;
                case CellType::Busy:
                    row += '*';
                    break;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

nlohmann::json Driver::Vorns(GameManager& game) {
    nlohmann::json vorns = nlohmann::json::array();
    if (!game.characterManager) return vorns;
    for (CharacterController* vorn : game.characterManager->characters) {
        // Finished ones are left out, so the list shrinks as the level is solved.
        if (!vorn || vorn->IsDone()) continue;
        nlohmann::json cells = nlohmann::json::array();
        for (Int2 cell : vorn->GetCells()) cells.push_back({cell.x, cell.y});
        vorns.push_back({{"color", records::EnumName(vorn->GetColorType())}, {"cells", cells}});
    }
    return vorns;
}

// True outside the Game scene, so a wait also ends when a move takes the player out of the level.
// In the game nothing may be moving, washing or being replaced.
bool Driver::BoardAtRest() {
    GameManager* game = InGame();
    if (!game) return true;
    if (game->characterManager) {
        if (game->characterManager->IsAnyMoving()) return false;
        // A Vorn being washed at a bucket takes no touch until the sponge is done.
        for (const CharacterController* vorn : game->characterManager->characters)
            if (vorn && !vorn->IsDone() && vorn->IsBucket()) return false;
    }
    return !(game->mapManager && game->mapManager->IsReplacing());
}

// Tests before each frame, so a board at rest costs none. It reports nothing when the limit runs
// out, and the caller carries on.
void Driver::RunUntilAtRest(double limitSeconds) {
    for (long frame = 0; frame < std::lround(limitSeconds * options.framesPerSecond) && !BoardAtRest(); ++frame)
        RunFrame();
}

// Gives nullopt for a cell off the map, which the callers turn into an error or a fallback.
std::optional<Vector2> Driver::CellOnScreen(Int2 cell) {
    GameManager* game = InGame();
    if (!game || !game->mapManager || !game->mainCamera || !game->mapManager->IsValidMap(cell)) return std::nullopt;
    return game->mainCamera->WorldToScreen(game->mapManager->WorldOfCellIndex(cell.x, cell.y));
}

// All cells are turned into screen points before the press, so a bad cell fails the command
// without touching the board. The drag then visits the points in order, and the board must come to
// rest, or the limit pass, at each one.
nlohmann::json Driver::Drag(const std::vector<std::string>& cellWords) {
    if (!InGame()) return Fail("drag works in the Game scene");
    std::vector<Vector2> points;
    for (const std::string& word : cellWords) {
        int x = 0, y = 0;
        char extra = 0;
        // The extra %c catches trailing text: "3,4" fills two values and passes, "3,4x" fills
        // three and is refused.
        if (std::sscanf(word.c_str(), "%d,%d%c", &x, &y, &extra) != 2) return Fail("drag takes cells as X,Y");
        std::optional<Vector2> at = CellOnScreen({x, y});
        if (!at) return Fail("no board cell " + word);
        points.push_back(*at);
    }
    if (points.empty()) return Fail("drag takes one cell or more");
    const double restLimit = 10;
    const double settleLimit = 30;
    const float cellPixels = CellPixels();
    Input::PointerDown(points[0]);
    RunFrame();
    RunUntilAtRest(restLimit);
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Glide at ten cells a second, one pointer move a frame.
        const Vector2 from = points[i - 1], to = points[i];
        const float distance = glm::length(to - from);
        const float perFrame = dragCellsPerSecond * cellPixels / static_cast<float>(options.framesPerSecond);
        // With cells of 60 pixels at 60 frames per second, a frame covers 10 pixels and a leg of
        // one cell takes 6 frames. The floor on perFrame avoids division by zero, and at least one
        // frame makes sure that the pointer is moved to the target even over no distance.
        const int frames = std::max(1, static_cast<int>(std::ceil(distance / std::max(perFrame, 1e-3f))));
        for (int f = 1; f <= frames; ++f) {
            Input::PointerMove(from + (to - from) * (static_cast<float>(f) / static_cast<float>(frames)));
            RunFrame();
        }
        RunUntilAtRest(restLimit);
    }
    Input::PointerUp(points.back());
    RunFrame();
    RunUntilAtRest(settleLimit);
    return Ok();
}

// The distance between two neighbouring cells. A board one column wide has no cell 1,0, so the
// cell at 0,1 is tried; a single cell gives 1.
float Driver::CellPixels() {
    std::optional<Vector2> a = CellOnScreen({0, 0}), b = CellOnScreen({1, 0});
    if (!a || !b) b = CellOnScreen({0, 1});
    return a && b ? glm::length(*b - *a) : 1.0f;
}

nlohmann::json Driver::Solve() {
    GameManager* game = InGame();
    if (!game || !game->runtimeLevel) return Fail("solve works in the Game scene");
    if (game->runtimeLevel->solution.empty()) return Fail("this level has no recorded solution");
    // A copy, because each drag runs frames in which the game may end the level and let go of
    // runtimeLevel.
    const std::vector<std::string> solution = game->runtimeLevel->solution;
    for (const std::string& drag : solution) {
        // Each entry holds the cells of one drag, separated by spaces. The first refused drag ends
        // the run; Ok means that all were carried out, not that the level was won.
        nlohmann::json reply = Drag(Words(drag));
        if (!reply["ok"].get<bool>()) return reply;
    }
    return Ok();
}

nlohmann::json Driver::Tap(const std::string& name) {
    // Names are read as `state` lists them (numbered among the controls a tap can reach), then among all, so
    // that a covered control can still be named and refused as covered.
    auto named = [&](const Control& c) {
        return c.name == name || c.name == name + "#0";  // the bare name means the first
    };
    // Both lists are needed because their numbers can differ. If the first of three Buy buttons is
    // covered, the second is Buy#0 among the reachable ones but Buy#1 among all, and the reachable
    // list is asked first.
    const auto reachable = Controls(true);
    const auto all = Controls(false);
    Object* found = nullptr;
    if (auto it = std::find_if(reachable.begin(), reachable.end(), named); it != reachable.end())
        found = it->object;
    else if (auto any = std::find_if(all.begin(), all.end(), named); any != all.end())
        found = any->object;
    if (!found) return Fail("no control named " + name);
    Object& target = *found;
    // The frame lets the scrolled list settle before the position of the target is read.
    if (ScrollRect* list = target.GetInParent<ScrollRect>()) {
        list->ScrollIntoView(target);
        RunFrame();
    }
    // Scrolling and the frame may have changed what lies where, so the graphics are collected
    // again before the test.
    Engine::Instance().GetPainter().Collect();
    if (!Reachable(target)) return Fail(name + " is covered");
    Rect r = target.WorldRect();
    Vector2 center{r.x + r.width / 2, r.y + r.height / 2};
    // Press and release fall in separate frames, so the game sees them one after the other; the
    // short run after them gives the tap time to take effect.
    Input::PointerDown(center);
    RunFrame();
    Input::PointerUp(center);
    RunFrame();
    RunSeconds(0.1);
    return Ok();
}

// Looks before the first frame, so a state already reached returns at once. A match does not count
// while the loading screen is up. The 30 s are virtual: 1800 frames at 60 per second.
nlohmann::json Driver::Until(const std::string& key, const std::string& value) {
    for (long frame = 0; frame < 30L * options.framesPerSecond; ++frame) {
        std::string now;
        if (key == "scene")
            now = SceneManager::Instance().ActiveName();
        else if (key == "page")
            now = PageName();
        else if (key == "gameState")
            now = GameStateName();
        else
            return Fail("until takes scene, page or gameState");
        if (now == value && !LoadingScreenUp()) return Ok();
        RunFrame();
    }
    return Fail(key + " did not become " + value + " within 30 s");
}

nlohmann::json Driver::Shot(const std::string& file) {
    SDL_Surface* surface = Engine::Instance().Capture();
    if (!surface) return Fail("nothing to picture");
    // The surface belongs to this method, so the result is kept and the surface freed before
    // either return.
    int saved = IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    if (saved != 0) return Fail("cannot write " + file);
    return Ok();
}

// A release takes no position and happens where the pointer last was.
nlohmann::json Driver::Pointer(const std::string& verb, const std::string& argument) {
    Vector2 at = Input::pointer;
    if (verb != "up") {
        float x = 0, y = 0;
        if (std::sscanf(argument.c_str(), "%f,%f", &x, &y) != 2) return Fail(verb + " takes X,Y in pixels");
        // Commands count Y from the top, Input from the bottom: on a screen 960 high, Y 100
        // becomes 860.
        at = {x, static_cast<float>(Screen::height) - y};
    }
    if (verb == "down")
        Input::PointerDown(at);
    else if (verb == "move")
        Input::PointerMove(at);
    else
        Input::PointerUp(at);
    RunFrame();
    return Ok();
}

// Runs one command and always gives a reply; a bad command becomes a Fail reply.
nlohmann::json Driver::Execute(const std::string& line) {
    std::vector<std::string> words = Words(line);
    if (words.empty()) return Fail("empty command");
    const std::string& verb = words[0];
    // The text after the verb with its inner spaces kept, which the split words would lose: "type
    // Ann Lee" gives "Ann Lee".
    std::string rest = line.substr(std::min(line.size(), line.find(verb) + verb.size()));
    rest.erase(0, rest.find_first_not_of(' '));
    // Takes exactly one argument that is a number to its last character, so "5s" is refused, and
    // so are "inf" and "nan".
    auto number = [&](double& out) {
        char* end = nullptr;
        out = words.size() == 2 ? std::strtod(words[1].c_str(), &end) : 0;
        return words.size() == 2 && end && *end == '\0' && std::isfinite(out);
    };
    if (verb == "wait") {
        double s = 0;
        // Capped at a day, as every frame of the wait is really run.
        if (!number(s) || s < 0 || s > 24 * 3600) return Fail("wait takes seconds");
        RunSeconds(s);
        return Ok();
    }
    if (verb == "skip") {
        double s = 0;
        if (!number(s)) return Fail("skip takes seconds");
        // Runs no frame, unlike wait, so the game can react only from the next frame on. Negative
        // numbers are let through.
        clock->Skip(s);
        return Ok();
    }
    if (verb == "until") {
        if (words.size() != 3) return Fail("until takes a key and a value");
        return Until(words[1], words[2]);
    }
    if (verb == "tap") {
        if (words.size() != 2) return Fail("tap takes a control name");
        return Tap(words[1]);
    }
    if (verb == "down" || verb == "move") {
        if (words.size() != 2) return Fail(verb + " takes X,Y");
        return Pointer(verb, words[1]);
    }
    if (verb == "up") return Pointer(verb, "");
    if (verb == "type") {
        // Works only on the field that has the focus, so tap it first. The text is set as a whole
        // and the edit ended, with no single key presses.
        auto* field = dynamic_cast<InputField*>(EventSystem::Instance().Focused());
        if (!field) return Fail("no input field has the focus");
        field->SetText(rest);
        field->EndEdit();
        RunFrame();
        return Ok();
    }
    if (verb == "focus") {
        if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) return Fail("focus on or focus off");
        Engine::Instance().SetFocus(words[1] == "on");
        RunFrame();
        return Ok();
    }
    if (verb == "shot") {
        if (words.size() != 2) return Fail("shot takes a file name");
        return Shot(words[1]);
    }
    if (verb == "ads") {
        if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) return Fail("ads on or ads off");
        sdk::TestAds::SetAvailable(words[1] == "on");
        return Ok();
    }
    if (verb == "cell") {
        // Where a board cell stands on the screen, for the raw pointer commands.
        int x = 0, y = 0;
        char extra = 0;
        if (words.size() != 2 || std::sscanf(words[1].c_str(), "%d,%d%c", &x, &y, &extra) != 2)
            return Fail("cell takes one cell as X,Y");
        std::optional<Vector2> at = CellOnScreen({x, y});
        if (!at) return Fail("no board cell " + words[1]);
        nlohmann::json reply = Ok();
        // Turned back to count from the top, so the reply can be passed straight to down and move.
        reply["at"] = {std::lround(at->x), std::lround(static_cast<float>(Screen::height) - at->y)};  // from the top
        return reply;
    }
    // Without cells the list is empty, and Drag itself refuses it.
    if (verb == "drag") return Drag({words.begin() + 1, words.end()});
    if (verb == "solve") {
        if (words.size() != 1) return Fail("solve takes nothing");
        return Solve();
    }
    if (verb == "state") return State();
    return Fail("unknown command: " + verb);
}

}  // namespace vorn
