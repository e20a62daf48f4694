#pragma once

#include <vector>

#include "platform/animation/StateInfo.h"
#include "platform/assets/Asset.h"
#include "platform/assets/Read.h"

namespace platform {

class Animator;

/// Game code that designers attach to a state. A subclass is listed among the asset types and has a `Describe`.
/// Every animator with that controller shares it, so it keeps nothing about any of them.
class StateBehaviour : public Asset {
public:
    virtual void OnStateEnter(Animator& /*animator*/, const StateInfo& /*state*/, int /*layer*/) const {}
    virtual void OnStateExit(Animator& /*animator*/, const StateInfo& /*state*/, int /*layer*/) const {}

    /// The state names among its fields, for the controller to check.
    virtual std::vector<Node> NamedStates() const { return {}; }
};

/// `TypeName: {fields}`, as a component is written.
void Read(const Node& node, const StateBehaviour*& behaviour, const Reading& reading);

}
