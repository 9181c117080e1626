// LeagueData: the league's members, its fixed pairings and its saved record.
#include "battle/LeagueData.h"

#include <algorithm>
#include <array>

#include "core/storage/SaveManager.h"
#include "people/HumanData.h"
#include "society/CompanyData.h"
#include "society/CompanyStriker.h"
#include "world/GameDate.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom {

LeagueData::LeagueData() : listMembersId(std::in_place)
{
    using L = leagueIndex;
    static constexpr std::array<leagueSchedule, 15> pairings{{
        {4, L::areaA, L::areaE, L::none},  {5, L::areaB, L::areaD, L::none},  {6, L::areaC, L::areaF, L::none},
        {8, L::areaE, L::areaD, L::none},  {9, L::areaA, L::areaC, L::none},  {10, L::areaB, L::areaF, L::none},
        {12, L::areaD, L::areaC, L::none}, {13, L::areaE, L::areaB, L::none}, {14, L::areaA, L::areaF, L::none},
        {16, L::areaC, L::areaB, L::none}, {17, L::areaD, L::areaA, L::none}, {18, L::areaE, L::areaF, L::none},
        {20, L::areaB, L::areaA, L::none}, {21, L::areaC, L::areaE, L::none}, {22, L::areaD, L::areaF, L::none},
    }};
    listSchedules.assign(pairings.begin(), pairings.end());
}

bool LeagueData::IsEntry(const HumanData* man) const
{
    if (man == nullptr || !listMembersId) {
        return false;
    }
    return std::any_of(listMembersId->begin(), listMembersId->end(),
                       [&](const std::optional<ManID>& id) { return id && id->Who() == man->ManId(); });
}

bool LeagueData::AddEntry(const HumanData* man)
{
    if (man == nullptr || !listMembersId || listMembersId->size() >= static_cast<size_t>(limitLeague) || IsEntry(man)) {
        return false;
    }
    listMembersId->emplace_back(ManID(man->ManId()));
    return true;
}

std::vector<std::shared_ptr<HumanData>> LeagueData::LeagueFighters() const
{
    std::vector<std::shared_ptr<HumanData>> fighters;
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const CompanyStriker* strikers = companys ? companys->Strikers.get() : nullptr;
    if (!listMembersId || !strikers) {
        return fighters;
    }
    for (const std::optional<ManID>& id : *listMembersId) {
        if (!id || id->Who() == 0) {
            continue;
        }
        std::shared_ptr<HumanData> man = WorldData::FindHuman(id->Who());
        if (man && strikers->IsPatriarch(man.get())) {
            fighters.push_back(std::move(man));
        }
    }
    std::stable_sort(fighters.begin(), fighters.end(),
                     [](const std::shared_ptr<HumanData>& a, const std::shared_ptr<HumanData>& b) {
                         return a->LeagueWinPoint() > b->LeagueWinPoint();
                     });
    return fighters;
}

void LeagueData::Save5792() const
{
    SaveManager::Write(listMembersId);
    SaveManager::Write(static_cast<uint8_t>(listSchedules.size()));
    for (const leagueSchedule& match : listSchedules) {
        SaveManager::Write(static_cast<uint8_t>(match.day));
        SaveManager::Write(static_cast<uint8_t>(match.left));
        SaveManager::Write(static_cast<uint8_t>(match.right));
        SaveManager::Write(static_cast<uint8_t>(match.winner));
    }
}

std::shared_ptr<LeagueData> LeagueData::Load5792()
{
    auto data = std::shared_ptr<LeagueData>(new LeagueData(Loading{}));
    // A missing member list reads as an empty one, so the league can still take entries.
    if (auto members = SaveManager::ReadListManID()) {
        data->listMembersId = std::move(members);
    }
    const uint8_t count = SaveManager::ReadByte();
    data->listSchedules.reserve(count);
    for (uint8_t i = 0; i < count; ++i) {
        leagueSchedule match;
        match.day = SaveManager::ReadByte();
        match.left = static_cast<leagueIndex>(SaveManager::ReadByte());
        match.right = static_cast<leagueIndex>(SaveManager::ReadByte());
        match.winner = static_cast<leagueIndex>(SaveManager::ReadByte());
        data->listSchedules.push_back(match);
    }
    return data;
}

LeagueData::Matches LeagueData::GetMatch(int32_t day) const
{
    for (size_t i = 0; i < listSchedules.size(); ++i) {
        if (listSchedules[i].day == day) {
            return static_cast<Matches>(i + 1);
        }
    }
    return Matches::Unknown;
}

LeagueData::Matches LeagueData::MatchToday() const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    return today ? GetMatch(today->ValueDay()) : Matches::Unknown;
}

bool LeagueData::IsGameToday(const HumanData* man) const
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (man == nullptr || !listMembersId || !companys || !companys->Strikers || !companys->Strikers->IsPatriarch(man)) {
        return false;
    }
    const Matches match = MatchToday();
    if (match == Matches::Unknown) {
        return false;
    }
    const leagueSchedule& game = listSchedules[static_cast<size_t>(match) - 1];
    for (size_t k = 0; k < listMembersId->size(); ++k) {
        const std::optional<ManID>& id = (*listMembersId)[k];
        if (id && id->Who() == man->ManId()) {
            const auto position = static_cast<leagueIndex>(k + 1);
            return game.left == position || game.right == position;
        }
    }
    return false;
}

} // namespace kingdom
