// PlayerStatus: the status line read from the world, the player and the battle under way.
#include "app/road/PlayerStatus.h"

#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "core/util/EnumUtility.h"
#include "battle/PartyManager.h"
#include "field/AbstractController.h"
#include "field/AreaController.h"
#include "field/DungeonController.h"
#include "people/citizen/HumanData.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"
#include "world/save/SaveInfo.h"

namespace kingdom::road {

namespace {

// "HP now/max" of the player: its fighter's in the battle under way (a field's or a dungeon's), else
// in a dungeon its party member's, else the full HP that a field battle would start it with; empty
// elsewhere.
std::string HpText(const HumanData& player)
{
    const auto hp = [](int32_t now, int32_t max) { return ", HP " + std::to_string(now) + "/" + std::to_string(max); };
    const AbstractController* any = AbstractController::GetInstance();
    // A battle under way comes first, so a fight inside a dungeon shows the fighter's HP and not
    // the party member's. When the battle has no member with the player's id, the lookup goes on
    // to the cases below.
    if (const std::shared_ptr<BattleData> battle = any ? any->CurrentBattleData() : nullptr) {
        if (const std::shared_ptr<BattleMember> fighter = battle->FindMember(player.AnimalId())) {
            return hp(fighter->NowHP(), fighter->MaxHP());
        }
    }
    // The cast gives null for a null controller as well as for another kind, so both go on to the
    // area's controller.
    if (const auto* dungeon = dynamic_cast<const DungeonController*>(any)) {
        const PartyMember* member = dungeon->Player();
        return member ? hp(member->NowHP(), member->MaxHP()) : std::string();
    }
    const AreaController* controller = AreaController::Instance();
    if (!controller) {
        return {};
    }
    // No current HP is read here, so the computed maximum stands on both sides of the slash.
    const int32_t full = controller->getMaxHP(&player, player.WrapAgilityBoost(), player.WrapStrengthBoost(),
                                              player.WrapSpiritBoost(), MatchGroup::Monster);
    return ", HP " + std::to_string(full) + "/" + std::to_string(full);
}

} // namespace

// The date's value counts 16 to a day and the division drops the rest: 35 gives day index 2.
int32_t PlayerStatus::DayIndex()
{
    const auto& save = WorldData::SaveData();
    const auto today = save ? save->Today() : nullptr;
    return today ? today->Value() / 16 : -1;
}

// The year is the plain quotient and only the day is raised by one: 5762 gives 192 with 2 left
// over, so "year 192 day 3". An index of -1 would read "year 0 day 0", so callers check for it
// first.
std::string PlayerStatus::DateText(int32_t dayIndex)
{
    return "year " + std::to_string(dayIndex / 30) + " day " + std::to_string(dayIndex % 30 + 1);
}

std::string PlayerStatus::AreaText(AreaName area)
{
    const std::string name = EnumUtility::ToString(area);
    const std::optional<std::string> shown = AreaData::GetAreaName(area);
    return shown && !shown->empty() ? *shown + " (" + name + ")" : name;
}

std::string PlayerStatus::Line()
{
    const HumanData* player = WorldData::PlayerData();
    if (!player) {
        return "status: no player";
    }
    std::string when;
    const auto& save = WorldData::SaveData();
    // With a date at hand DayIndex cannot return its -1 for a missing world.
    if (const auto today = save ? save->Today() : nullptr) {
        when = ", " + DateText(DayIndex());
        if (const std::optional<std::string> time = GameDate::HourKokuString(today->ValueHour(), today->ValueKoku())) {
            when += " " + *time;
        }
    }
    // Counts are added, not kinds: stacks of 4 and 2 make 6 items.
    int64_t bag = 0;
    if (player->BagItems()) {
        for (const auto& [id, count] : *player->BagItems()) {
            bag += count;
        }
    }
    // HpText brings its own leading comma or is empty, so the line joins up either way.
    return "status: " + player->FullName().value_or("the player") + " in " + AreaText(player->NowArea()) + when +
           ", money " + std::to_string(player->Money()) + ", " + std::to_string(bag) + (bag == 1 ? " item" : " items") +
           " in the bag" + HpText(*player) + ", " + std::to_string(WorldData::GetHumans().size()) +
           " citizens";
}

} // namespace kingdom::road
