// HandItemTexture: the one picture load and where the picture goes.
#include "ui/screens/title_hud/hud/HandItemTexture.h"

#include "core/media/AssetBundleManager.h"
#include "core/system/GameSystem.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Texture2D.h"

namespace kingdom {

// Puts a named picture on the model once and then removes the component. Update idles until Set
// has stored a name, takes that name out and asks the bundle manager for the texture; loaded()
// receives the answer and ends the component whether or not a texture, renderer and material were
// found.
void HandItemTexture::Update()
{
    if (!textureName) {
        return;
    }
    const std::string name = std::move(*textureName);
    // A moved-from optional still holds a value, so without the reset the next frame would start
    // another load.
    textureName.reset();
    GameSystem* system = GameSystem::Instance();
    AssetBundleManager* bundles = system ? system->AssetBundleManager() : nullptr;
    if (!bundles) {
        engine::Destroy(this);
        return;
    }
    // The answer may come after the component has been destroyed, so the callback looks it up
    // again.
    engine::Ref<HandItemTexture> self(this);
    bundles->LoadItemTexture(name, [self](const std::shared_ptr<engine::Object>& asset) {
        if (HandItemTexture* component = self.Get()) {
            component->loaded(asset);
        }
    });
}

void HandItemTexture::loaded(const std::shared_ptr<engine::Object>& asset)
{
    if (std::shared_ptr<engine::Texture2D> texture = engine::AssetBundleAsset::TextureOf(asset)) {
        if (auto* renderer = GetGameObject().GetComponentInChildren<engine::MeshRenderer>(true)) {
            const auto& materials = renderer->OwnMaterials();
            if (!materials.empty() && materials.front()) {
                materials.front()->SetMainTexture(texture);
            }
        }
    }
    engine::Destroy(this);
}

} // namespace kingdom
