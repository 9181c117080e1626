// Zone: tag resolution and the zone's user.
#include "field/Zone.h"

#include "core/util/EnumUtility.h"
#include "field/Animal.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

WorldData::Tag Zone::Tag()
{
    if (worldTag == WorldData::Tag::Untagged) {
        worldTag = EnumUtility::Parse<WorldData::Tag>(GetGameObject().Tag());
    }
    return worldTag;
}

void Zone::SetStayCharacter(Animal* actor)
{
    stayCharacter = actor;
    if (actor && !actor->IsStayZone(this)) {
        actor->SetStayZone(this);
    }
}

} // namespace kingdom
