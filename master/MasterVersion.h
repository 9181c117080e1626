// MasterVersion: the one row of the version table (the asset bundles' version number and the row's date).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "master/MasterJson.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

class MasterVersion {
public:
    static constexpr std::string_view SerialTypeName = "MasterVersion";

    MasterVersion() = default;
    // Both "assetbundle_version" and "date" are required; nullopt when the row is unreadable.
    static std::optional<MasterVersion> FromJson(const engine::JsonValue& row);
    // A missing entry reads as 0 / absent.
    static MasterVersion FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    int32_t AssetBundleVersion() const { return assetbundleVersion; }
    const std::optional<std::string>& Date() const { return date; }

private:
    static const MasterRowReader<MasterVersion>& reader();

    int32_t assetbundleVersion = 0;
    std::optional<std::string> date;
};

} // namespace kingdom
