#pragma once

#include <optional>

#include "Prelude.h"
#include "platform/physics/RayHit.h"

namespace creatures {

/// Probes for the ground along its object's forward axis. A miss leaves the last hit as it is.
class LegRaycast final : public Component {
public:
    bool HasHit() const { return _hit.has_value(); }
    // Both throw until it has hit something.
    Vec3 Position() const { return _hit.value().point; }
    Vec3 Normal() const { return _hit.value().normal; }

    void OnDrawDebug() override;

private:
    void OnFrame() override;

    std::optional<RayHit> _hit;
};

}
