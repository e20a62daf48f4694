#pragma once

#include "Prelude.h"

namespace services {

/// Tells the player, for as long as it lasts, that the network cannot be reached. Play goes on.
class InternetConnectionChecing final : public Component {
public:
    static void Describe(Schema<InternetConnectionChecing>& schema);

    void Check();

private:
    void OnStart() override;

    Ref<SceneObject> _noInternetPanel;
    Ref<SceneObject> _noInternetPanel_EntityController;
};

}
