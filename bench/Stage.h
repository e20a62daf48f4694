#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Armies.h"
#include "model/CreatedObject.h"
#include "model/CreatedObject_SO.h"
#include "model/CreatedObjectsCollection.h"
#include "platform/Engine.h"
#include "support/ScriptedAdverts.h"
#include "support/TempFolder.h"

namespace bench {

/// The shipped game in a fresh data folder, at 1280 x 720, with no full-screen adverts. Only a map can take Brawlers.
class Stage {
public:
    enum class Fate { Immortal, Mortal };

    explicit Stage(std::string_view scene = "Meadow");

    World& GetWorld() { return _engine.GetWorld(); }
    void Step();
    /// Draws as for the window, and waits until the picture is finished.
    void StepAndDraw();
    void Wait(float seconds);

    model::CreatedObjectsCollection& Registry() { return _services->Resolve<model::CreatedObjectsCollection>(); }
    const model::CreatedObject_SO& Brawler();
    model::CreatedObject& Spawn(const model::CreatedObject_SO& entry, const Vec3& position);
    model::CreatedObject& Spawn(std::string_view entry, const Vec3& position);
    model::CreatedObject& SpawnBrawler(const Vec3& position) { return Spawn(Brawler(), position); }
    /// Brawlers on their sides, fully grown.
    std::vector<Ref<model::CreatedObject>> RaiseArmies(int size, Fate fate = Fate::Immortal);

private:
    support::TempFolder _data;
    support::AdvertSupply _supply = support::AdvertSupply::None;
    std::optional<support::ScriptedAdverts> _adverts;  // must outlive the engine
    Engine _engine;
    Ref<Container> _services;
    Ref<SceneObject> _player;
};

}
