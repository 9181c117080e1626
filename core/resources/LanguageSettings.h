// LanguageSettings: the game's language and the per-language form of resource names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"

namespace kingdom {

#define KINGDOM_LANGUAGES(X) X(Japanese, 0) X(English, 1)
KINGDOM_ENUM(Languages, int32_t, KINGDOM_LANGUAGES)
#undef KINGDOM_LANGUAGES

class LanguageSettings {
public:
    // English from the start of the run; the game itself never changes it.
    static Languages CurrentLanguage() { return currentLanguage; }
    static void SetCurrentLanguage(Languages language) { currentLanguage = language; }

    static bool IsJapanese() { return currentLanguage == Languages::Japanese; }
    static bool IsEnglish() { return currentLanguage == Languages::English; }

    // "_jp" for Japanese, "_en" for any other value.
    static std::string_view ResourceFooter();
    // "jp/" for Japanese, "en/" for any other value.
    static std::string_view ResourceFolder();

    // dir + filename + opt + ResourceFooter(); an empty dir or opt adds nothing.
    static std::string GetResourceFileName(std::string_view dir, std::string_view filename, std::string_view opt);

private:
    static Languages currentLanguage;
};

} // namespace kingdom
