// ImuModel: the imu's model: a face texture per expression shared by every imu, and colour sets from the imu colour table put on its face, body and paint materials.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/EnumTable.h"
#include "field/models/AnimalModel.h"
#include "platform/engine/Math.h"

namespace kingdom {

class AnimalFaceTextureLoader;

// One colour set of the table.
struct MaterialColorData {
    engine::Color BaseColor, BaseShadowColor, LineColor, EyeWhiteColor, MouthColor, OptionColor;
    // Property name to colour, "_BaseColor" first and "_OptionColor" last.
    std::vector<std::pair<std::string, engine::Color>> GetDictionaryData() const;
};

// The imu colour table, a JSON resource: {"imuColorDatas": [{"BaseColor": [r, g, b, a], ...}]}.
struct MaterialColorTable {
    static constexpr std::string_view ResourcePath = "Prefab/Character/Color/imu_material_color";
    std::vector<MaterialColorData> imuColorDatas;
    // None when the resource is missing or is not such a table.
    static std::optional<MaterialColorTable> Load();
};

// Revealed only once its body, accessories and first face and colours are on; a later expression
// shows at once when its texture is cached, else on the frame after it has loaded.
class ImuModel : public AnimalModel {
public:
#define KINGDOM_IMU_FACIAL_TYPE(X) X(Normal, 0) X(Anger) X(Happy) X(Like) X(Sad) X(Satisfied) X(Stan)
    KINGDOM_ENUM_IN_CLASS(FacialType, int32_t, KINGDOM_IMU_FACIAL_TYPE)
#undef KINGDOM_IMU_FACIAL_TYPE

    static constexpr std::string_view faceMaterialName = "ImuFaceMaterial";
    static constexpr std::string_view ImuBodyMaterialName = "ImuBodyMaterial";
    static constexpr std::string_view ImuPaintMaterialName = "ImuPaintMaterial";
    static constexpr std::string_view faceTexturePath = "Character/Images/AnimalFace/imu_face_";

    std::string_view TypeName() const override { return "ImuModel"; }

    bool IsLoadingModel() const override;
    bool CreateModel(const std::optional<std::string>& modelName, const std::optional<std::string>& textureName,
                     LoadedDelegate loadedDelegate, std::shared_ptr<AccessoryData> accessoryData, uint8_t bodyColor,
                     const std::any& optionData) override;
    bool CreateEventModel(engine::GameObject* rootModel, const std::optional<std::string>& modelName,
                          const std::optional<std::string>& textureName, LoadedDelegate loadedDelegate,
                          std::shared_ptr<AccessoryData> accessoryData, uint8_t bodyColor,
                          const std::any& optionData) override;
    using AnimalModel::CreateEventModel;
    using AnimalModel::CreateModel;
    bool setBodyTexture(const std::shared_ptr<engine::Texture2D>& texture) override;
    void initializeBodyColor(uint8_t bodyColor) override;
    // Index max(color, 1) - 1 of the table; false without the table or outside it.
    bool SetBodyColor(uint8_t bodyColor) override;

    void ChangeFacial(FacialType facial);
    // The conversation's face numbers (0 to 13); any other number shows Normal.
    void ChangeFacial(int32_t index);
    static FacialType FacialOfIndex(int32_t index);
    FacialType Facial() const { return facial; }
    bool IsLoadWait() const { return loadWaitFlag; }

    // The face resource of an expression ("...AnimalFace/imu_face_satisfied").
    static std::string FaceTextureName(FacialType facial);
    // The shared loader of the expression; null before its first use.
    static AnimalFaceTextureLoader* FaceLoader(FacialType facial);
    // Forgets the shared face loaders (tests, back to title).
    static void ResetClassState();

protected:
    void Update() override;

private:
    const MaterialColorTable* materialColor();
    void tryApplyFace();
    // The first material over the root model's skinned meshes whose name holds the text, as the
    // renderer's own; null when none.
    std::shared_ptr<engine::Material> findMaterial(std::string_view text) const;
    // A new material of the found one's shader and name holding only the texture, in its place.
    bool replaceMaterial(std::string_view text, std::string_view property, const std::shared_ptr<engine::Texture2D>& texture);

    static std::map<FacialType, std::unique_ptr<AnimalFaceTextureLoader>>& faceTextureCache();

    FacialType facial = FacialType::Normal;
    bool loadWaitFlag = false;
    std::optional<MaterialColorTable> _materialColor;
};

} // namespace kingdom
