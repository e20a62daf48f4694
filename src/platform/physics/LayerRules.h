#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "platform/scene/Layer.h"

namespace platform {

/// Which layers' colliders meet. It is always mutual, and at first all do.
class LayerRules {
public:
    LayerRules() { _met.fill(LayerMask::All()); }

    void Set(Layer first, Layer second, bool meet) {
        Row(first) = meet ? Row(first).With(second) : Row(first).Without(second);
        Row(second) = meet ? Row(second).With(first) : Row(second).Without(first);
    }

    /// The layers that at least one of `layers` meets.
    LayerMask MetBy(LayerMask layers) const {
        LayerMask met;
        for (std::uint32_t left = layers.bits; left != 0; left &= left - 1) {
            met.bits |= _met[static_cast<std::size_t>(std::countr_zero(left))].bits;
        }
        return met;
    }

    bool Meet(Layer first, Layer second) const { return MetBy(LayerMask::Of(first)).Contains(second); }

private:
    LayerMask& Row(Layer layer) { return _met[static_cast<std::size_t>(layer.index)]; }

    std::array<LayerMask, Layer::kCount> _met;
};

}
