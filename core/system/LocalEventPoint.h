// The player's points in the running limited event, kept in the preference store ("event_id", "event_point", "event_option").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kingdom {

class LocalEventPoint {
public:
    static constexpr std::string_view localKeyEventId = "event_id";
    static constexpr std::string_view localKeyEventV1 = "event_point";
    static constexpr std::string_view localKeyEventV2 = "event_option";

    // With a limited event running: stores its id and the points, sets the option (deletes it when
    // opt is empty) and flushes the store. Nothing without a running event.
    static void Save(int32_t totalPoint, std::string_view opt);
    // The stored points when they belong to the running event, else 0.
    static int32_t Load();
    // The stored option ("" when none) when the points belong to the running event, else nullopt.
    static std::optional<std::string> LoadOption();
    // Deletes the three keys and flushes the store.
    static void Reset();

private:
    // The id of the limited event running now, nullopt when none.
    static std::optional<int32_t> RunningEventId();
    static bool IsStoredForRunningEvent();
};

} // namespace kingdom
