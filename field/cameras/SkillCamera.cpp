// SkillCamera and EventTalkCamera: their placement once a frame.
#include "field/cameras/SkillCamera.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

// Ties two cameras to an object held by Ref, which is fetched again each frame; when the fetch
// gives null, the camera stays where it stands. SkillCamera copies its target's position and
// angles and then turns, at setup and again in each Update. EventTalkCamera takes its half of the
// screen once, in Init, and is placed beside the actor from Update, so its position is first right
// after a frame has run.
void SkillCamera::Initialize(Types kind, engine::Transform* at)
{
    type = kind;
    target = at ? &at->GetGameObject() : nullptr;
    place();
}

engine::Camera* SkillCamera::Camera() const { return GetGameObject().GetComponent<engine::Camera>(); }

void SkillCamera::Update() { place(); }

void SkillCamera::place()
{
    engine::GameObject* at = target.Get();
    if (!at) {
        return;
    }
    GetTransform().SetPosition(at->GetTransform().Position());
    GetTransform().SetEulerAngles(at->GetTransform().EulerAngles());
    // The angles are copied afresh before each turn, so the 90 degrees do not add up from frame to
    // frame.
    GetTransform().Rotate({0.0f, -90.0f, 0.0f});
}

void EventTalkCamera::Init(engine::GameObject* actor, Type side)
{
    target = actor;
    type = side;
    engine::Camera* camera = GetGameObject().GetComponent<engine::Camera>();
    engine::GameObject* mainObject = engine::GameObject::FindWithTag("MainCamera");
    engine::Camera* main = mainObject ? mainObject->GetComponent<engine::Camera>() : nullptr;
    if (!camera || !main) {
        return;
    }
    // A main view with x 0.1 and width 0.8 gives a half of 0.4: the left camera starts at 0.1, the
    // right one at 0.5.
    const float half = main->Rect.width / 2.0f;
    camera->Rect = {side == Type::Left ? main->Rect.x : main->Rect.x + half, 0.225f, half, 0.8f};
}

void EventTalkCamera::Update()
{
    engine::GameObject* actor = target.Get();
    if (!actor) {
        return;
    }
    engine::Vector3 d = direction;
    if (type == Type::Right) {
        d.x = -d.x;
    }
    const engine::Vector3 turned = actor->GetTransform().Rotation() * d;
    const engine::Vector3 at = actor->GetTransform().Position();
    // With the default fields and an unturned actor the offset is 0.3 * 1.5 = 0.45 in x and 1.5 in
    // z. The height offset is zero, so the camera looks level.
    GetTransform().SetPosition(at + engine::Vector3(turned.x * distance.x, 0.0f, turned.z * distance.z));
    GetTransform().LookAt(at);
}

} // namespace kingdom
