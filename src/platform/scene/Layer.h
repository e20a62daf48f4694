#pragma once

#include <cstdint>

namespace platform {

class Node;
struct Reading;

/// One of the layers that config.yaml names. Physics and cameras choose objects by layer.
struct Layer {
    static constexpr int kCount = 32;

    int index = 0;

    bool operator==(const Layer&) const = default;
};

struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static constexpr LayerMask Of(Layer layer) { return {1U << static_cast<unsigned>(layer.index)}; }

    constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask With(Layer layer) const { return {bits | Of(layer).bits}; }
    constexpr LayerMask Without(Layer layer) const { return {bits & ~Of(layer).bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// A layer's name.
void Read(const Node& node, Layer& layer, const Reading& reading);
/// A list of layers, `all`, or `{except: [...]}`.
void Read(const Node& node, LayerMask& mask, const Reading& reading);

}
