// MasterRowText: a text value that a row type reads by hand beside its field table (an enumeration with its own empty-text rule).
#pragma once

#include <optional>
#include <string_view>

#include "master/MasterJson.h"

namespace kingdom {

class MasterRowText {
public:
    // The JSON row's text under key in out (nullopt when the key is missing); false when the value
    // is no JSON string, which fails the row.
    static bool FromJson(const engine::JsonValue& row, std::string_view key, std::optional<std::string_view>& out);
    // The cache entry's text under key; nullopt when it is missing or no text.
    static std::optional<std::string_view> FromCache(const engine::SerialInfo& entry, std::string_view key);
};

} // namespace kingdom
