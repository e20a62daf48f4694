/*
 * Runs a chase in which Detour's crowd moves the fighters and Bullet's capsules trail after them.
 * The constructor fills two lists in step, so that slot n of the crowd is element n of
 * `_fighters`. A frame takes the physics steps first, then lets the fighters ask for a velocity or
 * a path, then moves the crowd, and last puts the capsules where the agents ended up. Positions
 * are read from the crowd, not from Bullet.
 */
#include "BareChase.h"

#include <glm/gtc/type_ptr.hpp>

#include "app/Launch.h"
#include "platform/navigation/BakeSettings.h"
#include "platform/navigation/detour/Bake.h"
#include "platform/physics/bullet/Conversions.h"

namespace bench {
namespace {

using bullet::ToBullet;

const Bounds kWalkable{{-66, -12, -54}, {66, 12, 78}};
constexpr float kRadius = 0.4F;
constexpr float kHeight = 1.8F;
constexpr float kAcceleration = 24;
constexpr float kNeighbourRange = 1;
constexpr float kSeparationWeight = 2;
constexpr float kGroundRay = 0.5F;
constexpr int kFramesBetweenLooks = 10;
constexpr int kFramesBetweenBlows = 45;

}

BareChase::BareChase(std::span<const LevelSolid> level, int size, const model::MovementSettings& walking)
    : _walking(walking), _world(level), _mesh(detour::Bake(level, kWalkable, {})) {
    _crowd->init(size, kRadius, _mesh.get());
    const dtCrowdAgentParams agent{.radius = kRadius,
                                   .height = kHeight,
                                   .maxAcceleration = kAcceleration,
                                   .maxSpeed = walking.MovementSpeed,
                                   .collisionQueryRange = kNeighbourRange,
                                   .separationWeight = kSeparationWeight,
                                   .updateFlags = DT_CROWD_SEPARATION};
    Random random(1);
    for (int member = 0; member < size; ++member) {
        const Vec3 place = PlaceInArmies(member, size);
        _crowd->addAgent(&place.x, &agent);
        // Bullet's capsule height leaves out the round ends: 1.8 - 2 * 0.4 = 1.
        btRigidBody& capsule = _world.Add(std::make_unique<btCapsuleShape>(kRadius, kHeight - 2 * kRadius),
                                          btTransform(btQuaternion::getIdentity(), ToBullet(place)), 0,
                                          btBroadphaseProxy::KinematicFilter, btBroadphaseProxy::DefaultFilter);
        capsule.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        // The world refreshes the bounds of active bodies only, so a sleeping capsule would be
        // left behind in the broadphase.
        capsule.forceActivationState(DISABLE_DEACTIVATION);
        // Doubling the draw gives a red member an even, blue target, and the added 1 gives a blue
        // member an odd, red one: a draw of 7 makes 14 or 15.
        _fighters.push_back({&capsule, 2 * random.Range(0, size / 2) + (IsBlue(member) ? 1 : 0)});
    }
}

void BareChase::RunFrame() {
    ++_frame;
    const int size = static_cast<int>(_fighters.size());
    for (int steps = _world.RunFrame(); steps > 0; --steps) {
        for (int index = 0; index < size; ++index) {
            const Vec3 feet = PositionOf(index);
            // The answer is dropped, as the ray is cast for its cost.
            _world.HitsLevel(ToBullet(feet), ToBullet(feet - kUp * kGroundRay));
        }
    }
    for (int index = 0; index < size; ++index) Steer(index);
    _crowd->update(app::kFixedFrame, nullptr);
    for (int index = 0; index < size; ++index) {
        _fighters[index].capsule->getWorldTransform().setOrigin(ToBullet(PositionOf(index) + kUp * (kHeight / 2)));
    }
}

int BareChase::CountWithinReach() const {
    int count = 0;
    for (int index = 0; index < std::ssize(_fighters); ++index) count += IsWithinReach(index) ? 1 : 0;
    return count;
}

Vec3 BareChase::PositionOf(int fighter) const { return glm::make_vec3(_crowd->getAgent(fighter)->npos); }

bool BareChase::IsWithinReach(int fighter) const {
    return glm::distance(PositionOf(fighter), PositionOf(_fighters[fighter].target)) <= _walking.StoppingDistance;
}

/// Straight at the target while the way is clear; otherwise along a path, planned anew only when the goal has moved.
void BareChase::Steer(int index) {
    Fighter& fighter = _fighters[index];
    const Vec3 position = PositionOf(index);
    const Vec3 goal = PositionOf(fighter.target);
    const bool isWithinReach = IsWithinReach(index);
    // Adding the index spreads the blows over the frames: fighter 7 strikes on frames 38, 83 and
    // so on.
    if (isWithinReach && (_frame + index) % kFramesBetweenBlows == 0) _fighters[fighter.target].target = index;

    if (!isWithinReach && (_frame + index) % kFramesBetweenLooks == 0) {
        dtRaycastHit hit{};
        _crowd->getNavMeshQuery()->raycast(_crowd->getAgent(index)->corridor.getFirstPoly(), &position.x, &goal.x,
                                           _crowd->getFilter(0), 0, &hit);
        // Detour sets t to the largest float when the ray reaches the goal, and to 1 or less when
        // a wall stops it.
        fighter.seesTarget = hit.t > 1;
    }
    if (isWithinReach || fighter.seesTarget) {
        const Vec3 velocity = isWithinReach ? Vec3(0) : Normalized(Flattened(goal - position)) * _walking.MovementSpeed;
        _crowd->requestMoveVelocity(index, &velocity.x);
        // A velocity request replaces the path, so the infinite goal forces a new plan once sight
        // is lost.
        fighter.plannedGoal = Vec3(kInfinity);
    } else if (glm::distance(goal, fighter.plannedGoal) > std::max(1.0F, glm::distance(position, goal) / 4)) {
        // The goal may drift by a quarter of the distance before a new plan: 5 at a distance of
        // 20, but 1 at 4 or nearer. The target's own polygon saves a search for the one under the
        // goal.
        _crowd->requestMoveTarget(index, _crowd->getAgent(fighter.target)->corridor.getFirstPoly(), &goal.x);
        fighter.plannedGoal = goal;
    }
}

}
