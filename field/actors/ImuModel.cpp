// ImuModel: the colour table, the shared face loaders, the expressions and colours on the named materials, and the imu's own per-frame step.
#include "field/actors/ImuModel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "field/models/ModelLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Hierarchy.h"
#include "platform/engine/Material.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SkinnedMeshRenderer.h"

namespace kingdom {

namespace {

// [r, g, b, a] in 0..1; a missing or malformed entry is transparent black.
engine::Color readColor(const nlohmann::ordered_json& row, const char* key)
{
    const auto it = row.find(key);
    // Three numbers are enough: [0.2, 0.4, 0.6] keeps the preset alpha of 1. Entries after the
    // fourth are not read.
    if (it == row.end() || !it->is_array() || it->size() < 3) {
        return engine::Color::Clear();
    }
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < 4 && i < it->size(); ++i) {
        // One entry that is not a number discards the whole colour, so a half-read one is not
        // returned.
        if (!(*it)[i].is_number()) {
            return engine::Color::Clear();
        }
        c[i] = (*it)[i].get<float>();
    }
    return {c[0], c[1], c[2], c[3]};
}

// In the order of FacialType, because FaceTextureName uses the enum value as the index: Satisfied
// is 5 and gives "satisfied". A new expression needs its name at the same position.
constexpr std::array<std::string_view, 7> faceFileNames = {"normal", "anger", "happy", "like", "sad", "satisfied", "stan"};

// The position is the conversation's face number, and several numbers share an expression: 8 and 9
// are both Anger. Changing the order changes the faces of existing conversations.
constexpr std::array<ImuModel::FacialType, 14> conversationFaces = {
    ImuModel::FacialType::Normal, ImuModel::FacialType::Normal,    ImuModel::FacialType::Happy,
    ImuModel::FacialType::Sad,    ImuModel::FacialType::Stan,      ImuModel::FacialType::Normal,
    ImuModel::FacialType::Sad,    ImuModel::FacialType::Satisfied, ImuModel::FacialType::Anger,
    ImuModel::FacialType::Anger,  ImuModel::FacialType::Normal,    ImuModel::FacialType::Happy,
    ImuModel::FacialType::Like,   ImuModel::FacialType::Like};

} // namespace

// These are the property names SetBodyColor hands to the materials. They begin with an underscore,
// while the JSON keys read by Load do not.
std::vector<std::pair<std::string, engine::Color>> MaterialColorData::GetDictionaryData() const
{
    return {{"_BaseColor", BaseColor},         {"_BaseShadowColor", BaseShadowColor}, {"_LineColor", LineColor},
            {"_EyeWhiteColor", EyeWhiteColor}, {"_MouthColor", MouthColor},           {"_OptionColor", OptionColor}};
}

std::optional<MaterialColorTable> MaterialColorTable::Load()
{
    const std::optional<nlohmann::ordered_json> json = engine::Resources::LoadJson(ResourcePath);
    if (!json || !json->is_object()) {
        return std::nullopt;
    }
    const auto list = json->find("imuColorDatas");
    if (list == json->end() || !list->is_array()) {
        return std::nullopt;
    }
    MaterialColorTable table;
    for (const nlohmann::ordered_json& row : *list) {
        // A row that is not an object is skipped without leaving a gap, so the rows after it move
        // up by one. With rows A, 5, B the table holds A at index 0 and B at index 1, which makes
        // B colour 2.
        if (!row.is_object()) {
            continue;
        }
        table.imuColorDatas.push_back({readColor(row, "BaseColor"), readColor(row, "BaseShadowColor"),
                                       readColor(row, "LineColor"), readColor(row, "EyeWhiteColor"),
                                       readColor(row, "MouthColor"), readColor(row, "OptionColor")});
    }
    return table;
}

// ---- The shared face loaders ----

std::map<ImuModel::FacialType, std::unique_ptr<AnimalFaceTextureLoader>>& ImuModel::faceTextureCache()
{
    // Built on first use and shared by all models. The map owns the loaders, so pointers from
    // FaceLoader are only borrowed.
    static std::map<FacialType, std::unique_ptr<AnimalFaceTextureLoader>> cache;
    return cache;
}

std::string ImuModel::FaceTextureName(FacialType facial)
{
    const auto i = static_cast<size_t>(facial);
    return std::string(faceTexturePath) + std::string(i < faceFileNames.size() ? faceFileNames[i] : faceFileNames[0]);
}

AnimalFaceTextureLoader* ImuModel::FaceLoader(FacialType facial)
{
    const auto it = faceTextureCache().find(facial);
    return it != faceTextureCache().end() ? it->second.get() : nullptr;
}

// Destroys the loaders, so a pointer obtained from FaceLoader earlier must not be used after this
// call.
void ImuModel::ResetClassState() { faceTextureCache().clear(); }

ImuModel::FacialType ImuModel::FacialOfIndex(int32_t index)
{
    return index >= 0 && static_cast<size_t>(index) < conversationFaces.size() ? conversationFaces[static_cast<size_t>(index)]
                                                                              : FacialType::Normal;
}

// ---- Loading ----

const MaterialColorTable* ImuModel::materialColor()
{
    // A failed load is not remembered, and the next call tries again. Once loaded, the table stays
    // with this model and the returned pointer points into the member.
    if (!_materialColor) {
        _materialColor = MaterialColorTable::Load();
    }
    return _materialColor ? &*_materialColor : nullptr;
}

// Also true while a face is waited for. tryApplyFace must therefore ask the base's isLoadingModel
// instead: this one stays true until tryApplyFace itself clears the flag, so the face would never
// go on.
bool ImuModel::IsLoadingModel() const { return AnimalModel::IsLoadingModel() || loadWaitFlag; }

bool ImuModel::CreateModel(const std::optional<std::string>& modelName, const std::optional<std::string>& textureName,
                           LoadedDelegate loadedDelegate, std::shared_ptr<AccessoryData> accessoryData,
                           uint8_t bodyColor, const std::any& optionData)
{
    // The face is requested only after the base has accepted the model; on failure the current
    // expression stays as it was.
    if (!AnimalModel::CreateModel(modelName, textureName, std::move(loadedDelegate), std::move(accessoryData), bodyColor,
                                  optionData)) {
        return false;
    }
    // The pointer form of any_cast gives null instead of throwing when the option is empty or
    // holds another type. The model then keeps the expression it already has.
    const auto* option = std::any_cast<FacialType>(&optionData);
    ChangeFacial(option ? *option : facial);
    return true;
}

bool ImuModel::CreateEventModel(engine::GameObject* rootModel, const std::optional<std::string>& modelName,
                                const std::optional<std::string>& textureName, LoadedDelegate loadedDelegate,
                                std::shared_ptr<AccessoryData> accessoryData, uint8_t bodyColor,
                                const std::any& optionData)
{
    if (!AnimalModel::CreateEventModel(rootModel, modelName, textureName, std::move(loadedDelegate),
                                       std::move(accessoryData), bodyColor, optionData)) {
        return false;
    }
    // Same rule as in CreateModel: without a FacialType in the option the current expression is
    // requested again.
    const auto* option = std::any_cast<FacialType>(&optionData);
    ChangeFacial(option ? *option : facial);
    return true;
}

// ---- Expressions ----

void ImuModel::ChangeFacial(int32_t index) { ChangeFacial(FacialOfIndex(index)); }

void ImuModel::ChangeFacial(FacialType value)
{
    facial = value;
    // The expression is already stored, but without colours no loader is started and the wait flag
    // is not raised, so Update is not held back by a face.
    if (!materialColor()) {
        return;
    }
    auto& cache = faceTextureCache();
    if (cache.find(facial) == cache.end()) {
        auto loader = std::make_unique<AnimalFaceTextureLoader>(FaceTextureName(facial));
        // Taken before the move, which leaves the unique_ptr empty. The map then owns the loader,
        // and its address does not change.
        AnimalFaceTextureLoader* started = loader.get();
        cache.emplace(facial, std::move(loader));
        started->Load();
    }
    // The flag must be up before the attempt, since tryApplyFace returns at once without it. When
    // the attempt cannot finish, the flag stays up and Update tries again each frame.
    loadWaitFlag = true;
    tryApplyFace();
}

void ImuModel::tryApplyFace()
{
    if (!loadWaitFlag || !materialColor() || isLoadingModel()) {
        return;
    }
    // Looks up the expression set last, not the one that began the wait. If Happy is followed by
    // Sad while the model still loads, only Sad is put on.
    if (const AnimalFaceTextureLoader* loader = FaceLoader(facial)) {
        if (loader->IsLoading()) {
            return;
        }
        // A loader that has finished without a texture leaves the face material alone, yet the
        // colours are still set and the wait ends.
        if (std::shared_ptr<engine::Texture2D> texture = loader->Texture()) {
            replaceMaterial(faceMaterialName, "_MaskTex", texture);
        }
    }
    // Must follow replaceMaterial: the new face material carries only its texture, so colours set
    // earlier would be lost with the old one.
    SetBodyColor(BodyColor());
    loadWaitFlag = false;
}

// ---- Materials ----

std::shared_ptr<engine::Material> ImuModel::findMaterial(std::string_view text) const
{
    engine::GameObject* root = RootModel();
    if (!root) {
        return nullptr;
    }
    for (engine::SkinnedMeshRenderer* renderer : engine::Hierarchy::ComponentsInChildren<engine::SkinnedMeshRenderer>(*root, true)) {
        for (const std::shared_ptr<engine::Material>& material : renderer->OwnMaterials()) {
            if (material && material->Name().find(text) != std::string::npos) {
                return material;
            }
        }
    }
    return nullptr;
}

bool ImuModel::replaceMaterial(std::string_view text, std::string_view property,
                               const std::shared_ptr<engine::Texture2D>& texture)
{
    engine::GameObject* root = RootModel();
    if (!root) {
        return false;
    }
    for (engine::SkinnedMeshRenderer* renderer : engine::Hierarchy::ComponentsInChildren<engine::SkinnedMeshRenderer>(*root, true)) {
        std::vector<std::shared_ptr<engine::Material>> materials = renderer->Materials();
        for (std::shared_ptr<engine::Material>& slot : materials) {
            if (!slot || slot->Name().find(text) == std::string::npos) {
                continue;
            }
            // A new object is made so that another holder of the old material does not see the
            // change. It keeps the name, so later searches by part of the name still find it.
            auto replacement = std::make_shared<engine::Material>(slot->Name());
            replacement->SetShaderName(slot->ShaderName());
            replacement->SetTexture(property, texture);
            slot = std::move(replacement);
            // The slot belongs to the local list, so the change reaches the renderer only through
            // SetMaterials. The list is moved from here, which is why the method returns instead
            // of going on with the loop.
            renderer->SetMaterials(std::move(materials));
            return true;
        }
    }
    return false;
}

bool ImuModel::setBodyTexture(const std::shared_ptr<engine::Texture2D>& texture)
{
    // A model with a paint material takes the body texture there; one without it is left to the
    // base.
    if (findMaterial(ImuPaintMaterialName)) {
        return replaceMaterial(ImuPaintMaterialName, "_MainTex", texture);
    }
    return AnimalModel::setBodyTexture(texture);
}

void ImuModel::initializeBodyColor(uint8_t color) { SetBodyColor(color); }

bool ImuModel::SetBodyColor(uint8_t color)
{
    // Stored before the checks, so the number is kept even when false is returned, and
    // tryApplyFace can use it again through BodyColor.
    storeBodyColor(color);
    const MaterialColorTable* table = materialColor();
    if (!table) {
        return false;
    }
    // Raising 0 to 1 before subtracting keeps the index from going negative, which would become a
    // huge size_t. Colours 0 and 1 both give index 0, and colour 5 gives index 4.
    const size_t index = static_cast<size_t>(std::max<int32_t>(color, 1) - 1);
    if (index >= table->imuColorDatas.size()) {
        return false;
    }
    const auto colors = table->imuColorDatas[index].GetDictionaryData();
    // Only the first match for each name is coloured. A material the model does not have is passed
    // over, and the result is still true.
    for (std::string_view name : {faceMaterialName, ImuBodyMaterialName, ImuPaintMaterialName}) {
        if (const std::shared_ptr<engine::Material> material = findMaterial(name)) {
            for (const auto& [property, value] : colors) {
                material->SetColor(property, value);
            }
        }
    }
    return true;
}

// ---- Per frame ----

void ImuModel::Update()
{
    // The face comes first, so that when it goes on in this frame the loaded delegate can run in
    // the same frame. The other way round it would wait for the next one.
    tryApplyFace();
    if (IsLoadedDelegatePending() && !isLoadingModel() && !loadWaitFlag) {
        finishLoadedDelegate();
    }
    finishCancel();
}

} // namespace kingdom
