#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace vehicles {

/// An automatic gearbox. It shifts up by the engine's revolutions, and down only when the car has all but stopped.
class Gearbox {
public:
    struct Setup {
        std::vector<float> ratios{1};  ///< at least one
        float shiftThreshold = 0;      ///< wheel rpm times the present ratio
        float stopSpeedThreshold = 0;
    };

    Gearbox() = default;
    explicit Gearbox(Setup setup) : _setup(std::move(setup)) {}

    /// Changes by one gear at the most.
    void Shift(float wheelRpm, float speedValue);
    float Ratio() const { return _setup.ratios[currentGear - 1]; }

private:
    Setup _setup;
    size_t currentGear = 1;  // counted from 1
};

}
