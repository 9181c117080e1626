// DragonDropCup: the dragon drop cup's twelve-fighter bracket, the dragon fight's outcome and the betting pool, with its saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/util/EnumTable.h"
#include "people/ManID.h"

namespace kingdom {

class HumanData;

// The cup's set-up, matches and betting rules come with the cup itself; this holds its record.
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

    // The betting pool: one slot per registered fighter and the tickets in the pool.
    class GambleData {
    public:
        struct GambleInfo {
            std::optional<ManID> fighter;
            int32_t count = 0;
        };
        std::vector<GambleInfo> listInfo;
        int32_t totalCount = 0;

        // Entry count (byte), per entry the fighter reference and count (int32), then the total.
        void Save5792() const;
        static std::shared_ptr<GambleData> Load5792();
    };

    // A new world: no last champion's company, the eleven empty matches, an empty pool.
    DragonDropCup();

    // pending: the cup's bracket from the ranked fighters and their betting slots
    void Setup() {}

    uint8_t OldChampionTeam() const { return oldChampionTeam; }
    const std::vector<tournamentSchedule>& Schedules() const { return schedules; }
    std::vector<tournamentSchedule>& Schedules() { return schedules; }
    const std::shared_ptr<GambleData>& Gamble() const { return gambleData; }
    bool DragonLose() const { return dragonLose; }

    // The recorded winner of the final (null before it, or when he has become king).
    std::shared_ptr<HumanData> TournamentWinner() const;
    // The pool's fighters in slot order; without any, the first four strikers, gunners and knights.
    std::vector<std::shared_ptr<HumanData>> Fighters() const;
    bool IsEntry(const HumanData* man) const;
    // The citizen (by id) is a side of the match dated today.
    bool IsTodayFighter(const HumanData* man) const;
    // The cup winner keeps his costume on days 17 to 20 of a cup year.
    bool IsDisableCostumePeople(const HumanData* man) const;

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

    bool changed = false;
    uint8_t oldChampionTeam = 0;
    std::vector<tournamentSchedule> schedules;
    std::shared_ptr<GambleData> gambleData;
    bool dragonLose = false;
};

} // namespace kingdom
