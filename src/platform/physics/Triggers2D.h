#pragma once

#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

class Collider2D;

/// Reports the flat triggers that begin to overlap. There are only ever a few, so each is tested against every other.
class Triggers2D {
public:
    void Add(Collider2D& collider) { _colliders.push_back(&collider); }
    void Remove(Collider2D& collider) { std::erase(_colliders, &collider); }
    void Step();

private:
    using Pair = std::pair<Ref<Collider2D>, Ref<Collider2D>>;

    std::vector<Collider2D*> _colliders;
    std::vector<Pair> _overlapping;
};

}
