// TelopData: the news ticker's queue of report lines, kept with the world in its own save file.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/areas/AreaName.h"

namespace kingdom {

class HumanData;

class TelopData {
public:
    static constexpr int32_t limitCount = 20;

    // A ticker that is off (no list), marked changed.
    TelopData() = default;

    // Switches the ticker on with an empty queue, once.
    void EnableTelop();
    bool IsEnable() const { return listTelopMsgs.has_value(); }
    int32_t Count() const;
    // The oldest / newest waiting line; none when empty or off.
    std::optional<std::string> GetMessage() const;
    std::optional<std::string> GetLastMessage() const;
    // Refused for an empty line, while off, or while 20 lines wait.
    bool Append(const std::optional<std::string>& msg);
    // Removes the oldest line; false when off or empty.
    bool Delete();

    bool MarriageReport(const HumanData* male, const HumanData* female);
    bool NewHouseReport(AreaName oldHouse, AreaName newHouse, const HumanData* leader);
    // The player's wedding moved to that year and zero-based day.
    bool ChangeMarryDate(int32_t year, int32_t day);
    bool DebugReport(const std::optional<std::string>& msg);
    // The line that the event of that title is cancelled.
    bool CancelEventReport(const std::string& title);

    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }

    // The queue as a list of strings (presence byte, 16-bit count, the lines).
    void Save5792() const;
    // Reads that form; the result is unchanged, and an absent list reads as a ticker that is off.
    static std::shared_ptr<TelopData> Load5792();

private:
    std::optional<std::vector<std::string>> listTelopMsgs;
    bool changed = true;
};

} // namespace kingdom
