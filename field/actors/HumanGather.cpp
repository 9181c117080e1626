// Human: gathering at herb, star-flower, mine, plant and river spots (with the enemy lottery of the spot), fatigue-recovery gathering, deliveries and the crafting ends.
#include "field/actors/Human.h"

#include <algorithm>

#include "battle/BattleData.h"
#include "battle/FishingCompetition.h"
#include "behaviour/AutoCollectionManager.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "field/AreaController.h"
#include "field/Zone.h"
#include "field/effects/Effect.h"
#include "field/models/AnimalModel.h"
#include "field/zones/ZoneStarFlower.h"
#include "master/Master.h"
#include "master/MasterEnemyLottery.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanDataDelivery.h"
#include "society/CompanyData.h"
#include "society/EarnedPoints.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/TutorialData.h"
#include "ui/framework/controls/Vibration.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"
#include "world/areas/ZoneData.h"

namespace kingdom {

namespace {

using Code = ActionData::ActionCode;
using Tag = WorldData::Tag;
using Motion = AnimalData::WorkingMotions;

constexpr int32_t rightHand = static_cast<int32_t>(AnimalModel::Region::RightHand);

} // namespace

// Refuses with false before anything changes: the zone, the data and the tag are all checked
// before the walk is stopped and the hand emptied. After that the player and everyone else take
// different routes. The player's action is set through a Start call, while for the others the
// action code travels with the working motion. endGather finishes what is begun here.
bool Human::startGather(Zone* zone)
{
    HumanData* me = humanData();
    if (!zone || !me || !WorldData::IsGatherTag(zone->Tag())) {
        return false;
    }
    const Tag tag = zone->Tag();
    const bool player = IsPlayer();
    Code code = Code::None;
    Motion motion = Motion::WorkBottom;
    switch (tag) {
    case Tag::Herb:
        code = Code::Herb;
        break;
    case Tag::StarFlower:
        code = Code::StarFlower;
        break;
    case Tag::Mine:
        code = Code::Mine;
        motion = Motion::Mining;
        break;
    case Tag::Plant:
        code = Code::PickFree;
        break;
    case Tag::RiverCollect:
        code = Code::RiverCollect;
        break;
    default:
        return false;
    }
    StopWalk();
    me->RemoveHandItem(true);
    if (player) {
        switch (tag) {
        case Tag::Herb:
            me->StartGetHerb(AreaName::unknown);
            break;
        case Tag::StarFlower:
            me->StartStarFlower();
            break;
        case Tag::Mine:
            me->StartGetMine(AreaName::unknown);
            break;
        case Tag::Plant:
            me->StartPickupFree(AreaName::unknown);
            break;
        // Only RiverCollect can reach this default, because the switch above has already returned
        // for every tag it does not list. A new gather tag has to be added to both switches, or
        // the player would start a river gathering for it.
        default:
            me->StartRiverCollect(AreaName::unknown);
            break;
        }
        // The player's action is set; the motion saves it.
        code = Code::None;
        // A spot with an enemy lottery halts the world while the player gathers, since a battle
        // may follow. The member remembers that this gathering did the halting, so that endGather
        // knows it has a stop to lift.
        if (ZoneData::GetEnemyLotteryId(tag, me->NowArea()) != 0) {
            WorldData::SetStopWorldFlag(true);
            gatherStopsWorld = true;
        }
    }
    const bool adult = me->IsAdult();
    // A child at a mine keeps the Mining motion but gets no pickaxe, and hears se_pick instead of
    // se_mine below.
    if (tag == Tag::Mine && adult) {
        AddWeaponModel(rightHand, "pickaxe");
    }
    me->SetWorkingMotion(motion, {}, code);
    if (tag == Tag::RiverCollect) {
        playAnimalSE("se_wash");
    } else if (tag == Tag::Mine && adult) {
        playAnimalSE("se_mine");
    } else {
        playAnimalSE("se_pick");
    }
    return true;
}

// Closes a gathering in a fixed order: tool away, stop flag taken over, enemy lottery, and only
// then the yield. A battle that starts ends the method early, so Gather is not called here in that
// case.
void Human::endGather(Tag tag)
{
    HumanData* me = humanData();
    if (!me || !WorldData::IsGatherTag(tag)) {
        return;
    }
    // May be null. The gathering still completes then, but no battle can start, because the
    // markers for the positions are read from the zone.
    Zone* zone = GetStayZone(tag);
    if (tag == Tag::Mine) {
        if (AnimalModel* model = GetAnimalModel()) {
            model->RemoveRegionModel(AnimalModel::Region::RightHand, true);
        }
    }
    // Copied and cleared up front, so every way out below, including the early return into a
    // battle, leaves the member false for the next gathering.
    const bool stopped = gatherStopsWorld;
    gatherStopsWorld = false;
    // The lottery id is looked up afresh and needs the player to be in view, so it can be 0 here
    // although startGather found one and stopped the world. The else branch below covers that
    // case.
    const uint32_t lottery = IsPlayer() && IsView() ? ZoneData::GetEnemyLotteryId(tag, me->NowArea()) : 0;
    if (lottery != 0) {
        // No drawn row, or a row with group 0, means no enemies: control falls through to the
        // release of the world and the normal yield.
        const MasterEnemyLottery* drawn = Master::GetEnemyLotteryResult(lottery, me);
        const uint32_t group = drawn ? drawn->EnemyGroupId() : 0;
        AreaController* controller = AreaController::Instance();
        if (group != 0 && zone && controller) {
            WorldData::SetStopWorldFlag(true);
            // One slot for each battle location, indexed by the enum value. A location without a
            // marker in the zone leaves its slot null instead of shifting the later ones, so slot
            // 2 still belongs to location 2 when marker 1 is absent.
            std::vector<std::shared_ptr<GamePoint>> positions(gatherBattlePositions);
            for (int32_t i = 0; i < gatherBattlePositions; ++i) {
                const engine::GameObject* marker =
                    zone->LocationMarker(EnumUtility::ToString(static_cast<BattleData::Location>(i)));
                if (marker) {
                    const engine::Transform& t = marker->GetTransform();
                    positions[static_cast<size_t>(i)] =
                        std::make_shared<GamePoint>(WorldData::LoadCurrentAreaName(), t.Position(), t.EulerAngles());
                }
            }
            // Whether a battle started is judged by comparing pointers: the current battle must be
            // non-null and differ from the one seen before the call. A battle that was already
            // current therefore does not count as a new one.
            const std::shared_ptr<BattleData> before = controller->CurrentBattleData();
            controller->CreateBattle(me, group, std::move(positions));
            if (controller->CurrentBattleData() && controller->CurrentBattleData() != before) {
                // Leaves with the world still stopped for the battle.
                return;
            }
        }
        // No battle came of it: the world goes on.
        WorldData::SetStopWorldFlag(false);
    } else if (stopped) {
        WorldData::SetStopWorldFlag(false);
    }
    // An empty item is the failed gathering. The player is then offered a remedy, while for anyone
    // else the method ends silently.
    const auto [item, dropped] = me->Gather(tag);
    if (item.IsExist()) {
        StartItemGetAction2(item, dropped, false);
    } else if (IsPlayer()) {
        gatherFailed();
    }
}

void Human::gatherFailed()
{
    HumanData* me = humanData();
    AbstractRoot* root = AbstractRoot::Find();
    Vibration::Play();
    if (!me || !root) {
        return;
    }
    // The stack from the bag carries the held count. Without one, an item with count 0 stands in,
    // so the panel can still show its name and description.
    ItemData offer = me->FindBagItem(gatherFailedItemId);
    if (!offer.IsExist()) {
        offer = ItemData(gatherFailedItemId, 0);
    }
    const std::optional<std::string> description = offer.Description();
    // The panel's callbacks run after this method has returned, so they hold a Ref and look up the
    // human and its data again, doing nothing if either is gone.
    engine::Ref<Human> self(this);
    root->AddItemUseConfirmPanel(
        offer,
        [self](const ItemData& used) {
            Human* h = self.Get();
            HumanData* man = h ? h->humanData() : nullptr;
            if (man) {
                // Using the item leaves automatic gathering running; only the refusal below
                // cancels it.
                man->UseItem(used.Id(), true);
                h->playSE("se_ok");
            }
        },
        SystemTextExt::Text(SystemText::GatherFailed), SystemTextExt::Text(SystemText::Use), SystemTextExt::Text(SystemText::No), nullptr, description,
        [self] {
            Human* h = self.Get();
            if (h && h->humanData()) {
                AutoCollectionManager::Cancel(h->humanData());
                h->playSE("se_cancel");
            }
        });
}

void Human::EndStarFlowerAction()
{
    // Fetched before endGather, so that the animation and the removal work on the zone the
    // gathering took place in, whatever endGather sets off. Both also happen when a battle has
    // begun.
    Zone* zone = GetStayZone(Tag::StarFlower);
    endGather(Tag::StarFlower);
    if (zone) {
        if (auto* flower = dynamic_cast<ZoneStarFlower*>(zone)) {
            flower->StartAnimation();
        }
        RemoveStayZone(zone);
    }
}

// ---- Fatigue-recovery gathering ----

bool Human::startFeyCollect(Zone* zone)
{
    HumanData* me = humanData();
    if (!zone || !me || !IsPlayer()) {
        return false;
    }
    const ItemData equipped = me->FatigueRecoveryItem();
    if (equipped.IsExist() && equipped.Count() > 0) {
        // The remembered item only supplies the id; what goes into the hand is the matching stack
        // looked up in the bag.
        startFeyCollectWith(me->FindBagItem(equipped.Id()));
        return false;
    }
    if (AbstractRoot* root = AbstractRoot::Find()) {
        engine::Ref<Human> self(this);
        root->AddEquipFatigueRecoverySelectListPanel([self](const ItemData& chosen) {
            Human* h = self.Get();
            // The choice arrives later through the panel, so the item is checked again at that
            // moment before the gathering starts.
            if (h && h->checkFatigueRecoveryExist(chosen)) {
                h->startFeyCollectWith(chosen);
            }
        });
    }
    return true;
}

void Human::startFeyCollectWith(const ItemData& item)
{
    HumanData* me = humanData();
    // If the item cannot be taken in hand, nothing has started yet: no sound, no action, no
    // motion.
    if (!me || !me->SetHandItem(item, true)) {
        return;
    }
    playSE("se_pray");
    me->StartFeyCollect(AreaName::unknown);
    me->SetWorkingMotion(Motion::Praying, item.Item(), Code::None);
    // The effect appears a third of the way through the wait, for example after 1 second of a 3
    // second wait. The wait is read after the motion has been set.
    Invoke([this] { FatigueRecoveryEffect(); }, AnimationWait() / 3.0f);
}

void Human::FatigueRecoveryEffect()
{
    engine::Transform& self = GetTransform();
    if (Effect* effect = Effect::Create(std::string("fey_collect_effect"), GetGameObject().Layer(), &self, false)) {
        effect->GetTransform().SetPosition(self.Position());
    }
}

void Human::EndFeyCollectAction(const MasterItem* tool)
{
    HumanData* me = humanData();
    if (!me || !tool || !checkFatigueRecoveryExist(me->HandItem())) {
        return;
    }
    // Spends the tool, then remembers its id, so the next startFeyCollect can skip the selection
    // list as long as the remembered item has a count above zero.
    me->UseHandItem(false);
    me->SetFatigueRecoveryItem(tool->Id());
    // The tool row handed over, not the hand, which is empty once the last one is spent.
    const auto [item, dropped] = me->Gather(tool);
    if (item.IsExist() && item.Count() >= 1) {
        if (item.EventPoint() != 0) {
            WorldData::SavePC(true, false);
        }
        StartItemGetAction2(item, dropped, false);
    }
}

// ---- Deliveries ----

void Human::startDelivery(Zone* zone)
{
    HumanData* me = humanData();
    if (!zone || !me) {
        return;
    }
    const Tag tag = zone->Tag();
    // The player picks the item at a Delivery zone from a list, and deliveryItemSelected carries
    // on from there. Other tags, and other people at any tag, continue below with the list from
    // GetItemDeliveryList.
    if (IsPlayer() && tag == Tag::Delivery) {
        if (AbstractRoot* root = AbstractRoot::Find()) {
            engine::Ref<Human> self(this);
            root->AddItemDeliveryListPanel(ItemPointType::Delivery, [self](const ItemData& item) {
                if (Human* h = self.Get()) {
                    h->deliveryItemSelected(item);
                }
            });
        }
        return;
    }
    const std::optional<std::vector<ItemData>> list = me->GetItemDeliveryList(tag);
    if (!list || list->empty()) {
        return;
    }
    // Only the first entry is shown in the hand and given to the motion.
    const ItemData first = list->front();
    me->SetHandItem(first, true);
    const bool player = IsPlayer();
    Code code = Code::None;
    std::string_view sound = "se_set";
    switch (tag) {
    case Tag::MatureCheese:
        if (player) {
            me->StartMatureCheese();
        }
        sound = "se_cheeseset";
        code = Code::MatureCheese;
        break;
    case Tag::Granary:
        if (player) {
            me->StartGranary();
        }
        code = Code::Granary;
        break;
    case Tag::ExtractPerfume:
        if (player) {
            me->StartExtractPerfume();
        }
        code = Code::ExtractPerfume;
        break;
    // Reached only by people other than the player, who left through the panel above; hence no
    // Start call here.
    case Tag::Delivery:
        code = Code::NormalDelivery;
        break;
    case Tag::BlastFurnace:
        if (player) {
            me->StartStockCraft();
        }
        sound = "se_metalset";
        code = Code::StockCraft;
        break;
    case Tag::StockApple:
        if (player) {
            me->StartStockApple();
        }
        code = Code::StockApple;
        break;
    default:
        // An unlisted tag plays no sound and passes Code::None, but the motion still runs with the
        // item in hand.
        sound = {};
        break;
    }
    if (!sound.empty()) {
        playAnimalSE(sound);
    }
    me->SetWorkingMotion(Motion::WorkMiddle, first, code);
}

// The player's counterpart to the Delivery case of startDelivery, called once an item has been
// chosen from the panel. An empty choice changes nothing.
void Human::deliveryItemSelected(const ItemData& item)
{
    HumanData* me = humanData();
    if (!me || !item.IsExist()) {
        return;
    }
    me->SetHandItem(item, true);
    me->StartNormalDelivery();
    playAnimalSE("se_set");
    me->SetWorkingMotion(Motion::WorkMiddle, item, Code::NormalDelivery);
}

bool Human::startExtractPerfumeAction(Zone* zone)
{
    HumanData* me = humanData();
    if (!zone || !me || !IsCanZoneAction(zone)) {
        return false;
    }
    // The result of the delivery start is not reported back: this returns true even when there was
    // nothing to deliver.
    startDelivery(zone);
    if (IsPlayer() && WorldData::TutorialInfo()) {
        WorldData::TutorialInfo()->Panel(me, TutorialData::ID::FinishedOil, nullptr, true);
    }
    return true;
}

bool Human::startBlastFurnaceAction(Zone* zone)
{
    HumanData* me = humanData();
    if (!zone || !me || !IsCanZoneAction(zone)) {
        return false;
    }
    if (IsPlayer() && WorldData::TutorialInfo()) {
        WorldData::TutorialInfo()->Panel(me, TutorialData::ID::UseBlastFurnace, nullptr, true);
    }
    startDelivery(zone);
    return true;
}

bool Human::startMatureCheeseAction(Zone* zone)
{
    startDelivery(zone);
    return true;
}

bool Human::startDeliveryAction(Zone* zone)
{
    startDelivery(zone);
    return true;
}

void Human::endDelivery(Tag tag)
{
    HumanData* me = humanData();
    if (!me) {
        return;
    }
    // Both totals are read before ItemDelivery runs, so the result panel receives the standing
    // from before this delivery. Without job points both are 0.
    const int32_t localPoints = me->JobPoint() ? me->JobPoint()->Local() : 0;
    const int32_t totalPoints = me->JobPoint() ? me->JobPoint()->Total() : 0;
    const std::shared_ptr<HumanData::ResultDelivery> result = me->ItemDelivery(tag);
    if (!result) {
        return;
    }
    const std::optional<std::vector<ItemData>>& out = result->ListOutput();
    // A delivery that gives something back puts its first output in the hand; otherwise the hand
    // is only refreshed.
    if (out && !out->empty() && out->front().IsExist()) {
        me->SetHandItem(out->front(), true);
    } else {
        UpdateHandItem();
    }
    playDeliveryResult(result, localPoints, totalPoints);
}

void Human::playDeliveryResult(const std::shared_ptr<HumanData::ResultDelivery>& result, int32_t localPoints,
                               int32_t totalPoints)
{
    if (!IsPlayer() || !result) {
        return;
    }
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddDeliveryResultPanel(result, localPoints, totalPoints);
    }
}

void Human::EndDeliveryAction(const ItemData& item)
{
    HumanData* me = humanData();
    if (!me || !item.IsExist()) {
        return;
    }
    const int32_t localPoints = me->JobPoint() ? me->JobPoint()->Local() : 0;
    const int32_t totalPoints = me->JobPoint() ? me->JobPoint()->Total() : 0;
    const std::shared_ptr<HumanData::ResultDelivery> result = me->ItemDelivery(item);
    if (!result) {
        return;
    }
    UpdateHandItem();
    const std::shared_ptr<GameDate> today = WorldData::SaveData() ? WorldData::SaveData()->Today() : nullptr;
    // On a competition day an adult's delivery goes to the ranking, and the ordinary result panel
    // is skipped even if no fish was among the items.
    if (me->IsAdult() && today && today->IsFishingCompetition()) {
        int32_t weight = 0;
        for (const ItemData& delivered : result->ListInput()) {
            // The heaviest single entry counts, not the sum: entries weighing 300 and 450 give
            // 450. Zero means nothing to rank.
            weight = std::max(weight, me->GetFishWeight(delivered.Id(), delivered.Count()));
        }
        if (weight > 0) {
            const auto shared = std::static_pointer_cast<HumanData>(me->shared_from_this());
            const std::shared_ptr<CompanyData>& companies = WorldData::Companys();
            if (companies && companies->FishCompe) {
                // The rank is updated for whoever delivers; the ranking panel after it opens for
                // the player alone.
                companies->FishCompe->UpdateRank(shared, weight);
            }
            if (AbstractRoot* root = IsPlayer() ? AbstractRoot::Find() : nullptr) {
                root->AddFishingRankingListPanel(FishingCompetition::FishInfo{ManID(shared), weight});
            }
        }
        return;
    }
    playDeliveryResult(result, localPoints, totalPoints);
}

// ---- Crafting ends ----

void Human::EndKitchenAction(const ItemData& item)
{
    HumanData* me = humanData();
    if (!me || !item.IsExist()) {
        return;
    }
    me->SetHandItem(item, true);
    showItemGet(item);
}

void Human::EndMakeCheeseAction(const ItemData& item)
{
    HumanData* me = humanData();
    if (!me || !item.IsExist()) {
        return;
    }
    EndKitchenAction(item);
    // Anyone but the player is sent on to the next move here, after the cheese has been put in
    // hand and shown.
    if (!IsPlayer()) {
        me->StartFarmCheeseMove();
    }
}

} // namespace kingdom
