// Factories of components by type name, through which scene and template data create components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static void Register(const std::string& typeName, Factory factory);
    template <class T>
    static void Register(const std::string& typeName)
    {
        Register(typeName, [] {
            std::unique_ptr<Component> made(new T());
            made->phases = Component::PhasesOf<T>();
            return made;
        });
    }
    static bool IsRegistered(std::string_view typeName);
    // Null for an unknown type name.
    static std::unique_ptr<Component> Create(std::string_view typeName);
};

} // namespace engine
