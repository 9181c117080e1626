// MatchData: the kingdom's register of the day's contest match per competition kind, and the kinds of battle, with its saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <tsl/ordered_map.h>

#include "battle/MatchGroup.h"
#include "core/util/EnumTable.h"
#include "events/schedule/EventLabel.h"
#include "people/being/ManID.h"

namespace kingdom {

class AnimalData;
class HumanData;

// How a match is fought or judged comes with the contests; this holds the register and its record.
class MatchData {
public:
    using Group = MatchGroup;

    // One set-up match of a competition.
    struct MatchInfo {
        bool finished = false;
        bool vsDragon = false;
        std::optional<ManID> left;
        std::optional<ManID> right;

        MatchInfo() = default;
        // A record as saved.
        MatchInfo(bool finished, bool vsDragon, std::optional<ManID> left, std::optional<ManID> right)
            : finished(finished), vsDragon(vsDragon), left(std::move(left)), right(std::move(right))
        {
        }
        // Against the dragon.
        explicit MatchInfo(const std::shared_ptr<HumanData>& l);
        MatchInfo(const std::shared_ptr<HumanData>& l, const std::shared_ptr<HumanData>& r);

        // The left citizen; null when none.
        std::shared_ptr<HumanData> Left() const;
        // The dragon when vsDragon, else the right citizen; null when none.
        std::shared_ptr<AnimalData> Right() const;

        // Runs the match once: with view it is fought on the field (amulets chosen, the player
        // saved at once); without, the contest judges it silently.
        void UpdateMatch(Group g, bool view);

        // Before a fought match: a citizen picks its best amulet for the contests and the boss
        // fights (true), puts its amulet away otherwise (false); false for none or the player.
        static bool selectAmulet(Group g, HumanData* hd);
    };

    // ---- Kinds of battle (false outside 0..20) ----

    static bool IsFreeBattle(Group g) { return g == Group::FreeBattle; }
    static bool IsMofu(Group g) { return g == Group::Mofu; }
    // The competitions.
    static bool IsMatch(Group g) { return inRange(g, 3, 7); }
    // Every fight against monsters.
    static bool IsMonster(Group g) { return g == Group::Monster || IsDungeon(g); }
    static bool IsDungeon(Group g) { return inRange(g, 8, 11) || IsPreDungeon(g); }
    static bool IsBoss(Group g);
    static bool IsEvent(Group g) { return inRange(g, 10, 12); }
    static bool IsPvp(Group g) { return g == Group::EventPvp; }
    // The challenge dungeons.
    static bool IsPreDungeon(Group g) { return inRange(g, 13, 20); }

    // Must stay home (critically ill or gave birth late today) and has no baby today.
    static bool isHomeRestraint(const HumanData* man);
    // The winner of a match judged without a fight; null when neither side can fight. The player
    // never wins this way.
    static std::shared_ptr<AnimalData> JudgeSilentMatch(const std::shared_ptr<AnimalData>& left,
                                                        const std::shared_ptr<AnimalData>& right);

    // A new register (changed).
    MatchData() { changeFlag = true; }

    // Sets up a fresh match for one of the five first-match labels (other labels do nothing) and
    // runs it; without view the schedule then resolves the label's follow-up silently.
    void UpdateMatch(EventLabel m, bool view);

    const tsl::ordered_map<Group, MatchInfo>& Data() const { return data; }
    tsl::ordered_map<Group, MatchInfo>& Data() { return data; }

    // Shared by every register.
    static bool IsChanged() { return changeFlag; }
    static void SetIsChanged(bool value) { changeFlag = value; }

    // Entry count (byte), per entry the group (byte), finished, vsDragon and both fighters.
    void Save5792() const;
    // Clears the shared change flag.
    static std::shared_ptr<MatchData> Load5792();

private:
    static bool inRange(Group g, int32_t lo, int32_t hi)
    {
        const auto v = static_cast<int32_t>(g);
        return v >= lo && v <= hi;
    }

    tsl::ordered_map<Group, MatchInfo> data;
    static inline bool changeFlag = false;
};

} // namespace kingdom
