// StringExt: small text helpers used by the input screens.
#pragma once

#include <string>
#include <string_view>

namespace kingdom {

class StringExt {
public:
    // The text without any carriage return or line feed (an empty text stays empty).
    static std::string CutCR(std::string_view s);
};

} // namespace kingdom
