// NameInputPanel: the item name rule.
#include "ui/screens/title_hud/NameInputPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "core/util/Utf16.h"
#include "ui/framework/controls/AtlasManager.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

namespace {

// Trimmed at both ends, then without any line feed.
std::string cleaned(std::optional<std::string_view> input)
{
    std::string name(Utf16::Trim(input.value_or("")));
    std::erase(name, '\n');
    return name;
}

std::string text(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }

} // namespace

std::string NameInputPanel::CheckItemName(std::optional<std::string_view> inputName, std::optional<std::string>& err)
{
    err.reset();
    const std::string name = cleaned(inputName);
    if (name.empty()) {
        err = text(SystemText::NameInputErrorEmpty);
    } else if (Utf16::Length(name) > ItemNameLimit) {
        err = StringExt::FormatText(text(SystemText::NameInputErrorLimitOver), {std::to_string(ItemNameLimit)});
    } else if (EngineUtility::IsContainsSymbol(name)) {
        err = text(SystemText::NameInputErrorSymbol);
    } else if (IsNGWord(name)) {
        err = text(SystemText::NameInputErrorNGWord);
    } else if (AbstractRoot* root = AbstractRoot::Find()) {
        const AtlasManager* fonts = root->GetAtlasManager();
        if (fonts && !fonts->CheckBmFontId(name, FontType::Area)) {
            err = text(SystemText::NameInputErrorSymbol);
        }
    }
    return name;
}

} // namespace kingdom
