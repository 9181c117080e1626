// The script reader and the steps of the scripted player.
#include "app/road/ScriptPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <set>

#include "core/resources/SystemText.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"
#include "events/ScheduleSystem.h"
#include "field/Animal.h"
#include "field/Zone.h"
#include "people/citizen/HumanData.h"
#include "platform/device/Clipboard.h"
#include "platform/device/BoundedFile.h"
#include "platform/device/WebView.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Hierarchy.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/BoxCollider2D.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UIWidget.h"
#include "app/road/PlayerStatus.h"
#include "app/UiHelper.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/talk/TalkPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "ui/screens/title_hud/hud/PlayerNamePlateCell.h"
#include "ui/screens/title_hud/hud/ZoneCell.h"
#include "world/areas/AreaName.h"
#include "world/calendar/DailyAngel.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::road {

namespace {

constexpr double DefaultLimit = 30;
// The frames from one tap of a tap-until-gone step to the next.
constexpr int64_t tapEveryFrames = 6;
// The most a road may expand to with its includes, each include's file counted as often as it is
// included: its steps and the bytes of its files. A road past either is refused as it is read,
// before it takes the memory or the time.
constexpr size_t MaxRoadSteps = 1000000;
constexpr long long MaxRoadBytes = 64 * 1024 * 1024;
// What a road and the files its include and while steps name add up to so far.
struct RoadSize {
    size_t steps = 0;
    long long bytes = 0;
};

// A line that holds a step: neither blank nor a comment.
bool IsStepLine(const std::string& raw)
{
    const size_t begin = raw.find_first_not_of(" \t\r");
    return begin != std::string::npos && raw[begin] != '#';
}
// Game seconds of one in-game day: its 16 periods.
constexpr double DaySeconds = 16.0 * GameDate::KokuSec;

// The words of a step, split at spaces and tabs only: the same blanks that mark a blank line and
// that After skips, so that a line holding other control characters is never read as having no verb.
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    for (size_t at = text.find_first_not_of(" \t"); at != std::string::npos; at = text.find_first_not_of(" \t", at)) {
        const size_t end = text.find_first_of(" \t", at);
        words.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end;
    }
    return words;
}

// The text after the first n words (blanks around it removed).
std::string After(const std::string& text, size_t n)
{
    size_t at = 0;
    for (size_t i = 0; i < n; ++i) {
        at = text.find_first_not_of(" \t", at);
        at = at == std::string::npos ? text.size() : text.find_first_of(" \t", at);
        if (at == std::string::npos) {
            return {};
        }
    }
    const size_t begin = text.find_first_not_of(" \t", at);
    if (begin == std::string::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

// A positive, finite number of seconds.
std::optional<double> Seconds(const std::string& word)
{
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (word.empty() || end != word.c_str() + word.size() || !std::isfinite(value) || value <= 0 || value > 1e9) {
        return std::nullopt;
    }
    return value;
}

// A whole number from 0 to max, digits only.
std::optional<int64_t> Count(const std::string& word, int64_t max)
{
    if (word.empty() || word.size() > 12 || !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const int64_t value = std::strtoll(word.c_str(), nullptr, 10);
    if (value > max) {
        return std::nullopt;
    }
    return value;
}

// A repeated step that acts in the field, taken again only once the player is idle in a running world.
bool IsFieldAction(const std::string& verb)
{
    return verb == "act" || verb == "talk" || verb == "action-key" || verb == "tap-marker";
}

// A pull-down's entries as the lines print them, joined by commas; empty without entries.
std::string PopupEntries(const engine::UIPopupList& popup)
{
    std::string entries;
    for (const std::string& item : popup.Items()) {
        entries += (entries.empty() ? "" : ", ") + ScriptPlayer::OneLine(item);
    }
    return entries;
}

// Some system text shows exactly this word in the current language: an alert's button may be named
// by it.
bool ShownBySystemText(const std::string& word)
{
    const auto items = EnumUtility::Items<SystemText>();
    return std::any_of(items.begin(), items.end(), [&word](const EnumItem& item) {
        return SystemTextExt::GetText(static_cast<SystemText>(item.value)) == word;
    });
}

// A member of the enumeration named exactly.
template <class E>
std::optional<int32_t> Member(const std::string& word)
{
    for (const EnumItem& item : EnumUtility::Items<E>()) {
        if (item.name == word) {
            return static_cast<int32_t>(item.value);
        }
    }
    return std::nullopt;
}

// The panel that a full-screen collider belongs to, by name, with the collider's object.
std::string coverName(const engine::GameObject& collider)
{
    for (const engine::GameObject* o = &collider; o; o = o->Parent()) {
        if (o->GetComponent<AbstractPanel>()) {
            return o == &collider ? o->Name() : o->Name() + " (its " + collider.Name() + ")";
        }
    }
    return collider.Name();
}

// What holds the world for one pause reason, in the words of the screens and moments that set it.
std::string_view PauseWords(WorldData::PauseMode mode)
{
    using Mode = WorldData::PauseMode;
    switch (mode) {
    case Mode::DailyAngel: return "the morning's day change";
    case Mode::Item: return "an item screen (the bag, an item list, an item got)";
    case Mode::Mission: return "a mission screen or the achievement notice";
    case Mode::Map: return "the map, the auto-move, the event screen or the incubator";
    case Mode::Config: return "the settings";
    case Mode::Menu: return "a menu or a list opened from one";
    case Mode::Boost: return "a boost";
    case Mode::Fishing: return "the fishing or its ranking";
    case Mode::Etc: return "a screen of the town (a house list, a board, a list, a change of looks)";
    case Mode::Mail: return "the gift box";
    case Mode::ItemFusion: return "the item fusion";
    case Mode::Talk: return "a talk";
    case Mode::Profile: return "a profile";
    case Mode::Shop: return "a shop or a counter";
    case Mode::Battle: return "a battle";
    case Mode::Event: return "an event scene";
    case Mode::LoginBonus: return "the login bonus or a notice";
    case Mode::Alert: return "an alert or a confirmation";
    case Mode::Calendar: return "the calendar";
    case Mode::Swap: return "a swap";
    case Mode::Equip: return "the equipment or a match's preparation";
    case Mode::Web: return "a web page";
    case Mode::Ending: return "the ending";
    case Mode::Ranking: return "a ranking or a bracket";
    case Mode::WarpEvent: return "a warp";
    case Mode::Effect: return "a banner or a coin effect";
    case Mode::Guide: return "a guide page";
    case Mode::WaitBattle: return "a battle about to begin";
    case Mode::Background: return "an advert or the game in the background";
    case Mode::SkipSave: return "an event's end and its save";
    case Mode::Effect2: return "an effect";
    case Mode::None: break;
    }
    return "a reason of its own";
}

// The world's pause reasons now set, in words.
std::string PauseReasons()
{
    const auto mode = static_cast<uint64_t>(WorldData::CurrentPauseMode());
    std::string names;
    for (const EnumItem& item : EnumUtility::Items<WorldData::PauseMode>()) {
        if (item.value != 0 && (mode & item.value) == item.value) {
            names += (names.empty() ? "" : ", ") + std::string(PauseWords(static_cast<WorldData::PauseMode>(item.value)));
        }
    }
    return names;
}

// A component on the object that no start pass has started yet although it is active and enabled:
// what its Start sets (a system text label's word, a panel's own texts) is not on screen yet.
bool StartPending(const engine::GameObject& object)
{
    const auto& components = object.AllComponents();
    return std::any_of(components.begin(), components.end(), [](const std::unique_ptr<engine::Component>& c) {
        return c && c->IsActiveAndEnabled() && !c->IsStarted();
    });
}

// The object's words are as the screen shows them: neither it nor an object above it waits for a
// start pass.
bool Drawn(const engine::GameObject& object)
{
    for (const engine::GameObject* o = &object; o; o = o->Parent()) {
        if (StartPending(*o)) {
            return false;
        }
    }
    return true;
}

// Some active object at or below this one waits for a start pass.
bool PendingBelow(const engine::GameObject& object)
{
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

// The open stacked panels, top first.
std::vector<engine::GameObject*> OpenPanelObjects()
{
    std::vector<engine::GameObject*> open;
    if (AbstractRoot* root = AbstractRoot::Find()) {
        const std::vector<engine::GameObject*> stack = root->StackObjects();
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            const AbstractPanel* panel = *it ? (*it)->GetComponent<AbstractPanel>() : nullptr;
            if (*it && (!panel || !panel->IsClosed())) {
                open.push_back(*it);
            }
        }
    }
    return open;
}

// The class of the panel on the object (its stacked panel component's type name); empty for none.
std::string PanelClass(const engine::GameObject& object)
{
    const AbstractPanel* panel = object.GetComponent<AbstractPanel>();
    return panel ? std::string(panel->TypeName()) : std::string();
}

// An open panel as the steps' outputs name it: its object's name and its class, which the wait
// steps take alike.
std::string PanelWithClass(const engine::GameObject& object)
{
    const std::string type = PanelClass(object);
    return type.empty() ? object.Name() : object.Name() + " (class " + type + ")";
}

// The open panels, top first, each with its class, separated by commas.
std::string OpenPanelNames()
{
    std::string names;
    for (const engine::GameObject* panel : OpenPanelObjects()) {
        names += (names.empty() ? "" : ", ") + PanelWithClass(*panel);
    }
    return names;
}

// The first label's text of a button, as tap-entry reads it; empty without a label, or while the
// label is not on screen yet (its start pass has not run).
std::string ButtonLabel(const engine::GameObject& button)
{
    const auto* label = button.GetComponentInChildren<engine::UILabel>(true);
    return label && Drawn(label->GetGameObject()) ? label->PlainText() : std::string();
}

// The alert's shown button whose label, as the screen shows it, reads word; null for none.
engine::GameObject* AlertButton(const AlertPanel& alert, const std::string& word)
{
    for (int i = 0; i < AlertPanel::buttonMax && !word.empty(); ++i) {
        engine::GameObject* slot = alert.ButtonSlot(i);
        const auto* label = slot ? slot->GetComponentInChildren<engine::UILabel>(true) : nullptr;
        if (slot && slot->ActiveInHierarchy() && label && Drawn(label->GetGameObject()) && label->PlainText() == word) {
            return slot;
        }
    }
    return nullptr;
}

// The first button below under, depth first, whose first label reads text (tap-entry's button); null
// for none.
engine::GameObject* LabelledButton(engine::GameObject* under, const std::string& text)
{
    if (!under) {
        return nullptr;
    }
    for (engine::GameObject* child : under->Children()) {
        if (child->GetComponent<engine::UIButton>() && ButtonLabel(*child) == text) {
            return child;
        }
        if (engine::GameObject* found = LabelledButton(child, text)) {
            return found;
        }
    }
    return nullptr;
}

// What the active buttons below the object read, as tap-entry takes them, for a tap-entry that found
// none reading its text.
std::string ButtonWords(const engine::GameObject& under)
{
    constexpr size_t shown = 12;
    std::vector<std::string> words;
    size_t more = 0;
    const std::function<void(const engine::GameObject&)> walk = [&](const engine::GameObject& object) {
        for (const engine::GameObject* child : object.Children()) {
            if (!child->ActiveInHierarchy()) {
                continue;
            }
            if (child->GetComponent<engine::UIButton>()) {
                if (const std::string word = ButtonLabel(*child); !word.empty() && words.size() < shown) {
                    words.push_back(ScriptPlayer::OneLine(word));
                } else if (!word.empty()) {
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
    const std::string label = ButtonLabel(object);
    if (std::string_view(verb) == "tap" && !parentPath.empty() && !label.empty() &&
        LabelledButton(engine::GameObject::Find(parentPath), label) == &object) {
        return "tap-entry " + parentPath + " = " + label + " (another object of the path " + path +
               " comes first; tap-entry takes it by its label)";
    }
    return std::string(verb) + " " + path + tail + " (another object of that path comes first)";
}

// Why the button itself refuses a tap (its isEnabled off, or its collider switched off); empty when
// it takes one.
std::string ButtonRefusal(const engine::GameObject& object, const engine::UIButton& button)
{
    if (!button.IsEnabled() || !button.Enabled()) {
        return "the button is disabled";
    }
    const auto* box = object.GetComponent<engine::BoxCollider>();
    const auto* flat = object.GetComponent<engine::BoxCollider2D>();
    if ((box && !box->Enabled()) || (flat && !flat->Enabled())) {
        return "the button's collider is switched off";
    }
    return {};
}

// The object at the path as engine::GameObject::Find takes it, but inactive ones too: for telling
// that a label a step looked for is there but not shown. Null when none is.
engine::GameObject* FindShownOrNot(std::string_view path)
{
    const bool anchored = !path.empty() && path.front() == '/';
    const std::string_view rest = anchored ? path.substr(1) : path;
    const size_t slash = rest.find('/');
    const std::string_view first = rest.substr(0, slash);
    const std::string_view below = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    for (engine::Scene* scene : engine::Scene::Loaded()) {
        for (engine::GameObject* root : scene->Roots()) {
            engine::GameObject* start = root->Name() == first ? root : anchored ? nullptr : root->FindChildByName(first);
            engine::GameObject* found = start && !below.empty() ? start->FindChild(below) : start;
            if (found) {
                return found;
            }
        }
    }
    return nullptr;
}

// Why a player cannot read what the component on the object shows: the object or one above it is
// inactive, the component is switched off, the label is fully transparent, or a panel around it draws
// nothing; empty when it shows.
std::string Hidden(const engine::GameObject& object, const engine::Component& shown)
{
    for (const engine::GameObject* o = &object; o; o = o->Parent()) {
        if (!o->ActiveSelf()) {
            return o == &object ? "it is inactive" : "it lies under the inactive object " + o->Name();
        }
    }
    if (!shown.Enabled()) {
        return "it is switched off";
    }
    if (const auto* widget = dynamic_cast<const engine::UIWidget*>(&shown); widget && widget->Alpha() <= 0.0f) {
        return "it is fully transparent";
    }
    for (const engine::GameObject* o = &object; o; o = o->Parent()) {
        if (const auto* panel = o->GetComponent<engine::UIPanel>(); panel && (!panel->Enabled() || panel->Alpha() <= 0.0f)) {
            return "the panel " + o->Name() + " around it draws nothing";
        }
    }
    return {};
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
    if (!ButtonRefusal(object, button).empty()) {
        mark = " (disabled)";
    } else if (button.OnClick.empty()) {
        mark = " (does nothing: no click action)";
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
    if (StartPending(object)) {
        undrawn.push_back(testing::UiHelper::PathOf(object).substr(1));
        return;
    }
    const auto* input = object.GetComponent<engine::UIInput>();
    const auto* popup = object.GetComponent<engine::UIPopupList>();
    const auto* slider = object.GetComponent<engine::UISlider>();
    if (input && input->Enabled()) {
        // A field takes the keyboard's text; the line shows what it holds now.
        const int limit = input->CharacterLimit();
        lines.push_back("panels: " + StepFor("type", object, " = " + ScriptPlayer::OneLine(input->Value())) +
                        (!input->IsInteractable() ? " (an input field that takes no typing now)"
                         : limit > 0          ? " (an input field of at most " + std::to_string(limit) + " characters)"
                                              : " (an input field)"));
    } else if (popup && popup->Enabled()) {
        const std::string entries = PopupEntries(*popup);
        lines.push_back("panels: " + StepFor("choose", object, " = " + ScriptPlayer::OneLine(popup->Value().value_or(""))) +
                        (entries.empty() ? " (a pull-down without entries)" : " (a pull-down; its entries: " + entries + ")"));
    } else if (slider && slider->Enabled() && !slider->OnChange.empty()) {
        // A slider whose drag changes something; a gauge (no change handler) only shows its value.
        lines.push_back("panels: " + StepFor("slide", object, " " + Decimal(slider->Value())) + " (a slider from 0 to 1)");
    } else if (const auto* button = object.GetComponent<engine::UIButton>()) {
        lines.push_back("panels: " + ButtonLine(object, *button));
    }
    if (const auto* label = object.GetComponent<engine::UILabel>();
        label && !label->PlainText().empty() && Hidden(object, *label).empty()) {
        lines.push_back("panels: " + StepFor("see", object, " = " + ScriptPlayer::OneLine(label->PlainText())));
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        ListControls(*object.Child(i), lines, undrawn);
    }
}

} // namespace

ScriptPlayer::ScriptPlayer(std::vector<std::string> lines, StatusLine status, std::string folder, int depth,
                           std::string stepPrefix, std::shared_ptr<const RoadWords> words)
    : status(std::move(status)), folder(std::move(folder)), depth(depth), stepPrefix(std::move(stepPrefix)),
      words(std::move(words)), failedSaves(WorldData::FailedSaveCount())
{
    if (!lines.empty() && lines.front().rfind("\xEF\xBB\xBF", 0) == 0) {
        lines.front().erase(0, 3);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& raw = lines[i];
        // A NUL would cut a name where the file calls meet it: the step would play another than it says.
        if (raw.find('\0') != std::string::npos) {
            error = "line " + std::to_string(i + 1) + ": the line holds a NUL byte";
            steps.clear();
            return;
        }
        if (!IsStepLine(raw)) {
            continue;
        }
        const size_t begin = raw.find_first_not_of(" \t\r");
        Line line;
        line.number = static_cast<int>(i + 1);
        line.text = raw.substr(begin, raw.find_last_not_of(" \t\r") - begin + 1);
        std::string why;
        if (!parse(line, why) || !knownWords(line, why)) {
            error = "line " + std::to_string(line.number) + ": " + why;
            steps.clear();
            return;
        }
        steps.push_back(std::move(line));
    }
    if (depth == 0) {
        // Before any include is read and kept, the files that the include and while steps name are
        // walked as loadIncludes will read them, adding up their steps and bytes without keeping
        // them: a road that its includes take past the limits is refused, naming the include.
        RoadSize sum{steps.size(), 0};
        for (const std::string& raw : lines) {
            sum.bytes += static_cast<long long>(raw.size()) + 1;
        }
        // "line N: ..." of the include that passes a limit; empty when none does, or where a line or
        // a file cannot be read (the load itself then tells why).
        const std::function<std::string(const std::vector<std::string>&, const std::string&, int)> walk =
            [&sum, &walk](const std::vector<std::string>& text, const std::string& from, int level) -> std::string {
            for (size_t i = 0; i < text.size(); ++i) {
                // Only an include or while step names a file, and each holds the word "include".
                if (text[i].find("include") == std::string::npos || !IsStepLine(text[i])) {
                    continue;
                }
                Line line;
                line.text = text[i].substr(text[i].find_first_not_of(" \t\r"));
                line.text.erase(line.text.find_last_not_of(" \t\r") + 1);
                std::string why;
                if (!parse(line, why) || (line.verb != "include" && line.verb != "while")) {
                    continue;
                }
                const std::filesystem::path path = std::filesystem::path(from) / line.name;
                std::optional<std::vector<std::string>> included;
                if (level >= maxIncludeDepth || line.name.find('\0') != std::string::npos ||
                    !(included = ReadLines(path.string()))) {
                    return {};
                }
                for (const std::string& raw : *included) {
                    sum.steps += IsStepLine(raw) ? 1 : 0;
                    sum.bytes += static_cast<long long>(raw.size()) + 1;
                }
                const std::string head = "line " + std::to_string(i + 1) + ": ";
                if (sum.steps > MaxRoadSteps || sum.bytes > MaxRoadBytes) {
                    return head + "'" + line.name + "' takes the road past " +
                           (sum.steps > MaxRoadSteps ? std::to_string(MaxRoadSteps) + " steps"
                                                     : engine::BoundedFile::SizeText(MaxRoadBytes) + " of files") +
                           " with its includes";
                }
                if (std::string inner = walk(*included, path.parent_path().string(), level + 1); !inner.empty()) {
                    return head + line.name + " " + inner;
                }
            }
            return {};
        };
        if (std::string why = walk(lines, this->folder, 0); !why.empty()) {
            error = std::move(why);
            steps.clear();
            return;
        }
    }
    loadIncludes();
}

void ScriptPlayer::loadIncludes()
{
    for (size_t i = 0; i < steps.size(); ++i) {
        Line& line = steps[i];
        if (line.verb != "include" && line.verb != "while") {
            continue;
        }
        std::string why;
        const std::filesystem::path path = std::filesystem::path(folder) / line.name;
        std::optional<std::vector<std::string>> lines;
        if (depth >= maxIncludeDepth) {
            why = "includes nest deeper than " + std::to_string(maxIncludeDepth);
        } else if (const std::string refused = FileRefusal(path.string()); !refused.empty()) {
            why = refused;
        } else if (lines = ReadLines(path.string()); !lines) {
            why = "'" + path.string() + "' cannot be read";
        } else {
            line.included.reset(new ScriptPlayer(std::move(*lines), status, path.parent_path().string(), depth + 1,
                                                 stepPrefix + std::to_string(i + 1) + ".", words));
            if (!line.included->Error().empty()) {
                why = line.name + " " + line.included->Error();
            }
        }
        if (!why.empty()) {
            error = "line " + std::to_string(line.number) + ": " + why;
            steps.clear();
            return;
        }
    }
}

std::string ScriptPlayer::FileRefusal(const std::string& path)
{
    return engine::BoundedFile::Refusal(path, maxFileBytes);
}

std::string ScriptPlayer::OneLine(std::string_view text)
{
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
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

bool ScriptPlayer::knownWords(const Line& line, std::string& why) const
{
    if (!words) {
        return true;
    }
    if (line.verb == "warp" && words->scenedAreas.count(line.name) == 0) {
        why = "the area " + line.name + " has no scene to warp to (kingdom --list areas names those that have one)";
        return false;
    }
    if ((line.verb == "hold" || line.verb == "use") && words->items.count(static_cast<uint32_t>(line.number2)) == 0) {
        why = "the item table has no item " + std::to_string(line.number2) + " (kingdom --list items names them)";
        return false;
    }
    return true;
}

std::optional<std::vector<std::string>> ScriptPlayer::ReadLines(const std::string& path)
{
    const engine::BoundedFile::Result read = engine::BoundedFile::Read(path, maxFileBytes);
    if (read.outcome != engine::BoundedFile::Outcome::Read) {
        return std::nullopt;
    }
    std::vector<std::string> lines;
    const std::string_view text = read.bytes;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        lines.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

std::string ScriptPlayer::CurrentStep() const
{
    if (current >= steps.size()) {
        return {};
    }
    return steps[current].included ? steps[current].included->CurrentStep() : steps[current].text;
}

// The clock, then what holds it: pauses, saves, fades, scene loads, a time-holding event, the world's
// pause reasons, the day change's phase and wait, an open alert, the open panels and the last warning
// or error logged.
// What a label or pull-down shows when a "see" step gave up, so that a failed road says what it found.
std::string ScriptPlayer::SeenText(const std::string& path)
{
    engine::GameObject* object = engine::GameObject::Find(path);
    if (!object) {
        object = FindShownOrNot(path);
    }
    if (!object) {
        return "no object there";
    }
    const engine::Component* shown = object->GetComponent<engine::UILabel>();
    std::string text;
    if (const auto* label = dynamic_cast<const engine::UILabel*>(shown)) {
        text = label->PlainText();
    } else if (const auto* popup = object->GetComponent<engine::UIPopupList>()) {
        shown = popup;
        text = popup->Value().value_or("");
    } else {
        return "neither a label nor a pull-down there";
    }
    std::string hidden = Hidden(*object, *shown);
    if (hidden.empty() && !Drawn(*object)) {
        hidden = "no start pass has run on it yet";
    }
    return (hidden.empty() ? "it shows \"" : "it is not shown (" + hidden + "); it holds \"") + OneLine(text) + "\"";
}

std::string ScriptPlayer::ClockHolds()
{
    std::string text = "clock " + std::to_string(WorldData::SaveData()->Today()->Value());
    if (const GameSystem* gs = GameSystem::Instance()) {
        text += gs->IsPause() ? ", game paused" : "";
        text += gs->IsNowSaving() ? ", saving" : "";
        text += gs->IsNowFade() ? ", fading" : "";
        text += gs->IsSceneChangeNow() ? ", loading a scene" : "";
        if (const ScheduleSystem* schedule = gs->ScheduleManager(); schedule && schedule->IsSkipTimeEvent()) {
            text += ", an event holds the time";
        }
    }
    text += ", world pause reasons " + std::to_string(static_cast<int32_t>(WorldData::CurrentPauseMode()));
    if (const DailyAngel* angel = engine::GameObject::FindObjectOfType<DailyAngel>()) {
        text += ", day change in phase " + std::to_string(static_cast<int32_t>(angel->IndexFunc())) + " waiting for " +
                angel->WaitingFor();
    }
    text += ", " + screenState();
    const std::vector<engine::Debug::Entry> log = engine::Debug::Entries();
    const auto last = std::find_if(log.rbegin(), log.rend(),
                                   [](const engine::Debug::Entry& e) { return e.level != engine::Debug::Level::Log; });
    if (last != log.rend()) {
        text += ", last logged: " + last->text;
    }
    return text;
}

bool ScriptPlayer::InDays() const
{
    return current < steps.size() &&
           (steps[current].verb == "days" || (steps[current].included && steps[current].included->InDays()));
}

bool ScriptPlayer::parse(Line& line, std::string& why)
{
    std::vector<std::string> words = Words(line.text);
    size_t at = 0;
    if (words[0] == "optional") {
        line.optional = true;
        at = 1;
        if (words.size() == 1) {
            why = "'optional' needs a step after it";
            return false;
        }
    }
    line.verb = words[at];
    const std::string& verb = line.verb;
    if (verb == "optional" || std::none_of(std::begin(StepTable), std::end(StepTable),
                                            [&](const StepKind& kind) { return kind.verb == verb; })) {
        why = verb == "optional" ? "'optional' cannot follow 'optional'" : "unknown step '" + verb + "'";
        return false;
    }
    // The words after the verb, and the text after it for the steps that take the rest of the line.
    const std::vector<std::string> args(words.begin() + static_cast<std::ptrdiff_t>(at + 1), words.end());
    const std::string rest = After(line.text, at + 1);

    // Reads the optional limit at args[index]; false with why for a malformed one or extra words.
    const auto limitAt = [&](size_t index) {
        if (args.size() > index + 1) {
            why = "extra words after '" + args[index] + "'";
            return false;
        }
        if (args.size() == index + 1) {
            const std::optional<double> seconds = Seconds(args[index]);
            if (!seconds) {
                why = "'" + args[index] + "' is not a number of seconds";
                return false;
            }
            line.limit = *seconds;
        }
        return true;
    };
    const auto needs = [&](size_t count, const char* what) {
        if (args.size() < count) {
            why = verb + " needs " + what;
            return false;
        }
        return true;
    };
    const auto none = [&] {
        if (!args.empty()) {
            why = verb + " takes no argument";
            return false;
        }
        return true;
    };
    // "PATH = TEXT": both parts given.
    const auto pathAndText = [&] {
        const size_t equals = rest.find(" = ");
        if (equals == std::string::npos || equals == 0) {
            why = verb + " needs PATH = TEXT";
            return false;
        }
        line.name = rest.substr(0, equals);
        line.text2 = rest.substr(equals + 3);
        return true;
    };

    if (verb == "wait-scene" || verb == "wait-panel" || verb == "wait-gone" || verb == "wait-change") {
        if (!needs(1, verb == "wait-scene" || verb == "wait-change" ? "a scene name" : "a panel class")) {
            return false;
        }
        line.name = args[0];
        return limitAt(1);
    }
    if (verb == "alert") {
        if (!needs(1, "a button's word or its system text id")) {
            return false;
        }
        // A word may hold blanks ("Not now"); a last word that is a number of seconds is the limit.
        std::string word = rest;
        if (const std::optional<double> seconds = args.size() > 1 ? Seconds(args.back()) : std::nullopt) {
            line.limit = *seconds;
            word = rest.substr(0, rest.size() - args.back().size());
            word.erase(word.find_last_not_of(" \t") + 1);
        }
        line.name = word;
        if (const std::optional<int32_t> id = Member<SystemText>(word)) {
            line.enumValue = *id;
            line.textId = true;
            return true;
        }
        if (!ShownBySystemText(word)) {
            why = "'" + word + "' is neither a system text id nor a word a system text shows (kingdom --list texts "
                  "names the ids with their words)";
            return false;
        }
        return true;
    }
    if (verb == "repeat") {
        if (args.size() < 4 || args[1] != "until") {
            why = "repeat needs 'N until CLASS STEP'";
            return false;
        }
        const std::optional<int64_t> count = Count(args[0], 10000);
        if (!count || *count < 1) {
            why = "'" + args[0] + "' is not a number of times";
            return false;
        }
        line.number2 = *count;
        line.name = args[2];
        line.repeated = std::make_unique<Line>();
        line.repeated->number = line.number;
        line.repeated->text = After(line.text, at + 4);
        if (!parse(*line.repeated, why)) {
            return false;
        }
        static constexpr std::array<std::string_view, 6> actions{"act", "talk", "tap", "tap-hud", "tap-marker", "action-key"};
        if (line.repeated->optional ||
            std::find(actions.begin(), actions.end(), line.repeated->verb) == actions.end()) {
            why = "repeat takes an action step, not '" + line.repeated->text + "'";
            return false;
        }
        line.limit = line.repeated->limit * static_cast<double>(*count);
        return true;
    }
    if (verb == "tap-until-gone") {
        if (!needs(2, "CLASS [SECONDS] PATH")) {
            return false;
        }
        line.name = args[0];
        size_t pathAt = at + 2;
        if (const std::optional<double> seconds = Seconds(args[1]); seconds && args.size() > 2) {
            line.limit = *seconds;
            ++pathAt;
        }
        line.text2 = After(line.text, pathAt);
        return true;
    }
    if (verb == "tap" || verb == "tap-hud" || verb == "paste") {
        if (rest.empty()) {
            why = verb + " needs a path";
            return false;
        }
        line.name = rest;
        return true;
    }
    if (verb == "type" || verb == "see" || verb == "tap-entry") {
        return pathAndText();
    }
    if (verb == "choose") {
        if (rest.find(" = ") != std::string::npos) {
            return pathAndText();
        }
        const size_t in = rest.rfind(" in ");
        if (in == std::string::npos || in == 0 || in + 4 >= rest.size()) {
            why = "choose needs PATH = TEXT or TEXT in PATH";
            return false;
        }
        line.namedFirst = true;
        line.text2 = rest.substr(0, in);
        line.name = rest.substr(in + 4);
        return true;
    }
    if (verb == "slide") {
        const size_t space = rest.rfind(' ');
        if (space == std::string::npos) {
            why = "slide needs PATH VALUE";
            return false;
        }
        const std::string number = rest.substr(space + 1);
        char* end = nullptr;
        const float value = std::strtof(number.c_str(), &end);
        if (end != number.c_str() + number.size() || !(value >= 0.0f && value <= 1.0f)) {
            why = "'" + number + "' is not a slider value from 0 to 1";
            return false;
        }
        line.name = rest.substr(0, space);
        line.value = value;
        return true;
    }
    if (verb == "frames" || verb == "days") {
        if (!needs(1, verb == "frames" ? "a count of frames" : "a count of days")) {
            return false;
        }
        const std::optional<int64_t> count = Count(args[0], verb == "frames" ? 100000000 : 100000);
        if (!count) {
            why = "'" + args[0] + "' is not a count from 0 to " + (verb == "frames" ? "100000000" : "100000");
            return false;
        }
        line.number2 = *count;
        if (verb == "frames") {
            line.limit = std::numeric_limits<double>::infinity();
            if (args.size() > 1) {
                why = "extra words after '" + args[0] + "'";
                return false;
            }
            return true;
        }
        line.limit = DaySeconds * 2 * static_cast<double>(*count + 1);
        return limitAt(1);
    }
    if (verb == "wait-hud" || verb == "wait-idle" || verb == "talk" || verb == "close-web") {
        return limitAt(0);
    }
    if (verb == "action-key" || verb == "panels" || verb == "status") {
        return none();
    }
    if (verb == "act") {
        if (args.size() < 2 || args[0] != "at") {
            why = "act needs 'at TAG'";
            return false;
        }
        const std::optional<int32_t> tag = Member<WorldData::Tag>(args[1]);
        if (!tag) {
            why = "'" + args[1] + "' is not a tag (kingdom --list tags names them)";
            return false;
        }
        if (WorldData::IsEntranceTag(static_cast<WorldData::Tag>(*tag))) {
            why = args[1] + " is where the player arrives in the area, no place to act at "
                  "(kingdom --list areas lists the zones of each area apart from its arrival points)";
            return false;
        }
        line.name = args[1];
        line.enumValue = *tag;
        return limitAt(2);
    }
    if (verb == "tap-marker") {
        if (!needs(1, "a tag")) {
            return false;
        }
        const std::optional<int32_t> tag = Member<WorldData::Tag>(args[0]);
        if (!tag) {
            why = "'" + args[0] + "' is not a tag (kingdom --list tags names them)";
            return false;
        }
        line.name = args[0];
        line.enumValue = *tag;
        if (args.size() > 1) {
            why = "extra words after '" + args[0] + "'";
            return false;
        }
        return true;
    }
    if (verb == "wait-zone-button") {
        if (!needs(2, "K TEXT")) {
            return false;
        }
        const std::optional<int64_t> k = Count(args[0], 100);
        if (!k) {
            why = "'" + args[0] + "' is not a zone button number";
            return false;
        }
        line.number2 = *k;
        line.text2 = args[1];
        return limitAt(2);
    }
    if (verb == "wait-hud-active") {
        if (!needs(1, "a path")) {
            return false;
        }
        line.name = args[0];
        return limitAt(1);
    }
    if (verb == "warp") {
        if (!needs(1, "an area")) {
            return false;
        }
        const std::optional<int32_t> area = Member<AreaName>(args[0]);
        if (!area || *area == static_cast<int32_t>(AreaName::unknown)) {
            why = "'" + args[0] + "' is not an area (kingdom --list areas names them)";
            return false;
        }
        line.name = args[0];
        line.enumValue = *area;
        return limitAt(1);
    }
    if (verb == "include") {
        if (rest.empty()) {
            why = "include needs a file";
            return false;
        }
        line.name = rest;
        line.limit = std::numeric_limits<double>::infinity();
        return true;
    }
    if (verb == "while") {
        // The path may hold blanks; the file is what follows the last " include ".
        const std::string separator = " include ";
        const size_t split = rest.rfind(separator);
        if (split == std::string::npos || split == 0 || split + separator.size() >= rest.size()) {
            why = "while needs PATH include FILE";
            return false;
        }
        line.text2 = rest.substr(0, split);
        line.name = rest.substr(split + separator.size());
        line.limit = std::numeric_limits<double>::infinity();
        return true;
    }
    if (verb == "hold" || verb == "use") {
        if (!needs(1, "an item id")) {
            return false;
        }
        const std::optional<int64_t> id = Count(args[0], std::numeric_limits<uint32_t>::max());
        if (!id || *id == 0) {
            why = "'" + args[0] + "' is not an item id (kingdom --list items names them)";
            return false;
        }
        line.number2 = *id;
        return limitAt(1);
    }
    why = "unknown step '" + verb + "'";
    return false;
}

ScriptPlayer::Status ScriptPlayer::Step(engine::Runtime& runtime)
{
    if (!error.empty()) {
        if (failure.empty()) {
            failure = error;
            status("script: refused: " + error);
        }
        return Status::Failed;
    }
    while (current < steps.size()) {
        const Line& line = steps[current];
        if (!started) {
            started = true;
            stepStart = engine::Time::UnscaledTime();
            framesLeft = -1;
            dayTarget = -1;
            dayChangeSeen = false;
            actWait = 0;
            actLeaving = -1;
            actTried = false;
            doneNote.clear();
            repeatCount = 0;
            repeatActing = false;
            warpAsked = false;
            tapWait.clear();
            whileRounds = 0;
            whileInRound = false;
        }
        // A save that failed while the step waited is the road's failure, not something to wait out.
        if (WorldData::FailedSaveCount() != failedSaves) {
            failedSaves = WorldData::FailedSaveCount();
            return fail("a save failed");
        }
        if (line.included && line.verb == "while") {
            if (!whileInRound) {
                engine::GameObject* object = engine::GameObject::Find(line.text2);
                if (!object || !object->ActiveInHierarchy()) {
                    report("ok, " + std::to_string(whileRounds) + (whileRounds == 1 ? " round" : " rounds"));
                    continue;
                }
                if (whileRounds >= maxWhileRounds) {
                    return fail("still there after " + std::to_string(maxWhileRounds) + " rounds");
                }
                ++whileRounds;
                line.included->Restart();
                whileInRound = true;
            }
            const Status inner = line.included->Step(runtime);
            if (inner == Status::Running) {
                return Status::Running;
            }
            if (inner == Status::Failed) {
                return fail(line.name + " " + line.included->Failure());
            }
            whileInRound = false;
            continue;
        }
        if (line.included) {
            const Status inner = line.included->Step(runtime);
            if (inner == Status::Running) {
                return Status::Running;
            }
            if (inner == Status::Failed) {
                return fail(line.name + " " + line.included->Failure());
            }
            report("ok");
            continue;
        }
        if (attempt(runtime, line)) {
            report(line.verb == "repeat" ? "ok, " + repeatTimes(line)
                   : doneNote.empty()    ? std::string("ok")
                                         : "ok, " + doneNote);
            continue;
        }
        if (engine::Time::UnscaledTime() - stepStart > line.limit) {
            // A skipped step says why, as the same step would fail.
            const std::string why = "timeout; " + waitingFor(line);
            if (line.optional) {
                report("skipped: " + OneLine(why));
                continue;
            }
            return fail(why);
        }
        return Status::Running;
    }
    return Status::Done;
}

bool ScriptPlayer::attempt(engine::Runtime& runtime, const Line& line)
{
    const std::string& verb = line.verb;
    if (verb == "frames") {
        if (framesLeft < 0) {
            framesLeft = line.number2;
        }
        return framesLeft-- <= 0;
    }
    if (verb == "panels") {
        // What opened in this frame is on screen once the next start pass has run on it; the
        // panels wait for that, at most a few frames (what keeps coming new is named as not shown).
        if (framesLeft < 0) {
            framesLeft = 3;
        }
        if (PanelWordsPending() && framesLeft-- > 0) {
            return false;
        }
        for (const std::string& text : OpenPanels()) {
            status(text);
        }
        return true;
    }
    if (verb == "status") {
        status(PlayerStatus::Line());
        return true;
    }
    if (verb == "wait-hud") {
        return hud() != nullptr && !WorldData::IsPauseWorld() && clockStands().empty();
    }
    if (verb == "wait-idle") {
        HumanData* player = WorldData::PlayerData();
        return hud() != nullptr && !WorldData::IsPauseWorld() && clockStands().empty() && player &&
               !player->IsWorkingMotion();
    }
    if (verb == "close-web") {
        engine::WebView* view = shownWebView();
        return view && view->Close();
    }
    if (verb == "talk") {
        return talkToNearest();
    }
    if (verb == "action-key") {
        AreaMainPanel* panel = hud();
        const PlayerNamePlateCell* plate = panel ? panel->PlayerNamePlate() : nullptr;
        if (!plate || !panel->isEnableActionButton() || plate->EventMenuGrid()->GetChildList().empty()) {
            return false;
        }
        panel->ActionButtonClick();
        return true;
    }
    if (verb == "tap-hud") {
        AreaMainPanel* panel = hud();
        return tapWhenTaken(panel ? panel->GetGameObject().FindChild(line.name) : nullptr);
    }
    if (verb == "tap-marker") {
        ZoneCell* marker = nearestMarker(line.enumValue);
        return marker && testing::UiHelper::TapObject(marker->GetGameObject());
    }
    if (verb == "wait-zone-button") {
        const PlayerNamePlateCell* plate = hud() ? hud()->PlayerNamePlate() : nullptr;
        const engine::UIButton* button = plate ? plate->ZoneActionButton(static_cast<int>(line.number2)) : nullptr;
        const auto* label = button ? button->GetGameObject().GetComponentInChildren<engine::UILabel>(true) : nullptr;
        return label && button->GetGameObject().ActiveInHierarchy() && Drawn(label->GetGameObject()) &&
               label->Text() == line.text2;
    }
    if (verb == "wait-hud-active") {
        AreaMainPanel* panel = hud();
        engine::GameObject* object = panel ? panel->GetGameObject().FindChild(line.name) : nullptr;
        return object && object->ActiveInHierarchy();
    }
    if (verb == "days") {
        const int32_t today = PlayerStatus::DayIndex();
        if (today < 0) {
            return false;
        }
        if (dayTarget < 0) {
            dayTarget = today + static_cast<int32_t>(line.number2);
        }
        if (line.number2 == 0) {
            return true;
        }
        // The day index moves at midnight; the morning's day change begins some frames later.
        if (today < dayTarget) {
            return false;
        }
        if (WorldData::IsDailyAngel()) {
            dayChangeSeen = true;
            return false;
        }
        return dayChangeSeen;
    }
    if (verb == "act") {
        return actAt(runtime, line);
    }
    if (verb == "repeat") {
        return repeatUntil(runtime, line);
    }
    if (verb == "warp") {
        return warp(runtime, line);
    }
    if (verb == "hold" || verb == "use") {
        HumanData* player = WorldData::PlayerData();
        const auto id = static_cast<uint32_t>(line.number2);
        if (hud() == nullptr || WorldData::IsPauseWorld() || !player || player->CountItem(id) <= 0) {
            return false;
        }
        return verb == "hold" ? player->SetHandItem(ItemData(id, 1), true) : player->UseItem(id, true);
    }
    if (verb == "wait-scene") {
        return runtime.ActiveScene().Name() == line.name;
    }
    if (verb == "wait-panel") {
        return hasPanel(line.name);
    }
    if (verb == "wait-gone") {
        return !hasPanel(line.name);
    }
    if (verb == "wait-change") {
        const GameSystem* gs = GameSystem::Instance();
        return gs && gs->loadingSceneName() == line.name;
    }
    if (verb == "tap") {
        return tapWhenTaken(engine::GameObject::Find(line.name));
    }
    if (verb == "tap-until-gone") {
        if (!hasPanel(line.name)) {
            return true;
        }
        // A tap every few frames, the first at once; a tap the button does not take yet is tried
        // again on the next frame.
        if (framesLeft-- > 0) {
            return false;
        }
        framesLeft = tapWhenTaken(engine::GameObject::Find(line.text2)) ? tapEveryFrames - 1 : 0;
        return false;
    }
    if (verb == "tap-entry") {
        engine::GameObject* under = engine::GameObject::Find(line.name);
        engine::GameObject* button = LabelledButton(under, line.text2);
        if (under && !button) {
            tapWait = "no button below it reads \"" + line.text2 + "\" (" + ButtonWords(*under) + ")";
            return false;
        }
        return tapWhenTaken(button);
    }
    if (verb == "alert") {
        const AlertPanel* alert = testing::UiHelper::TopAlert();
        engine::GameObject* button = alert ? AlertButton(*alert, alertWord(line)) : nullptr;
        return button && testing::UiHelper::TapObject(*button);
    }
    if (verb == "type") {
        engine::GameObject* object = engine::GameObject::Find(line.name);
        auto* field = object ? object->GetComponent<engine::UIInput>() : nullptr;
        return field && field->Type(line.text2);
    }
    if (verb == "paste") {
        const std::string clip = engine::Clipboard::Text();
        engine::GameObject* object = engine::GameObject::Find(line.name);
        auto* field = object ? object->GetComponent<engine::UIInput>() : nullptr;
        return !clip.empty() && field && field->Type(clip);
    }
    if (verb == "see") {
        // A player reads only what is shown, as the frame shows it once its start pass has run.
        engine::GameObject* object = engine::GameObject::Find(line.name);
        if (object && !Drawn(*object)) {
            return false;
        }
        if (auto* label = object ? object->GetComponent<engine::UILabel>() : nullptr) {
            return OneLine(label->PlainText()) == line.text2 && Hidden(*object, *label).empty();
        }
        auto* popup = object ? object->GetComponent<engine::UIPopupList>() : nullptr;
        return popup && popup->Value() && OneLine(*popup->Value()) == line.text2 && Hidden(*object, *popup).empty();
    }
    if (verb == "slide") {
        engine::GameObject* object = engine::GameObject::Find(line.name);
        auto* slider = object ? object->GetComponent<engine::UISlider>() : nullptr;
        if (!slider) {
            return false;
        }
        slider->Slide(line.value);
        return true;
    }
    if (verb == "choose") {
        engine::GameObject* object = engine::GameObject::Find(line.name);
        auto* popup = object ? object->GetComponent<engine::UIPopupList>() : nullptr;
        if (!popup || std::find(popup->Items().begin(), popup->Items().end(), line.text2) == popup->Items().end()) {
            return false;
        }
        popup->SetValue(line.text2);
        return true;
    }
    return false; // every verb was checked when the line was read
}

// Walks the player to the nearest zone of the tag; once there, true when its zone action is taken.
// An exit acts by itself as the player steps in: true once it has taken the player to another area
// and that area's scene runs, or once the game holds the world with its answer to the player standing
// in the exit (a refused dungeon's alert). False while walking, while the world does not run, or when
// no such zone exists.
bool ScriptPlayer::actAt(engine::Runtime& runtime, const Line& line)
{
    HumanData* player = WorldData::PlayerData();
    Animal* actor = player ? player->ViewObject() : nullptr;
    const auto tag = static_cast<WorldData::Tag>(line.enumValue);
    const bool exit = WorldData::IsExitTag(tag);
    if (exit && player && actLeaving >= 0) {
        // The area changes as the player steps in; its scene loads some frames later.
        const bool moved = static_cast<int32_t>(player->NowArea()) != actLeaving;
        const std::string scene(EnumUtility::GetName(player->NowArea()));
        if (moved && areaRuns(runtime, scene)) {
            return true;
        }
        // The game answers on the way in with an alert or a panel (a refused dungeon, an entrance
        // hall's list, an alert as the new area opens): the step ends with it.
        if (!moved || runtime.ActiveScene().Name() == scene) {
            if (std::string opened = newlyOpened(); !opened.empty()) {
                doneNote = std::move(opened);
                return true;
            }
        }
        if (moved) {
            return false;
        }
        if (actor && actor->IsStayZoneTag(tag) && WorldData::IsPauseWorld()) {
            return true;
        }
    }
    // Once the act has been tried at the zone, the game's answer to it ends the step: a panel or an
    // alert that opened since (a fishing spot's bait list, an item's use to confirm).
    if (!exit && actTried) {
        if (std::string opened = newlyOpened(); !opened.empty()) {
            doneNote = std::move(opened);
            return true;
        }
    }
    if (!actor || !actor->IsInitialized() || hud() == nullptr || WorldData::IsPauseWorld()) {
        return false;
    }
    const engine::Vector3 at = actor->GetTransform().Position();
    Zone* nearest = nullptr;
    float best = 0;
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(line.name)) {
        Zone* zone = object ? object->GetComponent<Zone>() : nullptr;
        const float distance = zone ? engine::Vector3::Distance(at, object->GetTransform().Position()) : 0;
        if (zone && (!nearest || distance < best)) {
            nearest = zone;
            best = distance;
        }
    }
    if (!nearest) {
        return false;
    }
    const auto notePanels = [this] {
        panelsBefore.clear();
        for (const engine::GameObject* panel : OpenPanelObjects()) {
            panelsBefore.push_back(panel->InstanceId());
        }
    };
    if (exit) {
        if (actLeaving < 0) {
            actLeaving = static_cast<int32_t>(player->NowArea());
            notePanels();
        }
    } else if (actor->IsStayZone(nearest)) {
        if (!actTried) {
            actTried = true;
            notePanels();
        }
        const bool acted = actor->ZoneAction(nearest);
        if (std::string opened = newlyOpened(); !opened.empty()) {
            doneNote = std::move(opened);
            return true;
        }
        return acted;
    }
    // The walk is asked again now and then: the actor may be placed, or stopped, after it began.
    if (actWait-- <= 0) {
        actor->SetDestination(nearest->GetGameObject().GetTransform().Position());
        actWait = 30;
    }
    return false;
}

std::string ScriptPlayer::newlyOpened() const
{
    std::vector<const engine::GameObject*> opened;
    for (const engine::GameObject* panel : OpenPanelObjects()) {
        // The HUD of the area the exit led to is that area's, no answer.
        if (std::find(panelsBefore.begin(), panelsBefore.end(), panel->InstanceId()) == panelsBefore.end() &&
            !panel->GetComponent<AreaMainPanel>()) {
            opened.push_back(panel);
        }
    }
    for (const engine::GameObject* panel : opened) {
        if (const auto* alert = panel->GetComponent<AlertPanel>()) {
            return "the alert " + AlertText(*alert) + " opened";
        }
    }
    // A save's gauge or a fade passes by itself: a panel is the answer once neither holds the clock.
    if (opened.empty() || !clockStands().empty()) {
        return {};
    }
    return "the panel " + PanelWithClass(*opened.front()) + " opened";
}

// Takes the action again, a field action each time the player is idle in the running world, until
// the panel opens; after the last time it only waits for the panel.
bool ScriptPlayer::repeatUntil(engine::Runtime& runtime, const Line& line)
{
    if (hasPanel(line.name)) {
        return true;
    }
    if (!repeatActing) {
        if (repeatCount >= line.number2) {
            return false;
        }
        // A field action waits until the last one's work is over; a tap is taken as soon as it can be.
        const std::string& verb = line.repeated->verb;
        const bool fieldAction = IsFieldAction(verb);
        HumanData* player = WorldData::PlayerData();
        const bool idle = hud() != nullptr && !WorldData::IsPauseWorld() && player && !player->IsWorkingMotion();
        if (fieldAction && !idle) {
            return false;
        }
        repeatActing = true;
        actWait = 0;
        actLeaving = -1;
        actTried = false;
        tapWait.clear();
    }
    doneNote.clear();
    if (attempt(runtime, *line.repeated)) {
        repeatActing = false;
        ++repeatCount;
        if (!quiet) {
            status("step " + stepPrefix + std::to_string(current + 1) + ": " + line.text + ": " + repeatTimes(line) +
                   (doneNote.empty() ? "" : ", " + doneNote));
        }
    }
    doneNote.clear();
    return false;
}

std::string ScriptPlayer::repeatTimes(const Line& line) const
{
    return "taken " + std::to_string(repeatCount) + " of " + std::to_string(line.number2) +
           (line.number2 == 1 ? " time" : " times");
}

std::string ScriptPlayer::alertWord(const Line& line)
{
    return line.textId ? SystemTextExt::Text(static_cast<SystemText>(line.enumValue)) : line.name;
}

// Walks the player toward the nearest citizen in view and presses the plate's talk button once it
// shows; true once a talk is open.
bool ScriptPlayer::talkToNearest()
{
    AreaRoot* root = AreaRoot::FindAreaRoot();
    if (root && root->GetTalkPanel()) {
        return true;
    }
    HumanData* player = WorldData::PlayerData();
    Animal* actor = player ? player->ViewObject() : nullptr;
    AreaMainPanel* panel = hud();
    PlayerNamePlateCell* plate = panel ? panel->PlayerNamePlate() : nullptr;
    if (!actor || !actor->IsInitialized() || !plate || WorldData::IsPauseWorld()) {
        return false;
    }
    const engine::Vector3 at = actor->GetTransform().Position();
    Animal* nearest = nullptr;
    float best = 0;
    for (const auto& [id, being] : WorldData::DictAnimals()) {
        // Citizens and the tavern's and library's stewards are the ones a talk is held with.
        AnimalData* other = being && (being->IsHuman() || being->IsSteward()) ? being.get() : nullptr;
        Animal* body = other && other != player && other->IsView() && other->NowArea() == player->NowArea()
                           ? other->ViewObject()
                           : nullptr;
        const float distance = body ? engine::Vector3::Distance(at, body->GetTransform().Position()) : 0;
        if (body && (!nearest || distance < best)) {
            nearest = body;
            best = distance;
        }
    }
    if (!nearest) {
        return false;
    }
    engine::UIButton* talk = plate->NearActionButton(PlayerNamePlateCell::NearActionType::Talk);
    if (talk && plate->TalkTarget() && talk->GetGameObject().ActiveInHierarchy()) {
        tapWhenTaken(&talk->GetGameObject());
        return false; // done once the talk shows
    }
    // The walk is asked again now and then: the citizen walks on meanwhile.
    if (actWait-- <= 0) {
        actor->SetDestination(nearest->GetTransform().Position());
        actWait = 30;
    }
    return false;
}

// Asks the player's move once the field runs; true once the area's scene runs with its HUD.
bool ScriptPlayer::warp(engine::Runtime& runtime, const Line& line)
{
    const auto area = static_cast<AreaName>(line.enumValue);
    HumanData* player = WorldData::PlayerData();
    if (!player) {
        return false;
    }
    if (!warpAsked) {
        if (hud() == nullptr || WorldData::IsPauseWorld()) {
            return false;
        }
        player->EventWarp(area);
        warpAsked = true;
    }
    return areaRuns(runtime, line.name);
}

bool ScriptPlayer::areaRuns(engine::Runtime& runtime, std::string_view scene)
{
    const HumanData* player = WorldData::PlayerData();
    const Animal* actor = player ? player->ViewObject() : nullptr;
    return runtime.ActiveScene().Name() == scene && actor && actor->IsInitialized() &&
           hud() != nullptr && !WorldData::IsPauseWorld();
}

AreaMainPanel* ScriptPlayer::hud()
{
    AreaRoot* root = AreaRoot::FindAreaRoot();
    return root ? root->MainPanel() : nullptr;
}

// The HUD marker of the place of that tag nearest the player's actor; none without one.
ZoneCell* ScriptPlayer::nearestMarker(int32_t tagValue)
{
    const auto tag = static_cast<WorldData::Tag>(tagValue);
    AreaMainPanel* panel = hud();
    const HumanData* player = WorldData::PlayerData();
    const Animal* actor = player ? player->ViewObject() : nullptr;
    ZoneCell* nearest = nullptr;
    float best = 0;
    if (!panel) {
        return nullptr;
    }
    for (ZoneCell* cell : engine::Hierarchy::ComponentsInChildren<ZoneCell>(panel->GetGameObject(), false)) {
        if (!cell->Zone() || cell->Tag() != tag) {
            continue;
        }
        const engine::Vector3 at = cell->Zone()->GetTransform().Position();
        const float distance = actor ? (at - actor->GetTransform().Position()).SqrMagnitude() : 0;
        if (!nearest || distance < best) {
            nearest = cell;
            best = distance;
        }
    }
    return nearest;
}

bool ScriptPlayer::hasPanel(const std::string& name)
{
    AbstractRoot* root = AbstractRoot::Find();
    if (!root) {
        return false;
    }
    // The panel's class, or its object's name as the panels step prints it, with or without "(Clone)".
    // Compared in place: the waits ask this in every frame, for every stacked panel.
    const auto named = [&name](const engine::GameObject& object) {
        const std::string_view objectName = object.Name();
        return objectName.starts_with(name) &&
               (objectName.size() == name.size() || objectName.substr(name.size()) == "(Clone)");
    };
    for (engine::GameObject* object : root->StackObjects()) {
        auto* panel = object ? dynamic_cast<AbstractPanel*>(object->GetComponentByTypeName(name)) : nullptr;
        if (!panel && object && named(*object)) {
            panel = object->GetComponent<AbstractPanel>();
        }
        if (panel && !panel->IsClosed()) {
            return true;
        }
    }
    return false;
}

std::string ScriptPlayer::tapRefusal(const engine::GameObject* object)
{
    const auto* button = object ? object->GetComponent<engine::UIButton>() : nullptr;
    if (!button) {
        return "no button there";
    }
    if (!object->ActiveInHierarchy()) {
        return "the button is not active";
    }
    if (std::string refusal = ButtonRefusal(*object, *button); !refusal.empty()) {
        return refusal;
    }
    if (const engine::BoxCollider* cover =
            engine::BoxCollider::FullScreenAbove(engine::UIPanel::DepthOf(*object), object)) {
        return "a panel above covers the button: " + coverName(cover->GetGameObject()) + " at " +
               testing::UiHelper::PathOf(cover->GetGameObject());
    }
    // The HUD's handlers ignore a press while its buttons are disabled (the qualified call leaves
    // out the HUD's own check, which also steps the background citizens).
    if (const auto* panel = object->GetComponentInParent<AreaMainPanel>()) {
        if (!panel->AbstractPanel::isEnableButtons() || WorldData::IsPauseWorld()) {
            return "the HUD's buttons are disabled (a fade, a skip, a working motion or a world pause)";
        }
        const bool saves = std::any_of(button->OnClick.begin(), button->OnClick.end(),
                                       [](const engine::WidgetHandler& h) { return h.MethodName == "SaveButtonClick"; });
        const GameSystem* gs = GameSystem::Instance();
        if (saves && gs && gs->IsNowSaving()) {
            return "a save is under way";
        }
        if (saves && !WorldData::IsNeedSave()) {
            return "nothing needs saving";
        }
    }
    return {};
}

bool ScriptPlayer::tapWhenTaken(engine::GameObject* object)
{
    tapWait = tapRefusal(object);
    if (!tapWait.empty()) {
        return false;
    }
    if (!testing::UiHelper::TapObject(*object)) {
        tapWait = "the button did not act";
        return false;
    }
    return true;
}

void ScriptPlayer::Restart()
{
    current = 0;
    started = false;
    failure.clear();
    for (Line& line : steps) {
        if (line.included) {
            line.included->Restart();
        }
    }
}

void ScriptPlayer::SetQuiet(bool value)
{
    quiet = value;
    for (Line& line : steps) {
        if (line.included) {
            line.included->SetQuiet(value);
        }
    }
}

void ScriptPlayer::SetAfterStep(std::function<void()> watch)
{
    afterStep = std::move(watch);
    for (Line& line : steps) {
        if (line.included) {
            line.included->SetAfterStep(afterStep);
        }
    }
}

void ScriptPlayer::report(const std::string& outcome)
{
    status("step " + stepPrefix + std::to_string(current + 1) + ": " + steps[current].text + ": " + outcome);
    ++current;
    started = false;
    Watch();
}

ScriptPlayer::Status ScriptPlayer::fail(const std::string& why)
{
    const std::string told = OneLine(why);
    failure = "line " + std::to_string(steps[current].number) + " (" + steps[current].text + "): " + told;
    report(told);
    return Status::Failed;
}

std::vector<std::string> ScriptPlayer::OpenPanels()
{
    const std::vector<engine::GameObject*> open = OpenPanelObjects();
    if (open.empty()) {
        return {"panels: none open"};
    }
    std::vector<std::string> lines{"panels: open, top first: " + OpenPanelNames()};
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

bool ScriptPlayer::PanelWordsPending()
{
    const std::vector<engine::GameObject*> open = OpenPanelObjects();
    return !open.empty() && (!Drawn(*open.front()) || PendingBelow(*open.front()));
}

std::string ScriptPlayer::fieldState()
{
    std::string text = hud() ? "the HUD is open" : "the HUD is not open";
    if (const std::string reasons = PauseReasons(); !reasons.empty()) {
        text += ", the world is paused for " + reasons;
    }
    if (const std::string held = clockStands(); !held.empty()) {
        text += ", the clock stands: " + held;
    }
    text += ", " + screenState();
    if (const HumanData* player = WorldData::PlayerData(); player && player->CurrentMotion() != AnimalData::WorkingMotions::None) {
        text += ", the player works the motion " + EnumUtility::ToString(player->CurrentMotion());
    }
    return text;
}

std::string ScriptPlayer::AlertText(const AlertPanel& alert)
{
    std::string buttons;
    for (int i = 0; i < alert.ButtonCount(); ++i) {
        buttons += (buttons.empty() ? "" : ", ") + OneLine(alert.ButtonParams()[static_cast<size_t>(i)].ButtonText);
    }
    const std::string text = alert.TitleText() ? *alert.TitleText() + ": " + alert.MessageText() : alert.MessageText();
    return "\"" + OneLine(text) + "\"" + (buttons.empty() ? std::string(" with no button") : " with the buttons " + buttons);
}

std::string ScriptPlayer::screenState()
{
    std::string text;
    if (const AlertPanel* alert = testing::UiHelper::TopAlert()) {
        text = "the alert " + AlertText(*alert) + ", ";
    }
    const std::string names = OpenPanelNames();
    return text + (names.empty() ? "no panel is open" : "open panels (top first): " + names);
}

std::string ScriptPlayer::clockStands()
{
    const GameSystem* gs = GameSystem::Instance();
    if (gs && gs->IsNowSaving()) {
        return "a save is under way";
    }
    if (gs && gs->IsNowFade()) {
        return "a fade runs";
    }
    return {};
}

engine::WebView* ScriptPlayer::shownWebView()
{
    const GameSystem* gs = GameSystem::Instance();
    engine::WebView* view = gs ? gs->WebViewObject() : nullptr;
    return view && view->GetVisibility() ? view : nullptr;
}

std::string ScriptPlayer::waitingFor(const Line& line) const
{
    const std::string& verb = line.verb;
    if (verb == "wait-hud") {
        return "the HUD is not open with the world running: " + fieldState();
    }
    if (verb == "wait-idle") {
        return "the player is not idle in a running world: " + fieldState();
    }
    if (verb == "days") {
        const int32_t today = PlayerStatus::DayIndex();
        return std::to_string(line.number2) + (line.number2 == 1 ? " day has" : " days have") + " not passed (" +
               (dayTarget < 0 ? "no day seen yet"
                : today < dayTarget ? "the day index is " + std::to_string(today) + ", to reach " + std::to_string(dayTarget)
                                    : "the day index has reached " + std::to_string(dayTarget) +
                                          (dayChangeSeen ? ", its day change has not ended" : ", its day change has not begun")) +
               "): " + ClockHolds();
    }
    if (verb == "see") {
        return SeenText(line.name) + "; " + screenState();
    }
    if (verb == "close-web") {
        return "no web view is shown; " + screenState();
    }
    if (verb == "alert") {
        const std::string word = alertWord(line);
        if (!testing::UiHelper::TopAlert()) {
            return "no alert is open; " + screenState();
        }
        return "the top alert shows no button \"" + OneLine(word) + "\"" +
               (line.textId ? " (the text of " + line.name + ")" : std::string()) + "; " + screenState();
    }
    if (verb == "wait-panel") {
        return "no stacked panel " + line.name + " is open; " + screenState();
    }
    if (verb == "wait-gone") {
        return "the panel " + line.name + " is still open; " + screenState();
    }
    if (verb == "tap-until-gone") {
        return "the panel " + line.name + " is still open" +
               (tapWait.empty() ? std::string() : ", the tap was not taken: " + tapWait) + "; " + screenState();
    }
    if (verb == "wait-scene" || verb == "wait-change" || verb == "warp") {
        engine::Runtime* runtime = engine::Runtime::Current();
        const GameSystem* gs = GameSystem::Instance();
        const std::optional<std::string> asked = gs ? gs->loadingSceneName() : std::nullopt;
        const std::string waited = verb == "wait-scene"    ? "the scene " + line.name + " is not active"
                                   : verb == "wait-change" ? "no change to " + line.name + " was asked"
                                                           : "the player is not in " + line.name + " with its scene running";
        return waited + ": the active scene is " + (runtime ? runtime->ActiveScene().Name() : std::string("none")) +
               (asked ? ", a change to " + *asked + " is under way" : std::string()) + "; " +
               (verb == "warp" ? fieldState() : screenState());
    }
    if (verb == "wait-hud-active") {
        AreaMainPanel* panel = hud();
        const engine::GameObject* object = panel ? panel->GetGameObject().FindChild(line.name) : nullptr;
        return std::string(!panel    ? "no HUD is open"
                           : !object ? "the HUD has no object " + line.name
                                     : "the HUD's object " + line.name + " is not active") +
               "; " + screenState();
    }
    if (verb == "wait-zone-button") {
        const PlayerNamePlateCell* plate = hud() ? hud()->PlayerNamePlate() : nullptr;
        const engine::UIButton* button = plate ? plate->ZoneActionButton(static_cast<int>(line.number2)) : nullptr;
        const auto* label = button ? button->GetGameObject().GetComponentInChildren<engine::UILabel>(true) : nullptr;
        std::string seen = !plate    ? "no player plate is shown"
                           : !button ? "the plate has no zone button " + std::to_string(line.number2)
                           : !button->GetGameObject().ActiveInHierarchy() ? "the zone button is not shown"
                           : label  ? "the zone button reads \"" + OneLine(label->Text()) + "\""
                                    : "the zone button has no label";
        return "the zone button " + std::to_string(line.number2) + " does not show \"" + line.text2 + "\": " + seen + "; " +
               fieldState();
    }
    if (verb == "hold" || verb == "use") {
        const HumanData* player = WorldData::PlayerData();
        const int64_t held = player ? player->CountItem(static_cast<uint32_t>(line.number2)) : 0;
        return "the item " + std::to_string(line.number2) + (verb == "hold" ? " is not in hand" : " was not used") +
               ": the bag holds " + std::to_string(held) + " of it; " + fieldState();
    }
    if (verb == "repeat") {
        const std::string& inner = line.repeated->verb;
        const bool fieldAction = IsFieldAction(inner);
        return repeatTimes(line) + "; " + line.name + (repeatCount >= line.number2 ? " never opened" : " did not open") +
               "; " +
               (repeatActing ? "the time under way: " + waitingFor(*line.repeated)
                : fieldAction ? "the next time waits for the player idle in a running world: " + fieldState()
                              : screenState());
    }
    if (verb == "action-key") {
        AreaMainPanel* panel = hud();
        const PlayerNamePlateCell* plate = panel ? panel->PlayerNamePlate() : nullptr;
        return std::string("the action key was not pressed: ") +
               (!panel                                 ? "no HUD is open"
                : !plate                               ? "the HUD shows no player plate"
                : !panel->isEnableActionButton()       ? "the HUD's action button is disabled"
                                                       : "the player's menu offers no button") +
               "; " + fieldState();
    }
    if (verb == "tap-marker") {
        return std::string(hud() ? "the HUD shows no marker of a place tagged " + line.name
                                 : std::string("no HUD is open")) +
               "; " + screenState();
    }
    if (verb == "type" || verb == "paste" || verb == "choose" || verb == "slide") {
        const engine::GameObject* object = engine::GameObject::Find(line.name);
        std::string seen;
        if (verb == "slide") {
            seen = object && object->GetComponent<engine::UISlider>() ? "" : "no slider at " + line.name;
        } else if (verb == "choose") {
            const auto* popup = object ? object->GetComponent<engine::UIPopupList>() : nullptr;
            const std::string entries = popup ? PopupEntries(*popup) : std::string();
            seen = !popup ? "no pull-down at " + line.name
                          : "the pull-down has no entry \"" + line.text2 + "\"; its entries: " +
                                (entries.empty() ? std::string("none") : entries);
        } else {
            const auto* field = object ? object->GetComponent<engine::UIInput>() : nullptr;
            seen = !field                                        ? "no input field at " + line.name
                   : verb == "paste" && engine::Clipboard::Text().empty() ? "the clipboard holds no text"
                                                                 : "the field takes no typing";
        }
        return seen + "; " + screenState();
    }
    if (verb == "act") {
        std::set<std::string> tags;
        bool found = false;
        for (const Zone* zone : engine::GameObject::FindObjectsOfType<Zone>()) {
            const std::string& tag = zone->GetGameObject().Tag();
            found = found || tag == line.name;
            if (tag != "Untagged") {
                tags.insert(tag);
            }
        }
        const std::string area = EnumUtility::ToString(WorldData::LoadCurrentAreaName());
        const HumanData* player = WorldData::PlayerData();
        if (actLeaving >= 0 && player && static_cast<int32_t>(player->NowArea()) != actLeaving) {
            return "the exit " + line.name + " took the player from " + EnumUtility::ToString(static_cast<AreaName>(actLeaving)) +
                   " to " + EnumUtility::ToString(player->NowArea()) + ", whose scene does not run yet (the scene " + area +
                   " is loaded); " + fieldState();
        }
        if (!found) {
            std::string list;
            for (const std::string& tag : tags) {
                list += (list.empty() ? "" : ", ") + tag;
            }
            return "the area " + area + " has no zone tagged " + line.name + "; its tags: " + (list.empty() ? "none" : list);
        }
        return std::string(actTried ? "the player reached the zone " + line.name + " in " + area + " but the act there was not taken"
                                    : "the player did not reach the zone " + line.name + " in " + area) +
               "; " + fieldState();
    }
    if (verb == "talk") {
        const HumanData* player = WorldData::PlayerData();
        AreaMainPanel* panel = hud();
        PlayerNamePlateCell* plate = panel ? panel->PlayerNamePlate() : nullptr;
        if (!player || !player->ViewObject()) {
            return "no talk is open: no player in the field; " + fieldState();
        }
        if (!plate) {
            return "no talk is open: no player plate; " + fieldState();
        }
        const Animal* target = plate->TalkTarget();
        const AnimalData* talker = target ? target->Data() : nullptr;
        const engine::UIButton* talk = plate->NearActionButton(PlayerNamePlateCell::NearActionType::Talk);
        std::string text = "no talk is open: " + (talker ? "the talk target is " + talker->FullName().value_or("a citizen")
                                                        : std::string("no citizen stands near enough to talk"));
        text += talk && talk->GetGameObject().ActiveInHierarchy() ? ", the talk button shows" : ", the talk button does not show";
        if (!tapWait.empty()) {
            text += ", the tap was not taken: " + tapWait;
        }
        return text + "; " + fieldState();
    }
    if (!tapWait.empty()) {
        return "the tap was not taken: " + tapWait + "; " + screenState();
    }
    return screenState();
}

} // namespace kingdom::road
