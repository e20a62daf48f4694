#pragma once

#include <vector>

#include "Prelude.h"

namespace platform {
class MeshCollider;
}

namespace model {

/// On a ramp's model: lets a scene or a clip take its slopes away.
class Ramps final : public Component {
public:
    static void Describe(Schema<Ramps>& schema);

    void MeshCollidersOff();

private:
    std::vector<Ref<MeshCollider>> _meshColliders;
};

}
