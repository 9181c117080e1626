// DropData: every item lying in the world instead of in a bag (put down, droppings, feed, dishes, bazaar goods, farm-table seed and barley, furniture), with the drops file.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "economy/ItemData.h"
#include "world/areas/AreaName.h"
#include "world/calendar/GameDate.h"
#include "world/GamePoint.h"

namespace kingdom {

class AnimalData;
class HumanData;
class DropInfo;

class DropData {
public:
    enum class Kind : uint8_t { Normal = 0, Poo = 1, Feed = 2, Food = 3, Bazaar = 4, Seed = 5, Delivery = 6, Interior = 7 };

    static constexpr int32_t limitTotalDrop = 300;
    static constexpr int32_t limitAreaDrop = 100;

    // One thing lying in the world (defined below the registry).
    using DropInfo = kingdom::DropInfo;

    using DropList = std::vector<std::shared_ptr<DropInfo>>;

    DropData() = default;

    // ---- Queries ----

    const DropList& ListDrops() const { return listDrops; }
    int32_t DropCount() const;
    DropList List(AreaName area, bool isInteriorOnly) const;
    std::shared_ptr<DropInfo> Find(const GamePoint* point, Kind kind) const;
    DropList ListNormal(AreaName area) const { return listOf(area, Kind::Normal); }
    DropList ListPoo(AreaName area) const { return listOf(area, Kind::Poo); }
    DropList ListSeed(AreaName area) const { return listOf(area, Kind::Seed); }
    DropList ListDelivery(AreaName area) const { return listOf(area, Kind::Delivery); }
    std::optional<std::vector<AreaName>> ListAreaNormal() const { return areasOf(Kind::Normal); }
    std::optional<std::vector<AreaName>> ListAreaPoo() const { return areasOf(Kind::Poo); }
    // Area unknown: the furniture of every area.
    DropList FindInterior(AreaName area) const;
    DropList FindImuFood(AreaName area) const { return listOf(area, Kind::Normal); }
    DropList FindFeeds(AreaName area) const { return listOf(area, Kind::Feed); }
    DropList FindFoods(const HumanData* man) const;
    bool IsDropped(const GamePoint* point) const;
    std::optional<DropList> GetListFeed() const { return allOf(Kind::Feed); }
    std::optional<DropList> GetListBazaar() const { return allOf(Kind::Bazaar); }
    bool IsPutFood(const GamePoint* point) const { return Find(point, Kind::Food) != nullptr; }
    // This registry or the incubators changed.
    bool IsChanged() const;
    void SetChanged(bool value) { changed = value; }

    // ---- Changes ----

    std::shared_ptr<DropInfo> Drop(AnimalData* mob, const GamePoint* point, uint32_t what, Kind dropKind);
    std::shared_ptr<DropInfo> Add(HumanData* man, const GamePoint* point, uint32_t what);
    bool Pickup(HumanData* man, const GamePoint* point);
    bool Sweeping(HumanData* man, const GamePoint* point);
    bool Eat(AnimalData* mob, const GamePoint* point);
    bool FoodEat(const std::vector<std::shared_ptr<HumanData>>* list, const GamePoint* point);
    bool FoodEat(const std::shared_ptr<HumanData>& man, const GamePoint* point);
    void RemoveAll(Kind kind);
    std::shared_ptr<DropInfo> StoreBazaar(HumanData* man, const GamePoint* point, uint32_t what);
    // The price paid (a price query without buy), or -1.
    int32_t BuyBazaar(HumanData* man, const GamePoint* point, bool buy);
    std::shared_ptr<DropInfo> StoreWheatSeed(HumanData* man, const GamePoint* point);
    int32_t BuyWheatSeed(HumanData* man, const GamePoint* point, bool buy);
    std::shared_ptr<DropInfo> StoreBarley(HumanData* man, const GamePoint* point);
    std::shared_ptr<DropInfo> GetBarley(HumanData* man, const GamePoint* point);
    std::shared_ptr<DropInfo> StoreInterior(HumanData* man, const GamePoint* point);
    std::shared_ptr<DropInfo> PickupInterior(HumanData* man, const GamePoint* point);
    bool RescuePointInterior(uint32_t what, const GamePoint* old, const GamePoint* now);
    // A bazaar offer for a non-player citizen; with food only what he may eat.
    std::shared_ptr<DropInfo> FindBazaar(HumanData* man, bool food) const;

    // ---- Day clean-ups ----

    void CleanupGibble();
    void CleanupDelivery() { cleanupFarmTable(Kind::Delivery); }
    void CleanupSeed() { cleanupFarmTable(Kind::Seed); }
    void RecalledBazaar();
    void CleanupDustFood();

    // ---- Drops file ----

    // Unless save, nothing is written while nothing changed (false). Writes the drop list and the
    // incubators to "ws_drops" as a temporary file of the running save. The change marks stay: the
    // save run clears them once its files are committed.
    bool Save(bool save);
    // Reads "ws_drops" of the current slot; the number of drops, -1 when it failed.
    int32_t Load(bool new5792);
    // The drop list and the incubator record onto the open stream, and back.
    bool Save5792() const;
    bool Load5792();

    static bool IsSameArea(AreaName a, AreaName b) { return a == b; }

private:
    DropList listDrops;
    bool changed = true;

    DropList listOf(AreaName area, Kind kind) const;
    std::optional<DropList> allOf(Kind kind) const;
    std::optional<std::vector<AreaName>> areasOf(Kind kind) const;
    std::shared_ptr<DropInfo> firstAt(const GamePoint* point) const;
    // The first drop at the point that the citizen may buy as that kind.
    std::shared_ptr<DropInfo> firstBuyable(const HumanData* man, const GamePoint* point, Kind need, bool buy) const;
    bool isStoreEnable(const GamePoint* point, bool isSameEnable, bool isInterior) const;
    std::shared_ptr<DropInfo> append(uint32_t what, uint32_t owner, const GamePoint& point, Kind kind);
    void remove(const std::shared_ptr<DropInfo>& drop);
    // A valuable item moved: the drops file is written and committed at once.
    void changedItem(uint32_t what);
    void cleanupFarmTable(Kind kind);
    // Every scene place tagged Bazaar forgets its shown drop (all, or only those at point).
    static void forgetBazaarPlaces(const GamePoint* point);
};

// One thing lying in the world.
class DropInfo {
public:
    using Kind = DropData::Kind;

    // A point carrying the random mark gets a fresh random position.
    DropInfo(uint32_t itemId, uint32_t owner, const GamePoint& point, const GameDate& date, Kind kind);

    uint32_t ItemId() const { return itemId; }
    uint32_t Owner() const { return owner; }
    const std::shared_ptr<GamePoint>& Point() const { return point; }
    const GameDate& Date() const { return date; }
    Kind DropKind() const { return kind; }
    void ChangePoint(const GamePoint& where) { point = std::make_shared<GamePoint>(where); }

    // The drop as a stack of one.
    const ItemData& Item() const;
    bool IsGibble() const;
    bool IsInterior() const { return kind == Kind::Interior; }
    bool IsEat(const AnimalData* mob) const;
    bool TestTableFood(const HumanData* man) const;
    bool IsBuy(const AnimalData* mob, Kind need, bool buy) const;
    // trunc(1.5 x master price) where the kind is on sale today; 0 to the shop man; else -1.
    int32_t GetPrice(const HumanData* man) const;

private:
    uint32_t itemId = 0;
    mutable std::optional<ItemData> item;
    uint32_t owner = 0;
    std::shared_ptr<GamePoint> point;
    GameDate date;
    Kind kind = Kind::Normal;
};

} // namespace kingdom
