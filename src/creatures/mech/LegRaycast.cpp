#include "creatures/mech/LegRaycast.h"

#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"

namespace creatures {
namespace {

constexpr Color kRayColor{0, 1, 0, 1};

}

void LegRaycast::OnDrawDebug() {
    const Vec3 from = Object().Position();
    GetWorld().Get<Renderer>().Debug().Draw(from, _hit ? _hit->point : from + Object().Forward(), kRayColor);
}

void LegRaycast::OnFrame() {
    // A miss keeps the last ground point: an empty one would send the foot off to the world's origin.
    if (auto hit = GetWorld().Get<Physics>().Raycast({Object().Position(), Object().Forward()})) _hit = hit;
}

}
