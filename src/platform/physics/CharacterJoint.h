#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {

class RigidBody;
namespace bullet {
class Actor;
class Link;
}

/// A ragdoll's ball joint: hangs its object's body from another body. Its limits are measured from the pose in which
/// the two were created. It holds only while both are simulated, and they do not collide with each other.
class CharacterJoint final : public BuiltInComponent {
public:
    static void Describe(Schema<CharacterJoint>& schema);

    CharacterJoint();
    ~CharacterJoint() override;

    /// Kept for designers and tools only: Bullet has no projection or preprocessing, and corrects drift by itself.
    bool EnableProjection = false;
    bool EnablePreprocessing = true;
    float ProjectionDistance = 0.1F;
    float ProjectionAngle = 180;

private:
    friend class bullet::Actor;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Makes the constraint, if it is missing and both bodies are simulated.
    void Connect();
    void Disconnect();

    Ref<RigidBody> connectedBody;  // by default the nearest body above
    Vec3 anchor{0};
    Vec3 axis = kUp;          // along the limb
    Vec3 swingAxis = kRight;  // the hinge of its main swing
    float minSwing = -45;     // degrees, like the three below
    float maxSwing = 45;
    float sideSwing = 30;
    float twist = 20;

    Ref<RigidBody> _body;
    Quat _restRotation = kNoRotation;  // in the connected body's space
    std::unique_ptr<bullet::Link> _link;
};

}
