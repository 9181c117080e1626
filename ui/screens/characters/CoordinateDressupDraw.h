// CoordinateDressupDraw: the dress-up view of the coordinate notes: the target in what the selected note would put on, and the note's items marked by what cannot be worn.
#pragma once

#include <optional>
#include <string>

#include "people/CoordinateNoteData.h"
#include "platform/engine/Component.h"
#include "ui/screens/characters/ICoordinateDraw.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class HumanModelDrawer;

// Fields: {"HumanModelDrawer", "ModelViewRoot", "CostumeName", "AccessoryName1" .. "AccessoryName4":
// "<path>"}. Labels: Head, Glass, Shoulder and Hip in AccessoryName1 to 4, the costume in CostumeName.
class CoordinateDressupDraw : public engine::Component, public ICoordinateDraw {
public:
    std::string_view TypeName() const override { return "CoordinateDressupDraw"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(CoordinateNotePanel* panel, HumanData* target, const std::string& modelMotionName,
                    std::shared_ptr<AppearanceData> aData, uint32_t cosId, std::shared_ptr<AccessoryData> accessoryData,
                    ProfileData::FaceBaseType faceBaseType, ProfileData::FacePartsType facePartsType) override;
    void SetSelectedModelData(const std::shared_ptr<CoordinateData>& cd) override;
    void SetEnableAllModel(bool flag) override;

    // All seven parts are present (judged once).
    bool IsValid();
    HumanModelDrawer* Model() const;
    engine::GameObject* ModelViewRoot() const;
    // The label of an entry of the note.
    engine::UILabel* Label(CoordinateData::Type type) const;
    const std::shared_ptr<CoordinateData>& NowCoordinate() const { return nowCoordinate; }

private:
    engine::GameObject* child(const std::string& path) const;
    void setLabels(const CoordinateData* cd, const CoordinateNoteData::DressUpErrors* errors);

    std::string modelPath, viewRootPath, costumeNamePath, accessoryNamePaths[4];
    HumanData* target = nullptr;
    std::string modelMotionName;
    std::shared_ptr<AppearanceData> baseAppearance;
    uint32_t srcCostumeItemId = 0;
    std::shared_ptr<AccessoryData> srcAccessoryData;
    ProfileData::FaceBaseType baseFaceBaseType = ProfileData::FaceBaseType::Normal;
    ProfileData::FacePartsType baseFacePartsType = ProfileData::FacePartsType::AdultMale;
    std::shared_ptr<CoordinateData> nowCoordinate;
    std::shared_ptr<CoordinateData> shownCopy;
    CoordinateNotePanel* panel = nullptr;
    std::optional<bool> isValid;
};

} // namespace kingdom
