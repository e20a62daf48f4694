#pragma once

#include <cstdint>

#include "Prelude.h"

namespace platform {
class AudioSource;
}

namespace player {

/// The player's coins. The balance is loaded at the first frame of each scene, and stored at every change.
class PlayerMoney final : public Component {
public:
    static void Describe(Schema<PlayerMoney>& schema);

    static inline Ref<PlayerMoney> Instance;
    /// Carries the new balance.
    static inline Event<int> OnMoneyChanged;

    Ref<AudioSource> CoinTakingAudio;

    int Money() const { return _money; }
    bool HaveEnoughMoney(int cost) const { return _money >= cost; }
    void AddMoney(int amount);
    /// Goes below zero if the caller has not asked `HaveEnoughMoney`.
    void RemoveMoney(int amount);

    /// Forgets all progress, not only the balance.
    void ClearPrefs();

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void ChangeBy(int64_t amount);

    int _money = 0;
};

}
