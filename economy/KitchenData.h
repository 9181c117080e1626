// KitchenData: cooking and crafting at the seven work places: which recipes a citizen may make, the rank and material tests, making a product and what a non-player citizen makes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "economy/ItemData.h"
#include "master/Master.h"
#include "master/MasterItemFusion.h"

namespace kingdom {

class HumanData;
class MasterItem;

class KitchenData {
public:
    using FusionList = std::vector<std::shared_ptr<MasterItemFusion>>;

    static constexpr uint32_t rndLotteryKitchen = 820;
    static constexpr uint32_t rndLotteryLoom = 821;
    static constexpr uint32_t rndLotteryCraft = 822;
    static constexpr uint32_t rndLotteryMedicine = 823;
    static constexpr uint32_t rndLotteryCheese = 824;

    KitchenData() = delete;

    // The recipe is of the place, the kingdom's level suffices and the player finished its quest.
    static bool TestCondition(const HumanData* man, const MasterItemFusion& f, FusionPlace p);
    static bool CheckRank(const HumanData* man, FusionRank rank, FusionPlace place);
    static FusionList FindAll(FusionPlace place, const HumanData* man);
    static std::shared_ptr<MasterItemFusion> Find(const HumanData* man, FusionPlace place, uint32_t itemFusionId);
    static FusionList ListOK(FusionPlace place, const HumanData* man);
    static bool TestCookingMaterial(const HumanData* man, const MasterItemFusion* master, int32_t num);
    static bool TestCooking(const HumanData* man, const MasterItemFusion* master, int32_t num);
    static bool Cooking(HumanData* man, const MasterItemFusion* master, int32_t num);
    static bool executeCooking(HumanData* man, const MasterItemFusion* master, int32_t num);
    static bool MakeMaterialCook(HumanData* man);
    static std::shared_ptr<MasterItemFusion> PickupRandomOne(const HumanData* man, FusionPlace place);
    static ItemData PickupRandomHide(HumanData* man, const std::vector<const MasterItem*>& list);
    static void AddFatigue(HumanData* man, FusionPlace place, int32_t multi);
    static bool TestHandMakedItem(const HumanData* man, FusionPlace place);
};

} // namespace kingdom
