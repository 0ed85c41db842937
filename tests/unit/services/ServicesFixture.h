#pragma once
// An off-screen engine with a fresh data folder, a folder of config assets the test writes, the log captured,
// and the desktop SDK stand-ins started afresh.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Web.h"
#include "platform/sdk/SdkSlot.h"
#include "unit/platform/TempFolder.h"

namespace vorn {

class ServicesTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        Engine::Options options;
        options.window = false;
        options.sound = false;
        ASSERT_TRUE(engine.Init(options, error)) << error;
        DataFolder::Set(data.Path());
        savedFolders = assets::Folders();
        assets::SetFolders({assetFolder.Path().string()});
        sink = log::AddSink([this](log::Level level, std::string_view line) {
            logged.emplace_back(line);
            if (level != log::Level::Info) warnings.emplace_back(line);
        });
        SceneManager::Instance().Register("Services", [](Scene&) {});
        SceneManager::Instance().Load("Services");
    }
    void TearDown() override {
        sdk::RunPosted();
        log::RemoveSink(sink);
        engine.Shutdown();
        assets::SetFolders(savedFolders);
        DataFolder::Set({});
    }

    // Writes a config asset at "configs/services/<name>.json".
    void WriteConfig(const std::string& name, const std::string& json) {
        auto path = assetFolder.Path() / "configs" / "services" / (name + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << json;
    }
    // One frame: what the SDKs posted, the web, then the engine's work.
    void Frame(double seconds = 1.0 / 60) {
        sdk::RunPosted();
        Web::Poll();
        engine.RunFrame(seconds, false);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(logged.begin(), logged.end(), line));
    }
    bool Logged(const std::string& line) const { return Count(line) > 0; }
    // Presses and releases on the middle of an interface object.
    void Tap(Object& target) {
        Frame();
        Rect rect = target.WorldRect();
        Vector2 at{rect.x + rect.width / 2, rect.y + rect.height / 2};
        Input::PointerDown(at);
        Frame();
        Input::PointerUp(at);
        Frame();
    }

    Engine engine;
    TempFolder data;
    TempFolder assetFolder;
    std::vector<std::string> savedFolders;
    std::vector<std::string> logged;
    std::vector<std::string> warnings;
    int sink = 0;
};

}  // namespace vorn
