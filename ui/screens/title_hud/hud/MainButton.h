// MainButton: the hexagonal menu button of the field HUD: its sprites and depths, the "new" mark and its gated click.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/UISprite.h"
#include "ui/framework/controls/AtlasImage.h"
#include "ui/framework/root/AbstractMainButton.h"

namespace kingdom {

// Fields: {"button": "<path>", "hexSprite", "infoSprite", "newMarkSprite", "buttonSprite": "<path>",
//          "Image": "<AtlasImage name>", "Depth": 5}.
class MainButton : public AbstractMainButton {
public:
    static const std::array<AtlasImage, 15>& AtlasImageArray();

    std::string_view TypeName() const override { return "MainButton"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Lays the sprites out for Image and Depth; only with the button and all four sprites.
    virtual void Set();
    // Binds the click, gated by the panel, only when button, panel and callback exist.
    void SetButtonEvent(AbstractPanel* parentPanel, std::function<void()> buttonCallback);
    void SetActive(bool flag);
    void SetNew(bool flag);
    void setHexEnable();

    AtlasImage Image() const { return image; }
    void SetImage(AtlasImage value) { image = value; }
    int Depth() const { return depth; }
    void SetDepth(int value) { depth = value; }
    engine::UISprite* HexSprite() const { return hexSprite.Get(); }
    engine::UISprite* InfoSprite() const { return infoSprite.Get(); }
    engine::UISprite* NewMarkSprite() const { return newMarkSprite.Get(); }
    engine::UISprite* ButtonSprite() const { return buttonSprite.Get(); }

protected:
    void Awake() override;

private:
    std::array<std::string, 4> spritePaths;
    engine::Ref<engine::UISprite> hexSprite;
    engine::Ref<engine::UISprite> infoSprite;
    engine::Ref<engine::UISprite> newMarkSprite;
    engine::Ref<engine::UISprite> buttonSprite;
    AtlasImage image = AtlasImage::menu_event;
    int depth = 5;
};

} // namespace kingdom
