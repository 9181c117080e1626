// SaveVersion: the version text of a world save and what its generation tells the readers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kingdom {

// A version text is "save", a date written yyyymmdd and one more digit. The text may be absent
// (a version that could not be read).
class SaveVersion {
public:
    // The known versions, newest first; the first is the one every save writes now.
    static constexpr std::array<std::string_view, 5> currentVersions = {
        "save201912240", "save201703170", "save201610070", "save201607200", "save201504280",
    };

    // The current version.
    SaveVersion();
    explicit SaveVersion(std::optional<std::string> text);

    const std::optional<std::string>& Version() const { return valVersion; }

    // 0 for an absent text; otherwise the text without every "save" in it, read as an int32
    // (0 when that is empty or no number).
    static int32_t versionToInt(const std::optional<std::string>& text);
    int32_t VersionNumber() const { return versionToInt(valVersion); }

    // The text is exactly one of the known versions.
    bool IsCurrentVersion() const;
    // "save201703170" and later: written by the record writers.
    bool IsNewSave5792() const;
    // Older than "save201610070".
    bool IsVersionBefore201610070() const;

private:
    std::optional<std::string> valVersion;
};

} // namespace kingdom
