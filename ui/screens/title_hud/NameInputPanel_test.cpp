// Tests of the name rules: cleaning, the empty and length limits, symbols, allowed characters, widened katakana and forbidden words, each with its text.
#include "ui/screens/title_hud/NameInputPanel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/resources/LanguageSettings.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "people/NameData.h"
#include "testing/UiFixture.h"

namespace kingdom::name_input_panel_test {
namespace {

// Runs the two name checks over tables of inputs, comparing both the returned name and the error
// text, and then runs the character rules over the built-in name lists. Expected texts are looked
// up through SystemTextExt, so the tables do not depend on their wording. The language is a
// process-wide setting that the character tests switch and put back to English at their end.
class ItemNameTest : public testing::UiFixture {};

TEST_F(ItemNameTest, CleansAndNamesTheFirstBrokenRule)
{
    auto errorText = [](SystemText id) { return SystemTextExt::GetText(id); };
    // The 12 is written out instead of taken from ItemNameLimit, so a changed limit shows up here
    // as a failure.
    const std::optional<std::string> limit =
        StringExt::FormatText(SystemTextExt::GetText(SystemText::NameInputErrorLimitOver).value_or(""), {"12"});
    struct Case {
        std::optional<std::string> input;
        std::string cleaned;
        std::optional<std::string> err;
    };
    // The two alphabet rows sit on either side of the limit: 12 letters pass, 13 are refused, and
    // the long name still comes back uncut.
    const Case cases[] = {
        {"  Lucky\nHat ", "LuckyHat", std::nullopt},
        {"abcdefghijkl", "abcdefghijkl", std::nullopt},
        {"abcdefghijklm", "abcdefghijklm", limit},
        {"   ", "", errorText(SystemText::NameInputErrorEmpty)},
        {std::nullopt, "", errorText(SystemText::NameInputErrorEmpty)},
        {"Hat;", "Hat;", errorText(SystemText::NameInputErrorSymbol)},
        {"a shit hat", "a shit hat", errorText(SystemText::NameInputErrorNGWord)},
        {"Assassin Cap", "Assassin Cap", std::nullopt}, // a forbidden word only as a whole word
    };
    for (const Case& c : cases) {
        // Starts with a leftover error, so an accepted name passes only if the check clears it.
        std::optional<std::string> err = std::string("stale");
        EXPECT_EQ(NameInputPanel::CheckItemName(c.input, err), c.cleaned) << c.input.value_or("(none)");
        EXPECT_EQ(err, c.err) << c.input.value_or("(none)");
    }
    // A missing text would give nullopt, which in the table means accepted; this makes sure the
    // rows for empty names expected a real text.
    ASSERT_TRUE(errorText(SystemText::NameInputErrorEmpty).has_value());
}

TEST_F(ItemNameTest, CharacterNamesKeepToTheLanguagesLimitAndAllowedCharacters)
{
    // The expected error: a text id, or the limit text with its number; none for neither.
    struct Err {
        std::optional<SystemText> id;
        int32_t limit = 0;
    };
    // Rows hold ids and numbers instead of finished texts, because the text can only be looked up
    // once the row's language is set.
    auto errorText = [](SystemText id) { return Err{id, 0}; };
    auto limitText = [](int32_t n) { return Err{std::nullopt, n}; };
    const Err none;
    struct Case {
        Languages language;
        std::optional<std::string> input;
        std::string cleaned;
        Err err;
    };
    // The limit differs by language: 10 letters pass in English and 11 do not, while seven
    // full-width letters already break the Japanese limit of 6.
    const Case cases[] = {
        {Languages::English, " Ann\na ", "Anna", none},
        {Languages::English, "Abcdefghij", "Abcdefghij", none},
        {Languages::English, "Abcdefghijk", "Abcdefghijk", limitText(10)},
        {Languages::English, "\n ", "", errorText(SystemText::NameInputErrorEmpty)},
        {Languages::English, std::nullopt, "", errorText(SystemText::NameInputErrorEmpty)},
        {Languages::English, "An;na", "An;na", errorText(SystemText::NameInputErrorInvalidCharacter)},
        {Languages::English, "shit", "shit", errorText(SystemText::NameInputErrorNGWord)},
        {Languages::Japanese, "\xEF\xBD\xB1\xEF\xBE\x9D\xEF\xBE\x85", "\xE3\x82\xA2\xE3\x83\xB3\xE3\x83\x8A", none},
        // Seven half-width units widen into four characters before the limit of 6 is measured.
        {Languages::Japanese, "\xEF\xBD\xB6\xEF\xBE\x9E\xEF\xBD\xB6\xEF\xBE\x9E\xEF\xBD\xB6\xEF\xBE\x9E\xEF\xBD\xB1",
         "\xE3\x82\xAC\xE3\x82\xAC\xE3\x82\xAC\xE3\x82\xA2", none},
        {Languages::Japanese, "\xE3\x82\xA2\xE3\x82\xA2\xE3\x82\xA2\xE3\x82\xA2\xE3\x82\xA2\xE3\x82\xA2\xE3\x82\xA2",
         "\xE3\x82\xA2\xE3\x82\xA2\xE3\x82\xA2\xE3\x82\xA2\xE3\x82\xA2\xE3\x82\xA2\xE3\x82\xA2", limitText(6)},
    };
    for (const Case& c : cases) {
        // Must come before both the expected text and the check, as the two have to be made under
        // the same language.
        LanguageSettings::SetCurrentLanguage(c.language);
        std::optional<std::string> expected;
        // Neither an id nor a limit leaves expected empty, which stands for an accepted name.
        if (c.err.id) {
            expected = SystemTextExt::GetText(*c.err.id).value_or("");
        } else if (c.err.limit != 0) {
            expected = StringExt::FormatText(SystemTextExt::GetText(SystemText::NameInputErrorLimitOver).value_or(""),
                                             {std::to_string(c.err.limit)});
        }
        std::optional<std::string> err = std::string("stale");
        EXPECT_EQ(NameInputPanel::CheckCharacterName(c.input, err), c.cleaned) << c.input.value_or("(none)");
        EXPECT_EQ(err, expected) << c.input.value_or("(none)");
    }
    // The loop uses EXPECT, which does not leave the function, so this line is reached even after
    // a failed row and later tests start in English.
    LanguageSettings::SetCurrentLanguage(Languages::English);
}

// The automatic character creation draws from these lists; a drawn name the rules refuse would
// stop the creation at an error alert.
TEST_F(ItemNameTest, EveryNameTheListsCanDrawPassesTheCharacterNameRules)
{
    for (const Languages language : {Languages::English, Languages::Japanese}) {
        LanguageSettings::SetCurrentLanguage(language);
        for (const char* file : {"NameMale", "NameFemale", "NameFamily"}) {
            const std::vector<std::string> names = NameData::loader(file);
            // An empty list would let the loop below pass without checking a single name.
            EXPECT_FALSE(names.empty()) << file;
            for (const std::string& name : names) {
                std::optional<std::string> err;
                // The returned name is ignored; only err tells whether the name was refused.
                NameInputPanel::CheckCharacterName(name, err);
                EXPECT_FALSE(err.has_value()) << file << " " << name << ": " << err.value_or("");
            }
        }
    }
    LanguageSettings::SetCurrentLanguage(Languages::English);
}

} // namespace
} // namespace kingdom::name_input_panel_test
