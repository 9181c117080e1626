// WidgetSpriteExt: Snap.
#include "core/util/WidgetSpriteExt.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UISprite.h"

namespace kingdom {

// Takes the size from the atlas entry chosen by the sprite's current atlas and sprite names, so
// both must be set first.
void WidgetSpriteExt::Snap(engine::UISprite* sprite)
{
    if (!sprite) {
        return;
    }
    const engine::SpriteAtlas::Entry* entry = sprite->GetAtlasSprite();
    if (!entry) {
        // Either name may be the wrong one, so the warning gives both.
        engine::Debug::LogWarning("sprite '" + sprite->SpriteName() + "' of '" + sprite->GetGameObject().Name() +
                                  "' is not in atlas '" + sprite->AtlasName() + "'");
        return;
    }
    sprite->SetDimensions(entry->Width, entry->Height);
}

} // namespace kingdom
