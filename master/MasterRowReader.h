// MasterRowReader: one table of fields per row type that reads a downloaded JSON row and reads and writes its cache entry.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/util/EnumUtility.h"
#include "core/util/IntegerText.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"

namespace kingdom {

namespace master_detail {

template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
    using Class = C;
    using Type = T;
};

template <class T>
struct IsOptionalString : std::false_type {};
template <>
struct IsOptionalString<std::optional<std::string>> : std::true_type {};

// Decimal text into an integer of T's width; false when it does not parse or does not fit.
template <class T>
bool ParseInteger(std::string_view text, T& out)
{
    if constexpr (std::is_signed_v<T>) {
        int64_t value = 0;
        if (IntegerText::ParseSigned(text, static_cast<int>(sizeof(T)), value) != IntegerText::Status::Ok) {
            return false;
        }
        out = static_cast<T>(value);
    } else {
        uint64_t value = 0;
        if (IntegerText::ParseUnsigned(text, static_cast<int>(sizeof(T)), value) != IntegerText::Status::Ok) {
            return false;
        }
        out = static_cast<T>(value);
    }
    return true;
}

// A cached number back into T's width; false when it is no number or does not fit.
template <class T>
bool FromCacheInteger(const engine::SerialValue& value, T& out)
{
    if constexpr (std::is_signed_v<T>) {
        const std::optional<int64_t> v = value.ToInt64();
        if (!v || *v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            *v > static_cast<int64_t>(std::numeric_limits<T>::max())) {
            return false;
        }
        out = static_cast<T>(*v);
    } else {
        const std::optional<uint64_t> v = value.ToUInt64();
        if (!v || *v > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
            return false;
        }
        out = static_cast<T>(*v);
    }
    return true;
}

// The integers travel in the cache in their own width where the serializer has one, and the narrow
// ones as 32-bit values.
template <class T>
engine::SerialValue ToCacheInteger(T value)
{
    if constexpr (sizeof(T) == 8) {
        if constexpr (std::is_signed_v<T>) {
            return engine::SerialValue(static_cast<int64_t>(value));
        } else {
            return engine::SerialValue(static_cast<uint64_t>(value));
        }
    } else if constexpr (std::is_signed_v<T>) {
        return engine::SerialValue(static_cast<int32_t>(value));
    } else {
        return engine::SerialValue(static_cast<uint32_t>(value));
    }
}

// EngineUtility::ParseFloat, kept out of this header.
float ParseFloatText(std::string_view text);

} // namespace master_detail

// A row type lists its fields once, as key, member and whether the key is required:
//
//   static const MasterRowReader<MasterExp>& reader()
//   {
//       using R = MasterRowReader<MasterExp>;
//       static const R table{R::Field<&MasterExp::id>("id"), R::Field<&MasterExp::date>("date", R::Required)};
//       return table;
//   }
//
// Supported members: integers of every width (decimal texts; one that does not parse or fit fails
// the row; Int32Field reads an unsigned member from a signed text), float (EngineUtility::ParseFloat:
// bad text reads 0), std::string and std::optional<std::string> (the text itself), and enumerations
// declared by KINGDOM_ENUM (EnumUtility::Parse by member name: an unknown name reads the first
// member and leaves the sticky enumeration error set). In a JSON row every value must be a JSON
// string (a JSON null only where the field is EmptyIsMissing).
template <class Row>
class MasterRowReader {
public:
    // Optional: a missing key keeps the default. Required: a missing key fails the row.
    // EmptyIsMissing: a missing key, a JSON null or an empty text keeps the default.
    enum Presence { Optional, Required, EmptyIsMissing };

    struct FieldInfo {
        std::string_view key;
        Presence presence;
        bool (*fromText)(Row&, std::string_view);
        void (*fromCache)(Row&, const engine::SerialValue&);
        engine::SerialValue (*toCache)(const Row&);
    };

    template <auto Member>
    static FieldInfo Field(std::string_view key, Presence presence = Optional)
    {
        using Traits = master_detail::MemberOf<decltype(Member)>;
        static_assert(std::is_same_v<typename Traits::Class, Row>, "the member must belong to the row type");
        using T = typename Traits::Type;
        FieldInfo info{key, presence, nullptr, nullptr, nullptr};
        if constexpr (std::is_same_v<T, bool>) {
            static_assert(!std::is_same_v<T, bool>, "no row field is a bool yet");
        } else if constexpr (std::is_integral_v<T>) {
            info.fromText = [](Row& row, std::string_view text) { return master_detail::ParseInteger(text, row.*Member); };
            info.fromCache = [](Row& row, const engine::SerialValue& value) {
                T parsed{};
                if (master_detail::FromCacheInteger(value, parsed)) {
                    row.*Member = parsed;
                }
            };
            info.toCache = [](const Row& row) { return master_detail::ToCacheInteger(row.*Member); };
        } else if constexpr (std::is_same_v<T, float>) {
            info.fromText = [](Row& row, std::string_view text) {
                row.*Member = master_detail::ParseFloatText(text);
                return true;
            };
            info.fromCache = [](Row& row, const engine::SerialValue& value) {
                if (const std::optional<float> v = value.ToSingle()) {
                    row.*Member = *v;
                }
            };
            info.toCache = [](const Row& row) { return engine::SerialValue(row.*Member); };
        } else if constexpr (std::is_same_v<T, std::string>) {
            info.fromText = [](Row& row, std::string_view text) {
                row.*Member = std::string(text);
                return true;
            };
            info.fromCache = [](Row& row, const engine::SerialValue& value) {
                if (const std::string* v = value.Get<std::string>()) {
                    row.*Member = *v;
                }
            };
            info.toCache = [](const Row& row) { return engine::SerialValue(row.*Member); };
        } else if constexpr (master_detail::IsOptionalString<T>::value) {
            info.fromText = [](Row& row, std::string_view text) {
                row.*Member = std::string(text);
                return true;
            };
            info.fromCache = [](Row& row, const engine::SerialValue& value) {
                if (const std::string* v = value.Get<std::string>()) {
                    row.*Member = *v;
                }
            };
            info.toCache = [](const Row& row) {
                const std::optional<std::string>& v = row.*Member;
                return v ? engine::SerialValue(*v) : engine::SerialValue();
            };
        } else if constexpr (NamedEnum<T>) {
            info.fromText = [](Row& row, std::string_view text) {
                row.*Member = EnumUtility::Parse<T>(text);
                return true;
            };
            info.fromCache = [](Row& row, const engine::SerialValue& value) {
                if (const std::string* v = value.Get<std::string>()) {
                    row.*Member = EnumUtility::Parse<T>(*v);
                }
            };
            info.toCache = [](const Row& row) { return engine::SerialValue(EnumUtility::ToString(row.*Member)); };
        } else {
            static_assert(sizeof(T) == 0, "unsupported row field type");
        }
        return info;
    }

    // An unsigned integer member whose text is read as a signed 32-bit number and kept as its two's
    // complement (a negative text thus wraps instead of failing the row).
    template <auto Member>
    static FieldInfo Int32Field(std::string_view key, Presence presence = Optional)
    {
        using T = typename master_detail::MemberOf<decltype(Member)>::Type;
        static_assert(std::is_integral_v<T> && std::is_unsigned_v<T> && sizeof(T) == 4, "a 32-bit unsigned member");
        FieldInfo info = Field<Member>(key, presence);
        info.fromText = [](Row& row, std::string_view text) {
            int32_t value = 0;
            if (!master_detail::ParseInteger(text, value)) {
                return false;
            }
            row.*Member = static_cast<T>(value);
            return true;
        };
        return info;
    }

    MasterRowReader(std::initializer_list<FieldInfo> fields) : fields(fields) {}

    // Fills the row from a downloaded JSON row; false when the row is unreadable: not an object, a
    // required key missing, a value that is not a JSON string, or a number that does not read.
    bool ReadJson(const engine::JsonValue& json, Row& row) const
    {
        if (!json.is_object()) {
            return false;
        }
        for (const FieldInfo& field : fields) {
            const engine::JsonValue* value = engine::Json::Find(json, field.key);
            if (value && field.presence == EmptyIsMissing &&
                (value->is_null() || (value->is_string() && value->template get_ref<const std::string&>().empty()))) {
                value = nullptr;
            }
            if (!value) {
                if (field.presence == Required) {
                    return false;
                }
                continue;
            }
            if (!value->is_string() || !field.fromText(row, value->template get_ref<const std::string&>())) {
                return false;
            }
        }
        return true;
    }

    // Fills the row from its cache entry; a missing or unreadable value keeps the field's default.
    void ReadCache(const engine::SerialInfo& entry, Row& row) const
    {
        for (const FieldInfo& field : fields) {
            if (const engine::SerialValue* value = entry.Find(field.key)) {
                field.fromCache(row, *value);
            }
        }
    }

    // The cache entry: every field under its key, in table order.
    engine::SerialObject WriteCache(const Row& row, std::string_view typeName) const
    {
        engine::SerialObject entry;
        entry.type = std::string(typeName);
        for (const FieldInfo& field : fields) {
            entry.members.insert_or_assign(std::string(field.key), field.toCache(row));
        }
        return entry;
    }

private:
    std::vector<FieldInfo> fields;
};

} // namespace kingdom
