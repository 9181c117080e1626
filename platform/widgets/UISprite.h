// UISprite: a widget that draws one sprite of an atlas, named by atlas and sprite name.
#pragma once

#include <string>

#include "platform/widgets/SpriteAtlas.h"
#include "platform/widgets/UIWidget.h"

namespace engine {

// Fields: those of UIWidget and {"atlas": "<atlas name>", "sprite": "<sprite name>",
// "fillAmount": 1}.
class UISprite : public UIWidget {
public:
    std::string_view TypeName() const override { return "UISprite"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    void WriteFields(nlohmann::ordered_json& fields) const override;

    const std::string& AtlasName() const { return atlasName; }
    void SetAtlasName(std::string value) { atlasName = std::move(value); }
    const std::string& SpriteName() const { return spriteName; }
    void SetSpriteName(std::string value) { spriteName = std::move(value); }

    // The part of a filled sprite that shows, 0..1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = !(value > 0.0f) ? 0.0f : (value > 1.0f ? 1.0f : value); }

    // The sprite's entry in its atlas; null when the atlas or the sprite is unknown.
    const SpriteAtlas::Entry* GetAtlasSprite() const;

private:
    std::string atlasName;
    std::string spriteName;
    float fillAmount = 1.0f;
};

} // namespace engine
