/*
 * Keeps the process-wide state behind the desktop's test ads: the availability switch, the
 * installed screen and the id counter. Show passes its callbacks to the screen, or posts a failure
 * when there is none.
 */
#include "platform/sdk/TestAdScreen.h"

#include "platform/sdk/SdkSlot.h"

namespace vorn::sdk {
namespace {
bool available = true;
// Not owned: whoever installs a screen must clear it here before destroying it.
TestAdScreen* screen = nullptr;
int served = 0;
}  // namespace

void TestAds::SetAvailable(bool value) {
    available = value;
}
bool TestAds::Available() {
    return available;
}
void TestAds::SetScreen(TestAdScreen* value) {
    screen = value;
}
TestAdScreen* TestAds::Screen() {
    return screen;
}
std::string TestAds::NextAdId(const std::string& kind) {
    // One counter serves all kinds: "test-rewarded-1" may be followed by "test-interstitial-2".
    return "test-" + kind + "-" + std::to_string(++served);
}

void TestAds::Show(const std::string& kind, std::function<void()> onShown, std::function<void(bool watched)> onClosed,
                   std::function<void(const std::string& message)> onFailed) {
    if (!screen) {
        PostToMainThread([onFailed = std::move(onFailed)] {
            if (onFailed) onFailed("No screen to show a test ad on");
        });
        return;
    }
    screen->Show(kind, std::move(onShown), std::move(onClosed));
}

}  // namespace vorn::sdk
