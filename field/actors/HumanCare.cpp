// Human: caring for the kingdom's animals: shearing a mofu, brushing and milking a lada, hugging a baby.
#include "field/actors/Human.h"

#include "core/resources/SystemTextExt.h"
#include "field/AreaController.h"
#include "field/actors/Lada.h"
#include "field/actors/Mofu.h"
#include "people/kinds/LadaData.h"
#include "people/kinds/MofuData.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"

namespace kingdom {

namespace {

using Code = ActionData::ActionCode;
using Motion = AnimalData::WorkingMotions;

} // namespace

void Human::faceTowards(const engine::Vector3& position)
{
    // The target's height is replaced by the actor's own, so it turns without tilting. From height
    // 2, a target at (5, 7, 3) is looked at as (5, 2, 3).
    engine::Transform& self = GetTransform();
    self.LookAt({position.x, self.Position().y, position.z});
}

void Human::showSmallAlert(SystemText message)
{
    // Without a UI root the message is dropped silently. The button reports to this actor's own
    // object.
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddSmallAlertPanel(SystemTextExt::Text(message), AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::OK), &GetGameObject(),
                                                                        "alertOKButtonClick", true,
                                                                        AtlasImage::button_foot_green, false, true));
    }
}

// ---- Shearing ----

bool Human::StartShearing(Mofu* mofu)
{
    HumanData* me = humanData();
    if (!me || !IsCanShearing(mofu)) {
        return false;
    }
    // Fatigue holds back only the player; other citizens go on to the mofu's own check.
    if (IsPlayer() && me->IsFatigueMax()) {
        showSmallAlert(SystemText::ShearingFatigueError);
        return false;
    }
    // The mofu can still refuse. Asking before the citizen is turned, halted or made to empty its
    // hand means a refusal leaves it as it was.
    if (!mofu->StartShearing(me)) {
        return false;
    }
    MofuData* record = mofu->MofuData();
    faceTowards(mofu->GetTransform().Position());
    StopWalk();
    me->RemoveHandItem(true);
    if (IsPlayer()) {
        me->StartShearing(AreaName::unknown);
    }
    // The record travels as the motion's parameter in both cases, but the monster case carries the
    // code None, so it does not ask for the Shearing end routine.
    if (record->IsInMonster()) {
        me->SetWorkingMotion(Motion::ShearingMonster, record, Code::None);
    } else {
        me->SetWorkingMotion(Motion::ShearingNormal, record, Code::Shearing);
    }
    return true;
}

void Human::EndShearing(MofuData* mofuData)
{
    // The mofu may have left view while the motion played, so its actor is looked up anew from the
    // record, and nothing happens when it is gone.
    Mofu* mofu = mofuData && mofuData->IsView() ? dynamic_cast<Mofu*>(mofuData->ViewObject()) : nullptr;
    if (mofu) {
        mofu->EndShearing(humanData());
    }
}

// ---- Brushing and milking ----

bool Human::StartBrushing(Lada* lada)
{
    HumanData* me = humanData();
    // Brushing stands last so that the lada is only asked once the citizen and the conditions are
    // known to be right. Its refusal ends the attempt before anything here changes.
    if (!me || !IsCanBrushing(lada) || !lada->Brushing(me)) {
        return false;
    }
    // The held object is only hidden and the record keeps the item, so EndBrushing can show it
    // again through UpdateHandItem.
    if (engine::GameObject* held = handItemObject.Get()) {
        held->SetActive(false);
    }
    faceTowards(lada->GetTransform().Position());
    StopWalk();
    me->StartBrushing();
    me->SetWorkingMotion(Motion::WorkMiddle, {}, Code::None);
    playAnimalSE("se_brush");
    return true;
}

void Human::EndBrushing() { UpdateHandItem(); }

bool Human::StartMilking(Lada* lada)
{
    HumanData* me = humanData();
    if (!me || !IsCanMilking(lada)) {
        return false;
    }
    // Unlike brushing, this empties the hand in the record too, and EndMilking may put the milk
    // there.
    me->RemoveHandItem(true);
    faceTowards(lada->GetTransform().Position());
    StopWalk();
    me->StartMilking();
    // Milking is called now, at the start of the motion, and its result is stored as the parameter
    // for the end code.
    me->SetWorkingMotion(Motion::WorkBottom, lada->Milking(me), Code::Milking);
    playAnimalSE("se_milk");
    return true;
}

void Human::EndMilking(const std::pair<ItemData, bool>& milk)
{
    HumanData* me = humanData();
    if (!me) {
        return;
    }
    // Three outcomes: no item gives the player an alert and others nothing; an item not dropped
    // goes into the hand and is then presented; a dropped one is presented with the hand left as
    // it is.
    const auto& [item, dropped] = milk;
    if (!item.IsExist()) {
        if (IsPlayer()) {
            showSmallAlert(SystemText::MilkNotGet);
        }
        return;
    }
    if (!dropped) {
        me->SetHandItem(item, true);
    }
    StartItemGetAction2(item, dropped, true);
}

// ---- Hugging a baby ----

bool Human::IsCanHugBabyAction(Human* baby) const
{
    // The flag is set for as long as a baby is being held, so a second citizen cannot pick it up.
    return baby && baby->Data() && baby->Data()->IsView() && !baby->AnimatorGetBool(keyHugBabyFlag);
}

void Human::StartHugBabyAction(Human* baby)
{
    HumanData* me = humanData();
    if (!me || !IsCanHugBabyAction(baby)) {
        return;
    }
    me->ResetAction();
    if (engine::GameObject* held = handItemObject.Get()) {
        held->SetActive(false);
    }
    faceTowards(baby->GetTransform().Position());
    StopWalk();
    me->SetWorkingMotion(Motion::HugBaby, baby, Code::HugBaby);
    // The baby hangs on the hand anchor with zero offset and rotation, and so follows the hand.
    // Without an anchor it stays where it is, though the flag and the hidden name plate still
    // apply.
    if (engine::Transform* target = ItemTarget()) {
        baby->GetGameObject().SetParent(&target->GetGameObject(), false);
        baby->GetTransform().SetLocalPosition(engine::Vector3::Zero());
        baby->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    }
    baby->AnimatorSetBool(keyHugBabyFlag, true);
    baby->SetIsShowNamePlate(false);
}

void Human::EndHugBabyAction(Human* baby)
{
    AreaController* controller = AreaController::Instance();
    if (baby && controller) {
        baby->GetGameObject().SetParent(controller->CharactersParent(), true);
        // Once off the hand, the baby goes back to the point and angle in its record. Without a
        // point it is not moved.
        if (AnimalData* record = baby->Data(); record && record->NowPoint()) {
            baby->GetTransform().SetPosition(record->NowPoint()->Point());
            baby->GetTransform().SetEulerAngles(record->NowPoint()->Angle());
        }
        baby->AnimatorSetBool(keyHugBabyFlag, false);
        baby->SetIsShowNamePlate(true);
    }
    // Runs even without a baby or controller, since the object hidden by StartHugBabyAction must
    // come back either way.
    UpdateHandItem();
}

} // namespace kingdom
