#pragma once

#include <string>

#include "model/CreatedObjectType.h"

namespace support {

/// A plain creature for tests that must not depend on how the shipped ones are tuned. It reaches 1.5 and gains 0.5 with
/// each kill; a level adds half to its health and damage. A swing lasts 0.5 s, and its blow lands half-way.
struct Dummy {
    model::CreatedObjectType kind = model::CreatedObjectType::Entity;
    float health = 100;
    float damage = 10;  // a blow deals 0.8 to 1.2 of this
    float delay = 0;    // seconds, after the first swing
    float speed = 4;
    bool ragdoll = true;  // of two bones, Hips and Head, of 5 kg each
    std::string more;     // further fields of the entry

    /// The catalogue entry, as YAML.
    std::string Entry() const;
};

}
