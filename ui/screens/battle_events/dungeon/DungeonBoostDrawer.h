// DungeonBoostDrawer: one kind of boost the player's run carries, with its item and a count, on the dungeon's heads-up panel.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/PartyManager.h"
#include "core/util/EnumTable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class UILabel;
}

namespace kingdom {

enum class ItemType : int32_t;

// Fields: {"Type": "<BoostType member>", "label": "<path>"} (the count label; without it, the first
// label among the object's children).
class DungeonBoostDrawer : public engine::Component {
public:
#define KINGDOM_DUNGEON_BOOST_TYPE(X)                                                                              \
    X(Treasure, 0) X(StatusBoost, 1) X(ExpBoost, 2) X(EnemyAvoid, 3) X(TrapAvoid, 4) X(Regenerate, 5)
    KINGDOM_ENUM_IN_CLASS(BoostType, int32_t, KINGDOM_DUNGEON_BOOST_TYPE)
#undef KINGDOM_DUNGEON_BOOST_TYPE
    static constexpr int32_t BoostTypeCount = 6;
    // The count of an unlimited boost.
    static constexpr std::string_view unlimitedText = "\xE2\x88\x9E";

    std::string_view TypeName() const override { return "DungeonBoostDrawer"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Binds once to the player's party and refreshes.
    void Initialize();
    bool IsInitialize() const { return static_cast<bool>(partyData); }
    bool IsActive() const;
    void Reflesh();

    BoostType Type = BoostType::Treasure;
    // The item type of the boost kind (None for Treasure).
    static ItemType itemType(BoostType type);
    engine::UILabel* Label() const { return label.Get(); }

private:
    const PartyManager::PartyData::PartyMember* member() const;

    std::string labelPath;
    engine::Ref<engine::UILabel> label;
    std::shared_ptr<PartyManager::PartyData> partyData;
    uint32_t memberId = 0;
};

} // namespace kingdom
