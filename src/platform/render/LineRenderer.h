#pragma once

#include <vector>

#include "platform/render/Visual.h"

namespace platform {

/// A glowing band through points of its object's space, always turned to the viewer. Widths are in world units.
class LineRenderer final : public Visual {
public:
    static void Describe(Schema<LineRenderer>& schema);

    Bounds WorldBounds() const override;
    void AddTo(Scenery& scenery) const override;

    std::vector<Vec3> points;
    float startWidth = 0.1F;
    float endWidth = 0.1F;

private:
    float core = 0.35F;  // the share of its width that burns white
};

}
