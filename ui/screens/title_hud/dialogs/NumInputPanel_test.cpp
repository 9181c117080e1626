// Tests of the count dialog: digits limited to the maximum without wrapping, the silent leading zero, cancel, the total's limit and the captions by mode.
#include "ui/screens/title_hud/dialogs/NumInputPanel.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "testing/SoundProbe.h"
#include "testing/UiFixture.h"
#include "app/UiHelper.h"

namespace kingdom::num_input_panel_test {
namespace {

// Drives a count dialog by taps on its pad and reads the outcome from its labels, the counted
// sounds and the counts its callback hands over. Open() has to run before Press() and Text(),
// since both search the panel object it stores. A later Open() replaces that object but leaves the
// collected results alone.
class NumInputTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        sounds.emplace();
    }
    NumInputPanel* Open(NumInputPanel::Mode mode, int32_t max, int32_t totalMax = 0, float magnitude = 1.0f)
    {
        // 1234 is what the HaveNumLabel shows and 3 is the caller's own count. The input doesn't
        // start from that 3 but from 0; the 3 comes back only on cancel.
        panelObject = root->AddNumInputPanel(mode, 1234, 3, max, magnitude, totalMax, nullptr,
                                             [this](int32_t n) { results.push_back(n); });
        return panelObject ? panelObject->GetComponent<NumInputPanel>() : nullptr;
    }
    bool Press(const std::string& button)
    {
        // A missing button gives false, so a wrong name shows up as a failed tap rather than a
        // crash.
        engine::GameObject* b = panelObject->FindChild("Pad/" + button);
        return b && testing::UiHelper::TapObject(*b);
    }
    std::string Text(const char* label) const { return panelObject->FindChild(label)->GetComponent<engine::UILabel>()->Text(); }

    // Optional so that the probe is built only after the base SetUp() has run, not together with
    // the test object.
    std::optional<testing::SoundProbe> sounds;
    engine::GameObject* panelObject = nullptr;
    std::vector<int32_t> results;
};

TEST_F(NumInputTest, DigitsStayWithinTheMaximum)
{
    NumInputPanel* panel = Open(NumInputPanel::Mode::NormalShop, 50);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Press("Num0")); // 0 on 0: nothing, no sound
    EXPECT_EQ(panel->Num(), 0);
    EXPECT_EQ(sounds->Count("se_input"), 0u);
    Press("Num5");
    Press("Num7"); // 57 limited to 50
    EXPECT_EQ(panel->Num(), 50);
    // Both digits sound, also the 7 whose result was cut down to the maximum.
    EXPECT_EQ(sounds->Count("se_input"), 2u);
    EXPECT_EQ(Text("NumLabel"), "50");
    Press("Clear");
    EXPECT_EQ(panel->Num(), 0);
    Press("Max");
    EXPECT_EQ(panel->Num(), 50);
    EXPECT_TRUE(Press("OK"));
    EXPECT_EQ(results, (std::vector<int32_t>{50}));
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(sounds->Count("se_ok"), 1u);
}

TEST_F(NumInputTest, ALongCountNeverWraps)
{
    NumInputPanel* panel = Open(NumInputPanel::Mode::NormalShop, INT_MAX);
    // A 3 and eight zeros make 300000000. One more 9 would make 3000000009, beyond the 2147483647
    // an int32_t holds, so the limit has to be applied before the value can overflow.
    for (const char* d : {"Num3", "Num0", "Num0", "Num0", "Num0", "Num0", "Num0", "Num0", "Num0"}) {
        Press(d);
    }
    EXPECT_EQ(panel->Num(), 300000000);
    Press("Num9");
    EXPECT_EQ(panel->Num(), INT_MAX);
}

TEST_F(NumInputTest, CancelHandsBackTheCallersCount)
{
    NumInputPanel* panel = Open(NumInputPanel::Mode::NormalShop, 99);
    Press("Num8");
    EXPECT_TRUE(Press("Cancel"));
    // The typed 8 is dropped: the callback still runs, but with the 3 passed to Open().
    EXPECT_EQ(results, (std::vector<int32_t>{3}));
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(sounds->Count("se_cancel"), 1u);
}

TEST_F(NumInputTest, TotalsAndCaptionsByMode)
{
    NumInputPanel* limited = Open(NumInputPanel::Mode::NormalShop, 100, 1000, 100.0f);
    Press("Num1");
    Press("Num5");
    EXPECT_EQ(limited->totalNum(), 1000); // 1500 limited
    EXPECT_EQ(Text("TotalNumLabel"), "1000");
    EXPECT_EQ(Text("HaveNumLabel"), "1234");
    EXPECT_EQ(Text("HaveTitleLabel"), SystemTextExt::GetText(SystemText::Money).value_or("?"));
    limited->Close();

    // A total limit of 0 means no limit, so 15 times the magnitude of 100 stays 1500.
    NumInputPanel* open = Open(NumInputPanel::Mode::NormalShop, 100, 0, 100.0f);
    Press("Num1");
    Press("Num5");
    EXPECT_EQ(open->totalNum(), 1500);
    open->Close();

    Open(NumInputPanel::Mode::ItemFusion, 10);
    Press("Num4");
    // This mode puts the count into the amount text instead of showing the bare number, and leaves
    // the labels for holdings and total empty.
    EXPECT_EQ(Text("NumLabel"), StringExt::FormatText(SystemTextExt::GetText(SystemText::AmountFormat).value_or(""), {"4"}));
    for (const char* empty : {"HaveTitleLabel", "HaveNumLabel", "TotalTitleLabel", "TotalNumLabel"}) {
        EXPECT_EQ(Text(empty), "") << empty;
    }
}

} // namespace
} // namespace kingdom::num_input_panel_test
