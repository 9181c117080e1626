// Human: the bazaar stall and the dining tables: putting goods out, buying, putting food on a table and eating it, the morning meal at home.
#include "field/actors/Human.h"

#include "economy/DropData.h"
#include "field/AreaController.h"
#include "field/effects/Effect.h"
#include "field/zones/ZoneItemPlaces.h"
#include "field/zones/ZoneTable.h"
#include "master/Master.h"
#include "master/MasterFood.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/TutorialData.h"
#include "ui/framework/lists/Filter.h"
#include "ui/framework/lists/Sort.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/shops/DropItemBuyPanel.h"
#include "world/areas/AreaData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Motion = AnimalData::WorkingMotions;

// Returns a non-owning pointer into the zone's drop, or null when the zone holds none. Use it
// before SetInfo replaces or clears that drop.
const GamePoint* dropPoint(const Zone& zone) { return zone.Info() ? zone.Info()->Point().get() : nullptr; }

// The purchase panel closes when the coin effect that follows a purchase closes.
void showPayment(AbstractPanel* panel)
{
    if (AbstractRoot* root = AbstractRoot::Find()) {
        // The callback runs later, when the panel may already be gone, so it holds a Ref and tests
        // it instead of keeping a raw pointer.
        engine::Ref<AbstractPanel> buyPanel(panel);
        root->AddCoinEffectPanel(false, true, false, [buyPanel] {
            if (AbstractPanel* open = buyPanel.Get()) {
                open->Close();
            }
        });
    }
}

} // namespace

// True means that the zone is a stall and the actor has its data, not that goods changed hands:
// opening a list or a failed purchase also returns true.
bool Human::startBazaarAction(Zone* zone)
{
    auto* bazaar = dynamic_cast<ZoneBazaar*>(zone);
    HumanData* me = humanData();
    AnimalData* self = humanData();
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    if (!bazaar || !me || !self) {
        return false;
    }
    const bool player = IsPlayer();
    switch (bazaar->GetActionType(me)) {
    case ZoneBazaar::ActionType::Put: {
        const ItemData hand = me->HandItem();
        // Only the motion starts here; the drop is stored later by EndSaleBazaarAction. With an
        // empty hand or an item the stall does not accept, the player gets a list and any other
        // human does nothing.
        if (hand.IsExist() && hand.IsStoreBazaar()) {
            if (player) {
                self->StartSaleBazaar();
            }
            playWorkingMotion(Motion::WorkMiddle);
            playSE("se_pickdung");
        } else if (player) {
            if (AbstractRoot* root = AbstractRoot::Find()) {
                // The chosen item goes through selectedBazaarItem, which puts it in the hand and
                // calls this method again, so the second pass can take the branch above.
                root->AddItemSelectListPanel(
                    Filter::BazaarFilterArray(), Sort::BazaarSortArray(),
                    [](const ItemData& item) { return item.IsStoreBazaar(); },
                    [this](const ItemData& item) { selectedBazaarItem(item); }, false, std::nullopt, std::nullopt, 0,
                    std::nullopt, std::nullopt);
            }
        }
        break;
    }
    case ZoneBazaar::ActionType::Buy:
        if (player) {
            // The player's purchase is completed by finishedBazaarBuyItem once the panel reports
            // back; nothing is paid or taken here.
            openDropItemBuyPanel(zone, &Human::finishedBazaarBuyItem);
            break;
        }
        // A result of 0 counts as a failure here, while Take and the player's purchase refuse only
        // negative results.
        if (!drops || !zone->Info() || drops->BuyBazaar(me, dropPoint(*zone), true) < 1) {
            // A failed purchase is tried again rather than given up.
            self->StartBuyItemBazaar();
            break;
        }
        // The id must be read before SetInfo(nullptr), because the zone's info is what supplies
        // it.
        me->SetHandItem(zone->Info()->ItemId(), true);
        zone->SetInfo(nullptr);
        me->GoHome();
        break;
    case ZoneBazaar::ActionType::Take:
        if (drops && zone->Info() && drops->BuyBazaar(me, dropPoint(*zone), true) >= 0) {
            me->SetHandItem(zone->Info()->ItemId(), true);
            zone->SetInfo(nullptr);
        }
        break;
    default:
        break;
    }
    return true;
}

void Human::selectedBazaarItem(const ItemData& item)
{
    HumanData* me = humanData();
    if (me && item.IsExist()) {
        me->SetHandItem(item, true);
        // The zone is looked up afresh since the human may have moved while the list was open;
        // startBazaarAction returns false if it is no longer a stall.
        startBazaarAction(CurrentActionZone());
    }
}

// The member pointer names the step that runs after the purchase, so the same panel can serve
// different zones. The Ref makes a late callback do nothing once the human is gone.
void Human::openDropItemBuyPanel(Zone* zone, void (Human::*bought)(AbstractPanel*))
{
    AbstractRoot* root = AbstractRoot::Find();
    if (!root || !zone) {
        return;
    }
    engine::Ref<Human> self(this);
    root->AddDropItemBuyPanel(zone->Info(), [self, bought](DropItemBuyPanel* panel) {
        if (Human* actor = self.Get()) {
            (actor->*bought)(panel);
        }
    });
}

// Time has passed with the panel open, so the stall and its drop are checked again, and any
// missing piece ends the purchase before money is touched.
void Human::finishedBazaarBuyItem(AbstractPanel* panel)
{
    Zone* zone = stayActionZone(WorldData::Tag::Bazaar);
    HumanData* me = humanData();
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    if (!zone || !zone->Info() || !me || !drops) {
        return;
    }
    // Copied before BuyBazaar so that the item handed over does not depend on the drop's state
    // after the sale.
    const uint32_t what = zone->Info()->ItemId();
    // No price taken: the goods are gone or the money does not cover them; the stall keeps its drop.
    if (drops->BuyBazaar(me, dropPoint(*zone), true) < 0) {
        return;
    }
    me->SetHandItem(what, true);
    showPayment(panel);
    zone->SetInfo(nullptr);
}

// Second half of the Put action. The zone and the hand display change only if StoreBazaar returns
// a drop; otherwise both stay as they were.
void Human::EndSaleBazaarAction()
{
    Zone* zone = stayActionZone(WorldData::Tag::Bazaar);
    HumanData* me = humanData();
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    if (!zone || !me || !drops) {
        return;
    }
    if (std::shared_ptr<DropData::DropInfo> drop = drops->StoreBazaar(me, zone->ItemPoint(), me->HandItemId())) {
        zone->SetInfo(std::move(drop));
        refreshHandItem();
    }
}

bool Human::IsCanEatTableFood(const ItemData& item)
{
    const HumanData* me = humanData();
    return me && item.IsExist() && item.IsCanEatTableFood(*me);
}

// True means that food was put down or a meal began. Opening the player's list returns false,
// since nothing has happened at the table yet.
bool Human::startTableAction(Zone* zone)
{
    auto* table = dynamic_cast<ZoneTable*>(zone);
    HumanData* me = humanData();
    AnimalData* self = humanData();
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    if (!table || !me || !self) {
        return false;
    }
    const bool player = IsPlayer();
    switch (table->GetActionType(me)) {
    case ZoneTable::ActionType::PutFood: {
        const ItemData hand = me->HandItem();
        if (IsCanEatTableFood(hand) && drops) {
            // The local copy of the hand item supplies the id, and the drop is created before the
            // item leaves the hand.
            zone->SetInfo(drops->Drop(self, zone->ItemPoint(), hand.Id(), DropData::Kind::Food));
            me->RemoveHandItem(true);
            playSE("se_foodput");
            if (!player) {
                // Other humans go straight on: the zone, which now has its drop set, is asked for
                // its action again, so putting and eating can follow in one call.
                startTableAction(zone);
            }
            return true;
        }
        if (player) {
            if (AbstractRoot* root = AbstractRoot::Find()) {
                const engine::Ref<Human> human(this);
                root->AddItemFusionListPanel(FusionPlace::Handicraft, false, true, [human](const ItemData& item) {
                    if (Human* h = human.Get()) {
                        h->selectedTableItem(item);
                    }
                });
            }
        } else {
            // The bag is searched with the same food test as the hand above, so an item found here
            // can be put on the table when selectedTableItem calls back.
            const ItemData food = me->FindBagItem(
                [this](const ItemData& item) { return item.Count() >= 1 && IsCanEatTableFood(item); });
            selectedTableItem(food);
        }
        return false;
    }
    case ZoneTable::ActionType::EatFood: {
        if (player) {
            self->StartEatFoodTable();
        }
        // The dish's effect value serves as the key of its food record. An empty table or an
        // unknown key gives null, and no meal starts.
        const MasterFood* food =
            zone->Info() ? Master::GetFoodRecord(static_cast<uint32_t>(zone->Info()->Item().EffectValue())) : nullptr;
        if (!food) {
            return false;
        }
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        // While the eat event is still open for a human who has arrived home, the dish is taken
        // off the table and the dinner wait begins instead of the eating motion.
        if (info && !info->IsEndEatEvent(me) && me->IsArrivedHome() && AreaController::Instance()) {
            eraseTableFood(zone);
            beginWaitDinner();
            return true;
        }
        // This is only the show; the food is consumed in EndTableAction.
        playWorkingMotion(Motion::SitDownEat);
        if (engine::Transform* top = TopTarget()) {
            Effect::Create(food->EffectName(), top->GetGameObject().Layer(), top, false);
        }
        if (food->SE()) {
            playSE(*food->SE());
        }
        return true;
    }
    default:
        return false;
    }
}

// The id is saved before Pickup and the hand is filled only if Pickup succeeds, but the zone is
// cleared in both cases.
void Human::eraseTableFood(Zone* zone)
{
    HumanData* me = humanData();
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    if (!zone || !zone->Info() || !me || !drops) {
        return;
    }
    const uint32_t what = zone->Info()->ItemId();
    if (drops->Pickup(me, dropPoint(*zone))) {
        me->SetHandItem(what, true);
    }
    zone->SetInfo(nullptr);
}

void Human::selectedTableItem(const ItemData& item)
{
    HumanData* me = humanData();
    // The table action is repeated only if the hand accepted the item; otherwise it would start
    // again with the old hand item.
    if (me && item.IsExist() && me->SetHandItem(item, true)) {
        startTableAction(CurrentActionZone());
    }
}

void Human::EndTableAction()
{
    auto* table = dynamic_cast<ZoneTable*>(stayActionZone(WorldData::Tag::Table));
    HumanData* me = humanData();
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    // The action is asked for again because the table may have changed during the motion. If it is
    // no longer EatFood, only the hand display is refreshed.
    if (table && me && drops && table->GetActionType(me) == ZoneTable::ActionType::EatFood) {
        // Copied before FoodEat and SetInfo(nullptr), as the harvest check below still needs to
        // know what was eaten.
        const ItemData dish = table->Info() ? table->Info()->Item() : ItemData::None();
        // FoodEat takes a shared owner. The unchecked cast holds because the pointer comes from a
        // HumanData.
        const std::shared_ptr<HumanData> eater = std::static_pointer_cast<HumanData>(me->shared_from_this());
        if (drops->FoodEat(eater, table->ItemPoint())) {
            const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
            const bool harvestDay = info && info->Today() && info->Today()->IsHarvestDay();
            // All three conditions are needed for the fortune: the pub, harvest day and a
            // thanksgiving dish. The same dish eaten in the pub on another day leads to the
            // tutorial call instead.
            if (AreaData::CurrentAreaType() == AreaData::AreaType::Pub && harvestDay && dish.IsThanksGivingDish()) {
                table->StartFortune(me, IsPlayer());
            } else if (const std::shared_ptr<TutorialData>& tutorial = WorldData::TutorialInfo()) {
                tutorial->Panel(me, TutorialData::ID::EatFood, nullptr, true);
            }
            table->SetInfo(nullptr);
        }
    }
    refreshHandItem();
}

} // namespace kingdom
