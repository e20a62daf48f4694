#pragma once

#include <vector>

#include "Prelude.h"
#include "platform/animation/StateBehaviour.h"

namespace utilities {

/// Leads from its state on to one picked at random. Where the pick is the state itself, the animator stays.
class AnimatorRandomBehaviour final : public StateBehaviour {
public:
    static void Describe(Schema<AnimatorRandomBehaviour>& schema);

    void OnStateEnter(Animator& animator, const StateInfo& state, int layer) const override;
    std::vector<Node> NamedStates() const override { return _writtenNames; }

private:
    void HashNames();

    std::vector<int> statesNames;  // hashes; designers write the names
    float crossfadeTime = 0.1F;    // fraction of the entered state's length

    std::vector<Node> _writtenNames;
};

}
