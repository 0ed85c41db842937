#pragma once
// The one instance of an outside SDK's interface: the desktop stand-in unless another was put in (a test's
// fake, or a phone build's real binding).
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace vorn::sdk {

template <class Interface, class StandIn>
class SdkSlot {
  public:
    static Interface& Get() {
        auto& held = Held();
        if (!held) held = std::make_unique<StandIn>();
        return *held;
    }
    static void Use(std::unique_ptr<Interface> sdk) { Held() = std::move(sdk); }
    // Back to a fresh stand-in on the next Get.
    static void Reset() { Held().reset(); }
    // Whether this is the instance in use: one that was replaced since is gone.
    static bool IsCurrent(const Interface* sdk) { return sdk && Held().get() == sdk; }

  private:
    static std::unique_ptr<Interface>& Held() {
        static std::unique_ptr<Interface> held;
        return held;
    }
};

// An event of an SDK that several handlers may subscribe to; a handler is removed by its id.
template <class... Args>
class SdkEvent {
  public:
    using Handler = std::function<void(Args...)>;
    int Add(Handler handler) {
        handlers.emplace_back(nextId, std::move(handler));
        return nextId++;
    }
    void Remove(int id) {
        std::erase_if(handlers, [id](const auto& entry) { return entry.first == id; });
    }
    size_t Count() const { return handlers.size(); }
    void Clear() { handlers.clear(); }
    // Calls the handlers as they stood when the call began.
    void Raise(Args... args) {
        auto snapshot = handlers;
        for (auto& [id, handler] : snapshot) handler(args...);
    }

  private:
    std::vector<std::pair<int, Handler>> handlers;
    int nextId = 1;
};

// Answers of the desktop stand-ins reach the game later, on the main thread, as an SDK's would: Post from
// anywhere, and RunPosted once a frame (the frame loop does).
void PostToMainThread(std::function<void()> call);
void RunPosted();
size_t PostedCount();
// Forgets the answers still on their way: they were for a game that has shut down, never for the next one.
void DropPosted();

}  // namespace vorn::sdk
