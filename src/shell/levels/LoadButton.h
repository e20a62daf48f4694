#pragma once

#include "Prelude.h"

namespace shell {

/// Makes the button beside it load a scene directly, without the scene controller.
class LoadButton final : public Component {
public:
    static void Describe(Schema<LoadButton>& schema);

private:
    void OnCreate() override;

    int sceneIndex = 0;
};

}
