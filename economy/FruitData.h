// FruitData: the yearly orchard harvest on day 21 in the afternoon: farmers fetch an empty basket, fill it at the trees and deliver it to the apple stock.
#pragma once

namespace kingdom {

class HumanData;

class FruitData {
public:
    FruitData() = delete;

    // Today is day 21 of the year (0-based) and it is afternoon.
    static bool IsEnable();
    static bool TestGetBasket(const HumanData* man);
    static bool GetBasket(HumanData* man);
    static bool TestGetFruit(const HumanData* man);
    static bool GetFruit(HumanData* man);
    static bool DeliveryFruit(HumanData* man);
};

} // namespace kingdom
