/*
 * Fills the list from the level buttons in the object's hierarchy, replacing whatever an earlier
 * call found.
 */
#include "shell/levels/SceneLevelLoader.h"

#include "shell/levels/LevelButton.h"

namespace shell {

void SceneLevelLoader::CollectButtons() {
    const std::vector<LevelButton*> found = Object().GetComponentsInChildren<LevelButton>();
    _levelButtons.assign(found.begin(), found.end());
}

}
