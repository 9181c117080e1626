// DungeonMainPanel: the three one-tap shortcut items (single heal, heal-all, trap avoidance), their use and the panel's own item use.
#include <algorithm>

#include "battle/DungeonData.h"
#include "core/util/EngineUtility.h"
#include "field/DungeonController.h"
#include "master/Master.h"
#include "master/MasterTrap.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/dungeon/DungeonMainPanel.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using PartyMember = PartyManager::PartyData::PartyMember;

// Chooses, shows and spends the three one-tap items. refleshShortcutItems picks the first
// candidate of each kind and puts it in its drawer; a tap reads the item back from that drawer,
// checks that the player still holds it and uses it, after a confirmation where one is needed. Use
// ends in closeMenu, which fills the shortcuts again from the changed bag. Healing items work
// through trap rows: their effect value is the id of a trap, and applying that trap heals.
const MasterTrap* trapOf(const ItemData& item)
{
    return Master::GetTrapRecord(static_cast<uint32_t>(EngineUtility::FloatToInt(item.EffectValue())));
}

// The unlimited count (-1) sorts after every limited one.
int64_t trapAvoidKey(const ItemData& item)
{
    const int32_t value = EngineUtility::FloatToInt(item.EffectValue());
    // The result is 64 bits wide so that the unlimited key lies above every int32_t count: 10
    // gives 10, -1 gives INT64_MAX, and the item with 10 comes first.
    return value == -1 ? INT64_MAX : value;
}

} // namespace

std::vector<ItemData> DungeonMainPanel::healCandidates(const HumanData& player, TrapRange range, const PartyMember& target)
{
    std::vector<ItemData> items = player.FindBagItemList([range](const ItemData& item) { return item.IsAddHP(range); });
    // The gain is asked of a copy, so that nothing is applied to the member.
    PartyMember probe = target;
    std::vector<std::pair<int32_t, ItemData>> keyed;
    keyed.reserve(items.size());
    for (const ItemData& item : items) {
        const MasterTrap* trap = trapOf(item);
        // An item whose trap row is missing is kept with the key 0 and not dropped, so the list
        // has as many entries as the bag search found.
        keyed.emplace_back(trap ? probe.Trap(*trap, true) : 0, item);
    }
    // The stable sort leaves items with equal gain in bag order. Gains of 30 and 80 put the item
    // worth 30 in front, which is the one the shortcut offers.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    items.clear();
    for (const auto& [gain, item] : keyed) {
        items.push_back(item);
    }
    return items;
}

const PartyMember* DungeonMainPanel::healAllTarget(const DungeonController& dungeon)
{
    const PartyMember* lowest = nullptr;
    for (const PartyMember* pm : dungeon.PartyMembers()) {
        // Members at full HP are passed over, so null means that nobody needs healing, and the
        // heal-all shortcut then stays hidden.
        if (!pm || !pm->IsActive() || pm->IsMaxHP()) {
            continue;
        }
        // The strict comparison keeps the earlier member on a tie: two at one half leave the
        // first, while a second one at one quarter replaces it.
        if (!lowest || pm->NowHPPersent() < lowest->NowHPPersent()) {
            lowest = pm;
        }
    }
    return lowest;
}

std::vector<ItemData> DungeonMainPanel::trapAvoidCandidates(const HumanData& player)
{
    std::vector<ItemData> items =
        player.FindBagItemList([](const ItemData& item) { return item.Type() == ItemType::TrapAvoid; });
    std::stable_sort(items.begin(), items.end(),
                     [](const ItemData& a, const ItemData& b) { return trapAvoidKey(a) < trapAvoidKey(b); });
    return items;
}

void DungeonMainPanel::showShortcut(ItemInfoDrawer* info, const ItemData& item)
{
    if (!info) {
        return;
    }
    info->GetGameObject().SetActive(item.IsExist());
    // The drawer is filled even with an empty item. Hiding it alone would leave the old item
    // behind, and heldShortcutItem would still find it.
    info->Initialize(item);
}

void DungeonMainPanel::refleshShortcutItems()
{
    const DungeonController* c = dungeon();
    const HumanData* player = playerData();
    // All three begin empty, so a missing controller or player, or no suitable item, ends with the
    // drawer hidden.
    ItemData single;
    ItemData all;
    ItemData avoid;
    if (c && player) {
        if (const PartyMember* me = c->Player(); me && !me->IsMaxHP()) {
            const std::vector<ItemData> list = healCandidates(*player, TrapRange::PC, *me);
            single = list.empty() ? ItemData() : list.front();
        }
        // The gain is measured on the neediest member only, although the item works on the whole
        // party.
        if (const PartyMember* target = healAllTarget(*c)) {
            const std::vector<ItemData> list = healCandidates(*player, TrapRange::All, *target);
            all = list.empty() ? ItemData() : list.front();
        }
        const DungeonData* run = c->DungeonData();
        // Without run data no avoidance is known to be active, so an item is offered. While one is
        // active the shortcut stays hidden.
        if (!run || !run->IsTrapAvoid()) {
            const std::vector<ItemData> list = trapAvoidCandidates(*player);
            avoid = list.empty() ? ItemData() : list.front();
        }
    }
    showShortcut(HealSingleItemInfo(), single);
    showShortcut(HealAllItemInfo(), all);
    showShortcut(TrapAvoidItemInfo(), avoid);
}

std::optional<ItemData> DungeonMainPanel::heldShortcutItem(ItemInfoDrawer* info)
{
    if (!info || !info->Item().IsExist()) {
        return std::nullopt;
    }
    const HumanData* player = playerData();
    // Counted as the bag lists it, the source that filled the shortcut: charges items live in the
    // account's store, not in the stored stacks.
    if (UiUtility::OwnedCount(player, info->Item().id) < 1) {
        // Used up elsewhere since the shortcuts were filled: nothing is used for free.
        refleshShortcutItems();
        return std::nullopt;
    }
    // Returned by value, so the caller's item stays the same when the shortcuts are refilled
    // during its use.
    return info->Item();
}

void DungeonMainPanel::useHealShortcut(ItemInfoDrawer* info)
{
    if (!isIdle()) {
        return;
    }
    const std::optional<ItemData> item = heldShortcutItem(info);
    if (!item) {
        return;
    }
    // Charges items ask for confirmation first and are used only from the callback; other items
    // are used at once on the tap.
    if (item->IsCharges()) {
        if (AbstractRoot* root = Root()) {
            engine::Ref<DungeonMainPanel> self(this);
            root->AddItemUseConfirmPanel(
                *item,
                [self](const ItemData& used) {
                    if (DungeonMainPanel* p = self.Get()) {
                        p->useHealItem(used);
                    }
                },
                item->UseConfirmText(), item->UseButtonText(), std::nullopt, nullptr, std::nullopt, nullptr);
        }
    } else {
        useHealItem(*item);
    }
    playSE("se_ok");
}

void DungeonMainPanel::UseHealSingleItemButtonClick() { useHealShortcut(HealSingleItemInfo()); }

void DungeonMainPanel::UseHealAllItemButtonClick() { useHealShortcut(HealAllItemInfo()); }

// Always asks first, unlike the heal shortcuts, and the confirmed item goes to useBoostItem
// because avoidance runs as a boost and not as a trap.
void DungeonMainPanel::UseTrapAvoidItemButtonClick()
{
    if (!isIdle()) {
        return;
    }
    const std::optional<ItemData> item = heldShortcutItem(TrapAvoidItemInfo());
    if (!item) {
        return;
    }
    if (AbstractRoot* root = Root()) {
        engine::Ref<DungeonMainPanel> self(this);
        root->AddItemUseConfirmPanel(
            *item,
            [self](const ItemData& used) {
                if (DungeonMainPanel* p = self.Get()) {
                    p->useBoostItem(used);
                }
            },
            item->UseConfirmText(), item->UseButtonText(), std::nullopt, nullptr, std::nullopt, nullptr);
    }
    playSE("se_ok");
}

void DungeonMainPanel::useHealItem(const ItemData& item)
{
    if (!item.IsExist()) {
        return;
    }
    // The effect value of a Regenerate item is a strength, not a trap id, so it has to leave
    // before trapOf reads it.
    if (item.Type() == ItemType::Regenerate) {
        useBoostItem(item);
        return;
    }
    DungeonController* c = dungeon();
    // Both the trap row and the controller are needed before anything is applied or taken. An item
    // that names no row keeps its count.
    if (const MasterTrap* trap = trapOf(item); trap && c) {
        c->Trap(trap, 0);
        if (HumanData* player = playerData()) {
            player->AddItem(item.id, -1);
        }
    }
    closeMenu();
}

void DungeonMainPanel::useBoostItem(const ItemData& item)
{
    if (!item.IsExist()) {
        return;
    }
    // The count is not lowered here, since UseBoostItem takes the item itself. The sound marks
    // success, while the menu closes either way.
    if (DungeonController* c = dungeon(); c && c->UseBoostItem(item.id)) {
        playSE("se_weaponmake");
    }
    closeMenu();
}

} // namespace kingdom
