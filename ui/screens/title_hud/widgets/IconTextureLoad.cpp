// IconTextureLoad: the one load and where its texture goes.
#include "ui/screens/title_hud/widgets/IconTextureLoad.h"

#include <nlohmann/json.hpp>

#include "core/media/AssetBundleManager.h"
#include "core/system/GameSystem.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectPath.h"
#include "platform/engine/Texture2D.h"
#include "platform/widgets/UITexture.h"

namespace kingdom {

// Fills a texture widget with a picture fetched by name from the asset bundles. The fields give
// the widget's path and the asset's name; Awake starts the load, and its callback passes the
// result to loaded, which looks the widget up at that moment.
void IconTextureLoad::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "icon", iconPath);
    engine::Fields::Read(fields, "iconName", iconName);
}

engine::UITexture* IconTextureLoad::icon() const
{
    engine::GameObject* o = iconPath.empty() ? &GetGameObject() : engine::ObjectPath::Resolve(GetGameObject(), iconPath);
    return o ? o->GetComponent<engine::UITexture>() : nullptr;
}

void IconTextureLoad::Awake()
{
    GameSystem* system = GameSystem::Instance();
    AssetBundleManager* bundles = system ? system->AssetBundleManager() : nullptr;
    if (!bundles) {
        return;
    }
    // The callback may run after this component is gone, so it holds an engine reference and
    // checks it instead of capturing this.
    engine::Ref<IconTextureLoad> self(this);
    bundles->LoadEtcTexture(iconName, [self](const std::shared_ptr<engine::Object>& asset) {
        if (IconTextureLoad* component = self.Get()) {
            component->loaded(asset);
        }
    });
}

void IconTextureLoad::loaded(const std::shared_ptr<engine::Object>& asset)
{
    engine::UITexture* texture = icon();
    // A null asset or an unresolved widget returns before any setter runs, so the widget keeps its
    // enabled state, texture and alpha.
    if (!asset || !texture) {
        return;
    }
    texture->SetEnabled(true);
    texture->SetMainTexture(engine::AssetBundleAsset::TextureOf(asset));
    texture->SetAlpha(1.0f);
}

} // namespace kingdom
