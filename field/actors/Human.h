// Human: the citizen actor, the player's included, made by the scene controller's actor factory.
#pragma once

#include <string_view>

#include "field/Animal.h"
#include "platform/engine/Math.h"

namespace kingdom {

class HumanData;
class Lada;
class Mofu;

class Human : public Animal {
public:
    std::string_view TypeName() const override { return "Human"; }

    // The ranch work a citizen starts on touching an animal.
    bool IsCanBrushing(Lada* /*lada*/) const
    {
        // pending: the citizen's ranch and shearing work
        return false;
    }
    bool IsCanMilking(Lada* /*lada*/) const
    {
        // pending: the citizen's ranch and shearing work
        return false;
    }
    bool StartBrushing(Lada* /*lada*/)
    {
        // pending: the citizen's ranch and shearing work
        return false;
    }
    bool StartMilking(Lada* /*lada*/)
    {
        // pending: the citizen's ranch and shearing work
        return false;
    }
    bool StartShearing(Mofu* /*mofu*/)
    {
        // pending: the citizen's ranch and shearing work
        return false;
    }

    // The actor of the record made from its base template under "Character/Base/" at the
    // position; the delegate runs once its model has loaded. Null when none could be made.
    static Human* Create(HumanData* /*record*/, const engine::Vector3& /*position*/, InitializedDelegate /*initialized*/)
    {
        // pending: the citizen actor's model and actions
        return nullptr;
    }
};

} // namespace kingdom
