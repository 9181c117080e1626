// TimeLimitButton: the countdown's validity, its restart on input, the label and the self-press.
#include "ui/screens/title_hud/hud/TimeLimitButton.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "behaviour/AutoCollectionManager.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ObjectPath.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweener.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Counts down over a dialog button and clicks it when the time runs out, provided the game is
// playing on its own. Awake fits the overlay and label to the button and connects two observables:
// count leads to updateLabel, which shows the seconds or clicks, and enableFlag leads to
// tweenChange. Update then checks validity, the panel's state and input, in that order, before it
// takes off the frame's time. When validity is lost, the object destroys itself without clicking.
void TimeLimitButton::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "Hover", hoverPath);
    engine::Fields::Read(fields, "CountDownLabel", labelPath);
    engine::Fields::Read(fields, "Button", buttonPath);
    engine::Fields::Read(fields, "LimitTime", LimitTime);
    engine::Fields::Read(fields, "DispTime", DispTime);
}

engine::GameObject* TimeLimitButton::part(const std::string& path) const
{
    // An empty path means this object itself, so one object can carry the countdown and also serve
    // as one of its parts.
    return path.empty() ? &GetGameObject() : engine::ObjectPath::Resolve(GetGameObject(), path);
}

engine::UISprite* TimeLimitButton::hover() const
{
    engine::GameObject* o = part(hoverPath);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

engine::UILabel* TimeLimitButton::countDownLabel() const
{
    engine::GameObject* o = part(labelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UIButton* TimeLimitButton::button() const
{
    engine::GameObject* o = part(buttonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

// Besides the mode of play this vouches for the three parts, so callers use hover(),
// countDownLabel() and button() without a null check once it has returned true.
bool TimeLimitButton::isValid() const
{
    const HumanData* player = WorldData::PlayerData();
    if (!hover() || !countDownLabel() || !button() || !player) {
        return false;
    }
    if (player->IsDungeon()) {
        const GameSystem* system = GameSystem::Instance();
        return system && system->AutoExploreFinish();
    }
    return AutoCollectionManager::IsEnableAutoCollection();
}

bool TimeLimitButton::checkActive() const
{
    AbstractPanel* panel = parentPanel.Get();
    if (!panel || !panel->IsActiveAndEnabled()) {
        return false;
    }
    // The focus check is skipped if there is no root; the panel's own state then decides.
    if (AbstractRoot* root = AbstractRoot::Find(); root && !root->CheckFocusPanel(panel)) {
        return false;
    }
    return panel->IsEnableButtons();
}

void TimeLimitButton::Awake()
{
    parentPanel = GetGameObject().GetComponentInParent<AbstractPanel>();
    engine::UIButton* pressed = button();
    engine::UIWidget* buttonWidget = pressed ? pressed->GetGameObject().GetComponent<engine::UIWidget>() : nullptr;
    if (!isValid() || !buttonWidget) {
        // A dialog made while the player plays by hand loses its countdown here, before any
        // listener is added.
        engine::Destroy(&GetGameObject());
        return;
    }
    engine::UISprite* overlay = hover();
    // Stacks the parts upwards: over a button at depth 3 the overlay gets 4 and the label 5.
    overlay->SetDepth(buttonWidget->Depth() + 1);
    overlay->SetDimensions(buttonWidget->Width(), buttonWidget->Height());
    engine::UILabel* label = countDownLabel();
    label->SetDepth(overlay->Depth() + 1);
    label->SetText("");
    wait = 0;
    count.SetDirectValue(static_cast<int32_t>(LimitTime));
    countHandle = Listener<int32_t>([this](int32_t value) { updateLabel(value); });
    enableHandle = Listener<bool>([this](bool flag) { tweenChange(flag); });
    count.Add(countHandle, true);
    enableFlag.Add(enableHandle, true);
}

void TimeLimitButton::Start()
{
    if (isValid()) {
        wait = LimitTime;
    }
}

bool TimeLimitButton::anyInput()
{
    if (EngineUtility::IsPlatformPC()) {
        // A held button counts as well as a press or release, so the countdown stays at its start
        // for as long as it is held.
        return engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButtonUp(0) ||
               engine::Input::GetMouseButton(0);
    }
    for (int32_t i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Input::Touch touch = engine::Input::GetTouch(i);
        // The ending touch of a double tap is the tap that the field turns into an action.
        if (touch.tapCount < 2 || touch.phase != engine::TouchPhase::Ended) {
            return true;
        }
    }
    return false;
}

void TimeLimitButton::Update()
{
    if (!isValid()) {
        engine::Destroy(&GetGameObject());
        return;
    }
    // The flag is set before the early return so that its listener can stop the tweens. While it
    // is false neither input nor time is taken into account, and wait keeps its value.
    enableFlag.SetValue(checkActive());
    if (!enableFlag.Value()) {
        return;
    }
    // Input comes before the subtraction, so a frame of 0.125 s with a touch leaves 12.875 of 13
    // s, not 13.
    if (anyInput()) {
        apothanasia();
    }
    wait -= engine::Time::DeltaTime();
    // The cast cuts off the fraction: 1.0 still gives 1, and 0.875 gives 0, which clicks. With a
    // limit of 13 the click therefore comes just after 12 s.
    count.SetValue(static_cast<int32_t>(wait));
}

void TimeLimitButton::updateLabel(int32_t value)
{
    if (!isValid()) {
        return;
    }
    if (value < 1) {
        button()->Click();
        // The countdown goes with its click, so the button is not pressed a second time.
        engine::Destroy(&GetGameObject());
        return;
    }
    // Whole seconds are compared, so with a DispTime of 10 the number appears once less than 11 s
    // are left.
    countDownLabel()->SetText(value <= DispTime ? std::to_string(value) : std::string());
}

// Covers this object and its descendants. Switching off leaves the tweens where they are;
// switching on plays them from the beginning.
void TimeLimitButton::tweenChange(bool flag)
{
    std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
        for (const auto& c : o.AllComponents()) {
            if (auto* tween = dynamic_cast<engine::Tweener*>(c.get())) {
                tween->SetEnabled(flag);
                if (flag) {
                    tween->ResetToBeginning();
                    tween->PlayForward();
                }
            }
        }
        for (engine::GameObject* child : o.Children()) {
            walk(*child);
        }
    };
    walk(GetGameObject());
}

void TimeLimitButton::OnDestroy()
{
    // Both listeners capture this object and must not be called once it is gone.
    count.RemoveAll();
    enableFlag.RemoveAll();
}

} // namespace kingdom
