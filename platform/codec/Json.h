// JSON trees over nlohmann's ordered_json (member order kept) with non-throwing parse, dump and typed reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/codec/JsonFwd.h"

namespace engine {

class Json {
public:
    // The whole text must be one JSON value (white space around it allowed); nullopt on any error,
    // including nesting deeper than 512 arrays and objects.
    static std::optional<JsonValue> Parse(std::string_view text);
    // The first JSON value of the text; whatever follows it (for example a cipher's NUL fill) is
    // ignored. nullopt when the text does not begin with a valid value.
    static std::optional<JsonValue> ParseFirst(std::string_view text);
    // Compact text, member order kept, non-ASCII written as UTF-8; invalid UTF-8 in strings is
    // replaced by U+FFFD instead of failing.
    static std::string Dump(const JsonValue& value);

    // Typed reads of an object's member. Each gives nullopt (or nullptr) when `object` is not an
    // object, the member is missing, or it holds another JSON type: a number is never a string,
    // a string is never a number.
    static const JsonValue* Find(const JsonValue& object, std::string_view key);
    static bool Has(const JsonValue& object, std::string_view key);
    static std::optional<std::string> GetString(const JsonValue& object, std::string_view key);
    // Integral JSON numbers only (no fraction in the text); nullopt when out of the type's range.
    static std::optional<int64_t> GetInt(const JsonValue& object, std::string_view key);
    static std::optional<int32_t> GetInt32(const JsonValue& object, std::string_view key);
    // Any JSON number.
    static std::optional<double> GetDouble(const JsonValue& object, std::string_view key);
    static std::optional<bool> GetBool(const JsonValue& object, std::string_view key);
    static const JsonValue* GetObject(const JsonValue& object, std::string_view key);
    static const JsonValue* GetArray(const JsonValue& object, std::string_view key);

    // The same tests on a member: present and of that JSON type.
    static bool IsString(const JsonValue& object, std::string_view key);
    static bool IsNumber(const JsonValue& object, std::string_view key);
    static bool IsBool(const JsonValue& object, std::string_view key);
    static bool IsObject(const JsonValue& object, std::string_view key);
    static bool IsArray(const JsonValue& object, std::string_view key);
    static bool IsNull(const JsonValue& object, std::string_view key); // present and null

    // Typed reads of a value itself (an array element, for example), with the same rules.
    static std::optional<std::string> AsString(const JsonValue& value);
    static std::optional<int64_t> AsInt(const JsonValue& value);
    static std::optional<double> AsDouble(const JsonValue& value);
    static std::optional<bool> AsBool(const JsonValue& value);
};

} // namespace engine
