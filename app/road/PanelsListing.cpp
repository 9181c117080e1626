// PanelsListing: the top panel's controls and labels as the steps that take them, with the paths the roads write.
#include "app/road/PanelsListing.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/UiHelper.h"
#include "app/road/Buttons.h"
#include "app/road/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UISlider.h"
#include "ui/screens/life_town/talk/TalkPanel.h"

namespace kingdom::road {

namespace {

// The object's path from its scene's root, in the form the roads write ("UI Root(Clone)/Panel(Clone)/
// Button"), when the tap and see steps find the object by it (engine::GameObject::Find); else the same
// from the root ("/UI Root(Clone)/..."); empty when another object of that path comes first.
std::string FoundPath(const engine::GameObject& object)
{
    const std::string anchored = testing::UiHelper::PathOf(object);
    if (const std::string path = anchored.substr(1); engine::GameObject::Find(path) == &object) {
        return path;
    }
    return engine::GameObject::Find(anchored) == &object ? anchored : std::string();
}

// The words a step takes the object by: the verb, its path and what follows the path (" = TEXT" of
// see, type and choose, " VALUE" of slide), or for a button whose path another object takes first
// (cells of a list), the tap-entry step that takes it by its label.
std::string StepFor(const char* verb, const engine::GameObject& object, const std::string& tail = {})
{
    if (std::string path = FoundPath(object); !path.empty()) {
        return std::string(verb) + " " + path + tail;
    }
    const std::string path = testing::UiHelper::PathOf(object).substr(1);
    const engine::GameObject* parent = object.Parent();
    const std::string parentPath = parent ? FoundPath(*parent) : std::string();
    const std::string label = Buttons::Label(object);
    if (std::string_view(verb) == "tap" && !parentPath.empty() && !label.empty() &&
        Buttons::Labelled(engine::GameObject::Find(parentPath), label) == &object) {
        return "tap-entry " + parentPath + " = " + label + " (another object of the path " + path +
               " comes first; tap-entry takes it by its label)";
    }
    return std::string(verb) + " " + path + tail + " (another object of that path comes first)";
}

// A number as the steps write it: up to three decimals, without trailing zeros.
std::string Decimal(float value)
{
    std::string text = std::to_string(std::round(value * 1000.0f) / 1000.0f);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

// Why a tap on the talk's log moves nothing now; empty while it moves the talk on (shows the next
// line, or ends a talk that has no more).
std::string TalkLogIdle(const TalkPanel& talk)
{
    if (talk.IsWaitChoice()) {
        return "the talk waits for one of its choices (ChoicePanel/Choice0, ...)";
    }
    if (talk.ChildPanel()) {
        return "a panel over the talk takes its taps";
    }
    if (!talk.isEnableButtons()) {
        return "the talk's line is still coming";
    }
    return {};
}

// The step that works a button, with what it does when that is nothing.
std::string ButtonLine(const engine::GameObject& object, const engine::UIButton& button)
{
    const auto calls = [&button](std::string_view method) {
        return std::any_of(button.OnClick.begin(), button.OnClick.end(),
                           [method](const engine::WidgetHandler& h) { return h.MethodName == method; });
    };
    std::string mark;
    if (!Buttons::OwnRefusal(object, button).empty()) {
        mark = " (disabled)";
    } else if (button.OnClick.empty()) {
        mark = " (does nothing: no click action)";
    } else if (const std::string ignored = Buttons::PanelIgnores(object); !ignored.empty()) {
        mark = " (does nothing now: " + ignored + ")";
    } else if (calls("ListBackGroundClick")) {
        // A talk moves on by a tap on its log, but only while it is not waiting for a choice.
        const auto* talk = object.GetComponentInParent<TalkPanel>();
        const std::string idle = talk ? TalkLogIdle(*talk) : std::string();
        mark = idle.empty() ? " (moves the talk on)" : " (does nothing now: " + idle + ")";
    }
    return StepFor("tap", object) + mark;
}

// The top panel's controls and shown labels below the object, each as the step that works or reads
// it; an object that no start pass has run on yet is not on screen: its path goes to undrawn, and
// nothing below it is read.
void ListControls(const engine::GameObject& object, std::vector<std::string>& lines, std::vector<std::string>& undrawn)
{
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (Screen::StartPending(object)) {
        undrawn.push_back(testing::UiHelper::PathOf(object).substr(1));
        return;
    }
    const auto* input = object.GetComponent<engine::UIInput>();
    const auto* popup = object.GetComponent<engine::UIPopupList>();
    const auto* slider = object.GetComponent<engine::UISlider>();
    if (input && input->Enabled()) {
        // A field takes the keyboard's text; the line shows what it holds now.
        const int limit = input->CharacterLimit();
        lines.push_back("panels: " + StepFor("type", object, " = " + Screen::OneLine(input->Value())) +
                        (!input->IsInteractable() ? " (an input field that takes no typing now)"
                         : limit > 0          ? " (an input field of at most " + std::to_string(limit) + " characters)"
                                              : " (an input field)"));
    } else if (popup && popup->Enabled()) {
        const std::string entries = Screen::PopupEntries(*popup);
        lines.push_back("panels: " + StepFor("choose", object, " = " + Screen::OneLine(popup->Value().value_or(""))) +
                        (entries.empty() ? " (a pull-down without entries)" : " (a pull-down; its entries: " + entries + ")"));
    } else if (slider && slider->Enabled() && !slider->OnChange.empty()) {
        // A slider whose drag changes something; a gauge (no change handler) only shows its value.
        lines.push_back("panels: " + StepFor("slide", object, " " + Decimal(slider->Value())) + " (a slider from 0 to 1)");
    } else if (const auto* button = object.GetComponent<engine::UIButton>()) {
        lines.push_back("panels: " + ButtonLine(object, *button));
    }
    if (const auto* label = object.GetComponent<engine::UILabel>();
        label && !label->PlainText().empty() && Screen::Hidden(object, *label).empty()) {
        lines.push_back("panels: " + StepFor("see", object, " = " + Screen::OneLine(label->PlainText())));
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        ListControls(*object.Child(i), lines, undrawn);
    }
}

} // namespace

std::vector<std::string> PanelsListing::Lines()
{
    const std::vector<engine::GameObject*> open = Screen::OpenPanelObjects();
    if (open.empty()) {
        return {"panels: none open"};
    }
    std::vector<std::string> lines{"panels: open, top first: " + Screen::OpenPanelNames()};
    std::vector<std::string> undrawn;
    ListControls(*open.front(), lines, undrawn);
    if (!undrawn.empty()) {
        std::string paths;
        for (const std::string& path : undrawn) {
            paths += (paths.empty() ? "" : ", ") + path;
        }
        lines.push_back("panels: not on screen yet (no start pass has run on them; they show from the next frame): " + paths);
    }
    return lines;
}

bool PanelsListing::WordsPending()
{
    const std::vector<engine::GameObject*> open = Screen::OpenPanelObjects();
    return !open.empty() && (!Screen::Drawn(*open.front()) || Screen::PendingBelow(*open.front()));
}

} // namespace kingdom::road
