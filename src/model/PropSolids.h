#pragma once

#include "Prelude.h"

namespace model {

class CreatedObject;

/// On the model of a prop that has colliders of its own: switches them off while the prop is carried, as the root's
/// is, so that it cannot sweep its carrier away.
class PropSolids final : public Component {
private:
    void OnStart() override;
    void OnFrame() override;

    Ref<CreatedObject> _prop;
    bool _isCarried = false;
};

}
