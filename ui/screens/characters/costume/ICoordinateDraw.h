// ICoordinateDraw: the view beside the coordinate notes' slot list that previews the current choice and the selected note.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "people/profile/ProfileData.h"

namespace kingdom {

class AccessoryData;
class AppearanceData;
class CoordinateData;
class CoordinateNotePanel;
class HumanData;

class ICoordinateDraw {
public:
    virtual void Initialize(CoordinateNotePanel* panel, HumanData* target, const std::string& modelMotionName,
                            std::shared_ptr<AppearanceData> aData, uint32_t cosId,
                            std::shared_ptr<AccessoryData> accessoryData, ProfileData::FaceBaseType faceBaseType,
                            ProfileData::FacePartsType facePartsType) = 0;
    // Null shows no note.
    virtual void SetSelectedModelData(const std::shared_ptr<CoordinateData>& coordinateData) = 0;
    virtual void SetEnableAllModel(bool flag) = 0;

protected:
    ~ICoordinateDraw() = default;
};

} // namespace kingdom
