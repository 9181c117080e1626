// SystemTextExt: the texts of the system text ids in the current language, from its text table.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/resources/SystemText.h"

namespace kingdom {

class SystemTextExt {
public:
    // The text of the id in the current language; nullopt when the table lacks it or holds an
    // empty text for it, or when the table cannot be read.
    static std::optional<std::string> GetText(SystemText id);

    // GetText's text, or an empty text where GetText has none.
    static std::string Text(SystemText id);

    // Texts put together as one title ("Farmers" and "Events"): in English one blank goes between
    // two texts where neither brings its own (a suffix text such as " roster" does); in Japanese
    // they are joined as they are. Empty texts are left out.
    static std::string JoinWords(std::initializer_list<std::string> texts);

    // True when text is a member name (exact letter case) or the decimal value of a declared
    // member; id is then that member, else SystemText::None.
    static bool tryParse(std::string_view text, SystemText& id);

    // Forgets the texts read so far; the next GetText reads the table again (a language change,
    // a different resource folder).
    static void ClearCache();
};

} // namespace kingdom
