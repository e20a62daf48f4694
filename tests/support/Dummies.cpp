/*
 * Writes a `Dummy` out as the text of one YAML catalogue entry. `Entry` fills in the numbers and
 * calls `ModelOf`, which joins the constant fragments into a model that the entry carries in
 * place. Fragments are pasted one after another, so each ends with a comma to let the next follow.
 */
#include "support/Dummies.h"

namespace support {
namespace {

using model::CreatedObjectType;

// The event keys are fractions of the clip: with a length of 0.5 s, `OnAttack` comes at 0.25 s and
// `OnAttackEnded` at 0.475 s. The swing repeats for as long as `IsAttack` stays set.
constexpr std::string_view kCommonComponents = R"(
    AudioSource,
    CreatedObjectsEvents: {clips: [sounds/steps/light-1], attackClip: sounds/creatures/punch},
    Animator: {controller: {
        parameters: [IsMove, IsAttack, IsDead, IsDamaged],
        states: [
            {name: Idle, clip: {length: 1, loop: true}, transitions: [{to: Swing, when: [IsAttack], fade: 0}]},
            {name: Swing, transitions: [{to: Idle, unless: [IsAttack], fade: 0}],
             clip: {length: 0.5, loop: true, events: {0: OnAttackStart, 0.5: OnAttack, 0.95: OnAttackEnded}}}]}},)";

constexpr std::string_view kBones = R"(
    {name: Hips, position: [0, 1, 0], layer: Ragdoll, components: [RigidBody: {mass: 5}, SphereCollider: {radius: 0.3}],
     children: [{name: Head, position: [0, 0.6, 0],
                 components: [RigidBody: {mass: 5}, SphereCollider: {radius: 0.2}, CharacterJoint]}]},)";

// `Foot`, `Probe`, `RedMarker` and `BlueMarker` are names of objects in `kVornelChildren`; rename
// them in both places.
constexpr std::string_view kVornelComponents = R"(
    CreatedObject: {attackCenter: ., OutFromControlPosition: .},
    SphereCollider: {enabled: false, radius: 0.5, center: [0, 0.5, 0]}, RigidBody, NavAgent,
    Mech: {legs: [{Leg: Foot, Raycast: Probe}], redTeamParticle: RedMarker, blueTeamParticle: BlueMarker},)";

constexpr std::string_view kVornelChildren = R"(
    {name: RedMarker, active: false}, {name: BlueMarker, active: false},
    {name: Probe, position: [1, 1, 0], rotation: [90, 0, 0], components: [LegRaycast]},
    {name: Foot, components: [AudioSource, StepSoundSource: {stepClips: [sounds/steps/light-1]},
                              LegTarget: {stepSpeed: 4, stepCurve: [[0, 0]]}]},)";

std::string ModelOf(const Dummy& dummy) {
    std::string components(kCommonComponents);
    std::string children;
    if (dummy.kind == CreatedObjectType::Entity2D) components += "SpriteRenderer,";
    // Tested before `ragdoll`, which is true by default, so a Vornel never gets the bones. An
    // Entity2D does get them, unless `ragdoll` is turned off.
    if (dummy.kind == CreatedObjectType::Vornel) {
        components += kVornelComponents;
        children += kVornelChildren;
    } else if (dummy.ragdoll) {
        components += "RagdollOperations: {refreshOnAwake: true},";
        children += kBones;
    }
    // Doubled braces come out as single ones. The fragments go in as arguments, so their own
    // braces need no doubling.
    return fmt::format("{{name: Dummy, layer: Creature, components: [{}], children: [{}]}}", components, children);
}

}

std::string Dummy::Entry() const {
    // `delay` fills both limits, which leaves no room for chance in the pause between attacks.
    const std::string fighting = fmt::format(R"(
        MovementSettings: {{MovementSpeed: {}, AngularSpeed: 360, StoppingDistance: 1.5, StoppingDistanceBonus: 0.5,
                            MaxRandomDistance: 8}},
        AttackSettings: {{MinDamage: {}, MaxDamage: 5000, MinDamageMultiplier: 0.8, MaxDamageMultiplier: 1.2,
                          AttackDelayMin: {}, AttackDelayMax: {}, UpgradeMultiplier: 0.5}})",
                                             speed, damage, delay, delay);
    // A boss carries the fighting settings inside `BossSettings`, the other kinds at the top
    // level. The name is looked up by the value of `kind`, so `NamesOf` must list the names in the
    // enum's order, from 0.
    return fmt::format(R"({{
        modelName: Dummy, createdObjectType: {}, model: {}, ModelCellScale: 1, {},
        HealthSettings: {{StartHealth: {}, UpgradeMultiplier: 0.5, BloodParticles: [effects/hit-stars]}},
        Entity2dSettings: {{EntitySprite: sprites/icons/star, EntitySpriteScale: 2, EntitySpriteOffset: [0, 1, 0],
                            EntityClip: sounds/voices/mumble, EntityColliderSize: 1, EntityColliderCenter: [0, 0.5, 0]}},
        {}}})",
                       NamesOf(kind).at(static_cast<size_t>(kind)), ModelOf(*this),
                       kind == CreatedObjectType::Boss ? "BossSettings: {BossScale: 3, " + fighting + "}" : fighting,
                       health, more);
}

}
