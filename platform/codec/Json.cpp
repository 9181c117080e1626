// Non-throwing JSON parse and dump, and typed member reads.
#include "platform/codec/Json.h"

#include <limits>

namespace engine {

namespace {

// Builds the tree as nlohmann's own DOM builder does, but fails past a nesting bound: parsing is
// iterative, yet dumping and comparing trees recurse, so a hostile text could exhaust the stack later.
class BoundedBuilder {
public:
    // Counts arrays and objects open at the same time: the 512th is accepted, the 513th ends the
    // parse.
    static constexpr size_t MaxDepth = 512;

    // The DOM builder fills the caller's value by reference, so that value must outlive this
    // object. Without exceptions it records an error for is_errored instead of throwing.
    explicit BoundedBuilder(JsonValue& result) : dom(result, /*allow_exceptions=*/false) {}

    // The parser calls these handlers as it reads; returning false from one stops the parse.
    bool null() { return dom.null(); }
    bool boolean(bool v) { return dom.boolean(v); }
    bool number_integer(JsonValue::number_integer_t v) { return dom.number_integer(v); }
    bool number_unsigned(JsonValue::number_unsigned_t v) { return dom.number_unsigned(v); }
    bool number_float(JsonValue::number_float_t v, const std::string& s) { return dom.number_float(v, s); }
    bool string(std::string& v) { return dom.string(v); }
    bool binary(JsonValue::binary_t& v) { return dom.binary(v); }
    // Enter runs first, so a container past the bound never reaches the DOM builder.
    bool start_object(size_t n) { return Enter() && dom.start_object(n); }
    bool key(std::string& v) { return dom.key(v); }
    // Leaving a container gives its level back, so siblings do not add up: [[],[]] reaches depth
    // 2, not 3.
    bool end_object() { --depth; return dom.end_object(); }
    bool start_array(size_t n) { return Enter() && dom.start_array(n); }
    bool end_array() { --depth; return dom.end_array(); }
    template <class Exception>
    bool parse_error(size_t position, const std::string& token, const Exception& e) {
        failed = true;
        return dom.parse_error(position, token, e);
    }

    bool Failed() const { return failed || dom.is_errored(); }

private:
    bool Enter() {
        if (++depth > MaxDepth) {
            failed = true;
            return false;
        }
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<JsonValue> dom;
    size_t depth = 0;
    bool failed = false;
};

// Shared by both public parses. With strict set, anything but white space after the value is an
// error; otherwise reading ends with the value. A tree left half built by a failure is dropped
// here and never reaches the caller.
std::optional<JsonValue> ParseText(std::string_view text, bool strict) {
    JsonValue result;
    BoundedBuilder builder(result);
    const bool ok = JsonValue::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json,
                                         strict);
    if (!ok || builder.Failed()) {
        return std::nullopt;
    }
    return result;
}

} // namespace

std::optional<JsonValue> Json::Parse(std::string_view text) {
    // The lexer takes a NUL byte for the end of the input; valid JSON never holds a raw NUL, so
    // without this check "{}" followed by NUL and anything else would pass as whole.
    if (text.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    return ParseText(text, /*strict=*/true);
}

// Has no NUL check, unlike Parse, because the text after the value may hold such bytes: "{}"
// followed by NULs gives an empty object.
std::optional<JsonValue> Json::ParseFirst(std::string_view text) {
    return ParseText(text, /*strict=*/false);
}

std::string Json::Dump(const JsonValue& value) {
    // An indent of -1 puts everything on one line. The replace handler matters because the default
    // one throws on invalid UTF-8.
    return value.dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
}

// The other member reads go through this lookup. The pointer leads into the caller's tree and
// copies nothing; ordered_json keeps members in a vector, so adding or erasing members of the
// object can leave it dangling.
const JsonValue* Json::Find(const JsonValue& object, std::string_view key) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A member that holds null counts as present.
bool Json::Has(const JsonValue& object, std::string_view key) {
    return Find(object, key) != nullptr;
}

std::optional<std::string> Json::AsString(const JsonValue& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    return value.get_ref<const std::string&>();
}

std::optional<int64_t> Json::AsInt(const JsonValue& value) {
    // is_number_integer is also true for unsigned values, so this case must come first. The parser
    // stores non-negative integers as unsigned; 9223372036854775808, one above the signed maximum,
    // gives nullopt here instead of turning negative.
    if (value.is_number_unsigned()) {
        const auto v = value.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<int64_t>(v);
    }
    if (value.is_number_integer()) {
        return value.get<int64_t>();
    }
    // Floating-point values end here, even whole ones such as 1.0, and so do integers too large
    // for 64 bits, which the parser stores as floating point.
    return std::nullopt;
}

// Integers are converted too; above 2^53 the result may be rounded, as 9007199254740993 becomes
// 9007199254740992.
std::optional<double> Json::AsDouble(const JsonValue& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    return value.get<double>();
}

std::optional<bool> Json::AsBool(const JsonValue& value) {
    if (!value.is_boolean()) {
        return std::nullopt;
    }
    return value.get<bool>();
}

// A missing member and one of another type both give nullopt; callers that must tell them apart
// can ask Has.
std::optional<std::string> Json::GetString(const JsonValue& object, std::string_view key) {
    const JsonValue* member = Find(object, key);
    return member ? AsString(*member) : std::nullopt;
}

std::optional<int64_t> Json::GetInt(const JsonValue& object, std::string_view key) {
    const JsonValue* member = Find(object, key);
    return member ? AsInt(*member) : std::nullopt;
}

std::optional<int32_t> Json::GetInt32(const JsonValue& object, std::string_view key) {
    const auto v = GetInt(object, key);
    // The range is checked on the 64-bit value before narrowing, so 2147483648 gives nullopt
    // rather than wrapping round.
    if (!v || *v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(*v);
}

std::optional<double> Json::GetDouble(const JsonValue& object, std::string_view key) {
    const JsonValue* member = Find(object, key);
    return member ? AsDouble(*member) : std::nullopt;
}

std::optional<bool> Json::GetBool(const JsonValue& object, std::string_view key) {
    const JsonValue* member = Find(object, key);
    return member ? AsBool(*member) : std::nullopt;
}

// Returns a pointer into the caller's tree, under the same lifetime rule as Find.
const JsonValue* Json::GetObject(const JsonValue& object, std::string_view key) {
    const JsonValue* member = Find(object, key);
    return member && member->is_object() ? member : nullptr;
}

const JsonValue* Json::GetArray(const JsonValue& object, std::string_view key) {
    const JsonValue* member = Find(object, key);
    return member && member->is_array() ? member : nullptr;
}

bool Json::IsString(const JsonValue& object, std::string_view key) {
    const JsonValue* member = Find(object, key);
    return member && member->is_string();
}

// True for integers and fractions alike, so a member holding 1.5 passes here while GetInt gives
// nullopt for it.
bool Json::IsNumber(const JsonValue& object, std::string_view key) {
    const JsonValue* member = Find(object, key);
    return member && member->is_number();
}

bool Json::IsBool(const JsonValue& object, std::string_view key) {
    const JsonValue* member = Find(object, key);
    return member && member->is_boolean();
}

bool Json::IsObject(const JsonValue& object, std::string_view key) {
    // An empty object still yields a pointer, so it counts as an object.
    return GetObject(object, key) != nullptr;
}

bool Json::IsArray(const JsonValue& object, std::string_view key) {
    return GetArray(object, key) != nullptr;
}

bool Json::IsNull(const JsonValue& object, std::string_view key) {
    const JsonValue* member = Find(object, key);
    // A missing member gives false, so this tells an explicit null from an absent key.
    return member && member->is_null();
}

} // namespace engine
