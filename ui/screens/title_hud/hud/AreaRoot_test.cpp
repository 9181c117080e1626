// Tests of the field root's switch dialogs: the pause they hold and the way each answer ends them.
#include "ui/screens/title_hud/hud/AreaRoot.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/resources/ResourceLoad.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "testing/SmallKingdom.h"
#include "testing/AreaRootFixture.h"
#include "ui/screens/characters/slots/CharacterSlotListPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"

namespace kingdom::area_root_test {
namespace {

using testing::UiHelper;
using Mode = AreaRoot::SwapPlayerMode;

// Walks the player-switch dialogs by tapping their alert buttons and reading the alert left on
// top. Set-up adds a second citizen as the candidate; the tests then open the dialogs through
// AddSwapPlayerPanel and answer them one by one. Each answer acts on whatever the previous one
// left open, so the order of the Answer calls is the path through the dialogs. The Config pause is
// checked along the way, since it has to outlast the single alerts and end with the last one.
class AreaRootTest : public testing::AreaRootFixture {
protected:
    void SetUp() override
    {
        AreaRootFixture::SetUp();
        next = testing::AddKingdomCitizen("Cara", 12, ProfileData::SexCode::Female);
    }
    bool Paused() const { return WorldData::CheckPauseMode(WorldData::PauseMode::Config); }
    // Empty when no alert is open, so a comparison with an expected text fails instead of
    // dereferencing null.
    std::string TopMessage() const { return UiHelper::TopAlert() ? UiHelper::TopAlert()->MessageText() : ""; }
    // A missing text gives "?", which cannot match the empty string that TopMessage returns
    // without an alert.
    static std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or("?"); }
    // Runs one frame after the tap, before the caller looks at the next dialog. The result is that
    // of the tap alone, so ASSERT_TRUE stops a test whose button could not be pressed.
    bool Answer(SystemText button)
    {
        const bool pressed = UiHelper::TapAlertButton(button);
        Frames(1);
        return pressed;
    }

    std::shared_ptr<HumanData> next;
};

// The first No leads to a confirmation, and Yes there drops the candidate and ends the pause.
TEST_F(AreaRootTest, TheGraduationNoThenYesResumesWithoutSwitching)
{
    area->AddSwapPlayerPanel(Mode::Graduation, next);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(area->SwapPlayerNewPC(), next);
    EXPECT_EQ(TopMessage(), Text(SystemText::SwapPlayerGraduation));
    ASSERT_TRUE(Answer(SystemText::No));
    EXPECT_EQ(TopMessage(), Text(SystemText::NotSwapConfirm));
    EXPECT_TRUE(Paused()) << "the alerts do not end the pause";
    ASSERT_TRUE(Answer(SystemText::Yes));
    EXPECT_FALSE(Paused());
    EXPECT_EQ(area->SwapPlayerNewPC(), nullptr);
}

TEST_F(AreaRootTest, NoThenSwitchGoesOnThroughTheSlotListToTheCollectQuestion)
{
    area->AddSwapPlayerPanel(Mode::Graduation, next);
    ASSERT_TRUE(Answer(SystemText::No));
    ASSERT_TRUE(Answer(SystemText::ButtonSwapPC));
    EXPECT_EQ(TopMessage(), Text(SystemText::CharacterSlotInfoMessage));
    EXPECT_TRUE(Paused());
    ASSERT_TRUE(Answer(SystemText::OK));
    // The outgoing player is entry 0 of the slots; the arranging list keeps it in slot 1.
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    EXPECT_EQ(info->GetCurrentSlotFullName(), WorldData::PlayerData()->CreateSlotPC()->FullName());
    engine::GameObject* top = UiHelper::TopPanel();
    auto* list = top ? top->GetComponent<CharacterSlotListPanel>() : nullptr;
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isReadOnly());
    // Tapping the first cell puts entry 0 into slot 1, which the comparison of the two entries
    // after closing the list confirms.
    ASSERT_TRUE(UiHelper::TapObject(list->Cell(0)->GetGameObject()));
    ASSERT_TRUE(Answer(SystemText::Close));
    EXPECT_EQ(info->GetSlotPC(1), info->GetSlotPC(0));
    EXPECT_EQ(TopMessage(), Text(SystemText::SwapPlayerCollectConfirm)) << "the list's finish goes on with the switch";
    EXPECT_TRUE(Paused());
}

TEST_F(AreaRootTest, EachModeAsksItsQuestionAndItsSecondButtonEndsTheDialogs)
{
    struct Case {
        Mode mode;
        SystemText message;
        SystemText cancel;
    };
    // Graduation is absent here because its second button, No, opens a further question instead of
    // ending the dialogs.
    for (const Case& c : {Case{Mode::Talk, SystemText::SwapPlayerTalk, SystemText::Quit},
                          Case{Mode::Admission, SystemText::SwapPlayerAdmission, SystemText::Later}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        area->AddSwapPlayerPanel(c.mode, next);
        EXPECT_EQ(TopMessage(), Text(c.message));
        EXPECT_TRUE(Paused());
        ASSERT_TRUE(Answer(c.cancel));
        EXPECT_FALSE(Paused());
    }
}

} // namespace
} // namespace kingdom::area_root_test
