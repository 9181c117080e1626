// The warning for a row of a server answer that its reader skipped (user tables, mails, master tables).
#pragma once

#include <string>
#include <string_view>

#include "platform/codec/Json.h"
#include "platform/engine/Debug.h"

namespace kingdom {

// Logs a skipped row, naming the answer, the row's key and, when one is of the wrong type, the field
// (the server sends every value of a row as a text; a user row's name may be null).
inline void LogSkippedRow(std::string_view answer, std::string_view key, const engine::JsonValue& row)
{
    std::string why = "it does not read";
    if (!row.is_object()) {
        why = "it is not an object";
    } else {
        for (auto it = row.begin(); it != row.end(); ++it) {
            if (!it->is_string() && !it->is_null()) {
                const char* kind = it->is_object() ? "an object" : it->is_array() ? "a list" : it->is_boolean() ? "true or false" : "a number";
                why = "field \"" + it.key() + "\" is " + kind + ", not a text";
                break;
            }
        }
    }
    engine::Debug::LogWarning(std::string(answer) + ": row \"" + std::string(key) + "\" skipped: " + why);
}

} // namespace kingdom
