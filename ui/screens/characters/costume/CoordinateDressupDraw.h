// CoordinateDressupDraw: the dress-up view of the coordinate notes: the target in what the selected note would put on, and the note's items marked by what cannot be worn.
#pragma once

#include <optional>
#include <string>

#include "people/looks/CoordinateNoteData.h"
#include "ui/screens/characters/costume/CoordinateDraw.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class HumanModelDrawer;

// Fields: those of CoordinateDraw and {"HumanModelDrawer", "CostumeName", "AccessoryName1" .. "AccessoryName4":
// "<path>"}. Labels: Head, Glass, Shoulder and Hip in AccessoryName1 to 4, the costume in CostumeName.
class CoordinateDressupDraw : public CoordinateDraw {
public:
    std::string_view TypeName() const override { return "CoordinateDressupDraw"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(CoordinateNotePanel* panel, HumanData* target, const std::string& modelMotionName,
                    std::shared_ptr<AppearanceData> aData, uint32_t cosId, std::shared_ptr<AccessoryData> accessoryData,
                    ProfileData::FaceBaseType faceBaseType, ProfileData::FacePartsType facePartsType) override;
    void SetSelectedModelData(const std::shared_ptr<CoordinateData>& cd) override;

    // All seven parts are present (judged once).
    bool IsValid();
    HumanModelDrawer* Model() const;
    // The label of an entry of the note.
    engine::UILabel* Label(CoordinateData::Type type) const;

private:
    void setLabels(const CoordinateData* cd, const CoordinateNoteData::DressUpErrors* errors);

    std::string modelPath, costumeNamePath, accessoryNamePaths[4];
    uint32_t srcCostumeItemId = 0;
    std::shared_ptr<AccessoryData> srcAccessoryData;
    std::shared_ptr<CoordinateData> shownCopy;
};

} // namespace kingdom
