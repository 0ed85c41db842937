#include "app/App.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "app/Scenes.h"
#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "core/LocalizeSetting.h"
#include "engine/app/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneManager.h"
#include "level/LevelLoader.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Vibration.h"
#include "platform/Web.h"
#include "platform/sdk/SdkSlot.h"
#include "services/ads/TapsellAds.h"
#include "services/notifications/FirebaseNotification.h"
#include "services/notifications/MobileNotification.h"
#include "ui/LogViewer.h"
#include "userdata/SaveManager.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

// One level file stands for the whole level list, and the player stands at its level.
bool UseLevelFile(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        error = "Cannot read the level file " + file;
        return false;
    }
    std::string why;
    std::shared_ptr<Level> level = LevelLoader::Parse(text.str(), UserManager::Instance().GetColorTypes().get(), why);
    if (!level) {
        error = "The level file " + file + " is refused: " + why;
        return false;
    }
    if (level->levelNumber < 1) {
        error = "The level file " + file + " must hold a level numbered 1 or more";
        return false;
    }
    auto levels = std::make_shared<Levels>();
    levels->levels.push_back({level->levelNumber, level, {}});
    UserDataHub::ReplaceLevels(levels);
    UserManager& user = UserManager::Instance();
    if (!user.GetUserData()) user.CreateUserData();  // a first run: the start-up builds on this one
    user.SaveLevel(level->levelNumber);
    return true;
}

}  // namespace

App& App::Instance() {
    static App app;
    return app;
}

App::~App() {
    Shutdown();
}

bool App::Launch(const LaunchOptions& wanted, std::string& error) {
    options = wanted;
    std::filesystem::path folder = options.dataFolder.empty() ? DataFolder::Default() : options.dataFolder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "Vorn cannot use its data folder " + folder.string() + ": " + ec.message();
        return false;
    }
    DataFolder::Set(folder);
    lock = InstanceLock::Acquire(folder, error);
    if (!lock) return false;
    // From here a refused start gives back what it took, the folder's lock first, as a shutdown does: else the
    // next start in this process finds the folder taken.
    launched = true;
    struct Refusal {
        App& app;
        bool started = false;
        ~Refusal() {
            if (!started) app.Shutdown();
        }
    } refusal{*this};
    // Every run starts with the log on; a developer panel switches it off for its own run only.
    log::SetEnabled(true);
    log::StartRunFile((folder / "vorn.log").string());
    log::Info("App - Launch - Data Folder: {}", folder.string());

    std::vector<std::string> assetFolders = options.assetFolders;
    assetFolders.push_back(VORN_ASSETS_DIR);
    assets::SetFolders(assetFolders);
    std::uint64_t seed = 0;
    if (options.seed)
        seed = *options.seed;
    else if (!SecureRandomBytes(&seed, sizeof seed))
        seed = std::random_device{}();
    GameRandom().Seed(seed);
    SetPreferences(std::make_unique<PreferenceStore>(folder / "preferences.db"));
    Vibration::Init();
    if (!options.initialSave.empty()) {
        auto tree = SaveManager::Deserialize<UserData>(options.initialSave);
        if (!tree) {
            error = "The saved game to start from is not a saved game document";
            return false;
        }
        UserManager::Instance().SaveUserData(*tree);
    }
    if (!options.levelFile.empty() && !UseLevelFile(options.levelFile, error)) return false;

    Engine::Options engineOptions;
    engineOptions.window = !options.headless;
    engineOptions.sound = !options.headless;
    engineOptions.width = options.width;
    engineOptions.height = options.height;
    engineOptions.framesPerSecond = options.framesPerSecond;
    engineOptions.softwareRenderer = options.softwareRenderer;
    engineOptions.firstPicture = BackdropPicture();
    Engine& engine = Engine::Instance();
    if (!engine.Init(engineOptions, error)) return false;

    // The store reaches the disk whenever the game might not come back: focus lost, a scene change, quitting.
    engine.onFocus = [](bool focused) {
        if (!focused) Preferences().Flush();
    };
    engine.onQuit = [] { Preferences().Flush(); };
    SceneManager::Instance().onSceneChanged = [](const std::string&) { Preferences().Flush(); };
    // A save the disk refused is in memory; it is written again every few seconds until the disk takes it.
    engine.perFrame.push_back([lastTry = 0.0]() mutable {
        PreferenceStore& store = Preferences();
        if (!store.IsFailing() || !store.HasUnflushedChanges()) return;
        double now = DeviceClock().Monotonic();
        if (now - lastTry < 5) return;
        lastTry = now;
        store.Flush();
    });
    engine.perFrame.push_back([] { Web::Poll(); });
    engine.perFrame.push_back([] { sdk::RunPosted(); });  // the SDK stand-ins' answers

    LogBook::Install();
    auto tables = assets::Find("text/UI.fa-IR.json");
    if (!tables) {
        error = "Missing string tables: assets/text/UI.fa-IR.json";
        return false;
    }
    const char* lang = std::getenv("LANG");
    if (!LocalizeSetting::InitService(std::filesystem::path(*tables).parent_path().string(),
                                      options.headless || !lang ? "fa" : lang, error))
        return false;
    RegisterScenes();
    if (!AuthorGameSounds(*AudioManager::Instance(), error)) return false;
    MobileNotification::OnApplicationLoaded();
    SceneManager::Instance().Load("Loading");
    TapsellAds::OnFirstSceneLoaded();
    refusal.started = true;
    return true;
}

void App::Shutdown() {
    UserDataHub::ReplaceLevels(nullptr);
    if (!launched) return;
    launched = false;
    Engine::Instance().Shutdown();
    // After the engine: the destroy hooks of its last scenes may still have asked an SDK for something.
    sdk::DropPosted();
    UserManager::Destroy();
    // The push hook listens to the messaging SDK for this run only.
    FirebaseNotification::Destroy();
    EventManager::ClearAll();
    // The store's last flush (which may fail, and log) while every log sink still stands; the store is closed
    // here, not by a destructor at exit after the sinks are gone.
    SetPreferences(nullptr);
    Vibration::Shutdown();
    LogBook::Uninstall();
    log::SetFile("");
    lock.reset();
}

int RunGame(int argc, char** argv) {
    CLI::App cli{"Vorn: lead the coloured Vorns into their holes before the time runs out."};
    LaunchOptions options;
    std::string data, size;
    bool version = false, benchFirstFrame = false;
    cli.add_option("--data", data, "Folder of the saved game (default: the user's data folder)");
    cli.add_flag("--develop", options.develop, "Show the developer panel");
    cli.add_option("--size", size, "Window size in points, e.g. 540x960");
    cli.add_flag("--software", options.softwareRenderer, "Draw without the graphics card");
    cli.add_flag("--version", version, "Print the version and exit");
    cli.add_flag("--bench-first-frame", benchFirstFrame, "Print a line once the first picture is shown");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    if (version) {
        std::printf("Vorn %s\n", VORN_VERSION);
        return 0;
    }
    if (!size.empty() && std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2) {
        std::fprintf(stderr, "--size: expected WIDTHxHEIGHT, such as 540x960\n");
        return 2;
    }
    options.dataFolder = data;
    App& app = App::Instance();
    std::string error;
    if (!app.Launch(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (benchFirstFrame) {
        // The launch benchmark waits for this line to time the start and read the memory.
        // Once: frames that change nothing are not drawn, and leave the count of frames drawn where it was.
        Engine::Instance().onFramePhase = [printed = false](Engine::FramePhase phase) mutable {
            if (printed || phase != Engine::FramePhase::AfterDraw || Engine::Instance().FramesDrawn() != 1) return;
            printed = true;
            std::printf("first-frame\n");
            std::fflush(stdout);
        };
    }
    Engine::Instance().Run();
    int status = Engine::Instance().ExitCode();
    app.Shutdown();
    return status;
}

}  // namespace vorn
