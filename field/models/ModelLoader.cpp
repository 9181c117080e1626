// ModelLoader: the load start, the delivery, disposal and the resource-texture load function.
#include "field/models/ModelLoader.h"

#include "core/resources/ResourceLoad.h"
#include "core/util/EnumUtility.h"
#include "platform/engine/Texture2D.h"

namespace kingdom {

// Starts asset loads by name through a pluggable function and takes each result back through a
// callback that may outlive the loader. Load guards that callback with a weak pointer to self, and
// a delivery passes through setAsset, which ends the loading state. The face texture loaders plug
// in ResourceLoadWrap::Load, which calls back before it returns, so their Texture can be read
// straight after Load. The static path builders compose resource names and touch no loader state.
ModelLoader::ModelLoader(std::string modelName, LoaderDelegate delegate)
    : name(std::move(modelName)), loaderDelegate(std::move(delegate)), self(std::make_shared<ModelLoader*>(this))
{
}

// Nulls the pointer shared through self, so a callback that manages to lock it finds no loader
// instead of a destroyed one.
ModelLoader::~ModelLoader()
{
    *self = nullptr;
    disposeFlag = true;
}

void ModelLoader::setAsset(std::shared_ptr<engine::Object> mainAsset)
{
    // A null asset ends the loading state too. After disposal the asset is still stored, but
    // ModelObject keeps returning null.
    obj = std::move(mainAsset);
    isLoading = false;
}

void ModelLoader::Load()
{
    if (name.empty() || !loaderDelegate) {
        return;
    }
    // Must be set before the delegate runs: a delegate that delivers at once clears the flag
    // through setAsset, and setting it afterwards would leave the loader loading for good.
    isLoading = true;
    std::weak_ptr<ModelLoader*> weak = self;
    loaderDelegate(name, [weak](const std::shared_ptr<engine::Object>& asset) {
        if (const std::shared_ptr<ModelLoader*> alive = weak.lock(); alive && *alive) {
            (*alive)->setAsset(asset);
        }
    });
}

void ResourceLoadWrap::Load(std::string_view fname, const AssetBundleManager::FinishDelegate& cback)
{
    // Without a receiver the file is not even read.
    if (!cback) {
        return;
    }
    std::shared_ptr<engine::Texture2D> texture;
    // Picture resources are PNG files named without their extension.
    ResourceLoad::AssetPtr asset = ResourceLoad::Load(std::string(fname) + ".png");
    // The bare name is the second try, for names that already carry their extension.
    if (!asset) {
        asset = ResourceLoad::Load(fname);
    }
    if (asset) {
        // The 1 by 1 size is a placeholder until LoadImage decodes the bytes; if decoding fails,
        // texture stays null.
        auto decoded = std::make_shared<engine::Texture2D>(1, 1);
        if (decoded->LoadImage(asset->Bytes())) {
            // Keeps the part after the last slash: "Texture/icon_loading1" is named
            // "icon_loading1".
            const size_t slash = fname.rfind('/');
            decoded->SetName(std::string(slash == std::string_view::npos ? fname : fname.substr(slash + 1)));
            texture = std::move(decoded);
        }
    }
    // Runs on failure as well, with null, so that a waiting loader leaves its loading state.
    cback(texture);
}

namespace {

std::shared_ptr<engine::Texture2D> textureOf(const std::shared_ptr<engine::Object>& asset)
{
    return std::dynamic_pointer_cast<engine::Texture2D>(asset);
}

} // namespace

HumanFaceTextureLoader::HumanFaceTextureLoader(std::string modelName)
    : ModelLoader(std::move(modelName), &ResourceLoadWrap::Load)
{
}

namespace {

std::string partsPath(ProfileData::FacePartsType partsType, std::string_view part, HumanData::Expression ex)
{
    return std::string(HumanFaceTextureLoader::pathFacePartsTexture) + "Face" +
           std::string(EnumUtility::GetName(partsType)) + std::string(part) + "_" +
           std::to_string(static_cast<int32_t>(ex));
}

} // namespace

std::string HumanFaceTextureLoader::GetBrowTextureName(ProfileData::FacePartsType partsType, HumanData::Expression ex)
{
    return partsPath(partsType, "Brow", ex);
}

std::string HumanFaceTextureLoader::GetEyesTextureName(ProfileData::FacePartsType partsType, HumanData::Expression ex)
{
    return partsPath(partsType, "Eyes", ex);
}

std::string HumanFaceTextureLoader::GetMouthTextureName(ProfileData::FacePartsType partsType, HumanData::Expression ex)
{
    return partsPath(partsType, "Mouth", ex);
}

std::string HumanFaceTextureLoader::GetFaceBaseTextureName(ProfileData::FaceBaseType faceBaseType, int32_t skinColor)
{
    // The number in the name is one above skinColor, so 2 gives "_3".
    return std::string(pathFaceBaseTexture) + "facebase_" + std::string(EnumUtility::GetName(faceBaseType)) + "_" +
           std::to_string(skinColor + 1);
}

std::shared_ptr<engine::Texture2D> HumanFaceTextureLoader::Texture() const { return textureOf(ModelObject()); }

void HumanFaceTextureLoader::dispose()
{
    // Tests the flag before the base class sets it, so a second call has nothing left to forget.
    if (!IsDisposed()) {
        forgetAsset();
    }
    ModelLoader::dispose();
}

AnimalFaceTextureLoader::AnimalFaceTextureLoader(std::string modelName)
    : ModelLoader(std::move(modelName), &ResourceLoadWrap::Load)
{
}

std::shared_ptr<engine::Texture2D> AnimalFaceTextureLoader::Texture() const { return textureOf(ModelObject()); }

bool ModelLoadExtensions::IsLoading(std::span<const ILoadingCheck* const> loaders)
{
    // Null entries are skipped, and the first loader still loading settles the answer.
    for (const ILoadingCheck* loader : loaders) {
        if (loader && loader->IsLoading()) {
            return true;
        }
    }
    return false;
}

} // namespace kingdom
