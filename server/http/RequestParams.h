// RequestParams: the parameters of a server request, text to text (or null), kept in insertion order.
#pragma once

#include <optional>
#include <string>

#include <tsl/ordered_map.h>

namespace kingdom {

// The order of insertion is the order of the members in the JSON body the server receives.
using RequestParams = tsl::ordered_map<std::string, std::optional<std::string>>;

} // namespace kingdom
