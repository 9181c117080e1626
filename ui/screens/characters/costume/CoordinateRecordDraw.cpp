// CoordinateRecordDraw: loading the current choice and the selected note into the two models of the record view.
#include "ui/screens/characters/costume/CoordinateRecordDraw.h"

#include "people/looks/AccessoryData.h"
#include "people/looks/AppearanceData.h"
#include "people/looks/CoordinateData.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"

namespace kingdom {

// Shows two figures for comparison: model A wears the current choice and model B the note picked
// in the list. Initialize stores the shared base data and loads A; SetSelectedModelData then
// reloads B or shows the empty label for a slot without a note. Once both models are loaded,
// Update copies A's rotation to B in every frame. Both loading steps do nothing when a needed part
// is absent.
void CoordinateRecordDraw::ReadFields(const nlohmann::ordered_json& fields)
{
    CoordinateDraw::ReadFields(fields);
    engine::Fields::Read(fields, "HumanModelDrawerA", modelAPath);
    engine::Fields::Read(fields, "HumanModelDrawerB", modelBPath);
    engine::Fields::Read(fields, "EmptyLabel", emptyLabelPath);
}

HumanModelDrawer* CoordinateRecordDraw::ModelA() const { return modelDrawer(modelAPath); }

HumanModelDrawer* CoordinateRecordDraw::ModelB() const { return modelDrawer(modelBPath); }

engine::UILabel* CoordinateRecordDraw::EmptyLabel() const
{
    engine::GameObject* o = child(emptyLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

// The first answer is kept, even a false one, so this must not be asked before the paths are read
// and the child objects exist.
bool CoordinateRecordDraw::IsValid()
{
    if (!isValid) {
        isValid = ModelA() && ModelB() && ModelViewRoot() && EmptyLabel();
    }
    return *isValid;
}

void CoordinateRecordDraw::Initialize(CoordinateNotePanel* owner, HumanData* man, const std::string& motionName,
                                      std::shared_ptr<AppearanceData> aData, uint32_t cosId,
                                      std::shared_ptr<AccessoryData> accessoryData,
                                      ProfileData::FaceBaseType faceBaseType, ProfileData::FacePartsType facePartsType)
{
    // setBase comes first because the lines below read target and baseAppearance.
    setBase(owner, man, motionName, std::move(aData), faceBaseType, facePartsType);
    if (!IsValid() || !target) {
        return;
    }
    ModelA()->Initialize(baseAppearance.get(), target->GetViewCostumeId(0, cosId), std::move(accessoryData),
                         faceBaseType, facePartsType, gachaPose());
}

void CoordinateRecordDraw::SetSelectedModelData(const std::shared_ptr<CoordinateData>& cd)
{
    if (!IsValid()) {
        return;
    }
    HumanModelDrawer* b = ModelB();
    // An empty slot hides B and shows the label in its place.
    if (!cd) {
        b->SetEnabled(false);
        EmptyLabel()->GetGameObject().SetActive(true);
    } else {
        // A drawer that still holds an earlier model is not enabled here but in the callback
        // below, when the new figure has arrived.
        if (!b->Model()) {
            b->SetEnabled(true);
        }
        const auto [costume, accessory] = cd->GetCostumeAndAccessoryData();
        (void)costume;
        const std::shared_ptr<AppearanceData> looks = cd->GetAppearanceData();
        if (accessory && looks) {
            // Loading may finish after this view is gone. The Ref then reads as null, and the
            // motion name is copied so that the pose does not depend on the view.
            const engine::Ref<CoordinateRecordDraw> self(this);
            const std::string motion = modelMotionName;
            b->Initialize(looks.get(), cd->GetView(CoordinateData::ViewType::ViewCostume), accessory,
                          static_cast<ProfileData::FaceBaseType>(cd->GetView(CoordinateData::ViewType::BaseType)),
                          static_cast<ProfileData::FacePartsType>(cd->GetView(CoordinateData::ViewType::PartsType)),
                          [self, motion](AnimalModelDrawer* d) {
                              if (d) {
                                  d->SetEnabled(true);
                                  if (!motion.empty()) {
                                      d->PlayGachaPoseMotion(motion);
                                  }
                              }
                              // B takes A's rotation as soon as it arrives, without waiting for
                              // the next Update.
                              if (CoordinateRecordDraw* p = self.Get()) {
                                  p->followRotation();
                              }
                          });
        }
        EmptyLabel()->GetGameObject().SetActive(false);
    }
    nowCoordinate = cd;
}

// The copy goes one way, from A to B, and needs both model objects.
void CoordinateRecordDraw::followRotation()
{
    HumanModelDrawer* a = ModelA();
    HumanModelDrawer* b = ModelB();
    engine::GameObject* ma = a ? a->Model() : nullptr;
    engine::GameObject* mb = b ? b->Model() : nullptr;
    if (ma && mb) {
        mb->GetTransform().SetLocalRotation(ma->GetTransform().LocalRotation());
    }
}

void CoordinateRecordDraw::Update()
{
    HumanModelDrawer* a = ModelA();
    HumanModelDrawer* b = ModelB();
    // A drawer may have begun loading without being finished, so both are asked before B is
    // turned.
    if (a && b && a->IsLoadedModel() && b->IsLoadedModel()) {
        followRotation();
    }
}

} // namespace kingdom
