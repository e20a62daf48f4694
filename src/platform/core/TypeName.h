#pragma once

#include <cstddef>
#include <string>
#include <typeinfo>

namespace platform {

/// The name of a class as its author wrote it, without namespaces.
std::string TypeName(const std::type_info& type);

size_t NextTypeIndex();

/// A small number that stands for a type during this run, for tables by type.
template <class T>
size_t TypeIndex() {
    static const size_t index = NextTypeIndex();
    return index;
}

}
