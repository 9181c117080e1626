// CoordinateData: one saved outfit: the costume and four accessory items with a snapshot of how the wearer looked.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "core/util/EnumTable.h"

namespace kingdom {

class AccessoryData;
class AppearanceData;

class CoordinateData {
public:
#define KINGDOM_COORDINATE_TYPE(X) X(Glass, 0) X(Shoulder, 1) X(Head, 2) X(Hip, 3) X(Costume, 4)
    KINGDOM_ENUM_IN_CLASS(Type, int32_t, KINGDOM_COORDINATE_TYPE)
#undef KINGDOM_COORDINATE_TYPE

#define KINGDOM_COORDINATE_VIEW_TYPE(X)                                                              \
    X(ViewCostume, 0) X(BaseType, 1) X(PartsType, 2) X(HairColor, 3) X(HairStyle, 4) X(Beard, 5)       \
    X(EyeBrow, 6) X(Eyes, 7) X(Mouth, 8) X(SkinColor, 9)
    KINGDOM_ENUM_IN_CLASS(ViewType, int32_t, KINGDOM_COORDINATE_VIEW_TYPE)
#undef KINGDOM_COORDINATE_VIEW_TYPE

    static constexpr size_t ItemCount = 5;
    static constexpr size_t ViewCount = 10;

    // Zero items and view entries with the name (never null).
    explicit CoordinateData(std::string name);
    // Copies as many item ids and view entries as both sides hold.
    CoordinateData(std::string name, std::span<const uint32_t> data, std::span<const uint32_t> viewData);

    const std::string& Name() const { return name; }
    const std::array<uint32_t, ItemCount>& Data() const { return data; }
    const std::array<uint32_t, ViewCount>& ViewData() const { return viewData; }
    // An index outside the array reads 0 and writes nothing.
    uint32_t Get(Type type) const;
    void Set(Type type, uint32_t itemId);
    uint32_t GetView(ViewType type) const;
    void SetView(ViewType type, uint32_t value);
    std::shared_ptr<CoordinateData> Copy() const;

    // The costume item id and a new accessory set wearing the four accessory entries.
    std::pair<uint32_t, std::shared_ptr<AccessoryData>> GetCostumeAndAccessoryData() const;
    // Looks built from the view entries (each cut to a byte); the hair colour is both the original
    // and the current one.
    std::shared_ptr<AppearanceData> GetAppearanceData() const;

    // Same name, every item id and every view entry.
    bool Equals(const CoordinateData* other) const;
    // Every item id equal (name and view ignored).
    bool EqualCoordinate(const CoordinateData* other) const;
    // From the item ids and the name, so equal outfits hash equal.
    size_t GetHashCode() const;

private:
    std::string name;
    std::array<uint32_t, ItemCount> data{};
    std::array<uint32_t, ViewCount> viewData{};
};

} // namespace kingdom
