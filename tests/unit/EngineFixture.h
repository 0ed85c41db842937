#pragma once
// An off-screen engine of 540 x 960 pixels with one scene holding a canvas, for tests of what is on screen.
// The device clock is virtual and moves with the frames.
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/Canvas.h"
#include "platform/Clock.h"

namespace vorn {

class EngineFixture : public testing::Test {
  protected:
    void SetUp() override {
        auto virtualClock = std::make_unique<VirtualClock>(WallTime{std::chrono::seconds(1'800'000'000)}, 210);
        clock = virtualClock.get();
        SetDeviceClock(std::move(virtualClock));
        std::string error;
        Engine::Options options;
        options.window = false;
        options.sound = false;
        ASSERT_TRUE(engine.Init(options, error)) << error;
        SceneManager::Instance().Register("Test", [](Scene&) {});
        SceneManager::Instance().Load("Test");
        canvasObject = &SceneManager::Instance().Active()->CreateObject("Canvas");
        canvasObject->Add<Canvas>();
    }
    void TearDown() override {
        engine.Shutdown();
        SetDeviceClock(std::make_unique<SystemClock>());
    }

    void Frame(double seconds = 1.0 / 60) {
        clock->Advance(seconds);
        engine.RunFrame(seconds, false);
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Frame();
    }
    // Screen pixels of a canvas point given from the canvas centre (one canvas unit is half a pixel here).
    static Vector2 At(float x, float y) { return {270 + x / 2, 480 + y / 2}; }
    void Tap(Vector2 at) {
        Input::PointerDown(at);
        Frame();
        Input::PointerUp(at);
        Frame();
    }

    Engine engine;
    VirtualClock* clock = nullptr;
    Object* canvasObject = nullptr;
};

}  // namespace vorn
