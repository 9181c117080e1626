// CharacterCustomizeButton: the profile's way to change a character's looks: it opens the costume change (through a warning without premium) and shows the sprite of the premium state.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "ui/framework/controls/AtlasImage.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class UIButton;
}

namespace kingdom {

class AnimalData;

class CharacterCustomizeButton : public engine::Component {
public:
    std::string_view TypeName() const override { return "CharacterCustomizeButton"; }
    // Fields: "button" (a path from this object; absent for the object itself),
    // "premiumButtonImage", "normalButtonImage" (AtlasImage names). The owning panel is the nearest
    // panel on this object or above it.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Binds the button to a citizen or an Imu: a press (while the owning panel takes input) calls
    // buttonClick, opens the costume change and plays "se_ok"; when that screen closes the sprite is
    // refreshed and closeDelegate is called. Nothing happens without the panel, the UI root, the
    // button or such a creature.
    void Set(AnimalData* animal, std::function<void()> buttonClick, AbstractPanel::CloseDelegate closeDelegate);
    engine::UIButton* Button() const;
    AbstractPanel* RootPanel() const;
    // The button's sprite: the normal image under premium, else the premium one.
    void refleshButtonImage();

    AtlasImage premiumButtonImage = AtlasImage::button_red;
    AtlasImage normalButtonImage = AtlasImage::button_green;

protected:
    void OnDestroy() override;

private:
    std::string buttonPath;
};

} // namespace kingdom
