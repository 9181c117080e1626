// IsWebAddress: whether a text from outside (a server row, a page) is an http(s) address that may be opened in the browser.
#pragma once

#include <string_view>

namespace kingdom {

inline bool IsWebAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

} // namespace kingdom
