// The clipboard's text.
#include "platform/device/Clipboard.h"

namespace engine {

namespace {
// Keeps one text for the whole process; SetText replaces it and Text returns a copy.
std::string& Clip()
{
    static std::string clip;
    return clip;
}
} // namespace

void Clipboard::SetText(std::string_view text) { Clip() = std::string(text); }

std::string Clipboard::Text() { return Clip(); }

void Clipboard::Reset() { Clip().clear(); }

} // namespace engine
