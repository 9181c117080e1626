// EventPanel: the message window, taps, fades, photo, the hiding of the other panels and the root's opener.
#include "ui/screens/title_hud/hud/EventPanel.h"

#include <nlohmann/json.hpp>

#include "core/system/GameSystem.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/framework/root/AbstractWidget.h"
#include "ui/screens/characters/models/FaceIcon.h"
#include "ui/screens/title_hud/dialogs/FadePanel.h"

namespace kingdom {

// Steers the overlay with two flags: isFadeFlag while a guarded fade runs, and isShot from a photo
// request until the picture is written; taps under either are dropped. Covers are drawn by a
// FadePanel child whose object is active only while it covers the scene, and finish callbacks
// clear the flag or hide that object. Other panels are hidden on Initialize and shown again on
// destruction. The RootServices calls at the end take the overlay's object and do nothing, or
// answer false, when it holds no EventPanel.
const std::vector<std::string> EventPanel::skipHideList = {"EventPanel", "SaveGaugePanel"};

namespace {
const engine::Color clearBlack(0.0f, 0.0f, 0.0f, 0.0f);
const engine::Color opaqueWhite(1.0f, 1.0f, 1.0f, 1.0f);
const engine::Color opaqueBlack(0.0f, 0.0f, 0.0f, 1.0f);
} // namespace

void EventPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "MessagePanel", messagePanelPath);
    engine::Fields::Read(fields, "TitleLabel", titleLabelPath);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
    engine::Fields::Read(fields, "FadePanel", fadePanelPath);
    engine::Fields::Read(fields, "TapIcon", tapIconPath);
    engine::Fields::Read(fields, "PhotoButton", photoButtonPath);
    engine::Fields::Read(fields, "faceIcon", faceIconPath);
}

bool EventPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<EventPanel> table{
        {"ScreenButtonClick", [](EventPanel& p, const std::any&) { p.ScreenButtonClick(); }},
        {"PhotoButtonClick", [](EventPanel& p, const std::any&) { p.PhotoButtonClick(); }},
    };
    // The panel's own messages are tried first; any other name goes on to the base class.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// An empty path, a missing child or a missing component gives null, and callers skip that part.
// GameObject has its own branch because it is the object itself and not a component to look up on
// it.
template <class T>
T* EventPanel::widget(const std::string& path) const
{
    engine::GameObject* object = path.empty() ? nullptr : GetGameObject().FindChild(path);
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return object;
    } else {
        return object ? object->GetComponent<T>() : nullptr;
    }
}

FadePanel* EventPanel::fadePanel() const { return widget<FadePanel>(fadePanelPath); }

FaceIcon* EventPanel::faceIcon() const { return widget<FaceIcon>(faceIconPath); }

void EventPanel::Initialize()
{
    initialize();
    RemoveMessage();
    if (FadePanel* fade = fadePanel()) {
        // Starts with zero alpha, so nothing covers the scene before the first fade.
        fade->Initialize(clearBlack);
        fade->SetMaskColliderEnabled(false);
        fade->GetGameObject().SetActive(false);
        hideOtherPanel();
    }
}

void EventPanel::hideOtherPanel()
{
    if (!hidePanels) {
        hidePanels.emplace();
    }
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    // The loop below runs from the top panel down and stops before index 0: with four panels it
    // visits 3, 2 and 1. With none or one it does not run.
    const std::vector<AbstractPanel*> panels = root->FindPanels<AbstractPanel>();
    // The bottom panel (the field's HUD) stays.
    for (size_t i = panels.size(); i-- > 1;) {
        engine::GameObject& object = panels[i]->GetGameObject();
        // A panel that is already inactive is not recorded, otherwise the restore would show
        // something that was hidden before the event.
        bool skip = !object.ActiveSelf();
        for (const std::string& part : skipHideList) {
            // Matches a part of the name, so longer names that contain it are spared too. The
            // entry for EventPanel keeps the overlay from hiding itself.
            skip = skip || object.Name().find(part) != std::string::npos;
        }
        if (!skip) {
            object.SetActive(false);
            // Kept as a weak reference, because the panel may be destroyed while the event still
            // plays.
            hidePanels->emplace_back(&object);
        }
    }
}

// Skips panels destroyed meanwhile. The list is dropped at the end, so a second call does nothing.
void EventPanel::restoreHiddenPanels()
{
    if (!hidePanels) {
        return;
    }
    for (const engine::Ref<engine::GameObject>& panel : *hidePanels) {
        if (engine::GameObject* object = panel.Get()) {
            object->SetActive(true);
        }
    }
    hidePanels.reset();
}

std::vector<engine::GameObject*> EventPanel::HiddenPanels() const
{
    std::vector<engine::GameObject*> list;
    if (hidePanels) {
        for (const engine::Ref<engine::GameObject>& panel : *hidePanels) {
            if (engine::GameObject* object = panel.Get()) {
                list.push_back(object);
            }
        }
    }
    return list;
}

void EventPanel::OnDestroy()
{
    // The one place that brings the hidden panels back, so they return whichever way the overlay
    // is removed.
    restoreHiddenPanels();
    AbstractPanel::OnDestroy();
}

void EventPanel::addMaskCollider()
{
    // The callback stays with the mask, so it holds a reference that turns empty with the panel
    // instead of a bare this.
    const engine::Ref<EventPanel> self = this;
    addMaskColliderClear([self] {
        if (self) {
            self->ScreenButtonClick();
        }
    });
}

void EventPanel::ScreenButtonClick()
{
    // A tap during a fade or a photo is lost, not kept for later.
    if (!isFadeFlag && !isShot) {
        isTap = true;
    }
}

// Reading clears the mark, so one tap advances a script once, and several taps between two calls
// count as one.
bool EventPanel::IsTap()
{
    const bool tapped = isTap;
    isTap = false;
    return tapped;
}

void EventPanel::SetMessage(std::optional<std::string> title, std::optional<std::string> message, EventActor* actor)
{
    // Presence decides, not content: an empty string still shows the window, while no value hides
    // it.
    const bool shown = message.has_value();
    if (engine::UIPanel* window = widget<engine::UIPanel>(messagePanelPath)) {
        window->SetAlpha(shown ? 1.0f : 0.0f);
    }
    if (engine::UILabel* label = widget<engine::UILabel>(titleLabelPath)) {
        label->SetText(title.value_or(""));
    }
    if (engine::UILabel* label = widget<engine::UILabel>(messageLabelPath)) {
        label->SetText(AbstractWidget::GetKinsokuText(label, message).value_or(""));
    }
    setPhotoParts(shown);
    if (FaceIcon* face = faceIcon()) {
        // Also called without an actor, so that the last speaker's face does not stay beside a
        // line nobody says.
        face->Set(actor);
    }
}

void EventPanel::setPhotoParts(bool active)
{
    if (engine::GameObject* icon = widget<engine::GameObject>(tapIconPath)) {
        icon->SetActive(active);
    }
    if (engine::GameObject* button = widget<engine::GameObject>(photoButtonPath)) {
        button->SetActive(active);
    }
}

void EventPanel::singleFadeIn(const engine::Color& color, FadeFinishDelegate finish, float duration)
{
    FadePanel* fade = fadePanel();
    // Leaves before the flag is raised: without a fade panel no callback would come to lower it,
    // and taps would stay blocked.
    if (!fade) {
        return;
    }
    // Raised here but lowered by the caller's finish callback, so every finish passed in must
    // clear it or start a fade that does.
    isFadeFlag = true;
    fade->GetGameObject().SetActive(true);
    fade->SetMaskColliderColor(color);
    fade->FadeIn(std::move(finish), duration, 0.0f);
}

void EventPanel::WhiteOut()
{
    const engine::Ref<EventPanel> self = this;
    // Clears the flag and leaves the fade panel active: taps count again under the standing
    // colour, but photos stay refused until RecoverFade.
    singleFadeIn(opaqueWhite, [self] { if (self) { self->isFadeFlag = false; } }, 1.0f);
}

void EventPanel::BlackOut()
{
    const engine::Ref<EventPanel> self = this;
    singleFadeIn(opaqueBlack, [self] { if (self) { self->isFadeFlag = false; } }, 1.0f);
}

void EventPanel::RecoverFade(float duration)
{
    FadePanel* fade = fadePanel();
    if (!fade) {
        return;
    }
    isFadeFlag = true;
    const engine::Ref<EventPanel> self = this;
    // Panel and fade panel are held and checked separately, as either may be gone when the fade
    // ends.
    const engine::Ref<FadePanel> fadeRef = fade;
    fade->FadeOut(
        [self, fadeRef] {
            if (self) {
                self->isFadeFlag = false;
            }
            if (fadeRef) {
                // Hiding the object marks the scene as uncovered, which PhotoButtonClick checks.
                fadeRef->GetGameObject().SetActive(false);
            }
        },
        duration, 0.0f);
}

// Leaves isFadeFlag alone, so taps still count and EventPanelIsFading answers false during it. The
// clearing starts from the finish of the covering, 2 s in, and the object is hidden after 3 s.
void EventPanel::Fade(const engine::Color& color)
{
    FadePanel* fade = fadePanel();
    if (!fade) {
        return;
    }
    fade->GetGameObject().SetActive(true);
    fade->SetMaskColliderColor(color);
    const engine::Ref<FadePanel> fadeRef = fade;
    fade->FadeIn(
        [fadeRef] {
            if (fadeRef) {
                fadeRef->FadeOut(
                    [fadeRef] {
                        if (fadeRef) {
                            fadeRef->GetGameObject().SetActive(false);
                        }
                    },
                    1.0f, 0.0f);
            }
        },
        1.0f, 1.0f);
}

void EventPanel::PhotoButtonClick()
{
    FadePanel* fade = fadePanel();
    GameSystem* gs = GameSystem::Instance();
    // The flag alone is not enough: after a finished white-out or black-out it is false while the
    // cover still stands, so the fade panel's object is checked as well.
    if ((fade && fade->GetGameObject().ActiveSelf()) || isFadeFlag || isShot || !gs) {
        return;
    }
    // Hidden before the request, so that the button and the tap icon are not in the picture.
    setPhotoParts(false);
    gs->WriteScreenShot();
    isShot = true;
}

void EventPanel::Update()
{
    AbstractPanel::Update();
    GameSystem* gs = GameSystem::Instance();
    // Waits until the picture is written. If GameSystem is gone, the photo counts as finished, so
    // the overlay does not stay blocked.
    if (!isShot || (gs && gs->IsWriteScreenShot())) {
        return;
    }
    setPhotoParts(true);
    isShot = false;
    const engine::Ref<EventPanel> self = this;
    // The flash covers for 0.1 s and clears for 0.1 s. The flag is raised in the same update that
    // ends isShot, and RecoverFade keeps it up, so no tap slips in between the photo and the end
    // of the flash.
    singleFadeIn(opaqueWhite, [self] { if (self) { self->RecoverFade(0.1f); } }, 0.1f);
}

engine::GameObject* AbstractRoot::AddEventPanel() { return AddPlainPanel<EventPanel>("EventPanel"); }

// ---- The root's seam: the data side's calls on the overlay ----

namespace {

// Accepts null, so the calls below need no check of their own for an overlay that is not open.
EventPanel* eventPanelOf(const engine::GameObject* panel) { return panel ? panel->GetComponent<EventPanel>() : nullptr; }

} // namespace

bool RootServices::EventPanelIsTap(engine::GameObject* panel)
{
    EventPanel* open = eventPanelOf(panel);
    // Asking uses up the tap, so a second call in the same frame answers false.
    return open && open->IsTap();
}

bool RootServices::EventPanelIsFading(const engine::GameObject* panel)
{
    const EventPanel* open = eventPanelOf(panel);
    return open && open->IsFadeWidget();
}

void RootServices::EventPanelRecoverFade(engine::GameObject* panel, float duration)
{
    if (EventPanel* open = eventPanelOf(panel)) {
        open->RecoverFade(duration);
    }
}

void RootServices::EventPanelBlackOut(engine::GameObject* panel)
{
    if (EventPanel* open = eventPanelOf(panel)) {
        open->BlackOut();
    }
}

void RootServices::EventPanelWhiteOut(engine::GameObject* panel)
{
    if (EventPanel* open = eventPanelOf(panel)) {
        open->WhiteOut();
    }
}

void RootServices::EventPanelSetMessage(engine::GameObject* panel, std::optional<std::string> title,
                                        std::optional<std::string> message, EventActor* actor)
{
    if (EventPanel* open = eventPanelOf(panel)) {
        open->SetMessage(std::move(title), std::move(message), actor);
    }
}

void RootServices::EventPanelRemoveMessage(engine::GameObject* panel)
{
    if (EventPanel* open = eventPanelOf(panel)) {
        open->RemoveMessage();
    }
}

} // namespace kingdom
