// Human: the held item: putting it down, picking drops up, the item-get motion with the bag limit, eating the held lunch, and furniture.
#include "field/actors/Human.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "field/AreaController.h"
#include "field/Zone.h"
#include "field/effects/Effect.h"
#include "field/zones/ZoneInterior.h"
#include "field/zones/ZoneItemPlaces.h"
#include "master/Master.h"
#include "master/MasterFood.h"
#include "master/MasterItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "ui/framework/TutorialData.h"
#include "ui/framework/lists/Sort.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Code = ActionData::ActionCode;
using Motion = AnimalData::WorkingMotions;

} // namespace

// ---- Putting the held item down ----

bool Human::IsCanPutItemAction()
{
    HumanData* me = humanData();
    if (!me || !me->IsStanding() || !me->HandItem().IsExist()) {
        return false;
    }
    // The player is held back only by a drop already at this place, while any other human must be
    // outside every zone.
    return IsPlayer() ? !IsStayZoneTag(WorldData::Tag::DropItem) : !IsStayZone();
}

bool Human::StartPutItemAction()
{
    HumanData* me = humanData();
    const ItemData held = me ? me->HandItem() : ItemData::None();
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    // The item with ladaGrassItemId cannot be put down, whoever holds it.
    if (!held.IsExist() || held.Id() == ladaGrassItemId || !drops) {
        return false;
    }
    // The drop is registered before the motion starts, so a refused Add leaves the human free with
    // the item still in hand.
    const std::shared_ptr<DropData::DropInfo> drop = drops->Add(me, me->NowPoint().get(), held.Id());
    if (!drop) {
        return false;
    }
    me->StartPutItem();
    // The new drop travels with the motion, and EndPutItemAction takes a drop to place it in the
    // field.
    me->SetWorkingMotion(Motion::PutItem, drop, Code::PutItem);
    return true;
}

// The drop may be null: then nothing is added to the field and no effect appears, but the hand
// display is still updated and the sound plays.
void Human::EndPutItemAction(const std::shared_ptr<DropData::DropInfo>& drop)
{
    if (AreaController* controller = AreaController::Instance(); controller && drop) {
        controller->AddDropItem(drop);
    }
    UpdateHandItem();
    // An effect is created only for a drop that has a point. It gets no transform to follow, so
    // its position is set by hand below.
    if (Effect* effect = drop && drop->Point() ? Effect::Create(std::string("putitem"), GetGameObject().Layer(), nullptr, false)
                                             : nullptr) {
        effect->GetTransform().SetPosition(drop->Point()->Point());
    }
    playAnimalSE("se_put");
}

// ---- Picking a drop up ----

bool Human::startDropItemAction(Zone* zone)
{
    HumanData* me = humanData();
    auto* dropZone = dynamic_cast<ZoneDropItem*>(zone);
    // Feed is refused here, as is any zone that is not a dropped item.
    if (!me || !dropZone || dropZone->Kind() == DropData::Kind::Feed) {
        return false;
    }
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    if (!drops) {
        return false;
    }
    // Copied now because the zone is destroyed further down and the alert and the hand both need
    // the id.
    const uint32_t itemId = dropZone->ItemId();
    // Droppings are swept first, which empties the hand and gives no new item. If sweeping fails,
    // the same id falls through to the ordinary Pickup in the next condition.
    if (itemId == ladaDroppingsItemId && drops->Sweeping(me, dropZone->Point())) {
        me->RemoveHandItem(true);
    } else if (!drops->Pickup(me, dropZone->Point())) {
        // Only the player is told, and only when one more of this item would pass the limit; other
        // failed pickups end silently.
        if (IsPlayer() && me->IsLimitStackItem(itemId, 1)) {
            if (AbstractRoot* root = AbstractRoot::Find()) {
                root->AddAlertPanel(AbstractRoot::AlertType::Normal,
                                    StringExt::FormatText(SystemTextExt::Text(SystemText::ItemLimitHave), {ItemData(itemId, 1).Name()}),
                                    AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::OK), &GetGameObject(),
                                                            "alertOKButtonClick", true, AtlasImage::button_foot_green,
                                                            false, true),
                                    std::nullopt, true);
            }
        }
        return false;
    } else {
        // The old hand item is removed before the picked one takes its place.
        me->RemoveHandItem(true);
        me->SetHandItem(itemId, false);
    }
    // The human must let go of the zone before it is destroyed, or its list of zones would keep a
    // dead entry.
    RemoveStayZone(zone);
    // Fetched while the zone still exists. Only the zone component is destroyed now; the object
    // itself stays visible during the motion until EndDropItemAction destroys it.
    engine::GameObject* dropObject = &zone->GetGameObject();
    engine::Destroy(zone);
    if (IsPlayer()) {
        me->StartPickupItem();
    }
    me->SetWorkingMotion(Motion::PickupItem, dropObject, Code::PickupItem);
    return true;
}

void Human::EndDropItemAction(engine::GameObject* dropObject)
{
    if (dropObject) {
        engine::Destroy(dropObject);
    }
    playAnimalSE("se_pickdung");
    UpdateHandItem();
}

// ---- Item get ----

void Human::StartItemGetAction(const ItemData& item, bool motionOn, std::optional<int32_t> count)
{
    HumanData* me = humanData();
    if (!me || !item.IsExist()) {
        return;
    }
    // The count serves only this limit test and defaults to 1. For example, a count of 3 asks
    // whether three more would pass the limit.
    if (me->IsLimitStackItem(item.Id(), count.value_or(1))) {
        dropItemLimit(item);
        // With motionOn false the caller's current animation is left alone, both here and on
        // success.
        if (motionOn) {
            StandAnimation();
        }
        return;
    }
    me->SetHandItem(item, true);
    if (motionOn) {
        me->SetWorkingMotion(item.IsHighQuality() ? Motion::RareItemGet : Motion::NormalItemGet, item, Code::ItemGet);
    }
    showItemGet(item);
}

// Unlike StartItemGetAction, this makes no limit check: the caller has already decided through
// dropFlag. In that case only the message is shown, and DropItemLimit is not called from here.
void Human::StartItemGetAction2(const ItemData& item, bool dropFlag, bool setHandItem)
{
    HumanData* me = humanData();
    if (!me) {
        return;
    }
    if (dropFlag) {
        itemLimitDropMessage(item);
        StandAnimation();
        return;
    }
    // The motion and the notice run even when the hand is to stay as it is.
    if (setHandItem) {
        me->SetHandItem(item, true);
    }
    me->SetWorkingMotion(item.IsHighQuality() ? Motion::RareItemGet : Motion::NormalItemGet, item, Code::ItemGet);
    showItemGet(item);
}

// The overflow is handed to the human's data for any actor, while the message that follows appears
// for the player alone.
void Human::dropItemLimit(const ItemData& item)
{
    if (HumanData* me = humanData(); me && item.IsExist()) {
        me->DropItemLimit(item);
    }
    itemLimitDropMessage(item);
}

void Human::itemLimitDropMessage(const ItemData& item)
{
    if (!IsPlayer()) {
        return;
    }
    AreaRoot* root = areaRoot();
    if (AreaMainPanel* hud = root ? root->MainPanel() : nullptr) {
        hud->ShowMicroAlert(StringExt::FormatText(SystemTextExt::Text(SystemText::ItemLimitDrop), {item.Name()}));
    }
}

void Human::showItemGet(const ItemData& item)
{
    if (!IsPlayer()) {
        return;
    }
    if (AreaRoot* root = areaRoot()) {
        root->ShowItemGet(item);
    }
}

// ---- Eating the held lunch ----

bool Human::IsCanEatLunchAction()
{
    HumanData* me = humanData();
    // Sitting is allowed as well as standing, so a lunch can be eaten on a chair.
    if (!me || (!me->IsStanding() && !me->IsSitting())) {
        return false;
    }
    const ItemData held = me->HandItem();
    return held.IsExist() && me->IsUseItem(held.Id(), true);
}

bool Human::StartEatLunchAction()
{
    if (!IsCanEatLunchAction()) {
        return false;
    }
    HumanData* me = humanData();
    const ItemData held = me->HandItem();
    // Posture is read before StartEatLunch and SetWorkingMotion, so neither can influence which
    // eating motion is chosen.
    const bool seated = me->IsSitting();
    me->StartEatLunch();
    me->SetWorkingMotion(seated ? Motion::SitDownEat : Motion::StandEat, {}, Code::None);
    const MasterItem* row = held.Item();
    // The record only supplies the effect and the sound; an item without one is still eaten, just
    // without them.
    const MasterFood* food =
        row ? Master::GetFoodRecord(static_cast<uint32_t>(EngineUtility::FloatToInt(row->EffectValue()))) : nullptr;
    if (food) {
        if (const std::optional<std::string> effect = food->EffectName()) {
            AddEffectToTop(*effect);
        }
        if (food->SE()) {
            playAnimalSE(*food->SE());
        }
    }
    return true;
}

void Human::EndEatLunchAction()
{
    HumanData* me = humanData();
    // The check is repeated because the hand or the posture may have changed during the motion; if
    // it fails, nothing is consumed.
    if (me && IsCanEatLunchAction()) {
        const ItemData held = me->HandItem();
        // One piece is used up: the effect is applied first, then the count is reduced by 1. The
        // local copy keeps the id valid through both calls.
        me->EatItem(held.Id());
        me->AddItem(held.Id(), -1);
        if (held.Type() != ItemType::StatusUp && WorldData::TutorialInfo()) {
            WorldData::TutorialInfo()->Panel(me, TutorialData::ID::EatFood, nullptr, true);
        }
        // Saving comes last so that the meal's effect and the reduced count are stored together.
        WorldData::SavePC(true, true);
    }
    UpdateHandItem();
}

// ---- Furniture ----

bool Human::startInteriorAction(Zone* zone)
{
    HumanData* me = humanData();
    auto* spot = dynamic_cast<ZoneInterior*>(zone);
    // Furniture is the player's business only; other humans get false.
    if (!spot || !IsPlayer() || !me) {
        return false;
    }
    std::string sound;
    switch (spot->GetActionType(me)) {
    case ZoneInterior::ActionType::Pickup:
        sound = "se_pick";
        break;
    case ZoneInterior::ActionType::Store:
        // A hand item that does not fit the spot opens the list instead of storing. True is
        // returned because the action was handled, even though no motion has started.
        if (!spot->IsMatchHandInterior(me)) {
            // The player chooses a piece of the spot's kind; the choice comes back here.
            if (AbstractRoot* root = AbstractRoot::Find()) {
                engine::Ref<Human> self(this);
                root->AddItemSelectListPanel(
                    {}, Sort::InteriorSortArray(), InteriorFilter(spot),
                    [self](const ItemData& item) {
                        if (Human* human = self.Get()) {
                            human->interiorItemSelected(item);
                        }
                    },
                    true, std::nullopt, std::nullopt, 0, std::nullopt, std::nullopt);
            }
            return true;
        }
        sound = "se_put";
        break;
    default:
        return false;
    }
    // Asked for both picking up and storing, before any state changes. A refusal stops the action
    // but still counts as handled.
    if (!UiUtility::Item().CheckRemoveDropItem(AbstractRoot::Find(), &GetGameObject(), "alertCloseButtonClick",
                                               spot->Info())) {
        return true;
    }
    me->StartInterior();
    me->SetWorkingMotion(Motion::WorkMiddle, {}, Code::None);
    playAnimalSE(sound);
    return true;
}

void Human::interiorItemSelected(const ItemData& item)
{
    HumanData* me = humanData();
    // The spot's action restarts only if the hand accepted the piece, which then goes through the
    // match test again.
    if (me && item.IsExist() && me->SetHandItem(item, true)) {
        startInteriorAction(CurrentActionZone());
    }
}

void Human::EndInteriorAction()
{
    HumanData* me = humanData();
    auto* spot = dynamic_cast<ZoneInterior*>(GetStayInteriorZone());
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    if (!spot || !me || !drops) {
        return;
    }
    // The furniture changes hands here, at the end of the motion, and the action is decided anew
    // from the current spot and hand.
    switch (spot->GetActionType(me)) {
    case ZoneInterior::ActionType::Pickup:
        if (const std::shared_ptr<DropData::DropInfo> drop = drops->PickupInterior(me, spot->ItemPoint())) {
            // The hand is filled from the returned drop before the spot is cleared; a failed
            // pickup changes neither.
            me->SetHandItem(drop->ItemId(), false);
            spot->SetInfo(nullptr);
        }
        break;
    case ZoneInterior::ActionType::Store: {
        const std::shared_ptr<DropData::DropInfo> drop = drops->StoreInterior(me, spot->ItemPoint());
        if (drop && drop->Point()) {
            // A stored piece starts with no rotation, whatever angle its point had before.
            drop->Point()->SetAngle({0, 0, 0});
        }
        // If StoreInterior returns null, the spot ends up with no info.
        spot->SetInfo(drop);
        break;
    }
    case ZoneInterior::ActionType::None:
        break;
    }
    UpdateHandItem();
}

} // namespace kingdom
