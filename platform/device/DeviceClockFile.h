// The desktop device's clock moment kept in a data folder, from which a seeded run's clock starts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// A run whose clock follows its frames starts, on a fresh data folder, at a fixed moment and, on a
// folder a run played before, where that run's clock stopped: the same road then plays the same
// whatever the machine's time, and a later road on the folder goes on in time. The moment is kept
// in "<data folder>/device_clock" as its ticks in decimal, replaced whole.
class DeviceClockFile {
public:
    // 2026-03-02 06:00:00 (a Monday): early in a day, so a road's hours of device time meet no
    // date change, no 10:00 gift renewal and no 17:00 mission reset; a week's first day; inside the
    // development data's event period, after its ended seasons.
    static constexpr int64_t BaseTicks = 639080280000000000;
    static constexpr const char* FileName = "device_clock";

    // The moment kept in the folder; nullopt when none is. A file that cannot be read or holds no
    // moment within the date range counts as none, and error says why.
    static std::optional<int64_t> Read(const std::string& folder, std::string& error);
    // Keeps ticks in the folder; false with the reason when the file could not be written.
    static bool Write(const std::string& folder, int64_t ticks, std::string& error);
    // The moment a run on the folder starts from: the kept one, else BaseTicks (a damaged file
    // is logged as a warning).
    static int64_t StartTicks(const std::string& folder);
    // The device clock from now on follows the frames from the folder's start moment.
    static void FollowFramesFrom(const std::string& folder);
};

} // namespace engine
