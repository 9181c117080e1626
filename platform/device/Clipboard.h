// The device clipboard, held in memory on the desktop.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Clipboard {
public:
    // Replaces the primary clip with a plain text.
    static void SetText(std::string_view text);
    static std::string Text();
    // Empty again.
    static void Reset();
};

} // namespace engine
