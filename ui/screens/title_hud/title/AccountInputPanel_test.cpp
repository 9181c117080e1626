// Tests of the account rules: lengths, the character set, the confirmation and the order of the checks.
#include "ui/screens/title_hud/title/AccountInputPanel.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "testing/UiFixture.h"

namespace kingdom::account_input_panel_test {
namespace {

// Calls the static checks of AccountInputPanel directly, so no panel is opened and no field is
// filled. A check answers std::nullopt when the input is accepted and otherwise the text to show
// the player, which is why the tests compare whole messages and not a flag. The last cases give
// several wrong inputs at once to fix which message wins.
class AccountInputPanelTest : public testing::UiFixture {};

std::optional<std::string> Text(SystemText id) { return SystemTextExt::GetText(id); }

TEST_F(AccountInputPanelTest, NamesAndPasswordsFollowTheLengthAndCharacterRules)
{
    const std::string limit = StringExt::FormatText(*Text(SystemText::AccountInputNameLimit), {"16"});
    struct Case {
        std::optional<std::string> name;
        std::optional<std::string> expected;
    };
    // Sixteen letters, a to p, pass and the seventeenth, q, brings the limit message. A missing
    // name counts as an empty one. The last name is three characters in five bytes, and its
    // accented letters are refused although they are letters.
    for (const Case& c : {Case{"abcdefghijklmnop", std::nullopt}, Case{"Az09_-", std::nullopt},
                          Case{"abcdefghijklmnopq", limit}, Case{"", Text(SystemText::AccountInputNameEmpty)},
                          Case{std::nullopt, Text(SystemText::AccountInputNameEmpty)},
                          Case{"with space", Text(SystemText::AccountInputNameIllegalCharacter)},
                          Case{"dot.ted", Text(SystemText::AccountInputNameIllegalCharacter)},
                          Case{"\xC3\xA9t\xC3\xA9", Text(SystemText::AccountInputNameIllegalCharacter)}}) {
        SCOPED_TRACE(c.name.value_or("(none)"));
        EXPECT_EQ(AccountInputPanel::CheckInputName(c.name), c.expected);
    }
    // Both sides of the limit case use the same formatted text, so only this line shows that the
    // number really got into it.
    EXPECT_FALSE(limit.find("16") == std::string::npos);
}

TEST_F(AccountInputPanelTest, APasswordMustMatchItsConfirmationAndTheNameIsCheckedFirst)
{
    EXPECT_EQ(AccountInputPanel::CheckInputPassword("secret", "secret"), std::nullopt);
    EXPECT_EQ(AccountInputPanel::CheckInputPassword("secret", "Secret"), Text(SystemText::AccountInputNewPasswordMismatch));
    // Both entries are equal here, so the space is the only thing left to refuse.
    EXPECT_EQ(AccountInputPanel::CheckInputPassword("se cret", "se cret"),
              Text(SystemText::AccountInputPasswordIllegalCharacter));
    EXPECT_EQ(AccountInputPanel::CheckInputPassword("", ""), Text(SystemText::AccountInputPasswordEmpty));
    EXPECT_EQ(AccountInputPanel::CheckInputPassword(std::string(17, 'a'), std::string(17, 'a')),
              StringExt::FormatText(*Text(SystemText::AccountInputPasswordLimit), {"16"}));
    // Three things are wrong here: the space in the name, the empty password and the differing
    // confirmation. The name is reported; with a good name the empty password comes next, ahead of
    // the mismatch.
    EXPECT_EQ(AccountInputPanel::CheckInputNameAndPassword("bad name", "", "x"),
              Text(SystemText::AccountInputNameIllegalCharacter));
    EXPECT_EQ(AccountInputPanel::CheckInputNameAndPassword("good", "", "x"), Text(SystemText::AccountInputPasswordEmpty));
}

} // namespace
} // namespace kingdom::account_input_panel_test
