// NameData: random given and family names drawn from the per-language name lists, and the fit of a name into a record.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "people/profile/ProfileData.h"

namespace kingdom {

// Static only. The lists are read from the text resources "NameMale", "NameFemale" and
// "NameFamily" in the current language on first use and kept; a list that could not be read is
// looked for again next time.
class NameData {
public:
    // Longest UTF-8 form of a name or note a record holds.
    static constexpr size_t MaxTextBytes = 255;

    // A random given name for the sex that no citizen bears yet, as far as 32 draws allow (the
    // last draw is returned even when in use); none for Unknown or without a list.
    static std::optional<std::string> Name(ProfileData::SexCode sex);
    // A random family name that no citizen bears yet, as far as 16 draws allow.
    static std::optional<std::string> Family();

    // The non-empty lines (trimmed) of the text resource in the current language; empty when the
    // resource is missing.
    static std::vector<std::string> loader(std::string_view fname);
    // A uniformly drawn entry; none for a missing or empty list.
    static std::optional<std::string> rndName(const std::vector<std::string>* list);

    // The text cut to at most MaxTextBytes bytes at a character boundary.
    static std::string FitRecordText(std::string_view text);

    // Forgets the lists read so far (a language change, tests).
    static void Reset();

private:
    static const std::vector<std::string>* list(std::optional<std::vector<std::string>>& slot, std::string_view fname);
    template <class IsUsed>
    static std::optional<std::string> draw(const std::vector<std::string>* names, int32_t maxDraws, IsUsed isUsed);

    static inline std::optional<std::vector<std::string>> listNameMale;
    static inline std::optional<std::vector<std::string>> listNameFemale;
    static inline std::optional<std::vector<std::string>> listNameFamily;
};

} // namespace kingdom
