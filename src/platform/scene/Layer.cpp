/*
 * Reads layer names from content into an index or a bit mask, using the layers listed in
 * WorldSettings.
 */
#include "platform/scene/Layer.h"

#include <fmt/format.h>

#include "platform/assets/Content.h"
#include "platform/scene/WorldSettings.h"

namespace platform {

void Read(const Node& node, Layer& layer, const Reading& reading) {
    const auto& settings = reading.content.Settings<WorldSettings>();
    const std::optional<Layer> found = settings.FindLayer(node.Text());
    if (!found) node.FailExpecting(fmt::format("one of the layers {}", fmt::join(settings.layers, ", ")));
    layer = *found;
}

void Read(const Node& node, LayerMask& mask, const Reading& reading) {
    if (node.IsScalar() && node.Text() == "all") {
        mask = LayerMask::All();
    } else if (node.IsMap()) {
        node.AllowOnlyKeys({"except"});
        // Layers 0 and 2 give the bits 5, and flipped 0xFFFFFFFA. Bits of indexes that have no
        // name are set as well.
        mask = {~ReadAs<LayerMask>(node.At("except"), reading).bits};
    } else {
        mask = {};
        for (const Node& item : node.Items()) mask = mask.With(ReadAs<Layer>(item, reading));
    }
}

}
