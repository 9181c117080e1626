// TalkData: the talking faces shown on the models of beings.
#include "field/Animal.h"
#include "field/actors/Imu.h"
#include "field/actors/ImuModel.h"
#include "field/models/HumanModel.h"
#include "people/being/AnimalData.h"
#include "people/kinds/StewardData.h"
#include "talk/TalkData.h"

namespace kingdom {

bool TalkData::ChangeFaceParts(AnimalData* ad, int32_t face)
{
    // The human and steward branch dereferences ViewObject() without a check, so a being that is
    // not in view has to leave here.
    if (ad == nullptr || !ad->IsView()) {
        return false;
    }
    if (ad->IsHuman() || ad->IsSteward()) {
        const std::shared_ptr<AppearanceData> appearance = ad->Appearance();
        const ProfileData::FacePartsType partsType =
            ad->IsHuman() ? ad->GetHuman()->GetFacePartsType() : ad->GetSteward()->GetFacePartsType();
        // The cast gives null when the animal model is not a HumanModel, and the overload then
        // answers false. The local shared_ptr keeps the appearance alive during the call.
        return ChangeFaceParts(dynamic_cast<HumanModel*>(ad->ViewObject()->GetAnimalModel()), appearance.get(),
                               partsType, face);
    }
    if (ad->IsImu()) {
        auto* imu = dynamic_cast<Imu*>(ad->ViewObject());
        if (ImuModel* model = imu ? imu->ImuModel() : nullptr) {
            model->ChangeFacial(face);
        }
        // A shown imu answers true even when it has no model to change, so true does not prove
        // that a face was set.
        return true;
    }
    return false;
}

bool TalkData::ChangeFaceParts(HumanModel* model, const AppearanceData* appearance, ProfileData::FacePartsType partsType,
                               int32_t face)
{
    // Face 0 stands for no change, so the face table is neither asked nor loaded for it.
    const faceData* data = face != 0 ? getFaceData(face) : nullptr;
    if (data == nullptr || model == nullptr || appearance == nullptr) {
        return false;
    }
    model->SetFacePartsTexture(appearance, partsType, data->eyeBrow, data->eye, data->mouse);
    return true;
}

} // namespace kingdom
