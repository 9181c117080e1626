// Human: garden plots: sowing, care and harvest with their questions and notices, the grow-farm item, seeds for citizens and the farm achievements.
#include "field/actors/Human.h"

#include "behaviour/ActionData.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "economy/DropData.h"
#include "field/AreaController.h"
#include "field/zones/ZoneGarden.h"
#include "master/MasterItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "ui/framework/TutorialData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using GT = GardenType;
using Motion = AnimalData::WorkingMotions;

// Only an AreaRoot can show the notice. With another root, or none, the cast gives null and the
// message is dropped.
void microAlert(const std::string& message)
{
    if (auto* root = dynamic_cast<AreaRoot*>(AbstractRoot::Find())) {
        root->ShowMicroAlert(message);
    }
}

} // namespace

// A seed keeps the number of its crop in EffectValue as a float, so it is cast before the plot is
// asked. Null plots, empty hands and items other than seeds give false.
bool Human::isPlantGarden(ZoneGarden* garden, const ItemData& item)
{
    return garden && item.IsExist() && item.Type() == ItemType::Seed &&
           garden->IsPlant(static_cast<uint32_t>(item.EffectValue()));
}

// Puts a random fitting seed from the bag into the hand. False means that the bag holds none for
// this plot or that the hand refused it.
bool Human::handSeed(ZoneGarden* garden)
{
    HumanData* me = humanData();
    if (!me || !garden) {
        return false;
    }
    const std::vector<ItemData> seeds = me->FindBagItems([garden](const ItemData& item) {
        return item.IsExist() && item.Type() == ItemType::Seed && item.EffectValue() != 0.0f &&
               garden->IsPlant(static_cast<uint32_t>(item.EffectValue()));
    });
    if (seeds.empty()) {
        return false;
    }
    // The result is used directly as an index, so it relies on the upper bound being exclusive:
    // with three seeds the bounds are 0 and 3 and the index is 0, 1 or 2.
    const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(seeds.size())));
    return me->SetHandItem(seeds[pick], true);
}

// Wheat seed is given only on day 24. On other days, or when there is no save or date to read, the
// citizen gets a vegetable seed instead, even for a wheat plot.
void Human::giveSeedWheatNPC()
{
    HumanData* me = humanData();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (me && info && info->Today() && info->Today()->ValueDay() == 24) {
        me->AddItem(ItemLabel::WheatSeed, 1);
        return;
    }
    giveSeedVegetableNPC();
}

void Human::giveSeedVegetableNPC()
{
    if (HumanData* me = humanData()) {
        // No matching seed gives an item that does not exist, and the bag is then left alone.
        if (const ItemData seed = ActionData::ScanMasterSeed(me, GT::Vegetable, 1); seed.IsExist()) {
            me->AddItem(seed);
        }
    }
}

void Human::giveSeedFlowerNPC()
{
    if (HumanData* me = humanData()) {
        if (const ItemData seed = ActionData::ScanMasterSeed(me, GT::Garden, 1); seed.IsExist()) {
            me->AddItem(seed);
        }
    }
}

// True means that a seed from the bag is now in the hand. A seed given here only goes into the bag
// and the result is still false, so a later call can pick it up. The plot must not be null, since
// the switch reads its type after handSeed has failed.
bool Human::sowSeedNPC(ZoneGarden* garden)
{
    if (handSeed(garden)) {
        return true;
    }
    switch (garden->Type()) {
    case GT::Wheat:
    case GT::HouseWheat:
        giveSeedWheatNPC();
        break;
    case GT::Vegetable:
    case GT::HouseVegetable:
        giveSeedVegetableNPC();
        break;
    case GT::Garden:
        giveSeedFlowerNPC();
        break;
    default:
        break;
    }
    return false;
}

// Returns true only when the working motion has started. Each false that follows an alert or list
// leaves the plot unchanged, and the player's answer comes back through a button or item callback
// that calls this method again. skipConfirm skips just the question about clearing a plot without
// a harvest item.
bool Human::startGardenAction(Zone* zone, bool skipConfirm)
{
    auto* garden = dynamic_cast<ZoneGarden*>(zone);
    HumanData* me = humanData();
    AnimalData* self = humanData();
    if (!garden || !me || !self) {
        return false;
    }
    const bool player = IsPlayer();
    AbstractRoot* root = AbstractRoot::Find();
    if (garden->IsSowingStage()) {
        if (!player) {
            sowSeedNPC(garden);
        }
        // The hand is checked here for player and citizen alike, so the result of sowSeedNPC is
        // not needed.
        if (isPlantGarden(garden, me->HandItem())) {
            playSE("se_plantdo");
        } else if (player) {
            if (root) {
                // The choice goes to seedItemSelected, which takes the seed in hand and starts
                // again; that second pass then gets through the check above.
                root->AddSeedItemListPanel(garden->Type(), [this](const ItemData& item) { seedItemSelected(item); },
                                           nullptr);
            }
            return false;
        }
    } else if (garden->IsCultivationStage()) {
        // The plot takes no care at the moment. The player is told how many days remain, while a
        // citizen drops the motion so as not to stay at work here.
        if (!garden->IsCare()) {
            if (player) {
                showCareAlert(garden, false);
            } else {
                self->CancelWorkingMotion();
            }
            return false;
        }
        playSE("se_gardening");
    } else if (garden->IsHarvestStage()) {
        // The questions are the player's: a citizen's own harvest sees to its bag.
        if (player && garden->IsExistHarvestItem() && !CanBeHarvested(garden)) {
            if (root) {
                // The buttons name their handlers as text, sent to this actor's game object, so
                // renaming such a method means changing the string too.
                root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::AllHarvestWarningMessage),
                                    AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::OK), &GetGameObject(), "alertOKButtonClick",
                                                            true, AtlasImage::button_foot_green, false, true),
                                    std::nullopt, true);
            }
            return false;
        }
        // Nothing can be gained from this plot, so the player confirms the clearing first. Yes
        // leads to harvestRemoveYesButtonClick, which comes back with skipConfirm set and passes
        // this point.
        if (player && !garden->IsExistHarvestItem() && !skipConfirm) {
            if (root) {
                std::vector<AlertPanel::ButtonParam> buttons;
                buttons.emplace_back(SystemTextExt::Text(SystemText::No), &GetGameObject(), "alertOKButtonClick", true,
                                     AtlasImage::button_foot_green, false, true);
                buttons.emplace_back(SystemTextExt::Text(SystemText::Yes), &GetGameObject(), "harvestRemoveYesButtonClick", true,
                                     AtlasImage::button_foot_green, false, true);
                root->AddAlertPanel(AbstractRoot::AlertType::Normal,
                                    StringExt::FormatText(SystemTextExt::Text(SystemText::HarvestRemoveConfirm), {garden->CropName()}),
                                    std::move(buttons), std::nullopt, true);
            }
            return false;
        }
        // The hand is freed only for a harvest. In the sowing stage the seed must stay in it,
        // because endGardenAction plants from the hand.
        me->RemoveHandItem(true);
        if (const std::string se = garden->HarvestSEString(); !se.empty()) {
            playSE(se);
        }
    }
    const GT type = garden->Type();
    // During a date these start calls are left out, but the working motion below still plays.
    if (!me->IsDate()) {
        switch (type) {
        case GT::Wheat:
        case GT::HouseWheat:
            self->StartWheat();
            break;
        case GT::Vegetable:
        case GT::HouseVegetable:
            self->StartVegetable();
            break;
        case GT::Garden:
            self->StartGarden();
            break;
        case GT::TropicalBee:
        case GT::TropicalFruit:
        case GT::TropicalFlower:
            self->StartTropical();
            break;
        case GT::AtriumFlower1:
        case GT::AtriumFlower2:
            self->StartAtrium();
            if (player) {
                if (const std::shared_ptr<TutorialData>& tutorial = WorldData::TutorialInfo()) {
                    tutorial->Panel(me, TutorialData::ID::PickupFlower, nullptr, true);
                }
            }
            break;
        default:
            break;
        }
    }
    // The motion follows the height of the work: middle for TropicalBee and AtriumFlower1, top for
    // TropicalFruit and AtriumFlower2. The rest, TropicalFlower included, are worked at the
    // bottom.
    switch (type) {
    case GT::TropicalBee:
    case GT::AtriumFlower1:
        playWorkingMotion(Motion::WorkMiddle);
        break;
    case GT::TropicalFruit:
    case GT::AtriumFlower2:
        playWorkingMotion(Motion::WorkTop);
        break;
    default:
        playWorkingMotion(Motion::WorkBottom);
        break;
    }
    return true;
}

// The seed must be in the hand before the restart. If it does not fit the plot or the hand refuses
// it, the player simply gets the seed list again.
void Human::seedItemSelected(const ItemData& item)
{
    HumanData* me = humanData();
    if (!me || !item.IsExist()) {
        return;
    }
    me->SetHandItem(item, true);
    startGardenAction(CurrentActionZone(), false);
}

void Human::harvestRemoveYesButtonClick()
{
    playSE("se_pick");
    startGardenAction(CurrentActionZone(), true);
}

// The bag is checked before the item is used, because UseGrowFarmItem spends it and empties the
// plot without asking. A current zone that is no garden becomes null, fails the check and shows
// the same warning.
void Human::useGrowFarmItemButtonClick()
{
    if (CanBeHarvested(dynamic_cast<ZoneGarden*>(CurrentActionZone()))) {
        useGrowFarmItem();
        playSE("se_ok");
        return;
    }
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::AllHarvestWarningMessage),
                            AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::OK), &GetGameObject(), "alertOKButtonClick", true,
                                                    AtlasImage::button_foot_green, false, true),
                            std::nullopt, true);
    }
}

void Human::growFarmShopButtonClick()
{
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddShopPanel(106, nullptr);
    }
    playSE("se_ok");
}

// For the player only; a plot without data or a missing root shows nothing. The flag changes just
// the title, while the message with crop and remaining days is the same for both.
void Human::showCareAlert(ZoneGarden* garden, bool success)
{
    HumanData* me = humanData();
    AbstractRoot* root = AbstractRoot::Find();
    if (!IsPlayer() || !me || !garden || !garden->Data() || !root) {
        return;
    }
    const std::string title = SystemTextExt::Text(success ? SystemText::GardenCareSuccess : SystemText::GardenCareOver);
    std::string message = StringExt::FormatText(SystemTextExt::Text(SystemText::GardenCareMessage),
                                                {garden->CropName(), std::to_string(garden->HarvestRemainDays())});
    std::vector<AlertPanel::ButtonParam> buttons;
    buttons.emplace_back(SystemTextExt::Text(SystemText::Close), &GetGameObject(), "alertOKButtonClick", true,
                         AtlasImage::button_foot_green, false, true);
    // A plot with a grow-farm item gets a second button and an extra message line. Holding 2 gives
    // Use and the number 2; holding none gives Shop and the number 0.
    if (const MasterItem* grow = garden->GetGrowFarmItem()) {
        const int32_t held = me->CountItem(grow->Id());
        const int32_t count = held > 0 ? held : 0;
        if (held > 0) {
            buttons.emplace_back(SystemTextExt::Text(SystemText::Use), &GetGameObject(), "useGrowFarmItemButtonClick", true,
                                 AtlasImage::button_foot_green, false, true);
        } else {
            buttons.emplace_back(SystemTextExt::Text(SystemText::Shop), &GetGameObject(), "growFarmShopButtonClick", true,
                                 AtlasImage::button_foot_red, false, true);
        }
        message += StringExt::FormatText(SystemTextExt::Text(SystemText::GardenCareGrowFarm),
                                         {ItemData(grow->Id(), 1).Name(), std::to_string(count)});
    }
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, std::move(message), std::move(buttons), title, true);
}

// Applies the work to the plot according to its stage at this moment, not the stage when the
// motion began. Unlike startGardenAction it also requires that the plot belongs to this record,
// and false means that the step for that stage did not succeed.
bool Human::endGardenAction()
{
    auto* garden = dynamic_cast<ZoneGarden*>(CurrentActionZone());
    HumanData* me = humanData();
    if (!garden || !me || !garden->IsMyGarden(me)) {
        return false;
    }
    if (garden->IsSowingStage()) {
        // A copy, because sowing takes the seed out of the bag and refreshes the hand, and the
        // notice still needs its name.
        const ItemData seed = me->HandItem();
        if (!seed.IsExist() || !Sowing(garden)) {
            return false;
        }
        // A newly sown plot gets its first care at once, with that care's job points and fatigue.
        // The result is ignored: the sowing stands even if the care is refused.
        Cultivation(garden);
        if (IsPlayer()) {
            microAlert(StringExt::FormatText(SystemTextExt::Text(SystemText::GardenPlant), {seed.Name()}));
        }
        return true;
    }
    if (garden->IsCultivationStage()) {
        if (!Cultivation(garden)) {
            return false;
        }
        if (IsPlayer()) {
            microAlert(SystemTextExt::Text(SystemText::GardenCareSuccess));
        }
        return true;
    }
    if (garden->IsHarvestStage()) {
        // A crop dropped at the feet counts as done; only Error gives false.
        return Harvest(garden, true).first != HarvestResult::Error;
    }
    return false;
}

// The seed is taken from the bag only after the plot has accepted it, so a refused planting costs
// nothing.
bool Human::plantGarden(ZoneGarden* garden)
{
    HumanData* me = humanData();
    const ItemData seed = me ? me->HandItem() : ItemData::None();
    if (!isPlantGarden(garden, seed) || !garden->Plant(static_cast<uint32_t>(seed.EffectValue()))) {
        return false;
    }
    me->AddItem(seed.Id(), -1);
    // The last seed may just have gone, so the hand is brought into line with the bag.
    refreshHandItem();
    return true;
}

bool Human::Sowing(ZoneGarden* garden)
{
    HumanData* me = humanData();
    // plantGarden stands last because it changes the plot and the bag; the tests before it only
    // read.
    if (!garden || !me || !garden->IsSowingStage() || !me->HandItem().IsExist() || !plantGarden(garden)) {
        return false;
    }
    ActionData::AddGardenJobPoint(me, garden->Type());
    if (IsPlayer()) {
        // Read after planting, when the plot knows its crop. An unknown crop becomes None, for
        // which farmAchievementPC does nothing.
        farmAchievementPC(garden->CropType().value_or(GT::None), AchievementData::Kind::FirstSow);
    }
    return true;
}

// Fatigue is added only when the plot accepted the care, and is 0 where it has no data. The plot
// must not be null; Cultivation checks that before calling.
bool Human::careGarden(ZoneGarden* garden)
{
    AnimalData* self = humanData();
    if (!self || !garden->Care()) {
        return false;
    }
    self->AddFatigue(garden->Data() ? garden->Data()->Fatigue() : 0, false);
    return true;
}

bool Human::Cultivation(ZoneGarden* garden)
{
    if (!garden || !garden->IsCultivationStage() || !careGarden(garden)) {
        return false;
    }
    ActionData::AddGardenJobPoint(humanData(), garden->Type());
    return true;
}

// Adds the stage check and the job points around harvestGarden. Points are given for a dropped
// crop as well, since the work was done.
std::pair<Human::HarvestResult, ItemData> Human::Harvest(ZoneGarden* garden, bool motion)
{
    if (!garden || !garden->IsHarvestStage()) {
        return {HarvestResult::Error, ItemData::None()};
    }
    auto result = harvestGarden(garden, motion);
    if (result.first != HarvestResult::Error) {
        ActionData::AddGardenJobPoint(humanData(), garden->Type());
    }
    return result;
}

std::pair<Human::HarvestResult, ItemData> Human::harvestGarden(ZoneGarden* garden)
{
    HumanData* me = humanData();
    if (!me || !garden) {
        return {HarvestResult::Error, ItemData::None()};
    }
    // The crop's kind before the harvest empties the plot.
    const GT cropType = garden->CropType().value_or(GT::None);
    // From here the crop exists only in this item. Each later return must hand it on, or the
    // harvest is lost.
    const ItemData item = garden->Harvest(me);
    if (!item.IsExist()) {
        return {HarvestResult::Error, ItemData::None()};
    }
    // Checked before adding. Drop means the item is in neither plot nor bag, and the caller has to
    // lay it on the ground.
    if (me->IsLimitStackItem(item.Id(), item.Count())) {
        return {HarvestResult::Drop, item};
    }
    me->AddItem(item);
    me->SetHandItem(item.Id(), true);
    if (IsPlayer()) {
        farmAchievementPC(cropType, AchievementData::Kind::FirstHarvest);
        // Three pieces worth 2 event points each add 3 * 2 = 6. A crop without event points is
        // saved here instead.
        if (item.Count() >= 1 && item.EventPoint() != 0) {
            me->AddEventPoint(item.Count() * item.EventPoint());
        } else {
            WorldData::SavePC(false, true);
        }
    }
    return {HarvestResult::Get, item};
}

// Wraps the harvest above with what is seen of it: the drop on the ground or the motion of getting
// the item. A null plot is allowed and comes back as Error.
std::pair<Human::HarvestResult, ItemData> Human::harvestGarden(ZoneGarden* garden, bool motion)
{
    const GT type = garden ? garden->Type() : GT::None;
    auto result = harvestGarden(garden);
    if (result.first == HarvestResult::Drop) {
        // The crop has left the plot but never entered the bag: it lies at the citizen's feet
        // whatever the motion, one piece as every bag-limit drop.
        const std::shared_ptr<DropData>& drops = WorldData::DropData();
        const std::shared_ptr<GamePoint> feet = nowPoint();
        if (drops && feet) {
            if (std::shared_ptr<DropData::DropInfo> drop =
                    drops->Drop(nullptr, feet.get(), result.second.Id(), DropData::Kind::Normal)) {
                if (AreaController* controller = AreaController::Instance()) {
                    controller->AddDropItem(drop);
                }
            }
        }
        itemLimitDropMessage(result.second);
    } else if (result.first == HarvestResult::Get && motion && type != GT::Garden) {
        StartItemGetAction(result.second, true, 0);
    }
    return result;
}

// Tells whether the player's bag can take the crop the plot is expected to give. It reads the
// player's record, not this actor's, so for a citizen it would still answer for the player.
bool Human::CanBeHarvested(ZoneGarden* garden)
{
    if (!garden || !garden->Data()) {
        return false;
    }
    // A withered plot is let through before the expected crop is looked at, so a full bag does not
    // stop it from being cleared.
    if (garden->CurrentStage() == GardenStage::Withered) {
        return true;
    }
    const tsl::ordered_map<uint32_t, int32_t> expected = garden->Data()->GetExpectedHarvest();
    if (expected.empty()) {
        return false;
    }
    const HumanData* player = WorldData::PlayerData();
    if (!player) {
        return false;
    }
    for (const auto& [id, count] : expected) {
        // Each kind is tested alone with its own count, and one that does not fit refuses the
        // whole harvest. If 3 of one item fit but 1 of another does not, the answer is false.
        if (player->IsLimitStackItem(id, count)) {
            return false;
        }
    }
    return true;
}

std::pair<Human::HarvestResult, ItemData> Human::UseGrowFarmItem(ZoneGarden* garden, bool motionFlag)
{
    HumanData* me = humanData();
    const MasterItem* grow = garden ? garden->GetGrowFarmItem() : nullptr;
    // Only a grow-farm item in the bag ripens the crop.
    if (!me || !grow || !garden->IsMyGarden(me) || !garden->Data() || !me->IsHaveItem(grow->Id())) {
        return {HarvestResult::Error, ItemData::None()};
    }
    // The item is spent before the crop is ripened, and the hand is refreshed because it may have
    // held that item. The checks above must therefore stay first, as nothing below gives it back.
    me->AddItem(grow->Id(), -1);
    refreshHandItem();
    garden->Data()->ForceHarvest();
    // Goes past Harvest, so neither its stage check nor its job points apply. The points are given
    // below, two awards where Harvest gives one.
    auto result = harvestGarden(garden, motionFlag);
    if (result.first != HarvestResult::Error) {
        ActionData::AddGardenJobPoint(me, garden->Type());
        ActionData::AddGardenJobPoint(me, garden->Type());
    }
    return result;
}

// If the current zone is no garden the cast gives null, and the call ends as Error without
// spending anything.
void Human::useGrowFarmItem() { UseGrowFarmItem(dynamic_cast<ZoneGarden*>(CurrentActionZone()), true); }

// Counts and completes the player's farm achievements by kind of crop. The result is true for
// vegetables and wheat and false for the rest, even where a count was raised.
bool Human::farmAchievementPC(GardenType gType, AchievementData::Kind aKind)
{
    const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement();
    if (!IsPlayer() || !achievement) {
        return false;
    }
    const bool sow = aKind == AchievementData::Kind::FirstSow;
    const bool harvest = aKind == AchievementData::Kind::FirstHarvest;
    switch (gType) {
    case GT::Vegetable:
    case GT::HouseVegetable:
        // Sowing vegetables only completes FirstSow; harvesting them raises the Harvest count and
        // completes FirstHarvest. Wheat completes the same two but leaves the count alone.
        if (harvest) {
            achievement->UpdateCount(AchievementData::Condition::Harvest, 1);
        }
        if (sow || harvest) {
            achievement->SetComplete(aKind);
        }
        return true;
    case GT::Wheat:
    case GT::HouseWheat:
        if (sow || harvest) {
            achievement->SetComplete(aKind);
        }
        return true;
    case GT::Garden:
        // Garden crops count when sown, while honey and picked flowers count when harvested.
        if (sow) {
            achievement->UpdateCount(AchievementData::Condition::Garden, 1);
        }
        return false;
    case GT::TropicalBee:
        if (harvest) {
            achievement->UpdateCount(AchievementData::Condition::Honey, 1);
        }
        return false;
    case GT::AtriumFlower1:
    case GT::AtriumFlower2:
        if (harvest) {
            achievement->UpdateCount(AchievementData::Condition::PickFlower, 1);
        }
        return false;
    default:
        return false;
    }
}

} // namespace kingdom
