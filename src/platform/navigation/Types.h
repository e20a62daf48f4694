/*
 * Declares the call that registers the navigation components; callers supply the registry.
 */
#pragma once

namespace platform {

class TypeRegistry;

void AddNavigationTypes(TypeRegistry& types);

}
