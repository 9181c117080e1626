// Human: the citizen actor, the player's included: the citizen's model and hand item, its speeds, seats and beds, weapons while exploring, death and revival, and the piano.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "behaviour/ActionData.h"
#include "core/resources/SystemText.h"
#include "economy/DropData.h"
#include "economy/ItemData.h"
#include "field/Animal.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "field/zones/ZoneChair.h"
#include "world/GamePoint.h"
#include "economy/GardenData.h"
#include "master/MasterItemFusion.h"
#include "world/AchievementData.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace kingdom {

class HumanModel;
class HumanTestAccess;
class FishingData;
class Lada;
class Mofu;
class AbstractPanel;
class ZoneGarden;
class MofuData;
class Zone;

// Sources: Human.cpp (creation, model, speeds, animation hooks, states), HumanHandItem.cpp (the
// held object and the explore weapons), HumanStanding.cpp (seats, beds and the eased stand-up
// moves), HumanPiano.cpp (the piano performance).
class Human : public Animal {
public:
    enum class HarvestResult : int32_t { Get = 0, Drop = 1, Error = 2 };

    static constexpr std::string_view flagNameHaveItem = "haveItem";
    static constexpr std::string_view keyHugBabyFlag = "hug_baby";
    static constexpr float agentSpeedPlayer = 5.0f;
    static constexpr float agentSpeedPlayerRunning = 9.0f;
    static constexpr float agentSpeedDateLeader = 6.0f;
    static constexpr float agentSpeedDateChaser = 7.0f;
    // Seconds of the eased moves off a seat and out of a bed.
    static constexpr float standUpSeconds = 0.8f;
    static constexpr float getUpSeconds = 1.5f;

    std::string_view TypeName() const override { return "Human"; }

    // The actor of the record made from the base template "Character/Base/" + WrapBaseName at the
    // position; the delegate runs once its model has loaded. Null when the template is missing.
    static Human* Create(HumanData* record, const engine::Vector3& position, InitializedDelegate initialized);

    // ---- The record and the model ----
    HumanData* humanData() const { return GetHuman(); }
    HumanModel* humanModel() const;
    engine::GameObject* body() const;
    bool isLoadedModel() const { return IsLoadedModel(); }
    // The "ItemTarget" child of the right-hand anchor; null while the model loads or without one.
    engine::Transform* ItemTarget() const;
    // The record's point after the player's view position was copied into it.
    std::shared_ptr<GamePoint> nowPoint();

    // ---- Looks ----
    void ReloadAccessoryModel();
    void ChangeFaceParts(HumanData::Expression exEyebrow, HumanData::Expression exEyes, HumanData::Expression exMouse);
    void UpdateHairStyle();
    void UpdateHairColor();
    void UpdateBeard();

    // ---- Hand item ----
    // Shows the record's hand item while it stands (outside dungeons and battles), else none.
    void UpdateHandItem();
    void RemoveHandItemObject();
    // Empties the hand in the record (which redraws it here).
    void RemoveHandItem();
    engine::GameObject* HandItemObject() const { return handItemObject.Get(); }

    // ---- Piano ----
    // Starts a performance at the piano seat (the player in a field scene, shown); false when refused.
    bool startProcPiano(const ItemData& score);
    // Stops a running performance; for the player only.
    void StopPiano();
    bool IsPlayPiano() const { return isPlayPiano; }

    // ---- Overrides, in slot order ----
    float agentSpeed() const override;
    void startAreaState(State prevState) override;
    void procAreaState() override;
    void endAreaState(State nextState) override;
    void startDungeonState(State prevState) override;
    void endDungeonState(State nextState) override;
    void startBattleState(State prevState) override;
    void endBattleState(State nextState) override;
    void initializeAnimalModel() override;
    void createModel() override;
    void setModel(engine::GameObject* model) override;
    int32_t GetAnimationLayer() const override;
    void setWalking(bool walking) override;
    void setRunning(bool running) override;
    void SetSwimming(bool swimming) override;
    void BattleStartAnimation(MatchGroup group) override;
    void BattleEndAnimation() override;
    void DieAnimation(bool isTransition, bool IsMatch) override;
    void RevivalAnimation() override;
    bool IsStandingAnimation() const override { return isStandingAnimation; }
    void SitDown() override;
    void StandUp(const engine::Vector3& position) override;
    void GetUp(const engine::Vector3& position) override;

    // ---- The ranch work a citizen starts on touching an animal ----
    // In view, happiness 4 or less, at the ranch.
    bool IsCanBrushing(Lada* lada) const;
    // In view, happiness above 0, at the ranch, and the citizen the player or in the farmer costume.
    bool IsCanMilking(Lada* lada) const;
    // Not shorn yet.
    bool IsCanShearing(Mofu* mofu) const;
    bool StartBrushing(Lada* lada);
    bool StartMilking(Lada* lada);
    bool StartShearing(Mofu* mofu);

    // ---- Work at places: end routines, gathering, fishing, care, seats ----
    // HumanEndTable.cpp (the end table), HumanGather.cpp (gathering, fey collecting, deliveries,
    // crafting ends), HumanFishing.cpp, HumanCare.cpp (shearing, brushing, milking, hugging),
    // HumanPutDown.cpp (put-down, pick-up, item get, the lunch), HumanSeats.cpp (seats, beds,
    // baths, prayer).
    using EndRoutine = void (*)(Human& self, std::any& param);
    struct EndRoutineRow {
        ActionData::ActionCode code;
        EndRoutine routine;
    };
    // Runs the end routine of the saved action code of a finished working motion with its
    // parameter; false for a code without one.
    bool EndWorkingMotion(ActionData::ActionCode code, std::any& param);
    // The end table, one row per action code.
    static const std::vector<EndRoutineRow>& EndRoutines();

    // Gathering (Herb, StarFlower, Mine, Plant, RiverCollect).
    bool startGather(Zone* zone);
    bool startHerbAction(Zone* zone) { return startGather(zone); }
    bool startMineAction(Zone* zone) { return startGather(zone); }
    bool startPlantAction(Zone* zone) { return startGather(zone); }
    bool startRiverCollectAction(Zone* zone) { return startGather(zone); }
    bool startStarFlowerAction(Zone* zone) { return startGather(zone); }
    void endGather(WorldData::Tag tag);
    void EndPlantAction() { endGather(WorldData::Tag::Plant); }
    void EndMineAction() { endGather(WorldData::Tag::Mine); }
    void EndHerbAction() { endGather(WorldData::Tag::Herb); }
    void EndRiverCollectAction() { endGather(WorldData::Tag::RiverCollect); }
    void EndStarFlowerAction();
    // The item offered to a player whose gather yielded nothing.
    static constexpr uint32_t gatherFailedItemId = 2530;
    // The location markers "0" to "11" of a gather zone with an enemy lottery.
    static constexpr int32_t gatherBattlePositions = 12;

    // Fatigue-recovery gathering (the player only).
    bool startFeyCollect(Zone* zone);
    void EndFeyCollectAction(const MasterItem* tool);
    void FatigueRecoveryEffect();

    // Deliveries and crafting ends.
    void startDelivery(Zone* zone);
    void deliveryItemSelected(const ItemData& item);
    void endDelivery(WorldData::Tag tag);
    void EndDeliveryAction(const ItemData& item);
    bool startExtractPerfumeAction(Zone* zone);
    bool startBlastFurnaceAction(Zone* zone);
    bool startMatureCheeseAction(Zone* zone);
    bool startDeliveryAction(Zone* zone);
    void EndMatureCheeseAction() { endDelivery(WorldData::Tag::MatureCheese); }
    void EndExtractPerfumeAction() { endDelivery(WorldData::Tag::ExtractPerfume); }
    void EndBlastFurnaceAction() { endDelivery(WorldData::Tag::BlastFurnace); }
    void EndKitchenAction(const ItemData& item);
    void EndMakeCheeseAction(const ItemData& item);

    // Fishing.
    bool startFishingAction(Zone* zone);
    void fishingItemSelected(const ItemData& item);
    void EndFishing(const std::shared_ptr<FishingData>& fishingData);

    // Animal care.
    void EndShearing(MofuData* mofuData);
    void EndBrushing();
    void EndMilking(const std::pair<ItemData, bool>& milk);
    bool IsCanHugBabyAction(Human* baby) const;
    void StartHugBabyAction(Human* baby);
    void EndHugBabyAction(Human* baby);

    // Held items.
    static constexpr uint32_t ladaGrassItemId = 960;
    static constexpr uint32_t ladaDroppingsItemId = 961;
    bool IsCanPutItemAction();
    bool StartPutItemAction();
    void EndPutItemAction(const std::shared_ptr<DropData::DropInfo>& drop);
    bool startDropItemAction(Zone* zone);
    void EndDropItemAction(engine::GameObject* dropObject);
    void StartItemGetAction(const ItemData& item, bool motionOn, std::optional<int32_t> count);
    void StartItemGetAction2(const ItemData& item, bool dropFlag, bool setHandItem);
    void EndItemGetMotion(const ItemData& /*item*/) {}
    void dropItemLimit(const ItemData& item);
    void itemLimitDropMessage(const ItemData& item);
    void showItemGet(const ItemData& item);
    bool IsCanEatLunchAction();
    bool StartEatLunchAction();
    void EndEatLunchAction();
    // Furniture of an interior (the player only).
    bool startInteriorAction(Zone* zone);
    void interiorItemSelected(const ItemData& item);
    void EndInteriorAction();

    // Seats, beds, baths and prayer.
    bool startChairAction(Zone* zone);
    bool runChairAction(ZoneChair* zone);
    bool execChairAction(const ItemData& item);
    void eatItemUse(const ItemData& item);
    bool exeHandicraftAction(ZoneChair::ActionType type);
    void EndChairAction(const ItemData& item) { execChairAction(item); }
    bool startBedAction(Zone* zone);
    void EndBedAction();
    void endSleepAlertYesButtonClick();
    void endSleepAlertNoButtonClick();
    void sleepSaveServerButtonClick();
    void sleepSaveLocalButtonClick();
    bool startBathingAction(Zone* zone);
    void EndBathingAction();
    bool StartPraying(Zone* zone);
    void EndPraying();
    // Happiness an unhappy citizen gains by praying.
    static constexpr int32_t prayingHappiness = 15;


    // Houses: item filters and the dinner wait
    // (HumanItemFilters.cpp). Filters of the item pickers: each offers the items that answer true.
    static bool IsFatigueRecoveryFilter(const ItemData& item);
    static bool IsFeedFilter(const ItemData& item);
    static bool IsFishingBaitFilter(const ItemData& item);
    static bool IsBasketFilter(const ItemData& item);
    static bool IsBarleyFilter(const ItemData& item);
    static bool IsDeliveryFilter(const ItemData& item);
    static bool IsStoreBazaarFilter(const ItemData& item);
    // A seed with a non-zero effect value whose crop may be planted in the garden.
    static std::function<bool(const ItemData&)> SeedFilter(class ZoneGarden* garden);
    // Furniture of the interior zone's category.
    static std::function<bool(const ItemData&)> InteriorFilter(class ZoneInterior* zone);
    // The use callback of the fatigue-recovery list: a still owned item goes into the hand and
    // gathering runs with it.
    std::function<void(const ItemData&)> FatigueRecoverySelected(std::function<void(const ItemData&)> gatherFunc);
    // The close callback of the coin effect after a purchase: closes the purchase panel.
    static std::function<void()> ClosePurchasePanel(class AbstractPanel* panel);
    // The chosen item exists, the citizen has some of it and it is a fatigue-recovery item.
    bool checkFatigueRecoveryExist(const ItemData& item) const;
    // Turns a meal at home into the Dinner event: the player's at once, another's once 0.5 s
    // pass free of delay, unless the citizen left, time skips or the home has eaten today.
    void beginWaitDinner();

    // ---- Work at places, part two: garden, farm, market, tables, zone actions ----
    // Sources: HumanZoneAction.cpp (the tests and the dispatch, shops, boards, contests, stairs,
    // crafting), HumanGarden.cpp (garden plots), HumanFarm.cpp (trough, fodder, orchard, granary,
    // farm table), HumanMarket.cpp (bazaar, tables, the dinner wait).
    using Animal::IsCanZoneAction;
    using Animal::ZoneAction;
    // Whether the citizen may act at the zone now (also what the HUD offers).
    bool IsCanZoneAction(Zone* zone) override;
    // Turns toward the zone and starts what it offers; true when an action or a panel started.
    bool ZoneAction(Zone* zone) override;
    bool isCanDelivery(WorldData::Tag tag);
    bool isCanFodderAction();
    bool isCanGardenAction(Zone* zone);
    bool isCanGranaryAction(Zone* zone);
    bool isCanChairAction(Zone* zone);
    bool isCanBedAction(Zone* zone);
    bool isCanTableAction(Zone* zone);
    // A furniture spot while standing: with premium, at home, in area_reference2, or the player
    // taking a piece down.
    bool isCanStarInteriorAction(Zone* zone);
    bool isCanFeyCollectAction();
    bool startShopAction(uint32_t shopId);
    bool startBoardAction(WorldData::Tag tag);
    bool startReceipt1Action();
    bool startReceipt2Action();
    bool startTournament2Action();
    bool startLeagueAction();
    bool startFarmPlateAction();
    bool startStairAction(Zone* zone);
    bool startSmithAction();
    void EndSmithAction();
    void exeFusionAction(FusionPlace place);
    // The crafting places: false without a zone, else the place's crafting and true.
    bool startKitchenAction(Zone* zone);
    bool startLoomAction(Zone* zone);
    bool startMakeCraftAction(Zone* zone);
    bool startMakeMedicineAction(Zone* zone);
    bool startMakeCheeseAction(Zone* zone);
    bool startMakePerfumeAction(Zone* zone);

    // Garden plots.
    bool startGardenAction(Zone* zone, bool skipConfirm);
    void seedItemSelected(const ItemData& item);
    void harvestRemoveYesButtonClick();
    void useGrowFarmItemButtonClick();
    void growFarmShopButtonClick();
    void showCareAlert(ZoneGarden* garden, bool success);
    bool EndWheatAction() { return endGardenAction(); }
    bool EndVegetableAction() { return endGardenAction(); }
    bool EndGardenAction() { return endGardenAction(); }
    bool EndTropicalAction() { return endGardenAction(); }
    bool EndAtriumAction() { return endGardenAction(); }
    bool endGardenAction();
    bool Sowing(ZoneGarden* garden);
    bool Cultivation(ZoneGarden* garden);
    std::pair<HarvestResult, ItemData> Harvest(ZoneGarden* garden, bool motion);
    std::pair<HarvestResult, ItemData> UseGrowFarmItem(ZoneGarden* garden, bool motionFlag);
    bool CanBeHarvested(ZoneGarden* garden);
    bool handSeed(ZoneGarden* garden);
    bool farmAchievementPC(GardenType gType, AchievementData::Kind aKind);

    // Trough, fodder, orchard, granary and farm table.
    bool startFeedAction(Zone* zone);
    bool startFodderAction(Zone* zone);
    bool startFruitAction(Zone* zone);
    bool startBasketAction(Zone* zone);
    bool startStockAppleAction(Zone* zone);
    bool startGranaryAction(Zone* zone);
    bool startFarmTableAction(Zone* zone);
    void feedItemSelected(const ItemData& item);
    void basketItemSelected(const ItemData& item);
    void selectedFarmTableItem(const ItemData& item);
    void finishedFarmTableBuyItem(AbstractPanel* panel);
    void EndFeedAction();
    void EndFodderAction();
    void EndFruitAction();
    void EndBasketAction();
    void EndStockAppleAction();
    void EndGranaryAction();
    void EndFarmTableAction();

    // Bazaar and tables.
    bool startBazaarAction(Zone* zone);
    bool startTableAction(Zone* zone);
    void selectedBazaarItem(const ItemData& item);
    void finishedBazaarBuyItem(AbstractPanel* panel);
    // The player's purchase of the zone's drop: the drop item buy panel, whose purchase calls bought
    // on this actor while it lives.
    void openDropItemBuyPanel(Zone* zone, void (Human::*bought)(AbstractPanel*));
    void selectedTableItem(const ItemData& item);
    void EndSaleBazaarAction();
    void EndTableAction();
    bool IsCanEatTableFood(const ItemData& item);
    // The world is paused or the player plays a working motion.
    static bool isDelayDinner();
    void eraseTableFood(Zone* zone);

    // Dialog buttons of the garden questions and the bed's alerts, reached through HandleMessage.
    bool HandleMessage(std::string_view name, const std::any& argument) override;

private:
    bool sowSeedNPC(ZoneGarden* garden);
    bool plantGarden(ZoneGarden* garden);
    bool careGarden(ZoneGarden* garden);
    std::pair<HarvestResult, ItemData> harvestGarden(ZoneGarden* garden);
    std::pair<HarvestResult, ItemData> harvestGarden(ZoneGarden* garden, bool motion);
    bool isPlantGarden(ZoneGarden* garden, const ItemData& item);
    void giveSeedWheatNPC();
    void giveSeedVegetableNPC();
    void giveSeedFlowerNPC();
    void useGrowFarmItem();
    // Plays a working motion without parameter and with the end code None.
    void playWorkingMotion(AnimalData::WorkingMotions motion);
    // The current action zone when it is a stay zone of the tag.
    Zone* stayActionZone(WorldData::Tag tag);
    void refreshHandItem();

protected:
    void OnDestroy() override;

private:
    friend class HumanTestAccess;

    // How often the looks were redrawn on the data side's request; tests read them.
    int32_t accessoryReloads = 0;
    int32_t hairColorRedraws = 0;
    int32_t beardRedraws = 0;

    void createHandItemObject(const ItemData& item);
    void loadExploreWeapon();

    // Seats and beds.
    void standFromZone(WorldData::Tag tag, const engine::Vector3& position);
    void startStanding(engine::GameObject& marker, float duration, const engine::Vector3& position);
    void finishedStanding();

    // Piano steps.
    void procPianoInit();
    void procPiano();
    void procPianoPlaying();
    void procPianoStop();
    void procPianoEnd() { stopPiano(); }
    void stopPiano();
    void SetPlayPiano(bool enabled) { AnimatorSetBool("play piano", enabled); }
    void playPianoSE(std::string_view name);
    void stopPianoSE();
    // The music volume plus add, not past limit in the direction of the change; written and applied.
    void fadeBgm(float add, float limit);

    // Work at places.
    void gatherFailed();
    void startFeyCollectWith(const ItemData& item);
    void playDeliveryResult(const std::shared_ptr<HumanData::ResultDelivery>& result, int32_t localPoints, int32_t totalPoints);
    void takeSeat(ZoneChair& zone, const ItemData& item);
    void moveOntoMarker(engine::GameObject& marker, float duration);
    void faceTowards(const engine::Vector3& position);
    void showSmallAlert(SystemText message);

    engine::Ref<engine::GameObject> handItemObject;
    std::optional<std::string> handItemPictureName;
    MasterItem::ItemSize handItemPictureSize = MasterItem::ItemSize::S;
    engine::Vector3 finishedStandingDestination;
    bool isStandingAnimation = false;
    void (Human::*mPianoStat)() = nullptr;
    bool isPlayPiano = false;
    std::optional<float> pianoVol;
    bool pianoMotionFlag = false;
    // The world was stopped for a gather that may meet enemies.
    bool gatherStopsWorld = false;
};

} // namespace kingdom
