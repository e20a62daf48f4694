#pragma once

#include "platform/scene/Component.h"

namespace platform {

class Image;

/// A bar that shows a value between two limits by the fill of an image.
class Slider final : public BuiltInComponent {
public:
    static void Describe(Schema<Slider>& schema);

    float Value() const { return value; }
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    /// The value is kept within the limits.
    void SetValue(float newValue);
    void SetMaxValue(float newMax);

private:
    void OnCreate() override { SetValue(value); }

    Ref<Image> fill;
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
};

}
