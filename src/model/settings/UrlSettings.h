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

/// Written as its fields, or as the tag of a promoted game, which stands for that game's store page and icon.
void Read(const Node& node, UrlSettings& settings, const Reading& reading);

}
