// AbstractWidget: the input gate, the alert handlers, sounds and the text services.
#include "ui/framework/root/AbstractWidget.h"

#include "core/media/AudioSystem.h"
#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "core/util/Utf16.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Gives widgets a shared gate for button input, default alert handlers that only play a sound, and
// text services for wrapping lines and checking typed names. A named message is looked up in this
// class's table first and falls through to the base component. IsNGWord drives the name check: it
// upper-cases the name and each list entry with ToUpper, then in English passes them to
// isNGWordEn, which asks IsLetter about the characters beside a hit. Since the comparison itself
// is case-sensitive, upper-casing has to come first.
bool AbstractWidget::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built once, on the first message, and shared by all widgets. The handlers are virtual, so a
    // derived widget's override runs without an entry of its own.
    static const engine::MessageTable<AbstractWidget> table{
        {"alertCloseButtonClick", [](AbstractWidget& w, const std::any&) { w.alertCloseButtonClick(); }},
        {"alertOKButtonClick", [](AbstractWidget& w, const std::any&) { w.alertOKButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || Component::HandleMessage(name, argument);
}

bool AbstractWidget::isEnableButtons() const
{
    if (!WorldData::IsSceneAreaOrDungeon(EnumUtility::ToString(WorldData::LoadCurrentAreaName()))) {
        return true;
    }
    if (WorldData::IsSkipping()) {
        return false;
    }
    // A missing player does not block the buttons, and neither does a missing game system below.
    if (HumanData* player = WorldData::PlayerData(); player && player->IsWorkingMotion()) {
        return false;
    }
    if (GameSystem* gs = GameSystem::Instance(); gs && gs->IsNowFade()) {
        return false;
    }
    return true;
}

void AbstractWidget::alertCloseButtonClick() { playSE("se_cancel"); }

void AbstractWidget::alertOKButtonClick() { playSE("se_ok"); }

AbstractRoot* AbstractWidget::Root() { return AbstractRoot::Find(); }

HumanData* AbstractWidget::playerData() { return WorldData::PlayerData(); }

void AbstractWidget::playSE(std::string_view fileName)
{
    if (GameSystem* gs = GameSystem::Instance()) {
        if (AudioSystem* audio = gs->AudioManager()) {
            audio->PlaySE(fileName);
        }
    }
}

std::optional<std::string> AbstractWidget::GetKinsokuText(std::optional<std::string_view> text, int32_t width,
                                                          int32_t fontSize)
{
    if (!text || text->empty()) {
        return std::nullopt;
    }
    if (LanguageSettings::IsEnglish()) {
        return std::string(*text);
    }
    return EngineUtility::GetKinsokuText(text, width, fontSize);
}

std::optional<std::string> AbstractWidget::GetKinsokuText(const engine::UILabel* label,
                                                          std::optional<std::string_view> text)
{
    if (!label) {
        return std::nullopt;
    }
    return GetKinsokuText(text, label->Width(), label->FontSize());
}

std::u16string AbstractWidget::ToUpper(std::u16string_view text)
{
    std::u16string out(text);
    for (char16_t& c : out) {
        // Lower and upper case lie 0x20 apart here: 0xE0 becomes 0xC0. 0xF7 is the division sign,
        // which would turn into the multiplication sign, and 0xFF is left out because its capital
        // lies outside Latin-1.
        if ((c >= u'a' && c <= u'z') || (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7)) {
            c = static_cast<char16_t>(c - 0x20);
        } else if (c >= 0xFF41 && c <= 0xFF5A) { // full-width latin
            c = static_cast<char16_t>(c - 0x20);
        }
    }
    return out;
}

bool AbstractWidget::IsLetter(char16_t c)
{
    if (c < 0x80) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    }
    if (c < 0x100) {
        // The two ordinal signs and the micro sign count as letters; the multiplication and
        // division signs inside the letter range do not.
        return c == 0xAA || c == 0xB5 || c == 0xBA || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
    }
    // Punctuation, symbols and digits of the general and CJK blocks are no letters; the scripts are.
    if ((c >= 0x2000 && c <= 0x2BFF) || (c >= 0x3000 && c <= 0x3004) || (c >= 0x3008 && c <= 0x3020) ||
        c == 0x30FB || (c >= 0xFF00 && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFF65) ||
        Utf16::IsSurrogate(c) || (c >= 0xE000 && c <= 0xF8FF)) {
        // A surrogate half is no letter, so an emoji beside a word ends it just as a space does.
        return false;
    }
    return true;
}

bool AbstractWidget::isNGWordEn(std::string_view text, std::string_view entry)
{
    const std::u16string t = Utf16::ToUtf16(text);
    const std::u16string e = Utf16::ToUtf16(entry);
    // An empty entry would be found at every position, so it is ruled out before the search.
    if (e.empty()) {
        return false;
    }
    // The search goes on after a rejected hit, because a later one may stand alone. With entry
    // "CAT" in "CATS CAT", the hit at 0 is followed by "S" and fails; the hit at 5 follows a space
    // and ends the text, so the result is true.
    for (size_t pos = t.find(e); pos != std::u16string::npos; pos = t.find(e, pos + 1)) {
        const bool startsWord = pos == 0 || !IsLetter(t[pos - 1]);
        const size_t end = pos + e.size();
        const bool endsWord = end == t.size() || !IsLetter(t[end]);
        if (startsWord && endsWord) {
            return true;
        }
    }
    return false;
}

bool AbstractWidget::IsNGWord(std::optional<std::string_view> text)
{
    // Empty text passes before the list is loaded, so even a missing list does not forbid it.
    if (!text || text->empty()) {
        return false;
    }
    const std::u16string upper = ToUpper(Utf16::ToUtf16(*text));
    const auto lines = ResourceLoad::Textlines(LanguageSettings::GetResourceFileName({}, "NGWord", {}));
    if (!lines) {
        return true;
    }
    const bool english = LanguageSettings::IsEnglish();
    const std::string upperText = Utf16::ToUtf8(upper);
    for (const std::string& line : *lines) {
        // A blank line must be skipped: outside English, find with an empty entry succeeds at 0
        // and would forbid every name.
        if (line.empty()) {
            continue;
        }
        const std::u16string entry = ToUpper(Utf16::ToUtf16(line));
        // Outside English any substring counts, so entry "CAT" forbids "CATS" there but not in
        // English.
        if (english ? isNGWordEn(upperText, Utf16::ToUtf8(entry)) : upper.find(entry) != std::u16string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace kingdom
