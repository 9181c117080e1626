// NameData: reading the name lists and drawing names that are not in use yet.
#include "people/being/NameData.h"

#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/util/EngineUtility.h"
#include "core/util/Utf16.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Draws random names from lists that are read on first need and then kept in static slots. Name()
// and Family() pick a slot, list() fills it through loader() if it is unset, and draw() repeats
// rndName() while the world reports the name as used. A list that cannot be had passes down this
// chain as null and comes out as nullopt. The slots do not record their language, so after a
// language change the old names keep coming until Reset().
std::vector<std::string> NameData::loader(std::string_view fname)
{
    std::vector<std::string> names;
    const std::optional<std::vector<std::string>> lines =
        ResourceLoad::Textlines(LanguageSettings::GetResourceFileName("", fname, ""));
    if (!lines) {
        return names;
    }
    for (const std::string& line : *lines) {
        const std::string_view trimmed = Utf16::Trim(line);
        if (!trimmed.empty()) {
            names.push_back(FitRecordText(trimmed));
        }
    }
    return names;
}

std::optional<std::string> NameData::rndName(const std::vector<std::string>* list)
{
    if (!list || list->empty()) {
        return std::nullopt;
    }
    // The size itself is passed as the upper bound; an index outside the list is turned away below
    // instead of being read.
    const int32_t index = EngineUtility::RangeRandom(0, static_cast<int32_t>(list->size()));
    if (index < 0 || static_cast<size_t>(index) >= list->size()) {
        return std::nullopt;
    }
    return (*list)[static_cast<size_t>(index)];
}

const std::vector<std::string>* NameData::list(std::optional<std::vector<std::string>>& slot, std::string_view fname)
{
    if (!slot) {
        std::vector<std::string> names = loader(fname);
        if (names.empty()) {
            return nullptr;
        }
        slot = std::move(names);
    }
    // The pointer leads into the static slot itself, so it holds only until Reset() clears that
    // slot.
    return &*slot;
}

template <class IsUsed>
std::optional<std::string> NameData::draw(const std::vector<std::string>* names, int32_t maxDraws, IsUsed isUsed)
{
    std::optional<std::string> name = rndName(names);
    // The first draw is already made, so the count starts at 1. With maxDraws 32, up to 31 names
    // are checked and the 32nd is returned unchecked.
    for (int32_t draws = 1; name && draws < maxDraws && isUsed(*name); ++draws) {
        name = rndName(names);
    }
    return name;
}

std::optional<std::string> NameData::Name(ProfileData::SexCode sex)
{
    const std::vector<std::string>* names = nullptr;
    if (sex == ProfileData::SexCode::Male) {
        names = list(listNameMale, "NameMale");
    } else if (sex == ProfileData::SexCode::Female) {
        names = list(listNameFemale, "NameFemale");
    } else {
        return std::nullopt;
    }
    return draw(names, 32, [](const std::string& n) { return WorldData::IsAlreadyUsedFirstName(n); });
}

std::optional<std::string> NameData::Family()
{
    return draw(list(listNameFamily, "NameFamily"), 16,
                [](const std::string& n) { return WorldData::IsAlreadyUsedFamilyName(n); });
}

std::string NameData::FitRecordText(std::string_view text)
{
    if (text.size() <= MaxTextBytes) {
        return std::string(text);
    }
    // text[cut] is the first byte left out: if it continues a character, that character began
    // earlier and has to go as a whole.
    size_t cut = MaxTextBytes;
    // Step back over continuation bytes so that no character is split.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return std::string(text.substr(0, cut));
}

void NameData::Reset()
{
    listNameMale.reset();
    listNameFemale.reset();
    listNameFamily.reset();
}

} // namespace kingdom
