/*
 * Passes a creature's hurts and death on to the events of the model it wears.
 */
#include "creatures/body/BodyReactions.h"

#include "creatures/IDamageble.h"

namespace creatures {

void BodyReactions::Describe(Schema<BodyReactions>& schema) {
    schema.Field("onHurt", &BodyReactions::onHurt);
    schema.Field("onDead", &BodyReactions::onDead);
}

void BodyReactions::OnStart() {
    auto* wearer = Object().GetComponentInParent<IDamageble>();
    if (wearer == nullptr) return;  // only on show
    wearer->OnDamageTaken.Subscribe(*this, &BodyReactions::Flinch);
    wearer->OnDead.Subscribe(*this, &BodyReactions::Collapse);
    // A death before this point came too early for the subscription, so it is caught up here.
    if (wearer->IsDead()) Collapse();
}

}
