// Human: the object shown in the citizen's right hand and the weapons it carries while exploring.
#include "field/actors/Human.h"

#include "battle/WeaponData.h"
#include "core/resources/ResourceLoad.h"
#include "core/util/EngineUtility.h"
#include "field/AbstractController.h"
#include "field/models/HumanModel.h"
#include "master/MasterWeapon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "field/cameras/FaceCamera.h"
#include "field/cameras/LookAtCamera.h"
#include "ui/screens/life_town/talk/TalkPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "ui/screens/title_hud/hud/HandItemTexture.h"

namespace kingdom {

// Keeps one item object in the right hand in step with the citizen's data, and hangs weapon models
// on the body for exploring. UpdateHandItem chooses between building and removing. Building hangs
// the object under the hand's "ItemTarget" child and is skipped while the remembered picture, size
// and parent still match. Building and removal also switch the animator flag for a held item.
// ItemTarget gives null until the model is loaded and has both hand and child, so callers must
// test it.
engine::Transform* Human::ItemTarget() const
{
    const AnimalModel* model = GetAnimalModel();
    if (!model || !model->IsLoadedModel()) {
        return nullptr;
    }
    engine::Transform* hand = model->RightHandTarget();
    engine::GameObject* target = hand ? hand->GetGameObject().FindChild("ItemTarget") : nullptr;
    return target ? &target->GetTransform() : nullptr;
}

void Human::UpdateHandItem()
{
    HumanData* human = humanData();
    const AnimalModel* model = GetAnimalModel();
    // These cases leave before either branch, so an object already in the hand is neither rebuilt
    // nor removed here.
    if (!human || human->IsDungeon() || human->IsBattle() || !model || !model->IsExistRootModel()) {
        return;
    }
    // A citizen who is not standing counts as empty-handed: the object goes, but the data keep the
    // item, and the next call while standing builds it again.
    const ItemData item = human->IsStanding() ? human->HandItem() : ItemData::None();
    if (item.id != 0) {
        createHandItemObject(item);
    } else {
        RemoveHandItemObject();
    }
}

namespace {

// A held item made while its holder talks faces the portrait camera of the holder's side.
void turnToTalkFaceCamera(engine::GameObject& object, uint32_t holder)
{
    AreaRoot* root = AreaRoot::FindAreaRoot();
    const TalkPanel* talk = root ? root->GetTalkPanel() : nullptr;
    // The caller passes 0 when the citizen has no data, so 0 must not be compared with the
    // talkers' ids.
    if (!talk || holder == 0) {
        return;
    }
    const FaceCamera* camera = holder == talk->RightAnimalId()  ? talk->GetFaceCamera(TalkPanel::TalkSide::Right)
                               : holder == talk->LeftAnimalId() ? talk->GetFaceCamera(TalkPanel::TalkSide::Left)
                                                                : nullptr;
    if (camera && camera->Camera()) {
        // An existing component is reused, so the object does not get a second one turning it.
        auto* billboard = object.GetComponent<LookAtCamera>();
        if (!billboard) {
            billboard = object.AddComponent<LookAtCamera>();
        }
        billboard->SetTarget(camera->Camera());
    }
}

} // namespace

void Human::createHandItemObject(const ItemData& item)
{
    const std::optional<std::string> picture = item.PictureName();
    const MasterItem::ItemSize size = item.Size();
    // The same picture and size keep the object, as long as it still hangs on the current model (a
    // model reload takes it away with the old body).
    engine::Transform* target = ItemTarget();
    const engine::GameObject* shown = handItemObject.Get();
    if (shown && target && shown->GetTransform().Parent() == target && picture == handItemPictureName &&
        size == handItemPictureSize) {
        return;
    }
    // With no hand to hang on, the old object, the remembered picture and the animator flag all
    // stay as they are.
    if (!target) {
        return;
    }
    // This must come before the assignments below, because it clears the remembered picture and
    // lowers the animator flag. If loading then fails, the hand is left empty with the flag off.
    RemoveHandItemObject();
    engine::GameObject* object = ResourceLoad::Item(size, &target->GetGameObject());
    if (!object) {
        return;
    }
    handItemObject = object;
    // The optional is stored as it is: an item without a picture name compares equal to itself
    // next time and is not rebuilt on each call.
    handItemPictureName = picture;
    handItemPictureSize = size;
    EngineUtility::SetLayer(object, target->GetGameObject().Layer());
    AnimatorSetBool(flagNameHaveItem, true);
    const HumanData* holder = humanData();
    turnToTalkFaceCamera(*object, holder ? holder->AnimalId() : 0);
    object->AddComponent<HandItemTexture>()->Set(picture.value_or(""));
}

void Human::RemoveHandItemObject()
{
    if (engine::GameObject* object = handItemObject.Get()) {
        engine::Destroy(object);
    }
    handItemObject.Reset();
    // The size is left behind, which does no harm to the comparison, since it is read only after a
    // live object was found.
    handItemPictureName.reset();
    AnimatorSetBool(flagNameHaveItem, false);
}

// Works on the data alone, where RemoveHandItemObject takes away only the object and leaves the
// data untouched.
void Human::RemoveHandItem()
{
    if (HumanData* human = humanData()) {
        human->RemoveHandItem(true);
    }
}

// ---- Weapons while exploring ----

namespace {

using Region = AnimalModel::Region;

} // namespace

void Human::loadExploreWeapon()
{
    // Removing first means that the early returns below, for no weapon or an unhandled stance,
    // leave the citizen without weapon models.
    RemoveWeaponModel();
    const WeaponData weapon = Data() ? Data()->Weapon() : WeaponData();
    if (!weapon.IsExist()) {
        return;
    }
    const bool event = AbstractController::IsEventDungeon();
    const std::string right = (event ? weapon.EventRightModelName() : weapon.RightModelName()).value_or("");
    const std::string left = (event ? weapon.EventLeftModelName() : weapon.LeftModelName()).value_or("");
    const WeaponAttribute attribute = weapon.Attribute();
    // An empty region means that no model is added on that side.
    std::optional<Region> rightRegion;
    std::optional<Region> leftRegion;
    switch (weapon.Stance()) {
    case WeaponStance::OneHand:
        rightRegion = AnimalModel::AttributeRegion(attribute, Region::RightSlash, Region::RightBlow, Region::RightShoot);
        // The left model goes to the plain left hand whatever the attribute, but only if the
        // attribute gave a region on the right. A slash weapon thus takes RightSlash and LeftHand.
        leftRegion = rightRegion ? std::optional<Region>(Region::LeftHand) : std::nullopt;
        break;
    case WeaponStance::DuelWield:
        rightRegion = AnimalModel::AttributeRegion(attribute, Region::RightSlash, Region::RightBlow, Region::RightShoot);
        // Here each side has its own lookup, so a slash pair takes RightSlash and LeftSlash.
        leftRegion = AnimalModel::AttributeRegion(attribute, Region::LeftSlash, Region::LeftBlow, Region::LeftShoot);
        break;
    case WeaponStance::TwoHand:
        // The main model is carried on the back: a slash weapon takes BackSlash, with the left
        // model still in LeftHand.
        rightRegion = AnimalModel::AttributeRegion(attribute, Region::BackSlash, Region::BackBlow, Region::BackShoot);
        leftRegion = rightRegion ? std::optional<Region>(Region::LeftHand) : std::nullopt;
        break;
    default:
        return;
    }
    if (rightRegion) {
        AddWeaponModel(static_cast<int32_t>(*rightRegion), right);
    }
    if (leftRegion) {
        AddWeaponModel(static_cast<int32_t>(*leftRegion), left);
    }
}

} // namespace kingdom
