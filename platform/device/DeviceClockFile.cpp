// Reading and replacing the kept clock moment of a data folder.
#include "platform/device/DeviceClockFile.h"

#include <charconv>
#include <filesystem>

#include "platform/device/BoundedFile.h"
#include "platform/device/DeviceFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DeviceClock.h"

namespace engine {

namespace {
// The most the file is read of: a moment is at most 20 characters; a larger file is damaged.
constexpr uint64_t MaxFileBytes = 1024;
std::string FilePath(const std::string& folder) { return (std::filesystem::path(folder) / DeviceClockFile::FileName).string(); }
} // namespace

// Leaves error untouched unless the file is refused or damaged, so a caller that tests it must
// pass in an empty one.
std::optional<int64_t> DeviceClockFile::Read(const std::string& folder, std::string& error)
{
    const std::string path = FilePath(folder);
    const std::optional<std::string> text = BoundedFile::Read(path, MaxFileBytes, error);
    // A missing file comes back as an empty text and so gives no moment and no error, as does an
    // empty file. A refused one has already set error.
    if (!text || text->empty()) {
        return std::nullopt;
    }
    std::string_view digits(*text);
    // Takes off the one newline that Write adds; a second one would fail the parse below.
    if (digits.ends_with('\n')) {
        digits.remove_suffix(1);
    }
    int64_t ticks = 0;
    const auto [end, code] = std::from_chars(digits.data(), digits.data() + digits.size(), ticks);
    // from_chars stops at the first character that is no digit: "12 34" gives 12 but ends at the
    // space, so the end check refuses it. A number too large for int64_t sets code.
    if (digits.empty() || code != std::errc() || end != digits.data() + digits.size() || ticks < DeviceClock::MinTicks ||
        ticks > DeviceClock::MaxTicks) {
        error = path + ": no clock moment";
        return std::nullopt;
    }
    return ticks;
}

bool DeviceClockFile::Write(const std::string& folder, int64_t ticks, std::string& error)
{
    return DeviceFile::Write(FilePath(folder), std::to_string(ticks) + "\n", error);
}

int64_t DeviceClockFile::StartTicks(const std::string& folder)
{
    std::string error;
    const std::optional<int64_t> kept = Read(folder, error);
    // Only a damaged or unreadable file warns; a fresh folder starts silently at BaseTicks.
    if (!error.empty()) {
        Debug::LogWarning("the device clock starts at its first moment: " + error);
    }
    return kept.value_or(BaseTicks);
}

void DeviceClockFile::FollowFramesFrom(const std::string& folder)
{
    // The start moment is set first, and the frames then move the clock on from it.
    DeviceClock::SetFixed(StartTicks(folder));
    DeviceClock::FollowFrames();
}

} // namespace engine
