// How far the last server save came, kept by member name in the preference store ("server_condition").
#pragma once

#include <cstdint>
#include <string_view>

#include "core/util/EnumTable.h"

namespace kingdom {

#define KINGDOM_SERVER_SAVE_CONDITION(X) \
    X(Unknown, 0) X(LocalSaving, 1) X(ServerSaving, 2) X(Finished, 3) X(AddPointStart, 4) X(AddPointEnd, 5)
KINGDOM_ENUM(ServerSaveCondition, int32_t, KINGDOM_SERVER_SAVE_CONDITION)
#undef KINGDOM_SERVER_SAVE_CONDITION

class ServerSaveConditionRecord {
public:
    static constexpr std::string_view keyServerCondition = "server_condition";

    // Stores the member name and flushes the store.
    static void Change(ServerSaveCondition condition);
    // Unknown when missing or empty; a text that names no member gives the first member, Unknown.
    static ServerSaveCondition Get();
    // Deletes the key and flushes the store.
    static void Reset();
};

} // namespace kingdom
