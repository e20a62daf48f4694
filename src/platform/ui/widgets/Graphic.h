#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace platform {

class Painter;

/// Something that a canvas draws in its object's rectangle, over its parent and its earlier siblings.
class Graphic : public BuiltInComponent {
public:
    static void Describe(Schema<Graphic>& schema) { schema.Field("color", &Graphic::Tint); }

    /// A text's colour; what an image's sprite is multiplied by.
    Color Tint;

    virtual void Paint(const Painter& painter) const = 0;
};

}
