// Steward: the actor of a member of the tavern or library staff: a citizen's look, a fixed walking speed.
#pragma once

#include <string_view>

#include "field/Animal.h"
#include "platform/engine/Math.h"

namespace kingdom {

class HumanModel;
class StewardData;

class Steward : public Animal {
public:
    static constexpr float Speed = 1.5f;

    std::string_view TypeName() const override { return "Steward"; }

    // The actor of the record made from its base template under "Character/Base/" at the
    // position, a citizen actor on the template taken off; the delegate runs once its model has
    // loaded. Null when none could be made.
    static Steward* Create(kingdom::StewardData* record, const engine::Vector3& position, InitializedDelegate initialized);

    kingdom::StewardData* StewardData() const;
    kingdom::HumanModel* HumanModel() const;

    // Walking and running alike.
    float agentSpeed() const override { return Speed; }
    void procAreaState() override;
    void initializeAnimalModel() override;
    void createModel() override;
    void setModel(engine::GameObject* model) override { Animal::setModel(model); }
};

} // namespace kingdom
