/*
 * Lets other code register the rendering types without including their headers.
 */
#pragma once

namespace platform {

class TypeRegistry;

void AddRenderTypes(TypeRegistry& types);

}
