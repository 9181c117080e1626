// The desktop stand-in of the games-platform sign-in service: never signed in, busy only when a test says so.
#pragma once

#include <string>

namespace engine {

class GamesSignIn {
public:
    // An authentication is running; false unless a test sets it.
    static bool IsBusy();
    static void SetBusy(bool busy);
    // The signed-in player's id: always empty, nobody signs in on this platform.
    static std::string PlayerId();
    static void Reset();
};

} // namespace engine
