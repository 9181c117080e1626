// Lada: the ranch animal's actor: it walks, eats the feed of its troughs and is brushed and milked.
#pragma once

#include <string_view>
#include <utility>

#include "economy/ItemData.h"
#include "field/Animal.h"
#include "platform/engine/Math.h"

namespace kingdom {

class HumanData;
class LadaData;

class Lada : public Animal {
public:
    std::string_view TypeName() const override { return "Lada"; }

    // The actor of the record made from its base template under "Character/Base/" at the
    // position; the delegate runs once its model has loaded. Null when none could be made.
    static Lada* Create(kingdom::LadaData* record, const engine::Vector3& position, InitializedDelegate initialized);

    kingdom::LadaData* LadaData() const;

    void procAreaState() override;
    // Eats the feed of the trough it stands at; the trough stays, its feed is gone.
    void EatItem() override;

    // The record's answer; an agreed brushing stops the animal.
    bool Brushing(HumanData* humanData);
    // Stops the animal; the milk (possibly none) and whether it was dropped for a full bag.
    std::pair<ItemData, bool> Milking(HumanData* humanData);
};

} // namespace kingdom
