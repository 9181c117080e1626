// Screen: the open panels, the HUD, the alert's words and the labels as the frame shows them.
#include "app/road/Screen.h"

#include <algorithm>
#include <memory>

#include "core/system/GameSystem.h"
#include "platform/device/WebView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UIWidget.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"

namespace kingdom::road {

namespace {

// The class of the panel on the object (its stacked panel component's type name); empty for none.
std::string PanelClass(const engine::GameObject& object)
{
    const AbstractPanel* panel = object.GetComponent<AbstractPanel>();
    return panel ? std::string(panel->TypeName()) : std::string();
}

// The object at the path as engine::GameObject::Find takes it, but inactive ones too: for telling
// that a label a step looked for is there but not shown. Null when none is.
engine::GameObject* FindShownOrNot(std::string_view path)
{
    // A leading slash ties the first name to a scene root. "/A/B/C" gives first "A" and below
    // "B/C"; without the slash, "A" may also sit deeper under a root.
    const bool anchored = !path.empty() && path.front() == '/';
    const std::string_view rest = anchored ? path.substr(1) : path;
    const size_t slash = rest.find('/');
    const std::string_view first = rest.substr(0, slash);
    // The npos case needs its own branch: npos + 1 wraps to 0, so a path with a single name would
    // otherwise come back whole as the part below itself.
    const std::string_view below = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    for (engine::Scene* scene : engine::Scene::Loaded()) {
        for (engine::GameObject* root : scene->Roots()) {
            // Each root offers one starting object: the root itself if its name matches, else, for
            // an unanchored path, what FindChildByName gives. If the rest of the path fails below
            // that start, the search goes on with the next root.
            engine::GameObject* start = root->Name() == first ? root : anchored ? nullptr : root->FindChildByName(first);
            engine::GameObject* found = start && !below.empty() ? start->FindChild(below) : start;
            if (found) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

std::string Screen::OneLine(std::string_view text)
{
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        // A Windows line end comes out as both escapes, backslash r then backslash n. Other
        // characters pass unchanged, backslashes and quotes included.
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else {
            line += c;
        }
    }
    return line;
}

std::string Screen::Shown(std::string_view text)
{
    // Colour codes are stripped from the raw text first, so the escapes OneLine adds are never
    // read as part of a code.
    return OneLine(engine::UILabel::StripColorCodes(text));
}

std::string Screen::AlertText(const AlertPanel& alert)
{
    std::string buttons;
    for (int i = 0; i < alert.ButtonCount(); ++i) {
        buttons += (buttons.empty() ? "" : ", ") + Shown(alert.ButtonParams()[static_cast<size_t>(i)].ButtonText);
    }
    const std::string title = alert.TitleText() ? Shown(*alert.TitleText()) + ": " : std::string();
    // With title "Quit", message "Sure?" and buttons "Yes" and "No" the result reads "Quit: Sure?"
    // with the buttons Yes, No. Without a title the quotes hold the message alone.
    return "\"" + title + Shown(alert.MessageText()) + "\"" +
           (buttons.empty() ? std::string(" with no button") : " with the buttons " + buttons);
}

std::vector<engine::GameObject*> Screen::OpenPanelObjects()
{
    std::vector<engine::GameObject*> open;
    if (AbstractRoot* root = AbstractRoot::Find()) {
        const std::vector<engine::GameObject*> stack = root->StackObjects();
        // The stack is walked from its back, where the top panel lies, which gives callers the
        // top-first order.
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            const AbstractPanel* panel = *it ? (*it)->GetComponent<AbstractPanel>() : nullptr;
            // An object without an AbstractPanel counts as open, since nothing on it can say it is
            // closed. HasPanel is stricter and needs the component.
            if (*it && (!panel || !panel->IsClosed())) {
                open.push_back(*it);
            }
        }
    }
    return open;
}

std::string Screen::PanelWithClass(const engine::GameObject& object)
{
    const std::string type = PanelClass(object);
    return type.empty() ? object.Name() : object.Name() + " (class " + type + ")";
}

std::string Screen::OpenPanelNames()
{
    std::string names;
    for (const engine::GameObject* panel : OpenPanelObjects()) {
        names += (names.empty() ? "" : ", ") + PanelWithClass(*panel);
    }
    return names;
}

bool Screen::HasPanel(const std::string& name)
{
    AbstractRoot* root = AbstractRoot::Find();
    if (!root) {
        return false;
    }
    // The panel's class, or its object's name as the panels step prints it, with or without "(Clone)".
    // Compared in place: the waits ask this in every frame, for every stacked panel.
    const auto named = [&name](const engine::GameObject& object) {
        const std::string_view objectName = object.Name();
        // The prefix test comes first, so substr never starts past the end. For the name "Shop",
        // "Shop" and "Shop(Clone)" match while "ShopList" does not.
        return objectName.starts_with(name) &&
               (objectName.size() == name.size() || objectName.substr(name.size()) == "(Clone)");
    };
    for (engine::GameObject* object : root->StackObjects()) {
        // The class is tried before the object's name. A component of that type name that is no
        // AbstractPanel casts to null and leaves the name test to decide.
        auto* panel = object ? dynamic_cast<AbstractPanel*>(object->GetComponentByTypeName(name)) : nullptr;
        if (!panel && object && named(*object)) {
            panel = object->GetComponent<AbstractPanel>();
        }
        // A closed match does not end the search, as another panel of the same class or name may
        // still be open further on.
        if (panel && !panel->IsClosed()) {
            return true;
        }
    }
    return false;
}

AreaMainPanel* Screen::Hud()
{
    AreaRoot* root = AreaRoot::FindAreaRoot();
    return root ? root->MainPanel() : nullptr;
}

engine::WebView* Screen::ShownWebView()
{
    const GameSystem* gs = GameSystem::Instance();
    engine::WebView* view = gs ? gs->WebViewObject() : nullptr;
    return view && view->GetVisibility() ? view : nullptr;
}

bool Screen::StartPending(const engine::GameObject& object)
{
    const auto& components = object.AllComponents();
    return std::any_of(components.begin(), components.end(), [](const std::unique_ptr<engine::Component>& c) {
        // Inactive or disabled components don't count as waiting, so an object that is switched
        // off is not pending; Hidden reports that state instead.
        return c && c->IsActiveAndEnabled() && !c->IsStarted();
    });
}

bool Screen::Drawn(const engine::GameObject& object)
{
    for (const engine::GameObject* o = &object; o; o = o->Parent()) {
        if (StartPending(*o)) {
            return false;
        }
    }
    return true;
}

bool Screen::PendingBelow(const engine::GameObject& object)
{
    // An inactive object ends the descent for its whole branch, because nothing below it can be
    // active in the hierarchy.
    if (!object.ActiveInHierarchy()) {
        return false;
    }
    if (StartPending(object)) {
        return true;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (PendingBelow(*object.Child(i))) {
            return true;
        }
    }
    return false;
}

std::string Screen::Hidden(const engine::GameObject& object, const engine::Component& shown)
{
    for (const engine::GameObject* o = &object; o; o = o->Parent()) {
        // ActiveSelf rather than ActiveInHierarchy, so that the message can name the nearest
        // object that is itself switched off.
        if (!o->ActiveSelf()) {
            return o == &object ? "it is inactive" : "it lies under the inactive object " + o->Name();
        }
    }
    if (!shown.Enabled()) {
        return "it is switched off";
    }
    // Only widgets have an alpha to test here; any other component passes on to the panel check.
    if (const auto* widget = dynamic_cast<const engine::UIWidget*>(&shown); widget && widget->Alpha() <= 0.0f) {
        return "it is fully transparent";
    }
    // The walk starts at the object itself and goes past the nearest panel, since one disabled or
    // transparent panel anywhere above is enough to count as hidden.
    for (const engine::GameObject* o = &object; o; o = o->Parent()) {
        if (const auto* panel = o->GetComponent<engine::UIPanel>(); panel && (!panel->Enabled() || panel->Alpha() <= 0.0f)) {
            return "the panel " + o->Name() + " around it draws nothing";
        }
    }
    return {};
}

std::string Screen::SeenText(const std::string& path)
{
    // The engine's own lookup goes first, so an object it finds wins over an inactive one at the
    // same path.
    engine::GameObject* object = engine::GameObject::Find(path);
    if (!object) {
        object = FindShownOrNot(path);
    }
    if (!object) {
        return "no object there";
    }
    // Held as the base type so that it can point to the label or the pull-down: Hidden must judge
    // the same component the text came from.
    const engine::Component* shown = object->GetComponent<engine::UILabel>();
    std::string text;
    if (const auto* label = dynamic_cast<const engine::UILabel*>(shown)) {
        text = label->PlainText();
    } else if (const auto* popup = object->GetComponent<engine::UIPopupList>()) {
        shown = popup;
        // A pull-down with no value reads as empty text.
        text = popup->Value().value_or("");
    } else {
        return "neither a label nor a pull-down there";
    }
    std::string hidden = Hidden(*object, *shown);
    // The start pass is asked about only when nothing else hides the text, so a more concrete
    // reason is kept.
    if (hidden.empty() && !Drawn(*object)) {
        hidden = "no start pass has run on it yet";
    }
    return (hidden.empty() ? "it shows \"" : "it is not shown (" + hidden + "); it holds \"") + OneLine(text) + "\"";
}

std::string Screen::PopupEntries(const engine::UIPopupList& popup)
{
    std::string entries;
    for (const std::string& item : popup.Items()) {
        // Entries go through OneLine, not Shown, so colour codes in them stay in the output.
        entries += (entries.empty() ? "" : ", ") + OneLine(item);
    }
    return entries;
}

} // namespace kingdom::road
