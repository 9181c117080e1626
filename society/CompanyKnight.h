// CompanyKnight: the knights' ranked list and their two yearly tournaments, with the company's saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/MatchInfo.h"
#include "battle/TournamentData.h"
#include "behaviour/ActionData.h"
#include "events/schedule/EventLabel.h"
#include "core/util/EnumTable.h"
#include "people/being/ManID.h"
#include "world/areas/AreaName.h"

namespace kingdom {

class HumanData;

// The list's place is the knight's rank: 0 the captain, 1 to 3 heavy knights, then light knights.
// It holds the list, the succession (next chief, next year's list, the council's deputy), the
// yearly change with the knights' houses, the tournaments and the record.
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
    std::shared_ptr<HumanData> LifeLeader(EventLabel curEvt) const;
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

    // ---- Setting up the tournaments and taking entries ----

    // Fresh tournaments (both for Limit); changed.
    void cleanupTournament(Category initCat);
    // A fresh tournament; for Chivalric every living knight is entered in list order.
    void SetupTournament(Category initCat);
    // An adult outside a cup year, not yet entered, not the king, of the royal, gunner, farmer or
    // common people.
    bool IsApplicationQualification(const HumanData* man) const;
    // Days 0 to 3 of a year that is not a cup year.
    static bool IsApplicationPeriod();
    // Enters into the Choose tournament in the application period when qualified.
    bool AddChoiceEntry(const std::shared_ptr<HumanData>& man);
    // The same whatever the period.
    bool addAutoEntryChoice5th(const std::shared_ptr<HumanData>& man);
    bool IsChooseFull() const { return GetChooseFreeCount() == 0; }
    // The Choose bracket's free seats; 0 without it.
    int32_t GetChooseFreeCount() const;
    // Living adult non-player citizens heading for that desk (ReceiptK or ReceiptG) and not yet
    // entered there; 0 for any other action.
    static int32_t ScanCountGoReceipt(ActionData::ActionCode receipt);
    // One more citizen may head for the knights' desk today: the seats taken or promised stay
    // below 4 x (day + 1) on days 0 to 3; on days 2 and 3 one seat is kept for a qualified player.
    bool TestChooseLimitDaily() const;
    // Automatic Choose entries of non-player citizens (young ones with young), up to 4 x day - 1
    // seats, or every free seat on the lastDay.
    void SetupChoiceEntryForNPC(bool young, bool lastDay);

    // ---- The day's bouts (null, 0 or false for Limit unless told) ----

    std::shared_ptr<HumanData> GetTodayLeftFighter(Category cat) const;
    std::shared_ptr<HumanData> GetTodayRightFighter(Category cat) const;
    std::optional<std::vector<std::shared_ptr<HumanData>>> GetPairFighter(Category cat, int32_t day) const;
    std::shared_ptr<HumanData> GetTodayWinner(Category cat) const;
    std::shared_ptr<HumanData> GetTournamentSecond(Category cat) const;
    std::optional<MatchInfo> GetMatchInfo(Category cat, TournamentData::Index index) const;
    std::vector<std::shared_ptr<HumanData>> ChivalricFighters() const;
    std::vector<std::shared_ptr<HumanData>> ChooseFighters() const;
    TournamentData* getTournamentData(Category cat) const { return cat == Category::Limit ? nullptr : tournament(cat); }
    // Tomorrow's left or right fighter of that tournament; for Limit of either one.
    bool IsTomorrowFighter(const HumanData* man, Category cat) const;

    // ---- Settling bouts ----

    // Today's bout judged without a fight (both for Limit, then no rewards); the final's rewards
    // on day 22 when this call decided it.
    bool SilentBattle(Category cat);
    // Today's winner of a watched or fought bout; the final's rewards on day 22 when recorded.
    bool SetWinner(Category cat, const std::shared_ptr<HumanData>& win);
    // Both Choose finalists become next year's sword candidates.
    bool UpdateNextSwordMark();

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
    // Day 0: next year's list is installed; newcomers leave their institutions and move into
    // knight houses, dropped knights become commoners, the captain takes the leader's house.
    void NewYear();
    // Makes the citizen a knight of that rank (a chairperson stays Chairperson) with its kit.
    void initKnightInfo(const std::shared_ptr<HumanData>& man, int32_t rank);
    // One more knight outside the yearly change, with a house of its own; false when the list is
    // full, the citizen may not be a knight or no house is free.
    bool AddKnight(const std::shared_ptr<HumanData>& man);
    // A knight house nobody lives in (the leader's house for an empty list); without one the
    // unknown area when onlyKnight, else any free house.
    AreaName scanFreeHouse(bool onlyKnight) const;
    // Moves a knight or former knight, paying the price when pay; nothing for the player, for an
    // unusable area, when the money is short, or where the player's or the king's house keeps it.
    static void payAndMove(const std::shared_ptr<HumanData>& man, AreaName newHouse, bool independence, bool pay);
    // The knights' salary by rank group from the year's job and explore points; paid when >= 1.
    int32_t CalcPayroll(const std::shared_ptr<HumanData>& man);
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
    bool addEntry(const std::shared_ptr<HumanData>& man, Category cat);
    // Day 22: the champion's and runner-up's titles and kits of the category.
    void finalRewards(Category cat, const std::shared_ptr<HumanData>& champion);
    bool SilentBattle(Category cat, bool rewards);
    // The list the new year installs: next year's knights who may move, one more free house asked
    // for each single striker kept; the list it took is emptied.
    std::vector<std::optional<ManID>> guardStriker2513();

    bool changed = true;
    std::optional<std::vector<std::shared_ptr<TournamentData>>> tournamentDatas;
    RefList listKnightsId;
    // Not saved; a weak reference so that a citizen who left the world is not kept alive by it.
    std::weak_ptr<HumanData> cacheNextChief;
    RefList cacheNextList;
};

} // namespace kingdom
