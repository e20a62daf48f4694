/*
 * Moves the gear by wheel rpm and speed, within the range that Ratio() can index.
 */
#include "vehicles/car/Gearbox.h"

namespace vehicles {

void Gearbox::Shift(float wheelRpm, float speedValue) {
    // At ratio 3 and threshold 5000, 1700 wheel rpm gives 5100 and shifts up.
    if (currentGear < _setup.ratios.size() && wheelRpm * Ratio() > _setup.shiftThreshold) {
        ++currentGear;
    } else if (currentGear > 1 && speedValue < _setup.stopSpeedThreshold) {
        --currentGear;
    }
}

}
