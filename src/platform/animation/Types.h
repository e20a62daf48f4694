/*
 * Lets a registry take in the animation types without their headers.
 */
#pragma once

namespace platform {

class TypeRegistry;

void AddAnimationTypes(TypeRegistry& types);

}
