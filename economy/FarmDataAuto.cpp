// FarmData: the daily sowing of the tropical and atrium plots from the weighted seed table "AutoFarm".
#include "economy/FarmData.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "economy/GardenData.h"
#include "economy/ItemLabel.h"
#include "master/Master.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// A value that isn't a JSON string counts as absent, so an unquoted number in the table is ignored
// by numberOf too.
std::optional<std::string> textOf(const nlohmann::ordered_json& row, const char* key)
{
    auto it = row.find(key);
    if (it == row.end() || !it->is_string()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

std::optional<int32_t> numberOf(const nlohmann::ordered_json& row, const char* key)
{
    const std::optional<std::string> text = textOf(row, key);
    int32_t value = 0;
    if (!text) {
        return std::nullopt;
    }
    // The whole text must be a number: "12x" gives none rather than 12. A minus sign is accepted.
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec != std::errc() || end != text->data() + text->size()) {
        return std::nullopt;
    }
    return value;
}

int32_t todayDay()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // Without a save or a current date the day is 0, which seasonOf places in winter.
    return info && info->Today() ? info->Today()->ValueDay() : 0;
}

// The farm calendar's season of a day of the year.
GameDate::Season seasonOf(int32_t day)
{
    // Day 7 is still spring and day 8 is summer. Days outside 2 to 22, including 0 and 1, fall
    // through to winter.
    if (day >= 2 && day <= 7) {
        return GameDate::Season::Spring;
    }
    if (day >= 8 && day <= 16) {
        return GameDate::Season::Summer;
    }
    if (day >= 17 && day <= 22) {
        return GameDate::Season::Autumn;
    }
    return GameDate::Season::Winter;
}

} // namespace

bool FarmData::AutoFarmInfo::IsEnable(GardenType type) const
{
    if (!zone) {
        return false;
    }
    const int32_t day = todayDay();
    // A season takes precedence: beg and end are looked at only when the row has none. With
    // neither season nor limits, both stay -1 and the row matches no day but -1.
    if (season != GameDate::Season::None) {
        if (seasonOf(day) != season) {
            return false;
        }
    } else if (!(beg <= day && day <= end)) {
        return false;
    }
    return *zone == EnumUtility::GetName(type);
}

bool FarmData::loadAutoList()
{
    // The table is kept for the life of this registry once read. If it was missing, the next call
    // asks for it again.
    if (allAutoList) {
        return true;
    }
    const std::optional<nlohmann::ordered_json> table = ResourceLoad::Json("AutoFarm");
    if (!table || !table->is_object()) {
        return false;
    }
    // Set before the rows are read, so a table without usable rows still counts as loaded.
    allAutoList.emplace();
    for (const auto& row : *table) {
        if (!row.is_object()) {
            continue;
        }
        AutoFarmInfo info;
        if (const std::optional<std::string> seed = textOf(row, "seed")) {
            info.seed = ItemLabel::Label2Value(*seed);
        }
        info.zone = textOf(row, "zone");
        info.rate = numberOf(row, "wait").value_or(0);
        if (const std::optional<int32_t> beg = numberOf(row, "beg")) {
            // The table counts days from 1 while the comparison in IsEnable counts from 0: beg "8"
            // and end "10" become 7 and 9, both inclusive.
            info.beg = *beg - 1;
        }
        if (const std::optional<int32_t> end = numberOf(row, "end")) {
            info.end = *end - 1;
        }
        if (const std::optional<std::string> season = textOf(row, "season")) {
            info.season = EnumUtility::Parse<GameDate::Season>(*season);
        }
        allAutoList->push_back(std::move(info));
    }
    return true;
}

// None means the table couldn't be read, while an empty vector means that no row applies today.
// The rows are copies, so changing them doesn't affect the table.
std::optional<std::vector<FarmData::AutoFarmInfo>> FarmData::pickupAutoFarm(GardenType type)
{
    if (!loadAutoList()) {
        return std::nullopt;
    }
    std::vector<AutoFarmInfo> rows;
    for (const AutoFarmInfo& row : *allAutoList) {
        if (row.IsEnable(type)) {
            rows.push_back(row);
        }
    }
    return rows;
}

void FarmData::UpdateAutoSeed()
{
    for (GardenType type : listAutoTypes) {
        const std::optional<std::vector<AutoFarmInfo>> rows = pickupAutoFarm(type);
        if (!rows || rows->empty()) {
            continue;
        }
        // The empty plots of this kind are gathered across the farms first, then each one gets its
        // own draw, so neighbouring plots can receive different seeds.
        GardenList empty;
        for (const std::shared_ptr<FarmInfo>& farm : allFarms) {
            if (const GardenList* list = farm ? farm->List(type) : nullptr) {
                for (const std::shared_ptr<GardenData>& plot : *list) {
                    if (plot && plot->StageId() == 0) {
                        empty.push_back(plot);
                    }
                }
            }
        }
        if (empty.empty()) {
            continue;
        }
        int64_t total = 0;
        for (const AutoFarmInfo& row : *rows) {
            total += row.Rate();
        }
        for (const std::shared_ptr<GardenData>& plot : empty) {
            const AutoFarmInfo* chosen = &rows->front();
            // A lone row is taken without a draw, whatever its rate.
            if (rows->size() > 1) {
                const int32_t r = EngineUtility::RangeRandom(0, static_cast<int32_t>(total));
                chosen = nullptr;
                int64_t sum = 0;
                for (const AutoFarmInfo& row : *rows) {
                    sum += row.Rate();
                    // Picks the first row whose running sum reaches r. With rates 10, 30 and 60
                    // the sums are 10, 40 and 100, so r = 25 selects the second row and r = 70 the
                    // third.
                    if (sum >= r) {
                        chosen = &row;
                        break;
                    }
                }
            }
            // A row without a seed has item id 0 but still takes part in the draw with its rate.
            // When it is chosen, the plot stays empty this time.
            if (!chosen || chosen->ItemID() == 0) {
                continue;
            }
            const MasterItem* seed = Master::GetItemRecord(chosen->ItemID());
            if (!seed) {
                continue;
            }
            // The seed item's effect value carries the crop id as a floating-point number, hence
            // the conversion.
            const auto cropId = static_cast<uint32_t>(EngineUtility::FloatToInt(seed->EffectValue()));
            // The crop is planted at the ripe stage straight away. The registry is marked changed
            // only when Plant reports success.
            if (plot->Plant(cropId, MasterCrop::RipeStage)) {
                changed = true;
            }
        }
    }
    // Runs on every call, even when nothing was sown, because the skips above only leave out a
    // kind or a plot.
    FarmCleaner();
}

} // namespace kingdom
