#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// Marks a look field: the right mouse button, held, is a finger on it, with the pointer captured.
class MouseLook final : public BuiltInComponent {};

}
