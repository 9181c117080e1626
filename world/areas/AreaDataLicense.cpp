// AreaData: who may enter a dungeon (or the PvP arena) now, by the dungeon's licence class and the citizen's standing.
#include "world/areas/AreaData.h"

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "events/ScheduleSystem.h"
#include "master/Master.h"
#include "master/MasterDungeon.h"
#include "master/MasterLimitedEvent.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "server/features/PremiumData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Whether the game's schedule holds the citizen for a coming event; nobody is held without the
// game-system object and its schedule.
bool heldBySchedule(const HumanData* man, AreaName area)
{
    const GameSystem* gs = GameSystem::Instance();
    ScheduleSystem* schedule = gs ? gs->ScheduleManager() : nullptr;
    return schedule && schedule->TestReserve(man, area);
}

} // namespace

// Gathers the citizen's standing into plain flags, so TestLicenseClass can decide without touching
// HumanData.
AreaData::LicenseHolder AreaData::GetLicenseHolder(const HumanData& man)
{
    LicenseHolder who;
    who.isPlayer = man.IsPlayer();
    who.isTraveler = man.IsTraveler();
    who.isAdult = man.IsAdult();
    who.isRoyal = man.IsRoyal();
    who.isKing = man.IsKing();
    who.isDragonSlayer = man.IsDragonSlayer();
    who.isKnightOld = man.IsKnightOld();
    who.isStrikerOld = man.IsStrikerOld();
    who.isGunnerOld = man.IsGunnerOld();
    who.licenceRoyal = man.IsCostumeLicence(HumanData::Group::Royal);
    who.licenceKnight = man.IsCostumeLicence(HumanData::Group::Knight);
    who.licenceStriker = man.IsCostumeLicence(HumanData::Group::Striker);
    who.licenceGunner = man.IsCostumeLicence(HumanData::Group::Gunner);
    who.licenceFarmer = man.IsCostumeLicence(HumanData::Group::Farmer);
    who.licenceTemple = man.IsCostumeLicence(HumanData::Group::Temple);
    who.licencePeople = man.IsCostumeLicence(HumanData::Group::People);
    return who;
}

bool AreaData::TestLicenseClass(DungeonLicense license, const LicenseHolder& who)
{
    // These two classes are settled before the shortcut below, so even a king is refused unless he
    // is the player.
    if (license == DungeonLicense::PlayerOnly || license == DungeonLicense::Invittes) {
        return who.isPlayer;
    }
    if (who.isDragonSlayer || who.isKing || who.licenceRoyal) {
        // High standing opens the remaining classes except DragonSlayer, which also demands the
        // player. A king who is not the player passes Knight but fails DragonSlayer.
        return license != DungeonLicense::DragonSlayer || who.isPlayer;
    }
    const bool anyWorkLicence = who.licenceKnight || who.licenceStriker || who.licenceGunner || who.licenceFarmer ||
                                who.licenceTemple || who.licencePeople;
    switch (license) {
    case DungeonLicense::All:
        return true;
    case DungeonLicense::Adult:
        // A work licence stands in for being grown up: a child with a farmer's licence passes.
        return who.isAdult || anyWorkLicence;
    case DungeonLicense::AdultNotTraveler:
        return (who.isAdult && !who.isTraveler) || anyWorkLicence;
    case DungeonLicense::Fighter:
        // Only the three fighting licences count here, so a farmer's licence that satisfies Adult
        // does not satisfy Fighter.
        return (who.isAdult && (who.isRoyal || who.isKnightOld || who.isStrikerOld || who.isGunnerOld)) ||
               who.licenceKnight || who.licenceStriker || who.licenceGunner;
    case DungeonLicense::Knight:
        return (who.isAdult && who.isKnightOld) || who.licenceKnight;
    case DungeonLicense::Striker:
        return (who.isAdult && who.isStrikerOld) || who.licenceStriker;
    case DungeonLicense::Gunner:
        return (who.isAdult && who.isGunnerOld) || who.licenceGunner;
    default:
        // DragonSlayer for anyone who is none, and values outside the list.
        return false;
    }
}

// Runs through the reasons to refuse and leaves the licence class for last. testReserve adds the
// schedule's hold, and skipPremium drops the premium condition.
bool AreaData::TestDungeonLicense(const AnimalData* mob, AreaName area, bool testReserve, bool skipPremium)
{
    if (!mob) {
        return false;
    }
    const bool isPlayer = mob->IsPlayer();
    // The player is exempt from the list of places closed to NPCs.
    if (!isPlayer && IsCanNotEnterNPCArea(area)) {
        return false;
    }
    if (!IsDungeon(area)) {
        if (IsPvpArea(area)) {
            const MasterLimitedEvent* event = Master::GetLimitedEventRecord();
            // The arena is for the player alone, and only while a PvP event is running.
            return isPlayer && event && event->IsPvp() && event->IsHoldingPeriod();
        }
        return true;
    }
    const HumanData* man = mob->GetHuman();
    // Creatures without human data stop here, so they can enter ordinary places but no dungeon.
    if (!man || !man->IsCanDungeon()) {
        return false;
    }
    const MasterDungeon* row = Master::GetDungeonRecord(area);
    if (!row || !row->IsActiveDate()) {
        return false;
    }
    if (!skipPremium && IsPremiumArea(area) && !PremiumData::IsPremium()) {
        return false;
    }
    if (testReserve && heldBySchedule(man, area)) {
        return false;
    }
    return TestLicenseClass(row->License(), GetLicenseHolder(*man));
}

std::optional<std::string> AreaData::GetDungeonLicenseText(AreaName area)
{
    const MasterDungeon* row = Master::GetDungeonRecord(area);
    if (!row) {
        return std::nullopt;
    }
    return row->LicenseText();
}

// Gives the refusal to show, or nothing when entry is allowed. Nothing is also the answer for a
// missing man or a place that is no dungeon, so an empty result alone doesn't prove that area is a
// dungeon. The order of the checks decides which text wins when several reasons apply: period,
// then night, then licence, then hold.
std::optional<std::string> AreaData::CheckDungeonLicense(AreaName area, const HumanData* man)
{
    if (!man || !IsDungeon(area)) {
        return std::nullopt;
    }
    const MasterDungeon* row = Master::GetDungeonRecord(area);
    if (!row || !row->IsActiveDate()) {
        return SystemTextExt::GetText(SystemText::DungeonOutOfPeriod);
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // Without a save or a date the night check is skipped, not failed.
    if (info && info->Today() && info->Today()->IsMidNight()) {
        return SystemTextExt::GetText(SystemText::DungeonCancelNight);
    }
    const AreaName standing = man->NowArea();
    // The hold is left out of this call and asked for separately below, so that it gets its own
    // text instead of the licence refusal.
    if (TestDungeonLicense(man, standing, false, false)) {
        const HumanData* player = WorldData::PlayerData();
        const bool held = ScheduleSystem::isReservedEvent || (player && heldBySchedule(player, area));
        if (!held) {
            return std::nullopt;
        }
        return SystemTextExt::GetText(SystemText::DungeonCancelEnter);
    }
    std::string text = SystemTextExt::GetText(SystemText::DungeonCannotEnter).value_or("");
    const std::string licence = GetDungeonLicenseText(standing).value_or("");
    // Replaces the three characters of the first placeholder with the licence text; a message
    // without one is returned unchanged.
    if (const size_t at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, licence);
    }
    return text;
}

// Draws one dungeon the man may enter now, or unknown if there is none. On working days knights,
// gunners and strikers are limited to their own category; on holidays they choose from all
// dungeons like the others.
AreaName AreaData::ChoiceRandomDungeon(const HumanData* man, bool isHoliday)
{
    if (!man) {
        return AreaName::unknown;
    }
    AreaList candidates;
    auto categoryAreas = [&candidates](MasterDungeon::Categories category) {
        const auto areas = MasterDungeon::GetCategoryAreas(category);
        candidates.assign(areas.begin(), areas.end());
    };
    if (isHoliday) {
        candidates = DungeonAreas();
    } else if (man->IsKnight()) {
        categoryAreas(MasterDungeon::Categories::NorthForest);
    } else if (man->IsGunner()) {
        categoryAreas(MasterDungeon::Categories::OldCity);
    } else if (man->IsStriker()) {
        categoryAreas(MasterDungeon::Categories::Mountain);
    } else {
        candidates = DungeonAreas();
    }
    // Filtering comes before the draw, so a closed or held dungeon can't be picked and no redraw
    // is needed.
    std::erase_if(candidates, [man](AreaName area) { return !TestDungeonLicense(man, area, true, false); });
    if (candidates.empty()) {
        return AreaName::unknown;
    }
    // Relies on RangeRandom leaving out its upper bound: with three candidates the valid indexes
    // are 0 to 2.
    return candidates[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(candidates.size())))];
}

} // namespace kingdom
