// CoordinateDraw: the view root, the parts by path, the starting look and the gacha pose of the coordinate notes' views.
#include "ui/screens/characters/costume/CoordinateDraw.h"

#include "people/looks/AppearanceData.h"
#include "people/looks/CoordinateData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"

namespace kingdom {

// Turns the part paths read from the fields into objects of the scene, and holds the look a view
// starts from. ReadFields has to run first, because an empty path gives null without a search.
// Lookups go through child each time and no pointer to a part is kept, so callers test every
// result for null.
void CoordinateDraw::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Component::ReadFields(fields);
    engine::Fields::Read(fields, "ModelViewRoot", viewRootPath);
}

engine::GameObject* CoordinateDraw::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

HumanModelDrawer* CoordinateDraw::modelDrawer(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<HumanModelDrawer>() : nullptr;
}

engine::GameObject* CoordinateDraw::ModelViewRoot() const { return child(viewRootPath); }

void CoordinateDraw::setBase(CoordinateNotePanel* owner, HumanData* man, const std::string& motionName,
                             std::shared_ptr<AppearanceData> aData, ProfileData::FaceBaseType faceBaseType,
                             ProfileData::FacePartsType facePartsType)
{
    panel = owner;
    target = man;
    modelMotionName = motionName;
    baseAppearance = std::move(aData);
    baseFaceBaseType = faceBaseType;
    baseFacePartsType = facePartsType;
    // Dropping the note makes a view that is initialized again start without a selection from its
    // last use.
    nowCoordinate = nullptr;
}

AnimalModelDrawer::LoadedDelegate CoordinateDraw::gachaPose() const
{
    // The lambda holds its own copy of the name and not this view, so a model that finishes
    // loading later still gets the motion that was set when the pose was asked for.
    const std::string motion = modelMotionName;
    return [motion](AnimalModelDrawer* d) {
        if (d && !motion.empty()) {
            d->PlayGachaPoseMotion(motion);
        }
    };
}

void CoordinateDraw::SetEnableAllModel(bool flag)
{
    if (engine::GameObject* root = ModelViewRoot()) {
        root->SetActive(flag);
    }
}

} // namespace kingdom
