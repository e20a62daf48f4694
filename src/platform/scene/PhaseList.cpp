/*
 * Keeps each component's index in the component itself, so that leaving needs no search. A leaver
 * leaves a null, which holds the other indexes steady while Run is under way; the next Run closes
 * the gaps.
 */
#include "platform/scene/PhaseList.h"

namespace platform {

void PhaseList::Add(Component& component) {
    SlotOf(component) = static_cast<int>(_components.size());
    _components.push_back(&component);
}

void PhaseList::Remove(Component& component) {
    int& slot = SlotOf(component);
    // Both kNotListed and kSkipped are negative, so a skipped mark survives a later Remove.
    if (slot < 0) return;
    _components[slot] = nullptr;
    slot = Component::kNotListed;
    _hasGaps = true;
}

void PhaseList::Run() {
    if (_hasGaps) CloseGaps();
    for (size_t index = 0, count = _components.size(); index < count; ++index) {
        if (Component* component = _components[index]) component->RunPhase(_phase);
    }
}

void PhaseList::CloseGaps() {
    int kept = 0;
    for (int index = 0; index < std::ssize(_components); ++index) {
        Component* component = _components[index];
        if (component == nullptr) continue;
        if (kept != index) {
            // From A, null, C, the C moves to index 1, and its slot must follow.
            _components[kept] = component;
            SlotOf(*component) = kept;
        }
        ++kept;
    }
    _components.resize(kept);
    _hasGaps = false;
}

}
