#pragma once

#include "Prelude.h"

namespace services {

/// Reports each whole minute spent in its scene, numbered over all launches.
class TimeEvents final : public Component {
public:
    void MinuteEvent();

private:
    void OnFrame() override;

    float _minuteCounter = 0;  // seconds
};

}
