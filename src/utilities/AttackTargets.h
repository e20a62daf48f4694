#pragma once

#include "Prelude.h"
#include "model/CreatedObjectsCollection.h"

namespace utilities {

/// A choice of targets that never finds one. No scope registers it: creatures choose through `TargetChoice`.
class AttackTargets final {
public:
    explicit AttackTargets(model::CreatedObjectsCollection& collection) : _collection(collection) {}

    model::CreatedObject* FindTarget(const model::CreatedObject& /*seeker*/) const { return nullptr; }

private:
    Ref<model::CreatedObjectsCollection> _collection;
};

}
