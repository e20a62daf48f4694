#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace platform {

enum class OutlineMode {
    All,      // shows through whatever stands in front.
    Visible,  // only where the object itself is seen.
};

inline EnumNames NamesOf(OutlineMode) { return {"All", "Visible"}; }

/// While enabled, draws a line round the silhouette of what its object and those below it show.
/// A change shows in the next picture; there is nothing to refresh.
class Outline final : public BuiltInComponent {
public:
    static void Describe(Schema<Outline>& schema) {
        schema.Field("mode", &Outline::mode);
        schema.Field("width", &Outline::width).AtLeast(0);
        schema.Field("color", &Outline::color);
    }

    /// Its width over the picture's height.
    float ShareOfPicture() const { return width / kRowsOfReference; }

    OutlineMode mode = OutlineMode::All;
    float width = 2;  // in pixels of a picture 1440 high
    Color color;

private:
    static constexpr float kRowsOfReference = 1440;
};

}
