// Factories of components by type name.
#include "platform/engine/ComponentRegistry.h"

#include <map>

#include "platform/engine/Component.h"

namespace engine {

namespace {
// Maps type names to factories in one process-wide table: registering stores a factory under its
// name, and creating looks the name up and calls what it finds.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories()
{
    // Built on the first call, so a registration made during static initialization finds the map
    // ready.
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}
} // namespace

void ComponentRegistry::Register(const std::string& typeName, Factory factory)
{
    // Registering a name again replaces its earlier factory.
    Factories()[typeName] = std::move(factory);
}

bool ComponentRegistry::IsRegistered(std::string_view typeName) { return Factories().find(typeName) != Factories().end(); }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName)
{
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

} // namespace engine
