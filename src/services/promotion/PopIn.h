#pragma once

#include "Prelude.h"

namespace services {

constexpr float kPopInSeconds = 1;

/// Grows an object from nothing, as offers do when they appear. `last` is its previous pop, which this one replaces.
inline Tween PopIn(SceneObject& object, const Tween& last) {
    last.Kill();
    return TweenScale(object, 1, kPopInSeconds).From(0);
}

}
