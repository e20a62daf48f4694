#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace platform {

/// The running components that take part in one phase, in the order they joined. It may change while it runs.
class PhaseList {
public:
    explicit PhaseList(Phase phase) : _phase(phase) {}

    void Add(Component& component);
    void Remove(Component& component);
    /// Those that join during the run wait for the next one.
    void Run();

private:
    int& SlotOf(Component& component) const { return component._phaseSlots[static_cast<size_t>(_phase)]; }
    void CloseGaps();

    Phase _phase;
    std::vector<Component*> _components;  // null where one has left
    bool _hasGaps = false;
};

}
