/*
 * Compares templates with what the set-up steps require of them, before anything is instantiated.
 * Both functions run an Inspection over the top object of a template, choose the expectations by
 * kind, and return what the Inspection noted. The lists here mirror the Require calls and field
 * uses in the set-up steps, so a change to one calls for a change to the other. Kinds without a
 * case add no components to the list.
 */
#include "model/spawner/TemplateContracts.h"

#include <vector>

#include "creatures/body/RagdollOperations.h"
#include "creatures/combat/CreatedObjectsEvents.h"
#include "creatures/mech/Mech.h"
#include "creatures/singers/Entity2dBehaviour.h"
#include "model/CreatedObject.h"
#include "model/CreatedObject_SO.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "player/weapons/WeaponBehaviour.h"
#include "vehicles/aircraft/HelicopterWeapons.h"
#include "vehicles/aircraft/PlaneMovement.h"
#include "vehicles/car/JsVehicleController.h"
#include "vehicles/tank/TankTurretShoot.h"

namespace model {
namespace {

using namespace creatures;
using namespace vehicles;

/// Notes what the top object of a template does not have.
class Inspection {
public:
    // Keeps a reference into the template, which must outlive the inspection.
    explicit Inspection(const Template& source) : _top(source.Root()) {}

    // The fold checks the types from left to right, so missing ones are reported in the order in
    // which they are listed.
    template <class... Components>
    void Expect() {
        (Expect(_top.Has<Components>(), TypeName(typeid(Components))), ...);
    }

    void Expect(bool present, std::string what) {
        if (!present) _missing.push_back(std::move(what));
    }

    /// A field that its CreatedObject, if it has one, must set.
    void ExpectField(std::string_view name) {
        // Reads the stored recipe, not a live object. A field that is absent and one that is
        // stored as null both count as missing. Without a CreatedObject nothing is noted, so a
        // caller that needs one must expect it separately.
        const ComponentRecipe* createdObject = _top.Find<CreatedObject>();
        if (createdObject == nullptr) return;
        const Node* value = createdObject->fields.Find(name);
        Expect(value != nullptr && !value->IsNull(), fmt::format("CreatedObject.{}", name));
    }

    // The two fields asked of entities, 2D entities and Vornels.
    void ExpectControllable() {
        ExpectField("attackCenter");
        ExpectField("OutFromControlPosition");
    }

    // For an Entity root that lacks only these two, the result is "CreatedObject.ModelParent,
    // CreatedObject.attackCenter".
    std::string Missing() const { return fmt::to_string(fmt::join(_missing, ", ")); }

private:
    const ObjectRecipe& _top;
    std::vector<std::string> _missing;
};

}

// ModelParent is asked of every kind, even those that the switch passes over, such as Weapon.
std::string MissingFromRoot(CreatedObjectType type, const Template& root) {
    using enum CreatedObjectType;
    Inspection inspection(root);
    inspection.ExpectField("ModelParent");
    if (type == Entity || type == Entity2D) inspection.ExpectControllable();
    switch (type) {
        case Entity:
        case Boss:
        case Prop:
        case Ramp:
        case ExplosiveBarrel: inspection.Expect<CapsuleCollider, RigidBody, NavAgent>(); break;
        // These kinds live on their model, and their set-up destroys the root's collider whatever
        // its shape, so any Collider will do. The body is still needed: an aircraft copies its
        // mass from it.
        case Vornel:
        case Car:
        case Tank:
        case Helicopter:
        case Plane: inspection.Expect<Collider, RigidBody, NavAgent>(); break;
        case Entity2D: inspection.Expect<Entity2dBehaviour, AudioSource, BoxCollider, RigidBody, NavAgent>(); break;
        case Projectile: inspection.Expect<CapsuleCollider, RigidBody>(); break;
        default: break;
    }
    return inspection.Missing();
}

// Dereferences the entry's model at once, hence the need for one.
std::string MissingFromModel(const CreatedObject_SO& entry) {
    using enum CreatedObjectType;
    Inspection inspection(*entry.Model());
    const std::vector<ObjectRecipe>& children = entry.Model()->Root().children;
    switch (entry.GetCreatedObjectType()) {
        case Entity: inspection.Expect<Animator, CreatedObjectsEvents>(); break;
        case Boss: inspection.Expect<Animator, CreatedObjectsEvents, RagdollOperations>(); break;
        case Entity2D: inspection.Expect<SpriteRenderer, Animator, CreatedObjectsEvents>(); break;
        case Vornel:
            // The CreatedObject is expected by name here, because ExpectControllable stays silent
            // when there is none.
            inspection
                .Expect<CreatedObject, Mech, SphereCollider, RigidBody, NavAgent, Animator, CreatedObjectsEvents>();
            inspection.ExpectControllable();
            break;
        case Weapon: inspection.Expect<player::WeaponBehaviour>(); break;
        case Car: inspection.Expect<RigidBody, BoxCollider, JsVehicleController>(); break;
        case Tank: inspection.Expect<RigidBody, BoxCollider, JsVehicleController, TankTurretShoot>(); break;
        case Helicopter: inspection.Expect<HelicopterMovement, HelicopterWeapons>(); break;
        case Plane: inspection.Expect<PlaneMovement, HelicopterWeapons>(); break;
        case Prop:
            // SetUpProp looks for a Visual only when this flag is set, so a prop without the flag
            // may lack one.
            if (entry.NeedBoxColliderForProps) inspection.Expect<Visual>();
            break;
        case Ramp:
            // The emptiness test must come first, as front() on an empty vector is undefined.
            // SetupRamp measures this first child, not the model itself.
            inspection.Expect(!children.empty() && children.front().Has<Visual>(), "a first child with a Visual");
            break;
        default: break;
    }
    return inspection.Missing();
}

}
