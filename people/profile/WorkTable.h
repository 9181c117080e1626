// WorkTable: reads a design table that maps work-type names to decimal integers given as JSON strings.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>
#include <tsl/ordered_map.h>

#include "core/resources/ResourceLoad.h"
#include "core/util/EnumUtility.h"

namespace kingdom {

// The shared reader of FatigueData and JobPointData. A key names a member of the type (an unknown
// name counts as the first member, as enumeration parsing gives it); a later key of the same member
// replaces an earlier one. A value that is not a string holding a decimal integer is skipped.
class WorkTable {
public:
    WorkTable() = delete;

    template <NamedEnum E>
    static tsl::ordered_map<E, int32_t> Read(std::string_view resourceName)
    {
        tsl::ordered_map<E, int32_t> table;
        const std::optional<nlohmann::ordered_json> json = ResourceLoad::Json(resourceName);
        if (!json) {
            return table;
        }
        for (auto it = json->begin(); it != json->end(); ++it) {
            if (!it->is_string()) {
                continue;
            }
            const std::optional<int32_t> value = ParseDecimal(it->template get_ref<const std::string&>());
            if (!value) {
                continue;
            }
            table.insert_or_assign(EnumUtility::Parse<E>(it.key()), *value);
        }
        return table;
    }

    // A decimal integer in the 32-bit range, with an optional sign and surrounding blanks.
    static std::optional<int32_t> ParseDecimal(std::string_view text);
};

} // namespace kingdom
