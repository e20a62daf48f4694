/*
 * Holds a value between two limits and, whenever it is set, writes its share of the range to the
 * fill image.
 */
#include "platform/ui/widgets/Slider.h"

#include <algorithm>

#include "platform/ui/widgets/Image.h"

namespace platform {

void Slider::Describe(Schema<Slider>& schema) {
    schema.Field("fill", &Slider::fill);
    schema.Field("min", &Slider::minValue);
    schema.Field("max", &Slider::maxValue);
    schema.Field("value", &Slider::value);
    schema.Check([](const Slider& slider) { return slider.minValue <= slider.maxValue ? "" : "min is above max"; });
}

void Slider::SetValue(float newValue) {
    value = std::clamp(newValue, minValue, maxValue);
    // From 0 to 50, a value of 20 fills 0.4. Equal limits would divide by zero, so they show an
    // empty bar.
    if (fill) fill->FillAmount = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
}

void Slider::SetMaxValue(float newMax) {
    maxValue = std::max(newMax, minValue);
    // Setting the value again brings it under a lowered maximum and refreshes the fill.
    SetValue(value);
}

}
