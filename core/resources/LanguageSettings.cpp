// LanguageSettings: language suffixes and folders of per-language resources.
#include "core/resources/LanguageSettings.h"

namespace kingdom {

// Picks a resource's language suffix or folder from one process-wide language value, read afresh
// at each call, so a change of language shows only in names built afterwards.
Languages LanguageSettings::currentLanguage = Languages::English;

std::string_view LanguageSettings::ResourceFooter() { return IsJapanese() ? "_jp" : "_en"; }

std::string_view LanguageSettings::ResourceFolder() { return IsJapanese() ? "jp/" : "en/"; }

std::string LanguageSettings::GetResourceFileName(std::string_view dir, std::string_view filename, std::string_view opt)
{
    std::string name;
    // Three characters are the length of either suffix.
    name.reserve(dir.size() + filename.size() + opt.size() + 3);
    name.append(dir).append(filename).append(opt).append(ResourceFooter());
    return name;
}

} // namespace kingdom
