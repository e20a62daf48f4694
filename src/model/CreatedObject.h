#pragma once

#include "Prelude.h"
#include "model/CreatedObjectTeamType.h"
#include "model/IDraggable.h"
#include "platform/inject/Container.h"

namespace platform {
class AudioClip;
class AudioSource;
class Camera;
class Outline;
class RigidBody;
}

namespace creatures {
class CreatedEntityObjectActionBehaviour;
class CreatedEntityObjectAttack;
class CreatedEntityObjectMovement;
class CreatedObjectEmoji;
class CreatedObjectHealth;
class CreatedObjectLevel;
}

namespace model {

class CreatedObject_SO;
class CreatedObjectsCollection;

/// Makes an object a spawned one: knows its kind, its entry and its behaviours, and lets it be carried and controlled.
/// It sits on the root, except for vehicles and the Vornel, whose live one is on the model.
class CreatedObject final : public Component, public IDraggable, public IInjectable {
public:
    /// What the set-up has made for it. A kind leaves out what it does not have.
    struct Parts {
        Outline* outline = nullptr;
        creatures::CreatedObjectHealth* health = nullptr;
        creatures::CreatedObjectEmoji* emoji = nullptr;
        creatures::CreatedObjectLevel* level = nullptr;
        SceneObject* redTeamParticle = nullptr;  // with the blue one, in place of the template's pair
        SceneObject* blueTeamParticle = nullptr;
        CreatedObjectsCollection* collection = nullptr;
    };

    static void Describe(Schema<CreatedObject>& schema);
    void Inject(Container& container) override;

    /// The last step of a set-up. Until then it reads as an Entity without an entry.
    void SetUp(const CreatedObject_SO& data, const Parts& parts);
    /// Grows to `scale`, or to 1 if that is more.
    void AddScale(float scale);
    /// Starts a sound that loops where the object is; nothing for null.
    void SetupAudioSource(const AudioClip* clip);

    void EnableOutline();
    void DisableOutline();

    /// The player takes this creature over.
    void OnControl(Camera& controlCamera);
    void OnControlCancel();

    /// Takes this creature out of the registry.
    void DeleteEntity();

    void OnDragStart(SceneObject& parent) override;
    void OnDragEnd() override;
    SceneObject& GetDraggableTransform() override { return Object(); }
    bool IsDragging() const override { return _isDragging; }
    model::CreatedObjectType GetType() const override { return CreatedObjectType; }
    CreatedObject* GetObject() override { return this; }

    Ref<SceneObject> ModelParent;
    /// Where the player reappears when control of this creature ends.
    Ref<SceneObject> OutFromControlPosition;

    // Only creatures have these five.
    Ref<creatures::CreatedEntityObjectAttack> Attack;
    Ref<creatures::CreatedObjectHealth> Health;
    Ref<creatures::CreatedEntityObjectMovement> Movement;
    Ref<creatures::CreatedObjectLevel> CreatedObjectLevel;
    Ref<creatures::CreatedEntityObjectActionBehaviour> CreatedEntityObjectActionBehaviour;

    Ref<RigidBody> Rigidbody;
    Ref<platform::Collider> Collider;
    model::CreatedObjectType CreatedObjectType = model::CreatedObjectType::Entity;
    const CreatedObject_SO* CurrentObjectData = nullptr;

    Event<CreatedObject&> OnObjectDestroy;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnTeamChange(CreatedObjectTeamType team);
    void OnDead();
    void RestartSound();
    /// A dead body let go falls on its collider, and lays it down again once it lies still.
    void SettleIfDead();

    float spawnDuration = 0;  // seconds
    Ease spawnEase = Ease::Linear;
    Ref<SceneObject> redTeamParticle;
    Ref<SceneObject> blueTeamParticle;
    float downVelocity = 0;  // newtons, while there is ground within groundLayerLength
    float groundLayerLength = 0;
    LayerMask groundLayer;
    Ref<SceneObject> attackCenter;

    Ref<CreatedObjectsCollection> _collection;
    Ref<AudioSource> _source;
    Ref<creatures::CreatedObjectEmoji> _createdObjectEmoji;
    Ref<SceneObject> _lastParent;
    Ref<Outline> _outline;
    bool _isDragging = false;
    bool _isFallingDead = false;  // let go dead, and not yet still
    float _stillFor = 0;          // seconds
};

}
