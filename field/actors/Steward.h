// Steward: the steward's actor, made by the scene controller's actor factory.
#pragma once

#include <string_view>

#include "field/Animal.h"
#include "platform/engine/Math.h"

namespace kingdom {

class StewardData;

class Steward : public Animal {
public:
    std::string_view TypeName() const override { return "Steward"; }

    // The actor of the record made from its base template under "Character/Base/" at the
    // position; the delegate runs once its model has loaded. Null when none could be made.
    static Steward* Create(StewardData* /*record*/, const engine::Vector3& /*position*/, InitializedDelegate /*initialized*/)
    {
        // pending: the steward actor
        return nullptr;
    }
};

} // namespace kingdom
