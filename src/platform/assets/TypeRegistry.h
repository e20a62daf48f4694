#pragma once

#include <map>

#include "platform/assets/AssetType.h"

namespace platform {

class ComponentType;

/// The types that content may name, each under its class name.
class TypeRegistry {
public:
    template <class Type>
    using ByName = std::map<std::string, const Type*, std::less<>>;

    /// Adds component types and asset types.
    template <class... Types>
    void Add() {
        (AddOne<Types>(), ...);
    }

    /// Adds the asset type that holds the section `T::kSection` of config.yaml.
    template <class T>
    void AddSettings() {
        _settings[std::string(T::kSection)] = &AssetType::Of<T>();
    }

    const ByName<ComponentType>& Components() const { return _components; }
    const ByName<AssetType>& Assets() const { return _assets; }
    const ByName<AssetType>& Settings() const { return _settings; }

private:
    template <class T>
    void AddOne() {
        if constexpr (std::derived_from<T, Asset>) {
            _assets[TypeName(typeid(T))] = &AssetType::Of<T>();
        } else {
            _components[TypeName(typeid(T))] = &ComponentTypeOf(static_cast<T*>(nullptr));
        }
    }

    ByName<ComponentType> _components;
    ByName<AssetType> _assets;
    ByName<AssetType> _settings;
};

}
