/*
 * Subscribes to the click of the button beside it and loads the configured scene index straight
 * through the scene loader.
 */
#include "shell/levels/LoadButton.h"

#include "platform/ui/widgets/Button.h"

namespace shell {

void LoadButton::Describe(Schema<LoadButton>& schema) {
    schema.Field("sceneIndex", &LoadButton::sceneIndex).Required().AtLeast(0);
    schema.Needs<Button>();
}

void LoadButton::OnCreate() {
    Require<Button>().OnClick.Subscribe(*this, [this] { GetWorld().Scenes().Load(sceneIndex); });
}

}
