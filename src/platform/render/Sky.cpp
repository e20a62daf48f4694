/*
 * Keeps the renderer's list of skies in step with which of them are enabled: each adds itself when
 * enabled and takes itself out when disabled.
 */
#include "platform/render/Sky.h"

#include "platform/render/Renderer.h"
#include "platform/scene/World.h"

namespace platform {

void Sky::Describe(Schema<Sky>& schema) {
    schema.Field("sunHeight", &Sky::sunHeight).AtLeast(5).AtMost(89);
    schema.Field("sunHeading", &Sky::sunHeading);
    schema.Field("sun", &Sky::sun);
    schema.Field("skyLight", &Sky::skyLight);
    schema.Field("groundLight", &Sky::groundLight);
    schema.Field("zenith", &Sky::zenith);
    schema.Field("horizon", &Sky::horizon);
    schema.Field("cloud", &Sky::cloud);
    schema.Field("cloudCover", &Sky::cloudCover).AtLeast(0).AtMost(1);
    schema.Field("hazeStart", &Sky::hazeStart).AtLeast(0);
    schema.Field("hazeDistance", &Sky::hazeDistance).Above(0);
}

// Adding at the back keeps the list in order of enabling, so a sky that is disabled and enabled
// again moves to the end.
void Sky::OnEnable() { GetWorld().Get<Renderer>()._skies.push_back(this); }

void Sky::OnDisable() { std::erase(GetWorld().Get<Renderer>()._skies, this); }

}
