// The record of opened addresses.
#include "platform/device/UrlOpener.h"

namespace engine {

namespace {
// Keeps the last opened address and a running count for the whole process, until Reset clears
// both.
struct Opened {
    std::string last;
    int count = 0;
};

Opened& State()
{
    static Opened opened;
    return opened;
}
} // namespace

bool UrlOpener::Open(std::string_view url)
{
    if (url.empty()) {
        return false;
    }
    // Stored as a copy, because the view's text may not outlive the call.
    State().last = std::string(url);
    ++State().count;
    return true;
}

std::string UrlOpener::LastOpened() { return State().last; }

int UrlOpener::OpenCount() { return State().count; }

void UrlOpener::Reset() { State() = Opened{}; }

} // namespace engine
