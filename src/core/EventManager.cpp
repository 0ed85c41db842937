/*
 * Keeps one table of listeners by event name and calls them synchronously from SendGlobalEvent.
 * Listeners that are components are watched and dropped once gone; any other target must be
 * removed before it is destroyed, as its listener holds a plain reference.
 */
#include "core/EventManager.h"

namespace vorn {

std::map<std::string, std::vector<EventManager::Listener>>& EventManager::Table() {
    static std::map<std::string, std::vector<Listener>> table;
    return table;
}

void EventManager::ClearAll() {
    Table().clear();
}

// Duplicates are kept: registering the same pair twice means two calls per send, and one Remove
// takes out both.
void EventManager::Register(const std::string& eventName, ListenerKey key, std::pair<LifeWatch, bool> owner,
                            std::function<void(const EventPayload&)> call) {
    log::Info("EventManager RegisterGlobalEvent - Event Name Is: {}", eventName);
    Table()[eventName].push_back({std::move(key), std::move(owner.first), owner.second, std::move(call)});
}

void EventManager::Remove(const std::string& eventName, const ListenerKey& key) {
    log::Info("EventManager RemoveGlobalEvent - Event Name Is: {}", eventName);
    auto it = Table().find(eventName);
    if (it == Table().end()) return;
    std::erase_if(it->second, [&key](const Listener& l) { return l.key == key; });
}

void EventManager::SendGlobalEvent(const std::string& eventName, const EventPayload& payload) {
    log::Info("EventManager SendGlobalEvent - Event Name Is: {}", eventName);
    auto it = Table().find(eventName);
    if (it == Table().end()) return;
    // Listeners of components that are gone are dropped; the rest hear the send as the list stood now.
    std::erase_if(it->second, [](const Listener& l) { return l.owned && l.owner.expired(); });
    // A call may register or remove listeners, changing the vector underway, so the loop runs over
    // a copy. A listener removed during the send is still called this time.
    std::vector<Listener> snapshot = it->second;
    for (const Listener& listener : snapshot) {
        // Checked again because an earlier call in this send may have destroyed the component.
        if (listener.owned && listener.owner.expired()) continue;
        listener.call(payload);
    }
}

size_t EventManager::ListenerCount(const std::string& eventName) const {
    auto it = Table().find(eventName);
    return it == Table().end() ? 0 : it->second.size();
}

bool EventManager::HasEvent(const std::string& eventName) const {
    return Table().contains(eventName);
}

}  // namespace vorn
