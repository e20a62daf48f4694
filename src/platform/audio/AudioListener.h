#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// The ears, which go beside each camera that the player looks through.
/// Of those that are running, the one that was switched on last hears.
class AudioListener final : public BuiltInComponent {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}
