#pragma once

#include "Prelude.h"

namespace modes {

class Roulette;

/// Opens a map's roulette at its first coin, and then at every fifth, but at most once a minute.
class RouletteController final : public Component {
public:
    static void Describe(Schema<RouletteController>& schema);

    static inline Ref<RouletteController> Instance;

    void CoinPickedUp(int coinValue);

    Ref<modes::Roulette> Roulette;

private:
    static constexpr int kCoinsPerRoulette = 5;

    void OnCreate() override { Instance = this; }
    void OnFrame() override;

    int _coinPicksCounter = kCoinsPerRoulette - 1;  // since the last opening
    float _timer = 0;                               // seconds of cooldown left
    float _maxTimer = 60;                           // and after each opening
};

}
