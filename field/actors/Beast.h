// Beast: the sacred beast's actor, made by the scene controller's actor factory.
#pragma once

#include <string_view>

#include "field/Animal.h"
#include "platform/engine/Math.h"

namespace kingdom {

class BeastData;

class Beast : public Animal {
public:
    std::string_view TypeName() const override { return "Beast"; }

    // The actor of the record made from its base template under "Character/Base/" at the
    // position; the delegate runs once its model has loaded. Null when none could be made.
    static Beast* Create(BeastData* /*record*/, const engine::Vector3& /*position*/, InitializedDelegate /*initialized*/)
    {
        // pending: the sacred beast actor
        return nullptr;
    }
};

} // namespace kingdom
