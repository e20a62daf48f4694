#pragma once

#include <span>
#include <vector>

#include "platform/ui/layout/Placement.h"

namespace platform {

class Canvas;

/// Everything that the canvases show, back to front. What is inactive or scaled to nothing is left out.
class Placements {
public:
    /// Lays out the canvases, which are given back to front.
    void Rebuild(std::span<Canvas* const> canvases);

    const std::vector<Placement>& All() const { return _all; }
    const Placement* Find(const SceneObject& object) const;

private:
    void Add(SceneObject& object, Placement placement);
    void AddChildren(const SceneObject& object, Placement placement);

    std::vector<Placement> _all;
};

}
