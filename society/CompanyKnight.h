// CompanyKnight: the knights' ranked list and their two yearly tournaments, with the company's saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/TournamentData.h"
#include "events/ScheduleSystem.h"
#include "core/util/EnumTable.h"
#include "people/ManID.h"

namespace kingdom {

class HumanData;

// The list's place is the knight's rank: 0 the captain, 1 to 3 heavy knights, then light knights.
// The yearly change, the houses and the tournaments' entries join later; this holds the list, the
// succession (next chief, next year's list, the council's deputy) and the record.
class CompanyKnight {
public:
    static constexpr int32_t countHeavy = 4;

#define KINGDOM_KNIGHT_CATEGORY(X) X(Chivalric, 0) X(Choose, 1) X(Limit, 2)
    KINGDOM_ENUM_IN_CLASS(Category, int32_t, KINGDOM_KNIGHT_CATEGORY)
#undef KINGDOM_KNIGHT_CATEGORY

    using RefList = std::optional<std::vector<std::optional<ManID>>>;

    // An empty knight list, two fresh tournaments, changed.
    CompanyKnight();

    const std::optional<std::vector<std::shared_ptr<TournamentData>>>& Tournaments() const { return tournamentDatas; }
    std::optional<std::vector<std::shared_ptr<TournamentData>>>& Tournaments() { return tournamentDatas; }
    const RefList& ListKnightsId() const { return listKnightsId; }
    RefList& ListKnightsId() { return listKnightsId; }
    const RefList& CacheNextList() const { return cacheNextList; }
    RefList& CacheNextList() { return cacheNextList; }

    // Seats of the Chivalric tournament's bracket, the most knights the company takes; 0 without
    // that tournament.
    int32_t LimitKnights() const;

    // ---- Reading the company ----

    // The citizen at that place of the list; null outside the list or for an entry that resolves
    // to nobody.
    std::shared_ptr<HumanData> access(int32_t index) const;
    // The captain.
    std::shared_ptr<HumanData> Leader() const { return access(0); }
    std::shared_ptr<HumanData> Teacher() const { return access(1); }
    // The heavy knights (places 1 to 3) that resolve.
    std::vector<std::shared_ptr<HumanData>> SubLeader() const;
    // The knights of places 0 to LimitKnights() - 1 that resolve.
    std::vector<std::shared_ptr<HumanData>> AllMembers() const;
    // Every entry that resolves, in list order.
    std::vector<std::shared_ptr<HumanData>> ListKnights() const;
    // The captain is the player and not critically ill.
    bool IsLeaderPC() const;
    // The first knight in list order who may represent the company at the event; a mother of
    // today only at a fight, new-year or year-end event.
    std::shared_ptr<HumanData> LifeLeader(ScheduleSystem::EventLabel curEvt) const;
    // Knights whose entry resolves to a living citizen.
    int32_t CountLifeMember() const;

    // ---- Tournaments ----

    // The champion of the category's tournament; null for Limit, without the tournament or
    // before its final.
    std::shared_ptr<HumanData> GetTournamentWinner(Category cat) const;
    // The bracket index of today's / that day's bout as a number; 0 for Limit, without the
    // tournament or without a bout that day.
    int32_t GetTodayGame(Category cat) const;
    int32_t GetTargetGame(Category cat, int32_t day) const;
    // The citizen is today's left or right fighter of that tournament; for Limit of either one.
    bool IsTodayFighter(const HumanData* man, Category cat) const;
    // The citizen is entered in that tournament; always false in a cup year.
    bool IsChivalricEntry(const HumanData* man) const { return isEntry(man, Category::Chivalric); }
    bool IsChoiceEntry(const HumanData* man) const { return isEntry(man, Category::Choose); }

    // ---- Succession ----

    // The knights' deputy for the council: the first living knight who is not the king and not
    // in disables (by id), from next year's list at the turn of the year, else the current list.
    std::shared_ptr<HumanData> ScanDeputy(std::vector<std::shared_ptr<HumanData>> disables);
    // The next captain (cached for the day): around the dragon cup the first eligible knight,
    // otherwise the Chivalric champion or the best living eligible fighter of that tournament.
    std::shared_ptr<HumanData> NextChief();
    // Next year's knights, built once and cached: the next chief, the best current knights by
    // tournament result, then the surviving Choose entrants; at most LimitKnights() returned.
    std::vector<std::optional<ManID>> GetNextList();
    // The knights' council member: the first living knight who is not the chairperson.
    std::shared_ptr<HumanData> DietMember() const;

    // ---- Changing the company ----

    // Removes every entry with the citizen's id; changed.
    void Kill(const HumanData* kill);
    // Forgets the next chief (every day) / next year's list (before it is rebuilt).
    void CleanNextChiefCache() { cacheNextChief.reset(); }
    void ResetNextCache() { cacheNextList.reset(); }
    // pending: the yearly change of the knight list (newcomers, dropped knights, the houses)
    void NewYear() {}
    // pending: the tournament set-up of a category
    void SetupTournament(Category /*category*/) {}
    // pending: the Choose tournament's entries of non-player applicants
    void SetupChoiceEntryForNPC(bool /*young*/, bool /*lastDay*/) {}
    // After loading: drops the empty entries of the list (changed when any).
    void Recover10866();
    // After loading: drops repeated knights, keeping the first place, and closes up the ranks.
    void RecoverRedmine4013();

    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }

    // Tournament count (byte) and each tournament, then the knight list and next year's list as
    // citizen-reference lists.
    void Save5792() const;
    static std::shared_ptr<CompanyKnight> Load5792();

private:
    struct Loading {};
    explicit CompanyKnight(Loading) {}

    // Whether the citizen may hold a knight's place.
    static bool isEnableKnight(const HumanData* man, int32_t needF);
    // The citizen is the king or the king's spouse.
    static bool testKingCouple(const HumanData* man);
    // The tournament of the category; null when missing.
    TournamentData* tournament(Category category) const;
    bool isEntry(const HumanData* man, Category cat) const;

    bool changed = true;
    std::optional<std::vector<std::shared_ptr<TournamentData>>> tournamentDatas;
    RefList listKnightsId;
    // Not saved; a weak reference so that a citizen who left the world is not kept alive by it.
    std::weak_ptr<HumanData> cacheNextChief;
    RefList cacheNextList;
};

} // namespace kingdom
