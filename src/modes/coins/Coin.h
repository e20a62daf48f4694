#pragma once

#include <vector>

#include "Prelude.h"

namespace modes {

/// A coin stand: pays the player who walks into it, and comes back after a delay.
/// Which of its coins it shows is drawn once, when the map starts.
class Coin final : public Component {
public:
    static void Describe(Schema<Coin>& schema);

    Event<> OnCoinPickedUp;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    std::vector<Ref<SceneObject>> coinObjects;  // inactive in the scene; a coin's tag gives its value
    float timeToRespawnCoin = 0;                // seconds

    int moneyBonus = 0;
    Ref<SceneObject> _coinObject;
    float _timeToRespawnCoinCounter = 0;
};

}
