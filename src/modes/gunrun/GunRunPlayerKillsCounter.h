#pragma once

#include "Prelude.h"

namespace modes {

/// The score of a gun run. Every death of a spawned object counts, whoever caused it.
class GunRunPlayerKillsCounter final : public Component {
public:
    /// Carries the new count.
    static inline Event<int> OnCounterChanged;

    int CurrentKillsCounter = 0;

private:
    void OnCreate() override;
};

}
