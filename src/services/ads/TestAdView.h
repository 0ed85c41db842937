#pragma once
// The desktop's test advertisement: a plainly labelled placeholder over everything, with a countdown and a close
// control ("CloseAd"). Closing it before the countdown has run out is a skip; after, the ad was watched.
#include <functional>

#include "engine/scene/Component.h"
#include "platform/sdk/TestAdScreen.h"

namespace vorn {

class Label;

class TestAdController : public Component {
  public:
    double secondsLeft = sdk::TestAdScreen::watchSeconds;
    Label* countdown = nullptr;
    std::function<void(bool watched)> onClosed;

    void Update() override;
    void Close();
    // Closed with its object, whatever ended it (a scene load, the quit), so the ad always reports its end.
    void OnDestroy() override;

  private:
    void ShowCountdown();
    bool closed = false;
};

// The screen the desktop ad stand-ins show on; AdsManager installs it when it is made.
class TestAdView : public sdk::TestAdScreen {
  public:
    static TestAdView& Shared();
    void Show(const std::string& kind, std::function<void()> onShown,
              std::function<void(bool watched)> onClosed) override;
};

}  // namespace vorn
