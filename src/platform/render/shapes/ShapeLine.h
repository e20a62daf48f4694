#pragma once

#include <vector>

#include "platform/assets/Read.h"
#include "platform/render/shapes/Primitive.h"

namespace platform {

/// The primitives that one line of a mesh stands for, with all its copies. See docs/rendering.md.
std::vector<Primitive> ReadShapeLine(const Node& node, const Reading& reading);

}
