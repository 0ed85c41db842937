#pragma once
// A list of listeners, each of which may belong to an owner (a component) and then ends with it.
#include <functional>
#include <vector>

#include "engine/scene/Weak.h"

namespace vorn {

template <class... Args>
class Signal {
  public:
    using Listener = std::function<void(Args...)>;

    int Connect(Listener listener) { return Add(LifeWatch{}, false, std::move(listener)); }
    template <class Owner>
    int Connect(const Owner& owner, Listener listener) {
        return Add(owner.Life(), true, std::move(listener));
    }
    void Disconnect(int id) {
        std::erase_if(slots, [id](const Slot& s) { return s.id == id; });
    }
    void Clear() { slots.clear(); }
    size_t Count() const { return slots.size(); }

    // Calls the listeners as they stood when the call began, skipping those whose owner is gone.
    void Emit(Args... args) {
        std::erase_if(slots, [](const Slot& s) { return s.owned && s.owner.expired(); });
        auto snapshot = slots;
        for (auto& slot : snapshot)
            if (!slot.owned || !slot.owner.expired()) slot.listener(args...);
    }

  private:
    struct Slot {
        int id;
        LifeWatch owner;
        bool owned;
        Listener listener;
    };
    int Add(LifeWatch owner, bool owned, Listener listener) {
        slots.push_back({nextId, std::move(owner), owned, std::move(listener)});
        return nextId++;
    }
    std::vector<Slot> slots;
    int nextId = 1;
};

}  // namespace vorn
