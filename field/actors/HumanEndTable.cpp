// Human: the end table: which end routine finishes a working motion, by the action code saved with it.
#include "field/actors/Human.h"

#include <algorithm>

#include "economy/FishingData.h"
#include "people/kinds/MofuData.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

namespace {

using Code = ActionData::ActionCode;

// The parameter as T; a default T when it holds something else.
template <class T> T paramOr(std::any& param, T fallback)
{
    // The pointer form of any_cast gives null on an empty any or another type instead of throwing,
    // so a wrongly filled parameter ends in the fallback. The type must match exactly: a saved
    // MasterItem* is not found by a row that asks for const MasterItem*.
    if (T* value = std::any_cast<T>(&param)) {
        return *value;
    }
    return fallback;
}

// The any must hold exactly a T*. A pointer to a base or derived class, or a shared_ptr to the
// same object, comes out as null, and that null is passed on to the end routine.
template <class T> T* paramPtr(std::any& param) { return paramOr<T*>(param, nullptr); }

// With no item saved, the routine still runs and receives ItemData::None().
ItemData paramItem(std::any& param) { return paramOr<ItemData>(param, ItemData::None()); }

// Rows of routines that take no parameter.
template <void (Human::*Routine)()> void plain(Human& self, std::any& /*param*/) { (self.*Routine)(); }

// Rows of routines that take no parameter and answer whether they did anything.
template <bool (Human::*Routine)()> void answered(Human& self, std::any& /*param*/) { (void)(self.*Routine)(); }

// Rows of routines that take the made, delivered or picked item.
template <void (Human::*Routine)(const ItemData&)> void withItem(Human& self, std::any& param)
{
    (self.*Routine)(paramItem(param));
}

} // namespace

// Each row pairs an action code with a function taking the Human and the saved parameter. The
// templates above adapt routines of a common shape, and the lambdas unpack the rest. A new row
// must ask for the very type that is saved with its code, or its routine gets the fallback.
const std::vector<Human::EndRoutineRow>& Human::EndRoutines()
{
    // One row per saved action code; a code missing here ends with nothing more.
    static const std::vector<EndRoutineRow> rows{
        {Code::PickupItem, [](Human& h, std::any& p) { h.EndDropItemAction(paramPtr<engine::GameObject>(p)); }},
        {Code::Fishing,
         [](Human& h, std::any& p) { h.EndFishing(paramOr<std::shared_ptr<FishingData>>(p, nullptr)); }},
        {Code::PickFree, plain<&Human::EndPlantAction>},
        {Code::Shearing, [](Human& h, std::any& p) { h.EndShearing(paramPtr<MofuData>(p)); }},
        {Code::Mine, plain<&Human::EndMineAction>},
        {Code::Herb, plain<&Human::EndHerbAction>},
        {Code::RiverCollect, plain<&Human::EndRiverCollectAction>},
        {Code::StarFlower, plain<&Human::EndStarFlowerAction>},
        {Code::FeyCollect, [](Human& h, std::any& p) { h.EndFeyCollectAction(paramOr<const MasterItem*>(p, nullptr)); }},
        {Code::MakeCheese, withItem<&Human::EndMakeCheeseAction>},
        {Code::Loom, withItem<&Human::EndKitchenAction>},
        {Code::MakeCraft, withItem<&Human::EndKitchenAction>},
        {Code::MakeMedicine, withItem<&Human::EndKitchenAction>},
        {Code::MakePerfume, withItem<&Human::EndKitchenAction>},
        {Code::Kitchen, withItem<&Human::EndKitchenAction>},
        {Code::Handicraft, withItem<&Human::EndKitchenAction>},
        {Code::MatureCheese, plain<&Human::EndMatureCheeseAction>},
        {Code::ExtractPerfume, plain<&Human::EndExtractPerfumeAction>},
        {Code::StockCraft, plain<&Human::EndBlastFurnaceAction>},
        {Code::NormalDelivery, withItem<&Human::EndDeliveryAction>},
        {Code::Brushing, plain<&Human::EndBrushing>},
        {Code::Milking,
         [](Human& h, std::any& p) {
             // Item and flag travel as one pair, so a parameter of another type loses both
             // together: the routine then gets no item and false.
             h.EndMilking(paramOr<std::pair<ItemData, bool>>(p, {ItemData::None(), false}));
         }},
        {Code::HugBaby, [](Human& h, std::any& p) { h.EndHugBabyAction(paramPtr<Human>(p)); }},
        {Code::ItemGet, withItem<&Human::EndItemGetMotion>},
        {Code::PutItem,
         [](Human& h, std::any& p) {
             // The shared_ptr is copied out of the parameter, so the drop stays alive for the
             // whole call even if the any is changed meanwhile.
             h.EndPutItemAction(paramOr<std::shared_ptr<DropData::DropInfo>>(p, nullptr));
         }},
        {Code::EatLunch, plain<&Human::EndEatLunchAction>},
        {Code::Interior, plain<&Human::EndInteriorAction>},
        {Code::SitDown, withItem<&Human::EndChairAction>},
        {Code::Sleep, plain<&Human::EndBedAction>},
        {Code::Bathing, plain<&Human::EndBathingAction>},
        {Code::Praying, plain<&Human::EndPraying>},
        // Garden plots, the farm, the market and the smithy.
        {Code::Wheat, answered<&Human::EndWheatAction>},
        {Code::Vegetable, answered<&Human::EndVegetableAction>},
        {Code::Garden, answered<&Human::EndGardenAction>},
        {Code::Tropical, answered<&Human::EndTropicalAction>},
        {Code::Atrium, answered<&Human::EndAtriumAction>},
        {Code::Shed, plain<&Human::EndFeedAction>},
        {Code::Fodder, plain<&Human::EndFodderAction>},
        {Code::Fruit, plain<&Human::EndFruitAction>},
        {Code::Basket, plain<&Human::EndBasketAction>},
        {Code::StockApple, plain<&Human::EndStockAppleAction>},
        {Code::Granary, plain<&Human::EndGranaryAction>},
        {Code::FarmTable, plain<&Human::EndFarmTableAction>},
        {Code::SaleBazaar, plain<&Human::EndSaleBazaarAction>},
        {Code::EatFoodTable, plain<&Human::EndTableAction>},
        {Code::Smith, plain<&Human::EndSmithAction>},
    };
    // The rows are a function-local static, built on the first call and kept afterwards, so the
    // returned reference stays valid for later callers.
    return rows;
}

// The answer tells whether a row was found, not whether the routine achieved anything: even the
// rows wrapped in answered drop their routine's own bool.
bool Human::EndWorkingMotion(ActionData::ActionCode code, std::any& param)
{
    const std::vector<EndRoutineRow>& rows = EndRoutines();
    // The search runs from the top and stops at the first match, so a second row with the same
    // code would not be reached.
    const auto row = std::find_if(rows.begin(), rows.end(), [code](const EndRoutineRow& r) { return r.code == code; });
    // For a code without a row nothing runs and the parameter is left as it was.
    if (row == rows.end()) {
        return false;
    }
    // The parameter goes on by reference; paramOr copies the value out of it, so the any still
    // holds its content afterwards.
    row->routine(*this, param);
    return true;
}

} // namespace kingdom
