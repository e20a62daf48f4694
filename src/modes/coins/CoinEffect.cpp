#include "modes/coins/CoinEffect.h"

#include "modes/coins/Coin.h"
#include "platform/render/ParticleEffect.h"

namespace modes {

void CoinEffect::Describe(Schema<CoinEffect>& schema) {
    schema.Field("pickedUpEffect", &CoinEffect::pickedUpEffect).Required();
    schema.Needs<Coin>();
}

void CoinEffect::OnCreate() { _coin = Require<Coin>(); }

void CoinEffect::OnEnable() { _coin->OnCoinPickedUp.Subscribe(*this, &CoinEffect::OnCoinPickedUp); }

// Not only at destruction, or each time the stand is enabled again it would burst once more at every coin.
void CoinEffect::OnDisable() {
    if (_coin) _coin->OnCoinPickedUp.Unsubscribe(*this, &CoinEffect::OnCoinPickedUp);
}

void CoinEffect::OnCoinPickedUp() { GetWorld().Instantiate(*pickedUpEffect, Object().Position()); }

}
