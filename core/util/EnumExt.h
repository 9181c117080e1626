// EnumExt: the quiet enumeration parse that reports success instead of recording an error.
#pragma once

#include <string_view>

#include "core/util/EnumUtility.h"

namespace kingdom {

class EnumExt {
public:
    // Parses like EnumUtility::Parse without touching its error. True only when the text parsed
    // and the value is a declared member; a number with no member gives false with wd holding the
    // number; a text that does not parse gives false with wd the zero value.
    template <NamedEnum E>
    static bool TryParse(std::string_view s, E& wd)
    {
        const EnumUtility::TableView& view = EnumUtility::View<E>();
        std::optional<uint64_t> bits = EnumUtility::ParseBits(view, s);
        if (!bits) {
            wd = E{};
            return false;
        }
        wd = enum_detail::FromBits<E>(*bits);
        return EnumUtility::FindValue(view, *bits) != nullptr;
    }
};

} // namespace kingdom
