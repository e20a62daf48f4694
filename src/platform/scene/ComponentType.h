#pragma once

#include <memory>
#include <vector>

#include "platform/assets/Schema.h"

namespace platform {

class Component;

/// One class of component, as content and lookups see it.
class ComponentType {
public:
    template <class T>
    explicit ComponentType(std::type_identity<T>)
        : _schema(&SchemaOf<T>), _create([]() -> Component* { return new T; }) {}

    const TypeSchema& GetSchema() const { return _schema(); }
    const std::string& Name() const { return GetSchema().Name(); }
    std::unique_ptr<Component> Create() const;

    /// `component`, which is of this class, as the base class or interface `T`; null if it is none.
    /// Lookups are common and mostly miss, so the answer of the first dynamic cast is remembered.
    template <class T>
    T* Cast(Component& component) const {
        const size_t index = TypeIndex<T>();
        if (index >= _offsets.size()) _offsets.resize(index + 1, kUnknown);
        char* const bytes = reinterpret_cast<char*>(&component);
        int& offset = _offsets[index];
        if (offset == kUnknown) {
            T* const cast = dynamic_cast<T*>(&component);
            offset = cast != nullptr ? static_cast<int>(reinterpret_cast<char*>(cast) - bytes) : kUnrelated;
        }
        return offset != kUnrelated ? reinterpret_cast<T*>(bytes + offset) : nullptr;
    }

private:
    static constexpr int kUnknown = std::numeric_limits<int>::min();
    static constexpr int kUnrelated = kUnknown + 1;

    const TypeSchema& (*_schema)();
    Component* (*_create)();
    mutable std::vector<int> _offsets;  // by TypeIndex
};

/// The argument only carries the type.
template <class T>
const ComponentType& ComponentTypeOf(T*) {
    static const ComponentType type{std::type_identity<T>()};
    return type;
}

}
