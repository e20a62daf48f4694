#pragma once

#include <cstdint>
#include <iterator>

#include "platform/core/Math.h"

namespace platform {

/// A random source that gives the same draws for the same seed on every machine.
class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    /// Both ends are included.
    float Range(float from, float to);
    /// The upper end is excluded; an empty range gives `from`.
    int Range(int from, int to);
    Vec3 InsideUnitSphere();

    /// One element of a list that is not empty.
    const auto& Pick(const auto& list) { return list.at(Range(0, static_cast<int>(std::size(list)))); }

private:
    uint32_t Next();

    uint64_t _state;
};

}
