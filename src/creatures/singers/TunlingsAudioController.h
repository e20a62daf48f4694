#pragma once

#include "Prelude.h"

namespace creatures {

/// Keeps the looping voices of all creatures in step, so that together they make one tune.
class TunlingsAudioController {
public:
    /// On this, every voice starts again from its beginning.
    static inline Event<> AllTunlinSoundUpdate;

    static void MusicUpdate() { AllTunlinSoundUpdate.Raise(); }
};

}
