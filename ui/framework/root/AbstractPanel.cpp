// AbstractPanel: set-up and depth, common parts, the mask collider, fades, the child panel, closing and the input gates.
#include "ui/framework/root/AbstractPanel.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "core/util/WidgetUtility.h"
#include "people/being/AnimalData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIToggle.h"
#include "ui/framework/controls/ToggleController.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

namespace {

// Every drawing panel under the object, inactive ones included.
void collectPanels(engine::GameObject& o, std::vector<engine::UIPanel*>& out)
{
    // Appends the object's own panels before those of its children and does not clear out first.
    for (engine::UIPanel* p : o.GetComponents<engine::UIPanel>()) {
        out.push_back(p);
    }
    for (engine::GameObject* child : o.Children()) {
        collectPanels(*child, out);
    }
}

// The profile tab the child panel opens on.
constexpr int32_t profileTabBase = 0;

} // namespace

void AbstractPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "JapaneseObjects", japaneseObjectPaths);
    engine::Fields::Read(fields, "DebugObjects", debugObjectPaths);
}

bool AbstractPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // Shared by all panels, so each handler works on the panel passed to it. Messages without an
    // entry here go on to AbstractWidget.
    static const engine::MessageTable<AbstractPanel> table{
        {"CloseButtonClick", [](AbstractPanel& p, const std::any&) { p.CloseButtonClick(); }},
        {"profilePanelClosed", [](AbstractPanel& p, const std::any&) { p.profilePanelClosed(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractWidget::HandleMessage(name, argument);
}

// ---- Set-up and depth ----

void AbstractPanel::initialize()
{
    // Must come before initializeToggle, which derives the toggle group from baseDepth. With the
    // unset value -1 the group would be -1 / 10 = 0 for every panel.
    initializeDepth();
    initializeToggle();
    addMaskCollider();
    applyLanguageAndDebugObjects();
}

void AbstractPanel::applyLanguageAndDebugObjects()
{
    // Without a GameSystem the debug objects are hidden.
    const bool debug = GameSystem::Instance() && GameSystem::Instance()->IsDebugMode();
    for (const std::string& path : debugObjectPaths) {
        if (engine::GameObject* o = GetGameObject().FindChild(path)) {
            o->SetActive(debug);
        }
    }
    // Runs after the debug list, so for a path found in both lists the language decides.
    for (const std::string& path : japaneseObjectPaths) {
        if (engine::GameObject* o = GetGameObject().FindChild(path)) {
            o->SetActive(LanguageSettings::IsJapanese());
        }
    }
}

void AbstractPanel::initializeDepth()
{
    // -1 means the depth is not set yet. A second run would add the base to every drawing panel
    // again.
    if (baseDepth != -1) {
        return;
    }
    AbstractRoot* root = Root();
    baseDepth = root ? root->GetBaseDepth(this) : 0;
    std::vector<engine::UIPanel*> list;
    collectPanels(GetGameObject(), list);
    for (engine::UIPanel* p : list) {
        // Shifts all by the same amount, which keeps their order within this panel: with a base of
        // 20, depths 1 and 3 become 21 and 23.
        p->SetDepth(p->Depth() + baseDepth);
    }
}

void AbstractPanel::initializeToggle()
{
    if (ToggleController* controller = toggleController()) {
        for (engine::UIToggle* t : controller->Toggles()) {
            if (t) {
                // A base depth of 20 gives group 2, and so does 25; panels keep their toggles
                // apart when their base depths fall in different tens.
                t->SetGroup(baseDepth / 10);
            }
        }
    }
}

ToggleController* AbstractPanel::toggleController()
{
    // The search is made once, even if it finds nothing, so a ToggleController added after the
    // first call goes unnoticed.
    if (!toggleLooked) {
        toggleLooked = true;
        _toggleController = GetGameObject().GetComponent<ToggleController>();
    }
    return _toggleController.Get();
}

engine::UIPanel* AbstractPanel::Panel() const { return GetGameObject().GetComponent<engine::UIPanel>(); }

bool AbstractPanel::PanelEnabled() const
{
    const engine::UIPanel* p = Panel();
    return p && p->Enabled();
}

void AbstractPanel::setPanelEnabled(bool enabled)
{
    if (engine::UIPanel* p = Panel()) {
        p->SetEnabled(enabled);
    }
}

int32_t AbstractPanel::MaxDepth() const
{
    std::vector<engine::UIPanel*> list;
    collectPanels(GetGameObject(), list);
    // Starting from 0 makes 0 the lowest answer, also when there are no drawing panels or all
    // depths are negative.
    int32_t depth = 0;
    for (const engine::UIPanel* p : list) {
        depth = std::max(depth, p->Depth());
    }
    return depth;
}

bool AbstractPanel::isNowLoading() const
{
    const AbstractRoot* root = Root();
    return root && root->IsNowLoadingPanel();
}

// ---- Input gates ----

bool AbstractPanel::isEnableButtons() const { return AbstractWidget::isEnableButtons() && !IsFade(); }

bool AbstractPanel::IsEnableVirtualJoystick() const
{
    // Stricter than the button gate: a mask with an enabled collider, the loading overlay or an
    // open child panel each hold the joystick back.
    return !IsFade() && !isMaskColliderEnabled() && !isNowLoading() && !ChildPanel();
}

// ---- Common parts ----

void AbstractPanel::addCommonParts(std::optional<std::string> title, bool enableBackGround, bool enableFooter)
{
    // The parts are made once. A later call changes the title alone and ignores both flags; a
    // missing title then blanks the label.
    if (commonParts) {
        setHeaderTitle(std::move(title));
        return;
    }
    engine::GameObject* parts = ResourceLoad::Widget("CommonParts");
    if (!parts) {
        return;
    }
    parts->SetParent(&GetGameObject(), false);
    parts->GetTransform().SetLocalScale(engine::Vector3::One());
    commonParts = parts;
    if (title) {
        setHeaderTitle(std::move(title));
    } else if (engine::GameObject* header = parts->FindChildByName("Header")) {
        // No title removes the whole header, whereas an empty string keeps the header with a blank
        // label.
        engine::DestroyImmediate(header);
    }
    if (!enableBackGround) {
        if (engine::GameObject* back = parts->FindChildByName("BackGround")) {
            engine::DestroyImmediate(back);
        }
    }
    if (!enableFooter) {
        if (engine::GameObject* footer = parts->FindChildByName("Footer")) {
            engine::DestroyImmediate(footer);
        }
    }
}

void AbstractPanel::setHeaderTitle(std::optional<std::string> title)
{
    engine::GameObject* parts = commonParts.Get();
    engine::GameObject* labelObject = parts ? parts->FindChildByName("TitleLabel") : nullptr;
    engine::UILabel* label = labelObject ? labelObject->GetComponent<engine::UILabel>() : nullptr;
    if (label) {
        label->SetText(title.value_or(""));
    }
}

// ---- Mask collider ----

void AbstractPanel::addMaskCollider() { addMaskColliderWhite(nullptr); }

void AbstractPanel::addMaskCollider(const engine::Color& color, std::function<void()> onClick)
{
    // A panel has one mask and the first one wins: a later call loses its colour and its onClick.
    // Use SetMaskColliderColor to recolour the mask that is there.
    if (maskCollider) {
        return;
    }
    // A direct child of this name, laid out with the panel, is adopted as it is; neither color nor
    // onClick is applied to it.
    for (engine::GameObject* child : GetGameObject().Children()) {
        if (child->Name() == "MaskCollider") {
            maskCollider = child;
            return;
        }
    }
    engine::GameObject* mask = ResourceLoad::Widget("MaskCollider");
    if (!mask) {
        return;
    }
    mask->SetParent(&GetGameObject(), false);
    mask->GetTransform().SetLocalScale(engine::Vector3::One());
    WidgetUtility::ButtonChangeColor(mask, color, true);
    if (onClick) {
        if (auto* button = mask->GetComponent<engine::UIButton>()) {
            // Added behind any click handlers the widget already has, not in place of them.
            button->OnClick.emplace_back(std::move(onClick));
        }
    }
    maskCollider = mask;
}

void AbstractPanel::addMaskColliderWhite(std::function<void()> onClick)
{
    addMaskCollider(EngineUtility::MakeColor(255, 255, 255, 167), std::move(onClick));
}

void AbstractPanel::addMaskColliderBlack(std::function<void()> onClick)
{
    addMaskCollider(EngineUtility::MakeColor(0, 0, 0, 127), std::move(onClick));
}

void AbstractPanel::addMaskColliderClear(std::function<void()> onClick)
{
    // Alpha 1 of 255 leaves the mask all but invisible, while it still exists as an object with
    // its collider and click action.
    addMaskCollider(EngineUtility::MakeColor(0, 0, 0, 1), std::move(onClick));
}

void AbstractPanel::RemoveMaskCollider()
{
    if (engine::GameObject* mask = maskCollider.Get()) {
        engine::Destroy(mask);
    }
    // Clears the reference at once, so the getters and the joystick gate treat the mask as gone.
    maskCollider.Reset();
}

engine::Color AbstractPanel::GetMaskColliderColor() const
{
    const engine::GameObject* mask = maskCollider.Get();
    const engine::UIButton* button = mask ? mask->GetComponent<engine::UIButton>() : nullptr;
    // Without a mask or its button the answer is fully transparent black.
    return button ? button->DefaultColor() : engine::Color(0, 0, 0, 0);
}

void AbstractPanel::SetMaskColliderColor(const engine::Color& color)
{
    if (engine::GameObject* mask = maskCollider.Get()) {
        WidgetUtility::ButtonChangeColor(mask, color, true);
    }
}

void AbstractPanel::SetMaskColliderEnabled(bool enabled)
{
    engine::GameObject* mask = maskCollider.Get();
    if (auto* collider = mask ? mask->GetComponent<engine::BoxCollider>() : nullptr) {
        // Switches the collider and leaves the mask's colour alone. isMaskColliderEnabled reads
        // the same flag, so this also decides whether the mask blocks the joystick.
        collider->SetEnabled(enabled);
    }
}

bool AbstractPanel::isMaskColliderEnabled() const
{
    const engine::GameObject* mask = maskCollider.Get();
    const auto* collider = mask ? mask->GetComponent<engine::BoxCollider>() : nullptr;
    return collider && collider->Enabled();
}

// ---- Child panel ----

void AbstractPanel::setChildPanel(engine::GameObject* panel) { childPanel = panel; }

// Forgets the child without closing it. This is reached by message as well as by the callback from
// openProfilePanel, and running it twice does no more than once.
void AbstractPanel::profilePanelClosed() { setChildPanel(nullptr); }

void AbstractPanel::openProfilePanel(AnimalData* data)
{
    // One child panel at a time: a second request is ignored until the first has been forgotten.
    if (!data || ChildPanel()) {
        return;
    }
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    // The profile panel can outlive this one, so its callback holds a checked reference and does
    // nothing once this panel is gone.
    const engine::Ref<AbstractPanel> self = this;
    engine::GameObject* profile = root->AddProfilePanel(
        data,
        [self] {
            if (self) {
                self->profilePanelClosed();
            }
        },
        nullptr, profileTabBase);
    setChildPanel(profile);
}

// ---- Loading overlay shortcuts ----

void AbstractPanel::addNowLoadingPanel() { addNowLoadingPanel(EngineUtility::MakeColor(0, 0, 0, 127), engine::Vector3()); }

void AbstractPanel::addNowLoadingPanel(const engine::Color& color, const engine::Vector3& iconPosition)
{
    if (AbstractRoot* root = Root()) {
        root->AddNowLoadingPanel(color, iconPosition);
        // An overlay put up by hand suspends the root's automatic one until removeNowLoadingPanel
        // turns it on again, so the two calls belong together.
        root->SetAutoNowLoading(false);
    }
}

void AbstractPanel::removeNowLoadingPanel()
{
    if (AbstractRoot* root = Root()) {
        root->RemoveNowLoadingPanel();
        root->SetAutoNowLoading(true);
    }
}

void AbstractPanel::removeNowLoadingPanelIfShown()
{
    // Without this test the automatic overlay would be switched on again even when there is
    // nothing to remove. The overlay belongs to the root, so one put up by another panel counts
    // too.
    if (isNowLoading()) {
        removeNowLoadingPanel();
    }
}

// ---- Fades ----

float AbstractPanel::Alpha() const
{
    const engine::UIPanel* p = Panel();
    // Lets a panel without a UIPanel run through a fade: updateFade reads its progress from here,
    // and setAlpha stores the value in both cases.
    return p ? p->Alpha() : fallbackAlpha;
}

void AbstractPanel::setAlpha(float value)
{
    fallbackAlpha = value;
    if (engine::UIPanel* p = Panel()) {
        p->SetAlpha(value);
    }
}

void AbstractPanel::FadeIn(FadeFinishDelegate fadeInFinish, float duration, float delay)
{
    // The call is dropped and its finish function is not called, so a caller must not wait for it.
    // Refusing a duration of 0 or less also keeps the division in updateFade valid.
    if (duration <= 0.0f || IsFade()) {
        return;
    }
    setAlpha(0.0f);
    fadeDuration = duration;
    endDelay = delay;
    fadeInFinishDelegate = std::move(fadeInFinish);
    currentFade = FadeType::FadeIn;
}

void AbstractPanel::FadeOut(FadeFinishDelegate fadeOutFinish, float duration, float delay)
{
    if (duration <= 0.0f || IsFade()) {
        return;
    }
    // Starts from full opacity whatever the alpha was, as FadeIn starts from 0.
    setAlpha(1.0f);
    fadeDuration = duration;
    endDelay = delay;
    fadeOutFinishDelegate = std::move(fadeOutFinish);
    currentFade = FadeType::FadeOut;
}

void AbstractPanel::ResetFade()
{
    // Stops the fade where it stands: alpha is not touched and both finish functions are dropped
    // uncalled.
    currentFade = FadeType::None;
    endDelay = 0;
    fadeInFinishDelegate = nullptr;
    fadeOutFinishDelegate = nullptr;
}

void AbstractPanel::Update() { updateFade(); }

// Moves a running fade on by one frame. With a duration of 0.5 and frames of 0.25 the step is 0.5:
// alpha is 0.5 after the first frame and 1 after the second, which also finishes when the delay is
// 0. A delay of 0.5 is counted from that second frame on, so the third one finishes.
void AbstractPanel::updateFade()
{
    const float dt = engine::Time::DeltaTime();
    if (currentFade == FadeType::FadeIn) {
        const float alpha = Alpha() + dt * (1.0f / fadeDuration);
        if (alpha < 1.0f) {
            setAlpha(alpha);
            return;
        }
        // Cuts off the overshoot, and is repeated in each frame while the delay runs.
        setAlpha(1.0f);
    } else if (currentFade == FadeType::FadeOut) {
        const float alpha = Alpha() + dt * (-1.0f / fadeDuration);
        if (alpha > 0.0f) {
            setAlpha(alpha);
            return;
        }
        setAlpha(0.0f);
    } else {
        // With no fade under way the finishing part below must not be reached.
        return;
    }
    if (endDelay > 0.0f) {
        endDelay -= dt;
    }
    // A separate test, not an else, so the frame that uses up the delay also finishes the fade.
    if (endDelay <= 0.0f) {
        fadeFinished();
    }
}

void AbstractPanel::fadeFinished()
{
    const FadeType ended = currentFade;
    // The state is cleared and the function moved to a local before it is called, so the function
    // may start the next fade: FadeIn and FadeOut refuse while one runs, and a new finish function
    // stored by them is not wiped afterwards.
    currentFade = FadeType::None;
    endDelay = 0;
    FadeFinishDelegate finish;
    if (ended == FadeType::FadeIn) {
        finish = std::move(fadeInFinishDelegate);
        fadeInFinishDelegate = nullptr;
    } else {
        finish = std::move(fadeOutFinishDelegate);
        fadeOutFinishDelegate = nullptr;
    }
    if (finish) {
        finish();
    }
}

// ---- Closing ----

void AbstractPanel::Close()
{
    if (isClosed) {
        return;
    }
    if (closeDelegate) {
        // Emptied before the call, so the callback runs once even if it leads back into Close. It
        // runs while the panel is still registered with the root.
        CloseDelegate callback = std::move(closeDelegate);
        closeDelegate = nullptr;
        callback();
    }
    if (AbstractRoot* root = Root()) {
        root->RemovePanel(&GetGameObject());
    }
    isClosed = true;
    // A panel whose isDestroy answers false is taken off the root but its object lives on.
    if (isDestroy()) {
        engine::Destroy(&GetGameObject());
    }
}

void AbstractPanel::CloseButtonClick()
{
    playSE("se_cancel");
    Close();
}

void AbstractPanel::CloseAll()
{
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    // Closing one panel may destroy others in the list, so checked references are kept and each is
    // tested before use.
    std::vector<engine::Ref<AbstractPanel>> list;
    for (AbstractPanel* p : root->FindPanels<AbstractPanel>()) {
        list.emplace_back(p);
    }
    // Goes from the last panel back to index 1 and leaves the first open: of four panels, 3, 2 and
    // 1 are closed. With one panel or none the loop does not run.
    for (size_t i = list.size(); i-- > 1;) {
        if (AbstractPanel* p = list[i].Get()) {
            p->Close();
        }
    }
}

} // namespace kingdom
