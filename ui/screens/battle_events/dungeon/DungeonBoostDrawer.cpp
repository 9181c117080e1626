// DungeonBoostDrawer: binding to the player's party, whether the boost is carried, and its item and count.
#include "ui/screens/battle_events/dungeon/DungeonBoostDrawer.h"

#include "battle/DungeonData.h"
#include "core/util/EnumUtility.h"
#include "economy/ItemData.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows one boost kind of the player's dungeon run: its item through an ItemInfoDrawer and, for
// some kinds, a count on a label. Initialize binds to the player's party and then draws; IsActive
// and Reflesh read the run through that binding. Nothing here redraws by itself after that, so
// Reflesh must be called when item or count changes. Treasure is the exception among the kinds: it
// has no boost item and counts the member's rewards.
void DungeonBoostDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    std::string type;
    if (engine::Fields::Read(fields, "Type", type)) {
        Type = EnumUtility::Parse<BoostType>(type);
    }
    engine::Fields::Read(fields, "label", labelPath);
}

ItemType DungeonBoostDrawer::itemType(BoostType type)
{
    switch (type) {
    case BoostType::StatusBoost:
        return ItemType::StatusBoost;
    case BoostType::ExpBoost:
        return ItemType::ExpBoost;
    case BoostType::EnemyAvoid:
        return ItemType::EnemyAvoid;
    case BoostType::TrapAvoid:
        return ItemType::TrapAvoid;
    case BoostType::Regenerate:
        return ItemType::Regenerate;
    // Treasure has no item type and falls out to None.
    case BoostType::Treasure:
        break;
    }
    return ItemType::None;
}

void DungeonBoostDrawer::Initialize()
{
    // Once bound, further calls neither search nor redraw. If no party was found, partyData stays
    // null and a later call tries again.
    if (partyData) {
        return;
    }
    const HumanData* player = WorldData::PlayerData();
    const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys();
    partyData = player && parties ? parties->Find(player->ManId()) : nullptr;
    if (partyData) {
        // Must be set before Reflesh, which finds the Treasure member by this id.
        memberId = player->ManId();
        Reflesh();
    }
}

const PartyManager::PartyData::PartyMember* DungeonBoostDrawer::member() const
{
    return partyData ? partyData->FindMember(memberId) : nullptr;
}

bool DungeonBoostDrawer::IsActive() const
{
    // Treasure counts as active even with no party bound.
    if (Type == BoostType::Treasure) {
        return true;
    }
    const DungeonData* run = partyData ? partyData->Data() : nullptr;
    return run && run->IsBoostItem(itemType(Type));
}

void DungeonBoostDrawer::Reflesh()
{
    if (!label) {
        if (!labelPath.empty()) {
            if (engine::GameObject* o = GetGameObject().FindChild(labelPath)) {
                label = o->GetComponent<engine::UILabel>();
            }
        }
        // Also covers a path that leads to no object or to one without a label.
        if (!label) {
            label = GetGameObject().GetComponentInChildren<engine::UILabel>(true);
        }
    }
    const DungeonData* run = partyData ? partyData->Data() : nullptr;
    // With no run, or for Treasure, the drawer gets the empty item, which replaces one drawn
    // before.
    const ItemData item = run && Type != BoostType::Treasure ? run->GetBoostItem(itemType(Type)) : ItemData::None();
    if (ItemInfoDrawer* drawer = GetGameObject().GetComponent<ItemInfoDrawer>()) {
        drawer->Initialize(item);
    }
    std::string text;
    int32_t count = 0;
    bool counted = false;
    if (Type == BoostType::Treasure) {
        const PartyManager::PartyData::PartyMember* pm = member();
        count = pm ? pm->RewardCount() : 0;
        counted = true;
    } else if (Type == BoostType::EnemyAvoid || Type == BoostType::TrapAvoid) {
        count = run ? run->GetBoostCount(itemType(Type)) : 0;
        counted = true;
    }
    // StatusBoost, ExpBoost and Regenerate are not counted, so their label is cleared. EnemyAvoid
    // with 3 left shows "3", without a run "0", and the unlimited value shows unlimitedText.
    if (counted) {
        text = count == MasterItem::BoostCountUnlimited ? std::string(unlimitedText) : std::to_string(count);
    }
    if (engine::UILabel* l = label.Get()) {
        l->SetText(text);
    }
}

} // namespace kingdom
