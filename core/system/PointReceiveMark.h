// The point-receive mark sent with the next world save upload, kept in the preference store ("enable7748").
#pragma once

#include <string_view>

namespace kingdom {

class PointReceiveMark {
public:
    static constexpr std::string_view KeyPointReceive = "enable7748";

    // Stores "true" and flushes the store.
    static void Enable();
    // True when the stored text is neither missing nor empty.
    static bool Test();
    // Stores "false", then deletes the key, and flushes the store.
    static void Clear();
};

} // namespace kingdom
