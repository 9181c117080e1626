// Opening an address outside the game (browser, store page, mail composer); the desktop records it.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class UrlOpener {
public:
    // Hands the address to the system; false, recording nothing, for an empty one.
    static bool Open(std::string_view url);
    // The last address opened; empty when none was.
    static std::string LastOpened();
    static int OpenCount();
    static void Reset();
};

} // namespace engine
