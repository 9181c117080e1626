// FarmData: the farm registry built from the shipped farm layout, its lookups, saved form and merge after loading.
#include "economy/FarmData.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/storage/SaveManager.h"
#include "core/util/EnumUtility.h"
#include "economy/GardenData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Resources.h"

namespace kingdom {

namespace {

// A member of the layout entry as a whole number: none when the key is missing, 0 when its
// value is no decimal text within 0..255 (the entry is then unreadable, see readCount).
std::optional<int64_t> countOf(const nlohmann::ordered_json& entry, std::string_view key, bool& bad)
{
    // A missing key leaves bad untouched, so planFarms can tell an absent member from an
    // unreadable one.
    auto it = entry.find(key);
    if (it == entry.end()) {
        return std::nullopt;
    }
    if (!it->is_string()) {
        bad = true;
        return 0;
    }
    const std::string& text = it->get_ref<const std::string&>();
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12a" fails because parsing stops at the "a", and an
    // empty text fails through ec. The limit of 255 is also the largest plot count the single byte
    // in FarmInfo::Save5792 can hold.
    if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > 255) {
        bad = true;
        return 0;
    }
    return value;
}

// Exact, case-sensitive match against the enum's item names. On none, planFarms leaves the farm
// out of the registry.
std::optional<AreaName> areaOf(std::string_view name)
{
    for (const EnumItem& item : EnumUtility::Items<AreaName>()) {
        if (item.name == name) {
            return static_cast<AreaName>(item.value);
        }
    }
    return std::nullopt;
}

} // namespace

// ---- FarmInfo ----

FarmData::FarmInfo::FarmInfo(uint32_t farmId, AreaName farmArea, bool single)
    : farmId(farmId), farmArea(farmArea), single(single)
{
}

// The pointer leads into farmBlocks, so don't keep it across createList or UpdateBlock, which can
// replace or erase the list. A kind stored with zero plots still gives a non-null pointer.
const FarmData::GardenList* FarmData::FarmInfo::List(GardenType type) const
{
    auto it = farmBlocks.find(type);
    return it == farmBlocks.end() ? nullptr : &it->second;
}

// House wheat and house vegetable plots don't count here, so a farm built from a "Garden" entry is
// never free even while its stored owner is 0.
bool FarmData::FarmInfo::IsFree() const
{
    if (farmOwner != 0) {
        return false;
    }
    const GardenList* vegetable = List(GardenType::Vegetable);
    const GardenList* wheat = List(GardenType::Wheat);
    return vegetable != nullptr || wheat != nullptr;
}

// Replaces any list the farm already has of this kind. With firstSoil 5 and count 4 the plots get
// soils 5, 6, 7 and 8; a negative count gives an empty list.
void FarmData::FarmInfo::createList(GardenType type, int16_t block, int16_t firstSoil, int32_t count)
{
    GardenList list;
    list.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int32_t i = 0; i < count; ++i) {
        list.push_back(std::make_shared<GardenData>(block, static_cast<int16_t>(firstSoil + i), type));
    }
    farmBlocks.insert_or_assign(type, std::move(list));
}

void FarmData::FarmInfo::UpdateBlock(GardenType type, const GardenList* list)
{
    // A farm that holds no list at all is left as it is, so this never adds a first kind to it.
    if (type == GardenType::None || farmBlocks.empty()) {
        return;
    }
    if (!list) {
        farmBlocks.erase(type);
        return;
    }
    // Copies the GardenData objects themselves, not just the pointers, so this farm never shares a
    // plot with the farm the list came from.
    auto copyFrom = [&](size_t from) {
        GardenList copies;
        for (size_t i = from; i < list->size(); ++i) {
            copies.push_back(std::make_shared<GardenData>(*(*list)[i]));
        }
        return copies;
    };
    auto it = farmBlocks.find(type);
    // A list longer than the layout's is replaced as a whole: with 6 saved plots against 4 in the
    // layout, the farm ends up with 4 copies and the state of the 6 is gone.
    if (it == farmBlocks.end() || it->second.size() > list->size()) {
        farmBlocks.insert_or_assign(type, copyFrom(0));
        return;
    }
    // With 4 saved plots against 6 in the layout, only the plots at index 4 and 5 are copied and
    // appended, and the first four keep their state. The map's iterator gives read-only access
    // through it->second, hence it.value().
    if (it->second.size() < list->size()) {
        GardenList extra = copyFrom(it->second.size());
        it.value().insert(it.value().end(), extra.begin(), extra.end());
    }
}

void FarmData::FarmInfo::Save5792() const
{
    // Field order and widths must match FarmInfo::Load5792 exactly, since the code here writes no
    // field names or tags to resynchronise on.
    SaveManager::Write(farmId);
    SaveManager::Write(farmOwner);
    SaveManager::Write(static_cast<uint16_t>(farmArea));
    SaveManager::Write(single);
    // The count goes out as one byte, so it is capped first and the loop stops at the same number.
    // Without the cap, 256 lists would be announced as 0 and the reader would take the list data
    // for the next farm.
    const size_t lists = std::min<size_t>(farmBlocks.size(), 255);
    SaveManager::Write(static_cast<uint8_t>(lists));
    size_t written = 0;
    for (const auto& [type, plots] : farmBlocks) {
        if (written++ == lists) {
            break;
        }
        const size_t count = std::min<size_t>(plots.size(), 255);
        SaveManager::Write(static_cast<uint8_t>(type));
        SaveManager::Write(static_cast<uint8_t>(count));
        for (size_t i = 0; i < count; ++i) {
            plots[i]->Save5792();
        }
    }
}

std::shared_ptr<FarmData::FarmInfo> FarmData::FarmInfo::Load5792()
{
    // Each value is read into its own local because the order in which function arguments are
    // evaluated is unspecified, and the reads must follow the saved order.
    const uint32_t id = SaveManager::ReadUInt();
    const uint32_t owner = SaveManager::ReadUInt();
    const auto area = static_cast<AreaName>(SaveManager::ReadUShort());
    const bool single = SaveManager::ReadBool();
    auto farm = std::make_shared<FarmInfo>(id, area, single);
    farm->farmOwner = owner;
    const uint8_t lists = SaveManager::ReadByte();
    // The error state is tested between lists only. Within a list the loop is bounded by the
    // byte-sized count, so at most 255 plots are read before the next test.
    for (uint8_t l = 0; l < lists && !SaveManager::IsError(); ++l) {
        const auto type = static_cast<GardenType>(SaveManager::ReadByte());
        const uint8_t count = SaveManager::ReadByte();
        GardenList plots;
        plots.reserve(count);
        for (uint8_t i = 0; i < count; ++i) {
            plots.push_back(GardenData::Load5792());
        }
        // If a kind occurs twice in the saved data, the later list replaces the earlier one.
        farm->farmBlocks.insert_or_assign(type, std::move(plots));
    }
    return farm;
}

// ---- The registry ----

namespace {

// One farm of the shipped layout as the registry builds it: its id, area and kind, and the plot
// lists it starts with.
struct FarmPlan {
    struct List {
        GardenType type;
        int16_t block;
        int16_t firstSoil;
        int32_t count;
    };
    uint32_t id;
    AreaName area;
    bool single;
    std::vector<List> lists;
};

// The layout parsed into farm plans; none when the resource is missing or not an object.
std::optional<std::vector<FarmPlan>> planFarms()
{
    const std::optional<nlohmann::ordered_json> layout = ResourceLoad::Json("FarmData");
    if (!layout || !layout->is_object()) {
        return std::nullopt;
    }
    // value points into layout, which stays alive until planFarms returns; the finished plans hold
    // no reference to it.
    struct Entry {
        uint32_t id;
        std::string area;
        const nlohmann::ordered_json* value;
    };
    std::vector<Entry> entries;
    for (auto it = layout->begin(); it != layout->end(); ++it) {
        uint32_t id = 0;
        const std::string& key = it.key();
        const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
        // Keys that aren't a whole unsigned 32-bit number and values that aren't objects are
        // skipped before sorting, so they use up no block numbers.
        if (ec != std::errc() || end != key.data() + key.size() || !it->is_object()) {
            continue;
        }
        auto area = it->find("area");
        // An entry without a readable area is kept with an empty name. It sorts first and still
        // takes its pair of blocks below.
        entries.push_back({id, area != it->end() && area->is_string() ? area->get<std::string>() : std::string(), &*it});
    }
    // By area name, then by farm id (a strict order; the names compare by their characters).
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (const int c = a.area.compare(b.area); c != 0) {
            return c < 0;
        }
        return a.id < b.id;
    });

    std::vector<FarmPlan> plans;
    // Each entry takes two consecutive blocks, the first for vegetables and the second for wheat,
    // and numbering restarts with a new area. Three farms in one area get 1 and 2, 3 and 4, 5 and
    // 6.
    int32_t block = 1;
    std::optional<std::string> previousArea;
    for (const Entry& entry : entries) {
        if (previousArea && !previousArea->empty() && *previousArea != entry.area) {
            block = 1;
        }
        previousArea = entry.area;
        const int32_t thisBlock = block;
        // The counter moves on before the entry is checked, so an entry skipped below keeps its
        // numbers and the blocks of the farms after it don't shift.
        block += 2;

        const std::optional<AreaName> area = areaOf(entry.area);
        if (!area) {
            continue;
        }
        const nlohmann::ordered_json& value = *entry.value;
        // One flag is shared by all the members, so a single unreadable value drops the whole
        // farm, even if the kind chosen below wouldn't use that member.
        bool bad = false;
        const std::optional<int64_t> garden = countOf(value, "Garden", bad);
        const std::optional<int64_t> bee = countOf(value, "TropicalBee", bad);
        const std::optional<int64_t> fruit = countOf(value, "TropicalFruit", bad);
        const std::optional<int64_t> flower = countOf(value, "TropicalFlower", bad);
        const std::optional<int64_t> atrium1 = countOf(value, "AtriumFlower1", bad);
        const std::optional<int64_t> atrium2 = countOf(value, "AtriumFlower2", bad);
        const std::optional<int64_t> wheat = countOf(value, "Wheat", bad);
        const std::optional<int64_t> vegetable = countOf(value, "Vegetable", bad);
        bool single = false;
        if (auto s = value.find("single"); s != value.end()) {
            // The flag has to be the text "true" or "false"; a JSON boolean makes the entry
            // unreadable.
            if (!s->is_string() || (*s != "true" && *s != "false")) {
                bad = true;
            } else {
                single = *s == "true";
            }
        }
        // Wheat goes on thisBlock + 1, so that number must fit in 16 bits as well.
        if (bad || thisBlock > std::numeric_limits<int16_t>::max() - 1) {
            continue;
        }
        // The presence of the key decides, not its count: "Garden" with "0" still makes a garden
        // farm, which can't be single.
        const bool plain = !garden && !bee && !atrium1;
        FarmPlan plan{entry.id, *area, plain && single, {}};
        auto make = [&](GardenType type, int32_t onBlock, int32_t firstSoil, const std::optional<int64_t>& count) {
            // A count of 0 creates no list, so List later returns null for that kind and IsFree
            // doesn't count it.
            if (count && *count != 0) {
                plan.lists.push_back({type, static_cast<int16_t>(onBlock), static_cast<int16_t>(firstSoil),
                                      static_cast<int32_t>(*count)});
            }
        };
        // The first key present wins, in the order Garden, TropicalBee, AtriumFlower1. These farms
        // use fixed block numbers; only the plain farms in the last branch use the running pair.
        if (garden) {
            make(GardenType::Garden, 1, 1, garden);
            make(GardenType::HouseVegetable, 2, 1, vegetable);
            make(GardenType::HouseWheat, 3, 1, wheat);
        } else if (bee) {
            // The three kinds share block 1 and are told apart by soil: with 4 plots each they
            // take soils 1 to 4, 5 to 8 and 9 to 12.
            make(GardenType::TropicalBee, 1, 1, bee);
            make(GardenType::TropicalFruit, 1, 5, fruit);
            make(GardenType::TropicalFlower, 1, 9, flower);
        } else if (atrium1) {
            make(GardenType::AtriumFlower1, 1, 1, atrium1);
            make(GardenType::AtriumFlower2, 1, 7, atrium2);
        } else {
            make(GardenType::Vegetable, thisBlock, 1, vegetable);
            make(GardenType::Wheat, thisBlock + 1, 1, wheat);
        }
        plans.push_back(std::move(plan));
    }
    return plans;
}

// The layout does not change while the game runs: it is parsed once per resource folder (tests
// point the resources elsewhere), and a missing one is asked for again.
const std::vector<FarmPlan>* farmPlans()
{
    static std::string root;
    static std::optional<std::vector<FarmPlan>> plans;
    const std::string current = engine::Resources::Root();
    // A failed parse leaves plans empty, so the next call tries again. A successful one replaces
    // the earlier vector, so a pointer returned before a change of resource folder must not be
    // kept.
    if (!plans || root != current) {
        plans = planFarms();
        root = plans ? current : std::string();
    }
    return plans ? &*plans : nullptr;
}

} // namespace

// The cached plans are shared, but the plots are created anew here, so two registries never have a
// plot in common. Without a layout the registry stays empty.
FarmData::FarmData()
{
    const std::vector<FarmPlan>* plans = farmPlans();
    if (!plans) {
        return;
    }
    allFarms.reserve(plans->size());
    for (const FarmPlan& plan : *plans) {
        auto farm = std::make_shared<FarmInfo>(plan.id, plan.area, plan.single);
        for (const FarmPlan::List& list : plan.lists) {
            farm->createList(list.type, list.block, list.firstSoil, list.count);
        }
        allFarms.push_back(std::move(farm));
    }
}

FarmData::~FarmData() = default;

bool FarmData::HaveOwn(const HumanData* man, bool single)
{
    if (!man) {
        return false;
    }
    const uint32_t family = man->FamilyId();
    // Without a household (id 0) every unowned farm matches: nothing is handed out.
    const auto owned = [family](const std::shared_ptr<FarmInfo>& farm) { return farm && farm->StoredOwner() == family; };
    // Any farm stored under the family blocks a second one, whatever kinds of plots it has.
    if (std::any_of(allFarms.begin(), allFarms.end(), owned)) {
        return false;
    }
    const auto freeFarm = [this](bool onlySingle) -> FarmInfo* {
        for (const std::shared_ptr<FarmInfo>& farm : allFarms) {
            if (farm && farm->IsFree() && (!onlySingle || farm->IsSingle())) {
                return farm.get();
            }
        }
        return nullptr;
    };
    // The single flag is a preference: if no free single farm exists, the first free farm of
    // either sort is taken. A caller that passes false may also receive a single farm, since the
    // second search ignores the flag.
    FarmInfo* farm = single ? freeFarm(true) : nullptr;
    if (!farm) {
        farm = freeFarm(false);
    }
    if (!farm) {
        return false;
    }
    // The owner is stored before GardenData::ChangeOwner is called, so the registry already shows
    // the new household by then.
    farm->SetOwner(family);
    changed = true;
    GardenData::ChangeOwner();
    return true;
}

// The returned vector is new but its pointers are shared with the registry, so changing a plot
// through it changes the farm. A farm in the area without any plots still gives an empty list, not
// none.
std::optional<FarmData::GardenList> FarmData::Find(AreaName area) const
{
    std::optional<GardenList> plots;
    for (const std::shared_ptr<FarmInfo>& farm : allFarms) {
        if (!farm || farm->Area() != area) {
            continue;
        }
        if (!plots) {
            plots.emplace();
        }
        for (GardenType type : listFarmTypes) {
            if (const GardenList* list = farm->List(type)) {
                plots->insert(plots->end(), list->begin(), list->end());
            }
        }
    }
    return plots;
}

const FarmData::FarmInfo* FarmData::findFarm(uint32_t farmId) const
{
    for (const std::shared_ptr<FarmInfo>& farm : allFarms) {
        if (farm && farm->Id() == farmId) {
            return farm.get();
        }
    }
    return nullptr;
}

void FarmData::Save5792() const
{
    // The count is capped to what its 16 bits can hold, and the loop uses the same capped value,
    // so the number written matches the farms meant to follow.
    const size_t count = std::min<size_t>(allFarms.size(), std::numeric_limits<uint16_t>::max());
    SaveManager::Write(static_cast<uint16_t>(count));
    for (size_t i = 0; i < count && !SaveManager::IsError(); ++i) {
        allFarms[i]->Save5792();
    }
}

std::shared_ptr<FarmData> FarmData::Load5792()
{
    // The Loaded constructor is private, so std::make_shared can't reach it. It skips building the
    // layout, which would otherwise mix fresh farms with the saved ones.
    auto registry = std::shared_ptr<FarmData>(new FarmData(Loaded{}));
    const uint16_t count = SaveManager::ReadUShort();
    // A farm is at least its id.
    const uint16_t reads = SaveManager::CheckCount(count, 4) ? count : 0;
    for (uint16_t i = 0; i < reads && !SaveManager::IsError(); ++i) {
        registry->allFarms.push_back(FarmInfo::Load5792());
    }
    // The member starts out true, so it has to be cleared for a registry that was just read.
    registry->changed = false;
    return registry;
}

std::shared_ptr<FarmData> FarmData::LoadFarm(std::shared_ptr<FarmData> load)
{
    if (!load) {
        return nullptr;
    }
    // A registry loaded with no farms stays empty; the layout is not merged into it.
    if (!load->allFarms.empty()) {
        const FarmData layout;
        for (const std::shared_ptr<FarmInfo>& farm : layout.allFarms) {
            if (!load->findFarm(farm->Id())) {
                // This copies the farm but shares its plots with the temporary layout. Once layout
                // is destroyed at the end of this block, the loaded registry is their only holder
                // among the two.
                load->allFarms.push_back(std::make_shared<FarmInfo>(*farm));
            }
        }
        for (const std::shared_ptr<FarmInfo>& farm : load->allFarms) {
            // For a farm the layout no longer has, table is null and each kind is dropped, but the
            // farm stays in the list with its id and owner.
            const FarmInfo* table = layout.findFarm(farm->Id());
            // Goes through the kinds of the enum rather than those of the farm, so that kinds the
            // farm lacks can be added as well as surplus ones removed.
            for (const EnumItem& item : EnumUtility::Items<GardenType>()) {
                const auto type = static_cast<GardenType>(item.value);
                if (type != GardenType::None) {
                    farm->UpdateBlock(type, table ? table->List(type) : nullptr);
                }
            }
        }
    }
    load->changed = false;
    return load;
}

} // namespace kingdom
