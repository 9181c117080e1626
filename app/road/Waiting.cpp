// Waiting: the world's pause, its clock, the scene and the screen, in the words a give-up prints.
#include "app/road/Waiting.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "app/UiHelper.h"
#include "app/road/Screen.h"
#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"
#include "events/ScheduleSystem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/calendar/DailyAngel.h"
#include "world/registry/WorldData.h"
#include "world/save/SaveInfo.h"

namespace kingdom::road {

namespace {

// What holds the world for one pause reason, in the words of the screens and moments that set it.
std::string_view PauseWords(WorldData::PauseMode mode)
{
    using Mode = WorldData::PauseMode;
    // The switch has no default: None and any value without a case, such as several reasons
    // combined, leave it and reach the fallback below. Each case returns a view of a string
    // literal, which lives as long as the program, so callers may keep the view.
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

} // namespace

// The save is asked first and the first hit returns, so when a save and a fade overlap only the
// save is named; ClockHolds lists both. Without a GameSystem the result is empty, the same as for
// a running clock.
std::string Waiting::ClockStands()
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

bool Waiting::WorldRuns()
{
    // The HUD test comes first because an empty ClockStands also results when there is no
    // GameSystem, so emptiness alone doesn't prove that a field is running.
    return Screen::Hud() != nullptr && !WorldData::IsPauseWorld() && ClockStands().empty();
}

// The current pause mode is a set of bits, and one pass over the enum's items names each reason
// found in it, in the order the enum lists them. A set bit that no item covers adds no words, so
// the text can be empty while the world is paused; the raw number in ClockHolds still shows it.
std::string Waiting::PauseReasons()
{
    const auto mode = static_cast<uint64_t>(WorldData::CurrentPauseMode());
    std::string names;
    for (const EnumItem& item : EnumUtility::Items<WorldData::PauseMode>()) {
        // Zero is skipped because (mode & 0) == 0 holds for every mode, which would list None each
        // time. Comparing with the whole value makes an item of several bits match only if all are
        // set: mode 5 matches items 1 and 4, but not an item 6.
        if (item.value != 0 && (mode & item.value) == item.value) {
            names += (names.empty() ? "" : ", ") + std::string(PauseWords(static_cast<WorldData::PauseMode>(item.value)));
        }
    }
    return names;
}

std::string Waiting::ScreenState()
{
    std::string text;
    if (const AlertPanel* alert = testing::UiHelper::TopAlert()) {
        // The trailing comma is fine without a check, as the panel part that follows is never
        // empty.
        text = "the alert " + Screen::AlertText(*alert) + ", ";
    }
    const std::string names = Screen::OpenPanelNames();
    return text + (names.empty() ? "no panel is open" : "open panels (top first): " + names);
}

std::string Waiting::FieldState()
{
    // The HUD clause is always written, so each later clause can bring its own leading comma and
    // be left out when it has nothing to tell.
    std::string text = Screen::Hud() ? "the HUD is open" : "the HUD is not open";
    if (const std::string reasons = PauseReasons(); !reasons.empty()) {
        text += ", the world is paused for " + reasons;
    }
    if (const std::string held = ClockStands(); !held.empty()) {
        text += ", the clock stands: " + held;
    }
    text += ", " + ScreenState();
    if (const HumanData* player = WorldData::PlayerData(); player && player->CurrentMotion() != AnimalData::WorkingMotions::None) {
        text += ", the player works the motion " + EnumUtility::ToString(player->CurrentMotion());
    }
    return text;
}

std::string Waiting::SceneNow()
{
    engine::Runtime* runtime = engine::Runtime::Current();
    const GameSystem* gs = GameSystem::Instance();
    // Empty both without a GameSystem and when no scene is being loaded; either way the text ends
    // after the active scene's name.
    const std::optional<std::string> asked = gs ? gs->loadingSceneName() : std::nullopt;
    return "the active scene is " + (runtime ? runtime->ActiveScene().Name() : std::string("none")) +
           (asked ? ", a change to " + *asked + " is under way" : std::string());
}

// Unlike ClockStands, this collects every hold at once instead of stopping at the first. The save
// data and its day must exist before the call, since both are dereferenced directly.
std::string Waiting::ClockHolds()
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
    // Written as a number even when it is 0, so a reader can tell "no pause" from a reason without
    // words.
    text += ", world pause reasons " + std::to_string(static_cast<int32_t>(WorldData::CurrentPauseMode()));
    // The day change is told only while a DailyAngel object is found.
    if (const DailyAngel* angel = engine::GameObject::FindObjectOfType<DailyAngel>()) {
        text += ", day change in phase " + std::to_string(static_cast<int32_t>(angel->IndexFunc())) + " waiting for " +
                angel->WaitingFor();
    }
    text += ", " + ScreenState();
    // The entries are kept in a local because the iterator found below points into them. The
    // search runs backwards through the whole log, so the entry named may be older than the wait
    // itself.
    const std::vector<engine::Debug::Entry> log = engine::Debug::Entries();
    const auto last = std::find_if(log.rbegin(), log.rend(),
                                   [](const engine::Debug::Entry& e) { return e.level != engine::Debug::Level::Log; });
    if (last != log.rend()) {
        text += ", last logged: " + last->text;
    }
    return text;
}

} // namespace kingdom::road
