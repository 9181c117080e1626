// Human: the farm's places: the feed trough, fodder, the orchard's fruit, basket and apple stock, the granary and the farm table.
#include "field/actors/Human.h"

#include "economy/DropData.h"
#include "economy/FruitData.h"
#include "field/zones/ZoneItemPlaces.h"
#include "people/profile/JobPointData.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Motion = AnimalData::WorkingMotions;

// Serves both as a test of the hand and as the filter handed to the item list.
bool isWheatSeed(const ItemData& item) { return item.Id() == ItemLabel::WheatSeed; }

// The player's choice of one of the bag's items that the match accepts, confirmed.
void chooseItem(AbstractRoot::ItemMatch match, AbstractRoot::ItemUseDelegate use)
{
    // Nothing is returned here: the chosen item comes back through the use delegate. Without a
    // root no list opens and the delegate is dropped.
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddItemSelectListPanel({}, {}, std::move(match), std::move(use), true, std::nullopt, std::nullopt, 0,
                                     std::nullopt, std::nullopt);
    }
}

} // namespace

// Starts filling an empty trough. True means the zone accepted the action, not that a motion runs:
// the player may just have been shown the item list, and another person without grass gets true
// with nothing started.
bool Human::startFeedAction(Zone* zone)
{
    HumanData* me = humanData();
    AnimalData* self = humanData();
    // The cast fails for a null zone as well as for another kind, so this one test covers both.
    // Existing info means the trough is already filled.
    if (!dynamic_cast<ZoneFeed*>(zone) || zone->IsExistInfo() || !me || !self) {
        return false;
    }
    const bool player = IsPlayer();
    // Others than the player take the grass from the bag by themselves; the player has to hold it
    // or pick it from the list below.
    if (!player && me->IsHaveItem(ItemLabel::LadaGrass)) {
        me->SetHandItem(ItemLabel::LadaGrass, true);
    }
    if (me->HandItemId() == ItemLabel::LadaGrass) {
        if (player) {
            self->StartShed();
        }
        playWorkingMotion(Motion::PutItem);
        playSE("se_wheatput");
    } else if (player) {
        chooseItem([](const ItemData& item) { return item.Id() == ItemLabel::LadaGrass; },
                   [this](const ItemData& item) { feedItemSelected(item); });
    }
    return true;
}

// Puts the choice in the hand before starting again, so the second pass finds the grass held and
// plays the motion instead of opening the list once more. The zone is looked up afresh, not
// remembered from the first pass.
void Human::feedItemSelected(const ItemData& item)
{
    HumanData* me = humanData();
    if (me && item.IsExist()) {
        me->SetHandItem(item, true);
        startFeedAction(CurrentActionZone());
    }
}

void Human::EndFeedAction()
{
    HumanData* me = humanData();
    Zone* zone = stayActionZone(WorldData::Tag::Feed);
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    // The conditions of the start are checked again, because the trough, the stay zone or the hand
    // can have changed while the motion ran.
    if (!zone || zone->IsExistInfo() || !me || !drops || me->HandItemId() != ItemLabel::LadaGrass) {
        return;
    }
    // The job point depends on a drop really being made; a null result leaves the trough empty and
    // earns nothing.
    if (std::shared_ptr<DropData::DropInfo> drop = drops->Drop(humanData(), zone->ItemPoint(), ItemLabel::LadaGrass,
                                                               DropData::Kind::Feed)) {
        zone->SetInfo(std::move(drop));
        me->AddJobPoint(JobPointData::Type::Feed);
    }
    // Runs after a failed drop too, so the shown hand item is brought up to date in both cases.
    refreshHandItem();
}

bool Human::startFodderAction(Zone* zone)
{
    AnimalData* self = humanData();
    if (!zone || !self || !isCanFodderAction()) {
        return false;
    }
    if (IsPlayer()) {
        self->StartFodder();
    }
    playWorkingMotion(Motion::WorkMiddle);
    playSE("se_wheatset");
    return true;
}

// Asks for no zone: once the motion has ended, the grass is fetched wherever the person stands.
void Human::EndFodderAction()
{
    if (HumanData* me = humanData()) {
        me->GetLadaGrass();
    }
}

// Unlike the trough, this answers false when it opens the item list, since no motion has begun
// then. The true comes from the second call, made by basketItemSelected.
bool Human::startFruitAction(Zone* zone)
{
    HumanData* me = humanData();
    AnimalData* self = humanData();
    if (!zone || !me || !self || !FruitData::TestGetFruit(me)) {
        return false;
    }
    const bool player = IsPlayer();
    // The empty basket in hand is demanded of the player alone; for others TestGetFruit is enough.
    if (!player || me->HandItemId() == ItemLabel::EmptyBasket) {
        if (player) {
            self->StartFruit();
        }
        playWorkingMotion(Motion::WorkMiddle);
        return true;
    }
    chooseItem([](const ItemData& item) { return item.Type() == ItemType::Basket; },
               [this](const ItemData& item) { basketItemSelected(item); });
    return false;
}

// The basket must be in the hand before the restart, as startFruitAction looks there to decide
// between motion and list.
void Human::basketItemSelected(const ItemData& item)
{
    HumanData* me = humanData();
    if (me && item.IsExist()) {
        me->SetHandItem(item, true);
        startFruitAction(CurrentActionZone());
    }
}

void Human::EndFruitAction()
{
    HumanData* me = humanData();
    // The order of the conditions matters: GetFruit does the picking and must run for the player
    // too, so IsPlayer comes last. Others then go from fruit to apple stock to basket and back to
    // fruit, each end routine starting the next job.
    if (me && FruitData::GetFruit(me) && !IsPlayer()) {
        me->StartStockApple();
        resetFrozenTimer();
    }
}

bool Human::startBasketAction(Zone* zone)
{
    HumanData* me = humanData();
    if (!zone || !me || !FruitData::TestGetBasket(me)) {
        return false;
    }
    if (IsPlayer()) {
        me->StartBasket();
    }
    playWorkingMotion(Motion::WorkMiddle);
    // The hand is emptied after TestGetBasket has judged the person, so that test still sees what
    // was held.
    me->RemoveHandItem(true);
    return true;
}

void Human::EndBasketAction()
{
    HumanData* me = humanData();
    // As with the fruit, GetBasket comes before the IsPlayer test so that the player receives the
    // basket as well.
    if (me && FruitData::GetBasket(me) && !IsPlayer()) {
        me->StartFruit();
        resetFrozenTimer();
    }
}

bool Human::startStockAppleAction(Zone* zone)
{
    if (!zone || !FruitData::IsEnable() || !isCanDelivery(WorldData::Tag::StockApple)) {
        return false;
    }
    startDelivery(zone);
    return true;
}

// The delivery is ended first and for everybody. The next job follows only while FruitData is
// still enabled; otherwise the round of fruit, stock and basket stops here.
void Human::EndStockAppleAction()
{
    HumanData* me = humanData();
    endDelivery(WorldData::Tag::StockApple);
    if (me && !IsPlayer() && FruitData::IsEnable()) {
        me->StartBasket();
        resetFrozenTimer();
    }
}

// Once the zone is a granary and the person has data, the answer is true, even when GetActionType
// finds nothing to do.
bool Human::startGranaryAction(Zone* zone)
{
    auto* granary = dynamic_cast<ZoneGranary*>(zone);
    HumanData* me = humanData();
    if (!granary || !me) {
        return false;
    }
    switch (granary->GetActionType(me)) {
    case ZoneGranary::ActionType::DeliveryWheat:
        startDelivery(zone);
        return true;
    case ZoneGranary::ActionType::TakeWheatSeed:
        if (IsPlayer()) {
            me->StartGranary();
        }
        playWorkingMotion(Motion::WorkMiddle);
        // Frees the hand for the seed that EndGranaryAction puts there when the motion is over.
        me->RemoveHandItem(true);
        playSE("se_pickdung");
        break;
    default:
        break;
    }
    return true;
}

void Human::EndGranaryAction()
{
    auto* granary = dynamic_cast<ZoneGranary*>(stayActionZone(WorldData::Tag::Granary));
    HumanData* me = humanData();
    if (!granary || !me) {
        return;
    }
    // The action type is asked anew rather than carried over from the start, so what happens
    // follows the state at the end of the motion.
    switch (granary->GetActionType(me)) {
    case ZoneGranary::ActionType::DeliveryWheat:
        endDelivery(WorldData::Tag::Granary);
        break;
    case ZoneGranary::ActionType::TakeWheatSeed:
        // The seed goes into the bag first and is then taken in hand from there.
        me->AddItem(ItemLabel::WheatSeed, 1);
        me->SetHandItem(ItemLabel::WheatSeed, true);
        if (me->IsFarmer()) {
            me->AddJobPoint(JobPointData::Type::GetWheatSeed);
        }
        break;
    default:
        break;
    }
}

// The table's state and the person decide among four actions. Taking and putting need a motion and
// are completed in EndFarmTableAction; buying is completed without one.
bool Human::startFarmTableAction(Zone* zone)
{
    auto* table = dynamic_cast<ZoneFarmTable*>(zone);
    HumanData* me = humanData();
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    if (!table || !me) {
        return false;
    }
    const bool player = IsPlayer();
    switch (table->GetActionType(me)) {
    case ZoneFarmTable::ActionType::TakeWheat:
        if (player) {
            me->StartFarmTable();
        }
        playWorkingMotion(Motion::WorkMiddle);
        me->RemoveHandItem(true);
        break;
    case ZoneFarmTable::ActionType::DeliveryWheat:
        // A person other than the player who holds no barley takes BarleyB if the bag has it, and
        // otherwise Barley. With neither, no motion starts although the method still answers true.
        if (!player && !me->HandItem().IsBarley()) {
            if (me->IsHaveItem(ItemLabel::BarleyB)) {
                me->SetHandItem(ItemLabel::BarleyB, true);
            } else if (me->IsHaveItem(ItemLabel::Barley)) {
                me->SetHandItem(ItemLabel::Barley, true);
            }
        }
        if (me->HandItem().IsBarley()) {
            if (player) {
                me->StartFarmTable();
            }
            playWorkingMotion(Motion::WorkMiddle);
        } else if (player) {
            chooseItem([](const ItemData& item) { return item.IsBarley(); },
                       [this](const ItemData& item) { selectedFarmTableItem(item); });
        }
        break;
    case ZoneFarmTable::ActionType::BuyWheatSeed:
        // The player's purchase waits for the panel, which calls finishedFarmTableBuyItem. Others
        // buy at once in the lines below.
        if (player) {
            openDropItemBuyPanel(zone, &Human::finishedFarmTableBuyItem);
            break;
        }
        // A purchase that took no price leaves the seed on the table.
        if (drops && zone->Info() && drops->BuyWheatSeed(me, zone->ItemPoint(), true) >= 0) {
            // The item id is read from the zone's info, so this has to come before the info is
            // cleared. A price of 0 counts as bought; a negative one does not.
            me->SetHandItem(zone->Info()->ItemId(), true);
            zone->SetInfo(nullptr);
        }
        break;
    case ZoneFarmTable::ActionType::PutWheatSeed:
        if (!player && !isWheatSeed(me->HandItem()) && me->IsHaveItem(ItemLabel::WheatSeed)) {
            me->SetHandItem(ItemLabel::WheatSeed, true);
        }
        if (isWheatSeed(me->HandItem())) {
            if (player) {
                me->StartFarmTable();
            }
            playWorkingMotion(Motion::WorkMiddle);
            playSE("se_pickdung");
        } else if (player) {
            // The chosen seed comes back through selectedFarmTableItem, which runs this method
            // again with the seed in hand.
            chooseItem(isWheatSeed, [this](const ItemData& item) { selectedFarmTableItem(item); });
        }
        break;
    default:
        break;
    }
    return true;
}

void Human::selectedFarmTableItem(const ItemData& item)
{
    HumanData* me = humanData();
    if (me && item.IsExist()) {
        me->SetHandItem(item, true);
        startFarmTableAction(CurrentActionZone());
    }
}

void Human::finishedFarmTableBuyItem(AbstractPanel* panel)
{
    // The zone is looked up again when the purchase is made; if the player no longer stays at the
    // table, nothing is bought.
    Zone* zone = stayActionZone(WorldData::Tag::FarmTable);
    HumanData* me = humanData();
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    if (!zone || !zone->Info() || !me || !drops) {
        return;
    }
    // An own share of the drop keeps its item id readable after the purchase, whatever becomes of
    // the zone's copy.
    const std::shared_ptr<DropData::DropInfo> info = zone->Info();
    // No price taken: the goods are gone or the money does not cover them; the table keeps its drop.
    if (drops->BuyWheatSeed(me, zone->ItemPoint(), true) < 0) {
        return;
    }
    me->SetHandItem(info->ItemId(), true);
    if (AbstractRoot* root = AbstractRoot::Find()) {
        // The effect's callback can run after the panel is gone, so it captures a Ref and checks
        // it instead of keeping the raw pointer.
        engine::Ref<AbstractPanel> buyPanel(panel);
        root->AddCoinEffectPanel(false, true, false, [buyPanel] {
            if (AbstractPanel* open = buyPanel.Get()) {
                open->Close();
            }
        });
    }
    // Clearing the table does not depend on the effect: it happens even when there is no root to
    // show it.
    zone->SetInfo(nullptr);
}

void Human::EndFarmTableAction()
{
    auto* table = dynamic_cast<ZoneFarmTable*>(stayActionZone(WorldData::Tag::FarmTable));
    HumanData* me = humanData();
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    if (!table || !me || !drops) {
        return;
    }
    // Buying has no case here, as it is already settled when the action starts or when the panel's
    // button is pressed.
    switch (table->GetActionType(me)) {
    case ZoneFarmTable::ActionType::PutWheatSeed:
        // Whatever the store call returns becomes the table's info, so a null result would leave
        // the table empty.
        table->SetInfo(drops->StoreWheatSeed(me, table->ItemPoint()));
        refreshHandItem();
        break;
    case ZoneFarmTable::ActionType::DeliveryWheat:
        table->SetInfo(drops->StoreBarley(me, table->ItemPoint()));
        refreshHandItem();
        break;
    case ZoneFarmTable::ActionType::TakeWheat:
        // The table is cleared only if barley was really handed over; otherwise it keeps its drop.
        if (const std::shared_ptr<DropData::DropInfo> barley = drops->GetBarley(me, table->ItemPoint())) {
            me->SetHandItem(barley->ItemId(), true);
            table->SetInfo(nullptr);
        }
        break;
    default:
        break;
    }
}

} // namespace kingdom
