#pragma once

#include "Prelude.h"

namespace services {

/// Hides its object until some days after it was first loaded. The day is stored under the object's name.
class DayCheck final : public Component {
public:
    static void Describe(Schema<DayCheck>& schema);

private:
    void OnStart() override;

    int _daysToActivate = 0;
};

}
