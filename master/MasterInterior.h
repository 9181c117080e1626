// MasterInterior: one row of the interior table: a furniture item's model object, placement slot kind and turning step.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "master/MasterJson.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

class MasterInterior {
public:
    static constexpr std::string_view SerialTypeName = "MasterInterior";

    // The kind of placement slot an item fits; a slot takes an item only when its category is not
    // None and equals the item's.
#define KINGDOM_MASTER_INTERIOR_CATEGORY(X)                                                          \
    X(None, 0) X(Plant, 1) X(Wall, 2) X(Window, 3) X(Mantlepiece, 4) X(Tabletop, 5) X(FigureM, 6) X(FigureL, 7)
    KINGDOM_ENUM_IN_CLASS(Category, int32_t, KINGDOM_MASTER_INTERIOR_CATEGORY)
#undef KINGDOM_MASTER_INTERIOR_CATEGORY

    MasterInterior() = default;
    // "item_id", "prefab", "category" and "date" are required; nullopt without one of them, when a
    // number does not read or a value is no JSON string.
    static std::optional<MasterInterior> FromJson(const engine::JsonValue& row);
    static MasterInterior FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t ItemId() const { return itemId; }
    const std::string& PrefabName() const { return prefabName; }
    Category InteriorType() const { return category; }
    const std::string& Date() const { return date; }
    // Degrees turned per placing step: code 1 gives 90, 2 gives 180, 3 gives 0, anything else 45.
    int32_t Rotate() const;

private:
    static const MasterRowReader<MasterInterior>& reader();

    uint32_t itemId = 0;
    std::string prefabName;
    Category category = Category::None;
    std::string date;
    int32_t rotate = 0;
};

} // namespace kingdom
