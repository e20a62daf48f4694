#pragma once

#include "Prelude.h"

namespace platform {
class LifetimeScope;
}

namespace shell {

/// Keeps exactly one content scene (the menu, a map or a mini-game) loaded beside the boot scene.
class SceneController final : public WorldMember {
public:
    explicit SceneController(LifetimeScope& parent);

    /// Switches to the scene of this build index. Ignored while another switch is under way.
    Task LoadSceneAsync(int index);

private:
    static constexpr int kNoScene = -1;

    Ref<LifetimeScope> _parent;
    int _currentSceneIndex = kNoScene;
};

}
