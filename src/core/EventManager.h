#pragma once
// The global event bus: events named by strings, one untyped payload, delivered at once to the listeners
// registered at that moment, in the order they registered.
#include <any>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace vorn {

using EventPayload = std::any;

class EventManager : public Singleton<EventManager> {
  public:
    // A listener is its target object together with the operation it calls. When the target is a component,
    // the listener also ends with it.
    template <class C>
    void RegisterGlobalEvent(const std::string& eventName, C& target, void (C::*operation)(const EventPayload&)) {
        Register(eventName, Key(target, operation), WatchOf(target),
                 [&target, operation](const EventPayload& payload) { (target.*operation)(payload); });
    }
    template <class C>
    void RemoveGlobalEvent(const std::string& eventName, C& target, void (C::*operation)(const EventPayload&)) {
        Remove(eventName, Key(target, operation));
    }
    void SendGlobalEvent(const std::string& eventName, const EventPayload& payload = {});

    size_t ListenerCount(const std::string& eventName) const;
    bool HasEvent(const std::string& eventName) const;
    // Empties the table (tests start from nothing).
    static void ClearAll();

  private:
    struct ListenerKey {
        const void* target;
        std::string operation;  // the bytes of the member pointer
        bool operator==(const ListenerKey&) const = default;
    };
    struct Listener {
        ListenerKey key;
        LifeWatch owner;
        bool owned;
        std::function<void(const EventPayload&)> call;
    };

    template <class C, class M>
    static ListenerKey Key(C& target, M operation) {
        std::string bytes(sizeof(operation), '\0');
        std::memcpy(bytes.data(), &operation, sizeof(operation));
        return {static_cast<const void*>(&target), bytes};
    }
    template <class C>
    static std::pair<LifeWatch, bool> WatchOf(C& target) {
        if constexpr (std::is_base_of_v<Component, C>)
            return {target.Life(), true};
        else
            return {LifeWatch{}, false};
    }
    void Register(const std::string& eventName, ListenerKey key, std::pair<LifeWatch, bool> owner,
                  std::function<void(const EventPayload&)> call);
    void Remove(const std::string& eventName, const ListenerKey& key);

    static std::map<std::string, std::vector<Listener>>& Table();
};

}  // namespace vorn
