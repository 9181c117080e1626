// AtlasSwitcher: its fields and its one switch.
#include "ui/framework/controls/AtlasSwitcher.h"

#include <nlohmann/json.hpp>

#include "core/util/EnumUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/SpriteAtlas.h"
#include "platform/widgets/UISprite.h"

namespace kingdom {

// Points the sprite on its object at the atlas that the AtlasManager gives for one slot.
// ReadFields sets the slot and the resize flag, and Start uses them once, so a later change of
// language or fields has no effect on the sprite.
void AtlasSwitcher::ReadFields(const nlohmann::ordered_json& fields)
{
    std::string name;
    if (engine::Fields::Read(fields, "Atlas", name)) {
        Atlas = EnumUtility::Parse<AtlasType>(name);
    }
    engine::Fields::Read(fields, "ResizeFlag", ResizeFlag);
}

void AtlasSwitcher::Start()
{
    AtlasManager* manager = AtlasManager::Scene();
    auto* sprite = GetGameObject().GetComponent<engine::UISprite>();
    // Without a manager or a sprite the widget keeps the atlas it had.
    if (!manager || !sprite) {
        return;
    }
    const engine::SpriteAtlas* atlas = manager->GetAtlas(Atlas);
    sprite->SetAtlasName(atlas ? atlas->Name() : std::string());
    // The size is looked up by the sprite's current name, so that name must be set before Start.
    if (ResizeFlag && atlas) {
        if (const auto* entry = atlas->GetSprite(sprite->SpriteName())) {
            sprite->SetDimensions(entry->Width, entry->Height);
        }
    }
}

} // namespace kingdom
