// EventData::ExpansionEvent: the runner's flags and the scene's markers.
#include "events/scripts/ExpansionEvent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace kingdom {

void EventData::ExpansionEvent::Initialize()
{
    IsSceneTimeIgnore = false;
    IsSceneTimeStopping = false;
    ChainskipEnable = false;
    Chainskiping = false;
    ForceReadSkip = false;
    // pending: the camera half's reset (targets, shake, swing, look, current camera)
}

void EventData::ExpansionEvent::OriginalBackup(const std::vector<engine::Ref<engine::Camera>>& /*cameras*/)
{
    // pending: the cameras' start placement and field of view
}

void EventData::ExpansionEvent::ReleaseList()
{
    // pending: the camera copies and the camera lists
    for (engine::Ref<engine::GameObject>& object : eventObj) {
        if (engine::GameObject* o = object.Get()) {
            engine::Destroy(o);
        }
    }
    eventObj.clear();
}

void EventData::ExpansionEvent::UpdateCameraPosition(engine::Camera* /*camera*/)
{
    // pending: the camera's move toward its end position
}

void EventData::ExpansionEvent::UpdateShake(engine::Camera* /*camera*/)
{
    // pending: the camera shake
}

void EventData::ExpansionEvent::CalcPosition(engine::Camera* /*camera*/)
{
    // pending: the camera's look
}

void EventData::ExpansionEvent::UpdateSwing(engine::Camera* /*camera*/)
{
    // pending: the camera swing
}

void EventData::ExpansionEvent::CalcFov(engine::Camera* /*camera*/)
{
    // pending: the field-of-view changes
}

void EventData::ExpansionEvent::CalcAllActorRotate(const std::vector<engine::Ref<EventActor>>& /*actors*/)
{
    // pending: the actors' turns
}

void EventData::ExpansionEvent::SkipActorMoveRotate(const std::vector<engine::Ref<EventActor>>& /*actors*/)
{
    // pending: the actors' moves and turns finished at once
}

} // namespace kingdom
