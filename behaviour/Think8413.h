// Think8413: the adult's day rules: working hours, work, farming, battle, lunch, company and walks.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "world/areas/AreaName.h"

namespace kingdom {

class GameDate;
class HumanData;

class Think8413 {
public:
    Think8413() = delete;

    // Rate tables by personality value (a value above 3 reads the last entry).
    static constexpr std::array<int32_t, 4> jobsepgentleratework{400, 300, 200, 100};
    static constexpr std::array<int32_t, 4> jobsepgentleratebattle{700, 650, 550, 500};
    static constexpr std::array<int32_t, 4> jobsepdiligenceNormal{450, 600, 750, 900};
    static constexpr std::array<int32_t, 4> jobsepdiligenceHoliday{200, 400, 600, 800};
    static constexpr std::array<int32_t, 4> talkgentlerate{400, 600, 800, 1000};
    static constexpr std::array<int32_t, 4> giftgentlerate{0, 100, 300, 500};

    // The random-walk area lists.
    static const std::vector<AreaName> rndWalkKing;
    static const std::vector<AreaName> rndWalkTemple;
    static const std::vector<AreaName> rndWalkFarm;
    static const std::vector<AreaName> rndWalkKnight;
    static const std::vector<AreaName> rndWalkStriker;
    static const std::vector<AreaName> rndWalkGunner;
    static const std::vector<AreaName> rndWalkOther;

    // The table entry of a personality value.
    static int32_t Rate(const std::array<int32_t, 4>& table, int32_t value);

    // The adult's day; opt8647 when called from the farmers' event rule.
    static bool IsAdultDay8413(HumanData* man, bool opt8647);
    // Whether the citizen's working hours have begun.
    static bool IsMorningWorking(HumanData* man, const GameDate& today);

    // ---- Work ----

    // The group's work; repeat for a farmer already in view at work.
    static bool isJobWork(HumanData* man, const GameDate& today, bool repeat);
    // Field work by diligence.
    static bool isFarmWork(HumanData* man, const GameDate& today);
    // Craft stocking, smithing, dungeon trips.
    static bool isJobBattle(HumanData* man, const GameDate& today);
    // The draw that prefers the battle-side jobs.
    static bool isBattleJob(HumanData* man);
    // The draw to work at all today.
    static bool isEnableJob(HumanData* man, const GameDate& today);
    // A dungeon for today's trip; unknown when none.
    static AreaName getRandomDungeon(HumanData* man, bool isHoliday);
    // A tired knight holding wool delivers it to the knights' craft area.
    static bool knightDelivery(HumanData* man);
    // Afternoon for an even animal id, Evening for an odd one.
    static bool IsSecondShift(const HumanData* man, const GameDate& today);

    // ---- Lunch, company and walks ----

    static bool isLunch(HumanData* man, const GameDate& today);
    static bool testLunchTime(HumanData* man, const GameDate& today);
    static bool isHomeAlone(HumanData* man);
    // Cheering a friend who fights today.
    static bool isBattleYell(HumanData* man);
    // Joining the crowd of a contest.
    static bool isEventEntry(HumanData* man, const GameDate& today);
    // Applying to the knights or the gunners.
    static bool isEntryNewFace(HumanData* man);
    // Gathering beside the partner of the last outing.
    static bool isWithAction(HumanData* man);
    // Looking for company.
    static bool isTalk(HumanData* man);
    static bool startMoveTalk(HumanData* from, HumanData* to);
    // Family talk and the daily visit to the player.
    static bool isFamilyTalk(HumanData* man);
    // The weighted talk walk.
    static bool startTalkMove(HumanData* me, HumanData* you, bool isOthers);
    static bool startTalkList(HumanData* me, std::vector<uint32_t> ids);
    // Random walks, to a chair at some goals.
    static bool isRandomWalk(HumanData* man);
    static AreaName getRandomGoal(HumanData* man, const std::vector<AreaName>* list1, const std::vector<AreaName>* list2);
    static bool chkCurrentArea(AreaName now, const std::vector<AreaName>& areas);
};

} // namespace kingdom
