#pragma once

#include <memory>

#include "creatures/combat/BotsSettings.h"
#include "model/CreatedObject.h"
#include "model/CreatedObject_SO.h"
#include "model/CreatedObjectsCollection.h"
#include "model/IFactory.h"
#include "support/TestWorld.h"

namespace support {

/// Puts a creature on a side, as the side buttons do.
void Enlist(model::CreatedObject& creature, model::CreatedObjectTeamType team,
            model::CreatedObjectsCollection& registry);

/// Spawns an entry and places it. Gives the CreatedObject that lasts, which for some kinds is the model's.
model::CreatedObject& SpawnAt(model::IFactory<model::CreatedObject>& factory, const model::CreatedObject_SO& entry,
                              SceneObject& player, const Vec3& position, float heading = 0);

/// A test world with a flat floor to walk on, a bare object for the player, and the real spawner with its shipped
/// roots.
class Arena : public TestWorld {
public:
    explicit Arena(TestWorldOptions options = {});

    /// Stands at (0, 0, -20).
    SceneObject& Player() { return *_player; }
    Container& Services() { return *_container; }
    model::IFactory<model::CreatedObject>& Factory();
    model::CreatedObjectsCollection& Registry();
    creatures::BotsSettings& Bots();

    /// The shipped entry at a content path, or one written in place.
    const model::CreatedObject_SO& Entry(std::string_view yaml) { return Asset<model::CreatedObject_SO>(yaml); }
    model::CreatedObject& Spawn(const model::CreatedObject_SO& entry, const Vec3& position = Vec3(0));
    model::CreatedObject& Spawn(std::string_view entry, const Vec3& position = Vec3(0));
    void Enlist(model::CreatedObject& creature, model::CreatedObjectTeamType team);

private:
    Ref<SceneObject> _player;
    std::unique_ptr<Container> _container;
};

}
