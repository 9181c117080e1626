// Binary object serializer for small configuration and account objects: tagged values, named members.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <tsl/ordered_map.h>

namespace engine {

struct SerialObject;

// A date-time travels as its 100-ns tick count (the core's DateTime converts to and from it).
struct SerialTicks {
    int64_t ticks = 0;
    bool operator==(const SerialTicks&) const = default;
};

// One serialised value: null, a scalar, a string, a tick count, bytes, a list or a named object.
class SerialValue {
public:
    using List = std::vector<SerialValue>;
    using Bytes = std::vector<uint8_t>;
    using Variant = std::variant<std::monostate /*null*/, bool, int32_t, uint32_t, int64_t, uint64_t,
                                 float, double, std::string, SerialTicks, Bytes, List,
                                 std::shared_ptr<SerialObject>>;

    SerialValue() = default; // null
    SerialValue(std::monostate) {}
    SerialValue(std::nullptr_t) {} // null, not an empty string
    SerialValue(bool v) : value(v) {}
    SerialValue(int32_t v) : value(v) {}
    SerialValue(uint32_t v) : value(v) {}
    SerialValue(int64_t v) : value(v) {}
    SerialValue(uint64_t v) : value(v) {}
    SerialValue(float v) : value(v) {}
    SerialValue(double v) : value(v) {}
    SerialValue(std::string v) : value(std::move(v)) {}
    SerialValue(std::string_view v) : value(std::string(v)) {}
    SerialValue(const char* v) : value(std::string(v ? v : "")) {}
    SerialValue(SerialTicks v) : value(v) {}
    SerialValue(Bytes v) : value(std::move(v)) {}
    SerialValue(List v) : value(std::move(v)) {}
    SerialValue(std::shared_ptr<SerialObject> v);
    SerialValue(SerialObject v);

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    const Variant& Raw() const { return value; }

    // Pointer to the alternative if held, else nullptr.
    template <class T>
    const T* Get() const { return std::get_if<T>(&value); }

    // Formatter-converter style conversions: numbers convert between numeric types when the value
    // fits (a fraction rounds half to even on the way to an integer); a string converts to a number
    // when it parses whole as one (invariant culture); any scalar converts to string; bool <->
    // numbers (non-zero = true). nullopt when it cannot convert, is null, or is out of range.
    std::optional<int32_t> ToInt32() const;
    std::optional<uint32_t> ToUInt32() const;
    std::optional<int64_t> ToInt64() const;
    std::optional<uint64_t> ToUInt64() const;
    std::optional<float> ToSingle() const;
    std::optional<double> ToDouble() const;
    std::optional<bool> ToBoolean() const;
    std::optional<std::string> ToString() const;

    // Deep: the same alternative and equal contents; floats compare by their bits (so a NaN equals
    // itself and -0 differs from 0), objects by type and by members in order.
    bool operator==(const SerialValue& other) const;

private:
    Variant value;
};

using SerialBag = tsl::ordered_map<std::string, SerialValue>; // named members in write order

struct SerialObject {
    std::string type;  // the class by name
    SerialBag members; // its members
};

// The read-side view of one object's members, with a sticky failure mark that a reader sets when a
// mandatory member is missing or cannot be converted; the object's read then yields nothing.
class SerialInfo {
public:
    explicit SerialInfo(const SerialObject& object);

    const std::string& Type() const;
    const SerialValue* Find(std::string_view name) const; // nullptr when missing
    bool Has(std::string_view name) const;

    // Mandatory reads: missing or unconvertible -> Fail() and a zero/empty value.
    int32_t GetInt32(std::string_view name);
    uint32_t GetUInt32(std::string_view name);
    int64_t GetInt64(std::string_view name);
    bool GetBoolean(std::string_view name);
    float GetSingle(std::string_view name);
    double GetDouble(std::string_view name);
    std::string GetString(std::string_view name);
    const SerialValue& GetValue(std::string_view name); // missing -> Fail(), a null value

    void Fail() { failed = true; }
    bool Failed() const { return failed; }

private:
    const SerialObject* object;
    bool failed = false;
};

// Layout: the magic "KSO" and version 1, then one tagged value (1-byte tag, little-endian
// fixed-width numbers, 32-bit lengths before strings, bytes, lists, a type name and members).
class ObjectSerializer {
public:
    static constexpr int MaxDepth = 64; // lists and objects nested inside the root value

    // Empty when the value cannot be written: nesting deeper than MaxDepth (which also stops an
    // object that contains itself) or a size beyond 32 bits. Never empty otherwise.
    static std::vector<uint8_t> Write(const SerialValue& root);
    // nullopt when the bytes do not form a serialized value (wrong magic, truncated, bad tag,
    // trailing bytes, nesting deeper than a sane bound, sizes beyond the input): never crashes.
    static std::optional<SerialValue> Read(std::span<const uint8_t> bytes);
};

// How a C++ type travels: specialise for each serialised type with
//   static SerialValue To(const T&);  static std::optional<T> From(const SerialValue&);
template <class T>
struct SerialTraits;

template <>
struct SerialTraits<std::string> {
    static SerialValue To(const std::string& v) { return SerialValue(v); }
    static std::optional<std::string> From(const SerialValue& v) { return v.ToString(); }
};

template <>
struct SerialTraits<int32_t> {
    static SerialValue To(int32_t v) { return SerialValue(v); }
    static std::optional<int32_t> From(const SerialValue& v) { return v.ToInt32(); }
};

template <>
struct SerialTraits<int64_t> {
    static SerialValue To(int64_t v) { return SerialValue(v); }
    static std::optional<int64_t> From(const SerialValue& v) { return v.ToInt64(); }
};

template <>
struct SerialTraits<bool> {
    static SerialValue To(bool v) { return SerialValue(v); }
    static std::optional<bool> From(const SerialValue& v) { return v.ToBoolean(); }
};

template <>
struct SerialTraits<double> {
    static SerialValue To(double v) { return SerialValue(v); }
    static std::optional<double> From(const SerialValue& v) { return v.ToDouble(); }
};

template <>
struct SerialTraits<float> {
    static SerialValue To(float v) { return SerialValue(v); }
    static std::optional<float> From(const SerialValue& v) { return v.ToSingle(); }
};

} // namespace engine
