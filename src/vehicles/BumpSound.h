#pragma once

#include "Prelude.h"

namespace platform {
class AudioSource;
class RigidBody;
}

namespace vehicles {

/// Sounds the source beside it when the body above it is stopped short, by a wall or by a landing. The harder, the
/// louder.
class BumpSound final : public Component {
public:
    static void Describe(Schema<BumpSound>& schema);

private:
    void OnEnable() override;
    void OnPhysicsStep() override;

    // Changes of velocity within one physics step, in units a second.
    float faintest = 1;
    float loudest = 1;

    Ref<AudioSource> _source;
    Ref<RigidBody> _body;
    Vec3 _lastVelocity{0};
};

}
