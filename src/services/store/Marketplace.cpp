/*
 * Supplies what store adapters share: the kept first instance, the stored update result and a web
 * request bound to a deadline. CheckForUpdate answers from the stored result if there is one, else
 * starts the adapter's coroutine, which uses Send and finishes through Succeed or Answer.
 */
#include "services/store/Marketplace.h"

#include <algorithm>

#include "engine/async/Awaiters.h"
#include "engine/scene/SceneManager.h"
#include "platform/Device.h"
#include "platform/Links.h"
#include "platform/sdk/PhoneBridge.h"

namespace vorn {

void Marketplace::Awake() {
    if (first) return;
    first = this;
    // Only an object without a parent is handed over to be kept across scenes.
    if (!GetObject().Parent()) SceneManager::Instance().KeepAcrossScenes(GetObject());
}

void Marketplace::CheckForUpdate(UpdateCallback callback) {
    if (marketUpdateResult) {
        Answer(callback, marketUpdateResult);
        return;
    }
    StartCoroutine(CheckForUpdateCoroutine(std::move(callback)));
}

int Marketplace::GetCurrentVersionCode() {
    sdk::PhoneBridge& phone = sdk::Phone::Get();
    // The cast keeps the lower 32 bits: a long code of 4294967301 (2^32 + 5) gives 5. Android
    // offers the long code from API level 28, so older systems take the plain one.
    if (phone.ApiLevel() >= 28) return static_cast<int>(static_cast<std::uint32_t>(phone.LongVersionCode()));
    return phone.VersionCode();
}

void Marketplace::Succeed(MarketUpdateResult result, const std::string& successLog, const UpdateCallback& callback) {
    // Stored before answering, so a callback that checks again gets this result at once.
    marketUpdateResult = result;
    log::Info("{}", successLog);
    Answer(callback, result);
}

void Marketplace::Answer(const UpdateCallback& callback, const std::optional<MarketUpdateResult>& result) {
    if (callback) callback(result);
}

Task Marketplace::Send(WebRequest request, double deadline, WebResponse& response) {
    double left = deadline - Time::unscaledTime;
    if (left <= 0) {
        response = {false, 0, "", "Timed out: the check took over its time"};
        co_return;
    }
    // Keeps the time-out from becoming vanishingly small when the deadline is almost reached.
    request.timeoutSeconds = std::max(0.001, left);
    std::optional<WebResponse> reply;
    int id = Web::Send(std::move(request), [&reply](const WebResponse& answer) { reply = answer; });
    // Destroyed before `reply`, so the request is cancelled while its handler's target still
    // exists.
    struct Release {
        int id;
        ~Release() { Web::Cancel(id); }
    } release{id};
    co_await Until([&reply, deadline] { return reply.has_value() || Time::unscaledTime >= deadline; });
    response = reply ? *reply : WebResponse{false, 0, "", "Timed out: the check took over its time"};
}

void OpenThroughSystem(const std::string& url) {
    Links::OpenURL(url);
}

}  // namespace vorn
