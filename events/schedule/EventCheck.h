// EventCheck: whether a scheduled event takes place on a day, where and with whom (principals first), cached per day.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <tsl/ordered_map.h>

#include "events/schedule/EventLabel.h"
#include "world/areas/AreaName.h"

namespace kingdom {

class HumanData;

class EventCheck {
public:
    using EventLabel = kingdom::EventLabel;
    using HumanList = std::vector<std::shared_ptr<HumanData>>;

    // The roles asked of addResult, as bits.
    enum chkAct : uint32_t {
        none = 0,
        king = 1,
        priest = 2,
        miko = 4,
        leaders = 8,
        judgeA = 16,
        judgeB = 32,
        judgeC = 64,
        prince = 128,
        knight = 256,
        gunner = 512,
        striker = 1024,
        farmer = 2048,
    };
    // The heads of the knights, gunners, strikers and farmers.
    static constexpr uint32_t fourHeads = knight | gunner | striker | farmer;
    static constexpr uint32_t coronationEve = priest | miko | prince | fourHeads;
    static constexpr uint32_t coronationDay = king | priest | miko | fourHeads;

    // The checks of one day by label.
    class evtMemberCache {
    public:
        evtMemberCache(int32_t year, int32_t day) : Year(year), Day(day) {}
        std::shared_ptr<EventCheck> Find(EventLabel label) const;
        void Append(const std::shared_ptr<EventCheck>& check);

        int32_t Year;
        int32_t Day;
        tsl::ordered_map<EventLabel, std::shared_ptr<EventCheck>> chkEnv;
    };

    EventCheck() = default;
    explicit EventCheck(EventLabel label) : what(label) {}

    // The cached enabled check of the label and day (0-based), else a fresh evaluation; never null.
    static std::shared_ptr<EventCheck> CheckEnvironment(EventLabel label, int32_t year, int32_t day);

    EventLabel What() const { return what; }
    bool IsEnable() const { return enableFlag; }
    // The cast, principals first; none while not enabled.
    const std::optional<HumanList>& ListHumans() const { return listHumans; }
    AreaName Area() const { return area; }
    bool IsProtagonistPC() const { return enableFlag && isProtagonistPC; }
    // Enabled and the player is listed.
    bool IsPlayersEvent() const;

    // -1 for the player when a principal; otherwise how many of the leading listed people are principals.
    int32_t GetProtagonist(const HumanData* pc) const;
    // The priority among the events of one koku, highest first.
    int32_t SortCode(bool testArea) const;
    // The king attends even when critically ill or a mother of today.
    static bool IsKingEvent(EventLabel label);
    // A substitute officiant of that sex: the king, the king's spouse, else the earliest-born fit
    // adult outside the temple who is not the mourner; null when none.
    static std::shared_ptr<HumanData> FindTemple5143(bool isMale, uint32_t mosyuId);
    // Drops the whole cache: at the start of a day, after a world load and when the player changes.
    static void CleanAllEventCheck() { listEvtChkCache.reset(); }
    // Drops today's enabled check of the fishing festival, whose ranking changed.
    static void CleanFishingEventCheck();
    bool updateProtagonist(EventLabel /*label*/, const HumanData* /*man*/) { return false; }

private:
    friend class EventCheckTestAccess;
    class Evaluation;

    static std::shared_ptr<EventCheck> getCacheEventCheck(EventLabel label, int32_t year, int32_t day);
    static evtMemberCache& findCacheList(int32_t year, int32_t day);

    EventLabel what = EventLabel::Unknown;
    bool enableFlag = false;
    std::optional<HumanList> listHumans;
    AreaName area = AreaName::unknown;
    bool isProtagonistPC = false;

    static inline std::optional<std::vector<evtMemberCache>> listEvtChkCache;
};

} // namespace kingdom
