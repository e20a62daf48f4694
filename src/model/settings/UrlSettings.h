#pragma once

#include <string>

#include "Prelude.h"

namespace platform {
class Sprite;
}

namespace model {

/// A catalogue cell that opens a link.
struct UrlSettings {
    static void Describe(Schema<UrlSettings>& schema);

    std::string TargetURL;
    const Sprite* UrlIcon = nullptr;
};

}
