// AppearanceData: a person's looks in eight bytes (hair, skin, face parts, beard) and its saved record.
#pragma once

#include <cstdint>
#include <memory>

namespace kingdom {

// Inheritance, random looks, the JSON text and the hair assets join with the looks of citizens;
// the record and its readings are here.
class AppearanceData {
public:
    AppearanceData() = default;
    AppearanceData(uint8_t orgHairCol, uint8_t skinCol, uint8_t eyes, uint8_t eyeBrow, uint8_t mouth, uint8_t hair,
                   uint8_t hairCol, uint8_t beard)
        : orgHairCol(orgHairCol), skinCol(skinCol), eyes(eyes), eyeBrow(eyeBrow), mouth(mouth), hair(hair),
          hairCol(hairCol), beard(beard)
    {
    }

    uint8_t OriginalHairColor() const { return orgHairCol; }
    uint8_t SkinColor() const { return skinCol; }
    uint8_t Eyes() const { return eyes; }
    uint8_t EyeBrow() const { return eyeBrow; }
    uint8_t Mouth() const { return mouth; }
    uint8_t HairStyle() const { return hair; }
    uint8_t CustomHairColor() const { return hairCol; }
    uint8_t CurrentBeard() const { return beard; }
    bool IsCustomHairColor() const { return orgHairCol != hairCol; }

    // The eight bytes in field order, without range checks on reading.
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
