// FixedAspect: the scale that makes the sprite cover the view area.
#include "ui/screens/title_hud/system/FixedAspect.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPath.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UISprite.h"

namespace kingdom {

// Enlarges its own object once, in Start, from the size of the sprite's atlas entry and the size
// of the view widget. Both are found by path, and an empty path means this object. Later changes
// of the view or the sprite are not followed.
void FixedAspect::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "sprite", spritePath);
    engine::Fields::Read(fields, "viewArea", viewAreaPath);
}

engine::UISprite* FixedAspect::sprite() const
{
    engine::GameObject* o = spritePath.empty() ? &GetGameObject() : engine::ObjectPath::Resolve(GetGameObject(), spritePath);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

engine::UIWidget* FixedAspect::viewArea() const
{
    engine::GameObject* o =
        viewAreaPath.empty() ? &GetGameObject() : engine::ObjectPath::Resolve(GetGameObject(), viewAreaPath);
    return o ? o->GetComponent<engine::UIWidget>() : nullptr;
}

// The size in the atlas, not the widget's drawn size. Without a sprite or entry it is 0, which
// leaves the scale at 1.
int FixedAspect::width() const
{
    const engine::UISprite* s = sprite();
    const auto* entry = s ? s->GetAtlasSprite() : nullptr;
    return entry ? entry->Width : 0;
}

int FixedAspect::height() const
{
    const engine::UISprite* s = sprite();
    const auto* entry = s ? s->GetAtlasSprite() : nullptr;
    return entry ? entry->Height : 0;
}

void FixedAspect::Start()
{
    const engine::UIWidget* area = viewArea();
    if (!sprite() || !area) {
        return;
    }
    const float spriteWidth = static_cast<float>(width());
    const float spriteHeight = static_cast<float>(height());
    const float viewWidth = static_cast<float>(area->Width());
    const float viewHeight = static_cast<float>(area->Height());
    float scale = 1.0f;
    // An atlas entry of no size cannot be scaled to anything.
    if (spriteWidth > 0 && spriteHeight > 0) {
        // The larger ratio covers both directions: a 100 × 50 sprite in a 200 × 200 view gets
        // max(2, 4) = 4 and becomes 400 × 200.
        if (spriteHeight < viewHeight) {
            scale = std::max(viewWidth / spriteWidth, viewHeight / spriteHeight);
        } else if (spriteWidth < viewWidth) {
            // Tall enough but too narrow: 100 × 300 in the same view gets 2. A sprite large enough
            // both ways keeps 1, so nothing is ever shrunk.
            scale = viewWidth / spriteWidth;
        }
    }
    // Replaces any scale the object had before.
    GetGameObject().GetTransform().SetLocalScale(engine::Vector3(scale, scale, 1.0f));
}

} // namespace kingdom
