// MasterCostume: the costume row's fields as the download and the cache carry them, its hair names and its licence.
#include "master/MasterCostume.h"

#include <array>
#include <string>

#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "master/MasterRowReader.h"
#include "people/citizen/HumanData.h"

namespace kingdom {

namespace {

using HairMember = uint8_t MasterCostume::*;

} // namespace

// Turns costume rows into objects and answers what a costume looks like on a person. One field
// table drives the download reader, the cache reader and the cache writer, so a field added to it
// takes part in all three. Both ways of reading end in initLicence, which parses the licence text
// and replaces it with the group's name for the next cache write. Hair names are built from a
// prefix and a per-style number, and an item leads to its costume through the item's effect value.
const MasterRowReader<MasterCostume>& MasterCostume::reader()
{
    using R = MasterRowReader<MasterCostume>;
    static const R table{
        R::Field<&MasterCostume::id>("id"),
        R::Field<&MasterCostume::target>("target"),
        R::Field<&MasterCostume::modelName>("model_name"),
        R::Field<&MasterCostume::textureName>("texture_name"),
        R::Field<&MasterCostume::hairModelPrefix>("hair_model_prefix"),
        R::Field<&MasterCostume::hairTexturePrefix>("hair_texture_prefix"),
        R::Field<&MasterCostume::hair_1>("hair_1"),
        R::Field<&MasterCostume::hair_2>("hair_2"),
        R::Field<&MasterCostume::hair_3>("hair_3"),
        R::Field<&MasterCostume::hair_4>("hair_4"),
        R::Field<&MasterCostume::hair_5>("hair_5"),
        R::Field<&MasterCostume::hair_6>("hair_6"),
        R::Field<&MasterCostume::hair_7>("hair_7"),
        R::Field<&MasterCostume::hair_8>("hair_8"),
        R::Field<&MasterCostume::hair_9>("hair_9"),
        R::Field<&MasterCostume::hair_10>("hair_10"),
        R::Field<&MasterCostume::hair_11>("hair_11"),
        R::Field<&MasterCostume::hair_12>("hair_12"),
        R::Field<&MasterCostume::hair_13>("hair_13"),
        R::Field<&MasterCostume::hair_14>("hair_14"),
        R::Field<&MasterCostume::hair_15>("hair_15"),
        R::Field<&MasterCostume::hair_16>("hair_16"),
        R::Field<&MasterCostume::permission>("permission"),
        R::Field<&MasterCostume::licenceText>("licence", R::Required),
        R::Field<&MasterCostume::period>("period"),
        R::Field<&MasterCostume::flags>("flags"),
        R::Field<&MasterCostume::date>("date"),
    };
    return table;
}

std::optional<MasterCostume> MasterCostume::FromJson(const engine::JsonValue& row)
{
    MasterCostume costume;
    // A row that fails part way may have filled some fields, so the half-read costume is dropped
    // rather than returned.
    if (!reader().ReadJson(row, costume)) {
        return std::nullopt;
    }
    costume.initLicence(costume.licenceText);
    return costume;
}

MasterCostume MasterCostume::FromCache(const engine::SerialInfo& entry)
{
    MasterCostume costume;
    // Unlike the download, the cache read has no failure path here: the costume is returned in any
    // case, and an empty licence text gives the Unknown group.
    reader().ReadCache(entry, costume);
    costume.initLicence(costume.licenceText);
    return costume;
}

engine::SerialObject MasterCostume::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

void MasterCostume::initLicence(std::string_view text)
{
    // The callers pass a view of licenceText itself, so the text must be parsed before the
    // assignment below overwrites it; text must not be used after that.
    licence = text.empty() ? HumanData::Group::Unknown : EnumUtility::Parse<HumanData::Group>(text);
    // The cache holds the group's member name.
    licenceText = EnumUtility::ToString(licence);
}

CostumeTarget MasterCostume::Target() const
{
    // A missing target is parsed as an empty text.
    return EnumUtility::Parse<CostumeTarget>(target.value_or(""));
}

bool MasterCostume::IsAdult() const
{
    // Held in a local because each call of Target parses the text again.
    const CostumeTarget t = Target();
    return t == CostumeTarget::AdultMale || t == CostumeTarget::AdultFemale;
}

bool MasterCostume::IsChild() const
{
    const CostumeTarget t = Target();
    return t == CostumeTarget::ChildMale || t == CostumeTarget::ChildFemale;
}

uint8_t MasterCostume::HairVariant(int32_t style) const
{
    // The order of the member pointers is the style number less one: style 7 reads entry 6, which
    // is hair_7. A new style needs its place here and a higher HairStyleCount.
    static constexpr std::array<HairMember, HairStyleCount> hairs{
        &MasterCostume::hair_1,  &MasterCostume::hair_2,  &MasterCostume::hair_3,  &MasterCostume::hair_4,
        &MasterCostume::hair_5,  &MasterCostume::hair_6,  &MasterCostume::hair_7,  &MasterCostume::hair_8,
        &MasterCostume::hair_9,  &MasterCostume::hair_10, &MasterCostume::hair_11, &MasterCostume::hair_12,
        &MasterCostume::hair_13, &MasterCostume::hair_14, &MasterCostume::hair_15, &MasterCostume::hair_16,
    };
    if (style < 1 || style > HairStyleCount) {
        return 0;
    }
    return this->*hairs[static_cast<size_t>(style - 1)];
}

std::optional<std::string> MasterCostume::GetHairModelName(const std::optional<std::string>& baseName, uint8_t variant)
{
    // Variant 0 means that the costume has no model for this style, so no name is formed.
    if (!baseName || baseName->empty() || variant == 0) {
        return std::nullopt;
    }
    // to_string widens the byte to an int, so it prints as a number and not as a character. With
    // base "h", variant 7 gives "h07" and variant 123 gives "h123".
    const std::string digits = std::to_string(variant);
    return *baseName + (digits.size() < 2 ? "0" + digits : digits);
}

std::optional<std::string> MasterCostume::GetHairTextureName(const std::optional<std::string>& baseName, uint8_t variant)
{
    // Model and texture share one suffix rule; they differ in the prefix the caller hands in.
    return GetHairModelName(baseName, variant);
}

uint8_t MasterCostume::getHairNo(AppearanceData::HairType hairType) const
{
    const int32_t index = static_cast<int32_t>(hairType);
    // Hair types count from 0 and styles from 1: type 15 takes hair_16. Type 16 or a negative one
    // falls back to hair_1, whereas HairVariant itself would answer 0 for a style out of range.
    return HairVariant(index >= 0 && index < HairStyleCount ? index + 1 : 1);
}

std::optional<std::string> MasterCostume::GetHairModelName(AppearanceData::HairType hairType) const
{
    // The number is the one the texture name uses too, so a model and its texture end in the same
    // digits.
    return GetHairModelName(hairModelPrefix, getHairNo(hairType));
}

std::optional<std::string> MasterCostume::GetHairTextureName(AppearanceData::HairType hairType) const
{
    return GetHairTextureName(hairTexturePrefix, getHairNo(hairType));
}

ProfileData::FaceBaseType MasterCostume::CostumeTargetToFaceBaseType(CostumeTarget target)
{
    switch (target) {
    case CostumeTarget::AdultMale:
    case CostumeTarget::AdultFemale:
    case CostumeTarget::ChildMale:
    case CostumeTarget::ChildFemale:
        return ProfileData::FaceBaseType::Normal;
    // None, Baby and Imu end here, as does a value outside the enumeration.
    default:
        return ProfileData::FaceBaseType::Baby;
    }
}

ProfileData::FacePartsType MasterCostume::CostumeTargetToFacePartsType(CostumeTarget target)
{
    switch (target) {
    case CostumeTarget::AdultMale:
        return ProfileData::FacePartsType::AdultMale;
    case CostumeTarget::AdultFemale:
        return ProfileData::FacePartsType::AdultFemale;
    case CostumeTarget::ChildMale:
        return ProfileData::FacePartsType::ChildMale;
    case CostumeTarget::ChildFemale:
        return ProfileData::FacePartsType::ChildFemale;
    // Takes the same targets as the default of the face base, so a baby base goes with baby parts.
    default:
        return ProfileData::FacePartsType::Baby;
    }
}

const MasterCostume* MasterCostume::CvtItem2Costume(uint32_t itemId, ProfileData::SexCode sex)
{
    if (itemId == 0) {
        return nullptr;
    }
    const MasterItem* item = Master::GetItemRecord(itemId);
    if (!item) {
        return nullptr;
    }
    // The bar by sex is tested only when the sex is known; with Unknown the item goes on to the
    // checks below.
    if (sex != ProfileData::SexCode::Unknown && (item->IsCostume() || item->IsAccessory()) && item->TestDisableSex(sex)) {
        return nullptr;
    }
    if (item->Attribute() != ItemAttribute::Bag || !item->IsCostume()) {
        return nullptr;
    }
    // The item carries two costume ids as floats, the second for women; Unknown takes the first,
    // like men. A value of 62.9 gives costume 62 and 0.5 gives none. The range test is written as
    // a negation so that NaN fails it too, and its upper bound, 2 to the power of 32, keeps the
    // cast defined.
    const float value = sex == ProfileData::SexCode::Female ? item->EffectValue2() : item->EffectValue();
    // Truncation toward zero; values beyond the id range name no costume.
    if (!(value >= 1.0f && value < 4294967296.0f)) {
        return nullptr;
    }
    // Null here means that the item names a costume the table does not have.
    return Master::GetCostumeRecord(static_cast<uint32_t>(value));
}

bool MasterCostume::IsShowAccessory(AccessoryType type) const
{
    // A set bit hides the type: with permission 6, type 4 is hidden (6 & 4 is 4) and type 1 is
    // shown (6 & 1 is 0).
    return (permission & static_cast<uint32_t>(type)) == 0;
}

} // namespace kingdom
