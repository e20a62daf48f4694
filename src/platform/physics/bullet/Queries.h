#pragma once

#include <optional>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/physics/RayHit.h"
#include "platform/scene/Layer.h"

namespace platform::bullet {

class Actor;
class Simulation;
struct Solid;

// These take sound input, a ray of unit direction, and a simulation whose changes have been applied.

std::optional<RayHit> CastRay(Simulation& simulation, const Ray& ray, float length, LayerMask layers);

/// Finds what a vehicle can stand on: not itself or its riders, and no creature, alive or dead.
std::optional<RayHit> CastWheel(Simulation& simulation, const Actor& vehicle, const Ray& ray, float length);

std::vector<Ref<Collider>> Overlap(Simulation& simulation, const Solid& solid, LayerMask layers);

/// Moves an actor out of the static colliders that it is in, until it only just touches them.
void PushOutOfLevel(Simulation& simulation, Actor& actor);

}
