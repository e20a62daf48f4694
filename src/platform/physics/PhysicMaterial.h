#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/Schema.h"

namespace platform {

/// How the values of two touching materials become one. When they disagree, the later rule here holds.
enum class MaterialCombine { Average, Minimum, Multiply, Maximum };
EnumNames NamesOf(MaterialCombine);

/// How a collider's surface grips and bounces.
struct PhysicMaterial final : Asset {
    static void Describe(Schema<PhysicMaterial>& schema);

    /// The material of a collider that names none.
    static const PhysicMaterial& Default();

    float FrictionAgainst(const PhysicMaterial& other, bool isSliding) const;
    float BouncinessAgainst(const PhysicMaterial& other) const;

    float staticFriction = 0.6F;   ///< while the surfaces rest on each other
    float dynamicFriction = 0.6F;  ///< while they slide
    float bounciness = 0;
    MaterialCombine frictionCombine = MaterialCombine::Average;
    MaterialCombine bounceCombine = MaterialCombine::Average;
};

}
