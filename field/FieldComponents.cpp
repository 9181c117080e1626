// RegisterFieldComponents: one registration per field component type.
#include "field/FieldComponents.h"

#include "field/Animal.h"
#include "field/AreaCamera.h"
#include "field/actors/AnimatorListener.h"
#include "field/actors/Human.h"
#include "field/models/AnimalModel.h"
#include "field/models/HumanModel.h"
#include "field/scenery/Ambient.h"
#include "platform/engine/ComponentRegistry.h"
#include "world/DailyAngel.h"

namespace kingdom {

void RegisterFieldComponents()
{
    using engine::ComponentRegistry;
    ComponentRegistry::Register<AreaCamera>("AreaCamera");
    ComponentRegistry::Register<Animal>("Animal");
    ComponentRegistry::Register<DailyAngel>("DailyAngel");
    ComponentRegistry::Register<Ambient>("Ambient");
    ComponentRegistry::Register<AnimalModel>("AnimalModel");
    ComponentRegistry::Register<Human>("Human");
    ComponentRegistry::Register<HumanModel>("HumanModel");
    ComponentRegistry::Register<AnimatorListener>("AnimatorListener");
}

} // namespace kingdom
