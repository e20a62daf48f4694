#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace platform {

/// Tells whether one Referable still exists. The counters that it watches are recycled and never freed.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(const uint32_t& counter) : _counter(&counter), _generation(counter) {}

    bool IsAlive() const { return _counter != nullptr && *_counter == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    const uint32_t* _counter = nullptr;
    uint32_t _generation = 0;
};

/// The base of everything that a Ref can point to, or that can own a subscription.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

    Lifetime GetLifetime() const { return _counter != nullptr ? Lifetime(*_counter) : Lifetime(); }

protected:
    /// Empties every Ref to this now, ahead of the destructor.
    void Expire();

private:
    uint32_t* _counter;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A reference that reads as empty once its target is destroyed. Using an empty one throws.
/// `T` is a Referable, or an interface that the target implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : _target(&target), _lifetime(LifetimeOf(target)) {}
    Ref(T* target) : _target(target), _lifetime(target != nullptr ? LifetimeOf(*target) : Lifetime()) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _lifetime(other._lifetime) {}

    /// The target, or null.
    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _lifetime.IsAlive(); }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_lifetime.IsAlive()) ThrowEmptyRef(typeid(T*));
        return _target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;

    static Lifetime LifetimeOf(const T& target) {
        if constexpr (std::derived_from<T, Referable>) {
            return target.GetLifetime();
        } else {
            return dynamic_cast<const Referable&>(target).GetLifetime();
        }
    }

    T* _target = nullptr;
    Lifetime _lifetime;
};

}
