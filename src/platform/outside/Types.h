/*
 * Declares the call that registers the outside services' types.
 */
#pragma once

namespace platform {

class TypeRegistry;

void AddOutsideTypes(TypeRegistry& types);

}
