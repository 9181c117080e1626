// AnimatorPanel: the paused start, the points reached by the animation and the close it asks for; the root's opener.
#include "ui/screens/title_hud/dialogs/AnimatorPanel.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Animator.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Plays a full-screen animation that halts at numbered points until it is resumed. Awake finds the
// animator, routes the animation's curve values into CallbackNumber and CloseFlag, and keeps it
// paused; Initialize supplies the callbacks and the plane's colour, and Start sets it playing.
// Update then passes the number to the observed callbackNumber, whose listener dispatch pauses the
// animator and runs the matching callback. From there the panel waits for Resume, and a set
// CloseFlag closes it.
void AnimatorPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "startStat", startStat);
    engine::Fields::Read(fields, "bgSprite", bgSpritePath);
}

void AnimatorPanel::Awake()
{
    animator = GetGameObject().GetComponent<engine::Animator>();
    if (!bgSpritePath.empty()) {
        if (engine::GameObject* plane = GetGameObject().FindChild(bgSpritePath)) {
            bgSprite = plane->GetComponent<engine::UISprite>();
        }
    }
    CallbackNumber = 0;
    callbackNumber.SetDirectValue(0);
    observed = true;
    if (engine::Animator* a = animator.Get()) {
        // The writer is kept by the animator, so it holds a Ref and does nothing once the panel is
        // gone.
        engine::Ref<AnimatorPanel> self(this);
        a->AddFieldWriter("AnimatorPanel", [self](std::string_view field, float value) {
            AnimatorPanel* panel = self.Get();
            if (!panel) {
                return;
            }
            if (field == "CallbackNumber") {
                // The cast cuts off the fraction: a curve on its way from 1 to 2 still counts as
                // point 1 at 1.9.
                panel->CallbackNumber = static_cast<int32_t>(value);
            } else if (field == "CloseFlag") {
                panel->CloseFlag = value != 0.0f;
            }
        });
    }
    if (isValid()) {
        animator->SetEnabled(true);
        Pause();
        initializeOnce();
    }
}

// Runs its body once. A valid panel gets here from Awake; one without a usable animation gets here
// from Initialize.
void AnimatorPanel::initializeOnce()
{
    if (!initFlag) {
        return;
    }
    // Off and on again, so that the depths given here are drawn from the start.
    engine::GameObject& self = GetGameObject();
    self.SetActive(false);
    initFlag = false;
    initializeDepth();
    self.SetActive(true);
}

void AnimatorPanel::Initialize(AnimationType type, CloseDelegate closeDelegate, std::vector<Callback> list)
{
    SetCloseDelegate(std::move(closeDelegate));
    callbacks = std::move(list);
    if (engine::UISprite* plane = bgSprite.Get()) {
        plane->SetColor(type == AnimationType::WhiteOut ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 1));
    }
    initializeOnce();
}

bool AnimatorPanel::isValid() const { return animator.Get() != nullptr && !startStat.empty() && observed; }

void AnimatorPanel::Pause()
{
    if (engine::Animator* a = animator.Get()) {
        a->SetSpeed(0.0f);
    }
}

void AnimatorPanel::Resume()
{
    if (engine::Animator* a = animator.Get()) {
        a->SetSpeed(1.0f);
    }
}

void AnimatorPanel::Resume(const engine::Ref<engine::GameObject>& panel)
{
    if (engine::GameObject* object = panel.Get()) {
        if (AnimatorPanel* animatorPanel = object->GetComponent<AnimatorPanel>()) {
            animatorPanel->Resume();
        }
    }
}

void AnimatorPanel::Start()
{
    if (!isValid()) {
        Close();
        return;
    }
    // Both values are cleared before the state plays; a leftover flag would close the panel at its
    // next Update, and a leftover number would be dispatched.
    CloseFlag = false;
    CallbackNumber = 0;
    callbackNumber.SetValue(0);
    callbackNumber.Add(ActionPropaty<int32_t>::ListenerType::Bind(this, &AnimatorPanel::dispatch), false);
    animator->Play(startStat, 0, 0.0f);
    animator->Advance(0.0f);
    Resume();
}

void AnimatorPanel::Update()
{
    AbstractPanel::Update();
    if (isClosed) {
        return;
    }
    // The close goes first, so a point reached in the same frame no longer runs its callback.
    if (CloseFlag) {
        Close();
        return;
    }
    callbackNumber.SetValue(CallbackNumber);
}

void AnimatorPanel::dispatch(int32_t number)
{
    // Points count from 1: with two callbacks, 1 and 2 pick indices 0 and 1, while 0 or 3 returns
    // before the pause and the animation runs on.
    if (number < 1 || static_cast<size_t>(number) > callbacks.size()) {
        return;
    }
    Pause();
    // Copied: the callback may close the panel.
    const Callback callback = callbacks[static_cast<size_t>(number - 1)];
    if (callback) {
        callback(&GetGameObject());
    }
}

void AnimatorPanel::OnDestroy()
{
    // Set before Close, so that isDestroy() is already false there and the object is not destroyed
    // a second time.
    destroyFlag = true;
    callbackNumber.RemoveAll();
    Close();
}

engine::GameObject* AbstractRoot::AddAnimatorPanel(AnimatorType type, AbstractPanel::CloseDelegate closed,
                                                   std::vector<AnimatorCallback> callbacks)
{
    WorldData::ClearChangeCompanyEffect();
    return AddPlainPanel<AnimatorPanel>("AnimatorPanel", type, std::move(closed), std::move(callbacks));
}

void RootServices::ResumeAnimatorPanel(const engine::Ref<engine::GameObject>& panel) { AnimatorPanel::Resume(panel); }

} // namespace kingdom
