// LeagueData: the league's members, its fixed pairings and its saved record.
#include "battle/LeagueData.h"

#include <algorithm>
#include <array>

#include "battle/MatchData.h"
#include "battle/MatchInfo.h"
#include "core/storage/SaveManager.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "society/CompanyStriker.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Runs a season in which matches are stored as pairs of member positions, not as citizens. Entry
// order fixes the positions, and area2data turns a position into a person at each call, so a
// fighter can drop out of the results as soon as he no longer qualifies. Questions about today go
// through the world's calendar day to the schedule. SetWinner writes a result into that schedule
// and raises the fighters' own win and loss counts, and LeagueFighters orders the members by the
// points they hold.
LeagueData::LeagueData() : listMembersId(std::in_place)
{
    using L = leagueIndex;
    // Six members give 6 x 5 / 2 = 15 pairs, each listed once. Every block of three consecutive
    // days uses all six positions, so each member fights once per block, and a free day separates
    // the blocks.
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
    // The place in this list becomes the member's position: the third citizen entered is areaC.
    // Removing or reordering members later would hand their matches to someone else.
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
        // Entered members who cannot be found or no longer head a family are left out of the
        // standings, but their places in the member list stay, so the other positions do not
        // shift.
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
        // Each field is narrowed to one byte, which the fixed days (22 at most) and the positions
        // fit. Load5792 reads the fields back in this same order.
        SaveManager::Write(static_cast<uint8_t>(match.day));
        SaveManager::Write(static_cast<uint8_t>(match.left));
        SaveManager::Write(static_cast<uint8_t>(match.right));
        SaveManager::Write(static_cast<uint8_t>(match.winner));
    }
}

std::shared_ptr<LeagueData> LeagueData::Load5792()
{
    // The loading constructor leaves the schedule empty; the default one would add its fifteen
    // pairings in front of the saved ones. It is private, out of reach of make_shared, hence the
    // plain new.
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
            // The number comes from the place in the stored schedule: day 8 is the fourth entry,
            // so it gives Match4.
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

namespace {

// The same days, in the same order, as the constructor's pairings. The static conversions below
// use this table while the members use the stored schedule, so a change to one needs the other.
constexpr std::array<int32_t, 15> leagueDays{4, 5, 6, 8, 9, 10, 12, 13, 14, 16, 17, 18, 20, 21, 22};

int32_t todayValue()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // Without a save or a date the result is -1, which is no day of the fixed pairings.
    return info && info->Today() ? info->Today()->ValueDay() : -1;
}

} // namespace

int32_t LeagueData::getMatchDay(Matches match)
{
    const auto n = static_cast<int32_t>(match);
    // Match4 reads index 3 and gives day 8. The lower bound keeps Unknown, which is 0, from
    // becoming index -1.
    return n >= 1 && n <= 15 ? leagueDays[static_cast<size_t>(n - 1)] : -1;
}

LeagueData::Matches LeagueData::getDayMatch(int32_t day)
{
    const auto it = std::find(leagueDays.begin(), leagueDays.end(), day);
    // The inverse of getMatchDay: day 8 sits at offset 3, and adding 1 gives Match4.
    return it == leagueDays.end() ? Matches::Unknown : static_cast<Matches>(it - leagueDays.begin() + 1);
}

std::shared_ptr<HumanData> LeagueData::area2data(leagueIndex index) const
{
    const auto k = static_cast<size_t>(index);
    // Position 0 has to be refused before the subtraction below, where it would wrap round. With
    // only four members entered, areaE (5) and areaF (6) are beyond the list and stay empty.
    if (index == leagueIndex::none || !listMembersId || k > listMembersId->size()) {
        return nullptr;
    }
    const std::optional<ManID>& id = (*listMembersId)[k - 1];
    if (!id || id->Who() == 0) {
        return nullptr;
    }
    std::shared_ptr<HumanData> man = WorldData::FindHuman(id->Who());
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    // Tested at every call rather than at entry, so the same position can give a citizen on one
    // day and nobody on a later one.
    if (!man || man->IsKing() || !companys || !companys->Strikers || !companys->Strikers->IsPatriarch(man.get())) {
        return nullptr;
    }
    return man;
}

const LeagueData::leagueSchedule* LeagueData::scheduleOf(int32_t day) const
{
    for (const leagueSchedule& game : listSchedules) {
        if (game.day == day) {
            // Points into listSchedules, so it must not be kept across a change to that list.
            return &game;
        }
    }
    return nullptr;
}

std::vector<MatchInfo> LeagueData::LeagueInformation() const
{
    std::vector<MatchInfo> list;
    for (const leagueSchedule& game : listSchedules) {
        // A match without a result has the winner position none, which resolves to no citizen
        // here.
        list.emplace_back(game.day, area2data(game.left), area2data(game.right), area2data(game.winner));
    }
    return list;
}

std::shared_ptr<HumanData> LeagueData::LeftToday() const
{
    const leagueSchedule* game = scheduleOf(todayValue());
    return game ? area2data(game->left) : nullptr;
}

std::shared_ptr<HumanData> LeagueData::RightToday() const
{
    const leagueSchedule* game = scheduleOf(todayValue());
    return game ? area2data(game->right) : nullptr;
}

std::shared_ptr<HumanData> LeagueData::WinToday() const
{
    const leagueSchedule* game = scheduleOf(todayValue());
    return game ? area2data(game->winner) : nullptr;
}

std::optional<std::vector<std::shared_ptr<HumanData>>> LeagueData::GetPairFighter(int32_t day) const
{
    const leagueSchedule* game = scheduleOf(day);
    if (game == nullptr) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<HumanData>> list;
    // The loop variable is a copy because the elements of a braced list are const; the move below
    // then takes from that copy.
    for (std::shared_ptr<HumanData> man : {area2data(game->left), area2data(game->right)}) {
        if (man) {
            list.push_back(std::move(man));
        }
    }
    // A match with one fighter missing still gives a list of one, and the list does not tell which
    // side he is on. With both missing, the answer is the same as for a day without a match.
    if (list.empty()) {
        return std::nullopt;
    }
    return list;
}

bool LeagueData::isGameOn(const HumanData* man, int32_t day) const
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (man == nullptr || !listMembersId || !companys || !companys->Strikers || !companys->Strikers->IsPatriarch(man)) {
        return false;
    }
    const leagueSchedule* game = scheduleOf(day);
    if (game == nullptr) {
        return false;
    }
    for (size_t k = 0; k < listMembersId->size(); ++k) {
        const std::optional<ManID>& id = (*listMembersId)[k];
        if (id && id->Who() == man->ManId()) {
            // The list index starts at 0 and positions at 1, so the third member is areaC: on for
            // day 6 (areaC against areaF), not for day 4 (areaA against areaE).
            const auto position = static_cast<leagueIndex>(k + 1);
            return game->left == position || game->right == position;
        }
    }
    return false;
}

bool LeagueData::IsGameToday(const HumanData* man) const
{
    const int32_t day = todayValue();
    return day >= 0 && isGameOn(man, day);
}

bool LeagueData::IsGameTommorow(const HumanData* man) const
{
    const int32_t day = todayValue();
    // The check comes before the addition, as a missing date of -1 would otherwise turn into a
    // question about day 0.
    return day >= 0 && isGameOn(man, day + 1);
}

bool LeagueData::SetWinner(const std::shared_ptr<HumanData>& winner)
{
    const int32_t day = todayValue();
    auto it = std::find_if(listSchedules.begin(), listSchedules.end(),
                           [day](const leagueSchedule& g) { return g.day == day; });
    // A second result for today's match would count the wins, losses and rewards twice.
    if (it == listSchedules.end() || it->winner != leagueIndex::none) {
        return false;
    }
    WorldData::SetDisableSimleSavePC();
    std::shared_ptr<HumanData> winning;
    // The winner is stored as a side, so he has to be one of today's two fighters. Each resolved
    // fighter who is not the winner takes a loss, which means both do when no winner is passed; a
    // side that resolves to nobody is skipped.
    for (const leagueIndex side : {it->left, it->right}) {
        std::shared_ptr<HumanData> man = area2data(side);
        if (!man) {
            continue;
        }
        if (winner && man->ManId() == winner->ManId()) {
            it->winner = side;
            winning = man;
        } else {
            man->IncLose();
        }
    }
    if (winning) {
        winning->IncWin();
    }
    // The last match rewards the league's champion and runner-up, read with its win counted.
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    // 22 is the day of the last pairing and has to follow it if the schedule moves. The reward
    // comes after IncWin so that the final standing includes this match.
    if (day == 22 && companys && companys->Strikers) {
        companys->Strikers->RewardLeagueFinal();
    }
    return true;
}

bool LeagueData::SilentBattle()
{
    const std::shared_ptr<AnimalData> won = MatchData::JudgeSilentMatch(LeftToday(), RightToday());
    // The judgement returns the general AnimalData type, so the cast gives null both when nobody
    // won and when the winner is not a HumanData.
    const std::shared_ptr<HumanData> man = std::dynamic_pointer_cast<HumanData>(won);
    // Without a winner SetWinner is not called, so the match stays open and nobody takes a loss.
    // The result is also false when today's match already has its winner.
    return man && SetWinner(man);
}

} // namespace kingdom
