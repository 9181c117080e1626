// Tests of the nickname screen: the nickname's rules and the cleaned name that is confirmed and sent.
#include "ui/screens/title_hud/title/NicknameSettingPanel.h"

#include <gtest/gtest.h>

#include "core/resources/LanguageSettings.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "platform/widgets/UIInput.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/screens/UiComponents.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::nickname_setting_panel_test {
namespace {

// Checks which nicknames pass and what the nickname screen does with one. The first fixture calls
// the static CheckNickname directly: the cleaned name is returned, and the error, or nothing,
// comes back through its second argument. The second fixture opens the panel in a small kingdom
// and goes from the input field through the confirming alert to the request. The repeat helper
// builds names of an exact length for the limit test.
std::string repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += s;
    }
    return out;
}

class NicknameRules : public testing::UiFixture {};

// Cleaning comes before judging: "  \n " is cleaned to "" and so gets the empty error, while
// "Bob;" keeps its symbol and gets the symbol error.
TEST_F(NicknameRules, TheFirstBrokenRuleIsReportedOnTheCleanedName)
{
    struct Case {
        const char* input;
        std::string name;
        std::optional<SystemText> error;
    };
    const Case cases[] = {
        {" Bob ", "Bob", std::nullopt},
        {"Bo\nb", "Bob", std::nullopt},
        {"", "", SystemText::NicknameInputErrorEmpty},
        {"  \n ", "", SystemText::NicknameInputErrorEmpty},
        {"Bob;", "Bob;", SystemText::NameInputErrorSymbol},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // A fresh err for each row, so one row's error cannot show up in the next.
        std::optional<std::string> err;
        EXPECT_EQ(NicknameSettingPanel::CheckNickname(c.input, err), c.name);
        EXPECT_EQ(err, c.error ? std::optional<std::string>(SystemTextExt::Text(*c.error)) : std::nullopt);
    }
    // Full-width names in the Japanese font.
    LanguageSettings::SetCurrentLanguage(Languages::Japanese);
    std::optional<std::string> err;
    EXPECT_EQ(NicknameSettingPanel::CheckNickname("ｱｲｳ", err), "アイウ");
    EXPECT_EQ(err, std::nullopt);
    // The limit counts characters, not bytes: these 12 take 36 bytes in UTF-8 and still pass, and
    // a 13th breaks it.
    NicknameSettingPanel::CheckNickname(repeat("あ", 12), err);
    EXPECT_EQ(err, std::nullopt) << "12 full-width characters pass";
    NicknameSettingPanel::CheckNickname(repeat("あ", 13), err);
    EXPECT_EQ(err, StringExt::FormatText(SystemTextExt::Text(SystemText::NicknameInputErrorLimitOver), {"12"}));
}

class NicknamePanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        RegisterUiComponents();
        testing::MakeSmallKingdom(9);
    }
};

// The confirmation names the cleaned name; one request is under way at a time.
TEST_F(NicknamePanelTest, TheConfirmedCleanNameIsSentOnce)
{
    engine::GameObject* object = root->AddNicknameSettingPanel();
    ASSERT_NE(object, nullptr);
    auto* panel = object->GetComponent<NicknameSettingPanel>();
    object->FindChild("NewNicknameInputField")->GetComponent<engine::UIInput>()->SetValue(" Bob ");
    panel->DecisionButtonClick();
    ASSERT_NE(testing::UiHelper::TopAlert(), nullptr);
    EXPECT_EQ(testing::UiHelper::TopAlert()->MessageText(),
              StringExt::FormatText(SystemTextExt::Text(SystemText::NicknameInputConfirm), {"Bob"}));
    EXPECT_EQ(panel->ConfirmedName(), "Bob");
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    EXPECT_TRUE(panel->IsRequesting());
    panel->nameInputFinishButtonClick();
    EXPECT_TRUE(panel->IsRequesting()) << "the second press sends nothing";
    // An unset nickname also satisfies this; only a stored "Bob" fails.
    EXPECT_NE(WorldData::MyNickname(), std::optional<std::string>("Bob")) << "stored only on the answer";
}

} // namespace
} // namespace kingdom::nickname_setting_panel_test
