// TournamentData: the fixed bracket and the saved record of a knock-out tournament.
#include "battle/TournamentData.h"

#include <algorithm>
#include <array>

#include "battle/MatchData.h"
#include "battle/MatchInfo.h"
#include "core/storage/SaveManager.h"
#include "people/citizen/HumanData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Runs a sixteen-entrant knock-out as fifteen matches, linked by the match and side that each
// winner moves on to. AddEntry fills the first-round sides in the seed order of InitializeList,
// and SetWinner stores today's result and copies the winner into the next match, so later rounds
// fill as the days pass. Fighters are stored as optional ManIDs, and an id that yields no eligible
// citizen counts as an empty side. The day table below gives the playing day of match n at
// position n - 1; its days must stay ascending, so that a match comes after the two that feed it.
constexpr std::array<int32_t, 15> matchDays{4, 5, 6, 8, 9, 10, 12, 13, 14, 16, 17, 18, 20, 21, 22};

// Moves the fighter with the citizen's id to the front when it stands elsewhere in the list.
void moveToFront(std::vector<std::shared_ptr<HumanData>>& list, const std::shared_ptr<HumanData>& man)
{
    // No citizen is passed while the final has no winner or loser; the list then keeps its order.
    if (!man) {
        return;
    }
    // Citizens are compared by id, not by pointer. The list must hold no null entries, which
    // LifeFighters ensures while collecting.
    const auto it = std::find_if(list.begin(), list.end(), [&](const std::shared_ptr<HumanData>& f) {
        return f->ManId() == man->ManId();
    });
    if (it != list.end() && it != list.begin()) {
        // Rotating this one-element range shifts the fighters before it back by one and keeps
        // their order: A, B, C, D with C moved gives C, A, B, D.
        std::rotate(list.begin(), it, it + 1);
    }
}

// Highest key first; ties keep their seed order.
template <class Key>
void sortByKeyDescending(std::vector<std::shared_ptr<HumanData>>& list, Key key)
{
    // The comparison must stay strict: with >= two equal keys would each go before the other,
    // which the sort does not allow.
    std::stable_sort(list.begin(), list.end(), [&](const std::shared_ptr<HumanData>& a, const std::shared_ptr<HumanData>& b) {
        return key(*a) > key(*b);
    });
}

} // namespace

// Turns a stored id into a citizen who can fight. A missing id, id 0, an id without data, the king
// and a striker all give null, so a side can become empty for its readers while the stored id
// stays as it was.
std::shared_ptr<HumanData> TournamentData::tournamentSchedule::getFighter(const std::optional<ManID>& who)
{
    if (!who || who->Who() == 0) {
        return nullptr;
    }
    std::shared_ptr<HumanData> man = who->Data();
    if (!man || man->IsKing() || man->IsStriker()) {
        return nullptr;
    }
    return man;
}

// The loser is not stored but derived as the side that is not the winner. The result is null while
// the match is undecided, when a side is empty (a win without an opponent has no loser), and when
// the winner's id matches neither side.
std::shared_ptr<HumanData> TournamentData::tournamentSchedule::Lose() const
{
    const std::shared_ptr<HumanData> winner = Win();
    const std::shared_ptr<HumanData> l = Left();
    const std::shared_ptr<HumanData> r = Right();
    if (!winner || !l || !r) {
        return nullptr;
    }
    if (l->ManId() == winner->ManId()) {
        return r;
    }
    if (r->ManId() == winner->ManId()) {
        return l;
    }
    return nullptr;
}

// The order of this table is both the order in which entrants are placed and the order in which
// LifeFighters collects them. The first eight seeds get eight different matches, and the seeds of
// a pair add up to 17, so with eight entrants or fewer nobody has a first-round opponent.
const std::array<TournamentData::initZone, TournamentData::LimitMembers>& TournamentData::InitializeList()
{
    // Seed 1 meets seed 16, seed 8 meets seed 9: the top four seeds open the four quarters.
    static const std::array<initZone, LimitMembers> seeds{{
        {Index::FirstMatch1, Zone::Left}, {Index::FirstMatch3, Zone::Left}, {Index::FirstMatch5, Zone::Left},
        {Index::FirstMatch7, Zone::Left}, {Index::FirstMatch8, Zone::Right}, {Index::FirstMatch6, Zone::Right},
        {Index::FirstMatch4, Zone::Right}, {Index::FirstMatch2, Zone::Right}, {Index::FirstMatch2, Zone::Left},
        {Index::FirstMatch4, Zone::Left}, {Index::FirstMatch6, Zone::Left}, {Index::FirstMatch8, Zone::Left},
        {Index::FirstMatch7, Zone::Right}, {Index::FirstMatch5, Zone::Right}, {Index::FirstMatch3, Zone::Right},
        {Index::FirstMatch1, Zone::Right},
    }};
    return seeds;
}

// The pointer refers into the schedules vector, so it must not be kept across a change to that
// vector; null when no match has the index.
const TournamentData::tournamentSchedule* TournamentData::getSchedule(Index index) const
{
    const auto it = std::find_if(schedules.begin(), schedules.end(),
                                 [&](const tournamentSchedule& m) { return m.curGame == index; });
    return it != schedules.end() ? &*it : nullptr;
}

// The callers here test isExistDay first, so only days of the match table are searched.
const TournamentData::tournamentSchedule* TournamentData::getSchedule(int32_t day) const
{
    const auto it = std::find_if(schedules.begin(), schedules.end(),
                                 [&](const tournamentSchedule& m) { return m.Day() == day; });
    return it != schedules.end() ? &*it : nullptr;
}

// Searching the first-round sides is enough, since later rounds are filled with winners from
// there. A fighter who has already lost therefore still counts as entered.
bool TournamentData::IsEntry(const HumanData* man) const
{
    if (man == nullptr) {
        return false;
    }
    for (const initZone& slot : InitializeList()) {
        const tournamentSchedule* match = getSchedule(slot.gameId);
        const std::shared_ptr<HumanData> fighter =
            match ? (slot.side == Zone::Left ? match->Left() : match->Right()) : nullptr;
        if (fighter && fighter->ManId() == man->ManId()) {
            return true;
        }
    }
    return false;
}

// Returns true both for a new entry and for a citizen already entered, who gets no second place
// and no second MatchEntry. False means null, not living, or no free side left.
bool TournamentData::AddEntry(const std::shared_ptr<HumanData>& man)
{
    if (!man || !man->IsLiving()) {
        return false;
    }
    if (IsEntry(man.get())) {
        return true;
    }
    for (const initZone& slot : InitializeList()) {
        auto it = std::find_if(schedules.begin(), schedules.end(),
                               [&](const tournamentSchedule& m) { return m.curGame == slot.gameId; });
        if (it == schedules.end()) {
            continue;
        }
        // A reference, so the assignment below changes the match itself.
        std::optional<ManID>& side = slot.side == Zone::Left ? it->left : it->right;
        // Asks for a usable fighter instead of a stored id: a side whose id no longer yields one
        // is free and gets overwritten.
        if (!tournamentSchedule::getFighter(side)) {
            side = ManID(man);
            man->MatchEntry();
            return true;
        }
    }
    return false;
}

// Counts sides that yield a fighter, by the same rule that AddEntry uses for a free side; 5 taken
// sides leave 16 - 5 = 11.
int32_t TournamentData::CountFreeFighter() const
{
    int32_t taken = 0;
    for (const initZone& slot : InitializeList()) {
        const tournamentSchedule* match = getSchedule(slot.gameId);
        if (match && (slot.side == Zone::Left ? match->Left() : match->Right())) {
            ++taken;
        }
    }
    return LimitMembers - taken;
}

bool TournamentData::isExistDay(int32_t day)
{
    return std::find(matchDays.begin(), matchDays.end(), day) != matchDays.end();
}

TournamentData::Index TournamentData::GetGameData(int32_t day) const
{
    const tournamentSchedule* match = isExistDay(day) ? getSchedule(day) : nullptr;
    return match ? match->curGame : Index::Unknown;
}

// A day without a match and a match without fighters both give nullopt, so a returned list has one
// or two entries, the left one first. With one entry the list does not tell which side it came
// from.
std::optional<std::vector<std::shared_ptr<HumanData>>> TournamentData::GetPairFighter(int32_t day) const
{
    const tournamentSchedule* match = isExistDay(day) ? getSchedule(day) : nullptr;
    if (match == nullptr) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<HumanData>> list;
    // The elements of an initializer list are const, so the loop takes a copy that can then be
    // moved into the list.
    for (std::shared_ptr<HumanData> fighter : {match->Left(), match->Right()}) {
        if (fighter) {
            list.push_back(std::move(fighter));
        }
    }
    if (list.empty()) {
        return std::nullopt;
    }
    return list;
}

const TournamentData::tournamentSchedule* TournamentData::TodaySchedule() const
{
    const GameDate* date = WorldData::Today();
    return date && isExistDay(date->ValueDay()) ? getSchedule(date->ValueDay()) : nullptr;
}

const TournamentData::tournamentSchedule* TournamentData::TomorrowSchedule() const
{
    const GameDate* date = WorldData::Today();
    // Without a date the day is -1, which is not in the match table. Day 3 gives 4, the first
    // match; day 22 gives 23, which has none.
    const int32_t day = date ? date->ValueDay() + 1 : -1;
    return isExistDay(day) ? getSchedule(day) : nullptr;
}

TournamentData::Index TournamentData::TodayGame() const
{
    const tournamentSchedule* match = TodaySchedule();
    return match ? match->curGame : Index::Unknown;
}

std::shared_ptr<HumanData> TournamentData::TodayLeft() const
{
    const tournamentSchedule* match = TodaySchedule();
    return match ? match->Left() : nullptr;
}

std::shared_ptr<HumanData> TournamentData::TodayRight() const
{
    const tournamentSchedule* match = TodaySchedule();
    return match ? match->Right() : nullptr;
}

std::shared_ptr<HumanData> TournamentData::TodayWinner() const
{
    const tournamentSchedule* match = TodaySchedule();
    return match ? match->Win() : nullptr;
}

std::shared_ptr<HumanData> TournamentData::TomorrowLeft() const
{
    const tournamentSchedule* match = TomorrowSchedule();
    return match ? match->Left() : nullptr;
}

std::shared_ptr<HumanData> TournamentData::TomorrowRight() const
{
    const tournamentSchedule* match = TomorrowSchedule();
    return match ? match->Right() : nullptr;
}

// The writable counterpart of getSchedule by day; SetWinner needs it to change the match.
TournamentData::tournamentSchedule* TournamentData::findSchedule(int32_t day)
{
    const auto it = std::find_if(schedules.begin(), schedules.end(),
                                 [&](const tournamentSchedule& m) { return m.Day() == day; });
    return it != schedules.end() ? &*it : nullptr;
}

// Decides today's match once: without a match today, or when it already has a winner, nothing
// changes and the result is false. Otherwise the winner is stored, the other fighter's losses go
// up, and the winner moves on to the next round.
bool TournamentData::SetWinner(const std::shared_ptr<HumanData>& winner)
{
    const GameDate* date = WorldData::Today();
    tournamentSchedule* match = winner && date && isExistDay(date->ValueDay()) ? findSchedule(date->ValueDay()) : nullptr;
    if (match == nullptr || match->Win()) {
        return false;
    }
    WorldData::SetDisableSimleSavePC();
    bool winnerFought = false;
    for (const std::shared_ptr<HumanData>& fighter : {match->Left(), match->Right()}) {
        if (!fighter) {
            continue;
        }
        // The winner is stored only when his id is on one of the two sides; an empty side was
        // skipped above, so he can win without an opponent.
        if (fighter->ManId() == winner->ManId()) {
            match->win = ManID(winner);
            winnerFought = true;
        } else {
            fighter->IncLose();
        }
    }
    if (match->Win()) {
        auto next = std::find_if(schedules.begin(), schedules.end(),
                                 [&](const tournamentSchedule& m) { return m.curGame == match->nextGame; });
        // The final names itself as its next match with side Win. Without this test the choice
        // below would take the "not Left" branch and write the winner over the final's right side.
        if (next != schedules.end() && match->nextSide != Zone::Win) {
            (match->nextSide == Zone::Left ? next->left : next->right) = ManID(winner);
        }
    }
    if (winnerFought) {
        winner->IncWin();
    }
    return true;
}

// A judged winner that is null or not a HumanData gives false and leaves the match open. The
// judging comes before SetWinner's own checks, so it also runs on a day without a match.
bool TournamentData::SilentBattle()
{
    const std::shared_ptr<AnimalData> won = MatchData::JudgeSilentMatch(TodayLeft(), TodayRight());
    const std::shared_ptr<HumanData> man = std::dynamic_pointer_cast<HumanData>(won);
    return man && SetWinner(man);
}

// Gives the title to both finalists, not just the winner. True means that the final exists in the
// schedule, even when its sides are still empty.
bool TournamentData::SetNextSword()
{
    const tournamentSchedule* finalMatch = getSchedule(Index::FinalMatch);
    if (finalMatch == nullptr) {
        return false;
    }
    for (const std::shared_ptr<HumanData>& fighter : {finalMatch->Left(), finalMatch->Right()}) {
        if (fighter) {
            fighter->SetTitles(static_cast<uint32_t>(HumanData::Titles::NextSword));
        }
    }
    return true;
}

// A match whose day is negative has no place in the calendar and gives nullopt. The fighters and
// the winner passed on may be null for a match not yet filled or decided.
std::optional<MatchInfo> TournamentData::GetMatchInfo(Index index) const
{
    const tournamentSchedule* match = schedules.empty() ? nullptr : getSchedule(index);
    if (match == nullptr || match->Day() < 0) {
        return std::nullopt;
    }
    return MatchInfo(match->Day(), match->Left(), match->Right(), match->Win());
}

std::shared_ptr<HumanData> TournamentData::TournamentWinner() const
{
    const tournamentSchedule* finalMatch = getSchedule(Index::FinalMatch);
    return finalMatch ? finalMatch->Win() : nullptr;
}

std::shared_ptr<HumanData> TournamentData::TournamentSecond() const
{
    const tournamentSchedule* finalMatch = getSchedule(Index::FinalMatch);
    return finalMatch ? finalMatch->Lose() : nullptr;
}

// Collects the living first-round entrants in seed order and ranks them. With total false the
// result is the plain ranking by win points; with total true the finalists are moved to the front
// as well.
std::vector<std::shared_ptr<HumanData>> TournamentData::LifeFighters(bool total) const
{
    std::vector<std::shared_ptr<HumanData>> fighters;
    for (const initZone& slot : InitializeList()) {
        const tournamentSchedule* match = getSchedule(slot.gameId);
        if (!match) {
            continue;
        }
        std::shared_ptr<HumanData> man = slot.side == Zone::Left ? match->Left() : match->Right();
        if (man && man->IsLiving()) {
            fighters.push_back(std::move(man));
        }
    }
    if (fighters.size() <= 1) {
        return fighters;
    }
    const GameDate* date = WorldData::Today();
    const int32_t year = date ? date->ValueYear() : 0;
    const int32_t day = date ? date->ValueDay() : 0;
    // Around the dragon cup the Choose entrants are ranked by their lifetime record instead.
    const bool cupSeason = date && ((day <= 3 && year % 4 == 2) || (day >= 4 && year % 4 == 1));
    // The season runs from day 4 of a year with remainder 1 to day 3 of the next: year 5 day 4 and
    // year 6 day 3 are inside, year 5 day 3 and year 6 day 4 are not.
    if (total && cupSeason) {
        sortByKeyDescending(fighters, [](const HumanData& m) { return m.TournamentWinPointForChoose(); });
    } else {
        // When the date cancels the sort, the seed order stays. Without a date the list is still
        // sorted.
        if (!(date && date->IsCancelSortDD())) {
            sortByKeyDescending(fighters, [](const HumanData& m) { return m.TournamentWinPoint(); });
        }
        if (!total) {
            return fighters;
        }
    }
    // The second goes first because the later move ends up in front: winner, then second, then the
    // ranking. A finalist who is not living is absent from the list, and his move does nothing.
    moveToFront(fighters, TournamentSecond());
    moveToFront(fighters, TournamentWinner());
    return fighters;
}

// Builds the fifteen matches with empty sides. The winner of match 1 goes to the left of 9, from
// there to the left of 13 and then to the left of 15, while the winner of match 2 takes the right
// of 9.
TournamentData::TournamentData()
{
    // Each match sends its winner to a side of the next round; the final keeps its winner.
    struct Row {
        uint8_t cur, next;
        Zone side;
    };
    static constexpr std::array<Row, 15> bracket{{
        {1, 9, Zone::Left}, {2, 9, Zone::Right}, {3, 10, Zone::Left}, {4, 10, Zone::Right},
        {5, 11, Zone::Left}, {6, 11, Zone::Right}, {7, 12, Zone::Left}, {8, 12, Zone::Right},
        {9, 13, Zone::Left}, {10, 13, Zone::Right}, {11, 14, Zone::Left}, {12, 14, Zone::Right},
        {13, 15, Zone::Left}, {14, 15, Zone::Right}, {15, 15, Zone::Win},
    }};
    schedules.reserve(bracket.size());
    for (const Row& row : bracket) {
        tournamentSchedule match;
        match.curGame = static_cast<Index>(row.cur);
        match.nextGame = static_cast<Index>(row.next);
        match.nextSide = row.side;
        schedules.push_back(match);
    }
}

// Match 1 is on day 4, match 9 on day 14 and the final, 15, on day 22. An index outside 1 to 15
// gives -1, which isExistDay refuses.
int32_t TournamentData::getIndexDay(Index index)
{
    const auto n = static_cast<int32_t>(index);
    return n >= 1 && n <= 15 ? matchDays[static_cast<size_t>(n - 1)] : -1;
}

// Writes a count byte, then three bytes and three ids for each match. Load5792 reads the fields in
// exactly this order, so a change here must be made there too. The links to the next match are
// saved as well, so loading does not depend on the bracket table.
void TournamentData::Save5792() const
{
    SaveManager::Write(static_cast<uint8_t>(schedules.size()));
    for (const tournamentSchedule& match : schedules) {
        SaveManager::Write(static_cast<uint8_t>(match.curGame));
        SaveManager::Write(static_cast<uint8_t>(match.nextGame));
        SaveManager::Write(static_cast<uint8_t>(match.nextSide));
        SaveManager::Write(match.left);
        SaveManager::Write(match.right);
        SaveManager::Write(match.win);
    }
}

std::shared_ptr<TournamentData> TournamentData::Load5792()
{
    // The Loading tag selects a constructor other than the one that builds the bracket, since the
    // saved matches are appended below.
    auto data = std::shared_ptr<TournamentData>(new TournamentData(Loading{}));
    const uint8_t count = SaveManager::ReadByte();
    data->schedules.reserve(count);
    for (uint8_t i = 0; i < count; ++i) {
        tournamentSchedule match;
        match.curGame = static_cast<Index>(SaveManager::ReadByte());
        match.nextGame = static_cast<Index>(SaveManager::ReadByte());
        match.nextSide = static_cast<Zone>(SaveManager::ReadByte());
        match.left = SaveManager::ReadManID();
        match.right = SaveManager::ReadManID();
        match.win = SaveManager::ReadManID();
        data->schedules.push_back(match);
    }
    return data;
}

} // namespace kingdom
