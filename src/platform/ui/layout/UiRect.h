#pragma once

#include "platform/core/Bounds.h"
#include "platform/scene/Component.h"
#include "platform/ui/layout/Anchors.h"
#include "platform/ui/layout/Insets.h"

namespace platform {

/// What knows how much room it wants: a text, a row, a grid.
class SizedContent {
public:
    /// `room` holds the size of each axis that is not being fitted.
    virtual Vec2 WantedSize(Vec2 room) const = 0;

protected:
    ~SizedContent() = default;
};

/// The axes on which a rectangle takes the size of its content.
enum class Fit { None, Width, Height, Both };
inline EnumNames NamesOf(Fit) { return {"None", "Width", "Height", "Both"}; }

/// A widget's rectangle, hung from anchors in its parent's. An object without one shares its parent's rectangle.
///
/// The object's local position is that of the pivot, seen from the parent's pivot. Layout only adds to it the distance
/// by which the rectangle's resting place has moved, so tweens and clips are free to move, turn and scale the object.
class UiRect final : public BuiltInComponent {
public:
    static void Describe(Schema<UiRect>& schema);

    Anchors Anchor;
    /// What it turns and scales about, in fractions of itself.
    Vec2 Pivot{0.5F};
    /// Holds on an axis whose anchors are one point; between two, it fills their span less its margin.
    Vec2 Size{100};
    Fit FitToContent = Fit::None;

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// In its own space, as last laid out.
    const Rect& Area() const { return _area; }
    /// Whether a row, column or grid on its parent leaves it to its anchors.
    bool IgnoresLayout() const { return ignoreLayout; }

    Vec2 SizeWithin(const Rect& parentArea) const;
    void HangIn(const Rect& parentArea);
    /// Takes exactly this part of the parent's space, whatever its anchors.
    void Occupy(const Rect& slot);

private:
    void Settle(Vec2 restingPlace, Vec2 size);

    Vec2 at{0};
    Insets margin;
    bool ignoreLayout = false;

    Vec2 _restingPlace{0};
    Rect _area;
};

}
