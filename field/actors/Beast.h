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
    static Beast* Create(kingdom::BeastData* record, const engine::Vector3& position, InitializedDelegate initialized);
    // The actor's record as its kind; null for another kind.
    kingdom::BeastData* BeastData() const;

    // The base step of the Area state, then the walk.
    void procAreaState() override;
};

} // namespace kingdom
