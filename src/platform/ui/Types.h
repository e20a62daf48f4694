/*
 * Declares the one call that registers the UI's component types.
 */
#pragma once

namespace platform {

class TypeRegistry;

void AddUiTypes(TypeRegistry& types);

}
