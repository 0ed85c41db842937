#pragma once
// The headless player: the real game on a virtual clock, driven one command at a time, only as a player could
// drive it (every tap and drag goes in through the pointer). Also the fixture of the game's own tests.
#include <array>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/base/Math.h"

namespace vorn {

class Object;
class VirtualClock;
class GameManager;

class Driver {
  public:
    struct Options {
        std::string dataFolder;  // empty: a fresh temporary folder, removed at the end
        std::string saveFile;
        std::string levelFile;
        std::string assetsFolder;
        std::string now = "2027-01-10T10:00:00";
        std::uint64_t seed = 1;
        int width = 540, height = 960;
        int framesPerSecond = 60;
        bool develop = false;
    };

    // Parses the command line of `vorn_drive`; nothing (and `error`) on a usage error.
    static std::optional<Options> ParseArguments(int argc, char** argv, std::string& error, bool& helpShown);

    explicit Driver(const Options& options);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    bool Started() const { return started; }
    // The game has ended itself with an error.
    bool Failed() const;
    const std::string& StartError() const { return startError; }

    // One command line in, one reply out.
    nlohmann::json Execute(const std::string& line);
    // A reply as its line of standard output: one line of valid JSON, whatever bytes its texts hold (a sequence
    // that is not UTF-8 becomes U+FFFD).
    static std::string ReplyLine(const nlohmann::json& reply);
    nlohmann::json State();

    // Frames of the virtual clock.
    void RunSeconds(double seconds);
    void RunFrame();
    // One frame of `seconds` in place of the usual 1/fps (an uneven frame).
    void RunFrame(double seconds);
    // Called after every frame the player runs, whatever command runs it.
    std::function<void(double seconds)> afterFrame;

  private:
    nlohmann::json Fail(const std::string& why) const { return {{"ok", false}, {"error", why}}; }
    nlohmann::json Ok() const { return {{"ok", true}}; }
    nlohmann::json Tap(const std::string& name);
    nlohmann::json Until(const std::string& key, const std::string& value);
    nlohmann::json Shot(const std::string& file);
    nlohmann::json Pointer(const std::string& verb, const std::string& argument);

    struct Control {
        std::string name;
        Object* object;
    };
    nlohmann::json Drag(const std::vector<std::string>& cells);
    nlohmann::json Solve();
    GameManager* InGame() const;
    std::string GameStateName() const;
    static nlohmann::json BoardRows(GameManager& game);
    static nlohmann::json Vorns(GameManager& game);
    // No Vorn moves and no cell is being replaced.
    bool BoardAtRest();
    void RunUntilAtRest(double limitSeconds);
    std::optional<Vector2> CellOnScreen(Int2 cell);
    float CellPixels();
    static constexpr float dragCellsPerSecond = 10;

    std::vector<Control> Controls(bool reachableOnly);
    bool Reachable(Object& object);
    std::vector<std::string> Texts();
    std::string PageName() const;
    bool LoadingScreenUp() const;

    Options options;
    VirtualClock* clock = nullptr;
    std::string temporaryFolder;
    bool started = false;
    std::string startError;
    int errorSink = 0;
    std::vector<std::string> errors;
    std::vector<std::array<std::string, 3>> analytics;
};

}  // namespace vorn
