// StringExt: line-end removal for single-line inputs.
#include "core/util/StringExt.h"

namespace kingdom {

std::string StringExt::CutCR(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c != '\r' && c != '\n') {
            out.push_back(c);
        }
    }
    return out;
}

} // namespace kingdom
