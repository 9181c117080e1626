// SaveInfo: the running events kept for remaking: the check after a load, remaking them and forgetting them when they end.
#include "world/save/SaveInfo.h"

#include <algorithm>

#include "core/system/GameSystem.h"
#include "events/ScheduleSystem.h"
#include "field/AbstractController.h"
#include "field/AreaController.h"
#include "world/registry/WorldData.h"
#include "world/save/SaveEvent.h"

namespace kingdom {

namespace {

using EventLabel = ScheduleSystem::EventLabel;

// The event's template name; none without the schedule or a template.
std::optional<std::string> prefabName(EventLabel label)
{
    GameSystem* system = GameSystem::Instance();
    const ScheduleSystem* schedule = system ? system->ScheduleManager() : nullptr;
    return schedule ? schedule->GetPrefabName(label) : std::nullopt;
}

// Removes every event of the label's template; false when the label has none.
bool removeEvents(SaveInfo::EventList& list, EventLabel label)
{
    const std::optional<std::string> name = prefabName(label);
    if (!name) {
        return false;
    }
    // Null entries go out with the matches. True means that the label has a template, even when
    // nothing matched.
    std::erase_if(list, [&name](const std::shared_ptr<SaveEvent>& e) { return !e || e->TestEvent(*name); });
    return true;
}

bool holdsEvent(const SaveInfo::EventList& list, EventLabel label)
{
    const std::optional<std::string> name = prefabName(label);
    return name && std::any_of(list.begin(), list.end(), [&name](const std::shared_ptr<SaveEvent>& e) {
               return e && e->TestEvent(*name);
           });
}

} // namespace

bool SaveInfo::TestBrokenEventLoad(EventLabel label) const
{
    if (label == EventLabel::Unknown) {
        return false;
    }
    // Tested before the template, so with nothing saved even a label without a template counts as
    // broken. Once the list has entries, such a label gives false.
    if (!listEvents || listEvents->empty()) {
        return true;
    }
    if (!prefabName(label)) {
        return false;
    }
    return !holdsEvent(*listEvents, label);
}

bool SaveInfo::RecoverEvent()
{
    if (!listEvents || listEvents->empty()) {
        return false;
    }
    // Remade events are recorded in listEvents again, so the old entries are moved out and the
    // member is reset first; looping over the member itself would run into those additions.
    EventList copy = std::move(*listEvents);
    listEvents.reset();
    markChanged();
    // A saved second part replaces its first: MarriagePartA and MarriagePartB together bring back
    // MarriagePartB alone. A first part saved without its second stays in the copy.
    for (const auto& [first, second] : eventPairs) {
        if (holdsEvent(copy, second)) {
            removeEvents(copy, first);
        }
    }
    if (AreaController::Instance() && !AbstractController::IsPvpArea()) {
        removeEvents(copy, EventLabel::ArenaBegin);
        removeEvents(copy, EventLabel::ArenaEnd);
    }
    for (const std::shared_ptr<SaveEvent>& e : copy) {
        if (e) {
            e->Recover();
        }
    }
    return true;
}

void SaveInfo::DelEventList(EventLabel label)
{
    if (!listEvents || listEvents->empty()) {
        return;
    }
    // The end of a first part changes nothing, as its entry waits for the second part. The end of
    // a second part removes both: from Born, StarDay, BornPartB, Born, the label BornPartB leaves
    // StarDay, BornPartB here and StarDay after the removal below.
    for (const auto& [first, second] : eventPairs) {
        if (label == first) {
            return;
        }
        if (label == second && removeEvents(*listEvents, first)) {
            markChanged();
        }
    }
    // The pair step may have emptied the list, and then no quick save follows. Otherwise a label
    // with a template goes on to the save even if no entry matched it.
    if (listEvents->empty() || !removeEvents(*listEvents, label)) {
        return;
    }
    markChanged();
    if (IsQuickSaveAtEventEnd(label)) {
        WorldData::SavePC(false, true);
    }
}

bool SaveInfo::IsQuickSaveAtEventEnd(EventLabel label)
{
    switch (label) {
    case EventLabel::Admission:
    case EventLabel::Graduation:
    case EventLabel::Assembly:
    case EventLabel::AssemblyPartB:
    case EventLabel::President:
    case EventLabel::Contest:
    case EventLabel::ContestPartB:
    case EventLabel::NextStriker:
    case EventLabel::LoverDate10:
    case EventLabel::AssemblyPartC: return false;
    case EventLabel::OpenDDCup:
    case EventLabel::DragonDropCup1:
    case EventLabel::DragonBattle1:
    case EventLabel::OpenKnight:
    case EventLabel::KnightCup1:
    case EventLabel::OpenChoose:
    case EventLabel::ChooseCup1:
    case EventLabel::OpenStrikersLeague:
    case EventLabel::StrikersLeague1:
    // These ends save unless a battle pause is on. DelEventList has already removed the entry by
    // then, so a skipped save doesn't keep the event. ArenaEnd isn't listed and takes the default.
    case EventLabel::ArenaBegin: return !WorldData::IsBattlePause();
    default: return true;
    }
}

} // namespace kingdom
