#pragma once
// Weak handles: whoever refers to an object that can die first holds one, and it reads as empty afterwards.
#include <memory>

namespace vorn {

// Every object and component carries a life token; handles watch it.
using LifeToken = std::shared_ptr<const char>;
using LifeWatch = std::weak_ptr<const char>;

inline LifeToken MakeLifeToken() {
    return std::make_shared<const char>(0);
}

template <class T>
class Weak {
  public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) {
        if (target) {
            ptr = target;
            watch = target->Life();
        }
    }
    Weak(T& target) : Weak(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Weak(const Weak<U>& other)
        : ptr(other.Get()), watch(other.Get() ? other.Get()->Life() : LifeWatch{}) {}

    T* Get() const { return watch.expired() ? nullptr : ptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Weak& other) const { return Get() == other.Get(); }
    void Reset() { *this = Weak(); }

  private:
    T* ptr = nullptr;
    LifeWatch watch;
};

}  // namespace vorn
