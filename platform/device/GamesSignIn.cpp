// The sign-in service's busy flag.
#include "platform/device/GamesSignIn.h"

namespace engine {

namespace {
bool& Busy()
{
    static bool busy = false;
    return busy;
}
} // namespace

bool GamesSignIn::IsBusy() { return Busy(); }

void GamesSignIn::SetBusy(bool busy) { Busy() = busy; }

std::string GamesSignIn::PlayerId() { return {}; }

void GamesSignIn::Reset() { Busy() = false; }

} // namespace engine
