#pragma once

#include "Prelude.h"

namespace utilities {

/// Designer commands for all the colliders on its object and on the active ones below it.
class ColliderOperations final : public Component {
public:
    static void Describe(Schema<ColliderOperations>& schema);

private:
    void EnableColliders() { SwitchColliders(true); }
    void DisableColliders() { SwitchColliders(false); }
    void DestroyColliders();
    void SwitchColliders(bool enabled);
};

}
