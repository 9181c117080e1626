// MasterRowText: hand-read texts of JSON rows and cache entries.
#include "master/MasterRowText.h"

#include <string>

#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"

namespace kingdom {

bool MasterRowText::FromJson(const engine::JsonValue& row, std::string_view key, std::optional<std::string_view>& out)
{
    // Cleared first, so that a missing key or a failing value never leaves the text of an earlier
    // call in out.
    out.reset();
    const engine::JsonValue* value = engine::Json::Find(row, key);
    if (!value) {
        return true;
    }
    if (!value->is_string()) {
        return false;
    }
    // get_ref gives the string held in row and not a copy, so the view is good only while row
    // lives unchanged.
    out = value->get_ref<const std::string&>();
    return true;
}

// Has no failing result: an entry of another type reads like a missing one, where FromJson returns
// false.
std::optional<std::string_view> MasterRowText::FromCache(const engine::SerialInfo& entry, std::string_view key)
{
    const engine::SerialValue* value = entry.Find(key);
    const std::string* text = value ? value->Get<std::string>() : nullptr;
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

} // namespace kingdom
