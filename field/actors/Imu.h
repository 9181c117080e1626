// Imu: the imu's actor: it walks, eats drops and leaves droppings, sleeps with a satisfied face and wakes with a normal one.
#pragma once

#include <string_view>

#include "field/Animal.h"
#include "platform/engine/Math.h"

namespace kingdom {

class ImuData;
class ImuModel;

class Imu : public Animal {
public:
    static constexpr uint32_t PooItemId = 962;

    std::string_view TypeName() const override { return "Imu"; }

    // The actor of the record made from its base template under "Character/Base/" at the
    // position; the delegate runs once its model has loaded. Null when none could be made.
    static Imu* Create(ImuData* record, const engine::Vector3& position, InitializedDelegate initialized);

    kingdom::ImuModel* ImuModel() const;
    ImuData* GetImuData() const;
    // The accessories again from the imu's shown costume and accessory data.
    void ReloadAccessoryModel();

    void procAreaState() override;
    void initializeAnimalModel() override;
    void createModel() override;
    // Eats the drop it stands at; after more than two meals it leaves droppings.
    void EatItem() override;
    void Sleep() override;
    void GetUp(const engine::Vector3& position) override;
};

} // namespace kingdom
