#pragma once

#include "platform/assets/Content.h"

namespace platform {

/// Loads every file of the content folder and builds every scene and template, without running any component.
/// Returns all that is wrong.
ContentError CheckContent(Content& content);

}
