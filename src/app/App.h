#pragma once
// Start-up of the program: the data folder and its lock, the log file, the preference store, the engine and
// the scenes. The game executable and the headless player share it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorn {

class InstanceLock;

struct LaunchOptions {
    std::filesystem::path dataFolder;       // empty: the user's data folder
    std::vector<std::string> assetFolders;  // searched before the shipped assets
    bool develop = false;                   // the developer panel is present and shown
    bool headless = false;                  // no window, no loudspeaker, no network
    bool softwareRenderer = false;
    int width = 540, height = 960;
    int framesPerSecond = 60;
    std::optional<std::uint64_t> seed;  // unset: a fresh seed each launch (the headless player fixes it)
    std::string initialSave;            // a saved game (XML, may be partial) stored before start-up
    std::string levelFile;              // this level is the whole level list, and its number the player's level
};

class App {
  public:
    static App& Instance();
    ~App();

    // Everything up to the first scene; false with a message for the player when it cannot start.
    bool Launch(const LaunchOptions& options, std::string& error);
    // Saves what is pending and closes everything; safe to call twice.
    void Shutdown();
    const LaunchOptions& Options() const { return options; }

  private:
    LaunchOptions options;
    std::unique_ptr<InstanceLock> lock;
    bool launched = false;
};

// The `vorn` command: options, then the game in its window until it closes. Returns the exit status.
int RunGame(int argc, char** argv);

}  // namespace vorn
