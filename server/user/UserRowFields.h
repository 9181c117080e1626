// UserRowFields: reading the decimal-text and name fields of the user-table rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/IntegerText.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"

namespace kingdom::user_row {

// A row field that must be a JSON string of a whole decimal number of the width; nullopt when it is
// missing, not a string or does not read.
inline std::optional<uint32_t> Unsigned(const engine::JsonValue& row, std::string_view key)
{
    const std::optional<uint64_t> value = IntegerText::Unsigned(engine::Json::GetString(row, key), 4);
    return value ? std::optional<uint32_t>(static_cast<uint32_t>(*value)) : std::nullopt;
}

inline std::optional<int32_t> Signed(const engine::JsonValue& row, std::string_view key)
{
    const std::optional<int64_t> value = IntegerText::Signed(engine::Json::GetString(row, key), 4);
    return value ? std::optional<int32_t>(static_cast<int32_t>(*value)) : std::nullopt;
}

// A name field: a JSON string, or null for an absent name. The outer nullopt means the row is
// unreadable (the key is missing or holds something else).
inline std::optional<std::optional<std::string>> Name(const engine::JsonValue& row, std::string_view key)
{
    const engine::JsonValue* value = engine::Json::Find(row, key);
    if (!value) {
        return std::nullopt;
    }
    if (value->is_null()) {
        return std::optional<std::string>();
    }
    if (!value->is_string()) {
        return std::nullopt;
    }
    return std::optional<std::string>(value->get<std::string>());
}

// The JSON form of a name: its text, or null for an absent one.
inline engine::JsonValue NameValue(const std::optional<std::string>& name)
{
    return name ? engine::JsonValue(*name) : engine::JsonValue(nullptr);
}

// A serialized name: a text, or null for an absent name; a missing entry fails the read.
inline std::optional<std::string> SerialName(engine::SerialInfo& info, std::string_view key)
{
    const engine::SerialValue* value = info.Find(key);
    if (value && value->IsNull()) {
        return std::nullopt;
    }
    return info.GetString(key);
}

inline engine::SerialValue SerialNameValue(const std::optional<std::string>& name)
{
    return name ? engine::SerialValue(*name) : engine::SerialValue();
}

} // namespace kingdom::user_row
