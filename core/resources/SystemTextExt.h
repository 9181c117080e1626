// SystemTextExt: the texts of the system text ids in the current language, from its text table.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/resources/LookupCaller.h"
#include "core/resources/SystemText.h"

namespace kingdom {

class SystemTextExt {
public:
    // The text of the id in the current language; nullopt when the table lacks it (or holds no
    // text for it), or when the table cannot be read. Such a miss is told once (LookupMisses).
    static std::optional<std::string> GetText(SystemText id,
                                              LookupCaller where = {});

    // GetText's text for a scan that asks which ids have a text (a road's word lists): an id
    // without one is its answer, not a miss, and is not told.
    static std::optional<std::string> FindText(SystemText id);

    // GetText's text, or an empty text where GetText has none.
    static std::string Text(SystemText id, LookupCaller where = {});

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
