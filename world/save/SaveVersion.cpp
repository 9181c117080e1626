// SaveVersion: version numbers and the thresholds of the save generations.
#include "world/save/SaveVersion.h"

#include <algorithm>
#include <utility>

#include "core/util/EngineUtility.h"

namespace kingdom {

SaveVersion::SaveVersion() : valVersion(std::string(currentVersions[0])) {}

SaveVersion::SaveVersion(std::optional<std::string> text) : valVersion(std::move(text)) {}

int32_t SaveVersion::versionToInt(const std::optional<std::string>& text)
{
    if (!text) {
        return 0;
    }
    // One pass from the left over the original text, as a plain replace does: removing a "save"
    // never makes a new one count.
    constexpr std::string_view mark = "save";
    std::string rest;
    rest.reserve(text->size());
    size_t pos = 0;
    while (pos < text->size()) {
        const size_t found = text->find(mark, pos);
        if (found == std::string::npos) {
            rest.append(*text, pos, std::string::npos);
            break;
        }
        rest.append(*text, pos, found - pos);
        pos = found + mark.size();
    }
    return EngineUtility::ParseInt(rest);
}

bool SaveVersion::IsCurrentVersion() const
{
    if (!valVersion) {
        return false;
    }
    return std::find(currentVersions.begin(), currentVersions.end(), *valVersion) != currentVersions.end();
}

bool SaveVersion::IsNewSave5792() const
{
    return VersionNumber() > 201703169;
}

bool SaveVersion::IsVersionBefore201610070() const
{
    return VersionNumber() < 201610070;
}

} // namespace kingdom
