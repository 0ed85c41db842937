#include "services/store/PlayStoreAdapter.h"

#include <fmt/format.h>

#include "engine/async/Awaiters.h"
#include "platform/Device.h"
#include "platform/sdk/PhoneBridge.h"

namespace vorn {

void PlayStoreAdapter::Rate() {
    log::Info("{} - Rate", storeName);
    OpenMarket();
}

void PlayStoreAdapter::AppPage() {
    log::Info("{} - AppPage", storeName);
    OpenMarket();
}

void PlayStoreAdapter::OpenMarket() {
    std::string identifier = Device::AppIdentifier();
    std::string error;
    sdk::Intent intent{sdk::Intent::actionView, "market://details?id=" + identifier, ""};
    bool started = false;
    try {
        started = sdk::Phone::Get().StartActivity(intent, error);
    } catch (const std::exception& fault) {
        error = fault.what();
    }
    if (!started) OpenThroughSystem(WebStoreHost() + "/store/apps/details?id=" + EscapeURL(identifier));
}

Task PlayStoreAdapter::CheckForUpdateCoroutine(UpdateCallback callback) {
    return Check(this, std::move(callback));
}

Task PlayStoreAdapter::Check(PlayStoreAdapter* self, UpdateCallback callback) {
    // The answer may come after this check has ended (the game shut down first): it writes only into what it
    // holds, never into this coroutine's frame.
    auto answer = std::make_shared<std::optional<sdk::AppUpdateInfo>>();
    sdk::PlayUpdate::Get().GetAppUpdateInfo([answer](const sdk::AppUpdateInfo& reply) { *answer = reply; });
    std::optional<sdk::AppUpdateInfo>& info = *answer;
    double deadline = Time::unscaledTime + checkSeconds;
    co_await Until([&info, deadline] { return info.has_value() || Time::unscaledTime >= deadline; });
    if (!info || !info->success) {
        log::Error("{} Update Check Failed: {}", self->type == MarketplaceType::GooglePlay ? "Google Play" : "ZarinPal",
                   sdk::AppUpdateErrorCodeName(info ? info->error : sdk::AppUpdateErrorCode::ErrorUnknown));
        Answer(callback, std::nullopt);
        co_return;
    }
    MarketUpdateResult result;
    result.currentVersionName = Device::AppVersion();
    result.currentVersionCode = GetCurrentVersionCode();
    result.updateAvailable = info->availability == sdk::UpdateAvailability::UpdateAvailable;
    self->Succeed(result,
                  std::string(self->storeName) +
                      " - CheckForUpdate\nCurrent VersionName: " + result.currentVersionName + "\n" +
                      fmt::format("Current VersionCode: {}\n", result.currentVersionCode) +
                      fmt::format("Update Availability: {}\n", sdk::UpdateAvailabilityName(info->availability)) +
                      fmt::format("Update Available: {}", result.updateAvailable ? "True" : "False"),
                  callback);
}

void GooglePlay::Init(std::shared_ptr<MarketplaceConfig> newConfig) {
    log::Info("GooglePlay - Init");
    config = std::dynamic_pointer_cast<GooglePlayConfig>(newConfig);
    if (!config) return;
    marketplaceType = MarketplaceType::GooglePlay;
    sdk::PlayUpdate::Get().InitializeOnlineServices(environment, [](bool started) {
        if (started)
            log::Info("GooglePlay - InitGamingServices - Succeed");
        else
            log::Info(
                "GooglePlay - InitGamingServices - GetError - error: An error occurred during services "
                "initialization.");
    });
}

void ZarinPal::Init(std::shared_ptr<MarketplaceConfig> newConfig) {
    config = std::dynamic_pointer_cast<ZarinPalConfig>(newConfig);
    marketplaceType = MarketplaceType::Zarinpal;
}

}  // namespace vorn
