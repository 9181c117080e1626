// MasterItemFusion: one crafting recipe: the item made from up to two materials, at which work place and rank, offered under which conditions.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "master/MasterItem.h"
#include "master/MasterJson.h"
#include "world/calendar/GameDate.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

// The kind of work place that makes a recipe.
#define KINGDOM_FUSION_PLACE(X) \
    X(None, 0) X(Kitchen, 1) X(Loom, 2) X(Craft, 3) X(Medicine, 4) X(Cheese, 5) X(Perfume, 6) X(Handicraft, 7)
KINGDOM_ENUM(FusionPlace, int32_t, KINGDOM_FUSION_PLACE)
#undef KINGDOM_FUSION_PLACE

#define KINGDOM_FUSION_RANK(X) X(None, 0) X(A, 1) X(B, 2) X(C, 3) X(D, 4) X(Adult, 5) X(Child, 6)
KINGDOM_ENUM(FusionRank, int32_t, KINGDOM_FUSION_RANK)
#undef KINGDOM_FUSION_RANK

class MasterItemFusion {
public:
    static constexpr std::string_view SerialTypeName = "MasterItemFusion";

    MasterItemFusion() = default;
    // Every key is optional; nullopt when a number does not read or a value is no JSON string.
    static std::optional<MasterItemFusion> FromJson(const engine::JsonValue& row);
    static MasterItemFusion FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t Id() const { return id; }
    uint32_t FinishedItemId() const { return finishedItemId; }
    uint32_t MaterialItemId_1() const { return materialItemId_1; }
    uint16_t MaterialNum_1() const { return materialNum_1; }
    // 0 for a recipe of one material.
    uint32_t MaterialItemId_2() const { return materialItemId_2; }
    uint16_t MaterialNum_2() const { return materialNum_2; }
    uint8_t Tab() const { return tab; }
    int32_t CountryLevel() const { return countryLevel; }
    // 0: no quest needs to be completed.
    uint32_t FinishedQuestId() const { return finishedQuestId; }
    uint8_t Fatigue() const { return fatigue; }
    const std::optional<std::string>& Date() const { return date; }

    // The item rows of the ids, looked up on first read and then kept (a miss is looked up again
    // on the next read). A kept row stays valid even when the item table replaces it.
    const MasterItem* FinishedItem() const { return remembered(finishedItem, finishedItemId); }
    const MasterItem* MaterialItem_1() const { return remembered(materialItem_1, materialItemId_1); }
    const MasterItem* MaterialItem_2() const { return remembered(materialItem_2, materialItemId_2); }

    // The texts read on each use: an empty, absent or unknown name gives None.
    FusionPlace Place() const;
    FusionRank Rank() const;
    GameDate::Season Season() const;
    bool TestRank(FusionRank fusionRank) const { return Rank() == fusionRank; }

private:
    static const MasterRowReader<MasterItemFusion>& reader();
    static const MasterItem* remembered(std::shared_ptr<const MasterItem>& slot, uint32_t itemId);

    uint32_t id = 0;
    uint32_t finishedItemId = 0;
    mutable std::shared_ptr<const MasterItem> finishedItem;
    uint32_t materialItemId_1 = 0;
    mutable std::shared_ptr<const MasterItem> materialItem_1;
    uint16_t materialNum_1 = 0;
    uint32_t materialItemId_2 = 0;
    mutable std::shared_ptr<const MasterItem> materialItem_2;
    uint16_t materialNum_2 = 0;
    uint8_t tab = 0;
    std::optional<std::string> place;
    std::optional<std::string> rank;
    int32_t countryLevel = 0;
    uint32_t finishedQuestId = 0;
    std::optional<std::string> season;
    uint8_t fatigue = 0;
    std::optional<std::string> date;
};

} // namespace kingdom
