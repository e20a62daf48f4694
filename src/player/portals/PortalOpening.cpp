/*
 * Switches a portal's trigger and hum on when its parts component reports a move, and replays the
 * growth from nothing. The scale at creation decides the starting state, near zero meaning shut;
 * once open, nothing here shuts it again.
 */
#include "player/portals/PortalOpening.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "player/portals/PortalParts.h"

namespace player {

void PortalOpening::Describe(Schema<PortalOpening>& schema) {
    schema.Field("trigger", &PortalOpening::trigger).Required();
    schema.Field("hum", &PortalOpening::hum).Required();
    schema.Field("delay", &PortalOpening::delay).AtLeast(0);
    schema.Field("duration", &PortalOpening::duration).AtLeast(0);
    schema.Field("ease", &PortalOpening::ease);
    schema.Needs<PortalParts>();
}

void PortalOpening::OnCreate() {
    SetOpen(!IsNearZero(Object().LocalScale()));
    Require<PortalParts>().OnMoved.Subscribe(*this, &PortalOpening::Open);
}

void PortalOpening::Open() {
    // Trigger and hum come on at once, before the delay has passed.
    SetOpen(true);
    // A portal moved again while still growing drops the old tween, or two would write its scale.
    _opening.Kill();
    _opening = TweenScale(Object(), 1, duration).From(0).Delayed(delay).Eased(ease);
}

void PortalOpening::SetOpen(bool isOpen) {
    trigger->SetEnabled(isOpen);
    hum->SetEnabled(isOpen);
}

}
