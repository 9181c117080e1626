// MasterDungeon: one row of the dungeon table: area, stages, items, difficulty, entry licence and opening window, with the dungeon categories.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "master/MasterJson.h"
#include "world/areas/AreaName.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

// Who may enter a dungeon.
#define KINGDOM_DUNGEON_LICENSE(X)                                                                    \
    X(All, 0) X(Adult, 1) X(AdultNotTraveler, 2) X(Fighter, 3) X(Knight, 4) X(Striker, 5) X(Gunner, 6) \
    X(PlayerOnly, 7) X(DragonSlayer, 8) X(Invittes, 9)
KINGDOM_ENUM(DungeonLicense, int32_t, KINGDOM_DUNGEON_LICENSE)
#undef KINGDOM_DUNGEON_LICENSE

class MasterDungeon {
public:
    static constexpr std::string_view SerialTypeName = "MasterDungeon";

#define KINGDOM_MASTER_DUNGEON_CATEGORIES(X) X(None, 0) X(NorthForest, 1) X(Mountain, 2) X(OldCity, 3) X(Challenge, 4)
    KINGDOM_ENUM_IN_CLASS(Categories, int32_t, KINGDOM_MASTER_DUNGEON_CATEGORIES)
#undef KINGDOM_MASTER_DUNGEON_CATEGORIES

    MasterDungeon() = default;
    // Every key is optional; nullopt when a number does not read or a value is no JSON string. The
    // area comes as its member name (no member: unknown, with the label error recorded).
    static std::optional<MasterDungeon> FromJson(const engine::JsonValue& row);
    // The cache entry keeps the area as its number; the category is not kept.
    static MasterDungeon FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    // The areas of a category; empty for None and any other value.
    static std::span<const AreaName> GetCategoryAreas(Categories category);

    uint32_t Id() const { return id; }
    AreaName Area() const { return area; }
    const std::string& Name() const { return name; }
    uint32_t StageNum() const { return stageNum; }
    // 0: the dungeon is disabled.
    uint32_t FirstStageId() const { return firstStageId; }
    uint32_t DustItemId() const { return dustItemId; }
    uint32_t SwapItemId() const { return swapItemId; }
    uint8_t Difficulty() const { return difficulty; }
    const std::string& Description() const { return description; }
    const std::string& BegDate() const { return begDate; }
    const std::string& EndDate() const { return endDate; }
    const std::string& Date() const { return date; }

    // The category whose area list holds the dungeon's area, found once; None when no list holds it
    // (searched again at the next request).
    Categories Category() const;
    // "★" repeated difficulty times.
    std::string DifficultyText() const;
    // The licence text parsed each time: All without a text; a text that is no member gives All and
    // records the label error.
    DungeonLicense License() const;
    // The system text that names the licence; none for a value outside the list.
    std::optional<std::string> LicenseText() const;
    // Open when either date is empty; otherwise begDate <= now < endDate as texts of the
    // server-corrected now ("yyyy-MM-dd HH:mm:ss"). Open without a game-system object.
    bool IsActiveDate() const;

private:
    static const MasterRowReader<MasterDungeon>& reader();

    mutable Categories category = Categories::None;
    uint32_t id = 0;
    AreaName area = AreaName::unknown;
    std::string name;
    uint32_t stageNum = 0;
    uint32_t firstStageId = 0;
    uint32_t dustItemId = 0;
    uint32_t swapItemId = 0;
    uint8_t difficulty = 0;
    std::string description;
    std::string license;
    std::string begDate;
    std::string endDate;
    std::string date;
};

} // namespace kingdom
