#pragma once

#include "platform/render/Daylight.h"
#include "platform/scene/Component.h"

namespace platform {

/// Gives its scene a sky, a sun and haze. Of several, the one enabled last holds.
class Sky final : public BuiltInComponent, public Daylight {
public:
    static void Describe(Schema<Sky>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}
