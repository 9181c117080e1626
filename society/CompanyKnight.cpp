// CompanyKnight: the knights' list, their succession and their saved record.
#include "society/CompanyKnight.h"

#include <algorithm>
#include <utility>

#include "core/storage/SaveManager.h"
#include "events/ScheduleSystem.h"
#include "events/schedule/EventLabelExt.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "society/CompanyData.h"
#include "society/CompanyLeaders.h"
#include "society/RankManager.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// An empty entry comes back as null, so callers can skip empty places and entries whose Data() is
// null with a single test.
std::shared_ptr<HumanData> resolve(const std::optional<ManID>& entry)
{
    return entry ? entry->Data() : nullptr;
}

// Compares stored ids without resolving them to people. GetNextList uses it to keep anyone from
// entering next year's list twice.
bool containsId(const std::vector<std::optional<ManID>>& list, uint32_t id)
{
    return std::any_of(list.begin(), list.end(),
                       [id](const std::optional<ManID>& e) { return e && e->Who() == id; });
}

// Today's place in the dragon cup's four-year cycle; a world without a clock has no such days.
struct CupDay {
    bool known = false;
    int32_t year = 0;
    int32_t day = 0;
    bool cancelSort = false;

    // Years 1, 5 and 9 are cup years, and years 2, 6 and 10 follow one. With known false both
    // tests fail, so callers then take their ordinary-year branch.
    bool CupYear() const { return known && year % 4 == 1; }
    bool AfterCup() const { return known && year % 4 == 2; }
};

// Reads the date afresh on each call and returns a copy, so a caller that keeps the result works
// with the same day throughout its own run.
CupDay cupDay()
{
    CupDay d;
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* date = info ? info->Today().get() : nullptr;
    if (date) {
        d.known = true;
        d.year = date->ValueYear();
        d.day = date->ValueDay();
        d.cancelSort = date->IsCancelSortDD();
    }
    return d;
}

} // namespace

// Creates the two tournaments that tournament() looks up by category value, and an empty but
// present knights' list. The other methods treat an absent list separately, as a company with no
// list at all.
CompanyKnight::CompanyKnight()
    : tournamentDatas(std::vector<std::shared_ptr<TournamentData>>{std::make_shared<TournamentData>(),
                                                                   std::make_shared<TournamentData>()}),
      listKnightsId(std::in_place)
{
}

// The returned pointer is still owned by tournamentDatas, so it must not be deleted or kept beyond
// that entry's life. Null means there are no tournaments, the category lies past the end, or the
// slot itself is empty, so callers have to test it.
TournamentData* CompanyKnight::tournament(Category category) const
{
    const auto index = static_cast<size_t>(category);
    if (!tournamentDatas || index >= tournamentDatas->size()) {
        return nullptr;
    }
    return (*tournamentDatas)[index].get();
}

std::shared_ptr<HumanData> CompanyKnight::GetTournamentWinner(Category cat) const
{
    const TournamentData* data = cat == Category::Limit ? nullptr : tournament(cat);
    return data ? data->TournamentWinner() : nullptr;
}

// Zero stands for no tournament and for no match on that day alike. GetTodayGame adds a third
// case, a world without a date.
int32_t CompanyKnight::GetTargetGame(Category cat, int32_t day) const
{
    const TournamentData* data = cat == Category::Limit ? nullptr : tournament(cat);
    const TournamentData::tournamentSchedule* match = data ? data->getSchedule(day) : nullptr;
    return match ? static_cast<int32_t>(match->CurrentGame()) : 0;
}

int32_t CompanyKnight::GetTodayGame(Category cat) const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    return today ? GetTargetGame(cat, today->ValueDay()) : 0;
}

bool CompanyKnight::IsTodayFighter(const HumanData* man, Category cat) const
{
    if (man == nullptr) {
        return false;
    }
    // Limit here means either tournament. The two inner calls pass a concrete category, so the
    // recursion goes one level deep.
    if (cat == Category::Limit) {
        return IsTodayFighter(man, Category::Chivalric) || IsTodayFighter(man, Category::Choose);
    }
    const TournamentData* data = tournament(cat);
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    const TournamentData::tournamentSchedule* match = data && today ? data->getSchedule(today->ValueDay()) : nullptr;
    if (match == nullptr) {
        return false;
    }
    // Either side of a match may still be unfilled, so each fighter is tested before the ids are
    // compared.
    for (const std::shared_ptr<HumanData>& fighter : {match->Left(), match->Right()}) {
        if (fighter && fighter->ManId() == man->ManId()) {
            return true;
        }
    }
    return false;
}

bool CompanyKnight::isEntry(const HumanData* man, Category cat) const
{
    // In a cup year nobody counts as an entrant, whatever the tournament data holds, so this test
    // comes before the data is looked at.
    if (cupDay().CupYear()) {
        return false;
    }
    const TournamentData* data = cat == Category::Limit ? nullptr : tournament(cat);
    return data && data->IsEntry(man);
}

// Without a Chivalric tournament the limit drops to zero, which leaves AllMembers and the list
// returned by GetNextList empty.
int32_t CompanyKnight::LimitKnights() const
{
    return tournament(Category::Chivalric) ? TournamentData::LimitMembers : 0;
}

// The shared eligibility test behind NextChief and GetNextList. With no company data nobody is
// eligible, so neither of them can pick anyone.
bool CompanyKnight::isEnableKnight(const HumanData* man, int32_t needF)
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    return companys && companys->TestDudaStriker(man, needF);
}

bool CompanyKnight::testKingCouple(const HumanData* man)
{
    return man && (man->IsKing() || man->IsKingHusband());
}

std::shared_ptr<HumanData> CompanyKnight::access(int32_t index) const
{
    // The negative test has to come before the cast, because a negative index turned into size_t
    // would become a huge number.
    if (!listKnightsId || index < 0 || static_cast<size_t>(index) >= listKnightsId->size()) {
        return nullptr;
    }
    return resolve((*listKnightsId)[static_cast<size_t>(index)]);
}

// Covers places 1 up to but not including countHeavy, leaving out place 0. Places that resolve to
// null are skipped, so a position in the result need not equal the man's place in the knights'
// list.
std::vector<std::shared_ptr<HumanData>> CompanyKnight::SubLeader() const
{
    std::vector<std::shared_ptr<HumanData>> list;
    for (int32_t i = 1; i < countHeavy; ++i) {
        if (std::shared_ptr<HumanData> man = access(i)) {
            list.push_back(std::move(man));
        }
    }
    return list;
}

// Stops at LimitKnights places, whereas ListKnights walks the whole list however long it is.
std::vector<std::shared_ptr<HumanData>> CompanyKnight::AllMembers() const
{
    std::vector<std::shared_ptr<HumanData>> list;
    const int32_t limit = LimitKnights();
    for (int32_t i = 0; i < limit; ++i) {
        if (std::shared_ptr<HumanData> man = access(i)) {
            list.push_back(std::move(man));
        }
    }
    return list;
}

std::vector<std::shared_ptr<HumanData>> CompanyKnight::ListKnights() const
{
    std::vector<std::shared_ptr<HumanData>> list;
    if (listKnightsId) {
        for (const std::optional<ManID>& entry : *listKnightsId) {
            if (std::shared_ptr<HumanData> man = resolve(entry)) {
                list.push_back(std::move(man));
            }
        }
    }
    return list;
}

bool CompanyKnight::IsLeaderPC() const
{
    const std::shared_ptr<HumanData> captain = Leader();
    return captain && captain->IsPlayer() && !captain->IsCriticalCondition();
}

std::shared_ptr<HumanData> CompanyKnight::ScanDeputy(std::vector<std::shared_ptr<HumanData>> disables)
{
    if (!listKnightsId || listKnightsId->empty()) {
        return nullptr;
    }
    // At the turn of the year the council already looks at next year's knights, except around
    // the dragon cup, when the list does not change at the year's end.
    const CupDay today = cupDay();
    // In an ordinary year such as 7, both day 29 and day 0 use next year's list. Year 5 uses the
    // current list on both days, and year 6 uses it on day 0 but looks ahead again on day 29.
    const bool useNext = today.known && (today.day == 29 || today.day == 0) && !today.CupYear() &&
                         !(today.day == 0 && today.AfterCup());
    std::vector<std::optional<ManID>> scan = useNext ? GetNextList() : std::vector<std::optional<ManID>>{};
    // The new year empties next year's list: the seat is then filled from the knights themselves.
    if (scan.empty()) {
        scan = *listKnightsId;
    }
    // List order is the order of precedence: the first living man who is neither king nor among
    // the disabled takes the seat. Null entries in disables are ignored.
    for (const std::optional<ManID>& entry : scan) {
        const std::shared_ptr<HumanData> man = resolve(entry);
        if (!man || !man->IsLiving() || man->IsKing()) {
            continue;
        }
        const bool disabled = std::any_of(disables.begin(), disables.end(), [&](const std::shared_ptr<HumanData>& d) {
            return d && d->ManId() == man->ManId();
        });
        if (!disabled) {
            return man;
        }
    }
    return nullptr;
}

std::shared_ptr<HumanData> CompanyKnight::NextChief()
{
    TournamentData* chivalric = tournament(Category::Chivalric);
    if (!chivalric) {
        return nullptr;
    }
    // The chief is held weakly and tested for eligibility again on each call. If he is gone or no
    // longer eligible, the search below runs anew.
    if (std::shared_ptr<HumanData> cached = cacheNextChief.lock(); cached && isEnableKnight(cached.get(), 1)) {
        return cached;
    }
    // From the cup's last days into the next year the tournament result does not count: the
    // current order of the knights decides.
    const CupDay today = cupDay();
    // The span runs from day 20 of a cup year to day 5 of the next, for example year 5 day 20 to
    // year 6 day 5. If no listed knight qualifies, control falls through to the tournament below.
    if ((today.CupYear() && today.day > 19) || (today.AfterCup() && today.day <= 5)) {
        if (listKnightsId) {
            for (const std::optional<ManID>& entry : *listKnightsId) {
                const std::shared_ptr<HumanData> man = resolve(entry);
                if (man && man->IsLiving() && man->IsKnight() && isEnableKnight(man.get(), 1)) {
                    cacheNextChief = man;
                    return man;
                }
            }
        }
    }
    // The winner must also be an eligible knight. Otherwise the first fighter in LifeFighters
    // order who meets both conditions takes his place.
    std::shared_ptr<HumanData> chief = chivalric->TournamentWinner();
    if (!(chief && isEnableKnight(chief.get(), 1) && chief->IsKnight())) {
        chief = nullptr;
        for (const std::shared_ptr<HumanData>& fighter : chivalric->LifeFighters(false)) {
            if (isEnableKnight(fighter.get(), 1) && fighter->IsKnight()) {
                chief = fighter;
                break;
            }
        }
    }
    // A null result is stored too, but it locks to null, so the next call simply searches again.
    cacheNextChief = chief;
    return chief;
}

// Builds the list once and keeps it in cacheNextList: the chief first, then current knights by
// points, then Choose entrants. The cached list may be longer than the limit; the cut is made on a
// copy at each return. An empty cached list still counts as built.
std::vector<std::optional<ManID>> CompanyKnight::GetNextList()
{
    const int32_t limit = LimitKnights();
    if (!cacheNextList) {
        const CupDay today = cupDay();
        std::vector<std::optional<ManID>> next;
        int32_t n = limit;
        // Two places stay open for the Choose entrants, except when the cup takes their tournament.
        if (!((today.CupYear() && today.day > 27) || (today.AfterCup() && today.day <= 3))) {
            n -= 2;
        }
        const std::shared_ptr<HumanData> chief = NextChief();
        if (chief) {
            next.emplace_back(ManID(chief));
            --n;
        }
        if (listKnightsId) {
            std::vector<std::pair<std::optional<ManID>, int32_t>> ranked;
            ranked.reserve(listKnightsId->size());
            for (const std::optional<ManID>& entry : *listKnightsId) {
                const std::shared_ptr<HumanData> man = resolve(entry);
                // Entries that resolve to nobody get zero points just to be sortable; the loop
                // below drops them.
                ranked.emplace_back(entry, man ? man->TournamentWinPoint() : 0);
            }
            if (!today.cancelSort) {
                // The stable sort keeps the current order among equal points: A, B and C with 3, 5
                // and 3 become B, A, C. When sorting is cancelled, the current order stands.
                std::stable_sort(ranked.begin(), ranked.end(),
                                 [](const auto& a, const auto& b) { return a.second > b.second; });
            }
            for (const auto& [entry, point] : ranked) {
                const std::shared_ptr<HumanData> man = resolve(entry);
                if (!man || !man->IsLiving() || (chief && man->ManId() == chief->ManId()) ||
                    !isEnableKnight(man.get(), 1)) {
                    continue;
                }
                if (!containsId(next, man->ManId())) {
                    next.emplace_back(ManID(man));
                    --n;
                }
                if (n < 1) {
                    break;
                }
            }
        }
        if (TournamentData* choose = tournament(Category::Choose)) {
            // The player is left out of the entrants from day 1 of a cup year to day 3 of the
            // next.
            const bool skipPlayer = (today.CupYear() && today.day > 0) || (today.AfterCup() && today.day < 4);
            for (const std::shared_ptr<HumanData>& fighter : choose->LifeFighters(true)) {
                if (skipPlayer && fighter->IsPlayer()) {
                    continue;
                }
                // Entrants are not counted against n, so the list can outgrow the limit here.
                // Coming last, they are the first to be cut when it is trimmed.
                if (!containsId(next, fighter->ManId()) && isEnableKnight(fighter.get(), 1)) {
                    next.emplace_back(ManID(fighter));
                }
            }
        }
        cacheNextList = std::move(next);
    }
    const std::vector<std::optional<ManID>>& cached = *cacheNextList;
    // The max keeps a negative limit from turning into a huge size in the cast.
    if (cached.size() <= static_cast<size_t>(std::max(limit, 0))) {
        return cached;
    }
    std::vector<std::optional<ManID>> trimmed;
    for (const std::optional<ManID>& entry : cached) {
        if (trimmed.size() >= static_cast<size_t>(limit)) {
            break;
        }
        // Testing again at this point drops men who died or lost eligibility after the list was
        // cached, and those behind them move up into the freed places.
        const std::shared_ptr<HumanData> man = resolve(entry);
        if (man && man->IsLiving() && isEnableKnight(man.get(), 1)) {
            trimmed.push_back(entry);
        }
    }
    return trimmed;
}

// Picks the first living knight in list order who is neither chairperson nor president. Without
// company leaders the president test is skipped.
std::shared_ptr<HumanData> CompanyKnight::DietMember() const
{
    if (!listKnightsId) {
        return nullptr;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    CompanyLeaders* leaders = companys ? companys->Leaders.get() : nullptr;
    for (const std::optional<ManID>& entry : *listKnightsId) {
        const std::shared_ptr<HumanData> man = resolve(entry);
        if (!man || !man->IsLiving() || man->CurrentJob() == static_cast<uint8_t>(JobTitle::Index::Chairperson)) {
            continue;
        }
        if (leaders && leaders->TestPresident(man.get())) {
            continue;
        }
        return man;
    }
    return nullptr;
}

// Removes every entry with the man's id, and the knights behind him move up. The record is marked
// changed even if he was not on the list.
void CompanyKnight::Kill(const HumanData* kill)
{
    if (!kill || kill->ManId() == 0) {
        return;
    }
    changed = true;
    if (listKnightsId) {
        const uint32_t id = kill->ManId();
        std::erase_if(*listKnightsId, [id](const std::optional<ManID>& e) { return e && e->Who() == id; });
    }
}

// Removes empty entries and those with id 0, closing the gaps. The record is marked changed only
// if something was removed.
void CompanyKnight::Recover10866()
{
    if (!listKnightsId) {
        return;
    }
    if (std::erase_if(*listKnightsId, [](const std::optional<ManID>& e) { return !e || e->Who() == 0; }) > 0) {
        changed = true;
    }
}

// Keeps each man's first place and removes his later ones, in two passes: the first marks
// duplicates and sets ranks from places, the second erases and corrects the ranks. Entries that
// resolve to null are never marked.
void CompanyKnight::RecoverRedmine4013()
{
    if (!listKnightsId || listKnightsId->empty()) {
        return;
    }
    std::vector<std::optional<ManID>>& list = *listKnightsId;
    std::vector<bool> marked(list.size(), false);
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        if (marked[i]) {
            continue;
        }
        const std::shared_ptr<HumanData> man = resolve(list[i]);
        if (!man) {
            continue;
        }
        for (size_t j = i + 1; j < list.size(); ++j) {
            const std::shared_ptr<HumanData> other = resolve(list[j]);
            if (other && other->ManId() == man->ManId()) {
                marked[j] = true;
            }
        }
        // The rank is the place before any removal; the second pass lowers it. The loop ends
        // before the last place, so a man there keeps the rank he already has.
        man->SetRank(static_cast<int8_t>(i));
    }
    // Removing from the highest place down keeps the lower marked places where they were.
    for (size_t k = list.size(); k-- > 0;) {
        if (!marked[k]) {
            continue;
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
        changed = true;
        // Everyone behind a removed place drops one rank per removal. In A, A, B, A, C, D the
        // places 1 and 3 are marked: C goes from 4 to 3 and then to 2, and B from 2 to 1, matching
        // the final A, B, C, D.
        for (size_t m = k; m < list.size(); ++m) {
            if (const std::shared_ptr<HumanData> man = resolve(list[m])) {
                man->SetRank(static_cast<int8_t>(man->Rank() - 1));
            }
        }
    }
}

int32_t CompanyKnight::CountLifeMember() const
{
    int32_t count = 0;
    if (listKnightsId) {
        for (const std::optional<ManID>& entry : *listKnightsId) {
            const std::shared_ptr<HumanData> man = entry ? entry->Data() : nullptr;
            if (man && man->IsLiving()) {
                ++count;
            }
        }
    }
    return count;
}

// Load5792 must read in exactly this order: the count byte, the tournaments, the knights' list,
// next year's list. The cached chief is not written, since NextChief can work him out again.
void CompanyKnight::Save5792() const
{
    const size_t count = tournamentDatas ? tournamentDatas->size() : 0;
    SaveManager::Write(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TournamentData>& tournament = (*tournamentDatas)[i];
        if (tournament) {
            tournament->Save5792();
        } else {
            // A blank record stands in for an empty slot, so the number of records matches the
            // count written above.
            TournamentData().Save5792();
        }
    }
    SaveManager::Write(listKnightsId);
    SaveManager::Write(cacheNextList);
}

std::shared_ptr<CompanyKnight> CompanyKnight::Load5792()
{
    auto knights = std::shared_ptr<CompanyKnight>(new CompanyKnight(Loading{}));
    const uint8_t count = SaveManager::ReadByte();
    // A count of zero is written for absent and for empty tournament data alike, and in that case
    // tournamentDatas stays as the Loading constructor left it.
    if (count != 0) {
        knights->tournamentDatas.emplace();
        for (uint8_t i = 0; i < count; ++i) {
            knights->tournamentDatas->push_back(TournamentData::Load5792());
        }
    }
    knights->listKnightsId = SaveManager::ReadListManID();
    knights->cacheNextList = SaveManager::ReadListManID();
    // The object now matches the save just read, so it starts out as unchanged.
    knights->changed = false;
    return knights;
}

// Hands the knights in list order to RankManager, which makes the choice. The anyMother flag is
// set for fight, new year and year-end events.
std::shared_ptr<HumanData> CompanyKnight::LifeLeader(ScheduleSystem::EventLabel curEvt) const
{
    const bool anyMother = EventLabelExt::IsFightEvent(curEvt) || EventLabelExt::IsNewYearEvent(curEvt) ||
                           EventLabelExt::IsYearEndEvent(curEvt);
    return RankManager::FirstEventLeader(ListKnights(), curEvt, anyMother);
}

} // namespace kingdom
