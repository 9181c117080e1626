// SaveManager: values that lean on other registries (date texts, citizens by id).
#include "core/storage/SaveManager.h"

#include "core/system/GameSystem.h"
#include "core/util/DateTime.h"
#include "people/citizen/HumanData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

bool SaveManager::Write(const DateTime& value)
{
    // Dates are stored as text, for example the 19 characters "2019-12-24 09:05:07" behind a
    // presence and a length byte.
    return Write(GameSystem::Date2String(value));
}

DateTime SaveManager::ReadDateTime()
{
    std::string text = ReadString();
    // An absent text and a failed read both arrive as empty and become the largest date.
    if (text.empty()) {
        return DateTime::MaxValue();
    }
    return GameSystem::DateString2Time(text, DateTime(2001, 1, 1));
}

bool SaveManager::Write(const std::optional<std::vector<std::shared_ptr<HumanData>>>& list)
{
    if (!list) {
        // The 0 is written, yet the result is false, so false alone does not mean an error.
        Write(static_cast<uint8_t>(0));
        return false;
    }
    if (!WritePresentCount(list->size())) {
        return false;
    }
    for (const std::shared_ptr<HumanData>& man : *list) {
        if (!Write(man ? man->ManId() : uint32_t{0})) {
            return false;
        }
    }
    return true;
}

std::optional<std::vector<std::shared_ptr<HumanData>>> SaveManager::ReadListHumanData()
{
    // The layout equals a list of uint, so that reader also does the count checks.
    std::optional<std::vector<uint32_t>> ids = ReadListUInt();
    if (!ids) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<HumanData>> list;
    list.reserve(ids->size());
    for (uint32_t id : *ids) {
        // Id 0 stays a null entry, which keeps length and positions.
        list.push_back(id == 0 ? nullptr : WorldData::FindHuman(id));
    }
    return list;
}

} // namespace kingdom
