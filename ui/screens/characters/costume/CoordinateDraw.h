// CoordinateDraw: the base of the coordinate notes' dress-up and record views: the model view root, the target and the look a view starts from, and the note it shows.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "ui/screens/characters/models/AnimalModelDrawer.h"
#include "ui/screens/characters/costume/ICoordinateDraw.h"

namespace engine {
class GameObject;
} // namespace engine

namespace kingdom {

class HumanModelDrawer;

// Fields: {"ModelViewRoot": "<path>"}.
class CoordinateDraw : public engine::Component, public ICoordinateDraw {
public:
    void ReadFields(const nlohmann::ordered_json& fields) override;
    void SetEnableAllModel(bool flag) override;

    engine::GameObject* ModelViewRoot() const;
    const std::shared_ptr<CoordinateData>& NowCoordinate() const { return nowCoordinate; }

protected:
    engine::GameObject* child(const std::string& path) const;
    HumanModelDrawer* modelDrawer(const std::string& path) const;
    // Keeps what the view starts from and forgets the note shown.
    void setBase(CoordinateNotePanel* owner, HumanData* man, const std::string& motionName,
                 std::shared_ptr<AppearanceData> aData, ProfileData::FaceBaseType faceBaseType,
                 ProfileData::FacePartsType facePartsType);
    // A loaded model takes the gacha pose of the view's motion (none without a motion).
    AnimalModelDrawer::LoadedDelegate gachaPose() const;

    HumanData* target = nullptr;
    std::string modelMotionName;
    std::shared_ptr<AppearanceData> baseAppearance;
    ProfileData::FaceBaseType baseFaceBaseType = ProfileData::FaceBaseType::Normal;
    ProfileData::FacePartsType baseFacePartsType = ProfileData::FacePartsType::AdultMale;
    std::shared_ptr<CoordinateData> nowCoordinate;
    CoordinateNotePanel* panel = nullptr;
    // Whether all the view's parts are present, judged once.
    std::optional<bool> isValid;

private:
    std::string viewRootPath;
};

} // namespace kingdom
