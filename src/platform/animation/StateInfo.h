#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

/// The hash by which states and parameters are known. It is always positive, which leaves 0 and -1 free to mean "none".
constexpr int StringToHash(std::string_view name) {
    uint32_t hash = 2166136261U;  // FNV-1a
    for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619U;
    return static_cast<int>(hash % INT32_MAX) + 1;
}

/// Which state an animator is in, and how far through it.
struct StateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;      // of the controller's name, a dot and the state's name
    float normalizedTime = 0;  // in lengths of the state's clip; it counts on past 1
};

}
