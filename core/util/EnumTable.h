// Enumerations that travel by name: one X-macro list gives the enum class and its constexpr name table.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

// Usage. A list macro names each member as X(Name) or X(Name, Value); a member without a value
// is the previous one plus 1, as in any enumeration, and a value may name earlier members:
//
//   #define KINGDOM_TRIBE_CODE(X) X(Unknown, 0) X(Human, 1) X(Dragon, 2)
//   KINGDOM_ENUM(TribeCode, int32_t, KINGDOM_TRIBE_CODE)   // at namespace scope
//
//   class GameSystem {
//   public:
//       #define KINGDOM_HTTP_ERROR_CODE(X) X(None, 0) X(Timeout, 100) X(Busy)
//       KINGDOM_ENUM_IN_CLASS(HttpErrorCode, int32_t, KINGDOM_HTTP_ERROR_CODE)   // nested
//   };
//
// Either form declares `enum class Name : Type` and a table function KingdomEnumTable(Name) that
// argument-dependent lookup finds (a free function beside the enumeration, or a hidden friend of
// the enclosing class), so EnumUtility works the same for both. The table lists every member in
// the order of its value read as unsigned, declaration order kept among equal values.

namespace kingdom {

// One declared member: its name and its value as a 64-bit pattern (signed values sign-extended,
// so ordering the patterns orders the values as unsigned numbers).
struct EnumItem {
    std::string_view name;
    uint64_t value;
};

namespace enum_detail {

template <class E>
constexpr uint64_t Bits(E e)
{
    using U = std::underlying_type_t<E>;
    if constexpr (std::is_signed_v<U>) {
        return static_cast<uint64_t>(static_cast<int64_t>(static_cast<U>(e)));
    } else {
        return static_cast<uint64_t>(static_cast<U>(e));
    }
}

template <class E>
constexpr E FromBits(uint64_t bits)
{
    return static_cast<E>(static_cast<std::underlying_type_t<E>>(bits));
}

// Stable merge sort by value, bottom-up; a list already in value order (the usual case) is one pass.
template <size_t N>
constexpr std::array<EnumItem, N> SortByValue(const EnumItem (&items)[N])
{
    std::array<EnumItem, N> out{};
    bool sorted = true;
    for (size_t i = 0; i < N; ++i) {
        out[i] = items[i];
        sorted = sorted && (i == 0 || items[i - 1].value <= items[i].value);
    }
    if (sorted) {
        return out;
    }
    std::array<EnumItem, N> scratch{};
    for (size_t width = 1; width < N; width *= 2) {
        for (size_t lo = 0; lo < N; lo += 2 * width) {
            size_t mid = lo + width < N ? lo + width : N;
            size_t hi = lo + 2 * width < N ? lo + 2 * width : N;
            size_t a = lo, b = mid, k = lo;
            while (a < mid && b < hi) {
                // Taking from the left run on ties keeps declaration order.
                scratch[k++] = out[b].value < out[a].value ? out[b++] : out[a++];
            }
            while (a < mid) {
                scratch[k++] = out[a++];
            }
            while (b < hi) {
                scratch[k++] = out[b++];
            }
        }
        out = scratch;
    }
    return out;
}

} // namespace enum_detail

// An enumeration declared by KINGDOM_ENUM or KINGDOM_ENUM_IN_CLASS.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { KingdomEnumTable(e) } -> std::same_as<std::span<const EnumItem>>;
};

} // namespace kingdom

#define KINGDOM_ENUM_MEMBER_(N, ...) N __VA_OPT__(= __VA_ARGS__),
#define KINGDOM_ENUM_ITEM_(N, ...) {#N, ::kingdom::enum_detail::Bits(KingdomEnumSelf_::N)},
#define KINGDOM_ENUM_TABLE_BODY_(Name, LIST)                                                         \
    {                                                                                                \
        using KingdomEnumSelf_ = Name;                                                               \
        static constexpr auto table = ::kingdom::enum_detail::SortByValue({LIST(KINGDOM_ENUM_ITEM_)}); \
        return table;                                                                                \
    }

// Declares enum class Name : Type from LIST, with its name table, at namespace scope.
#define KINGDOM_ENUM(Name, Type, LIST)                                                               \
    enum class Name : Type { LIST(KINGDOM_ENUM_MEMBER_) };                                           \
    inline std::span<const ::kingdom::EnumItem> KingdomEnumTable(Name) KINGDOM_ENUM_TABLE_BODY_(Name, LIST)

// Declares enum class Name : Type from LIST, with its name table, inside a class body. The access
// in force where it stands applies to the enumeration.
#define KINGDOM_ENUM_IN_CLASS(Name, Type, LIST)                                                      \
    enum class Name : Type { LIST(KINGDOM_ENUM_MEMBER_) };                                           \
    friend std::span<const ::kingdom::EnumItem> KingdomEnumTable(Name) KINGDOM_ENUM_TABLE_BODY_(Name, LIST)
