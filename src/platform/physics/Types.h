/*
 * Declares the one call that registers the physics types.
 */
#pragma once

namespace platform {

class TypeRegistry;

void AddPhysicsTypes(TypeRegistry& types);

}
