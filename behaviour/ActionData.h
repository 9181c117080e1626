// ActionData: the current action of a being (code, progress, target area with its traffic reservation, talk partner) and its eight-byte saved record.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/util/DateTime.h"
#include "core/util/EnumTable.h"
#include "platform/engine/Math.h"
#include "society/ParliamentaryData.h"
#include "world/areas/AreaName.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace engine {
class GameObject;
}

namespace kingdom {

class AnimalData;
class BattleData;
class GardenData;
class ItemData;
enum class FusionPlace : int32_t;
enum class GardenStage : int32_t;
enum class GardenType : int32_t;
class GamePoint;
class HumanData;
class LadaData;
class MasterItem;
class MofuData;
class Zone;
class ZoneBazaar;
class ZoneFarmTable;

// Owned by its being's record, which replaces the whole record when a new action begins (the
// Remake forms release the old record's reservation first). The planning and stepping of actions
// join with the day planning; the record, its code bookkeeping, its target and the talk partner
// are here.
class ActionData {
public:
    // How far the action has got.
#define KINGDOM_ACTION_RESULT_CODE(X) X(None, 0) X(Moving, 1) X(Stay, 2) X(Motion, 3) X(Finish, 4) X(Pause, 5)
    KINGDOM_ENUM_IN_CLASS(ResultCode, uint8_t, KINGDOM_ACTION_RESULT_CODE)
#undef KINGDOM_ACTION_RESULT_CODE

#define KINGDOM_ACTION_CODE(X)                                                                       \
    X(None, 0) X(Clear, 1) X(PickupItem, 2) X(Fishing, 3) X(Talk, 4) X(DateChase, 5) X(DateLead, 6)    \
    X(FreeRandom, 7) X(PickFree, 8) X(Shearing, 9) X(Mine, 10) X(Herb, 11) X(Wheat, 12)                \
    X(Vegetable, 13) X(Garden, 14) X(Shed, 15) X(Fodder, 16) X(MakeCheese, 17) X(MatureCheese, 18)     \
    X(Loom, 19) X(StockBold, 20) X(MakeCraft, 21) X(StockCraft, 22) X(MakeMedicine, 23)                 \
    X(StockMedicine, 24) X(MakePerfume, 25) X(ExtractPerfume, 26) X(Flower, 27) X(Tropical, 28)        \
    X(Fruit, 29) X(Kitchen, 30) X(Pub, 31) X(ShopWeapon, 32) X(ShopOther, 33) X(ShopFood, 34)          \
    X(ShopGift, 35) X(ShopImport, 36) X(ReceiptK, 37) X(ReceiptG, 38) X(LeaderBox, 39)                 \
    X(GunnerBox, 40) X(Granary, 41) X(Brushing, 42) X(Milking, 43) X(Atrium, 44) X(SitDown, 45)        \
    X(StandUp, 46) X(Sleep, 47) X(GetUp, 48) X(ItemGet, 49) X(NormalDelivery, 50) X(CleanPoo, 51)      \
    X(Basket, 52) X(StockApple, 53) X(FarmTable, 54) X(PutFoodHome, 55) X(PutFoodTavern, 56)           \
    X(EatFoodTable, 57) X(Bathing, 58) X(BuyFoodBazaar, 59) X(BuyItemBazaar, 60) X(EatLunch, 61)       \
    X(HugBaby, 62) X(StarFlower, 63) X(SaleBazaar, 64) X(GambleGibble, 65) X(PutItem, 66)              \
    X(Smith, 67) X(Interior, 68) X(Handicraft, 69) X(Praying, 70) X(FeyCollect, 71) X(RiverCollect, 72)
    KINGDOM_ENUM_IN_CLASS(ActionCode, uint8_t, KINGDOM_ACTION_CODE)
#undef KINGDOM_ACTION_CODE

    // An empty record: no code, no target, no partner.
    ActionData() = default;
    // A default record of the code for the being (a requested Talk becomes None): the target def,
    // with the being's area as where it stands, then the code's own target; a stopped walk
    // resumes, the being's walking goal keeps its object with its timers at 0, and a record whose
    // target is the being's own known area starts Moving.
    ActionData(ActionCode act, AnimalData* mob, AreaName def);
    // A Talk toward the partner (its area as the target, not reserved), or an empty record when
    // the partner is none or cannot speak.
    explicit ActionData(AnimalData* partner);
    // A free move to goal, reserved when known.
    explicit ActionData(AreaName goal);
    // A date action of the code heading for goal, reserved when known.
    ActionData(ActionCode act, AreaName goal);

    // The next record of the being: this record's reservation is released, then the new record is
    // made by the matching constructor.
    std::shared_ptr<ActionData> RemakeDefault(ActionCode act, AnimalData* mob, AreaName def);
    std::shared_ptr<ActionData> RemakeTalk(AnimalData* partner);
    std::shared_ptr<ActionData> RemakeMove(AreaName goal);
    std::shared_ptr<ActionData> RemakeDate(ActionCode act, AreaName goal);

    ResultCode Result() const { return result; }
    void setResult(ResultCode value) { result = value; }
    void SetFinish() { result = ResultCode::Finish; }
    void SetWorkingMotion() { result = ResultCode::Motion; }
    // Finished or resting after it.
    bool IsFinished() const { return result == ResultCode::Finish || result == ResultCode::Pause; }
    bool IsWorkingMotion() const { return result == ResultCode::Motion; }
    bool IsUnknown() const { return action == ActionCode::None; }

    ActionCode Action() const { return action; }
    // The previous code is remembered, and replaced by the new one unless that is None.
    void SetAction(ActionCode value);
    ActionCode OldActionCode() const { return oldActionCode; }
    void ClrOldAction() { oldActionCode = ActionCode::None; }

    // The stored target area (no area: unknown).
    AreaName StoredTargetArea() const { return static_cast<AreaName>(targetArea); }
    // The area the action heads for; a Talk first moves its target (and reservation) to the
    // living partner's current area.
    AreaName TargetArea();
    // Releases the old target's reservation, stores area, and reserves it when known and not now.
    void setTargetArea(AreaName area, AreaName now);
    // Releases the reservation of a known target; the target itself stays.
    void cleanTargetReserve();
    // The code's own choice of target, once when a default record is made; a code without one
    // keeps its default target.
    void initAction(AnimalData* mob);
    // The code's work in its target area: true while there is something to do there.
    bool moveAction(AnimalData* mob);
    // moveAction with its result settled: Finish when it answered false (a date with a living
    // partner excepted); a ballot always ends with Finish.
    bool callMove(AnimalData* me);
    // Keeps a target among the areas, else takes the being's own area when listed, else draws
    // one; false without a being or when nothing can be drawn.
    bool pickupTargetArea(const std::vector<AreaName>& areas, AnimalData* mob);

    // Steps a hidden mover has held back for the player.
    int32_t PcWaitCount() const { return pcWaitCount; }
    void SetPcWaitCount(int32_t value) { pcWaitCount = value; }
    // The being rests for that many seconds of the corrected clock.
    void SetPauseTimer(int32_t second);
    bool IsPauseTimer() const;

    // The farm where the citizen serves the wheat event; unknown without a citizen.
    static AreaName setFarmTableArea(HumanData* man);
    // The index-th of the eight farms; unknown outside 0..7.
    static AreaName GetAreaFarm18(int32_t index);
    // Targets the ranch area for the ranch work of the being by the time of day.
    void selectLadaArea(AnimalData* mob);

    // The eight farm areas in order.
    static constexpr std::array<AreaName, 8> farmslist = {
        AreaName::area_farm1, AreaName::area_farm2, AreaName::area_farm3, AreaName::area_farm4,
        AreaName::area_farm5, AreaName::area_farm6, AreaName::area_farm7, AreaName::area_farm8};
    // The gunners' four policies of the vote, in order.
    static constexpr std::array<ParliamentaryData::Policy, 4> tblGunner = {
        ParliamentaryData::Policy::Gunner1, ParliamentaryData::Policy::Gunner2, ParliamentaryData::Policy::Gunner3,
        ParliamentaryData::Policy::Gunner4};
    // The player's battle record cached by the priority tests; the feed positions of the cow shed
    // and the stall positions of the bazaar, filled when first needed.
    static inline std::weak_ptr<BattleData> pcBattle;
    static inline std::optional<std::vector<engine::Vector3>> listFeedPos;
    static inline std::optional<std::vector<engine::Vector3>> listBazaarPos;
    // Forgets the class-wide caches (a new world, tests).
    static void ResetClassState();

    // The partner id of a Talk action, 0 for any other code.
    uint32_t TalkWho() const { return action == ActionCode::Talk ? talkWho : 0; }
    // A non-zero id makes the record a Talk; 0 ends a Talk and leaves other codes alone.
    void SetTalkWho(uint32_t who);
    // The living partner of a Talk action, looked up once by id; null otherwise.
    std::shared_ptr<AnimalData> TalkTarget();

    // ---- Steps ----

    // One step of any being: walking on, hopping, working in the target area, resting or planning
    // anew; true when it did something or keeps the being busy.
    static bool UpdateNPC(AnimalData* me);
    // One step of a being out of the player's area: it hops from area to area without walking.
    static bool HideMoverArea(AnimalData* mob);
    // The date leader once the walk is over (always true).
    static bool updateDateLeader(HumanData* leader);
    static bool isDateLeader(AnimalData* mob);
    // True when the being may enter the area; otherwise its walk is cancelled and a citizen goes
    // home (with a talk partner given, the mover's impression of it grows by 1 instead of the
    // target being dropped).
    static bool testTalkCancel(AnimalData* mob, AnimalData* talk, AreaName area);
    // Starts the talk of a shown Talk mover whose partner is near.
    static bool CheckNearTalk(AnimalData* me);
    // A shown man in the player's area walks after you; true when its walk was set.
    static bool activeChase(AnimalData* man, AnimalData* you);
    // The player calls out to the citizen it walks up to.
    static bool pauseTalkCall(HumanData* from, HumanData* to);
    // The basket or apple-stock step of the fruit harvest, when the actor is at the spot but its
    // zone did not react.
    static bool rescuePomu(HumanData* me, WorldData::Tag tag);

    // ---- Priority beings ----

    static bool TestPreference(AnimalData* mob, bool home);
    // Due at one of the kingdom's scheduled events soon.
    static bool IsReadyEventTime(HumanData* man);
    // The moment is still ahead in the current part of the day, or opens the next one during its
    // last period.
    static bool testFuture(GameDate::Hour hour, GameDate::Koku koku);
    static bool testFuture(int32_t day, GameDate::Hour hour, GameDate::Koku koku);
    // A date today, past the first two periods of the morning.
    static bool datePreference(HumanData* man);
    // The being fights the player in the player's battle.
    static bool testVsPlayer(AnimalData* enemy);

    // ---- Purpose objects ----

    // The scene objects of the tag; none without an area controller.
    static std::optional<std::vector<engine::GameObject*>> getFieldObjects(WorldData::Tag tag);
    // Appends the objects of the tag; true when any was added.
    static bool setPurposeObjectsWithTag(WorldData::Tag tag, std::vector<engine::GameObject*>& list);
    // The idle places of the being (the scene's entrances when it has none).
    static std::vector<engine::GameObject*> getPurposeObjects(AnimalData* mob);
    static engine::GameObject* getPurposeObject(AnimalData* mob);
    // Sends the being to an object of the tag (only those at the point, when given).
    static bool goPurposeObj(AnimalData* me, WorldData::Tag tag, const GamePoint* point = nullptr);
    // Sends a shown being to an idle place; true out of view, false for the player.
    static bool goRandomPurposeObj(AnimalData* me);
    // A random walkable point for the being: near an idle place, else around a random point of
    // the area; zero when none.
    static engine::Vector3 GetRandomNavMesh(AnimalData* mob, float diffusion);
    // A uniform point of the box spanned by the extents around the origin.
    static engine::Vector3 randomPoint(const engine::Bounds& bnd);
    // A prayer zone of the scene (a later one replaces the choice on a fair coin); null when none.
    static Zone* findZonePray();

    // ---- Work places ----

    // How many gatherings or crafting steps one out-of-view step may make: the fewer the more the
    // citizen has worked compared with the player.
    static int32_t getHideRepeatLimit(const HumanData* man);
    // Out-of-view gathering at a place of the tag, repeated up to the limit, stopping at the first
    // act that yields nothing; false without a citizen.
    static bool replayGather(HumanData* man, WorldData::Tag tag);
    // An unshorn mofu of the area at random; null when none.
    static std::shared_ptr<MofuData> GetShearingTargetMofu(AreaName area);
    // Keeps a mofu area target that still has an unshorn mofu, else the current area, else draws
    // among the other mofu areas that have one.
    bool pickupMofuArea(AnimalData* mob);
    // The lada of the citizen's area at the ranch to brush (least happy) or milk (by temper).
    static LadaData* getBrushingTargetLada(HumanData* man);
    static LadaData* getMilkingTargetLada(HumanData* man);

    // The plot area of a wheat or vegetable errand (the house plot about 40 % of the time).
    static AreaName initHouseFarmAction(HumanData* man, GardenType gType);
    // Harvests a ripe or withered plot for the citizen: crop into the bag and job points.
    static bool execHarvest(GardenData* plot, HumanData* man);
    static void AddGardenJobPoint(HumanData* man, GardenType type);
    // A seed stack for wheat or vegetable plots: the shop's choice, else the cheapest seed.
    static ItemData ScanMasterSeed(HumanData* man, GardenType gType, int32_t count);
    static ItemData scanMasterSeed(HumanData* man, GardenType gType);
    static bool TestSeed(const MasterItem* item, GardenType gType);
    static bool testSeed(const ItemData& item, GardenType gType);
    // A fitting seed in hand (a non-player citizen gets 10 when it has none).
    static bool scanSetHandSeed(HumanData* man, GardenType gType);
    // The citizen's own plot of the type at the stage class: walked to when shown, else worked.
    static bool gotoSoil(HumanData* man, GardenType gType, GardenStage stage);
    static bool houseGotoSoil(HumanData* man, GardenType gType, GardenStage stage);
    // Days 5 to 18 of the year: a vegetable farmer may turn to wheat.
    static bool isVegetable2WheatNPC();
    // One out-of-view step of work on the citizen's own plot: harvest, sow or tend.
    static bool SetFarmWorkingNPC(GardenType gType, GardenData* plot, HumanData* man);
    static void loadHideFeedPos();
    static void loadHideBazaarPos();
    // A zone of the tag whose has-a-thing state is info (a later one replaces the choice on a
    // fair coin); null when none.
    static Zone* findZone(WorldData::Tag tag, bool info);
    static ZoneFarmTable* findFarmTable(bool info);
    // A bazaar stall; with foodOnly only one holding table food or a lunch.
    static ZoneBazaar* findZoneBazaar(bool info, bool foodOnly);
    // One hidden crafting step at the place, repeated up to the limit; false for another team (a
    // HumanData::Group number; 0 lets any citizen work).
    static bool exeActionHideFusion(FusionPlace place, HumanData* man, int32_t team);
    // The gunner the citizen votes for: its first gunner friend, else the most charming gunner.
    static ParliamentaryData::Policy scanGunnerVote(HumanData* man);
    // A farmer with ranks 4, 9, 14, ... outside the ranker groups in the afternoon; its hand is
    // emptied when true.
    static bool TestOptionFarmer8647(HumanData* man);
    static bool optionFarmer8647(HumanData* man);
    // Food onto a table or eaten out of view, else the citizen goes home.
    static bool storeFoodTable(HumanData* man);
    static bool gotoFreeNearTable(HumanData* man);
    static bool gotoViewFoodTable(HumanData* man);
    // Drops the remaining goal and walks freely.
    bool currentFreeRandomAction(AnimalData* mob);

    // result, action (one byte each), targetArea (uint16), talkWho (uint32).
    void Save5792() const;
    static std::shared_ptr<ActionData> Load5792();

private:
    ResultCode result = ResultCode::None;
    ActionCode oldActionCode = ActionCode::None;
    ActionCode action = ActionCode::None;
    uint16_t targetArea = 0;
    uint32_t talkWho = 0;
    std::weak_ptr<AnimalData> talkTargetCache;
    int32_t pcWaitCount = 0;
    DateTime pauseTimer = DateTime::MinValue();

    void initFreeRandom(AnimalData* mob);
    void initPray(AnimalData* mob);
    void initPickupItem(AnimalData* mob);
    void initCleanPoo(AnimalData* mob);
    void initBuyBazaar(AnimalData* mob, bool food);
    // The being's area when listed, else one of the areas at random.
    void pickAreaOrCurrent(const std::vector<AreaName>& areas, AnimalData* mob);
    bool moveActionPickupItem(AnimalData* mob);
    bool moveActionFishing(AnimalData* mob);
    bool moveActionGatherAt(AnimalData* mob, WorldData::Tag tag);
    bool moveActionRiverCollect(AnimalData* mob);
    bool moveActionShearing(AnimalData* mob);
    bool moveActionBrushing(AnimalData* mob);
    bool moveActionMilking(AnimalData* mob);
    bool moveActionCleanPoo(AnimalData* mob);
    bool moveActionWheat(AnimalData* mob);
    bool moveActionVegetable(AnimalData* mob);
    bool moveActionGarden(AnimalData* mob);
    bool moveActionFlower(AnimalData* mob);
    bool moveActionTropical(AnimalData* mob);
    bool moveActionAtrium(AnimalData* mob);
    bool moveActionShed(AnimalData* mob);
    bool moveActionFodder(AnimalData* mob);
    bool moveActionFruit(AnimalData* mob);
    bool moveActionBasket(AnimalData* mob);
    bool moveActionStockApple(AnimalData* mob);
    bool moveActionFarmTable(AnimalData* mob);
    bool moveActionGranary(AnimalData* mob);
    // The workshops, deliveries, shops, receptions, ballots and gambling of the code.
    bool moveActionWork(AnimalData* mob);
    bool moveActionEatFoodTable(AnimalData* mob);
    bool moveActionBuyBazaar(AnimalData* mob, bool food);
    bool moveActionSaleBazaar(AnimalData* mob);
    static bool shopRule(HumanData* man, uint32_t shop);
    static void deliverAt(HumanData* man, std::initializer_list<WorldData::Tag> tags);
    static std::vector<LadaData*> ranchLadas(HumanData* man);
    static bool walkToLada(AnimalData* me, LadaData* lada);
    static std::vector<engine::Vector3> loadPositions(std::string_view name);
    bool moveActionClear(AnimalData* mob);
    // Talks and dates (ActionDataTalk.cpp).
    bool moveActionTalk(AnimalData* mob);
    void initActionDateChase(AnimalData* mob);
    bool moveActionDateChase(AnimalData* mob);
    bool moveActionDateLead(AnimalData* mob);
    bool moveActionFreeRandom(AnimalData* mob);
    bool moveActionSleep(AnimalData* mob);
    void moveActionInterior(AnimalData* mob);
    bool moveActionBathing(AnimalData* mob);
    bool moveActionPray(AnimalData* mob);
};

} // namespace kingdom
