// CoordinateDressupDraw: the wearable part of the selected note on the target's model, and the note's item labels.
#include "ui/screens/characters/costume/CoordinateDressupDraw.h"

#include "core/resources/SystemTextExt.h"
#include "economy/ItemData.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/AppearanceData.h"
#include "people/looks/CoordinateData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"

namespace kingdom {

// Shows a coordinate note on the target's model and writes its items into five labels. Initialize
// stores the worn costume and accessories as the base; SetSelectedModelData then has CanWearCopy
// work out, against that base, what the note would put on and which entries fail. The copy drives
// the model, while the labels list the note itself, so an item that cannot be worn is still named.
// ReadFields must come before both, since the labels and the model are found by path.
void CoordinateDressupDraw::ReadFields(const nlohmann::ordered_json& fields)
{
    CoordinateDraw::ReadFields(fields);
    engine::Fields::Read(fields, "HumanModelDrawer", modelPath);
    engine::Fields::Read(fields, "CostumeName", costumeNamePath);
    engine::Fields::Read(fields, "AccessoryName1", accessoryNamePaths[0]);
    engine::Fields::Read(fields, "AccessoryName2", accessoryNamePaths[1]);
    engine::Fields::Read(fields, "AccessoryName3", accessoryNamePaths[2]);
    engine::Fields::Read(fields, "AccessoryName4", accessoryNamePaths[3]);
}

HumanModelDrawer* CoordinateDressupDraw::Model() const { return modelDrawer(modelPath); }

engine::UILabel* CoordinateDressupDraw::Label(CoordinateData::Type type) const
{
    // The path stays null for a type outside the five cases, and the caller then gets null as it
    // does for a missing label.
    const std::string* path = nullptr;
    switch (type) {
    case CoordinateData::Type::Head: path = &accessoryNamePaths[0]; break;
    case CoordinateData::Type::Glass: path = &accessoryNamePaths[1]; break;
    case CoordinateData::Type::Shoulder: path = &accessoryNamePaths[2]; break;
    case CoordinateData::Type::Hip: path = &accessoryNamePaths[3]; break;
    case CoordinateData::Type::Costume: path = &costumeNamePath; break;
    }
    engine::GameObject* o = path ? child(*path) : nullptr;
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

bool CoordinateDressupDraw::IsValid()
{
    // A false result is kept as well, so the first call must come after the fields are read and
    // the child objects exist. Parts added later would not be noticed.
    if (!isValid) {
        bool all = Model() && ModelViewRoot();
        for (CoordinateData::Type t : {CoordinateData::Type::Head, CoordinateData::Type::Glass,
                                       CoordinateData::Type::Shoulder, CoordinateData::Type::Hip,
                                       CoordinateData::Type::Costume}) {
            all = all && Label(t);
        }
        isValid = all;
    }
    return *isValid;
}

void CoordinateDressupDraw::Initialize(CoordinateNotePanel* owner, HumanData* man, const std::string& motionName,
                                       std::shared_ptr<AppearanceData> aData, uint32_t cosId,
                                       std::shared_ptr<AccessoryData> accessoryData,
                                       ProfileData::FaceBaseType faceBaseType, ProfileData::FacePartsType facePartsType)
{
    setBase(owner, man, motionName, std::move(aData), faceBaseType, facePartsType);
    srcCostumeItemId = cosId;
    srcAccessoryData = std::move(accessoryData);
    // Forgetting the last copy forces the next selection to rebuild the model, which is needed
    // because the base look may differ even when the outfit is equal.
    shownCopy = nullptr;
    if (IsValid()) {
        setLabels(nullptr, nullptr);
    }
}

void CoordinateDressupDraw::setLabels(const CoordinateData* cd, const CoordinateNoteData::DressUpErrors* errors)
{
    for (CoordinateData::Type t : {CoordinateData::Type::Head, CoordinateData::Type::Glass,
                                   CoordinateData::Type::Shoulder, CoordinateData::Type::Hip,
                                   CoordinateData::Type::Costume}) {
        engine::UILabel* label = Label(t);
        if (!label) {
            continue;
        }
        // An id of 0 means the entry is empty, and without a note all five labels read as empty.
        const uint32_t id = cd ? cd->Get(t) : 0;
        CoordinateNoteData::DressUpError err = CoordinateNoteData::DressUpError::None;
        if (errors) {
            if (auto it = errors->find(t); it != errors->end()) {
                err = it->second;
            }
        }
        std::string text = id == 0 ? SystemTextExt::Text(SystemText::EquipNone)
                                   : ItemData(id, 1).Name().value_or(SystemTextExt::Text(SystemText::EquipNone));
        // The two marks exclude each other because an entry has one error: NotChange and CantWear
        // colour the text at full alpha, while NotHave keeps the plain colour at alpha 0.5. An
        // empty entry is not coloured whatever its error.
        if (id != 0 && (err == CoordinateNoteData::DressUpError::NotChange ||
                        err == CoordinateNoteData::DressUpError::CantWear)) {
            text = std::string(AbstractRoot::WarningTextColorHex) + text + "[-]";
        }
        label->SetText(text);
        label->SetAlpha(err == CoordinateNoteData::DressUpError::NotHave ? 0.5f : 1.0f);
    }
}

void CoordinateDressupDraw::SetSelectedModelData(const std::shared_ptr<CoordinateData>& cd)
{
    if (!IsValid()) {
        return;
    }
    HumanModelDrawer* drawer = Model();
    if (cd) {
        auto [copy, errors] =
            CoordinateNoteData::CanWearCopy(target, srcCostumeItemId, srcAccessoryData.get(), cd.get());
        drawer->SetEnabled(true);
        // Loading the model again restarts its pose, so it is done only when the wearable outfit
        // differs from the one on show. Two notes that differ just in an item the target cannot
        // wear may give equal copies, and then only the labels change.
        if (copy && target && (!shownCopy || !copy->EqualCoordinate(shownCopy.get()))) {
            const auto [costume, accessory] = copy->GetCostumeAndAccessoryData();
            drawer->Initialize(baseAppearance.get(), target->GetViewCostumeId(0, costume), accessory, baseFaceBaseType,
                               baseFacePartsType, gachaPose());
            shownCopy = copy;
        }
        setLabels(cd.get(), errors ? &*errors : nullptr);
    } else {
        setLabels(nullptr, nullptr);
        drawer->SetEnabled(false);
        // With the drawer switched off the copy is forgotten too, so choosing the same note again
        // builds the model anew.
        shownCopy = nullptr;
    }
    nowCoordinate = cd;
}

} // namespace kingdom
