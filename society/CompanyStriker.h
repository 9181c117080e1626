// CompanyStriker: the striker families in ranking order with their heads and successors, the strikers' league, and its saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/LeagueData.h"
#include "battle/MatchInfo.h"
#include "events/schedule/EventLabel.h"
#include "world/areas/AreaName.h"

namespace kingdom {

class HumanData;

// The head of the first family is the strikers' captain. Heads and successors are kept by id and
// resolved on use, so a family whose head vanished reads an empty head until it is cleaned up.
class CompanyStriker {
public:
    static constexpr int32_t limitStriker = 6;

    // One striker family: its head and the head's designated successor.
    class strikerFamily {
    public:
        // A family with that head and the successor chosen among the head's children and young
        // brothers and sisters at home.
        explicit strikerFamily(uint32_t iniLeader);
        // A family as read from a record (no successor search).
        strikerFamily(uint32_t leader, uint32_t successor) : leader(leader), successor(successor) {}

        uint32_t LeaderId() const { return leader; }
        uint32_t SuccessorId() const { return successor; }
        // The citizens of the ids; null while an id resolves to nobody.
        std::shared_ptr<HumanData> Leader() const;
        std::shared_ptr<HumanData> Successor() const;

        // Chooses the successor again: the first living child at the head's home, else the first
        // living brother or sister at home who is not the player and (unless all) still a child.
        bool CleanSuccessor(bool all);
        // Accepts only a living, single child of the head.
        bool SetSuccessor(const std::shared_ptr<HumanData>& man);

    private:
        uint32_t leader = 0;
        mutable std::weak_ptr<HumanData> datLeader;
        uint32_t successor = 0;
        mutable std::weak_ptr<HumanData> datSuccessor;
    };

    // An empty family list, a new league, changed.
    CompanyStriker();

    // The head of the family at the index; null outside the list or for a head that resolves to
    // nobody.
    std::shared_ptr<HumanData> access(int32_t index) const;
    std::shared_ptr<HumanData> Leader() const { return access(0); }
    std::shared_ptr<HumanData> Teacher() const { return access(1); }
    // The heads of families 0..5 / 1..5 that resolve, in ranking order.
    std::vector<std::shared_ptr<HumanData>> AllMembers() const;
    std::vector<std::shared_ptr<HumanData>> Members() const;
    // The heads of every family that resolve, in ranking order.
    std::vector<std::shared_ptr<HumanData>> ListStrikers() const;
    // ListStrikers, then every other living striker who is no arena opponent, in the citizen
    // registry's order.
    std::vector<std::shared_ptr<HumanData>> ListFamilyStrikers() const;

    // The citizen is living and the living head of the first family.
    bool IsCaptain(const HumanData* man) const;
    // The first family's head is the player, not critically ill.
    bool IsLeaderPC() const;
    // The first family head in ranking order who may lead the strikers at the event; a mother of
    // today only at a fight, new-year or year-end event.
    std::shared_ptr<HumanData> LifeLeader(EventLabel curEvt) const;
    // Some family's head is living and has this id.
    bool IsPatriarch(uint32_t who) const;
    // A striker who is a family's living head.
    bool IsPatriarch(const HumanData* man) const;
    bool IsLeader(const HumanData* man) const { return IsPatriarch(man); }
    // Some family's successor is living and has this id.
    bool IsSuccessor(uint32_t who) const;
    // A striker who is a family's living successor.
    bool IsSuccessor(const HumanData* man) const;
    // The eldest living child of a family's living successor (the first parent found to be a
    // successor decides).
    bool IsNextSuccessor(const HumanData* man) const;
    // The same for the living citizen of the id; false when there is none.
    bool IsNextSuccessor(uint32_t who) const;
    // The head of the first family whose head lives in the citizen's home area, or null.
    std::shared_ptr<HumanData> ScanMyLeader(const HumanData* man) const;
    static bool TestStriker(const HumanData* man);
    // Families whose head resolves and is living.
    int32_t CountLifeMember() const;

    // The strikers' member of the council: the first family head who is living, not the
    // chairperson by job and not the president; null when none.
    std::shared_ptr<HumanData> DietMember() const;
    // The first family head who is living, not the king and not one of disables (by id).
    std::shared_ptr<HumanData> ScanDeputy(std::vector<std::shared_ptr<HumanData>> disables) const;

    // ---- League ----

    // After day 22, or on day 22 from the Evening on.
    static bool isLeagueFinished();
    // In a dragon-drop-cup year the first family's head; otherwise, once the league is finished,
    // the best of the league's standings; else null.
    std::shared_ptr<HumanData> LeagueWinner() const;
    // Once the league is finished the second of its standings, else null (cup years too).
    std::shared_ptr<HumanData> LeagueSecond() const;
    // The league winner when living and not critically ill, else the runner-up on the same test.
    std::shared_ptr<HumanData> NextChief() const;
    // Day 22, once the league's last match is over: the title MasterAxe and the champion's kit to
    // the league winner, the runner-up's kit to the second, each when there is one.
    void RewardLeagueFinal() const;
    std::vector<std::shared_ptr<HumanData>> LeagueFighters() const;

    // Day 0: a new league of the living heads (none in a cup year); their jobs are handed out again.
    void SetupLeague();
    // Day 29: the families reordered by the league's standing; the first head becomes captain.
    void Init30th();

    const std::optional<std::vector<strikerFamily>>& ListStrikerId() const { return listStrikerId; }
    std::optional<std::vector<strikerFamily>>& ListStrikerId() { return listStrikerId; }
    // Today's / that day's league match; Unknown without a league or a match.
    LeagueData::Matches TodayMatch() const { return leagueData ? leagueData->MatchToday() : LeagueData::Matches::Unknown; }
    LeagueData::Matches GetMatch(int32_t day) const
    {
        return leagueData ? leagueData->GetMatch(day) : LeagueData::Matches::Unknown;
    }
    bool IsGameToday(const HumanData* man) const { return leagueData && leagueData->IsGameToday(man); }
    bool IsGameTommorow(const HumanData* man) const { return leagueData && leagueData->IsGameTommorow(man); }
    // The league's match records; empty without a league.
    std::vector<MatchInfo> LeagueInformation() const
    {
        return leagueData ? leagueData->LeagueInformation() : std::vector<MatchInfo>{};
    }
    std::shared_ptr<HumanData> TodayLeftFighter() const { return leagueData ? leagueData->LeftToday() : nullptr; }
    std::shared_ptr<HumanData> TodayRightFighter() const { return leagueData ? leagueData->RightToday() : nullptr; }
    std::shared_ptr<HumanData> TodayWinner() const { return leagueData ? leagueData->WinToday() : nullptr; }
    std::optional<std::vector<std::shared_ptr<HumanData>>> GetPairFighter(int32_t day) const
    {
        return leagueData ? leagueData->GetPairFighter(day) : std::nullopt;
    }
    // Today's league match judged without a fight / its watched result; both set changed.
    bool SilentBattle()
    {
        changed = true;
        return leagueData && leagueData->SilentBattle();
    }
    bool SetWinner(const std::shared_ptr<HumanData>& win)
    {
        changed = true;
        return leagueData && leagueData->SetWinner(win);
    }
    const std::shared_ptr<LeagueData>& League() const { return leagueData; }

    // The player's chronicle records the player's new striker job and the striker achievements
    // of that job are completed; nothing for anybody else or while the first world is made.
    void SetStrikerLog(const HumanData* man) const;

    // A citizen died or left the strikers: its family is handed on or its successor chosen again.
    void Kill(const HumanData* kill);
    // A head hands the family on: from becomes honorary, to heads a new family at the end.
    void Inherit(const std::shared_ptr<HumanData>& from, const std::shared_ptr<HumanData>& to);
    // Every successor who is no descendant of the head, or a brother or sister, is chosen again.
    void UpdateSuccessor();
    // The family of the living head / successor takes the head's single living child as successor.
    bool SetNewSuccessor(const HumanData* leader, const std::shared_ptr<HumanData>& child);
    bool ChangeSuccessor(const HumanData* successor, const std::shared_ptr<HumanData>& brother);
    // Drops families whose head vanished, or died before today without a successor; the rest.
    int32_t countLifeStrikers();
    // A striker house no family head lives in, drawn at random; unknown when none.
    AreaName scanFreeHouse() const;
    // The eldest adult living in a striker house that is no head's home, outside the player's home.
    std::shared_ptr<HumanData> rescueOldStrikers() const;
    // The citizen's living spouse and children at home are commoners outside the royal line.
    static bool testNewStriker(const HumanData* hd);
    // While fewer than six families live: a new family head (a former striker, a commoner or a
    // settling traveller), or null.
    std::shared_ptr<HumanData> ScanNewStriker();
    // The citizen heads a new family; false, nothing changed, when a condition fails.
    bool AddStriker(const std::shared_ptr<HumanData>& man, bool redmine4166);
    // Pays the striker's yearly salary by rank group and returns it.
    int32_t CalcPayroll(HumanData* man) const;

    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }

    // Family count (byte), per family head and successor ids (uint32 each), then the league.
    void Save5792() const;
    // The read registry stays marked changed.
    static std::shared_ptr<CompanyStriker> Load5792();

private:
    // LeagueWinner (place 0) and LeagueSecond (place 1); decided counts the league as over before
    // it counts as finished.
    std::shared_ptr<HumanData> leagueStanding(size_t place, bool decided) const;

    bool changed = true;
    std::optional<std::vector<strikerFamily>> listStrikerId;
    std::shared_ptr<LeagueData> leagueData;
};

} // namespace kingdom
