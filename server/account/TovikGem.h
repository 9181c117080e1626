// TovikGem: the class-wide keeper of the gem balance on the device; so far the balance the login answers set.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace kingdom {

class TovikGem {
public:
    // The key of the balance object in login and create answers.
    static constexpr std::string_view keyJson = "gem_data";

    // The balance, read as a signed integer.
    static int32_t GetGemCount() { return static_cast<int32_t>(gem); }
    // A login or create answer was applied since the last reset.
    static bool IsReady() { return isReady; }
    // Applies a login or create answer (none: the balance becomes 0).
    static void Login(const nlohmann::ordered_json* answer);
    // Balance 0 and not ready (the title screen on entry).
    static void ResetGemCache();
    // The retry of the gem records after a communication error: the gem records retry on their own,
    // so it has nothing to do.
    static void RetrySaveGem() {}

private:
    static inline uint32_t gem = 0;
    static inline bool isReady = false;
    static inline uint32_t item_id = 0;
    static inline int32_t change_val = 0;
    static inline std::string client_id;
};

} // namespace kingdom
