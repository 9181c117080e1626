// Human: the item filters of the citizen's pickers, their callbacks, and the wait that turns a meal at home into the Dinner event.
#include <memory>
#include <utility>

#include "core/system/GameSystem.h"
#include "events/ScheduleSystem.h"
#include "field/AreaController.h"
#include "field/actors/Human.h"
#include "field/zones/ZoneGarden.h"
#include "field/zones/ZoneInterior.h"
#include "master/ItemType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "ui/framework/root/AbstractPanel.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Supplies the tests and callbacks handed to item pickers, and runs the wait before a meal at home
// becomes the Dinner event. The callbacks hold engine::Ref handles, not raw pointers, so one that
// outlives its zone, citizen or panel refuses the item or does nothing. The wait is a coroutine
// that polls isDelayDinner, checks the citizen again, marks the meal in the save data and then
// asks the area controller for the event.
constexpr uint32_t feedItemId = 960;
constexpr uint32_t deliveryItemId = 100;
constexpr float dinnerDelaySeconds = 0.5f;

} // namespace

bool Human::IsFatigueRecoveryFilter(const ItemData& item) { return item.IsFatigueRecovery(); }
// Matches one exact id, so another item of the same type is refused.
bool Human::IsFeedFilter(const ItemData& item) { return item.Id() == feedItemId; }
bool Human::IsFishingBaitFilter(const ItemData& item) { return item.Type() == ItemType::FishingBait; }
bool Human::IsBasketFilter(const ItemData& item) { return item.Type() == ItemType::Basket; }
bool Human::IsBarleyFilter(const ItemData& item) { return item.IsBarley(); }
bool Human::IsDeliveryFilter(const ItemData& item) { return item.Id() == deliveryItemId; }
bool Human::IsStoreBazaarFilter(const ItemData& item) { return item.IsStoreBazaar(); }

std::function<bool(const ItemData&)> Human::SeedFilter(ZoneGarden* garden)
{
    return [zone = engine::Ref<ZoneGarden>(garden)](const ItemData& item) {
        ZoneGarden* plot = zone.Get();
        if (!plot || !item.IsExist() || item.Type() != ItemType::Seed) {
            return false;
        }
        // A seed's effect value is its crop id: 2 asks the plot about crop 2. Zero means no crop
        // and is refused first, even if the tables hold a crop 0.
        const float crop = item.EffectValue();
        return crop != 0.0f && plot->IsPlant(static_cast<uint32_t>(crop));
    };
}

std::function<bool(const ItemData&)> Human::InteriorFilter(ZoneInterior* zone)
{
    return [spot = engine::Ref<ZoneInterior>(zone)](const ItemData& item) {
        ZoneInterior* interior = spot.Get();
        return interior && interior->CheckInteriorItemType(item);
    };
}

std::function<void(const ItemData&)> Human::FatigueRecoverySelected(std::function<void(const ItemData&)> gatherFunc)
{
    return [self = engine::Ref<Human>(this), gather = std::move(gatherFunc)](const ItemData& item) {
        Human* human = self.Get();
        HumanData* man = human ? human->humanData() : nullptr;
        if (!man || !human->checkFatigueRecoveryExist(item)) {
            return;
        }
        // The item is in the hand before gather runs, so gather can rely on it.
        man->SetHandItem(item, true);
        if (gather) {
            gather(item);
        }
    };
}

bool Human::checkFatigueRecoveryExist(const ItemData& item) const
{
    // The count is that of the item passed in; the bag is not consulted.
    return item.IsExist() && item.Count() > 0 && item.IsFatigueRecovery();
}

std::function<void()> Human::ClosePurchasePanel(AbstractPanel* panel)
{
    return [target = engine::Ref<AbstractPanel>(panel)]() {
        if (AbstractPanel* open = target.Get()) {
            open->Close();
        }
    };
}

// The player's work holds up the dinner of other citizens too. Without player data only the pause
// counts.
bool Human::isDelayDinner()
{
    if (WorldData::IsPauseWorld()) {
        return true;
    }
    HumanData* player = WorldData::PlayerData();
    return player && player->IsWorkingMotion();
}

void Human::beginWaitDinner()
{
    // The citizen is passed as a parameter because a coroutine copies its parameters into its
    // frame, while captures would end with this temporary lambda.
    StartCoroutine([](Human* self) -> engine::Routine {
        const engine::Ref<AreaController> controller(AreaController::Instance());
        if (!controller.Get()) {
            co_return;
        }
        HumanData* start = self->humanData();
        const AreaName area = start ? start->NowArea() : AreaName::unknown;
        // The player skips the wait, so his dinner is made without suspending.
        if (!start || !start->IsPlayer()) {
            for (;;) {
                while (self->isDelayDinner()) {
                    // Polled only while held; a skip during the half second is caught below if it
                    // is still on.
                    if (WorldData::IsSkipping()) {
                        co_return;
                    }
                    co_await engine::NextFrame{};
                }
                co_await engine::WaitSeconds{dinnerDelaySeconds};
                // Delay is looked at only when the half second is over. If there is one then, the
                // wait starts again in full.
                if (!self->isDelayDinner()) {
                    break;
                }
            }
        }
        HumanData* man = self->humanData();
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        // The wait may have lasted long, so everything is checked afresh, including that he is
        // still in the area where he began.
        if (!man || man->NowArea() != area || !man->IsActive() || !man->IsArrivedHome() ||
            man->IsDate() || WorldData::IsSkipping() || !info || info->IsEndEatEvent(man)) {
            co_return;
        }
        // Marked before the event is made, so another wait that ends later finds the meal taken
        // and stops.
        info->AddEndEatEvent(man);
        AreaController* host = controller.Get();
        GameSystem* gs = GameSystem::Instance();
        ScheduleSystem* schedule = gs ? gs->ScheduleManager() : nullptr;
        const std::optional<std::string> prefab =
            schedule ? schedule->GetPrefabName(ScheduleSystem::EventLabel::Dinner) : std::nullopt;
        if (host && prefab) {
            host->MakeEvent(*prefab, std::static_pointer_cast<HumanData>(man->weak_from_this().lock()), nullptr);
        }
    }(this));
}

} // namespace kingdom
