// NativeAbility: drawing, inheriting, the fortune text, the text form and the saved record of a talent pair.
#include "people/citizen/NativeAbility.h"

#include <array>

#include "core/resources/SystemTextExt.h"
#include "core/storage/SaveManager.h"
#include "core/util/EngineUtility.h"
#include "people/being/RecordText.h"

namespace kingdom {

// Draws a pair of talents, one value per parent, and turns it into text, a fortune or a two-byte
// record and back. An equal pair is broken on request by moving the mother's value one on, modulo
// 6, so 5 becomes 0. Neither reader checks values against the talents, so later steps must cope
// with larger ones.
NativeAbility::NativeAbility(bool rndNG)
{
    constexpr int32_t count = static_cast<int32_t>(Talent::Limit);
    mama = static_cast<uint8_t>(EngineUtility::RangeRandom(0, count));
    papa = static_cast<uint8_t>(EngineUtility::RangeRandom(0, count));
    if (rndNG && mama == papa) {
        mama = static_cast<uint8_t>((mama + 1) % count);
    }
}

std::optional<NativeAbility> NativeAbility::FromSaveString(std::string_view strSave)
{
    const std::optional<std::vector<uint8_t>> parts = RecordText::ParseByteList(strSave);
    // Parts after the second are ignored.
    if (!parts || parts->size() < 2) {
        return std::nullopt;
    }
    NativeAbility talent;
    talent.mama = (*parts)[0];
    talent.papa = (*parts)[1];
    return talent;
}

NativeAbility::Talent NativeAbility::RandomTalent() const
{
    // Draws 0 to 499 take the mother's value and 500 to 999 the father's, 500 each.
    return static_cast<Talent>(EngineUtility::RangeRandom(0, 1000) > 499 ? papa : mama);
}

std::optional<std::string> NativeAbility::GetFortuneString() const
{
    static constexpr std::array<SystemText, 6> texts{SystemText::FortuneAgility,  SystemText::FortuneStrength,
                                                     SystemText::FortuneSpirit,   SystemText::FortuneCharisma,
                                                     SystemText::FortuneLucky,    SystemText::FortuneAgriculture};
    const auto value = static_cast<size_t>(RandomTalent());
    // The table follows the order of Talent; a stored 6 or more would index past its end.
    if (value >= texts.size()) {
        return std::nullopt;
    }
    return SystemTextExt::GetText(texts[value]);
}

std::string NativeAbility::ToSaveString() const
{
    return std::to_string(mama) + "," + std::to_string(papa);
}

void NativeAbility::Save5792() const
{
    // Load5792 reads in this same order; changing one alone would swap the parents.
    SaveManager::Write(mama);
    SaveManager::Write(papa);
}

std::shared_ptr<NativeAbility> NativeAbility::Load5792()
{
    // The default constructor is private, so make_shared could not call it.
    std::shared_ptr<NativeAbility> talent(new NativeAbility());
    talent->mama = SaveManager::ReadByte();
    talent->papa = SaveManager::ReadByte();
    return talent;
}

} // namespace kingdom
