// PicnicData: the reasons, in order, why a citizen cannot join a picnic.
#include "ui/screens/life_town/picnic/PicnicData.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Turns a citizen's state and the time of day into one answer: no value, an empty text or a
// message. The first matching check wins, so a dungeon or date outranks a birth, which outranks a
// critical condition, which outranks plain night.
std::optional<std::string> PicnicData::WarningMsg() const
{
    // A null Data fails the cast too and so counts as unable to come.
    const auto* man = dynamic_cast<const HumanData*>(Data.get());
    if (!man) {
        return std::string();
    }
    const bool player = man->IsPlayer();
    const auto named = [man](SystemText id) {
        return StringExt::FormatText(SystemTextExt::Text(id), {man->Name()});
    };
    if (man->IsDungeon() || man->IsDate()) {
        return player ? std::string() : named(SystemText::LimitedEventDungeonCannotInvite);
    }
    const std::shared_ptr<SaveInfo>& save = WorldData::SaveData();
    const GameDate* today = save ? save->Today().get() : nullptr;
    const bool night = today && today->IsNight();
    // Evening and night both count as late, so a birth does not block the afternoon. Without a
    // save neither flag is set, and the reasons tied to the hour drop out.
    const bool late = today && (today->IsEvening() || night);
    if (man->IsHaveBaby() && late) {
        return player ? SystemTextExt::Text(SystemText::BornNoMov) : named(SystemText::CannotInviteBirth);
    }
    if (man->IsCriticalCondition() && late) {
        return player ? SystemTextExt::Text(SystemText::DailyCriticalNoMove) : named(SystemText::CannotInvitePoorCondition);
    }
    if (night) {
        return player ? SystemTextExt::Text(SystemText::NoUseAtNight) : std::string();
    }
    return std::nullopt;
}

} // namespace kingdom
