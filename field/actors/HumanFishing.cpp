// Human: fishing: the bait choice, the cast with the rod, and the end with its three results.
#include "field/actors/Human.h"

#include "core/resources/SystemTextExt.h"
#include "economy/FishingData.h"
#include "field/models/AnimalModel.h"
#include "master/MasterFish.h"
#include "master/MasterItem.h"
#include "people/profile/JobPointData.h"
#include "ui/framework/lists/Filter.h"
#include "ui/framework/lists/Sort.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Motion = AnimalData::WorkingMotions;

// The shop the bait list offers when the bag has none.
constexpr uint32_t baitShopNo = 3;

} // namespace

// Returns true only once the cast has begun. A player without bait gets the selection list and
// false; the choice comes back through fishingItemSelected, which calls this method again with the
// bait set.
bool Human::startFishingAction(Zone* zone)
{
    HumanData* me = humanData();
    if (!zone || !me) {
        return false;
    }
    if (!me->FishingBaitItem().IsExist()) {
        if (IsPlayer()) {
            if (AbstractRoot* root = AbstractRoot::Find()) {
                // The callback can run after this actor is gone, so it holds a Ref and tests Get()
                // before the call.
                engine::Ref<Human> self(this);
                root->AddItemSelectListPanel(
                    Filter::FishingFilterArray(), Sort::FishingSortArray(),
                    [](const ItemData& item) { return item.Type() == ItemType::FishingBait; },
                    [self](const ItemData& item) {
                        if (Human* h = self.Get()) {
                            h->fishingItemSelected(item);
                        }
                    },
                    true, SystemTextExt::Text(SystemText::TitleFishingBaitSelect), std::nullopt, baitShopNo, std::nullopt,
                    std::nullopt);
            }
            return false;
        }
        me->SetBaitNPC();
    }
    // SetBaitNPC may leave the record without bait, so the check is made again before anything
    // starts.
    if (!me->FishingBaitItem().IsExist()) {
        return false;
    }
    // The fishing data needs shared ownership of the record, so the record must already be held by
    // a shared_ptr; shared_from_this throws otherwise.
    auto fishing = std::make_shared<FishingData>(std::static_pointer_cast<HumanData>(me->shared_from_this()));
    if (IsPlayer()) {
        me->StartFishingMove(AreaName::unknown);
    }
    me->SetWorkingMotion(Motion::FishingStart, fishing, ActionData::ActionCode::Fishing);
    StopWalk();
    // The held item is cleared before the rod is put in the right hand.
    me->RemoveHandItem(true);
    AddWeaponModel(static_cast<int32_t>(AnimalModel::Region::RightHand), "fishing_rod");
    playAnimalSE("se_cast");
    return true;
}

// Stores the bait before restarting, because startFishingAction would otherwise find none and open
// the list again.
void Human::fishingItemSelected(const ItemData& item)
{
    HumanData* me = humanData();
    if (!me || !item.IsExist()) {
        return;
    }
    me->SetFishingBaitItem(item.Id());
    startFishingAction(CurrentActionZone());
}

void Human::EndFishing(const std::shared_ptr<FishingData>& fishingData)
{
    HumanData* me = humanData();
    const MasterFish* fish = fishingData && me ? fishingData->LotteryFish() : nullptr;
    if (!fish) {
        StandAnimation();
        return;
    }
    // The closing step for each case that ends in break. The default case returns before it, so
    // the rod stays in the hand while the fight panel is open.
    const auto removeRod = [this] {
        if (AnimalModel* model = GetAnimalModel()) {
            model->RemoveRegionModel(AnimalModel::Region::RightHand, true);
        }
    };
    switch (fishingData->GetResult()) {
    case FishingData::Result::Failed:
        // On such a day a failed catch costs no bait, earns no job point and shows no notice.
        if (WorldData::IsDailyAngel()) {
            StandAnimation();
            break;
        }
        me->AddItem(me->FishingBaitItemId(), -1);
        me->AddJobPoint(JobPointData::Type::Fishing);
        StandAnimation();
        if (IsPlayer()) {
            if (AreaRoot* root = areaRoot()) {
                root->ShowMicroAlert(SystemTextExt::Text(SystemText::FishingFailed));
            }
        }
        break;
    case FishingData::Result::Success: {
        // Bait and job point are settled before the catch is checked, so a fish whose item does
        // not exist still uses up one bait.
        me->AddItem(me->FishingBaitItemId(), -1);
        me->AddJobPoint(JobPointData::Type::Fishing);
        const ItemData catchItem(fish->ItemId(), 1);
        if (!catchItem.IsExist()) {
            StandAnimation();
            break;
        }
        // A fish with nonzero Hp is one that fights: it gets its own sound and, for the player, a
        // reset of the action before the catch is shown.
        const bool fights = fish->Hp() != 0;
        if (fights) {
            playAnimalSE("se_fishrare");
            if (IsPlayer()) {
                me->ResetAction();
            }
        } else {
            playAnimalSE("se_catch");
        }
        const bool dropped = me->AddItemOrDrop(catchItem, true);
        StartItemGetAction2(catchItem, dropped, false);
        if (IsPlayer()) {
            // The catch is built with a count of 1, so an item worth 5 event points adds 1 * 5 =
            // 5. Without event points, only a fish that fought leads to a save here.
            if (catchItem.Count() > 0 && catchItem.EventPoint() != 0) {
                me->AddEventPoint(catchItem.Count() * catchItem.EventPoint());
            } else if (fights) {
                WorldData::SavePC(false, false);
            }
        }
        break;
    }
    default:
        // The player's fight is still open: the panel ends the fishing again with its result.
        if (AbstractRoot* root = AbstractRoot::Find()) {
            root->AddFishingActionPanel(fishingData);
        }
        return;
    }
    removeRod();
}

} // namespace kingdom
