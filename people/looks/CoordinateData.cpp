// CoordinateData: an outfit's entries and comparisons.
#include "people/looks/CoordinateData.h"

#include <algorithm>
#include <functional>

#include "people/looks/AccessoryData.h"
#include "people/looks/AppearanceData.h"

namespace kingdom {

// Keeps one outfit as two fixed arrays, five item ids and ten view entries, which the enum values
// index directly, so the enum numbers are also array positions and must stay in step with them.
// Reads and writes through an enum are bounds-checked, and the builders go through those same
// readers. Comparison comes in two strengths, the whole outfit or the items alone, while the hash
// covers the items and the name but not the view entries.
CoordinateData::CoordinateData(std::string name) : name(std::move(name)) {}

CoordinateData::CoordinateData(std::string name, std::span<const uint32_t> items, std::span<const uint32_t> views)
    : name(std::move(name))
{
    // The shorter side sets the length: three ids fill Glass, Shoulder and Head, and Hip and
    // Costume keep the 0 the array starts with.
    std::copy_n(items.begin(), std::min(items.size(), data.size()), data.begin());
    std::copy_n(views.begin(), std::min(views.size(), viewData.size()), viewData.begin());
}

uint32_t CoordinateData::Get(Type type) const
{
    const auto i = static_cast<size_t>(type);
    return i < data.size() ? data[i] : 0;
}

void CoordinateData::Set(Type type, uint32_t itemId)
{
    if (const auto i = static_cast<size_t>(type); i < data.size()) {
        data[i] = itemId;
    }
}

uint32_t CoordinateData::GetView(ViewType type) const
{
    const auto i = static_cast<size_t>(type);
    return i < viewData.size() ? viewData[i] : 0;
}

void CoordinateData::SetView(ViewType type, uint32_t value)
{
    if (const auto i = static_cast<size_t>(type); i < viewData.size()) {
        viewData[i] = value;
    }
}

std::shared_ptr<CoordinateData> CoordinateData::Copy() const
{
    return std::make_shared<CoordinateData>(name, data, viewData);
}

std::pair<uint32_t, std::shared_ptr<AccessoryData>> CoordinateData::GetCostumeAndAccessoryData() const
{
    auto accessory = std::make_shared<AccessoryData>();
    accessory->SetEquip(AccessoryType::Glass, Get(Type::Glass));
    accessory->SetEquip(AccessoryType::Head, Get(Type::Head));
    accessory->SetEquip(AccessoryType::Hip, Get(Type::Hip));
    accessory->SetEquip(AccessoryType::Shoulder, Get(Type::Shoulder));
    return {Get(Type::Costume), std::move(accessory)};
}

std::shared_ptr<AppearanceData> CoordinateData::GetAppearanceData() const
{
    const auto byte = [this](ViewType type) { return static_cast<uint8_t>(GetView(type)); };
    // The arguments are all bytes, so a swapped pair would still compile. HairColor fills the
    // first and the seventh place: a view value of 0x10B is cut to 11 in both.
    return std::make_shared<AppearanceData>(byte(ViewType::HairColor), byte(ViewType::SkinColor), byte(ViewType::Eyes),
                                            byte(ViewType::EyeBrow), byte(ViewType::Mouth), byte(ViewType::HairStyle),
                                            byte(ViewType::HairColor), byte(ViewType::Beard));
}

size_t CoordinateData::GetHashCode() const
{
    size_t items = 0;
    for (uint32_t id : data) {
        // Multiplying before adding makes the position count, so swapping two ids normally changes
        // the sum.
        items = items * 31 + std::hash<uint32_t>{}(id);
    }
    return (items * 397) ^ (std::hash<std::string>{}(name) * 397);
}

bool CoordinateData::Equals(const CoordinateData* other) const
{
    return other && (other == this || (name == other->name && data == other->data && viewData == other->viewData));
}

bool CoordinateData::EqualCoordinate(const CoordinateData* other) const
{
    return other && (other == this || data == other->data);
}

} // namespace kingdom
