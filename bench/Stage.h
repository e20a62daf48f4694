#pragma once

#include <vector>

#include "Armies.h"
#include "model/CreatedObject.h"
#include "model/CreatedObject_SO.h"
#include "platform/Engine.h"
#include "support/TempFolder.h"

namespace bench {

/// The shipped game on the Meadow, in a fresh data folder, with nothing drawn.
class Stage {
public:
    Stage();

    World& GetWorld() { return _engine.GetWorld(); }
    void Step();
    void Wait(float seconds);

    const model::CreatedObject_SO& Brawler() const { return *_brawler; }
    model::CreatedObject& SpawnBrawler(const Vec3& position);
    /// Brawlers on their sides, fully grown, with too much health to die.
    std::vector<Ref<model::CreatedObject>> RaiseArmies(int size);

private:
    support::TempFolder _data;
    Engine _engine;
    Ref<Container> _services;
    Ref<SceneObject> _player;
    const model::CreatedObject_SO* _brawler = nullptr;
};

}
