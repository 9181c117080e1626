// PlayersLogData: the chronicle of the player's line, one entry per player character with its dated life events and end snapshot.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/util/EnumTable.h"
#include "people/profile/ProfileData.h"

namespace kingdom {

class AppearanceData;
class GameDate;
class HumanData;
enum class AccessoryType : uint8_t;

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
        // The job recorded with a type, else the snapshot's job.
        uint8_t Job(LogType type) const;

        // ---- Reading, for the chronicle screens ----

        // The recorded events Begin .. Inherit in date order, earliest first; nullopt when none.
        std::optional<std::vector<LogType>> ListLog() const;
        // The text of a type from the "PlayersLog" resource; nullopt for a type without text, an
        // event not recorded, or a text the resource lacks.
        std::optional<std::string> Message(LogType type) const;
        // The date of a type as year and day (from 1); nullopt when there is none.
        std::optional<std::string> StrWhen(LogType type) const;
        // The character's profile; null when it is unknown.
        std::shared_ptr<ProfileData> GetProf() const;
        std::optional<std::string> fullName() const { return Message(LogType::Fullname); }
        std::optional<std::string> lifeRange() const { return Message(LogType::LifeRange); }
        ProfileData::SexCode sex() const;
        // The year of death, else the game's first year.
        int32_t DeathYear() const;
        std::shared_ptr<AppearanceData> Face() const;
        ProfileData::FaceBaseType GetFaceBaseType() const;
        ProfileData::FacePartsType GetFacePartsType() const;
        // The snapshot's accessory of a type (0 when none), whether it shows with the snapshot's
        // group, and its model name (nullopt unless an accessory item names an accessory row).
        uint32_t GetCurrentAccessory(AccessoryType aType) const;
        bool IsShowAccessory(AccessoryType aType) const;
        std::optional<std::string> AccessoryModelName(AccessoryType aType) const;

        // The marriage day of the character's current household, the birth day of its first child,
        // the hand-over day when the heir is known, and their texts.
        std::shared_ptr<GameDate> dayMarry() const;
        std::optional<std::string> msgMarry() const;
        std::shared_ptr<GameDate> dayBorn() const;
        std::optional<std::string> msgBorn() const;
        std::shared_ptr<GameDate> dayInherit() const;
        std::optional<std::string> msgInherit() const;
        std::optional<std::string> msgDead() const;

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
    // Record on the last entry, dated today (the latest occurrence counts): the player became a
    // citizen, married, had a child; nothing before the start date or without an entry.
    void AddNewPeople();
    void AddMarry();
    void AddBorn();
    // Records the player's death and the snapshot of the dead player's record.
    void AddDeadEnd();

    // The entry count (uint16), then each entry.
    void Save5792() const;
    static std::shared_ptr<PlayersLogData> Load5792();

private:
    // The last entry when recording is open (a chronicle with an entry, on or after the start date).
    LogInfo* recordingEntry() const;
    void addDate(LogType type);

    bool changed = true;
    LogList listLog;
};

} // namespace kingdom
