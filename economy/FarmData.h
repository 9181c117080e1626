// FarmData: the kingdom's farm land: every farm of the shipped farm layout with its area, owning household and garden plots by kind.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "economy/GardenData.h"
#include "master/MasterCrop.h"
#include "world/areas/AreaName.h"
#include "world/calendar/GameDate.h"

namespace kingdom {

class HumanData;

class FarmData {
public:
    using GardenList = std::vector<std::shared_ptr<GardenData>>;

    // One farm: its id in the farm layout, owning household (0 none), area, single flag and its
    // plots of each kind in soil order.
    class FarmInfo {
    public:
        using BlockMap = tsl::ordered_map<GardenType, GardenList>;

        FarmInfo(uint32_t farmId, AreaName farmArea, bool single);

        uint32_t Id() const { return farmId; }
        AreaName Area() const { return farmArea; }
        bool IsSingle() const { return single; }
        uint32_t StoredOwner() const { return farmOwner; }
        void SetOwner(uint32_t who) { farmOwner = who; }
        const BlockMap& Blocks() const { return farmBlocks; }
        // The plots of a kind; null when the farm has no such kind.
        const GardenList* List(GardenType type) const;
        // No stored owner and wheat or vegetable plots: only such farms are handed out.
        bool IsFree() const;
        // The stored owner; else, for a farm with house plots, the household of the first
        // living citizen whose flower area it lies in; else 0.
        uint32_t OwnerID() const;
        bool TestUserFarm(uint32_t familyId) const { return OwnerID() == familyId; }
        // Whether the citizen may work the farm's plots of the kind.
        bool TestOwner(const HumanData* man, GardenType type) const;
        bool isMyGarden(const HumanData* man) const;
        bool HasHousePlots() const;

        // Makes the empty plots of one kind: soils firstSoil .. firstSoil + count - 1 on the block.
        void createList(GardenType type, int16_t block, int16_t firstSoil, int32_t count);
        // Brings one kind in line with the layout's list (none: the kind is dropped): an equal
        // length stays, a shorter list gains the layout's further plots, a longer or missing one
        // becomes a copy of the layout's empty plots.
        void UpdateBlock(GardenType type, const GardenList* list);

        // id, owner (uint32), area (uint16), single (byte), list count (byte) and per list the
        // kind (byte), plot count (byte) and the plots.
        void Save5792() const;
        static std::shared_ptr<FarmInfo> Load5792();

    private:
        uint32_t farmId = 0;
        uint32_t farmOwner = 0;
        AreaName farmArea = AreaName::unknown;
        bool single = false;
        BlockMap farmBlocks;
    };

    using FarmList = std::vector<std::shared_ptr<FarmInfo>>;

    // The name plate of one farm of an area, numbered from 1.
    class FarmPlate {
    public:
        FarmPlate(int32_t blockId, std::shared_ptr<FarmInfo> farmInfo) : blockId(blockId), farmInfo(std::move(farmInfo)) {}

        int32_t BlockId() const { return blockId; }
        const std::shared_ptr<FarmInfo>& Farm() const { return farmInfo; }
        // "area－block" with the area's display name.
        std::optional<std::string> Address() const;
        uint32_t OwnerId() const;
        std::optional<std::string> OwnerName() const;
        std::optional<std::string> OwnerHome() const;

    private:
        int32_t blockId = 0;
        std::shared_ptr<FarmInfo> farmInfo;
    };

    // One row of the automatic sowing table.
    class AutoFarmInfo {
    public:
        uint32_t seed = 0;
        std::optional<std::string> zone;
        int32_t rate = 0;
        int32_t beg = -1;
        int32_t end = -1;
        GameDate::Season season = GameDate::Season::None;

        uint32_t ItemID() const { return seed; }
        int32_t Rate() const { return rate; }
        // Whether the row applies today to the plot kind.
        bool IsEnable(GardenType type) const;
    };

    // The kinds sown automatically, in this order.
    static constexpr GardenType listAutoTypes[] = {GardenType::TropicalBee, GardenType::TropicalFruit,
                                                   GardenType::TropicalFlower, GardenType::AtriumFlower1,
                                                   GardenType::AtriumFlower2};

    // The order in which a farm's plot lists are listed.
    static constexpr GardenType listFarmTypes[] = {
        GardenType::Wheat,         GardenType::Vegetable,     GardenType::TropicalBee, GardenType::TropicalFruit,
        GardenType::TropicalFlower, GardenType::AtriumFlower1, GardenType::AtriumFlower2, GardenType::Garden,
        GardenType::HouseWheat,    GardenType::HouseVegetable};

    // A new registry from the shipped layout "FarmData" (empty without it), marked changed.
    FarmData();
    ~FarmData();

    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }
    const FarmList& AllFarms() const { return allFarms; }

    // Every plot of every farm of the area: farms in list order, each farm's kinds in the order
    // of listFarmTypes; none when no farm lies there.
    std::optional<GardenList> Find(AreaName area) const;
    // The area of the first farm whose plots of the kind the citizen may work; unknown when none.
    AreaName Find(const HumanData* man, GardenType type) const;
    // The plots of that kind (None: all) of the first farm the citizen may work, by stage:
    // Harvest ripe or withered, Growing_1 stages 2 to 4, None empty plots, others all.
    std::optional<GardenList> Find(const HumanData* man, GardenType type, GardenStage stage) const;
    bool IsMine(AreaName area, const HumanData* man, GardenType type, int16_t block, int16_t soil) const;
    bool IsMine(AreaName area, const HumanData* man, GardenType type, int16_t soil) const;
    // Hands a free farm to the citizen's household (with single, a farm for one first); false
    // when the household owns one already, for none, or when no farm is free.
    bool HaveOwn(const HumanData* man, bool single);

    // The plot kinds a household's ownership covers.
    static constexpr GardenType normalGroups[] = {GardenType::HouseWheat, GardenType::HouseVegetable,
                                                  GardenType::Wheat, GardenType::Vegetable};
    // A newly married couple (both already in their new household) gets the first free farm,
    // emptied; the crops of a spouse's abandoned farm move over to it. The player is handled
    // first. Nothing without a free farm.
    void MarriagedOwn(const HumanData* man1, const HumanData* man2);
    // Frees the farms of households no living citizen belongs to any more, emptying their plots.
    void FarmCleaner();
    // No living citizen (arena opponents aside) belongs to the household.
    static bool testFreeFamily(uint32_t oldFam);
    // The public space next to the citizen's home (through its first entrance); unknown for none.
    static AreaName GetFlowerArea(const HumanData* man);
    static bool testSpecialFlowerArea(AreaName area);
    std::vector<FarmPlate> GetFarmPlates(AreaName area) const;
    std::optional<FarmPlate> GetFarmPlateFromFamilyId(AreaName area, uint32_t familyId) const;
    std::optional<FarmPlate> GetFarmPlateFromBlockId(AreaName area, int32_t blockId) const;

    // The daily sowing of the tropical and atrium plots.
    void UpdateAutoSeed();
    // The rows that apply today to the kind, in table order; none without the table.
    std::optional<std::vector<AutoFarmInfo>> pickupAutoFarm(GardenType type);

    // A 16-bit farm count, then each farm; writing stops between farms once the writer fails.
    void Save5792() const;
    // The saved registry, unchanged.
    static std::shared_ptr<FarmData> Load5792();
    // Merges a loaded registry with the current layout: the layout's farms missing from it are
    // appended, and every kind of every loaded farm follows the layout's plot count. The
    // registry comes back unchanged; null for null.
    static std::shared_ptr<FarmData> LoadFarm(std::shared_ptr<FarmData> load);

private:
    struct Loaded {};
    explicit FarmData(Loaded) {}
    const FarmInfo* findFarm(uint32_t farmId) const;
    const FarmInfo* firstAdmitted(const HumanData* man, GardenType type) const;
    // Reads "AutoFarm" unless read; false when it is missing.
    bool loadAutoList();
    // The first farm stored as the household's; null when none (or for household 0).
    FarmInfo* ownedFarm(uint32_t familyId) const;
    // Empties the farm's plots of the kinds ownership covers.
    static void cleanupNormalFarm(FarmInfo& farm);
    // The farm gives up its owner and its crops move to the first empty plots of the same kind
    // on the other farm; nothing for no farm.
    static void copyOwn(FarmInfo* from, FarmInfo& to);
    // One kind: planted plots in soil order, until one finds no empty plot.
    static void copyFarmOne(const FarmInfo& from, FarmInfo& to, GardenType type);
    // The planted plot moves to the first empty plot of the list; false when none is empty.
    static bool copySoil(GardenData& soil, const GardenList& to);

    bool changed = true;
    FarmList allFarms;
    std::optional<std::vector<AutoFarmInfo>> allAutoList;
};

} // namespace kingdom
