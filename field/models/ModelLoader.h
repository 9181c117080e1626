// ModelLoader: loaders of assets a model needs by name (face textures): a pluggable load function, the delivered asset and whether a load is under way.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/media/AssetBundleManager.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"

namespace engine {
class Object;
class Texture2D;
} // namespace engine

namespace kingdom {

class ILoadingCheck {
public:
    virtual ~ILoadingCheck() = default;
    virtual bool IsLoading() const = 0;
};

// Idle, then Loading (Load), then Loaded (the asset, possibly none, delivered), then Disposed for
// good. Destroying a loader disposes it.
class ModelLoader : public ILoadingCheck {
public:
    // Loads the named asset and calls the callback with it (null when the load failed).
    using LoaderDelegate = std::function<void(std::string_view, AssetBundleManager::FinishDelegate)>;

    ModelLoader(std::string modelName, LoaderDelegate loaderDelegate);
    ~ModelLoader() override;
    ModelLoader(const ModelLoader&) = delete;
    ModelLoader& operator=(const ModelLoader&) = delete;

    // ---- Virtual operations, in slot order ----
    virtual void Dispose() { dispose(); }
    bool IsLoading() const override { return !disposeFlag && isLoading; }
    virtual void dispose() { disposeFlag = true; }
    virtual void setAsset(std::shared_ptr<engine::Object> mainAsset);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // The asset; null once disposed.
    std::shared_ptr<engine::Object> ModelObject() const { return disposeFlag ? nullptr : obj; }
    bool UpdateCheck(std::string_view other) const { return other != name; }
    // Nothing for an empty name or without a load function; the callback may run before this returns.
    void Load();

protected:
    bool IsDisposed() const { return disposeFlag; }
    void forgetAsset() { obj.reset(); }

private:
    std::shared_ptr<engine::Object> obj;
    bool disposeFlag = false;
    bool isLoading = false;
    std::string name;
    LoaderDelegate loaderDelegate;
    // Callbacks that arrive after the loader is gone are dropped.
    std::shared_ptr<ModelLoader*> self;
};

// The built-in resource at a path, as a 2D texture, delivered at once.
class ResourceLoadWrap {
public:
    static void Load(std::string_view fname, const AssetBundleManager::FinishDelegate& cback);
};

class HumanFaceTextureLoader : public ModelLoader {
public:
    static constexpr std::string_view pathFaceBaseTexture = "Character/Images/FaceBase/";
    static constexpr std::string_view pathFacePartsTexture = "Character/Images/FaceParts/";

    explicit HumanFaceTextureLoader(std::string modelName);
    // The resource paths of the atlases ("...FaceParts/FaceAdultMaleBrow_0") and of the face base
    // ("...FaceBase/facebase_Normal_1", with skin colour + 1).
    static std::string GetBrowTextureName(ProfileData::FacePartsType partsType, HumanData::Expression ex);
    static std::string GetEyesTextureName(ProfileData::FacePartsType partsType, HumanData::Expression ex);
    static std::string GetMouthTextureName(ProfileData::FacePartsType partsType, HumanData::Expression ex);
    static std::string GetFaceBaseTextureName(ProfileData::FaceBaseType faceBaseType, int32_t skinColor);
    // The delivered 2D texture; null when none or disposed.
    std::shared_ptr<engine::Texture2D> Texture() const;
    // Forgets the texture (resource textures are shared, so it is not destroyed).
    void dispose() override;
};

class AnimalFaceTextureLoader : public ModelLoader {
public:
    explicit AnimalFaceTextureLoader(std::string modelName);
    std::shared_ptr<engine::Texture2D> Texture() const;
};

class ModelLoadExtensions {
public:
    // False for none or only nulls; true when any loader loads.
    static bool IsLoading(std::span<const ILoadingCheck* const> loaders);
};

} // namespace kingdom
