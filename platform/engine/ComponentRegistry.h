// Factories of components by type name, through which scene and template data create components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Component;

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static void Register(const std::string& typeName, Factory factory);
    template <class T>
    static void Register(const std::string& typeName)
    {
        Register(typeName, [] { return std::unique_ptr<Component>(new T()); });
    }
    static bool IsRegistered(std::string_view typeName);
    // Null for an unknown type name.
    static std::unique_ptr<Component> Create(std::string_view typeName);
};

} // namespace engine
