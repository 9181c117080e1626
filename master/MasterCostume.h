// MasterCostume: one row of the costume table: the body model a costume dresses, who may wear it, the hair models under it, the accessories it hides and the licence it grants.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "master/MasterJson.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/AppearanceData.h"
#include "people/citizen/HumanGroup.h"
#include "people/profile/ProfileData.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

// Who may wear a costume.
#define KINGDOM_COSTUME_TARGET(X)                                                                    \
    X(None, 0) X(AdultMale, 1) X(AdultFemale, 2) X(ChildMale, 3) X(ChildFemale, 4) X(Baby, 5) X(Imu, 6)
KINGDOM_ENUM(CostumeTarget, int32_t, KINGDOM_COSTUME_TARGET)
#undef KINGDOM_COSTUME_TARGET

class MasterCostume {
public:
    static constexpr std::string_view SerialTypeName = "MasterCostume";
    static constexpr int32_t HairStyleCount = 16;

#define KINGDOM_MASTER_COSTUME_FLAGS(X)                                                              \
    X(None, 0) X(OverwriteBlack, 1) X(OverwriteWhite, 2) X(OverwriteThermae, 4) X(StopTalkGhost, 8)
    KINGDOM_ENUM_IN_CLASS(Flags, int32_t, KINGDOM_MASTER_COSTUME_FLAGS)
#undef KINGDOM_MASTER_COSTUME_FLAGS

    // The default costumes.
    static constexpr uint32_t MalePeopleCostumeID = 1;
    static constexpr uint32_t FemalePeopleCostumeID = 2;
    static constexpr uint32_t ChildMalePeopleCostumeID = 3;
    static constexpr uint32_t ChildFemalePeopleCostumeID = 4;
    static constexpr uint32_t MaleTravelerCostumeID = 62;
    static constexpr uint32_t FemaleTravelerCostumeID = 63;
    static constexpr uint32_t ImuDefaultCostumeID = 266;

    MasterCostume() = default;
    // "licence" is required (an empty text grants none); nullopt without it, when a number does not
    // read within its width (a hair number above 255) or a value is no JSON string.
    static std::optional<MasterCostume> FromJson(const engine::JsonValue& row);
    static MasterCostume FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t Id() const { return id; }
    // Parsed on each use (an unknown name reads None with the enumeration-error mark).
    CostumeTarget Target() const;
    bool IsAdult() const;
    bool IsChild() const;
    bool IsBaby() const { return Target() == CostumeTarget::Baby; }
    bool IsImu() const { return Target() == CostumeTarget::Imu; }
    // Any target but Imu, None included.
    bool IsHuman() const { return Target() != CostumeTarget::Imu; }

    const std::optional<std::string>& ModelName() const { return modelName; }
    const std::optional<std::string>& TextureName() const { return textureName; }
    const std::optional<std::string>& HairModelPrefix() const { return hairModelPrefix; }
    const std::optional<std::string>& HairTexturePrefix() const { return hairTexturePrefix; }
    // The variant number of hair style 1 .. 16 under this costume (0: no model); 0 outside 1 .. 16.
    uint8_t HairVariant(int32_t style) const;
    // The variant of a hair type: HairStyle01 .. HairStyle16 take hair_1 .. hair_16, any other value hair_1.
    uint8_t getHairNo(AppearanceData::HairType hairType) const;
    // The hair model and texture names of a hair type under this costume; none without a prefix or
    // with variant 0.
    std::optional<std::string> GetHairModelName(AppearanceData::HairType hairType) const;
    std::optional<std::string> GetHairTextureName(AppearanceData::HairType hairType) const;
    // The name of a hair model or texture: none for an empty base or variant 0, else the base
    // followed by the variant in at least two digits ("07", "123").
    static std::optional<std::string> GetHairModelName(const std::optional<std::string>& baseName, uint8_t variant);
    static std::optional<std::string> GetHairTextureName(const std::optional<std::string>& baseName, uint8_t variant);

    // Adults and children take the normal face base; every other target the baby one.
    static ProfileData::FaceBaseType CostumeTargetToFaceBaseType(CostumeTarget target);
    // Adults, children and babies take the parts of the same name; every other target the baby parts.
    static ProfileData::FacePartsType CostumeTargetToFacePartsType(CostumeTarget target);
    // The costume a costume item dresses a person of that sex in; null for item 0, an unknown item,
    // an item barred for the sex, an item that is no costume in the bag, or no such costume row.
    static const MasterCostume* CvtItem2Costume(uint32_t itemId, ProfileData::SexCode sex);

    // The accessory types (bits) this costume hides.
    uint32_t Permission() const { return permission; }
    bool IsShowAccessory(AccessoryType type) const;

    HumanGroup Licence() const { return licence; }
    bool IsLicence() const { return licence != HumanGroup::Unknown; }
    // Licence length in periods of the day (16 a day), from the moment the costume is put on.
    uint32_t Period() const { return period; }
    bool TestFlag(Flags f) const { return (flags & static_cast<int32_t>(f)) != 0; }
    bool IsOverwriteBlack() const { return TestFlag(Flags::OverwriteBlack); }
    bool IsOverwriteWhite() const { return TestFlag(Flags::OverwriteWhite); }
    bool IsOverwriteThermae() const { return TestFlag(Flags::OverwriteThermae); }
    bool IsStopTalkGhost() const { return TestFlag(Flags::StopTalkGhost); }
    const std::optional<std::string>& Date() const { return date; }

private:
    static const MasterRowReader<MasterCostume>& reader();
    // An empty or missing text grants no licence; any other is parsed as a group name.
    void initLicence(std::string_view text);

    uint32_t id = 0;
    std::optional<std::string> target;
    std::optional<std::string> modelName;
    std::optional<std::string> textureName;
    std::optional<std::string> hairModelPrefix;
    std::optional<std::string> hairTexturePrefix;
    uint8_t hair_1 = 0, hair_2 = 0, hair_3 = 0, hair_4 = 0, hair_5 = 0, hair_6 = 0, hair_7 = 0, hair_8 = 0;
    uint8_t hair_9 = 0, hair_10 = 0, hair_11 = 0, hair_12 = 0, hair_13 = 0, hair_14 = 0, hair_15 = 0, hair_16 = 0;
    uint32_t permission = 0;
    // The licence as read (a member name) and as parsed.
    std::string licenceText;
    HumanGroup licence = HumanGroup::Unknown;
    uint32_t period = 0;
    int32_t flags = 0;
    std::optional<std::string> date;
};

} // namespace kingdom
