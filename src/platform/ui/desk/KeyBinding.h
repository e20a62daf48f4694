#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

/// Names the keys that are a finger on this control, while it is shown and nothing covers its middle.
/// `MouseLeft` counts only while the mouse is looking around, and so has nothing to point at.
class KeyBinding final : public BuiltInComponent {
public:
    static void Describe(Schema<KeyBinding>& schema);

    /// The first is the one that the hint shows.
    const std::vector<std::string>& Keys() const { return keys; }

private:
    std::string UnknownKey() const;

    std::vector<std::string> keys;
};

}
