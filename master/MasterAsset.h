// MasterAsset: an asset's path, version and date as the server delivers them (a row type that no table holds).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "master/MasterJson.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

class MasterAsset {
public:
    static constexpr std::string_view SerialTypeName = "MasterAsset";

    MasterAsset() = default;
    // Every key is optional ("path", "version", "date"); nullopt when the row is unreadable.
    static std::optional<MasterAsset> FromJson(const engine::JsonValue& row);
    static MasterAsset FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    const std::optional<std::string>& Path() const { return path; }
    int32_t Version() const { return version; }
    const std::optional<std::string>& Date() const { return date; }

private:
    static const MasterRowReader<MasterAsset>& reader();

    std::optional<std::string> path;
    int32_t version = 0;
    std::optional<std::string> date;
};

} // namespace kingdom
