#pragma once

#include "Prelude.h"

namespace player {

class EntityController;

/// On a slider from 0 to 1: shows how much health the controlled creature has left.
class ControlledHealthBar final : public Component {
public:
    static void Describe(Schema<ControlledHealthBar>& schema);

private:
    void OnLateFrame() override;

    Ref<EntityController> controller;
};

}
