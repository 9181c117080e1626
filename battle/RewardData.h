// RewardData: one article a dungeon party gathered and has not yet received, apart so that a battle can hold its reward without the party registry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/util/EnumTable.h"
#include "economy/ArticleData.h"
#include "master/ArticleType.h"

namespace kingdom {

// One article gathered on a run and not yet received.
class RewardData {
public:
#define KINGDOM_REWARD_TREASURE_TYPES(X) X(None, 0) X(Normal, 1) X(Monster, 2) X(Imu, 3)
    KINGDOM_ENUM_IN_CLASS(TreasureTypes, int32_t, KINGDOM_REWARD_TREASURE_TYPES)
#undef KINGDOM_REWARD_TREASURE_TYPES

    RewardData() = default;
    RewardData(ArticleType type, uint32_t id, int32_t num, TreasureTypes treasureType)
        : type(type), id(id), num(num), treasureType(static_cast<int32_t>(treasureType))
    {
    }

    ArticleType Type() const { return type; }
    uint32_t Id() const { return id; }
    int32_t Num() const { return num; }
    int32_t TreasureType() const { return treasureType; }
    ArticleData Data() const { return ArticleData(type, id, num); }
    // The name of the item, weapon or skill row; none for money or a missing row.
    std::optional<std::string> GetName() const;
    // An item reward whose item is of the interior type.
    bool IsRewardInterior() const;
    // For an item reward of at least one: the row's explore points (point type Explore) or event
    // points, times the count; otherwise 0.
    int32_t ExplorePoint() const;
    int32_t EventPoint() const;

    // type (byte), id (uint32), num (int32), treasureType (int32).
    void Save5792() const;
    static RewardData Load5792();

    bool operator==(const RewardData&) const = default;

private:
    ArticleType type = ArticleType::Item;
    uint32_t id = 0;
    int32_t num = 0;
    int32_t treasureType = 0;
};

} // namespace kingdom
