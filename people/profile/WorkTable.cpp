// WorkTable: the strict decimal parse of the work tables' values.
#include "people/profile/WorkTable.h"

#include <charconv>

#include "core/util/Utf16.h"

namespace kingdom {

// Trims the blanks, takes off one leading plus and lets std::from_chars convert the rest, refusing
// any leftover such as the x of 12x.
std::optional<int32_t> WorkTable::ParseDecimal(std::string_view text)
{
    text = Utf16::Trim(text);
    if (!text.empty() && text.front() == '+') {
        // from_chars accepts a minus but no plus; without the next check, +-1 would pass as -1.
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace kingdom
