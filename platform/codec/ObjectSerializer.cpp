// The object serializer's tagged binary form, value conversions and the read-side member view.
#include "platform/codec/ObjectSerializer.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <type_traits>

#include "platform/codec/CountBound.h"

namespace engine {
namespace {

// ---------------------------------------------------------------------------------------------
// Conversions

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsWhite(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) {
            return false;
        }
    }
    return true;
}

// An integer text: optional white space, an optional sign, decimal digits, optional white space.
template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) {
        return std::nullopt;
    }
    uint64_t magnitude = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto digit = static_cast<uint64_t>(c - '0');
        if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + digit;
    }
    if constexpr (std::is_signed_v<T>) {
        const auto limit = static_cast<uint64_t>(std::numeric_limits<T>::max());
        if (negative) {
            if (magnitude > limit + 1) {
                return std::nullopt;
            }
            return static_cast<T>(-static_cast<int64_t>(magnitude - 1) - 1);
        }
        if (magnitude > limit) {
            return std::nullopt;
        }
        return static_cast<T>(magnitude);
    } else {
        if (negative && magnitude != 0) {
            return std::nullopt;
        }
        if (magnitude > std::numeric_limits<T>::max()) {
            return std::nullopt;
        }
        return static_cast<T>(magnitude);
    }
}

// A floating-point text: white space, a sign, digits with "," group separators, an optional
// fraction and exponent, or the words Infinity and NaN (any case).
template <class F>
std::optional<F> ParseFloating(std::string_view text) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (EqualsIgnoreCase(s, "Infinity")) {
        return negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
    }
    if (EqualsIgnoreCase(s, "NaN")) {
        return std::numeric_limits<F>::quiet_NaN();
    }
    std::string clean;
    clean.reserve(s.size() + 1);
    if (negative) {
        clean += '-';
    }
    size_t i = 0;
    size_t digits = 0;
    int64_t scale = 0;          // decimal position of the first non-zero digit
    bool seenNonZero = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            clean += c;
            ++digits;
            if (c != '0') seenNonZero = true;
            if (seenNonZero) ++scale;
        } else if (c == ',' && digits > 0) {
            continue;
        } else {
            break;
        }
    }
    if (i < s.size() && s[i] == '.') {
        clean += '.';
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            clean += s[i];
            ++digits;
            if (!seenNonZero) {
                if (s[i] != '0') seenNonZero = true; else --scale;
            }
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    int64_t exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        clean += 'e';
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            negativeExponent = s[i] == '-';
            clean += s[i];
            ++i;
        }
        const size_t start = i;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            clean += s[i];
            if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
        }
        if (i == start) {
            return std::nullopt;
        }
        if (negativeExponent) exponent = -exponent;
    }
    if (i != s.size()) {
        return std::nullopt;
    }
    F value{};
    const auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too large reads as infinity and too small as zero, as the common runtimes do.
        const bool overflow = scale + exponent > 0;
        const F magnitude = overflow ? std::numeric_limits<F>::infinity() : F(0);
        return negative ? -magnitude : magnitude;
    }
    if (ec != std::errc() || end != clean.data() + clean.size()) {
        return std::nullopt;
    }
    return value;
}

// Rounds to the nearest integer, ties to even, independent of the floating-point environment.
double RoundHalfEven(double v) {
    const double floor = std::floor(v);
    const double diff = v - floor;
    if (diff > 0.5) return floor + 1;
    if (diff < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1;
}

template <class T>
std::optional<T> FromDouble(double v) {
    if (std::isnan(v)) {
        return std::nullopt;
    }
    const double r = RoundHalfEven(v);
    constexpr int bits = std::numeric_limits<T>::digits;
    const double high = std::ldexp(1.0, bits); // exclusive
    const double low = std::is_signed_v<T> ? -high : 0.0;
    if (!(r >= low && r < high)) {
        return std::nullopt;
    }
    return static_cast<T>(r);
}

template <class T, class V>
std::optional<T> FromInteger(V v) {
    if constexpr (std::is_signed_v<V> == std::is_signed_v<T>) {
        if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return std::nullopt;
    } else if constexpr (std::is_signed_v<V>) {
        if (v < 0 || static_cast<std::make_unsigned_t<V>>(v) > std::numeric_limits<T>::max()) return std::nullopt;
    } else {
        if (v > static_cast<std::make_unsigned_t<T>>(std::numeric_limits<T>::max())) return std::nullopt;
    }
    return static_cast<T>(v);
}

template <class T>
std::optional<T> ToIntegral(const SerialValue::Variant& value) {
    return std::visit(
        [](const auto& v) -> std::optional<T> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                return static_cast<T>(v ? 1 : 0);
            } else if constexpr (std::is_integral_v<V>) {
                return FromInteger<T>(v);
            } else if constexpr (std::is_floating_point_v<V>) {
                return FromDouble<T>(static_cast<double>(v));
            } else if constexpr (std::is_same_v<V, std::string>) {
                return ParseInteger<T>(v);
            } else {
                return std::nullopt;
            }
        },
        value);
}

template <class F>
std::optional<F> ToFloating(const SerialValue::Variant& value) {
    return std::visit(
        [](const auto& v) -> std::optional<F> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                return v ? F(1) : F(0);
            } else if constexpr (std::is_arithmetic_v<V>) {
                return static_cast<F>(v);
            } else if constexpr (std::is_same_v<V, std::string>) {
                return ParseFloating<F>(v);
            } else {
                return std::nullopt;
            }
        },
        value);
}

// Shortest round-trip digits, laid out in the general format: plain notation while the exponent
// stays within `precision` digits (15 for double, 7 for float) and above 1e-5, else "1.5E+20".
template <class F>
std::string FormatFloating(F v, int precision) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0) return std::signbit(v) ? "-0" : "0";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), v, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t e = text.find('e');
    std::string digits;
    bool negative = false;
    for (const char c : text.substr(0, e)) {
        if (c == '-') negative = true;
        else if (c != '.') digits += c;
    }
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    const int count = static_cast<int>(digits.size());
    const int scale = exponent + 1; // value = 0.digits * 10^scale
    std::string out = negative ? "-" : "";
    if (scale > std::max(count, precision) || scale < -3) {
        out += digits[0];
        if (count > 1) {
            out += '.';
            out.append(digits, 1);
        }
        const int shown = scale - 1;
        out += shown < 0 ? "E-" : "E+";
        const std::string magnitude = std::to_string(shown < 0 ? -shown : shown);
        if (magnitude.size() < 2) out += '0';
        out += magnitude;
    } else if (scale <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-scale), '0');
        out += digits;
    } else if (scale >= count) {
        out += digits;
        out.append(static_cast<size_t>(scale - count), '0');
    } else {
        out.append(digits, 0, static_cast<size_t>(scale));
        out += '.';
        out.append(digits, static_cast<size_t>(scale));
    }
    return out;
}

// The invariant general date form "MM/dd/yyyy HH:mm:ss" of a 100-ns tick count from 0001-01-01.
std::optional<std::string> FormatTicks(int64_t ticks) {
    constexpr int64_t ticksPerSecond = 10'000'000;
    constexpr int64_t ticksPerDay = ticksPerSecond * 86'400;
    constexpr int64_t maxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
    if (ticks < 0 || ticks > maxTicks) {
        return std::nullopt;
    }
    const int64_t days = ticks / ticksPerDay;
    const int64_t seconds = (ticks % ticksPerDay) / ticksPerSecond;
    // Civil date from a day count (days from 0000-03-01 in the proleptic Gregorian calendar).
    const int64_t z = days + 306; // 0001-01-01 is day 306 after 0000-03-01
    const int64_t era = z / 146'097;
    const int64_t doe = z - era * 146'097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%02d/%02d/%04d %02d:%02d:%02d", static_cast<int>(month),
                  static_cast<int>(day), static_cast<int>(year), static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return std::string(buffer);
}

// ---------------------------------------------------------------------------------------------
// Binary form

constexpr uint8_t magic[4] = {'K', 'S', 'O', 1};
constexpr int MaxDepth = ObjectSerializer::MaxDepth;

enum Tag : uint8_t {
    TagNull = 0,
    TagFalse = 1,
    TagTrue = 2,
    TagInt32 = 3,
    TagUInt32 = 4,
    TagInt64 = 5,
    TagUInt64 = 6,
    TagSingle = 7,
    TagDouble = 8,
    TagString = 9,
    TagTicks = 10,
    TagBytes = 11,
    TagList = 12,
    TagObject = 13,
};

class Writer {
public:
    std::vector<uint8_t> out;

    template <class T>
    void Fixed(T v) {
        for (size_t i = 0; i < sizeof(T); ++i) {
            out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
        }
    }

    bool Text(std::string_view s) {
        if (s.size() > std::numeric_limits<uint32_t>::max()) return false;
        Fixed(static_cast<uint32_t>(s.size()));
        out.insert(out.end(), s.begin(), s.end());
        return true;
    }

    bool Value(const SerialValue& value, int depth) {
        return std::visit([&](const auto& v) { return Item(v, depth); }, value.Raw());
    }

private:
    bool Item(std::monostate, int) { out.push_back(TagNull); return true; }
    bool Item(bool v, int) { out.push_back(v ? TagTrue : TagFalse); return true; }
    bool Item(int32_t v, int) { out.push_back(TagInt32); Fixed(static_cast<uint32_t>(v)); return true; }
    bool Item(uint32_t v, int) { out.push_back(TagUInt32); Fixed(v); return true; }
    bool Item(int64_t v, int) { out.push_back(TagInt64); Fixed(static_cast<uint64_t>(v)); return true; }
    bool Item(uint64_t v, int) { out.push_back(TagUInt64); Fixed(v); return true; }
    bool Item(float v, int) { out.push_back(TagSingle); Fixed(std::bit_cast<uint32_t>(v)); return true; }
    bool Item(double v, int) { out.push_back(TagDouble); Fixed(std::bit_cast<uint64_t>(v)); return true; }
    bool Item(const std::string& v, int) { out.push_back(TagString); return Text(v); }
    bool Item(SerialTicks v, int) { out.push_back(TagTicks); Fixed(static_cast<uint64_t>(v.ticks)); return true; }
    bool Item(const SerialValue::Bytes& v, int) {
        if (v.size() > std::numeric_limits<uint32_t>::max()) return false;
        out.push_back(TagBytes);
        Fixed(static_cast<uint32_t>(v.size()));
        out.insert(out.end(), v.begin(), v.end());
        return true;
    }
    bool Item(const SerialValue::List& v, int depth) {
        if (depth >= MaxDepth || v.size() > std::numeric_limits<uint32_t>::max()) return false;
        out.push_back(TagList);
        Fixed(static_cast<uint32_t>(v.size()));
        for (const auto& item : v) {
            if (!Value(item, depth + 1)) return false;
        }
        return true;
    }
    bool Item(const std::shared_ptr<SerialObject>& v, int depth) {
        if (!v) {
            out.push_back(TagNull);
            return true;
        }
        // The depth bound also stops an object graph that contains itself.
        if (depth >= MaxDepth || v->members.size() > std::numeric_limits<uint32_t>::max()) return false;
        out.push_back(TagObject);
        if (!Text(v->type)) return false;
        Fixed(static_cast<uint32_t>(v->members.size()));
        for (const auto& [name, member] : v->members) {
            if (!Text(name) || !Value(member, depth + 1)) return false;
        }
        return true;
    }
};

class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : data(bytes) {}

    size_t Remaining() const { return data.size() - position; }

    template <class T>
    bool Fixed(T& v) {
        if (Remaining() < sizeof(T)) return false;
        uint64_t raw = 0;
        for (size_t i = 0; i < sizeof(T); ++i) {
            raw |= static_cast<uint64_t>(data[position + i]) << (8 * i);
        }
        position += sizeof(T);
        v = static_cast<T>(raw);
        return true;
    }

    bool Text(std::string& s) {
        uint32_t size = 0;
        if (!Fixed(size) || size > Remaining()) return false;
        s.assign(reinterpret_cast<const char*>(data.data() + position), size);
        position += size;
        return true;
    }

    bool Value(SerialValue& value, int depth) {
        uint8_t tag = 0;
        if (!Fixed(tag)) return false;
        switch (tag) {
        case TagNull: value = SerialValue(); return true;
        case TagFalse: value = SerialValue(false); return true;
        case TagTrue: value = SerialValue(true); return true;
        case TagInt32: { uint32_t v; if (!Fixed(v)) return false; value = SerialValue(static_cast<int32_t>(v)); return true; }
        case TagUInt32: { uint32_t v; if (!Fixed(v)) return false; value = SerialValue(v); return true; }
        case TagInt64: { uint64_t v; if (!Fixed(v)) return false; value = SerialValue(static_cast<int64_t>(v)); return true; }
        case TagUInt64: { uint64_t v; if (!Fixed(v)) return false; value = SerialValue(v); return true; }
        case TagSingle: { uint32_t v; if (!Fixed(v)) return false; value = SerialValue(std::bit_cast<float>(v)); return true; }
        case TagDouble: { uint64_t v; if (!Fixed(v)) return false; value = SerialValue(std::bit_cast<double>(v)); return true; }
        case TagString: { std::string s; if (!Text(s)) return false; value = SerialValue(std::move(s)); return true; }
        case TagTicks: { uint64_t v; if (!Fixed(v)) return false; value = SerialValue(SerialTicks{static_cast<int64_t>(v)}); return true; }
        case TagBytes: {
            uint32_t size = 0;
            if (!Fixed(size) || size > Remaining()) return false;
            SerialValue::Bytes bytes(data.begin() + static_cast<std::ptrdiff_t>(position),
                                     data.begin() + static_cast<std::ptrdiff_t>(position + size));
            position += size;
            value = SerialValue(std::move(bytes));
            return true;
        }
        case TagList: {
            uint32_t count = 0;
            // Every item takes at least its tag byte, so a count beyond the rest is a lie.
            if (depth >= MaxDepth || !Fixed(count) || !CountFits(count, 1, Remaining())) return false;
            SerialValue::List list;
            list.reserve(count);
            for (uint32_t i = 0; i < count; ++i) {
                SerialValue item;
                if (!Value(item, depth + 1)) return false;
                list.push_back(std::move(item));
            }
            value = SerialValue(std::move(list));
            return true;
        }
        case TagObject: {
            auto object = std::make_shared<SerialObject>();
            uint32_t count = 0;
            constexpr size_t smallestMember = 4 + 1; // an empty name and a tag
            if (depth >= MaxDepth || !Text(object->type) || !Fixed(count) || !CountFits(count, smallestMember, Remaining())) {
                return false;
            }
            object->members.reserve(count);
            for (uint32_t i = 0; i < count; ++i) {
                std::string name;
                SerialValue member;
                if (!Text(name) || !Value(member, depth + 1)) return false;
                if (!object->members.emplace(std::move(name), std::move(member)).second) {
                    return false; // a name twice: not something the writer makes
                }
            }
            value = SerialValue(std::move(object));
            return true;
        }
        default:
            return false;
        }
    }

private:
    std::span<const uint8_t> data;
    size_t position = 0;
};

bool SameObject(const std::shared_ptr<SerialObject>& a, const std::shared_ptr<SerialObject>& b);

bool SameValue(const SerialValue::Variant& a, const SerialValue::Variant& b) {
    if (a.index() != b.index()) {
        return false;
    }
    return std::visit(
        [&b](const auto& x) -> bool {
            using V = std::decay_t<decltype(x)>;
            const V& y = std::get<V>(b);
            if constexpr (std::is_same_v<V, float>) {
                return std::bit_cast<uint32_t>(x) == std::bit_cast<uint32_t>(y);
            } else if constexpr (std::is_same_v<V, double>) {
                return std::bit_cast<uint64_t>(x) == std::bit_cast<uint64_t>(y);
            } else if constexpr (std::is_same_v<V, std::shared_ptr<SerialObject>>) {
                return SameObject(x, y);
            } else {
                return x == y; // lists compare their items through SerialValue::operator==
            }
        },
        a);
}

bool SameObject(const std::shared_ptr<SerialObject>& a, const std::shared_ptr<SerialObject>& b) {
    if (a == b) return true;
    if (!a || !b) return false;
    if (a->type != b->type || a->members.size() != b->members.size()) return false;
    auto ia = a->members.begin();
    auto ib = b->members.begin();
    for (; ia != a->members.end(); ++ia, ++ib) {
        if (ia->first != ib->first || !(ia->second == ib->second)) return false;
    }
    return true;
}

const SerialValue nullValue;

} // namespace

// ---------------------------------------------------------------------------------------------
// SerialValue

SerialValue::SerialValue(std::shared_ptr<SerialObject> v) {
    if (v) {
        value = std::move(v);
    }
}

SerialValue::SerialValue(SerialObject v) : value(std::make_shared<SerialObject>(std::move(v))) {}

std::optional<int32_t> SerialValue::ToInt32() const { return ToIntegral<int32_t>(value); }
std::optional<uint32_t> SerialValue::ToUInt32() const { return ToIntegral<uint32_t>(value); }
std::optional<int64_t> SerialValue::ToInt64() const { return ToIntegral<int64_t>(value); }
std::optional<uint64_t> SerialValue::ToUInt64() const { return ToIntegral<uint64_t>(value); }
std::optional<float> SerialValue::ToSingle() const { return ToFloating<float>(value); }
std::optional<double> SerialValue::ToDouble() const { return ToFloating<double>(value); }

std::optional<bool> SerialValue::ToBoolean() const {
    return std::visit(
        [](const auto& v) -> std::optional<bool> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                return v;
            } else if constexpr (std::is_arithmetic_v<V>) {
                return v != 0; // NaN is non-zero
            } else if constexpr (std::is_same_v<V, std::string>) {
                const std::string_view s = Trim(v);
                if (EqualsIgnoreCase(s, "True")) return true;
                if (EqualsIgnoreCase(s, "False")) return false;
                return std::nullopt;
            } else {
                return std::nullopt;
            }
        },
        value);
}

std::optional<std::string> SerialValue::ToString() const {
    return std::visit(
        [](const auto& v) -> std::optional<std::string> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                return std::string(v ? "True" : "False");
            } else if constexpr (std::is_integral_v<V>) {
                return std::to_string(v);
            } else if constexpr (std::is_same_v<V, float>) {
                return FormatFloating(v, 7);
            } else if constexpr (std::is_same_v<V, double>) {
                return FormatFloating(v, 15);
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, SerialTicks>) {
                return FormatTicks(v.ticks);
            } else {
                return std::nullopt;
            }
        },
        value);
}

bool SerialValue::operator==(const SerialValue& other) const {
    return SameValue(value, other.value);
}

// ---------------------------------------------------------------------------------------------
// SerialInfo

SerialInfo::SerialInfo(const SerialObject& object) : object(&object) {}

const std::string& SerialInfo::Type() const { return object->type; }

const SerialValue* SerialInfo::Find(std::string_view name) const {
    const auto it = object->members.find(std::string(name));
    return it == object->members.end() ? nullptr : &it->second;
}

bool SerialInfo::Has(std::string_view name) const { return Find(name) != nullptr; }

namespace {

template <class T, class Convert>
T Mandatory(SerialInfo& info, std::string_view name, Convert convert) {
    const SerialValue* member = info.Find(name);
    if (member) {
        if (auto v = convert(*member)) {
            return *std::move(v);
        }
    }
    info.Fail();
    return T{};
}

} // namespace

int32_t SerialInfo::GetInt32(std::string_view name) {
    return Mandatory<int32_t>(*this, name, [](const SerialValue& v) { return v.ToInt32(); });
}
uint32_t SerialInfo::GetUInt32(std::string_view name) {
    return Mandatory<uint32_t>(*this, name, [](const SerialValue& v) { return v.ToUInt32(); });
}
int64_t SerialInfo::GetInt64(std::string_view name) {
    return Mandatory<int64_t>(*this, name, [](const SerialValue& v) { return v.ToInt64(); });
}
bool SerialInfo::GetBoolean(std::string_view name) {
    return Mandatory<bool>(*this, name, [](const SerialValue& v) { return v.ToBoolean(); });
}
float SerialInfo::GetSingle(std::string_view name) {
    return Mandatory<float>(*this, name, [](const SerialValue& v) { return v.ToSingle(); });
}
double SerialInfo::GetDouble(std::string_view name) {
    return Mandatory<double>(*this, name, [](const SerialValue& v) { return v.ToDouble(); });
}
std::string SerialInfo::GetString(std::string_view name) {
    return Mandatory<std::string>(*this, name, [](const SerialValue& v) { return v.ToString(); });
}

const SerialValue& SerialInfo::GetValue(std::string_view name) {
    if (const SerialValue* member = Find(name)) {
        return *member;
    }
    Fail();
    return nullValue;
}

// ---------------------------------------------------------------------------------------------
// ObjectSerializer

std::vector<uint8_t> ObjectSerializer::Write(const SerialValue& root) {
    Writer writer;
    writer.out.assign(std::begin(magic), std::end(magic));
    if (!writer.Value(root, 0)) {
        return {};
    }
    return std::move(writer.out);
}

std::optional<SerialValue> ObjectSerializer::Read(std::span<const uint8_t> bytes) {
    if (bytes.size() < sizeof(magic) || std::memcmp(bytes.data(), magic, sizeof(magic)) != 0) {
        return std::nullopt;
    }
    Reader reader(bytes.subspan(sizeof(magic)));
    SerialValue value;
    if (!reader.Value(value, 0) || reader.Remaining() != 0) {
        return std::nullopt;
    }
    return value;
}

} // namespace engine
