#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/layout/Appearance.h"
#include "platform/ui/pointer/Pointer.h"

namespace platform {

class Image;

/// Reports completed taps. It dips and dims only in the picture: its object's scale and colours stay the game's.
/// It has no life-cycle callbacks of its own, so a subclass may override any of them.
class Button : public BuiltInComponent, public PointerHandler, public AppearanceSource {
public:
    static void Describe(Schema<Button>& schema);

    Event<> OnClick;
    /// While off it ignores taps, and still keeps them from what lies behind it.
    bool Interactable = true;

    /// The one named in the scene, or else the one on its own object. Throws if there is neither.
    Image& GetImage() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    Appearance GetAppearance() const override;

private:
    Ref<Image> image;
    float pressedScale = 0.92F;
    Color pressedColor{0.9F, 0.88F, 0.86F, 1};
    Color disabledColor{0.7F, 0.68F, 0.68F, 1};

    bool _isPressed = false;
};

}
