// Dragon: the dragon's actor, made by the scene controller's actor factory.
#pragma once

#include <string_view>

#include "field/Animal.h"
#include "platform/engine/Math.h"

namespace kingdom {

class DragonData;

class Dragon : public Animal {
public:
    std::string_view TypeName() const override { return "Dragon"; }

    // The actor of the record made from its base template under "Character/Base/" at the
    // position; the delegate runs once its model has loaded. Null when none could be made.
    static Dragon* Create(kingdom::DragonData* record, const engine::Vector3& position, InitializedDelegate initialized);
    // The actor's record as its kind; null for another kind.
    kingdom::DragonData* DragonData() const;

    // The base step of the Area state, then the walk.
    void procAreaState() override;
};

} // namespace kingdom
