// Zone: an interactive place of an area scene, a component whose scene object's tag names its kind; so far its tag and its user.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "world/WorldData.h"

namespace kingdom {

class Animal;

// The help texts, markers and placed things of a zone come with the field's zone services.
class Zone : public engine::Component {
public:
    std::string_view TypeName() const override { return "Zone"; }

    // The zone's tag: the scene object's tag text parsed as a WorldData::Tag on first use (an
    // unknown text gives Untagged) and kept.
    WorldData::Tag Tag();

    // The creature actor using the zone (sitting, sleeping); none when free. Setting an actor
    // registers the zone with it.
    Animal* StayCharacter() const { return stayCharacter.Get(); }
    void SetStayCharacter(Animal* actor);
    bool IsStayCharacter() const { return static_cast<bool>(stayCharacter); }

private:
    WorldData::Tag worldTag = WorldData::Tag::Untagged;
    engine::Ref<Animal> stayCharacter;
};

} // namespace kingdom
