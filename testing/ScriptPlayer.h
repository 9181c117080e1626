// ScriptPlayer: plays a list of player steps against the running game, one step at a time, with a status line per step.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/resources/SystemText.h"
#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"
#include "field/Animal.h"
#include "field/Zone.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Hierarchy.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "people/HumanData.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UISlider.h"
#include "testing/UiHelper.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/AreaMainPanel.h"
#include "ui/screens/title_hud/AreaRoot.h"
#include "ui/screens/title_hud/PlayerNamePlateCell.h"
#include "ui/screens/title_hud/ZoneCell.h"
#include "world/GameDate.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom::testing {

// One step a line; "#" starts a comment line. A step waits at most its limit in seconds of real
// time (30 unless given), and a step prefixed "optional" is skipped when it does not come about
// within its limit instead of failing the script:
//   wait-scene NAME [SECONDS]     the active scene is NAME
//   wait-panel CLASS [SECONDS]    an open stacked panel carries the component CLASS
//   wait-gone CLASS [SECONDS]     no open stacked panel carries the component CLASS
//   wait-change SCENE [SECONDS]   the game asked for a change to SCENE
//   tap PATH                      a tap on the button at PATH (the rest of the line) is taken
//   alert TEXTID [SECONDS]        the top alert's button labelled with the system text TEXTID is pressed
//   type PATH = TEXT              the field at PATH takes TEXT
//   choose PATH = TEXT            the popup list at PATH shows its entry TEXT
//   choose TEXT in PATH           the same, the entry named first
//   slide PATH VALUE              the slider at PATH is dragged to VALUE (0 to 1)
//   see PATH = TEXT               the label (or popup list) at PATH shows TEXT
//   frames N                      N frames run
//   wait-hud [SECONDS]            the field's HUD is open and the world runs
//   tap-hud PATH                  a tap on the HUD's button at PATH (below the HUD's object) is taken
//   days N [SECONDS]              N in-game days pass (600 s unless given): the day index has grown
//                                 by N and the day change is over
//   act at TAG [SECONDS]          the player walks to the nearest zone of the tag and acts there as
//                                 the action button does (the zone action is taken)
//   tap-marker TAG                a tap on the HUD marker of the place of that tag nearest the player
//   wait-zone-button K TEXT [S]   the player plate's zone button K shows with the label TEXT
//   action-key                    the action key is pressed while the player's menu offers a button
//   wait-hud-active PATH [S]      the HUD's object at PATH is active
//   wait-idle [SECONDS]           the world runs and the player works no motion (a work has ended)
//   warp AREA [SECONDS]           the player is moved to AREA as a scripted event moves it; done once
//                                 that area's scene runs with its HUD open and the world running
//   hold ITEM [SECONDS]           the player takes one of the bag's ITEM (an item id) in hand, as the
//                                 bag's hold does, once the world runs
class ScriptPlayer {
public:
    enum class Status { Running, Done, Failed };
    using StatusLine = std::function<void(const std::string&)>;

    ScriptPlayer(std::vector<std::string> lines, StatusLine status) : status(std::move(status))
    {
        for (std::string& line : lines) {
            const size_t begin = line.find_first_not_of(" \t\r");
            if (begin == std::string::npos || line[begin] == '#') {
                continue;
            }
            const size_t end = line.find_last_not_of(" \t\r");
            steps.push_back(line.substr(begin, end - begin + 1));
        }
    }

    // The file's lines; none when it cannot be read.
    static std::optional<std::vector<std::string>> ReadLines(const std::string& path)
    {
        std::ifstream in(path);
        if (!in) {
            return std::nullopt;
        }
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    size_t StepCount() const { return steps.size(); }
    // The line of the step under way; empty once the script has ended.
    std::string CurrentStep() const { return current < steps.size() ? steps[current] : std::string(); }

    // Called once before each frame: tries the current step and moves on when it is done.
    Status Step(engine::Runtime& runtime)
    {
        while (current < steps.size()) {
            std::istringstream words(steps[current]);
            std::string verb;
            words >> verb;
            bool optional = false;
            if (verb == "optional") {
                optional = true;
                words >> verb;
            }
            if (!started) {
                started = true;
                stepStart = std::chrono::steady_clock::now();
                framesLeft = -1;
                dayTarget = -1;
                actWait = 0;
                warpAsked = false;
            }
            std::optional<bool> outcome = attempt(runtime, verb, words);
            if (!outcome) {
                return fail("unknown step");
            }
            if (*outcome) {
                report("ok");
                continue;
            }
            if (std::chrono::steady_clock::now() - stepStart > limit) {
                if (optional) {
                    report("skipped");
                    continue;
                }
                return fail("timeout");
            }
            return Status::Running;
        }
        return Status::Done;
    }

private:
    // True when the step is done, false while it waits, none for a step that cannot be read.
    std::optional<bool> attempt(engine::Runtime& runtime, const std::string& verb, std::istringstream& words)
    {
        std::string argument;
        words >> argument;
        std::string rest;
        std::getline(words, rest);
        rest = argument + rest;
        words.clear();
        words.str(rest);
        words >> argument;
        double seconds = 30;
        limit = std::chrono::duration<double>(seconds);
        const auto readLimit = [&] {
            if (words >> seconds) {
                limit = std::chrono::duration<double>(seconds);
            }
        };
        if (verb == "frames") {
            if (framesLeft < 0) {
                framesLeft = std::max(0, std::atoi(argument.c_str()));
            }
            limit = std::chrono::hours(24);
            return framesLeft-- <= 0;
        }
        if (verb == "wait-hud") {
            if (!argument.empty()) {
                limit = std::chrono::duration<double>(std::atof(argument.c_str()));
            }
            return hud() != nullptr && !WorldData::IsPauseWorld();
        }
        if (verb == "wait-idle") {
            if (!argument.empty()) {
                limit = std::chrono::duration<double>(std::atof(argument.c_str()));
            }
            HumanData* player = WorldData::PlayerData();
            return hud() != nullptr && !WorldData::IsPauseWorld() && player && !player->IsWorkingMotion();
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
        if (argument.empty()) {
            return std::nullopt;
        }
        if (verb == "tap-hud") {
            AreaMainPanel* panel = hud();
            engine::GameObject* button = panel ? panel->GetGameObject().FindChild(rest) : nullptr;
            return button && UiHelper::TapObject(*button);
        }
        if (verb == "tap-marker") {
            ZoneCell* marker = nearestMarker(EnumUtility::Parse<WorldData::Tag>(argument));
            return marker && UiHelper::TapObject(marker->GetGameObject());
        }
        if (verb == "wait-zone-button") {
            // "K TEXT [SECONDS]": the label is one word.
            std::string text;
            words >> text;
            readLimit();
            const PlayerNamePlateCell* plate = hud() ? hud()->PlayerNamePlate() : nullptr;
            const engine::UIButton* button = plate ? plate->ZoneActionButton(std::atoi(argument.c_str())) : nullptr;
            const auto* label = button ? button->GetGameObject().GetComponentInChildren<engine::UILabel>(true) : nullptr;
            return !text.empty() && label && button->GetGameObject().ActiveInHierarchy() && label->Text() == text;
        }
        if (verb == "wait-hud-active") {
            // "PATH [SECONDS]": the path is one word.
            readLimit();
            AreaMainPanel* panel = hud();
            engine::GameObject* object = panel ? panel->GetGameObject().FindChild(argument) : nullptr;
            return object && object->ActiveInHierarchy();
        }
        if (verb == "days") {
            limit = std::chrono::minutes(10);
            readLimit();
            const int32_t today = dayIndex();
            if (today < 0) {
                return false;
            }
            if (dayTarget < 0) {
                dayTarget = today + std::max(0, std::atoi(argument.c_str()));
            }
            return today >= dayTarget && !WorldData::IsDailyAngel();
        }
        if (verb == "act") {
            std::string tag;
            if (argument != "at" || !(words >> tag)) {
                return std::nullopt;
            }
            readLimit();
            return actAt(tag);
        }
        if (verb == "warp") {
            readLimit();
            return warp(runtime, argument);
        }
        if (verb == "hold") {
            readLimit();
            HumanData* player = WorldData::PlayerData();
            const auto id = static_cast<uint32_t>(std::strtoul(argument.c_str(), nullptr, 10));
            return hud() != nullptr && !WorldData::IsPauseWorld() && player && id != 0 && player->CountItem(id) > 0 &&
                   player->SetHandItem(ItemData(id, 1), true);
        }
        if (verb == "wait-scene") {
            readLimit();
            return runtime.ActiveScene().Name() == argument;
        }
        if (verb == "wait-panel") {
            readLimit();
            return hasPanel(argument);
        }
        if (verb == "wait-gone") {
            readLimit();
            return !hasPanel(argument);
        }
        if (verb == "wait-change") {
            readLimit();
            const GameSystem* gs = GameSystem::Instance();
            return gs && gs->loadingSceneName() == argument;
        }
        if (verb == "tap") {
            return UiHelper::Tap(rest);
        }
        if (verb == "alert") {
            readLimit();
            for (const EnumItem& item : EnumUtility::Items<SystemText>()) {
                if (item.name == argument) {
                    return UiHelper::TapAlertButton(static_cast<SystemText>(item.value));
                }
            }
            return std::nullopt;
        }
        if (verb == "type") {
            const size_t equals = rest.find(" = ");
            if (equals == std::string::npos) {
                return std::nullopt;
            }
            const std::string text = rest.substr(equals + 3);
            engine::GameObject* object = engine::GameObject::Find(rest.substr(0, equals));
            auto* field = object ? object->GetComponent<engine::UIInput>() : nullptr;
            return field && field->Type(text);
        }
        if (verb == "see") {
            const size_t equals = rest.find(" = ");
            if (equals == std::string::npos) {
                return std::nullopt;
            }
            const std::string text = rest.substr(equals + 3);
            engine::GameObject* object = engine::GameObject::Find(rest.substr(0, equals));
            if (auto* label = object ? object->GetComponent<engine::UILabel>() : nullptr) {
                return label->PlainText() == text;
            }
            auto* popup = object ? object->GetComponent<engine::UIPopupList>() : nullptr;
            return popup && popup->Value() == text;
        }
        if (verb == "slide") {
            const size_t space = rest.rfind(' ');
            if (space == std::string::npos) {
                return std::nullopt;
            }
            char* end = nullptr;
            const std::string number = rest.substr(space + 1);
            const float value = std::strtof(number.c_str(), &end);
            engine::GameObject* object = engine::GameObject::Find(rest.substr(0, space));
            auto* slider = object ? object->GetComponent<engine::UISlider>() : nullptr;
            if (!slider || end == number.c_str() || *end != '\0') {
                return false;
            }
            slider->Slide(value);
            return true;
        }
        if (verb == "choose") {
            const size_t equals = rest.find(" = ");
            const size_t in = rest.rfind(" in ");
            if (equals == std::string::npos && in == std::string::npos) {
                return std::nullopt;
            }
            const bool named = equals == std::string::npos;
            const std::string text = named ? rest.substr(0, in) : rest.substr(equals + 3);
            engine::GameObject* object = engine::GameObject::Find(named ? rest.substr(in + 4) : rest.substr(0, equals));
            auto* popup = object ? object->GetComponent<engine::UIPopupList>() : nullptr;
            if (!popup || std::find(popup->Items().begin(), popup->Items().end(), text) == popup->Items().end()) {
                return false;
            }
            popup->SetValue(text);
            return true;
        }
        return std::nullopt;
    }

    // Walks the player to the nearest zone of the tag; once there, true when its zone action is
    // taken. False while walking, while the world does not run, or when no such zone exists.
    bool actAt(const std::string& tag)
    {
        HumanData* player = WorldData::PlayerData();
        Animal* actor = player ? player->ViewObject() : nullptr;
        if (!actor || !actor->IsInitialized() || hud() == nullptr || WorldData::IsPauseWorld()) {
            return false;
        }
        const engine::Vector3 at = actor->GetTransform().Position();
        Zone* nearest = nullptr;
        float best = 0;
        for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(tag)) {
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
        if (actor->IsStayZone(nearest)) {
            return actor->ZoneAction(nearest);
        }
        // The walk is asked again now and then: the actor may be placed, or stopped, after it began.
        if (actWait-- <= 0) {
            actor->SetDestination(nearest->GetGameObject().GetTransform().Position());
            actWait = 30;
        }
        return false;
    }

    // Asks the player's move once the field runs; true once the area's scene runs with its HUD.
    bool warp(engine::Runtime& runtime, const std::string& areaName)
    {
        const AreaName area = EnumUtility::Parse<AreaName>(areaName);
        HumanData* player = WorldData::PlayerData();
        if (area == AreaName::unknown || !player) {
            return false;
        }
        if (!warpAsked) {
            if (hud() == nullptr || WorldData::IsPauseWorld()) {
                return false;
            }
            player->EventWarp(area);
            warpAsked = true;
        }
        const Animal* actor = player->ViewObject();
        return runtime.ActiveScene().Name() == areaName && actor && actor->IsInitialized() && hud() != nullptr &&
               !WorldData::IsPauseWorld();
    }

    static AreaMainPanel* hud()
    {
        AreaRoot* root = AreaRoot::FindAreaRoot();
        return root ? root->MainPanel() : nullptr;
    }
    // The HUD marker of the place of that tag nearest the player's actor; none without one.
    static ZoneCell* nearestMarker(WorldData::Tag tag)
    {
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
    // The world's day count; -1 without a world.
    static int32_t dayIndex()
    {
        const auto& save = WorldData::SaveData();
        const auto today = save ? save->Today() : nullptr;
        return today ? today->Value() / 16 : -1;
    }

    static bool hasPanel(const std::string& className)
    {
        AbstractRoot* root = AbstractRoot::Find();
        if (!root) {
            return false;
        }
        for (engine::GameObject* object : root->StackObjects()) {
            auto* panel = object ? dynamic_cast<AbstractPanel*>(object->GetComponentByTypeName(className)) : nullptr;
            if (panel && !panel->IsClosed()) {
                return true;
            }
        }
        return false;
    }

    void report(const std::string& outcome)
    {
        status("step " + std::to_string(current + 1) + ": " + steps[current] + ": " + outcome);
        ++current;
        started = false;
    }
    Status fail(const std::string& why)
    {
        report(why);
        return Status::Failed;
    }

    std::vector<std::string> steps;
    StatusLine status;
    size_t current = 0;
    bool started = false;
    std::chrono::steady_clock::time_point stepStart;
    std::chrono::duration<double> limit{30};
    int framesLeft = -1;
    int32_t dayTarget = -1;
    int actWait = 0;
    bool warpAsked = false;
};

} // namespace kingdom::testing
