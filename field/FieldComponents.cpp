// RegisterFieldComponents: one registration per field component type.
#include "field/FieldComponents.h"

#include "events/scripts/EventData.h"
#include "events/staging/EventActor.h"
#include "field/Animal.h"
#include "field/cameras/AreaCamera.h"
#include "field/actors/AnimatorListener.h"
#include "field/actors/Beast.h"
#include "field/actors/Dragon.h"
#include "field/actors/Human.h"
#include "field/actors/Imu.h"
#include "field/actors/ImuModel.h"
#include "field/actors/Lada.h"
#include "field/actors/Mofu.h"
#include "field/actors/MofuModel.h"
#include "field/actors/Monster.h"
#include "field/actors/PlayerNearCollider.h"
#include "field/actors/Steward.h"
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
#include "field/scenery/Binder.h"
#include "field/scenery/FishMove.h"
#include "field/scenery/ParticleController.h"
#include "field/scenery/RandomAnimatorParameter.h"
#include "field/scenery/RiverWater.h"
#include "field/scenery/SwitchWeatherTest.h"
#include "field/scenery/Turntable.h"
#include "field/scenery/texSlider.h"
#include "field/zones/ZoneBird.h"
#include "field/zones/ZoneItemPlaces.h"
#include "platform/engine/ComponentRegistry.h"
#include "world/calendar/DailyAngel.h"

namespace kingdom {

// Fills engine::ComponentRegistry with one entry for each scene component type used by the field:
// cameras, actors, models, effects, scenery, zones and event objects. Each call ties a C++ type,
// given as the template argument, to the text name under which scene data refers to it. The calls
// don't use one another's results, and the function keeps no state of its own. Data that names a
// component relies on its entry here, so a new component of this kind needs both its header above
// and a line below.
void RegisterFieldComponents()
{
    using engine::ComponentRegistry;
    // The name is a plain string that the compiler doesn't compare with the type beside it. A slip
    // in either half still builds, so check both when copying a line. Renaming a C++ class must
    // leave its string alone unless the scene data changes too.
    ComponentRegistry::Register<AreaCamera>("AreaCamera");
    ComponentRegistry::Register<AreaCameraSettings>("AreaCameraSettings");
    ComponentRegistry::Register<AmbientLightDefine>("AmbientLightDefine");
    ComponentRegistry::Register<VisibleInCameraListener>("VisibleInCameraListener");
    ComponentRegistry::Register<CameraAspectAdjustment>("CameraAspectAdjustment");
    // No header above bears this type's name, so it comes in through one of the other includes.
    // The same goes for EventTalkCamera, ZoneDropItem and PlayerMoveEvent; check for such types
    // before dropping an include that seems unused.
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
    ComponentRegistry::Register<RandomAnimatorParameter>("RandomAnimatorParameter");
    // The digit belongs to the name, although the header is ZoneBird.h; a name is not derived from
    // the file it comes from.
    ComponentRegistry::Register<ZoneBird2>("ZoneBird2");
    ComponentRegistry::Register<DestroyEffect>("DestroyEffect");
    ComponentRegistry::Register<Effect>("Effect");
    ComponentRegistry::Register<FadeoutEffect>("FadeoutEffect");
    ComponentRegistry::Register<ParticleController>("ParticleController");
    ComponentRegistry::Register<AnimalModel>("AnimalModel");
    ComponentRegistry::Register<Human>("Human");
    ComponentRegistry::Register<HumanModel>("HumanModel");
    ComponentRegistry::Register<AnimatorListener>("AnimatorListener");
    ComponentRegistry::Register<Imu>("Imu");
    ComponentRegistry::Register<ImuModel>("ImuModel");
    ComponentRegistry::Register<Lada>("Lada");
    ComponentRegistry::Register<Mofu>("Mofu");
    ComponentRegistry::Register<MofuModel>("MofuModel");
    ComponentRegistry::Register<Monster>("Monster");
    ComponentRegistry::Register<Steward>("Steward");
    ComponentRegistry::Register<Beast>("Beast");
    ComponentRegistry::Register<Dragon>("Dragon");
    ComponentRegistry::Register<PlayerNearCollider>("PlayerNearCollider");
    ComponentRegistry::Register<PlayerMoveEvent>("PlayerMoveEvent");
    ComponentRegistry::Register<FishMove>("FishMove");
    ComponentRegistry::Register<Fish>("Fish");
    ComponentRegistry::Register<Turntable>("Turntable");
    // The lower-case first letter is part of the registered name, as in texSlider and
    // texSlider_Plus below. Tidying the spelling of the string would change the key.
    ComponentRegistry::Register<objectRotator>("objectRotator");
    ComponentRegistry::Register<texSlider>("texSlider");
    ComponentRegistry::Register<texSlider_Plus>("texSlider_Plus");
    ComponentRegistry::Register<RiverWater>("RiverWater");
    ComponentRegistry::Register<SetAmbientLight>("SetAmbientLight");
    ComponentRegistry::Register<SwitchWeatherTest>("SwitchWeatherTest");
    // ZoneInterior and ZoneFarm have no entry in this list; InteriorModeController attaches them
    // to tagged objects with AddComponent while it sets up its zones.
    ComponentRegistry::Register<Binder>("Binder");
}

} // namespace kingdom
