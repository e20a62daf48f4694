#pragma once

#include "Prelude.h"

namespace model {

/// What a catalogue entry is. Url and Panel entries are only cells of the catalogue, and are never spawned.
enum class CreatedObjectType {
    Entity,
    Prop,
    Car,
    Helicopter,
    Tank,
    Projectile,
    Weapon,
    Plane,
    ExplosiveBarrel,
    Boss,
    Vornel,
    Entity2D,
    Ramp,
    Url,
    Panel,
};

inline EnumNames NamesOf(CreatedObjectType) {
    return {"Entity",          "Prop", "Car",    "Helicopter", "Tank", "Projectile", "Weapon", "Plane",
            "ExplosiveBarrel", "Boss", "Vornel", "Entity2D",   "Ramp", "Url",        "Panel"};
}

}
