// HumanModelDrawer: the citizen model from shown or explicit looks, its accessories and its battle pose.
#include "ui/screens/characters/models/HumanModelDrawer.h"

#include "field/models/HumanModel.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

// Collects a citizen's looks, costume, accessory and face types and hands them to the HumanModel
// component held in animalModel. Both Initialize overloads and ReloadModel end in createCitizen,
// which starts the build and passes the finished root to animalModelLoaded. The caller's delegate
// therefore has to go through prepare or beginLoad before createCitizen runs. The component is
// fetched by a checked cast each time, so with another kind of model the accessory and battle
// calls do nothing.
HumanModel* HumanModelDrawer::GetHumanModel() const { return dynamic_cast<HumanModel*>(animalModel.Get()); }

void HumanModelDrawer::Initialize(AnimalData* ad, LoadedDelegate callback)
{
    const HumanData* man = ad ? ad->GetHuman() : nullptr;
    if (!man) {
        return;
    }
    // The overload takes a raw pointer, so this local keeps the looks alive until that call
    // returns.
    const std::shared_ptr<AppearanceData> looks = man->WrapAppearance();
    Initialize(looks.get(), man->WrapCostumeId(), man->WrapAccessory(), man->WrapFaceBaseType(),
               man->WrapFacePartsType(), std::move(callback));
}

void HumanModelDrawer::Initialize(const AppearanceData* aData, uint32_t cosId, std::shared_ptr<AccessoryData> accessoryData,
                                  ProfileData::FaceBaseType faceBaseType, ProfileData::FacePartsType facePartsType,
                                  LoadedDelegate callback)
{
    if (!prepare(std::move(callback))) {
        reportNoModel();
        return;
    }
    // A component from an earlier call is reused, so repeated calls do not stack models on the
    // object. It may be of another kind, which is why the cast below is still tested.
    if (!animalModel) {
        animalModel = GetGameObject().AddComponent<HumanModel>();
    }
    HumanModel* model = GetHumanModel();
    if (!model) {
        // The drawer's model component was made as another kind: no citizen can be shown.
        reportNoModel();
        return;
    }
    createCitizen(*model, aData, cosId, std::move(accessoryData), faceBaseType, facePartsType);
}

void HumanModelDrawer::createCitizen(HumanModel& model, const AppearanceData* aData, uint32_t cosId,
                                     std::shared_ptr<AccessoryData> accessoryData, ProfileData::FaceBaseType faceBaseType,
                                     ProfileData::FacePartsType facePartsType)
{
    // The load may finish after the drawer is destroyed. The callback holds a Ref, which then
    // tests false, where a captured this would dangle.
    const engine::Ref<HumanModelDrawer> self = this;
    if (!model.CreateModel(aData, cosId, std::move(accessoryData), faceBaseType, facePartsType,
                           [self](engine::GameObject* root) {
                               if (self) {
                                   self->animalModelLoaded(root);
                               }
                           })) {
        createRefused();
    }
}

void HumanModelDrawer::ReloadModel(AnimalData* ad, LoadedDelegate callback)
{
    const HumanData* man = ad ? ad->GetHuman() : nullptr;
    HumanModel* model = GetHumanModel();
    if (!man || !model) {
        return;
    }
    beginLoad(std::move(callback));
    // The component itself stays; only its model goes, so CreateModel starts on an emptied
    // component.
    model->RemoveModel();
    const std::shared_ptr<AppearanceData> looks = man->WrapAppearance();
    createCitizen(*model, looks.get(), man->WrapCostumeId(), man->WrapAccessory(), man->WrapFaceBaseType(),
                  man->WrapFacePartsType());
}

void HumanModelDrawer::LoadAccessoryModel(const MasterCostume* costume, const std::shared_ptr<AccessoryData>& accessoryData)
{
    if (HumanModel* model = GetHumanModel()) {
        model->LoadAccessoryModel(costume, accessoryData);
    }
}

void HumanModelDrawer::SetBattleAnimation(bool flag)
{
    HumanModel* model = GetHumanModel();
    if (engine::Animator* animator = model ? model->Animator() : nullptr) {
        animator->SetBool("battle", flag);
    }
}

} // namespace kingdom
