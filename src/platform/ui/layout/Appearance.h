#pragma once

#include "platform/core/Color.h"

namespace platform {

/// How an object and all below it are drawn, over and above their own colours and scales.
struct Appearance {
    Color tint;
    float scale = 1;
};

/// A component that has a say in its object's appearance.
class AppearanceSource {
public:
    virtual Appearance GetAppearance() const = 0;

protected:
    ~AppearanceSource() = default;
};

}
