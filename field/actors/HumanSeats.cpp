// Human: seats (chairs and the piano), beds with the sleep's time skip, baths and prayer.
#include "field/actors/Human.h"

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "economy/KitchenData.h"
#include "field/AreaController.h"
#include "field/Zone.h"
#include "field/zones/ZoneBed.h"
#include "master/MasterItemFusion.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTween.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Code = ActionData::ActionCode;
using Motion = AnimalData::WorkingMotions;
using ActionType = ZoneChair::ActionType;

} // namespace

void Human::moveOntoMarker(engine::GameObject& marker, float duration)
{
    const engine::Transform& target = marker.GetTransform();
    // The human first turns to the marker, then the tween brings it to the marker's own rotation
    // while it moves there.
    faceTowards(target.Position());
    const HumanData* me = humanData();
    // Adults slow down towards the end and others speed up; a human without data gets the latter
    // curve.
    const engine::Ease ease = me && me->IsAdult() ? engine::Ease::OutQuart : engine::Ease::InQuad;
    engine::GameObject& self = GetGameObject();
    // Earlier tweens are ended first, since two of them would pull the same transform in different
    // directions.
    engine::TransformTween::KillAll(self);
    engine::TransformTween::Rotate(self, target.Rotation(), duration, ease);
    engine::TransformTween::Move(self, target.Position(), duration, ease, nullptr);
}

// ---- Seats ----

bool Human::startChairAction(Zone* zone)
{
    auto* chair = dynamic_cast<ZoneChair*>(zone);
    HumanData* me = humanData();
    if (!chair || !me) {
        return false;
    }
    switch (const ActionType type = chair->GetActionType(me)) {
    case ActionType::Sitting:
        return runChairAction(chair);
    case ActionType::Eat:
        eatItemUse(me->HandItem());
        // True even if eatItemUse could not start the meal.
        return true;
    case ActionType::SelectItemMake:
    case ActionType::SelectItem:
        return exeHandicraftAction(type);
    case ActionType::Piano:
        // Only the human already seated here can play. No score is passed on, so startProcPiano
        // uses its default piece.
        return chair->StayCharacter() == this && execChairAction(ItemData::None());
    case ActionType::None:
        break;
    }
    return false;
}

bool Human::runChairAction(ZoneChair* zone)
{
    HumanData* me = humanData();
    // A taken chair is refused, so a second human cannot replace the one registered by takeSeat.
    if (!zone || !me || zone->IsStayCharacter()) {
        return false;
    }
    if (!me->IsPianoZone()) {
        takeSeat(*zone, ItemData::None());
        return true;
    }
    // The piano seat is reserved for the player, while ordinary chairs are open to every human.
    if (!IsPlayer()) {
        return false;
    }
    const ItemData held = me->HandItem();
    // Only a musical score is passed on with the sitting motion; any other held item is replaced
    // by none, though it stays in the hand.
    takeSeat(*zone, held.IsMusicalScore() ? held : ItemData::None());
    return true;
}

void Human::takeSeat(ZoneChair& zone, const ItemData& item)
{
    HumanData* me = humanData();
    // Registered before anything else, so the chair counts as occupied from the start of the
    // movement.
    zone.SetStayCharacter(this);
    SitDown();
    if (IsPlayer()) {
        me->StartSitDown();
    }
    me->SetWorkingMotion(Motion::SitDown, item, Code::None);
    if (engine::GameObject* held = handItemObject.Get()) {
        // The held object is hidden, not destroyed, and the hand item in the data is unchanged.
        held->SetActive(false);
    }
    // Without a marker the human sits down where it stands.
    if (engine::GameObject* marker = zone.SitDownMarker()) {
        moveOntoMarker(*marker, standUpSeconds);
    }
}

bool Human::execChairAction(const ItemData& item)
{
    HumanData* me = humanData();
    if (!AreaController::Instance() || !me || !me->IsPianoZone() || !me->IsView()) {
        return false;
    }
    return startProcPiano(item);
}

void Human::eatItemUse(const ItemData& item)
{
    HumanData* me = humanData();
    // The meal starts only if the hand accepted the item; StartEatLunchAction then makes its own
    // checks.
    if (me && item.IsExist() && me->SetHandItem(item, true)) {
        StartEatLunchAction();
    }
}

// Both selection types take the same path. For the player, true means that the list opened, not
// that something was made.
bool Human::exeHandicraftAction(ZoneChair::ActionType /*type*/)
{
    HumanData* me = humanData();
    if (!me) {
        return false;
    }
    if (IsPlayer()) {
        AbstractRoot* root = AbstractRoot::Find();
        engine::Ref<Human> self(this);
        return root && root->AddItemFusionListPanel(FusionPlace::Handicraft, false, false, [self](const ItemData& item) {
            if (Human* h = self.Get()) {
                h->eatItemUse(item);
            }
        }) != nullptr;
    }
    // Other humans make one portion of a randomly picked recipe; having no recipe counts as
    // failure.
    const std::shared_ptr<MasterItemFusion> recipe = KitchenData::PickupRandomOne(me, FusionPlace::Handicraft);
    return recipe && KitchenData::Cooking(me, recipe.get(), 1);
}

// ---- Beds ----

bool Human::startBedAction(Zone* zone)
{
    auto* bed = dynamic_cast<ZoneBed*>(zone);
    HumanData* me = humanData();
    // One sleeper per bed: an occupied bed is refused before the human's state changes.
    if (!bed || !me || bed->IsStayCharacter()) {
        return false;
    }
    bed->SetStayCharacter(this);
    Sleep();
    if (IsPlayer()) {
        me->StartSleep();
    }
    me->SetWorkingMotion(Motion::Sleep, {}, Code::None);
    if (engine::GameObject* held = handItemObject.Get()) {
        held->SetActive(false);
    }
    if (engine::GameObject* marker = bed->SleepMarker()) {
        moveOntoMarker(*marker, getUpSeconds);
    }
    return true;
}

void Human::EndBedAction()
{
    const std::shared_ptr<SaveInfo>& save = WorldData::SaveData();
    const std::shared_ptr<GameDate> today = save ? save->Today() : nullptr;
    // Only the player is asked about skipping time, and only at night; a nap by day ends without a
    // question.
    if (!IsPlayer() || !today || !today->IsNight()) {
        return;
    }
    AbstractRoot* root = AbstractRoot::Find();
    if (!root) {
        return;
    }
    // The buttons call their handlers by name on this object, so the strings must match
    // endSleepAlertNoButtonClick and endSleepAlertYesButtonClick exactly; renaming a method means
    // changing its string too.
    root->AddSmallAlertPanel(
        SystemTextExt::Text(SystemText::BedSkipConfirm),
        AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::No), &GetGameObject(), "endSleepAlertNoButtonClick", true,
                                AtlasImage::button_foot_green, false, true),
        AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Yes), &GetGameObject(), "endSleepAlertYesButtonClick", true,
                                AtlasImage::button_foot_green, false, true));
}

void Human::endSleepAlertYesButtonClick()
{
    AreaController* controller = AreaController::Instance();
    // The skip after sleeping uses no skip count.
    playSE(controller && controller->Skip(false) ? "se_timeskip" : "se_ok");
}

void Human::endSleepAlertNoButtonClick() { playSE("se_cancel"); }

// Differs from the local variant only in the third argument of StartSaveProc, true here and false
// there.
void Human::sleepSaveServerButtonClick()
{
    playSE("se_ok");
    if (GameSystem* gs = GameSystem::Instance()) {
        gs->StartSaveProc(nullptr, nullptr, true, true);
    }
}

void Human::sleepSaveLocalButtonClick()
{
    playSE("se_ok");
    if (GameSystem* gs = GameSystem::Instance()) {
        gs->StartSaveProc(nullptr, nullptr, false, true);
    }
}

// ---- Baths and prayer ----

bool Human::startBathingAction(Zone* zone)
{
    HumanData* me = humanData();
    if (!zone || !me) {
        return false;
    }
    if (IsPlayer()) {
        me->StartBathing();
    }
    me->SetWorkingMotion(Motion::WorkBottom, {}, Code::Bathing);
    playAnimalSE("se_wash");
    return true;
}

void Human::EndBathingAction()
{
    HumanData* me = humanData();
    if (!me) {
        return;
    }
    // The smell is reset at the end of the motion and for any human; only the player's bath adds
    // to the achievement count.
    me->ResetSmell();
    if (IsPlayer() && WorldData::Achievement()) {
        WorldData::Achievement()->UpdateCount(AchievementData::Condition::Goshi, 1);
    }
}

bool Human::StartPraying(Zone* zone)
{
    auto* place = dynamic_cast<ZonePraying*>(zone);
    HumanData* me = humanData();
    // A zone of another type and a praying place without a marker both give null, so one test
    // below covers them.
    engine::GameObject* marker = place ? place->PrayingMarker() : nullptr;
    if (!marker || !me) {
        return false;
    }
    if (engine::GameObject* held = handItemObject.Get()) {
        held->SetActive(false);
    }
    faceTowards(marker->GetTransform().Position());
    playSE("se_pray");
    me->StartPraying();
    me->SetWorkingMotion(Motion::Praying, {}, Code::None);
    return true;
}

void Human::EndPraying()
{
    HumanData* me = humanData();
    if (!me) {
        return;
    }
    // Praying lifts only an unhappy human; one who is not unhappy gains nothing.
    if (me->IsUnHappy()) {
        me->AddHappy(prayingHappiness);
    }
    // StartPraying hid the held object, so a human with an item has its hand refreshed; an
    // empty-handed one goes back to standing idle.
    if (me->HandItem().IsExist()) {
        UpdateHandItem();
    } else {
        me->SetIdle(AnimalData::IdleCode::Standing);
    }
}

} // namespace kingdom
