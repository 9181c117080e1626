// UISprite: atlas and sprite names, and the sprite's atlas entry.
#include "platform/widgets/UISprite.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"

namespace engine {

// Adds atlas name, sprite name and fill amount to the base widget's fields, reading and writing
// the same keys. The atlas entry is looked up by name on each request, so a changed name takes
// effect at the next call.
void UISprite::ReadFields(const nlohmann::ordered_json& fields)
{
    UIWidget::ReadFields(fields);
    Fields::Read(fields, "atlas", atlasName);
    Fields::Read(fields, "sprite", spriteName);
    float fill = fillAmount;
    if (Fields::Read(fields, "fillAmount", fill)) {
        // Goes through the setter so a loaded 1.5 becomes 1.
        SetFillAmount(fill);
    }
}

void UISprite::WriteFields(nlohmann::ordered_json& fields) const
{
    UIWidget::WriteFields(fields);
    fields["atlas"] = atlasName;
    fields["sprite"] = spriteName;
    fields["fillAmount"] = fillAmount;
}

const SpriteAtlas::Entry* UISprite::GetAtlasSprite() const
{
    const SpriteAtlas* atlas = SpriteAtlas::Find(atlasName);
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

} // namespace engine
