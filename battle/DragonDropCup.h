// DragonDropCup: the dragon drop cup's twelve-fighter bracket, the dragon fight's outcome and the betting pool, with its saved record.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/MatchInfo.h"
#include "core/util/EnumTable.h"
#include "people/being/ManID.h"

namespace kingdom {

class HumanData;

class DragonDropCup {
public:
#define KINGDOM_DDCUP_INDEX(X)                                                                       \
    X(Unknown, 0) X(FirstMatch1, 1) X(FirstMatch2, 2) X(FirstMatch3, 3) X(FirstMatch4, 4)              \
    X(SecondMatch1, 5) X(SecondMatch2, 6) X(SecondMatch3, 7) X(SecondMatch4, 8) X(SemifinalMatch1, 9)  \
    X(SemifinalMatch2, 10) X(FinalMatch, 11)
    KINGDOM_ENUM_IN_CLASS(Index, uint8_t, KINGDOM_DDCUP_INDEX)
#undef KINGDOM_DDCUP_INDEX

#define KINGDOM_DDCUP_ZONE(X) X(Left, 0) X(Right, 1) X(Win, 2)
    KINGDOM_ENUM_IN_CLASS(Zone, uint8_t, KINGDOM_DDCUP_ZONE)
#undef KINGDOM_DDCUP_ZONE

    struct tournamentSchedule {
        Index curGame = Index::Unknown;
        int32_t day = 0;
        std::optional<ManID> left;
        std::optional<ManID> right;
        std::optional<ManID> win;
        Index nextGame = Index::Unknown;
        Zone nextSide = Zone::Left;
    };

    // The betting pool: one slot per registered fighter and the tickets in the pool. Slot i is
    // bet on with betting ticket i (items 2800 to 2811).
    class GambleData {
    public:
        struct GambleInfo {
            std::optional<ManID> fighter;
            int32_t count = 0;

            uint32_t Owner() const { return fighter ? fighter->Who() : 0; }
            std::shared_ptr<HumanData> Fighter() const;
            int32_t Add(int32_t n) { return count += n; }
        };
        // What a payout gave: the winning ticket, the odds, the patron's winning tickets, the money.
        struct GibbleCash {
            uint32_t itemId = 0;
            float competitive = 0.0f;
            int32_t count = 0;
            int32_t gold = 0;

            uint32_t WinGibble() const { return itemId; }
            float Competitive() const { return competitive; }
            int32_t WinCount() const { return count; }
            int32_t WinGold() const { return gold; }
        };

        // Opening stakes of the first twelve slots.
        static constexpr std::array<int32_t, 12> initialCounts{100, 16, 384, 100, 16, 384, 100, 16, 384, 140, 140, 220};

        std::vector<GambleInfo> listInfo;
        int32_t totalCount = 0;

        // A missing citizen takes an empty slot; a registered one is refused. A slot below 12 gets
        // its opening stake: initialCounts + a draw in 0..9 + option3S.
        bool AddFighter(const std::shared_ptr<HumanData>& man);
        // The fighter's slot; null for none.
        GambleInfo* findFighter(const HumanData* man);
        const GambleInfo* findFighter(const HumanData* man) const;
        // The fighter's average parameter above 100, else 0.
        static int32_t option3S(const HumanData* man);
        // The fighters of the slots that resolve; none for an empty pool.
        std::optional<std::vector<std::shared_ptr<HumanData>>> AlLFighter() const;
        // The first ticket's master price, read while the cached price is 0.
        static int32_t Price();
        // The ticket of the fighter's slot; 0 without one.
        uint32_t Fighter2Gibble(const HumanData* fighter) const;
        // A patron buys count tickets of the fighter (paying count x the ticket's price); without a
        // patron only the counts grow. False without the fighter's slot, or when the patron cannot
        // pay or the cost is below 1.
        bool AddSupport(const std::shared_ptr<HumanData>& patron, const HumanData* fighter, int32_t count);
        // The odds: total / the fighter's count, in single precision; 0 without a slot.
        float Competitive(const HumanData* fighter) const;
        // Pays the patron's tickets of the winner (doubled when the dragon lost) and takes every
        // betting ticket from him; none when nothing was paid.
        std::optional<GibbleCash> GetCash(const std::shared_ptr<HumanData>& patron, const HumanData* winner,
                                          bool winDragon);

        // Entry count (byte), per entry the fighter reference and count (int32), then the total.
        void Save5792() const;
        static std::shared_ptr<GambleData> Load5792();

    private:
        float competitive(const GambleInfo& info) const;
        static inline int32_t price = 0;
    };

    // A new world: no last champion's company, the eleven empty matches, an empty pool.
    DragonDropCup();

    // This year's cup: the bracket seeded from the companies' best four by the last winner's
    // company, and the fighters registered in a new pool. True.
    bool Setup();

    uint8_t OldChampionTeam() const { return oldChampionTeam; }
    const std::vector<tournamentSchedule>& Schedules() const { return schedules; }
    std::vector<tournamentSchedule>& Schedules() { return schedules; }
    const std::shared_ptr<GambleData>& Gamble() const { return gambleData; }
    bool DragonLose() const { return dragonLose; }
    // The dragon lost and the cup winner holds the DragonSlayer title.
    bool IsDragonSlayer() const;

    // ---- Matches ----

    // The match of that index / of that day; null when there is none.
    const tournamentSchedule* getSchedule(Index index) const;
    const tournamentSchedule* getSchedule(int32_t day) const;
    std::shared_ptr<HumanData> TodayLeft() const;
    std::shared_ptr<HumanData> TodayRight() const;
    std::shared_ptr<HumanData> TomorrowLeft() const;
    std::shared_ptr<HumanData> TomorrowRight() const;
    // After the dragon lost, the cup winner on the evening and night of day 20 of a cup year;
    // otherwise the recorded winner of today's match.
    std::shared_ptr<HumanData> TodayWinner() const;
    // The recorded winner of the final (null before it, or when he has become king).
    std::shared_ptr<HumanData> TournamentWinner() const;
    // The summary of a match; none without it.
    std::optional<MatchInfo> GetMatchInfo(Index index) const;
    // In a cup year: every fighter on days 4 and 17 with isAll, the cup winner alone on days 18
    // and 20; otherwise the fighters of that day's match. None when nobody.
    std::optional<std::vector<std::shared_ptr<HumanData>>> GetPairFighter(int32_t day, bool isAll) const;
    // The pool's fighters in slot order; without any, the first four strikers, gunners and knights.
    std::vector<std::shared_ptr<HumanData>> Fighters() const;
    bool IsEntry(const HumanData* man) const;
    // The citizen (by id) is a side of the match dated today / tomorrow.
    bool IsTodayFighter(const HumanData* man) const;
    bool IsTomorrowFighter(const HumanData* man) const;
    // The cup winner keeps his costume on days 17 to 20 of a cup year.
    bool IsDisableCostumePeople(const HumanData* man) const;

    // Records today's winner once; the final's winner becomes Hero and he and the runner-up are
    // rewarded. False without a winner, a match today, or when it is decided already.
    bool SetWinner(const std::shared_ptr<HumanData>& winner);
    // Today's match judged without a fight; false when nobody could win it.
    bool SilentBattle();

    // ---- The dragon ----

    // The cup winner beat the dragon and becomes dragon slayer; nothing without a winner.
    bool SetDragonLose();
    bool SetDragonWin();
    // The cup winner against the kingdom's dragon, judged without a fight; false when nobody won.
    bool SilentVsDragon();

    // ---- Betting ----

    float GetCompetitive(const HumanData* fighter) const;
    uint32_t Fighter2Gibble(const HumanData* fighter) const;
    // False for a missing patron or fighter or a count below 1; marks the cup changed on success.
    bool AddSupport(const std::shared_ptr<HumanData>& patron, const HumanData* fighter, int32_t count);
    // The patron's payout for the cup winner (doubled when the dragon lost).
    std::optional<GambleData::GibbleCash> GetCash(const std::shared_ptr<HumanData>& patron);
    // A citizen at the betting place: paid in the cash days, buys tickets in the subscription
    // days; true when something was paid or bought.
    bool GibblePanelNPC(const std::shared_ptr<HumanData>& man);

    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }

    // The last champion's company (byte), the matches, the pool with its presence byte, and
    // whether the dragon lost.
    void Save5792() const;
    static std::shared_ptr<DragonDropCup> Load5792();

private:
    struct Loading {};
    explicit DragonDropCup(Loading) {}
    void cleanup();
    tournamentSchedule* findSchedule(Index index);
    tournamentSchedule* findSchedule(int32_t day);
    // Fills a place of the bracket; refused for nobody or a taken place.
    bool setFighter(Index index, Zone side, const std::shared_ptr<HumanData>& man, bool seed);
    // Tickets the citizen buys for the candidates within his money and their stacks.
    bool buyTickets(const std::shared_ptr<HumanData>& man, const std::vector<std::shared_ptr<HumanData>>& candidates,
                    int32_t price);

    bool changed = false;
    uint8_t oldChampionTeam = 0;
    std::vector<tournamentSchedule> schedules;
    std::shared_ptr<GambleData> gambleData;
    bool dragonLose = false;
};

} // namespace kingdom
