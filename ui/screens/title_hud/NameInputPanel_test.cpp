// Tests of the item name rule: cleaning, the empty and length limits, symbols and forbidden words, each with its text.
#include "ui/screens/title_hud/NameInputPanel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "testing/UiFixture.h"

namespace kingdom {
namespace {

class ItemNameTest : public testing::UiFixture {};

TEST_F(ItemNameTest, CleansAndNamesTheFirstBrokenRule)
{
    auto errorText = [](SystemText id) { return SystemTextExt::GetText(id); };
    const std::optional<std::string> limit =
        StringExt::FormatText(SystemTextExt::GetText(SystemText::NameInputErrorLimitOver).value_or(""), {"12"});
    struct Case {
        std::optional<std::string> input;
        std::string cleaned;
        std::optional<std::string> err;
    };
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
        std::optional<std::string> err = std::string("stale");
        EXPECT_EQ(NameInputPanel::CheckItemName(c.input, err), c.cleaned) << c.input.value_or("(none)");
        EXPECT_EQ(err, c.err) << c.input.value_or("(none)");
    }
    ASSERT_TRUE(errorText(SystemText::NameInputErrorEmpty).has_value());
}

} // namespace
} // namespace kingdom
