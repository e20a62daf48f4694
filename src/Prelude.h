#pragma once

// What nearly every file of the game uses of the engine, under its plain names.

#include "platform/async/Task.h"
#include "platform/async/Tween.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

// clang-format off
namespace app { using namespace platform; }
namespace creatures { using namespace platform; }
namespace model { using namespace platform; }
namespace modes { using namespace platform; }
namespace player { using namespace platform; }
namespace services { using namespace platform; }
namespace shell { using namespace platform; }
namespace utilities { using namespace platform; }
namespace vehicles { using namespace platform; }
// clang-format on
