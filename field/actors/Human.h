// Human: the citizen actor, the player's included, made by the scene controller's actor factory.
#pragma once

#include <string_view>

#include "field/Animal.h"
#include "platform/engine/Math.h"

namespace kingdom {

class HumanData;

class Human : public Animal {
public:
    std::string_view TypeName() const override { return "Human"; }

    // The actor of the record made from its base template under "Character/Base/" at the
    // position; the delegate runs once its model has loaded. Null when none could be made.
    static Human* Create(HumanData* /*record*/, const engine::Vector3& /*position*/, InitializedDelegate /*initialized*/)
    {
        // pending: the citizen actor's model and actions
        return nullptr;
    }
};

} // namespace kingdom
