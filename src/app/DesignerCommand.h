#pragma once

#include <string_view>

#include "platform/scene/Scene.h"

namespace app {

/// Runs "Object/Path:Title", a command that a component of that object offers to designers.
/// Throws, listing the commands that the scene offers, if there is no such one.
void RunDesignerCommand(const platform::Scene& scene, std::string_view command);

}
