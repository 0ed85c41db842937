#pragma once
// What the desktop ad stand-ins share: the switch that says whether there are ads to give ("ads on"/"ads off"
// in the headless player), and the screen that shows a plainly labelled test advertisement. The screen is drawn
// by the game's interface layer, which installs it at start-up; without one, a show fails.
#include <functional>
#include <string>

namespace vorn::sdk {

class TestAdScreen {
  public:
    static constexpr double watchSeconds = 3;

    virtual ~TestAdScreen() = default;
    // Covers the screen with the placeholder. `onShown` when it is up; `onClosed(watched)` once, when the
    // player closes it, `watched` being whether the countdown of watchSeconds had run out.
    virtual void Show(const std::string& kind, std::function<void()> onShown,
                      std::function<void(bool watched)> onClosed) = 0;
};

class TestAds {
  public:
    static void SetAvailable(bool available);
    static bool Available();
    static void SetScreen(TestAdScreen* screen);
    static TestAdScreen* Screen();
    // A new identifier for a loaded test ad ("test-rewarded-3").
    static std::string NextAdId(const std::string& kind);
    // Shows a test ad of the kind on the installed screen; without a screen, `onFailed` comes next frame.
    static void Show(const std::string& kind, std::function<void()> onShown, std::function<void(bool watched)> onClosed,
                     std::function<void(const std::string& message)> onFailed);
};

}  // namespace vorn::sdk
