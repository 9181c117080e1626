// Tests of the system-text label and of the vibration rule.
#include "ui/framework/controls/SystemTextLabel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/system/LocalSaveData.h"
#include "platform/device/SystemInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "testing/UiFixture.h"
#include "ui/framework/controls/Vibration.h"

namespace kingdom::system_text_label_test {
namespace {

// Checks that a label's scene text is replaced by the system text it names unless code set a text
// first, and that a vibration needs both the device's support and the saved option. The label test
// steps one frame, because the replacement happens in Start. The vibration test changes the two
// conditions in turn and reads the device's count, which is static and therefore reset at both
// ends.
class SystemTextLabelTest : public testing::UiFixture {};

TEST_F(SystemTextLabelTest, TheSceneTextNamesAnIdUnlessCodeSetTheText)
{
    const std::string yes = SystemTextExt::GetText(SystemText::Yes).value_or("");
    // With an empty text the comparisons below could pass without a real lookup.
    ASSERT_FALSE(yes.empty());
    engine::GameObject* named = engine::GameObject::Create("Named");
    named->AddComponent<engine::UILabel>()->SetText("Yes");
    named->AddComponent<SystemTextLabel>();
    engine::GameObject* direct = engine::GameObject::Create("Direct");
    direct->AddComponent<engine::UILabel>()->SetText("Yes");
    // Set before the first frame, so Start finds a direct text and returns; otherwise it would
    // look up the label's text as an id.
    direct->AddComponent<SystemTextLabel>()->SetTextDirect("typed");
    Frames(1);
    EXPECT_EQ(named->GetComponent<engine::UILabel>()->Text(), yes);
    EXPECT_EQ(direct->GetComponent<engine::UILabel>()->Text(), "typed");

    EXPECT_EQ(SystemTextLabel::ParseFormat(""), "{0}");
    EXPECT_EQ(SystemTextLabel::ParseFormat("Yes"), yes);
    // An unknown name gives the text of SystemText{}, the enum's zero value, not an empty string.
    EXPECT_EQ(SystemTextLabel::ParseText("NoSuchText"), SystemTextExt::GetText(SystemText{}).value_or(""));
}

TEST_F(SystemTextLabelTest, VibrationNeedsTheDeviceAndThePlayersOption)
{
    engine::SystemInfo::Reset();
    // Has to run before the GameSystem is added below, to take the path where no instance exists.
    Vibration::Play(); // no game system
    engine::GameObject* holder = engine::GameObject::Create("GameSystem");
    GameSystem* system = holder->AddComponent<GameSystem>();
    system->SaveDataInfo()->SetIsVibration(false);
    engine::SystemInfo::SetSupportsVibration(true);
    Vibration::Play();
    EXPECT_EQ(engine::SystemInfo::VibrationCount(), 0);
    system->SaveDataInfo()->SetIsVibration(true);
    engine::SystemInfo::SetSupportsVibration(false);
    Vibration::Play();
    EXPECT_EQ(engine::SystemInfo::VibrationCount(), 0);
    engine::SystemInfo::SetSupportsVibration(true);
    Vibration::Play();
    EXPECT_EQ(engine::SystemInfo::VibrationCount(), 1);
    engine::SystemInfo::Reset();
}

} // namespace
} // namespace kingdom::system_text_label_test
