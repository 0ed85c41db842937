/*
 * Opens the game's page in the Bazaar app and asks the store's server which version it offers. An
 * update check runs from CheckForUpdateCoroutine through Check to GetPackageInfo, which posts the
 * request and reduces the reply to a version code or nothing. Check then compares that code with
 * the installed one. Init has to supply a CafeBazaarConfig first, since both the package name and
 * the server host come from it.
 */
#include "services/store/CafeBazaar.h"

#include <fmt/format.h>

#include "engine/async/Awaiters.h"
#include "platform/Device.h"
#include "platform/sdk/PhoneBridge.h"

namespace vorn {

// Uses ordered_json so that the members are written in the order they are added here; the plain
// json type would sort them by key.
std::string BazaarRequestBody(const std::string& packageName) {
    nlohmann::ordered_json body;
    auto& properties = body["properties"];
    properties["language"] = 2;
    properties["clientVersionCode"] = 1100301;
    properties["androidClientInfo"]["sdkVersion"] = 28;
    properties["androidClientInfo"]["cpu"] = "arm64-v8a,armeabi-v7a,armeabi";
    properties["clientVersion"] = "11.3.1";
    properties["isKidsEnabled"] = false;
    // Adding this second top-level member can move the first one, because ordered_json keeps its
    // members in a vector. The `properties` reference must therefore not be used from here on.
    auto& request = body["singleRequest"]["appDownloadInfoRequest"];
    request["downloadStatus"] = 1;
    request["packageName"] = packageName;
    // An explicit empty array is written as []; a default json value would be written as null.
    request["referrers"] = nlohmann::ordered_json::array();
    // An indent of -1 gives compact text on one line. The replace handler turns invalid UTF-8 in
    // the package name into a replacement character, where the default handler would throw.
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void CafeBazaar::Init(std::shared_ptr<MarketplaceConfig> newConfig) {
    // A config of another type casts to null. The update check then answers with no result, and
    // the store link carries an empty id.
    config = std::dynamic_pointer_cast<CafeBazaarConfig>(newConfig);
    marketplaceType = MarketplaceType::Cafebazaar;
}

void CafeBazaar::OpenInStore(const char* action) {
    sdk::Intent intent{action, "bazaar://details?id=" + (config ? config->packageName : ""), storePackage};
    std::string error;
    // A phone that cannot start the activity only produces a log line; the caller is not told.
    if (!sdk::Phone::Get().StartActivity(intent, error)) log::Error("CafeBazaar - StartActivity - {}", error);
}

void CafeBazaar::Rate() {
    log::Info("CafeBazaar - Rate");
    // Rating and the app page use the same link and differ only in the intent's action.
    OpenInStore(sdk::Intent::actionEdit);
}

void CafeBazaar::AppPage() {
    log::Info("CafeBazaar - AppPage");
    OpenInStore(sdk::Intent::actionView);
}

Task CafeBazaar::CheckForUpdateCoroutine(UpdateCallback callback) {
    return Check(this, std::move(callback));
}

// The package name is taken by value, so the coroutine owns its copy while it waits. Each path
// calls the callback exactly once before the task ends, with nothing on failure.
Task CafeBazaar::GetPackageInfo(CafeBazaar* self, std::string packageName, double deadline, PackageCallback callback) {
    WebRequest request;
    request.method = WebRequest::Method::Post;
    request.url = (self->config ? self->config->apiHost : "") + "/rest-v1/process/AppDownloadInfoRequest";
    request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    request.body = BazaarRequestBody(packageName);
    WebResponse response;
    co_await Send(std::move(request), deadline, response);
    if (!response.success) {
        log::Error("CafeBazaar - GetPackageInfo - Package Info Failed\nHTTP: {}\nError: {}\nResponse:\n{}",
                   response.status, response.error, records::ShortText(response.text, quotedReplyBytes));
        callback(std::nullopt);
        co_return;
    }
    std::string error;
    std::optional<nlohmann::json> tree = records::ParseJsonText(response.text, &error);
    BazaarDownloadResponse reply;
    // A reply of JSON null passes this test on purpose of the is_null check, and is reported below
    // as missing info instead of as a parse error.
    if (!tree || (!tree->is_null() && !records::ReadReply(*tree, reply, &error))) {
        log::Error("CafeBazaar - GetPackageInfo - Response Parse Error:\n{}\n\nRaw Response:\n{}", error,
                   records::ShortText(response.text, quotedReplyBytes));
        callback(std::nullopt);
        co_return;
    }
    // Checked from the outside in, since each level can be reached only when the one before it is
    // present.
    if (tree->is_null() || !reply.singleReply || !reply.singleReply->appDownloadInfoReply) {
        log::Error("CafeBazaar - GetPackageInfo - App Download Info not found");
        callback(std::nullopt);
        co_return;
    }
    callback(BazaarApplicationInfo{reply.singleReply->appDownloadInfoReply->versionCode});
}

Task CafeBazaar::Check(CafeBazaar* self, UpdateCallback callback) {
    if (!self->config || self->config->apiHost.empty()) {
        log::Warning("CafeBazaar - CheckForUpdate - No store host is set: no update check");
        Answer(callback, std::nullopt);
        co_return;
    }
    std::optional<BazaarApplicationInfo> info;
    // The deadline is a point in time, not a duration: a check begun at 100 s must end by 105 s.
    co_await GetPackageInfo(self, self->config->packageName, Time::unscaledTime + checkSeconds,
                            [&info](const std::optional<BazaarApplicationInfo>& answer) { info = answer; });
    // By now GetPackageInfo has called back, so an empty `info` means failure and not a pending
    // answer. Nothing is stored in that case, so the next check asks the store again.
    if (!info) {
        log::Error("CafeBazaar - CheckForUpdateCoroutine - GetPackageInfo Failed");
        Answer(callback, std::nullopt);
        co_return;
    }
    MarketUpdateResult result;
    result.currentVersionName = Device::AppVersion();
    result.currentVersionCode = GetCurrentVersionCode();
    result.marketVersionCode = info->versionCode;
    // Strictly less: installed 120 against 121 in the store offers an update, while 121 against
    // 121 or 120 does not.
    result.updateAvailable = result.currentVersionCode < result.marketVersionCode;
    self->Succeed(result,
                  "CafeBazaar - CheckForUpdate\nCurrent VersionName: " + result.currentVersionName + "\n" +
                      fmt::format("Current VersionCode: {}\n", result.currentVersionCode) +
                      fmt::format("CafeBazaar VersionCode: {}\n", result.marketVersionCode) +
                      fmt::format("Update Available: {}", result.updateAvailable ? "True" : "False"),
                  callback);
}

}  // namespace vorn
