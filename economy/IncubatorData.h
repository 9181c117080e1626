// IncubatorData: the player's four incubators, where seeds grow into a harvest on real time, with their record in the drops file.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/DateTime.h"
#include "economy/ItemData.h"

namespace kingdom {

class HumanData;
class MasterItem;

class IncubatorData {
public:
    static constexpr int32_t incubatorCount = 4;
    // DateTime ticks of 1601-01-01, the start of file time.
    static constexpr int64_t FileTimeOffset = 504911232000000000LL;

    // One slot; times are file times (100 ns ticks since 1601-01-01).
    struct IncubatorInfo {
        uint64_t itemId = 0;
        int64_t startDate = 0;
        int64_t endDate = 0;
        std::vector<std::string> ModelList;

        void Clear();
    };

    // Four empty slots.
    IncubatorData();

    int32_t IncubatorCount() const { return incubatorCount; }
    const std::vector<IncubatorInfo>& Incubators() const { return incubator; }
    bool IsChange() const { return isChange; }
    void SetChangeFlag() { isChange = true; }
    void SetChange(bool value) { isChange = value; }

    bool IsEmpty(int32_t num) const;
    bool IsFinished(int32_t num) const;
    // (end + 59,999 ms) - now, so that whole minutes round up.
    TimeSpan GetRemainsTime(int32_t num) const;
    DateTime EndTime(int32_t num) const;
    const MasterItem* GetMasterItemData(int32_t num) const;
    // The zero date plus the seed's growing minutes.
    DateTime GetTimeNeeted(uint32_t itemId) const;
    // 0..1 while growing, 100 once finished, 0 for an empty slot.
    float GetProgress(int32_t num) const;
    std::optional<std::string> GetModelName(int32_t num) const;
    bool Plant(int32_t num, uint32_t itemId);
    // The harvested stack; nothing enters a bag here.
    ItemData Harvest(int32_t num, const HumanData* man);

    // Count byte 4, slot count, then item, start and end (uint64) per slot.
    void Save5792() const;
    static std::shared_ptr<IncubatorData> Load5792();

    static int64_t ToFileTime(const DateTime& when) { return when.Ticks() - FileTimeOffset; }
    static std::optional<DateTime> FromFileTime(int64_t fileTime);
    // The slot's own lottery draw for a total weight, fixed by its times.
    static int32_t incubatorRandom(int64_t start, int64_t end, int32_t total);

private:
    std::vector<IncubatorInfo> incubator;
    bool isChange = false;

    const IncubatorInfo* slot(int32_t num) const;
    // The seed's stage models in stage order; false without crop rows or a stage-5 row.
    static bool buildModels(uint32_t itemId, std::vector<std::string>& models);
    // Percent grown (0..100), or -1 when the slot shows nothing; 100 when finished.
    int64_t percent(int32_t num, bool& finished) const;
};

} // namespace kingdom
