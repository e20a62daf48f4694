#pragma once

#include "Prelude.h"

namespace platform {
class ParticleEffect;
}

namespace modes {

class Coin;

/// Sets off a burst each time that the coin beside it is collected.
class CoinEffect final : public Component {
public:
    static void Describe(Schema<CoinEffect>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCoinPickedUp();

    TemplateOf<ParticleEffect> pickedUpEffect;
    Ref<Coin> _coin;
};

}
