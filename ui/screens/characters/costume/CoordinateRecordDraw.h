// CoordinateRecordDraw: the record view of the coordinate notes: the current choice beside the selected note, both turning together.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/Object.h"
#include "ui/screens/characters/costume/CoordinateDraw.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class HumanModelDrawer;

// Fields: those of CoordinateDraw and {"HumanModelDrawerA", "HumanModelDrawerB", "EmptyLabel": "<path>"}.
class CoordinateRecordDraw : public CoordinateDraw {
public:
    std::string_view TypeName() const override { return "CoordinateRecordDraw"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(CoordinateNotePanel* panel, HumanData* target, const std::string& modelMotionName,
                    std::shared_ptr<AppearanceData> aData, uint32_t cosId, std::shared_ptr<AccessoryData> accessoryData,
                    ProfileData::FaceBaseType faceBaseType, ProfileData::FacePartsType facePartsType) override;
    void SetSelectedModelData(const std::shared_ptr<CoordinateData>& cd) override;

    // All four parts are present (judged once).
    bool IsValid();
    HumanModelDrawer* ModelA() const;
    HumanModelDrawer* ModelB() const;
    engine::UILabel* EmptyLabel() const;

protected:
    void Update() override;

private:
    // Model B turns as model A does.
    void followRotation();

    std::string modelAPath, modelBPath, emptyLabelPath;
};

} // namespace kingdom
