#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

/// What all events share, whatever their arguments: the ordered listeners, and keeping them safe against change.
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(ListenerList&&) = default;
    ListenerList& operator=(ListenerList&&) = default;
    ~ListenerList();

    size_t ListenerCount() const;
    /// Ends every subscription of `owner` to this event.
    void UnsubscribeAll(const Referable& owner);

protected:
    /// The bytes of a pointer to a member function; all zero for any other callable.
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    struct Listener {
        virtual ~Listener() = default;
        Lifetime owner;  // emptied on unsubscribing
        MethodKey method{};
    };

    struct State {
        std::vector<std::unique_ptr<Listener>> listeners;
        int raising = 0;
    };

    /// One raise in progress. It keeps the listeners alive, even if one of them destroys the event.
    class Raising {
    public:
        explicit Raising(std::shared_ptr<State> state);
        Raising(const Raising&) = delete;
        Raising& operator=(const Raising&) = delete;
        ~Raising() { --_state->raising; }

        /// The next listener that was there when the raise began and still is, or null.
        Listener* Next();

    private:
        std::shared_ptr<State> _state;
        size_t _next = 0;
        size_t _end;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof method == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    void Add(const Referable& owner, const MethodKey& method, std::unique_ptr<Listener> listener);
    void RemoveLast(const Referable& owner, const MethodKey& method);

    std::shared_ptr<State> _state;  // made by the first subscription: most events never get one
};

/// Calls its listeners in subscription order. A subscription names its owner and ends with it.
/// A listener added during a raise waits for the next one; a listener removed during it is not called.
template <class... Args>
class Event : public ListenerList {
public:
    /// `handler` is a method of `owner`, or any callable. The same one may be subscribed twice.
    template <class Owner, class Handler>
    void Subscribe(Owner& owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            Add(owner, KeyOf(handler), Wrap([&owner, handler](Args... args) { (owner.*handler)(args...); }));
        } else {
            Add(owner, {}, Wrap(std::move(handler)));
        }
    }

    /// Ends one subscription of this method, the latest.
    template <class Method>
    void Unsubscribe(const Referable& owner, Method method) {
        RemoveLast(owner, KeyOf(method));
    }

    void Raise(Args... args) const {
        if (!_state) return;
        Raising raising(_state);
        while (Listener* listener = raising.Next()) static_cast<Callee*>(listener)->Call(args...);
    }

private:
    struct Callee : Listener {
        virtual void Call(Args... args) = 0;
    };

    template <class Function>
    static std::unique_ptr<Listener> Wrap(Function function) {
        struct Wrapper final : Callee {
            explicit Wrapper(Function&& wrapped) : function(std::move(wrapped)) {}
            void Call(Args... args) override { function(args...); }
            Function function;
        };
        return std::unique_ptr<Listener>(new Wrapper(std::move(function)));
    }
};

}
