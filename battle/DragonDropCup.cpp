// DragonDropCup: the cup's fixed bracket and its saved record with the betting pool.
#include "battle/DragonDropCup.h"

#include <algorithm>
#include <array>

#include "core/storage/SaveManager.h"
#include "people/HumanData.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "world/GameDate.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom {

namespace {

// A side's fighter: the referenced citizen, none once he has become king.
std::shared_ptr<HumanData> sideFighter(const std::optional<ManID>& who)
{
    std::shared_ptr<HumanData> man = who ? who->Data() : nullptr;
    return man && !man->IsKing() ? man : nullptr;
}

void appendFirstFour(std::vector<std::shared_ptr<HumanData>>& list, const std::vector<std::shared_ptr<HumanData>>& from)
{
    list.insert(list.end(), from.begin(), from.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(from.size(), 4)));
}

} // namespace

void DragonDropCup::GambleData::Save5792() const
{
    SaveManager::Write(static_cast<uint8_t>(listInfo.size()));
    for (const GambleInfo& info : listInfo) {
        SaveManager::Write(info.fighter);
        SaveManager::Write(info.count);
    }
    SaveManager::Write(totalCount);
}

std::shared_ptr<DragonDropCup::GambleData> DragonDropCup::GambleData::Load5792()
{
    auto pool = std::make_shared<GambleData>();
    const uint8_t count = SaveManager::ReadByte();
    pool->listInfo.reserve(count);
    for (uint8_t i = 0; i < count; ++i) {
        GambleInfo info;
        info.fighter = SaveManager::ReadManID();
        info.count = SaveManager::ReadInt();
        pool->listInfo.push_back(info);
    }
    pool->totalCount = SaveManager::ReadInt();
    return pool;
}

DragonDropCup::DragonDropCup()
{
    cleanup();
}

void DragonDropCup::cleanup()
{
    struct Row {
        uint8_t cur;
        int32_t day;
        uint8_t next;
        Zone side;
    };
    static constexpr std::array<Row, 11> bracket{{
        {1, 4, 5, Zone::Left}, {2, 5, 6, Zone::Left}, {3, 6, 7, Zone::Left}, {4, 8, 8, Zone::Left},
        {5, 9, 9, Zone::Left}, {6, 10, 9, Zone::Right}, {7, 12, 10, Zone::Left}, {8, 13, 10, Zone::Right},
        {9, 14, 11, Zone::Left}, {10, 16, 11, Zone::Right}, {11, 17, 11, Zone::Win},
    }};
    dragonLose = false;
    schedules.clear();
    for (const Row& row : bracket) {
        tournamentSchedule match;
        match.curGame = static_cast<Index>(row.cur);
        match.day = row.day;
        match.nextGame = static_cast<Index>(row.next);
        match.nextSide = row.side;
        schedules.push_back(match);
    }
    gambleData = std::make_shared<GambleData>();
    changed = true;
}

std::shared_ptr<HumanData> DragonDropCup::TournamentWinner() const
{
    for (const tournamentSchedule& match : schedules) {
        if (match.curGame == Index::FinalMatch) {
            return sideFighter(match.win);
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<HumanData>> DragonDropCup::Fighters() const
{
    std::vector<std::shared_ptr<HumanData>> list;
    if (gambleData) {
        for (const GambleData::GambleInfo& info : gambleData->listInfo) {
            if (std::shared_ptr<HumanData> man = info.fighter ? info.fighter->Data() : nullptr) {
                list.push_back(std::move(man));
            }
        }
    }
    if (!list.empty()) {
        return list;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys) {
        return list;
    }
    if (companys->Strikers) {
        appendFirstFour(list, companys->Strikers->AllMembers());
    }
    if (companys->Gunners) {
        appendFirstFour(list, companys->Gunners->CurrentMembers().value_or(std::vector<std::shared_ptr<HumanData>>{}));
    }
    if (companys->Knights) {
        appendFirstFour(list, companys->Knights->AllMembers());
    }
    return list;
}

bool DragonDropCup::IsEntry(const HumanData* man) const
{
    if (man == nullptr) {
        return false;
    }
    const std::vector<std::shared_ptr<HumanData>> fighters = Fighters();
    return std::any_of(fighters.begin(), fighters.end(),
                       [man](const std::shared_ptr<HumanData>& f) { return f && f->ManId() == man->ManId(); });
}

bool DragonDropCup::IsTodayFighter(const HumanData* man) const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    if (man == nullptr || today == nullptr) {
        return false;
    }
    const auto isMan = [man](const std::optional<ManID>& who) { return who && who->Who() == man->ManId(); };
    return std::any_of(schedules.begin(), schedules.end(), [&](const tournamentSchedule& match) {
        return match.day == today->ValueDay() && (isMan(match.left) || isMan(match.right));
    });
}

bool DragonDropCup::IsDisableCostumePeople(const HumanData* man) const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    if (man == nullptr || !today || !today->IsDDCupYear() || today->ValueDay() < 17 || today->ValueDay() > 20) {
        return false;
    }
    const std::shared_ptr<HumanData> winner = TournamentWinner();
    return winner && winner->ManId() == man->ManId();
}

void DragonDropCup::Save5792() const
{
    SaveManager::Write(oldChampionTeam);
    SaveManager::Write(static_cast<uint8_t>(schedules.size()));
    for (const tournamentSchedule& match : schedules) {
        SaveManager::Write(static_cast<uint8_t>(match.day));
        SaveManager::Write(static_cast<uint8_t>(match.curGame));
        SaveManager::Write(static_cast<uint8_t>(match.nextGame));
        SaveManager::Write(static_cast<uint8_t>(match.nextSide));
        SaveManager::Write(match.left);
        SaveManager::Write(match.right);
        SaveManager::Write(match.win);
    }
    SaveManager::Write(static_cast<uint8_t>(gambleData ? 1 : 0));
    if (gambleData) {
        gambleData->Save5792();
    }
    SaveManager::Write(dragonLose);
}

std::shared_ptr<DragonDropCup> DragonDropCup::Load5792()
{
    auto cup = std::shared_ptr<DragonDropCup>(new DragonDropCup(Loading{}));
    cup->oldChampionTeam = SaveManager::ReadByte();
    const uint8_t count = SaveManager::ReadByte();
    cup->schedules.reserve(count);
    for (uint8_t i = 0; i < count; ++i) {
        tournamentSchedule match;
        match.day = SaveManager::ReadByte();
        match.curGame = static_cast<Index>(SaveManager::ReadByte());
        match.nextGame = static_cast<Index>(SaveManager::ReadByte());
        match.nextSide = static_cast<Zone>(SaveManager::ReadByte());
        match.left = SaveManager::ReadManID();
        match.right = SaveManager::ReadManID();
        match.win = SaveManager::ReadManID();
        cup->schedules.push_back(match);
    }
    cup->gambleData = SaveManager::ReadByte() != 0 ? GambleData::Load5792() : std::make_shared<GambleData>();
    cup->dragonLose = SaveManager::ReadBool();
    cup->changed = false;
    return cup;
}

} // namespace kingdom
