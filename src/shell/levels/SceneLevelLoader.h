/*
 * Collects level buttons at creation, hands the list out read-only, and lets a derived class
 * collect again later.
 */
#pragma once

#include "Prelude.h"

namespace shell {

class LevelButton;

/// Knows the level buttons below it.
class SceneLevelLoader : public Component {
public:
    const std::vector<Ref<LevelButton>>& LevelButtons() const { return _levelButtons; }

protected:
    void CollectButtons();

private:
    void OnCreate() override { CollectButtons(); }

    std::vector<Ref<LevelButton>> _levelButtons;
};

}
