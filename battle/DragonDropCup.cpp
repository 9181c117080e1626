// DragonDropCup: the cup's fixed bracket and its saved record with the betting pool.
#include "battle/DragonDropCup.h"

#include <algorithm>
#include <array>
#include <utility>

#include "battle/MatchData.h"
#include "core/storage/SaveManager.h"
#include "people/kinds/DragonData.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// A side's fighter: the referenced citizen, none once he has become king.
std::shared_ptr<HumanData> sideFighter(const std::optional<ManID>& who)
{
    std::shared_ptr<HumanData> man = who ? who->Data() : nullptr;
    // The bracket keeps its reference after the man becomes king; only this lookup starts to yield
    // null. Callers must therefore expect null even where a place has been filled.
    return man && !man->IsKing() ? man : nullptr;
}

// Compares ids without resolving the reference, so unlike sideFighter it still matches a man who
// has since become king.
bool isSameMan(const std::optional<ManID>& who, const HumanData* man)
{
    return man != nullptr && who && who->Who() == man->ManId();
}

void appendFirstFour(std::vector<std::shared_ptr<HumanData>>& list, const std::vector<std::shared_ptr<HumanData>>& from)
{
    // The minimum keeps the end iterator inside the source: from a list of 2 both are copied, from
    // a list of 6 the first 4.
    list.insert(list.end(), from.begin(), from.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(from.size(), 4)));
}

} // namespace

// Load5792 reads the fields back in this same order and with the same widths, so a change here has
// to be mirrored there. The entry count is one byte, which limits the record to 255 slots.
void DragonDropCup::GambleData::Save5792() const
{
    SaveManager::Write(static_cast<uint8_t>(listInfo.size()));
    for (const GambleInfo& info : listInfo) {
        SaveManager::Write(info.fighter);
        SaveManager::Write(info.count);
    }
    SaveManager::Write(totalCount);
}

// Entries are pushed directly rather than through AddFighter, so the saved counts come back as
// they were instead of being given opening stakes again.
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
    // The total is taken from the record as it stands; it is not summed again from the entries.
    pool->totalCount = SaveManager::ReadInt();
    return pool;
}

// A cup built this way starts out marked as changed, because cleanup() sets the flag. Load5792
// takes the Loading constructor instead and skips all of this.
DragonDropCup::DragonDropCup()
{
    cleanup();
}

// Resets the bracket, the dragon's result and the pool, but leaves oldChampionTeam alone: Setup()
// calls this first and then still needs last cup's company to choose the seeding.
void DragonDropCup::cleanup()
{
    struct Row {
        uint8_t cur;
        int32_t day;
        uint8_t next;
        Zone side;
    };
    // Columns are the match, its day, the match its winner moves to and the side he takes there.
    // The winner of match 1 on day 4 goes to the left of match 5 on day 9, from there to the left
    // of match 9 on day 14, then to the left of the final, match 11 on day 17. The final names
    // itself as next with Zone::Win, and SetWinner relies on that to recognise it.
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
    // A fresh pool replaces the old one, so anyone still sharing the previous pool keeps it
    // unaltered. Its emptiness also matters to Setup(), which depends on the fallback in
    // Fighters().
    gambleData = std::make_shared<GambleData>();
    changed = true;
}

const DragonDropCup::tournamentSchedule* DragonDropCup::getSchedule(Index index) const
{
    const auto it = std::find_if(schedules.begin(), schedules.end(),
                                 [index](const tournamentSchedule& m) { return m.curGame == index; });
    return it == schedules.end() ? nullptr : &*it;
}

// A plain integer selects this overload, so a match number must be cast to Index or it is looked
// up as a day. Days without a match, such as 7, 11 or 15 in the bracket from cleanup(), give null.
const DragonDropCup::tournamentSchedule* DragonDropCup::getSchedule(int32_t day) const
{
    const auto it = std::find_if(schedules.begin(), schedules.end(),
                                 [day](const tournamentSchedule& m) { return m.day == day; });
    return it == schedules.end() ? nullptr : &*it;
}

DragonDropCup::tournamentSchedule* DragonDropCup::findSchedule(Index index)
{
    // The entries themselves are not const and this method is non-const, so the constness added
    // for the shared lookup may be cast away. The pointer goes stale once schedules is cleared or
    // grows.
    return const_cast<tournamentSchedule*>(std::as_const(*this).getSchedule(index));
}

DragonDropCup::tournamentSchedule* DragonDropCup::findSchedule(int32_t day)
{
    return const_cast<tournamentSchedule*>(std::as_const(*this).getSchedule(day));
}

namespace {

// The match of today plus offset; null without a date or a match.
const DragonDropCup::tournamentSchedule* dayMatch(const DragonDropCup& cup, int32_t offset)
{
    const GameDate* date = WorldData::Today();
    // The match is found by day number alone; the cup year plays no part in this test.
    return date ? cup.getSchedule(date->ValueDay() + offset) : nullptr;
}

} // namespace

std::shared_ptr<HumanData> DragonDropCup::TodayLeft() const
{
    const tournamentSchedule* m = dayMatch(*this, 0);
    return m ? sideFighter(m->left) : nullptr;
}

std::shared_ptr<HumanData> DragonDropCup::TodayRight() const
{
    const tournamentSchedule* m = dayMatch(*this, 0);
    return m ? sideFighter(m->right) : nullptr;
}

std::shared_ptr<HumanData> DragonDropCup::TomorrowLeft() const
{
    const tournamentSchedule* m = dayMatch(*this, 1);
    return m ? sideFighter(m->left) : nullptr;
}

std::shared_ptr<HumanData> DragonDropCup::TomorrowRight() const
{
    const tournamentSchedule* m = dayMatch(*this, 1);
    return m ? sideFighter(m->right) : nullptr;
}

std::shared_ptr<HumanData> DragonDropCup::TodayWinner() const
{
    const GameDate* date = WorldData::Today();
    // The bracket has no match on day 20, so the dragon fight's victor needs this special case. He
    // is the winner of the final, and he is shown from the evening on.
    if (date && date->IsDDCupYear() && date->ValueDay() == 20 && dragonLose &&
        (date->ValueHour() == GameDate::Hour::Evening || date->ValueHour() == GameDate::Hour::Night)) {
        return TournamentWinner();
    }
    const tournamentSchedule* m = dayMatch(*this, 0);
    return m ? sideFighter(m->win) : nullptr;
}

std::shared_ptr<HumanData> DragonDropCup::TournamentWinner() const
{
    const tournamentSchedule* m = getSchedule(Index::FinalMatch);
    return m ? sideFighter(m->win) : nullptr;
}

// SetDragonLose() sets both the flag and the winner's title. The answer turns false again once the
// winner is king, since TournamentWinner() then gives null.
bool DragonDropCup::IsDragonSlayer() const
{
    const std::shared_ptr<HumanData> winner = TournamentWinner();
    return dragonLose && winner && winner->IsDragonSlayer();
}

std::optional<MatchInfo> DragonDropCup::GetMatchInfo(Index index) const
{
    const tournamentSchedule* m = getSchedule(index);
    if (m == nullptr) {
        return std::nullopt;
    }
    // Empty sides and an undecided result are passed on as null; the summary exists as long as the
    // match does.
    return MatchInfo(m->day, sideFighter(m->left), sideFighter(m->right), sideFighter(m->win));
}

std::optional<std::vector<std::shared_ptr<HumanData>>> DragonDropCup::GetPairFighter(int32_t day, bool isAll) const
{
    const GameDate* date = WorldData::Today();
    if (date && date->IsDDCupYear()) {
        // Days 4 and 17 carry the first match and the final, so without isAll they fall through to
        // that day's pair below.
        if ((day == 4 || day == 17) && isAll) {
            return Fighters();
        }
        // Neither day has a row in the bracket, so the search by day further down would find
        // nothing for them.
        if (day == 18 || day == 20) {
            std::shared_ptr<HumanData> winner = TournamentWinner();
            if (!winner) {
                return std::nullopt;
            }
            return std::vector<std::shared_ptr<HumanData>>{std::move(winner)};
        }
    }
    const tournamentSchedule* m = getSchedule(day);
    if (m == nullptr) {
        return std::nullopt;
    }
    // An empty place or a man who is now king is left out, so the result can hold one fighter
    // instead of two.
    std::vector<std::shared_ptr<HumanData>> pair;
    for (const std::optional<ManID>& side : {m->left, m->right}) {
        if (std::shared_ptr<HumanData> man = sideFighter(side)) {
            pair.push_back(std::move(man));
        }
    }
    if (pair.empty()) {
        return std::nullopt;
    }
    return pair;
}

// Both refusals come before the first write, so a refused call alters neither the bracket nor the
// man. A seed enters in the second round and has his entry counted through SkipEntryForSeed()
// instead of MatchEntry().
bool DragonDropCup::setFighter(Index index, Zone side, const std::shared_ptr<HumanData>& man, bool seed)
{
    tournamentSchedule* m = findSchedule(index);
    if (!man || m == nullptr) {
        return false;
    }
    std::optional<ManID>& place = side == Zone::Left ? m->left : m->right;
    if (place) {
        return false;
    }
    changed = true;
    place = ManID(man);
    if (seed) {
        man->SkipEntryForSeed();
    } else {
        man->MatchEntry();
    }
    return true;
}

// The order matters: cleanup() empties the bracket so that setFighter() finds free places, and
// empties the pool so that Fighters() falls back to the companies' members when the pool is filled
// at the end.
bool DragonDropCup::Setup()
{
    cleanup();
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    using List = std::vector<std::shared_ptr<HumanData>>;
    const List S = companys && companys->Strikers ? companys->Strikers->AllMembers() : List{};
    const List G = companys && companys->Gunners ? companys->Gunners->CurrentMembers().value_or(List{}) : List{};
    const List K = companys && companys->Knights ? companys->Knights->AllMembers() : List{};
    const List* A = &K;
    const List* B = &G;
    const List* C = &S;
    // A's second man is seeded into the second round, while those of B and C meet in FirstMatch4.
    // After a gunner champion, G[1] waits in SecondMatch4 for the winner of K[1] against S[1]. A
    // value matching no case keeps the knights as A.
    switch (static_cast<HumanData::Group>(oldChampionTeam)) {
    case HumanData::Group::Gunner: A = &G, B = &K, C = &S; break;
    case HumanData::Group::Striker: A = &S, B = &G, C = &K; break;
    case HumanData::Group::Knight: A = &K, B = &S, C = &G; break;
    default: break;
    }
    // A company with fewer than four members gives null here, setFighter() refuses it, and that
    // place stays empty.
    const auto at = [](const List& list, size_t i) { return i < list.size() ? list[i] : nullptr; };
    struct Place {
        Index index;
        Zone side;
        std::shared_ptr<HumanData> man;
        bool seed;
    };
    // Positions 0 to 3 of each company appear once each, which makes twelve places. Position 0 is
    // always seeded, 2 and 3 always start in the first round, and position 1 depends on A, B and
    // C.
    const Place places[] = {
        {Index::FirstMatch1, Zone::Left, at(S, 2), false},  {Index::FirstMatch1, Zone::Right, at(G, 3), false},
        {Index::FirstMatch2, Zone::Left, at(G, 2), false},  {Index::FirstMatch2, Zone::Right, at(K, 3), false},
        {Index::FirstMatch3, Zone::Left, at(K, 2), false},  {Index::FirstMatch3, Zone::Right, at(S, 3), false},
        {Index::FirstMatch4, Zone::Left, at(*B, 1), false}, {Index::FirstMatch4, Zone::Right, at(*C, 1), false},
        {Index::SecondMatch1, Zone::Right, at(K, 0), true}, {Index::SecondMatch2, Zone::Right, at(S, 0), true},
        {Index::SecondMatch3, Zone::Right, at(G, 0), true}, {Index::SecondMatch4, Zone::Right, at(*A, 1), true},
    };
    for (const Place& place : places) {
        setFighter(place.index, place.side, place.man, place.seed);
    }
    // Fighters() returns its own list, so adding to the pool inside the loop does not disturb it.
    // Slots are filled with strikers first, then gunners, then knights.
    for (const std::shared_ptr<HumanData>& man : Fighters()) {
        gambleData->AddFighter(man);
        man->CompleteAchievement(AchievementData::Kind::FirstDDC);
    }
    return true;
}

bool DragonDropCup::SetWinner(const std::shared_ptr<HumanData>& winner)
{
    const GameDate* date = WorldData::Today();
    tournamentSchedule* match = winner && date ? findSchedule(date->ValueDay()) : nullptr;
    // A result that still resolves blocks a second call, so wins, losses and rewards are not
    // counted twice.
    if (match == nullptr || sideFighter(match->win)) {
        return false;
    }
    WorldData::SetDisableSimleSavePC();
    bool winnerFought = false;
    std::shared_ptr<HumanData> loser;
    for (const std::optional<ManID>& side : {match->left, match->right}) {
        const std::shared_ptr<HumanData> fighter = sideFighter(side);
        if (!fighter) {
            continue;
        }
        // Fighters are compared by id, not by pointer. The other side takes the loss and is
        // remembered as the runner-up in case this is the final.
        if (fighter->ManId() == winner->ManId()) {
            match->win = ManID(winner);
            winnerFought = true;
        } else {
            fighter->IncLose();
            loser = fighter;
        }
    }
    if (winnerFought) {
        // The winner of match 6 on day 10, for example, is written to the right side of match 9.
        // For the final the lookup returns the same match, and Zone::Win leaves both sides
        // untouched.
        if (tournamentSchedule* next = findSchedule(match->nextGame)) {
            if (match->nextSide == Zone::Left) {
                next->left = ManID(winner);
            } else if (match->nextSide == Zone::Right) {
                next->right = ManID(winner);
            }
            if (next == match) {
                // Kept for the next Setup(), which seeds the second man of this company into the
                // second round.
                oldChampionTeam = static_cast<uint8_t>(winner->Company());
                winner->SetTitles(static_cast<uint32_t>(HumanData::Titles::Hero));
                if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys()) {
                    companys->DistributionByHero(winner);
                    companys->DistributionByDDCupSecond(loser);
                }
            }
        }
        winner->IncWin();
    }
    changed = true;
    return true;
}

bool DragonDropCup::SilentBattle()
{
    const std::shared_ptr<AnimalData> won = MatchData::JudgeSilentMatch(TodayLeft(), TodayRight());
    // The judge deals in AnimalData, while SetWinner() needs a citizen. A null result passes
    // through the cast as null and ends in false, with nothing recorded.
    const std::shared_ptr<HumanData> man = std::dynamic_pointer_cast<HumanData>(won);
    return man && SetWinner(man);
}

// The winner is checked before anything is written, so a failed call leaves the flag and the cup
// unchanged.
bool DragonDropCup::SetDragonLose()
{
    const std::shared_ptr<HumanData> winner = TournamentWinner();
    if (!winner) {
        return false;
    }
    dragonLose = true;
    changed = true;
    winner->SetDragonSlayer();
    return true;
}

bool DragonDropCup::SetDragonWin()
{
    dragonLose = false;
    changed = true;
    return true;
}

bool DragonDropCup::SilentVsDragon()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const std::shared_ptr<AnimalData> dragon = info ? std::shared_ptr<AnimalData>(info->DragonData()) : nullptr;
    const std::shared_ptr<AnimalData> won = MatchData::JudgeSilentMatch(TournamentWinner(), dragon);
    if (!won) {
        return false;
    }
    // The victor's type decides the outcome: a HumanData can only be the cup winner, anything else
    // is the dragon. With no victor the method has already returned and dragonLose keeps its
    // value.
    if (std::dynamic_pointer_cast<HumanData>(won)) {
        return SetDragonLose();
    }
    return SetDragonWin();
}

// References are resolved directly here, not through sideFighter, so a fighter who became king
// stays in the list. Slots that do not resolve are skipped, so a position in this list is not a
// reliable slot or ticket number.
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
    // The companies are consulted only when no slot gave a man; one resolved fighter is enough to
    // return the pool's list alone.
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
    const tournamentSchedule* m = dayMatch(*this, 0);
    return m && (isSameMan(m->left, man) || isSameMan(m->right, man));
}

bool DragonDropCup::IsTomorrowFighter(const HumanData* man) const
{
    const tournamentSchedule* m = dayMatch(*this, 1);
    return m && (isSameMan(m->left, man) || isSameMan(m->right, man));
}

bool DragonDropCup::IsDisableCostumePeople(const HumanData* man) const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    // Both ends count, days 17 and 20 included. On day 17 the answer still stays false until the
    // final's winner is recorded.
    if (man == nullptr || !today || !today->IsDDCupYear() || today->ValueDay() < 17 || today->ValueDay() > 20) {
        return false;
    }
    const std::shared_ptr<HumanData> winner = TournamentWinner();
    return winner && winner->ManId() == man->ManId();
}

// Load5792 must read in exactly this order. Days are narrowed to one byte, which the bracket's
// highest day, 17, fits easily. The changed flag is neither stored nor cleared here.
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
    // The private Loading constructor is out of reach for make_shared, hence the plain new. It
    // leaves schedules empty; the public constructor would have put eleven matches there, and the
    // loaded ones would be appended behind them.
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
    // A record without a pool still yields an empty one, so a loaded cup has a pool to work with.
    cup->gambleData = SaveManager::ReadByte() != 0 ? GambleData::Load5792() : std::make_shared<GambleData>();
    cup->dragonLose = SaveManager::ReadBool();
    // The cup now equals its record, so it starts as unchanged, unlike one made by the public
    // constructor.
    cup->changed = false;
    return cup;
}

} // namespace kingdom
