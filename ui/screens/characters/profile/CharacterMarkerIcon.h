// CharacterMarkerIcon: the map marker the player gave a creature, kept current every frame.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace engine {
class UISprite;
}

namespace kingdom {

class AnimalData;

class CharacterMarkerIcon : public engine::Component {
public:
    std::string_view TypeName() const override { return "CharacterMarkerIcon"; }

    // Binds the creature; null removes the component.
    void Initialize(AnimalData* ad);
    engine::UISprite* Icon() const;
    // A creature is bound, the sprite exists and the creature carries a marker.
    bool isIconEnable() const;
    std::string currentMarker() const;
    void SetCurrentMarker(const std::string& name);

protected:
    void Update() override;

private:
    void refresh();

    AnimalData* data = nullptr;
    uint32_t dataId = 0;
};

} // namespace kingdom
