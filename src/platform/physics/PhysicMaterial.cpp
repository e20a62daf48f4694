/*
 * Works out the friction and bounciness of a contact from its two materials. Both lookups pick one
 * rule for the pair and hand it to Combine, so the result is the same whichever material asks.
 */
#include "platform/physics/PhysicMaterial.h"

#include <algorithm>

namespace platform {
namespace {

// For 0.6 and 0.2 the rules give Average 0.4, Minimum 0.2, Multiply 0.12 and Maximum 0.6.
float Combine(float a, float b, MaterialCombine rule) {
    switch (rule) {
        case MaterialCombine::Minimum: return std::min(a, b);
        case MaterialCombine::Multiply: return a * b;
        case MaterialCombine::Maximum: return std::max(a, b);
        case MaterialCombine::Average: break;
    }
    return (a + b) / 2;
}

}

EnumNames NamesOf(MaterialCombine) { return {"Average", "Minimum", "Multiply", "Maximum"}; }

void PhysicMaterial::Describe(Schema<PhysicMaterial>& schema) {
    schema.Field("staticFriction", &PhysicMaterial::staticFriction).AtLeast(0);
    schema.Field("dynamicFriction", &PhysicMaterial::dynamicFriction).AtLeast(0);
    schema.Field("bounciness", &PhysicMaterial::bounciness).AtLeast(0).AtMost(1);
    schema.Field("frictionCombine", &PhysicMaterial::frictionCombine);
    schema.Field("bounceCombine", &PhysicMaterial::bounceCombine);
}

const PhysicMaterial& PhysicMaterial::Default() {
    static const PhysicMaterial material;
    return material;
}

float PhysicMaterial::FrictionAgainst(const PhysicMaterial& other, bool isSliding) const {
    const auto friction = isSliding ? &PhysicMaterial::dynamicFriction : &PhysicMaterial::staticFriction;
    // The larger enumerator wins, so reordering MaterialCombine would change results. Average
    // against Multiply multiplies: 0.6 and 0.5 make 0.3.
    return Combine(this->*friction, other.*friction, std::max(frictionCombine, other.frictionCombine));
}

float PhysicMaterial::BouncinessAgainst(const PhysicMaterial& other) const {
    return Combine(bounciness, other.bounciness, std::max(bounceCombine, other.bounceCombine));
}

}
