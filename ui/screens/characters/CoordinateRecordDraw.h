// CoordinateRecordDraw: the record view of the coordinate notes: the current choice beside the selected note, both turning together.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/screens/characters/ICoordinateDraw.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class HumanModelDrawer;

// Fields: {"HumanModelDrawerA", "HumanModelDrawerB", "ModelViewRoot", "EmptyLabel": "<path>"}.
class CoordinateRecordDraw : public engine::Component, public ICoordinateDraw {
public:
    std::string_view TypeName() const override { return "CoordinateRecordDraw"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(CoordinateNotePanel* panel, HumanData* target, const std::string& modelMotionName,
                    std::shared_ptr<AppearanceData> aData, uint32_t cosId, std::shared_ptr<AccessoryData> accessoryData,
                    ProfileData::FaceBaseType faceBaseType, ProfileData::FacePartsType facePartsType) override;
    void SetSelectedModelData(const std::shared_ptr<CoordinateData>& cd) override;
    void SetEnableAllModel(bool flag) override;

    // All four parts are present (judged once).
    bool IsValid();
    HumanModelDrawer* ModelA() const;
    HumanModelDrawer* ModelB() const;
    engine::GameObject* ModelViewRoot() const;
    engine::UILabel* EmptyLabel() const;
    const std::shared_ptr<CoordinateData>& NowCoordinate() const { return nowCoordinate; }

protected:
    void Update() override;

private:
    engine::GameObject* child(const std::string& path) const;
    // Model B turns as model A does.
    void followRotation();

    std::string modelAPath, modelBPath, viewRootPath, emptyLabelPath;
    HumanData* target = nullptr;
    std::string modelMotionName;
    std::shared_ptr<AppearanceData> baseAppearance;
    ProfileData::FaceBaseType baseFaceBaseType = ProfileData::FaceBaseType::Normal;
    ProfileData::FacePartsType baseFacePartsType = ProfileData::FacePartsType::AdultMale;
    std::shared_ptr<CoordinateData> nowCoordinate;
    CoordinateNotePanel* panel = nullptr;
    std::optional<bool> isValid;
};

} // namespace kingdom
