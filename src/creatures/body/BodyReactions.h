#pragma once

#include "Prelude.h"

namespace creatures {

/// On a model: shows what happens to the creature that wears it, in ways that the animator cannot. A flinch has to play
/// over a swing, and the animator is switched off at death.
class BodyReactions final : public Component {
public:
    static void Describe(Schema<BodyReactions>& schema);

private:
    /// Not sooner, since a creature is given its health after its model is built.
    void OnStart() override;

    void Flinch(SceneObject* /*attacker*/) { onHurt.Raise(); }
    void Collapse() { onDead.Raise(); }

    Event<> onHurt;
    Event<> onDead;
};

}
