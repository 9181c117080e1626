// FruitData: the harvest time and the basket rules of the orchard.
#include "economy/FruitData.h"

#include "economy/ItemLabel.h"
#include "people/citizen/HumanDataDelivery.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

bool FruitData::IsEnable()
{
    const auto& info = WorldData::SaveData();
    // Without a save or a clock the date is null and the harvest counts as closed.
    const GameDate* d = info ? info->Today().get() : nullptr;
    return d && d->ValueDay() == 21 && d->ValueHour() == GameDate::Hour::Afternoon;
}

bool FruitData::TestGetBasket(const HumanData* man)
{
    // The null check stands first, so callers may pass no citizen. Either basket in the bag blocks
    // another, which limits a farmer to one at a time.
    return man && IsEnable() && man->IsFarmerCostume() && !man->IsHaveItem(ItemLabel::EmptyBasket) &&
           !man->IsHaveItem(ItemLabel::AppleBasket);
}

bool FruitData::GetBasket(HumanData* man)
{
    if (!TestGetBasket(man)) {
        return false;
    }
    man->AddItem(ItemLabel::EmptyBasket, 1);
    man->SetHandItem(ItemLabel::EmptyBasket, true);
    return true;
}

bool FruitData::TestGetFruit(const HumanData* man)
{
    // The costume is not asked for here: holding an empty basket during the harvest is enough.
    return man && IsEnable() && man->IsHaveItem(ItemLabel::EmptyBasket);
}

bool FruitData::GetFruit(HumanData* man)
{
    if (!TestGetFruit(man)) {
        return false;
    }
    // A count of -1 takes one empty basket out of the bag, so one basket gives one filling.
    man->AddItem(ItemLabel::EmptyBasket, -1);
    man->AddItem(ItemLabel::AppleBasket, 1);
    man->SetHandItem(ItemLabel::AppleBasket, true);
    return true;
}

bool FruitData::DeliveryFruit(HumanData* man)
{
    if (!man || !IsEnable()) {
        return false;
    }
    const std::shared_ptr<HumanData::ResultDelivery> result = man->ItemDelivery(WorldData::Tag::StockApple);
    // A delivery counts as done only if it returns a result that has an output list.
    return result && result->ListOutput().has_value();
}

} // namespace kingdom
