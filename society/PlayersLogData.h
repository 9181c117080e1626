// PlayersLogData: the chronicle of the player's line, one entry per player character with its dated life events and end snapshot.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/util/EnumTable.h"

namespace kingdom {

class GameDate;

class PlayersLogData {
public:
#define KINGDOM_PLAYERS_LOG_TYPE(X)                                                                  \
    X(Generation, 0) X(Fullname, 1) X(LifeRange, 2) X(LifeNow, 3) X(Begin, 4) X(People, 5)             \
    X(JobPresident, 6) X(JobKnight, 7) X(JobGunner, 8) X(JobStriker, 9) X(JobFarmer, 10) X(Marry, 11)  \
    X(Born, 12) X(Inherit, 13) X(Job, 14) X(Dead, 15)
    KINGDOM_ENUM_IN_CLASS(LogType, uint8_t, KINGDOM_PLAYERS_LOG_TYPE)
#undef KINGDOM_PLAYERS_LOG_TYPE

    // One player character's entry.
    class LogInfo {
    public:
        using AccessoryMap = tsl::ordered_map<uint8_t, uint32_t>;
        using JobMap = tsl::ordered_map<LogType, uint8_t>;
        using DateMap = tsl::ordered_map<LogType, std::shared_ptr<GameDate>>;

        LogInfo(int32_t generation, uint32_t profileId);

        int32_t Generation() const { return generation; }
        uint32_t ProfileId() const { return profileId; }
        uint32_t NextProf() const { return nextProf; }
        uint32_t CostumeId() const { return costumeId; }
        const std::optional<AccessoryMap>& DicAccessory() const { return dicAccessory; }
        const std::optional<JobMap>& JobKeys() const { return jobKeys; }
        const std::optional<DateMap>& WhenDates() const { return when; }
        // The recorded date of a type, null when none.
        std::shared_ptr<GameDate> When(LogType type) const;

        // The entry form: generation, profile, heir, costume, accessories, group, job, job records, dates.
        void Save5792() const;
        static std::shared_ptr<LogInfo> Load5792();

    private:
        int32_t generation = 0;
        uint32_t profileId = 0;
        uint32_t nextProf = 0;
        uint32_t costumeId = 0;
        std::optional<AccessoryMap> dicAccessory;
        uint8_t companys = 0;
        uint8_t jobTitle = 0;
        std::optional<JobMap> jobKeys;
        std::optional<DateMap> when;
    };

    using LogList = std::vector<std::shared_ptr<LogInfo>>;

    // An empty chronicle, changed.
    PlayersLogData() = default;

    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }
    const LogList& ListPlayersLog() const { return listLog; }

    // The entry count (uint16), then each entry.
    void Save5792() const;
    static std::shared_ptr<PlayersLogData> Load5792();

private:
    bool changed = true;
    LogList listLog;
};

} // namespace kingdom
