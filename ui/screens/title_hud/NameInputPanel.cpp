// NameInputPanel: the character and item name rules.
#include "ui/screens/title_hud/NameInputPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "core/util/Utf16.h"
#include "ui/framework/controls/AtlasManager.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/WorldData.h"

namespace kingdom {

namespace {

// Trimmed at both ends, then without any line feed.
std::string cleaned(std::optional<std::string_view> input)
{
    // A line feed is dropped, not turned into a space: "  Lucky\nHat " gives "LuckyHat".
    std::string name(Utf16::Trim(input.value_or("")));
    std::erase(name, '\n');
    return name;
}

// Every character has a glyph in the font of the slot; true without a root or font manager.
bool drawable(const std::string& name, FontType type)
{
    AbstractRoot* root = AbstractRoot::Find();
    const AtlasManager* fonts = root ? root->GetAtlasManager() : nullptr;
    return !fonts || fonts->CheckBmFontId(name, type);
}

} // namespace

// The else-if chain keeps only the first broken rule, so its order decides which text the player
// sees. The cleaned name comes back even when it is refused, so callers must look at err and not
// at the result.
std::string NameInputPanel::CheckItemName(std::optional<std::string_view> inputName, std::optional<std::string>& err)
{
    // Clears what an earlier call may have left, since an accepted name sets nothing below.
    err.reset();
    const std::string name = cleaned(inputName);
    if (name.empty()) {
        err = SystemTextExt::Text(SystemText::NameInputErrorEmpty);
    } else if (Utf16::Length(name) > ItemNameLimit) {
        err = StringExt::FormatText(SystemTextExt::Text(SystemText::NameInputErrorLimitOver), {std::to_string(ItemNameLimit)});
    } else if (EngineUtility::IsContainsSymbol(name)) {
        err = SystemTextExt::Text(SystemText::NameInputErrorSymbol);
    } else if (IsNGWord(name)) {
        err = SystemTextExt::Text(SystemText::NameInputErrorNGWord);
    } else if (!drawable(name, FontType::Area)) {
        err = SystemTextExt::Text(SystemText::NameInputErrorSymbol);
    }
    return name;
}

// Follows the order of CheckItemName, but the name may change once more after cleaning, so callers
// should keep the returned name and not their input.
std::string NameInputPanel::CheckCharacterName(std::optional<std::string_view> inputName, std::optional<std::string>& err)
{
    err.reset();
    std::string name = cleaned(inputName);
    if (name.empty()) {
        err = SystemTextExt::Text(SystemText::NameInputErrorEmpty);
        return name;
    }
    // Widened before measuring, because a half-width voiced letter takes two units, the letter and
    // its mark, and becomes one: ｶﾞ counts 2, ガ counts 1.
    if (EngineUtility::IsKatakanaHalf(name)) {
        name = EngineUtility::ToKatakanaFromKatakanaHalf(name);
    }
    const int32_t limit = WorldData::CharacterNameLimit();
    // A name exactly as long as the limit passes; the same limit fills the number in the error
    // text.
    if (Utf16::Length(name) > limit) {
        err = StringExt::FormatText(SystemTextExt::Text(SystemText::NameInputErrorLimitOver), {std::to_string(limit)});
    } else if (!EngineUtility::TestCharacterNameCode(name)) {
        err = SystemTextExt::Text(SystemText::NameInputErrorInvalidCharacter);
    } else if (IsNGWord(name)) {
        err = SystemTextExt::Text(SystemText::NameInputErrorNGWord);
    } else if (!drawable(name, FontType::Name)) {
        err = SystemTextExt::Text(SystemText::NameInputErrorInvalidCharacter);
    }
    return name;
}

} // namespace kingdom
