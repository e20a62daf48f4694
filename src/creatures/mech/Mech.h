#pragma once

#include <vector>

#include "Prelude.h"

namespace creatures {

class LegRaycast;
class LegTarget;

/// A foot, and the probe that finds where it ought to stand.
struct LegData {
    static void Describe(Schema<LegData>& schema);

    Ref<LegTarget> Leg;
    Ref<LegRaycast> Raycast;
};

/// Walks a Vornel's legs: a foot stays planted until it has been left too far behind, and steps only while its
/// neighbours stand.
class Mech final : public Component {
public:
    static void Describe(Schema<Mech>& schema);

    bool CanMove(int legIndex) const;
    /// Destroys every leg's foot target and probe.
    void ClearLegsData();

    Ref<SceneObject> redTeamParticle;
    Ref<SceneObject> blueTeamParticle;

private:
    void OnFrame() override;

    std::vector<LegData> legs;  // in a ring
    float stepLength = 0.75F;
};

}
