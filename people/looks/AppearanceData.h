// AppearanceData: a person's looks in eight bytes (hair, skin, face parts, beard), how they are inherited or drawn, their JSON text and saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"

namespace kingdom {

class HairColorData;
class HumanData;

// The stored values are kept as read or given (a record or text may hold values past the ranges
// below); only the setters clamp. Readers that use a value as an index must check it themselves.
class AppearanceData {
public:
#define KINGDOM_APPEARANCE_SKIN_COLORS(X) X(Caucasian, 0) X(Asia, 1) X(Latin, 2) X(Brown, 3)
    KINGDOM_ENUM_IN_CLASS(SkinColors, uint8_t, KINGDOM_APPEARANCE_SKIN_COLORS)
#undef KINGDOM_APPEARANCE_SKIN_COLORS

#define KINGDOM_APPEARANCE_HAIR_TYPE(X)                                                              \
    X(HairStyle01, 0) X(HairStyle02) X(HairStyle03) X(HairStyle04) X(HairStyle05) X(HairStyle06)     \
    X(HairStyle07) X(HairStyle08) X(HairStyle09) X(HairStyle10) X(HairStyle11) X(HairStyle12)        \
    X(HairStyle13) X(HairStyle14) X(HairStyle15) X(HairStyle16)
    KINGDOM_ENUM_IN_CLASS(HairType, uint8_t, KINGDOM_APPEARANCE_HAIR_TYPE)
#undef KINGDOM_APPEARANCE_HAIR_TYPE

#define KINGDOM_APPEARANCE_BEARD_TYPE(X) X(None, 0) X(Mustache, 1) X(Chin, 2) X(Full, 3)
    KINGDOM_ENUM_IN_CLASS(BeardType, uint8_t, KINGDOM_APPEARANCE_BEARD_TYPE)
#undef KINGDOM_APPEARANCE_BEARD_TYPE

    // Original hair colours; white is the colour of old age and is never drawn or inherited.
    static constexpr uint8_t HairColorWhite = 0;
    static constexpr uint8_t HairColorBrown = 1;
    static constexpr uint8_t HairColorBlack = 2;
    static constexpr uint8_t HairColorRed = 3;
    static constexpr uint8_t HairColorGold = 4;
    static constexpr uint8_t HairColorAsh = 5;
    static constexpr uint8_t HairColorOrange = 6;
    static constexpr uint8_t HairColorBlue = 7;
    static constexpr uint8_t HairColorGreen = 8;
    static constexpr int32_t CountOriginalHairColor = 9;
    static constexpr int32_t CountCustomHairColor = 32;
    static constexpr int32_t CountEyes = 30;
    static constexpr int32_t CountEyeBrow = 30;
    static constexpr int32_t CountMouth = 30;
    // Face shapes come in groups of five; a child's shape stays in the group of one parent's.
    static constexpr int32_t CountParts = 5;
    static constexpr int32_t CountInheritedParts = 6;
    // Hair styles drawn at random.
    static constexpr int32_t CountHairStyle = 8;
    static const int32_t CountSkinColor;
    static const int32_t CountBeard;
    // The fixed faces of the tavern and the library staff.
    static constexpr uint8_t TavernFace = 30;
    static constexpr uint8_t LibraryFace = 31;

    // All zero (the reader fills it).
    AppearanceData() = default;
    // Stored as given, without range checks.
    AppearanceData(uint8_t orgHairCol, uint8_t skinCol, uint8_t eyes, uint8_t eyeBrow, uint8_t mouth, uint8_t hair,
                   uint8_t hairCol, uint8_t beard)
        : orgHairCol(orgHairCol), skinCol(skinCol), eyes(eyes), eyeBrow(eyeBrow), mouth(mouth), hair(hair),
          hairCol(hairCol), beard(beard)
    {
    }
    // The current hair colour is the original one; no beard.
    AppearanceData(uint8_t orgHairCol, uint8_t skinCol, uint8_t eyes, uint8_t eyeBrow, uint8_t mouth, uint8_t hair)
        : AppearanceData(orgHairCol, skinCol, eyes, eyeBrow, mouth, hair, orgHairCol, 0)
    {
    }
    // The looks of a newborn of these parents (each trait from one parent, drawn at even odds);
    // a missing parent or parent's looks reads as all zero.
    AppearanceData(const HumanData* mother, const HumanData* father);
    // The JSON text form; an unusable text gives random looks, a missing member is drawn.
    explicit AppearanceData(std::string_view json);
    AppearanceData(const AppearanceData& copy) = default;
    AppearanceData& operator=(const AppearanceData&) = default;

    // New random looks: hair 1..8, any skin, shapes 0..29, hair style 0..7, no beard.
    static std::shared_ptr<AppearanceData> CreateRandom();

    uint8_t OriginalHairColor() const { return orgHairCol; }
    // Clamped to 1..8; also becomes the current colour.
    void SetOriginalHairColor(int32_t value);
    uint8_t SkinColor() const { return skinCol; }
    void SetSkinColor(int32_t value);
    uint8_t Eyes() const { return eyes; }
    void SetEyes(int32_t value);
    uint8_t EyeBrow() const { return eyeBrow; }
    void SetEyeBrow(int32_t value);
    uint8_t Mouth() const { return mouth; }
    void SetMouth(int32_t value);
    uint8_t HairStyle() const { return hair; }
    // Clamped to 0..CountCustomHairStyle() - 1.
    void SetHairStyle(int32_t value);
    uint8_t CustomHairColor() const { return hairCol; }
    void SetCustomHairColor(int32_t value);
    uint8_t CurrentBeard() const { return beard; }
    void SetCurrentBeard(int32_t value);
    // Dyed (or turned white): the current colour differs from the original.
    bool IsCustomHairColor() const { return orgHairCol != hairCol; }

    // A man without a beard grows one with a chance of 1 in 16; true when the beard changed.
    bool OnChangeAdultBeard();
    // The fixed staff faces, written past the setters' clamps.
    void SetupTavern();
    void SetupLibrary();

    // {"orgHairCol":"1",...}: the eight fields in record order, each value a decimal text.
    std::string ToJsonString() const;

    // How many hair styles a player may choose: the second effect value of item 2502 clamped to
    // 12..16, 12 without that item.
    static int32_t CountCustomHairStyle();

    // The colour name for 0..8; none otherwise.
    static std::optional<std::string> GetHairColorText(int32_t hairColor);
    // The number shown for a skin colour or hair style: value + 1.
    static std::string GetSkinColorText(int32_t skinColor);
    static std::string GetHairStyleText(int32_t hairType);
    // The beard name for 0..3; none otherwise.
    static std::optional<std::string> GetBeardText(int32_t beardType);
    // "beard_" and the beard number; the hair colour does not change the texture.
    static std::string GetBeardTextureName(int32_t beardType, int32_t hairColor);
    // The hair model and texture that costume row cosId gives for the hair style; none without
    // the row.
    static std::optional<std::string> GetHairModelName(uint32_t cosId, HairType hairType);
    static std::optional<std::string> GetHairTextureName(uint32_t cosId, HairType hairType);
    // The colour set of a current hair colour, from the 32 sets of "HairColor" read on first use
    // (tried again while the resource is missing); none for a number without a set.
    static std::shared_ptr<const HairColorData> GetHairColorData(int32_t hairColor);
    // Forgets the colour sets, so the next lookup reads the resource again.
    static void ResetResource();

    // The eight bytes in field order; the reader keeps them without range checks.
    void Save5792() const;
    static std::shared_ptr<AppearanceData> Load5792();

    bool operator==(const AppearanceData&) const = default;

private:
    uint8_t orgHairCol = 0;
    uint8_t skinCol = 0;
    uint8_t eyes = 0;
    uint8_t eyeBrow = 0;
    uint8_t mouth = 0;
    uint8_t hair = 0;
    uint8_t hairCol = 0;
    uint8_t beard = 0;
};

} // namespace kingdom
