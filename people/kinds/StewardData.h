// StewardData: the record of a steward of the tavern or the library, the kind of being of tribe Steward.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "people/being/AnimalData.h"
#include "people/kinds/StewardGroup.h"

namespace kingdom {

class AccessoryData;
class CostumeData;
class GameDate;

// A woman who keeps up to four relations and refuses love; her group, and her name when none was
// read, follow from her workplace, so neither is saved.
class StewardData : public AnimalData {
public:
    using Group = StewardGroup;

    // A new being of this kind (through AnimalData::Create) working at home, with drawn looks that
    // the tavern and the library replace by their own.
    StewardData(NewId id, const GameDate* today, AreaName home = AreaName::unknown);
    explicit StewardData(Loading);
    ~StewardData() override;

    // Reads the record after its tribe byte: the base record, then workplace, looks (when
    // present), costume and accessories.
    static std::shared_ptr<StewardData> LoadSteward5792();
    // The base record, then the own fields when the base was written.
    bool Save5792() override;

    uint32_t StewardId() const { return AnimalId(); }
    bool IsLiving() const override { return true; }
    ProfileData::SexCode Sex() const override { return ProfileData::SexCode::Female; }
    bool IsFemale() const override { return true; }
    bool IsMale() const override { return false; }
    ProfileData::SexCode Isei() const { return ProfileData::SexCode::Unknown; }
    int32_t limitFriendCount() const override { return 4; }
    std::optional<std::string> BaseName() const override
    {
        return IsMale() ? "HumanAdultMale" : "HumanAdultFemale";
    }
    // The model and texture of the costume shown.
    std::optional<std::string> ModelName() const override;
    std::optional<std::string> TextureName() const override;
    ScaleSize GetScaleSize() const override { return ScaleSize::S; }
    AreaName HomeArea() const override { return static_cast<AreaName>(homeArea); }
    // An empty name takes the workplace's initial name 0 on first read.
    std::optional<std::string> Name() const override;
    std::optional<std::string> FullName() const override { return Name(); }
    void Clean() override;

    // Tavern for area_tavern1, Library for area_library, else Unknown; found once and kept.
    Group Company() const;
    std::shared_ptr<AppearanceData> Appearance() const override { return appearanceData; }
    const std::shared_ptr<CostumeData>& Costume() const { return costumeData; }
    // Dresses her in a new costume record of the item; false when she wears it already or may not
    // wear it.
    bool SetCostume(uint32_t itemId) override;
    // Item 0 (no costume) always; otherwise a costume row for the item that targets adult women.
    bool TestEquipCostume(uint32_t itemId) const;
    uint32_t CurrentCostumeItemId() const override;
    uint32_t ViewCostumeId() const override;
    bool IsShowAccessory(AccessoryType type) const override;
    // The slot takes the item; true (the records marked changed) when the slot now holds it. The
    // creature's own four-argument form stays callable beside it.
    using AnimalData::SetAccessory;
    bool SetAccessory(AccessoryType type, uint32_t itemId);
    std::optional<std::string> AccessoryModelName(AccessoryType type) const;
    // Each marks the records changed and sets that value of her looks.
    void ChangeHairColor(int32_t value);
    void ChangeHairStyle(int32_t value);
    void ChangeBeard(int32_t value);
    // A face other than 0 is shown on her talking face.
    void ChangeFace(int32_t face) override;
    // She stays at her post: stopped on a walk away from her workplace, she walks on and heads
    // back to it; then the common step runs and its result is returned.
    bool UpdateActionNPC(bool hide) override;
    ProfileData::FaceBaseType GetFaceBaseType() const { return ProfileData::FaceBaseType::Normal; }
    ProfileData::FacePartsType GetFacePartsType() const
    {
        return IsMale() ? ProfileData::FacePartsType::AdultMale : ProfileData::FacePartsType::AdultFemale;
    }

private:
    // The group a workplace gives.
    static Group groupOf(AreaName workplace);

    uint16_t homeArea = 0;
    mutable std::optional<std::string> name;
    mutable Group stewardGroup = Group::Unknown;
    std::shared_ptr<AppearanceData> appearanceData;
    std::shared_ptr<CostumeData> costumeData;
    std::shared_ptr<AccessoryData> accessoryData;
};

} // namespace kingdom
