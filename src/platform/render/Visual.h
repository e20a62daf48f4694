#pragma once

#include "platform/core/Bounds.h"
#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace platform {

class Outline;
struct Scenery;

/// What all renderers have in common: something that cameras see while it is enabled.
class Visual : public BuiltInComponent {
public:
    static void Describe(Schema<Visual>& schema);

    /// The box, along the world's axes, round what it shows now. Empty if it shows nothing.
    virtual Bounds WorldBounds() const = 0;
    virtual void AddTo(Scenery& scenery) const = 0;

    /// The material colour, which multiplies the paint. Above 1 it brightens. Opaque shapes ignore its alpha.
    Color color;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The outline on its object or the nearest above, if that is switched on.
    const Outline* ShownOutline() const;

private:
    friend class Renderer;
    std::size_t _slot = 0;  // in the renderer's list
};

}
