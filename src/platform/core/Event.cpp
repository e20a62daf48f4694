/*
 * Holds subscriptions in order, each alive as long as its owner's lifetime. Unsubscribing only
 * empties the owner and leaves the entry in place, so indices stay valid during a raise; `Add`
 * later sweeps out the dead entries. A raise shares the state and walks it by index.
 */
#include "platform/core/Event.h"

#include <algorithm>

namespace platform {

ListenerList::~ListenerList() = default;

size_t ListenerList::ListenerCount() const {
    if (!_state) return 0;
    return std::ranges::count_if(_state->listeners, [](const auto& listener) { return listener->owner.IsAlive(); });
}

void ListenerList::UnsubscribeAll(const Referable& owner) {
    if (!_state) return;
    for (const auto& listener : _state->listeners) {
        if (listener->owner == owner.GetLifetime()) listener->owner = {};
    }
}

void ListenerList::Add(const Referable& owner, const MethodKey& method, std::unique_ptr<Listener> listener) {
    if (!_state) _state = std::make_shared<State>();
    auto& listeners = _state->listeners;
    // Sweeping only when the list would have to grow keeps subscribing cheap and the list bounded.
    if (listeners.size() == listeners.capacity() && _state->raising == 0) {
        // Skipped during a raise, when erasing would shift entries under its index or destroy the
        // listener being called.
        std::erase_if(listeners, [](const auto& old) { return !old->owner.IsAlive(); });
    }
    listener->owner = owner.GetLifetime();
    listener->method = method;
    listeners.push_back(std::move(listener));
}

void ListenerList::RemoveLast(const Referable& owner, const MethodKey& method) {
    if (!_state) return;
    // Searched from the back, so that the latest of equal subscriptions ends first.
    for (size_t index = _state->listeners.size(); index-- > 0;) {
        Listener& listener = *_state->listeners[index];
        if (listener.owner == owner.GetLifetime() && listener.method == method) {
            listener.owner = {};
            return;
        }
    }
}

ListenerList::Raising::Raising(std::shared_ptr<State> state)
    : _state(std::move(state)), _end(_state->listeners.size()) {
    // Counted rather than flagged, because a listener may raise the same event again.
    ++_state->raising;
}

ListenerList::Listener* ListenerList::Raising::Next() {
    while (_next < _end) {
        // The pointer stays good if a listener subscribes another: the vector may move, but the
        // listeners are held apart from it.
        Listener* listener = _state->listeners[_next++].get();
        if (listener->owner.IsAlive()) return listener;
    }
    return nullptr;
}

}
