// RegisterFieldComponents: one registration per field component type.
#include "field/FieldComponents.h"

#include "events/scripts/EventData.h"
#include "events/staging/EventActor.h"
#include "field/Animal.h"
#include "field/cameras/AreaCamera.h"
#include "field/actors/AnimatorListener.h"
#include "field/actors/Human.h"
#include "field/cameras/CameraAspectAdjustment.h"
#include "field/cameras/CaptureCamera.h"
#include "field/cameras/FaceCamera.h"
#include "field/cameras/BattleCamera.h"
#include "field/cameras/LookAtCamera.h"
#include "field/cameras/RenderTextureCreator.h"
#include "field/cameras/SkillCamera.h"
#include "field/cameras/VisibleInCameraListener.h"
#include "field/effects/Effect.h"
#include "field/models/AnimalModel.h"
#include "field/models/HumanModel.h"
#include "field/scenery/Ambient.h"
#include "field/scenery/AmbientLightDefine.h"
#include "field/scenery/ParticleController.h"
#include "field/zones/ZoneItemPlaces.h"
#include "platform/engine/ComponentRegistry.h"
#include "world/DailyAngel.h"

namespace kingdom {

void RegisterFieldComponents()
{
    using engine::ComponentRegistry;
    ComponentRegistry::Register<AreaCamera>("AreaCamera");
    ComponentRegistry::Register<AreaCameraSettings>("AreaCameraSettings");
    ComponentRegistry::Register<AmbientLightDefine>("AmbientLightDefine");
    ComponentRegistry::Register<VisibleInCameraListener>("VisibleInCameraListener");
    ComponentRegistry::Register<CameraAspectAdjustment>("CameraAspectAdjustment");
    ComponentRegistry::Register<MainCameraSetAspect>("MainCameraSetAspect");
    ComponentRegistry::Register<CaptureCamera>("CaptureCamera");
    ComponentRegistry::Register<FaceCamera>("FaceCamera");
    ComponentRegistry::Register<BattleCamera>("BattleCamera");
    ComponentRegistry::Register<LookAtCamera>("LookAtCamera");
    ComponentRegistry::Register<RenderTextureCreator>("RenderTextureCreator");
    ComponentRegistry::Register<SkillCamera>("SkillCamera");
    ComponentRegistry::Register<EventTalkCamera>("EventTalkCamera");
    ComponentRegistry::Register<Animal>("Animal");
    ComponentRegistry::Register<ZoneDropItem>("ZoneDropItem");
    ComponentRegistry::Register<DailyAngel>("DailyAngel");
    ComponentRegistry::Register<EventData>("EventData");
    ComponentRegistry::Register<EventActor>("EventActor");
    ComponentRegistry::Register<Ambient>("Ambient");
    ComponentRegistry::Register<DestroyEffect>("DestroyEffect");
    ComponentRegistry::Register<Effect>("Effect");
    ComponentRegistry::Register<FadeoutEffect>("FadeoutEffect");
    ComponentRegistry::Register<ParticleController>("ParticleController");
    ComponentRegistry::Register<AnimalModel>("AnimalModel");
    ComponentRegistry::Register<Human>("Human");
    ComponentRegistry::Register<HumanModel>("HumanModel");
    ComponentRegistry::Register<AnimatorListener>("AnimatorListener");
}

} // namespace kingdom
