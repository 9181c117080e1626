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
class HumanData;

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

        // Records the date of a type on this entry: today, and for Begin before the start date
        // the game's begin date; Begin also takes the snapshot of the entry's character.
        void AddDate(LogType type, const HumanData* self);
        // The hand-over to the heir: Inherit recorded, the heir's profile stored, then the
        // snapshot of this entry's character (nothing of it when the character is gone).
        void AddInherit(const HumanData& nextPC);
        // Records a job type with the job: a company job when none is recorded or the new job's
        // index is lower (a promotion); JobPresident only the first time.
        void AddJobType(LogType type, uint8_t job);
        // The group, job, shown costume and worn accessories of the character.
        void TakeSnapshot(const HumanData& man);
        uint8_t Group() const { return companys; }
        uint8_t Job() const { return jobTitle; }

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

    // Starts the current player's entry (generation from the kingdom record): a traveller starts
    // a new line (Begin), otherwise the previous entry hands over to the new player. Nothing
    // without a player, or before the start date unless the player is a traveller.
    void MakePlayerLog();
    // Records the event of the player's current job on the last entry (chairperson the first
    // time only; a company job when new or a promotion); nothing before the start date.
    void AddJob();

    // The entry count (uint16), then each entry.
    void Save5792() const;
    static std::shared_ptr<PlayersLogData> Load5792();

private:
    bool changed = true;
    LogList listLog;
};

} // namespace kingdom
