#include "platform/sdk/TestAdScreen.h"

namespace vorn::sdk {
namespace {
bool available = true;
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
    return "test-" + kind + "-" + std::to_string(++served);
}

}  // namespace vorn::sdk
