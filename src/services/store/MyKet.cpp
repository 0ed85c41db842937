#include "services/store/MyKet.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/async/Awaiters.h"
#include "platform/Device.h"

namespace vorn {
namespace {
constexpr const char* myketVersion = "914";

// The device record of the authorise request: the same for every device and run.
std::string AuthorizeBody() {
    nlohmann::ordered_json body;
    body["acId"] = "";
    body["acKey"] = "";
    body["adId"] = "f19e4a7b-3c62-4d05-9e1a-6b7c2f8d4e93";
    body["andId"] = "4b1f9c07a5e2d258";
    body["api"] = "17";
    body["brand"] = "Samsung";
    body["cpuAbis"] = {"armeabi-v7a", "armeabi"};
    body["dens"] = 2.625;
    body["deviceModel"] = "Samsung GnuSmas";
    body["deviceName"] = "GnuSmas";
    body["deviceType"] = "normal";
    body["dsize"] = "300";
    body["hsh"] = "c07e3b51f9d82a46e1b7c5093f4d6a28b1e5c970";
    body["imei"] = "";
    body["imsi"] = "";
    body["manufacturer"] = "GnuSmas";
    body["product"] = "GnuSmas_WWW";
    body["supportedAbis"] = {"arm64-v8a", "armeabi-v7a", "armeabi"};
    body["uuid"] = "e8c2a5d4-19b7-4f3e-8a06-d52f1c7b9e40";
    return body.dump();
}

// A token goes into a header as it is: one with control characters or spaces cannot be sent.
bool UsableToken(const std::string& token) {
    return !token.empty() &&
           std::none_of(token.begin(), token.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

std::string Host(const std::shared_ptr<MyKetConfig>& config) {
    return config ? config->apiHost : std::string();
}
}  // namespace

void MyKet::Init(std::shared_ptr<MarketplaceConfig> newConfig) {
    config = std::dynamic_pointer_cast<MyKetConfig>(newConfig);
    marketplaceType = MarketplaceType::Myket;
}

void MyKet::Rate() {
    log::Info("MyKet - Rate");
    OpenThroughSystem("myket://comment?id=" + (config ? config->packageName : ""));
}

void MyKet::AppPage() {
    log::Info("MyKet - AppPage");
    OpenThroughSystem("myket://details?id=" + (config ? config->packageName : ""));
}

Task MyKet::CheckForUpdateCoroutine(UpdateCallback callback) {
    return Check(this, std::move(callback));
}

Task MyKet::GetAuthToken(MyKet* self, double deadline) {
    WebRequest request;
    request.method = WebRequest::Method::Post;
    request.url = Host(self->config) + "/v1/devices/authorize/";
    request.headers = {
        {"Content-Type", "application/json"}, {"Accept", "application/json"}, {"Myket-Version", myketVersion}};
    request.body = AuthorizeBody();
    WebResponse response;
    co_await Send(std::move(request), deadline, response);
    self->authToken.reset();
    if (!response.success) {
        log::Error("MyKet - GetAuthToken - Result Not Success");
        co_return;
    }
    std::string error;
    std::optional<nlohmann::json> tree = records::ParseJsonText(response.text, &error);
    MyKetAuthResponse auth;
    if (!tree || (!tree->is_null() && !records::ReadReply(*tree, auth, &error))) {
        log::Error("MyKet - GetAuthToken - Auth JSON Parse Error:\n{}", error);
        co_return;
    }
    if (auth.token.empty()) {
        log::Error("MyKet - GetAuthToken - Token not found in response");
        co_return;
    }
    if (!UsableToken(auth.token)) {
        log::Error("MyKet - GetAuthToken - Token not usable in a header");
        co_return;
    }
    self->authToken = auth.token;
}

WebRequest MyKet::ApplicationRequest(const std::string& packageName) const {
    WebRequest request;
    request.url = Host(config) + "/v2/applications/" + EscapeURL(packageName) + "/";
    request.headers = {{"Accept", "application/json"}, {"Myket-Version", myketVersion}};
    if (authToken && !authToken->empty()) request.headers.emplace_back("Authorization", *authToken);
    return request;
}

Task MyKet::GetPackageInfo(MyKet* self, std::string packageName, double deadline, PackageCallback callback) {
    WebResponse response;
    co_await Send(self->ApplicationRequest(packageName), deadline, response);
    if (response.status == 401) {
        log::Info("MyKet - GetPackageInfo - Token expired - Requesting a new token...");
        co_await GetAuthToken(self, deadline);
        if (!self->authToken) {
            callback(std::nullopt);
            co_return;
        }
        co_await Send(self->ApplicationRequest(packageName), deadline, response);
    }
    if (!response.success) {
        log::Error("MyKet - GetPackageInfo - Package Info Failed\nHTTP: {}\nError: {}", response.status,
                   response.error);
        callback(std::nullopt);
        co_return;
    }
    std::string error;
    std::optional<nlohmann::json> tree = records::ParseJsonText(response.text, &error);
    MyKetApplicationInfo info;
    if (!tree || (!tree->is_null() && !records::ReadReply(*tree, info, &error))) {
        log::Error("MyKet - GetPackageInfo - Response Parse Error:\n{}\n\nRaw Response:\n{}", error,
                   records::ShortText(response.text, quotedReplyBytes));
        callback(std::nullopt);
        co_return;
    }
    if (tree->is_null()) {
        log::Error("MyKet - GetPackageInfo - Empty response");
        callback(std::nullopt);
        co_return;
    }
    if (!info.version) log::Warning("MyKet - GetPackageInfo - version object not found");
    callback(info);
}

Task MyKet::Check(MyKet* self, UpdateCallback callback) {
    if (Host(self->config).empty()) {
        log::Warning("MyKet - CheckForUpdate - No store host is set: no update check");
        Answer(callback, std::nullopt);
        co_return;
    }
    double deadline = Time::unscaledTime + checkSeconds;
    co_await GetAuthToken(self, deadline);
    if (!self->authToken) {
        log::Error("MyKet - CheckForUpdateCoroutine - GetAuthToken Failed");
        Answer(callback, std::nullopt);
        co_return;
    }
    std::optional<MyKetApplicationInfo> info;
    co_await GetPackageInfo(self, self->config->packageName, deadline,
                            [&info](const std::optional<MyKetApplicationInfo>& answer) { info = answer; });
    if (!info) {
        log::Error("MyKet - CheckForUpdateCoroutine - GetPackageInfo Failed");
        Answer(callback, std::nullopt);
        co_return;
    }
    MarketUpdateResult result;
    result.currentVersionName = Device::AppVersion();
    result.currentVersionCode = GetCurrentVersionCode();
    if (info->version) {
        result.marketVersionName = info->version->name;
        result.marketVersionCode = info->version->code;
    }
    result.updateAvailable = result.currentVersionCode < result.marketVersionCode;
    self->Succeed(result,
                  "MyKet - CheckForUpdate\nCurrent VersionName: " + result.currentVersionName + "\n" +
                      fmt::format("Current VersionCode: {}\n", result.currentVersionCode) +
                      "MyKet VersionName: " + result.marketVersionName + "\n" +
                      fmt::format("MyKet VersionCode: {}\n", result.marketVersionCode) +
                      fmt::format("Update Available: {}", result.updateAvailable ? "True" : "False"),
                  callback);
}

}  // namespace vorn
