// Tests of LanguageSettings: the language and the per-language resource names.
#include "core/resources/LanguageSettings.h"

#include <gtest/gtest.h>

namespace kingdom::language_settings_test {
namespace {

// Checks resource names under the starting language, then under Japanese and a value outside the
// enum. The language is static state that the tests share, so the first test holds only while
// nothing earlier in the process has changed it.
TEST(LanguageSettingsTest, EnglishFromTheStartWithItsSuffixAndFolder)
{
    EXPECT_EQ(LanguageSettings::CurrentLanguage(), Languages::English);
    EXPECT_TRUE(LanguageSettings::IsEnglish());
    EXPECT_FALSE(LanguageSettings::IsJapanese());
    EXPECT_EQ(LanguageSettings::ResourceFooter(), "_en");
    EXPECT_EQ(LanguageSettings::ResourceFolder(), "en/");
    EXPECT_EQ(LanguageSettings::GetResourceFileName("", "SystemText", ""), "SystemText_en");
    EXPECT_EQ(LanguageSettings::GetResourceFileName("Texture/", "now_loading", "_s"), "Texture/now_loading_s_en");
}

TEST(LanguageSettingsTest, JapaneseAndAnyOtherValue)
{
    LanguageSettings::SetCurrentLanguage(Languages::Japanese);
    EXPECT_TRUE(LanguageSettings::IsJapanese());
    EXPECT_EQ(LanguageSettings::ResourceFolder(), "jp/");
    EXPECT_EQ(LanguageSettings::GetResourceFileName("Dir/", "Name", "_opt"), "Dir/Name_opt_jp");

    // 7 matches neither enumerator, so both language checks are false while suffix and folder fall
    // to the English branch.
    LanguageSettings::SetCurrentLanguage(static_cast<Languages>(7));
    EXPECT_FALSE(LanguageSettings::IsEnglish());
    EXPECT_EQ(LanguageSettings::ResourceFooter(), "_en");
    EXPECT_EQ(LanguageSettings::ResourceFolder(), "en/");
    // Puts the shared language back for tests that run later in the same process.
    LanguageSettings::SetCurrentLanguage(Languages::English);
}

} // namespace
} // namespace kingdom::language_settings_test
