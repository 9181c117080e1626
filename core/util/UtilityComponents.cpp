// RegisterUtilityComponents: one registration per component type, by the type name its scene data uses.
#include "core/util/UtilityComponents.h"

#include "core/media/MaterialColorChanger.h"
#include "core/media/PlayerMoveCursor.h"
#include "core/util/ActiveSetter.h"
#include "core/util/InstantiatePrefabStarter.h"
#include "core/util/LoadLevelAdditiveStarter.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/EngineComponents.h"
#include "platform/widgets/WidgetComponents.h"

namespace kingdom {

// Fills the component registry in one pass: engine types first, then the widget kit's, then five
// types of this program. It has to run before scene data that names any of these types is built.
void RegisterUtilityComponents()
{
    engine::RegisterEngineComponents();
    engine::RegisterWidgetComponents();
    using engine::ComponentRegistry;
    // The string is the key scene data gives in "type", so renaming the class leaves existing data
    // working while changing the string does not.
    ComponentRegistry::Register<ActiveSetter>("ActiveSetter");
    ComponentRegistry::Register<InstantiatePrefabStarter>("InstantiatePrefabStarter");
    ComponentRegistry::Register<LoadLevelAdditiveStarter>("LoadLevelAdditiveStarter");
    ComponentRegistry::Register<MaterialColorChanger>("MaterialColorChanger");
    ComponentRegistry::Register<PlayerMoveCursor>("PlayerMoveCursor");
}

} // namespace kingdom
