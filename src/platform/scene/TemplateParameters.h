#pragma once

#include "platform/assets/Node.h"

namespace platform {

/// A template's document with each `$name` replaced by its value in `given` (a map, or null), or else by the default
/// that the document declares under `parameters`. `-$name` is the negative of a number.
/// What holds no parameter keeps its identity, so that assets written in place stay shared.
Node ApplyParameters(const Node& document, const Node* given);

}
