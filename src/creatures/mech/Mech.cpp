/*
 * Sends a foot to its probe's ground point once it lags by more than stepLength, unless a
 * neighbour in the ring is in mid-step.
 */
#include "creatures/mech/Mech.h"

#include "creatures/mech/LegRaycast.h"
#include "creatures/mech/LegTarget.h"

namespace creatures {

void LegData::Describe(Schema<LegData>& schema) {
    schema.Field("Leg", &LegData::Leg).Required();
    schema.Field("Raycast", &LegData::Raycast).Required();
}

void Mech::Describe(Schema<Mech>& schema) {
    schema.Field("legs", &Mech::legs).NotEmpty();
    schema.Field("stepLength", &Mech::stepLength).Above(0);
    schema.Field("redTeamParticle", &Mech::redTeamParticle);
    schema.Field("blueTeamParticle", &Mech::blueTeamParticle);
    schema.Action("ClearLegsData", &Mech::ClearLegsData);
}

bool Mech::CanMove(int legIndex) const {
    const int count = static_cast<int>(legs.size());
    // Adding count before the modulo keeps the index from going negative: with four legs, leg 0
    // checks 3 and 1.
    return !legs[(legIndex + count - 1) % count].Leg->IsMoving() && !legs[(legIndex + 1) % count].Leg->IsMoving();
}

void Mech::ClearLegsData() {
    for (const LegData& leg : legs) {
        leg.Leg->Destroy();
        leg.Raycast->Destroy();
    }
    legs.clear();
}

void Mech::OnFrame() {
    for (int index = 0; index < std::ssize(legs); ++index) {
        LegTarget& foot = *legs[index].Leg;
        const LegRaycast& probe = *legs[index].Raycast;
        if (!probe.HasHit() || !CanMove(index)) continue;
        // A step begun here counts at once for the legs after it: if all four lag, 0 and 2 go
        // while 1 and 3 wait. A foot already moving is aimed at the newest point.
        if (foot.IsMoving() || glm::distance(foot.Position(), probe.Position()) > stepLength) {
            foot.MoveTo(probe.Position());
        }
    }
}

}
