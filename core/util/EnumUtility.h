// EnumUtility: enumerations by member name: parse, count, draw and name their values.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/util/EnumTable.h"

namespace kingdom {

class EnumExt;

class EnumUtility {
public:
    // Number of declared members (two names for one value count twice).
    template <NamedEnum E>
    static int32_t Length()
    {
        return static_cast<int32_t>(View<E>().items.size());
    }

    // Every declared member in value order (values read as unsigned).
    template <NamedEnum E>
    static std::span<const EnumItem> Items()
    {
        return View<E>().items;
    }

    // A member name exactly as declared (white space around it ignored), several names separated
    // by commas (their values OR-ed), or a decimal integer text taken as the value. Anything else
    // records "unknown enum label {text}" as the last error and gives the first member in value order.
    template <NamedEnum E>
    static E Parse(std::string_view str)
    {
        const TableView& view = View<E>();
        std::optional<uint64_t> bits = ParseBits(view, str);
        if (!bits) {
            RecordError(str);
            return enum_detail::FromBits<E>(view.items.empty() ? 0 : view.items.front().value);
        }
        return enum_detail::FromBits<E>(*bits);
    }

    // True once any Parse has failed in this run; it stays true.
    static bool IsEnumError() { return !errorEnum.empty(); }
    static const std::string& ErrorEnum() { return errorEnum; }

    // A declared member drawn uniformly by the engine random source.
    template <NamedEnum E>
    static E Random()
    {
        return enum_detail::FromBits<E>(RandomBits(View<E>()));
    }

    // The member name of a value (the first in value order among equal values); empty when no
    // member has the value.
    template <NamedEnum E>
    static std::string_view GetName(E value)
    {
        const EnumItem* item = FindValue(View<E>(), enum_detail::Bits(value));
        return item ? item->name : std::string_view();
    }

    // The member name, or the decimal value when no member has it.
    template <NamedEnum E>
    static std::string ToString(E value)
    {
        const TableView& view = View<E>();
        uint64_t bits = enum_detail::Bits(value);
        const EnumItem* item = FindValue(view, bits);
        return item ? std::string(item->name) : NumberText(view, bits);
    }

    template <NamedEnum E>
    static bool IsDefined(E value)
    {
        return FindValue(View<E>(), enum_detail::Bits(value)) != nullptr;
    }

    // Test support only: clears the sticky parse error so that each test starts clean.
    static void ResetErrorForTests() { errorEnum.clear(); }

private:
    friend class EnumExt;

    struct TableView {
        std::span<const EnumItem> items; // by value
        std::vector<uint32_t> byName;    // indexes into items, ordered by name
        bool isSigned;
        int bytes; // width of the underlying type
    };

    template <NamedEnum E>
    static const TableView& View()
    {
        using U = std::underlying_type_t<E>;
        static const TableView view = MakeView(KingdomEnumTable(E{}), std::is_signed_v<U>, static_cast<int>(sizeof(U)));
        return view;
    }

    static TableView MakeView(std::span<const EnumItem> items, bool isSigned, int bytes);
    static std::optional<uint64_t> ParseBits(const TableView& view, std::string_view str);
    static const EnumItem* FindValue(const TableView& view, uint64_t bits);
    static std::string NumberText(const TableView& view, uint64_t bits);
    static uint64_t RandomBits(const TableView& view);
    static void RecordError(std::string_view str);

    static std::string errorEnum;
};

} // namespace kingdom
