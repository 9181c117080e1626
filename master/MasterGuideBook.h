// MasterGuideBook: one entry of a guide volume: the first guide page it opens and what unlocks it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "master/MasterJson.h"
#include "world/AchievementData.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

class MasterGuideBook {
public:
    static constexpr std::string_view SerialTypeName = "MasterGuideBook";

    MasterGuideBook() = default;
    // Every key is optional; nullopt when a number does not read or a value is no JSON string.
    static std::optional<MasterGuideBook> FromJson(const engine::JsonValue& row);
    static MasterGuideBook FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    // Orders the entries of a volume.
    uint32_t Id() const { return id; }
    // The first guide page; the table's key.
    uint32_t GuideId() const { return guideId; }
    uint32_t VolumeId() const { return volumeId; }
    const std::optional<std::string>& Title() const { return title; }
    // 0: no quest needs to be completed.
    uint32_t FinishedQuestId() const { return finishedQuestId; }
    // None (no condition) without an achievement text; otherwise the text read as a kind.
    AchievementData::Kind FinishedAchievement() const;
    const std::optional<std::string>& Date() const { return date; }

private:
    static const MasterRowReader<MasterGuideBook>& reader();

    uint32_t id = 0;
    uint32_t guideId = 0;
    uint32_t volumeId = 0;
    std::optional<std::string> title;
    uint32_t finishedQuestId = 0;
    std::optional<std::string> finishedAchievement;
    std::optional<std::string> date;
};

} // namespace kingdom
