// CostumeData: the costume item a being wears (0 when none), the rules and design-data table that choose the costume shown, and the saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/util/EnumTable.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"

namespace kingdom {

class AccessoryData;
class AnimalData;
class MasterCostume;
class MasterItem;

// Never changed after construction: dressing or undressing gives the being a new CostumeData.
class CostumeData {
public:
    // Keys of the default-costume table, by level: job, marriage state, situation.
#define KINGDOM_COSTUME_KEY_JOB(X)                                                                   \
    X(king, 0) X(child, 1) X(knight, 2) X(striker, 3) X(gunner, 4) X(farmer, 5) X(temple, 6)           \
    X(traveler, 7) X(people, 8) X(baby, 9) X(steward1, 10) X(steward2, 11) X(royal, 12) X(imu, 13)     \
    X(student, 14)
    KINGDOM_ENUM_IN_CLASS(keyJob, int32_t, KINGDOM_COSTUME_KEY_JOB)
#undef KINGDOM_COSTUME_KEY_JOB

#define KINGDOM_COSTUME_KEY_MARRY(X) X(elder, 0) X(marriaged, 1) X(single, 2)
    KINGDOM_ENUM_IN_CLASS(keyMarry, int32_t, KINGDOM_COSTUME_KEY_MARRY)
#undef KINGDOM_COSTUME_KEY_MARRY

#define KINGDOM_COSTUME_KEY_AREA(X) X(white, 0) X(black, 1) X(ddwin, 2) X(ddhome, 3) X(naked, 4) X(home, 5) X(normal, 6)
    KINGDOM_ENUM_IN_CLASS(keyArea, int32_t, KINGDOM_COSTUME_KEY_AREA)
#undef KINGDOM_COSTUME_KEY_AREA

    // Which situations may change the costume shown (bits; 3 = both).
#define KINGDOM_COSTUME_AUTO_CHANGE_TYPE(X) X(None, 0) X(Environment, 1) X(Event, 2)
    KINGDOM_ENUM_IN_CLASS(AutoChangeType, int32_t, KINGDOM_COSTUME_AUTO_CHANGE_TYPE)
#undef KINGDOM_COSTUME_AUTO_CHANGE_TYPE

    explicit CostumeData(uint32_t itemId = 0) : current(itemId) {}

    // The worn item id.
    uint32_t Current() const { return current; }
    // The worn item's master row, or null.
    const MasterItem* Item() const;

    // The costume row id a costume item dresses for the sex (the second effect value for a woman,
    // the first otherwise); 0 for an unknown item or one that dresses no costume.
    static uint32_t GetItemCostumeId(const MasterItem* item, ProfileData::SexCode sex);
    static uint32_t GetItemCostumeId(uint32_t itemId, ProfileData::SexCode sex);
    // That costume row, null for id 0 or an unknown row.
    static const MasterCostume* GetItemCostume(const MasterItem* item, ProfileData::SexCode sex);
    static const MasterCostume* GetItemCostume(uint32_t itemId, ProfileData::SexCode sex);
    uint32_t ItemCostumeId(ProfileData::SexCode sex) const { return GetItemCostumeId(current, sex); }
    const MasterCostume* ItemCostume(ProfileData::SexCode sex) const { return GetItemCostume(current, sex); }

    // The job key of a job title number (stored character slots); people for anything else.
    static keyJob getKeyJob(uint8_t jobTitle);
    // The job key of a group: Unknown and School child, Royal king or royal, the institutions
    // their own, anything else people.
    static keyJob getKeyJob(HumanData::Group company, bool isKing);

    // ---- The design-data table "CostumeData" ----

    // The table (job, sex, marriage, situation keys to a decimal costume row id), read on first
    // use and kept; null while it is missing (the read is tried again next time).
    static const nlohmann::ordered_json* costumeData();
    // Forgets the table (tests, a change of resources).
    static void ResetResource();
    // The player has completed quest 5519: pupils wear the student costume from then on.
    static bool StudentCostumeEnable();

    // ---- Costume shown ----

    // The row shown for the worn item: situations of the environment only when disableEvent,
    // of the environment and events otherwise.
    uint32_t GetCostumeID(const AnimalData* ad, bool disableEvent) const;
    // The row shown for a being wearing costumeItemId (0: none) when the changes of changeType
    // (AutoChangeType bits) may apply; 0 when a being, the table or a key is missing.
    static uint32_t GetCostumeID(const AnimalData* ad, uint32_t costumeItemId, int32_t changeType);
    // The costume a being wears without an item, outside events.
    static uint32_t DefaultCostumeId(const AnimalData* ad);
    // The costume shown at home in the indoor view: the worn item's row, or the table's home
    // costume without one.
    uint32_t RoomCostumeId(const HumanData* man) const { return RoomCostumeId(man, current); }
    static uint32_t RoomCostumeId(const HumanData* man, uint32_t costumeItemId);
    // The default costume of a group and profile (where only a profile is at hand).
    static uint32_t GetCostumeID(HumanData::Group job, const ProfileData& prof);
    static uint32_t GetCostumeID(HumanData::Group job, bool isKing, ProfileData::SexCode sex, bool isOverPrime,
                                 bool isMarriaged, bool isHero);
    // The costume row's model name; none for 0 or an unknown row.
    static std::optional<std::string> GetModelName(uint32_t cID);
    // The model and texture names of the costume shown with the worn item in every situation; a
    // citizen's texture is the body texture of its skin colour. None without a row.
    std::optional<std::string> ModelName(const AnimalData* ad) const;
    std::optional<std::string> TextureName(const AnimalData* ad) const;
    // The costume shown lets an accessory of that slot show; false without a row.
    bool IsShowAccessory(const AnimalData* ad, AccessoryType type) const;
    static bool IsShowAccessory(HumanData::Group job, const ProfileData& prof, AccessoryType type);

    // The worn item id as one uint32.
    void Save5792() const;
    static std::shared_ptr<CostumeData> Load5792();

private:
    friend class CostumeDataTestAccess;

    // What may change the costume shown: the situations that hold for a being.
    struct Situation {
        bool thermae = false; // in the bath house, environment changes allowed
        bool white = false;   // at one's own wedding, event changes allowed
        bool black = false;   // at a funeral, event changes allowed
        bool champion = false;
        bool atHome = false;
    };

    static Situation situationOf(const AnimalData& ad, int32_t changeType);
    // The citizen's job, sex and marriage keys; none when the being is no citizen, imu or staff
    // with a job key.
    static std::optional<keyJob> getKeyJob(const AnimalData& ad);
    static keyMarry getMarryKey(const AnimalData& ad);
    // The citizen rule: a worn costume row stays on unless a situation it does not override
    // applies; otherwise the situation picks the key.
    static keyArea citizenArea(const Situation& s, const MasterCostume* worn, bool& keepWorn);
    // The value under the four keys as an unsigned number; 0 for a missing key or a leaf that is
    // no JSON string of decimal digits.
    static uint32_t lookup(keyJob job, ProfileData::SexCode sex, keyMarry marry, keyArea area);
    static uint32_t parseLeaf(const nlohmann::ordered_json& leaf);

    uint32_t current = 0; // the worn costume item, 0 when none
};

} // namespace kingdom
