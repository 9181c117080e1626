// CharacterMarkerIcon: following the creature's marker name on the sprite.
#include "ui/screens/characters/profile/CharacterMarkerIcon.h"

#include "people/being/AnimalData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/UISprite.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Keeps the sprite on the same object showing the marker name of a bound creature. Initialize
// binds the record and its id, and Update checks each frame that the id is still in the world
// before refresh reads the record. The sprite is looked up on each use, so without one the icon
// simply does nothing.
engine::UISprite* CharacterMarkerIcon::Icon() const { return GetGameObject().GetComponent<engine::UISprite>(); }

void CharacterMarkerIcon::Initialize(AnimalData* ad)
{
    if (!ad) {
        data = nullptr;
        dataId = 0;
        // The binding is cleared first, so an Update that still reaches this component finds no
        // data.
        engine::Destroy(this);
        return;
    }
    data = ad;
    // The id is copied so that Update can check for the creature without reading a record that may
    // be gone.
    dataId = ad->AnimalId();
    refresh();
}

bool CharacterMarkerIcon::isIconEnable() const { return data && Icon() && data->Marker() != 0; }

std::string CharacterMarkerIcon::currentMarker() const
{
    const engine::UISprite* icon = Icon();
    return icon ? icon->SpriteName() : std::string();
}

void CharacterMarkerIcon::SetCurrentMarker(const std::string& name)
{
    if (engine::UISprite* icon = Icon()) {
        icon->SetSpriteName(name);
        icon->SetEnabled(isIconEnable());
    }
}

void CharacterMarkerIcon::refresh()
{
    if (!data || !Icon()) {
        return;
    }
    const std::string name = data->MarkerName();
    // The sprite is touched only when the name differs from the one it shows.
    if (name != currentMarker()) {
        SetCurrentMarker(name);
    }
}

void CharacterMarkerIcon::Update()
{
    // The bound record may have left the world; it is looked up again by id.
    if (data && !WorldData::FindAnimal(dataId)) {
        data = nullptr;
    }
    refresh();
}

} // namespace kingdom
