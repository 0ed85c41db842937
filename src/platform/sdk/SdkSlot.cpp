#include "platform/sdk/SdkSlot.h"

namespace vorn::sdk {
namespace {
std::mutex& QueueLock() {
    static std::mutex lock;
    return lock;
}
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> queue;
    return queue;
}
}  // namespace

void PostToMainThread(std::function<void()> call) {
    std::lock_guard lock(QueueLock());
    Queue().push_back(std::move(call));
}

void RunPosted() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(QueueLock());
        due.swap(Queue());
    }
    // What these calls post runs next frame, so an answer never arrives inside the call that asked.
    for (auto& call : due) call();
}

void DropPosted() {
    std::vector<std::function<void()>> dropped;  // freed outside the lock: what they hold may post again
    {
        std::lock_guard lock(QueueLock());
        dropped.swap(Queue());
    }
}

size_t PostedCount() {
    std::lock_guard lock(QueueLock());
    return Queue().size();
}

}  // namespace vorn::sdk
