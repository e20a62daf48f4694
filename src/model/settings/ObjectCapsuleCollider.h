#pragma once

#include "Prelude.h"

namespace model {

/// A creature's own capsule, in place of its root template's.
struct ObjectCapsuleCollider {
    static void Describe(Schema<ObjectCapsuleCollider>& schema);

    bool NeedToChangeCapsuleCollider = false;
    Vec3 ColliderCenter{0};
    float Radius = 0;
    float Height = 0;
};

}
