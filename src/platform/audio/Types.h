/*
 * Declares the registration of the audio types, needing only the registry's name.
 */
#pragma once

namespace platform {

class TypeRegistry;

void AddAudioTypes(TypeRegistry& types);

}
