// Buttons: the buttons' words, the button a step takes by them, and what keeps a tap from being taken.
#include "app/road/Buttons.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "app/UiHelper.h"
#include "app/road/Screen.h"
#include "core/system/GameSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/BoxCollider2D.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/dialogs/SlideInEffectPanel.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::road {

namespace {

// The panel that a full-screen collider belongs to, by name, with the collider's object.
std::string CoverName(const engine::GameObject& collider)
{
    // The walk starts at the collider itself and stops at the nearest panel. A collider on the
    // panel's own object gives only that name; one further down gives both, as in
    // "TalkPanel(Clone) (its Mask)".
    for (const engine::GameObject* o = &collider; o; o = o->Parent()) {
        if (o->GetComponent<AbstractPanel>()) {
            return o == &collider ? o->Name() : o->Name() + " (its " + collider.Name() + ")";
        }
    }
    // No panel up to the root, so the collider's own name has to do.
    return collider.Name();
}

} // namespace

std::string Buttons::Label(const engine::GameObject& button)
{
    // Only the first label counts: while it is not drawn the result is empty, even if a later
    // label shows text.
    const auto* label = button.GetComponentInChildren<engine::UILabel>(true);
    return label && Screen::Drawn(label->GetGameObject()) ? label->PlainText() : std::string();
}

engine::GameObject* Buttons::OfAlert(const AlertPanel& alert, const std::string& word)
{
    // An empty word ends the loop before its first pass; otherwise it would match a slot whose
    // label is blank.
    for (int i = 0; i < AlertPanel::buttonMax && !word.empty(); ++i) {
        engine::GameObject* slot = alert.ButtonSlot(i);
        const auto* label = slot ? slot->GetComponentInChildren<engine::UILabel>(true) : nullptr;
        // A hidden slot or one whose label is not drawn is passed over, and the search goes on, so
        // a later slot with the same word can still be taken.
        if (slot && slot->ActiveInHierarchy() && label && Screen::Drawn(label->GetGameObject()) &&
            label->PlainText() == word) {
            return slot;
        }
    }
    return nullptr;
}

engine::GameObject* Buttons::Labelled(engine::GameObject* under, const std::string& text)
{
    if (!under) {
        return nullptr;
    }
    // Each child is tested before its own descendants, and those before the next sibling; under
    // itself is never a candidate. Whether the button is active is not asked here, as TapRefusal
    // tells that.
    for (engine::GameObject* child : under->Children()) {
        if (child->GetComponent<engine::UIButton>() && Label(*child) == text) {
            return child;
        }
        // The search also descends into a button that did not match, so a button nested in another
        // one is found.
        if (engine::GameObject* found = Labelled(child, text)) {
            return found;
        }
    }
    return nullptr;
}

std::string Buttons::WordsBelow(const engine::GameObject& under)
{
    // Caps the words listed, not the count: with 15 labelled buttons the text names 12 and ends in
    // " and 3 more".
    constexpr size_t shown = 12;
    std::vector<std::string> words;
    size_t more = 0;
    // The lambda calls itself through this name, which needs a declared type; with auto it could
    // not.
    const std::function<void(const engine::GameObject&)> walk = [&](const engine::GameObject& object) {
        for (const engine::GameObject* child : object.Children()) {
            // Skipping the child skips its whole subtree, since nothing below an inactive object
            // is active.
            if (!child->ActiveInHierarchy()) {
                continue;
            }
            if (child->GetComponent<engine::UIButton>()) {
                if (const std::string word = Label(*child); !word.empty() && words.size() < shown) {
                    words.push_back(Screen::OneLine(word));
                } else if (!word.empty()) {
                    // A button without a drawn label is neither listed nor counted here.
                    ++more;
                }
            }
            walk(*child);
        }
    };
    walk(under);
    if (words.empty()) {
        return "no shown button there has a label";
    }
    std::string text = "the buttons there read: ";
    for (size_t i = 0; i < words.size(); ++i) {
        text += (i == 0 ? "" : ", ") + words[i];
    }
    return more == 0 ? text : text + " and " + std::to_string(more) + " more";
}

std::string Buttons::OwnRefusal(const engine::GameObject& object, const engine::UIButton& button)
{
    // Two separate switches; either one being off refuses the tap.
    if (!button.IsEnabled() || !button.Enabled()) {
        return "the button is disabled";
    }
    // A missing collider is no reason to refuse; only one that is present and switched off is.
    const auto* box = object.GetComponent<engine::BoxCollider>();
    const auto* flat = object.GetComponent<engine::BoxCollider2D>();
    if ((box && !box->Enabled()) || (flat && !flat->Enabled())) {
        return "the button's collider is switched off";
    }
    return {};
}

std::string Buttons::PanelIgnores(const engine::GameObject& object)
{
    // A banner closes by a tap on its mask only once it has slid in; a tap during the slide is lost.
    if (const auto* banner = object.GetComponentInParent<SlideInPanelBase>();
        banner && banner->MaskCollider() == &object && banner->IsAnimation() && !banner->IsClosed()) {
        // Reached only for the banner's own mask; other buttons inside the banner are not held
        // back by its slide.
        return "the banner still slides in; a tap on its mask closes it once it has";
    }
    return {};
}

std::string Buttons::TapRefusal(const engine::GameObject* object)
{
    // A null object ends in the same answer as an object without a button, so callers may pass the
    // result of a failed search.
    const auto* button = object ? object->GetComponent<engine::UIButton>() : nullptr;
    if (!button) {
        return "no button there";
    }
    if (!object->ActiveInHierarchy()) {
        return "the button is not active";
    }
    // The first reason found is the one told: the button's own state, then its panel's, then a
    // cover above it, then the HUD's rules.
    if (std::string refusal = OwnRefusal(*object, *button); !refusal.empty()) {
        return refusal;
    }
    if (std::string ignored = PanelIgnores(*object); !ignored.empty()) {
        return ignored;
    }
    if (const engine::BoxCollider* cover =
            engine::BoxCollider::FullScreenAbove(engine::UIPanel::DepthOf(*object), object)) {
        // The cover is named by its panel for reading and by its path for finding the object.
        return "a panel above covers the button: " + CoverName(cover->GetGameObject()) + " at " +
               testing::UiHelper::PathOf(cover->GetGameObject());
    }
    // The HUD's handlers ignore a press while its buttons are disabled (the qualified call leaves
    // out the HUD's own check, which also steps the background citizens).
    if (const auto* panel = object->GetComponentInParent<AreaMainPanel>()) {
        if (!panel->AbstractPanel::isEnableButtons() || WorldData::IsPauseWorld()) {
            return "the HUD's buttons are disabled (a fade, a skip, a working motion or a world pause)";
        }
        // The save button is known by its handler's method name, not by its object or label. If
        // SaveButtonClick is renamed, this string must follow, or both save checks below silently
        // drop out.
        const bool saves = std::any_of(button->OnClick.begin(), button->OnClick.end(),
                                       [](const engine::WidgetHandler& h) { return h.MethodName == "SaveButtonClick"; });
        const GameSystem* gs = GameSystem::Instance();
        if (saves && gs && gs->IsNowSaving()) {
            return "a save is under way";
        }
        // Asked after the running save, so that while one is under way that is the reason given.
        if (saves && !WorldData::IsNeedSave()) {
            return "nothing needs saving";
        }
    }
    return {};
}

bool Buttons::TapWhenTaken(engine::GameObject* object, std::string& wait)
{
    // wait is overwritten on every call, so no reason from an earlier try is left after a success.
    // An empty refusal also proves object is not null, which the dereference below relies on.
    wait = TapRefusal(object);
    if (!wait.empty()) {
        return false;
    }
    if (!testing::UiHelper::TapObject(*object)) {
        // No rule above refused the tap, yet it had no effect; this counts as not taken, so the
        // caller may try again.
        wait = "the button did not act";
        return false;
    }
    return true;
}

} // namespace kingdom::road
