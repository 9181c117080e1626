// Tests of the premium notice before the costume change: not for a premium player, its texts by wearer, where closing it leads, and becoming premium in the shop.
#include "ui/screens/characters/costume/CostumeChangeWarningPanel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "server/features/PremiumData.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/costume/CostumeChangePanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/registry/WorldData.h"

namespace kingdom::costume_change_warning_panel_test {
namespace {

// Checks the warning through the root's opener, as a caller would use it, in a small kingdom with
// the player and one added citizen. The two stand for the two kinds of wearer, whose texts, icons
// and close actions differ. A shared counter records how often the caller's close delegate ran,
// which tells an ordinary close from the exits that bypass it. Premium is switched on in the
// middle of a test through PremiumData, and the cache is cleared around each test so that the
// state doesn't carry over.
class CostumeChangeWarningTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(15143);
        PremiumData::CleanCache();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        citizen = testing::AddKingdomCitizen("Otto", 30, ProfileData::SexCode::Male);
    }
    void TearDown() override
    {
        PremiumData::CleanCache();
        UiFixture::TearDown();
    }
    // Returns null when the opener went past the warning, which is how the premium case is
    // recognised.
    CostumeChangeWarningPanel* Open(AnimalData* target)
    {
        root->AddCostumeChangeWarningPanel(target, [this] { ++closed; });
        return root->FindPanel<CostumeChangeWarningPanel>();
    }
    // The expiry lies far in the future, so the player counts as premium at whatever date the test
    // runs. A failed ASSERT here leaves only this helper, not the calling test.
    static void BecomePremium() { ASSERT_TRUE(PremiumData::UpdatePremium({{"premium", "9999-12-31 00:00:00"}})); }
    static std::string Text(SystemText id) { return SystemTextExt::Text(id); }
    static bool Shown(const engine::Component* c) { return c && c->GetGameObject().ActiveSelf(); }

    HumanData* player = nullptr;
    std::shared_ptr<HumanData> citizen;
    int closed = 0;
};

TEST_F(CostumeChangeWarningTest, APremiumPlayerNeverSeesIt)
{
    BecomePremium();
    EXPECT_EQ(Open(player), nullptr);
    EXPECT_NE(root->FindPanel<CostumeChangePanel>(), nullptr) << "straight to the costume change";
}

TEST_F(CostumeChangeWarningTest, TheTextsFollowTheWearer)
{
    struct Case {
        bool pc;
        SystemText message;
        std::string closeLabel;
    };
    // The citizen's "Close" is the label Initialize leaves untouched; only the player's case sets
    // one.
    for (const Case& c : {Case{true, SystemText::CostumeChangeWarning01, Text(SystemText::Bag)},
                          Case{false, SystemText::CostumeChangeWarning02, "Close"}}) {
        CostumeChangeWarningPanel* panel = Open(c.pc ? static_cast<AnimalData*>(player) : citizen.get());
        ASSERT_NE(panel, nullptr) << c.pc;
        EXPECT_EQ(panel->Header()->Text(), Text(SystemText::PremiumService));
        EXPECT_EQ(panel->MessageLabel1()->Text(), Text(c.message)) << c.pc;
        EXPECT_EQ(panel->MessageLabel2()->Text(), Text(SystemText::CostumeChangeWarning03));
        EXPECT_EQ(Shown(panel->Icon1Bag()), c.pc);
        EXPECT_EQ(Shown(panel->Icon1()), !c.pc);
        ASSERT_NE(panel->CloseFooterButton()->Label(), nullptr);
        EXPECT_EQ(panel->CloseFooterButton()->Label()->Text(), c.closeLabel) << c.pc;
        // The frame lets the closed panel go, so the next round's FindPanel can't return the old
        // one.
        panel->Close();
        Frames(1);
    }
}

TEST_F(CostumeChangeWarningTest, ClosingReturnsToTheCallerOnlyForAnotherCharacter)
{
    for (const bool pc : {false, true}) {
        // Reset for each wearer: the citizen's close must count 1, while the player's must leave
        // it at 0.
        closed = 0;
        CostumeChangeWarningPanel* panel = Open(pc ? static_cast<AnimalData*>(player) : citizen.get());
        ASSERT_NE(panel, nullptr);
        panel->CloseButtonClick();
        Frames(1);
        EXPECT_EQ(root->FindPanel<CostumeChangeWarningPanel>(), nullptr) << pc;
        EXPECT_EQ(closed, pc ? 0 : 1) << "the player's close leads to the bag instead";
    }
}

TEST_F(CostumeChangeWarningTest, BecomingPremiumInTheShopLeavesWithoutTheCloseAction)
{
    CostumeChangeWarningPanel* panel = Open(citizen.get());
    ASSERT_NE(panel, nullptr);
    // Called directly, with no shop open, to stand for a visit without a purchase. Both delegates
    // have to survive it, as the second call below relies on them.
    panel->shopClosed();
    Frames(1);
    EXPECT_EQ(root->FindPanel<CostumeChangeWarningPanel>(), panel) << "still not premium: the warning stays";

    BecomePremium();
    panel->shopClosed();
    Frames(1);
    EXPECT_EQ(root->FindPanel<CostumeChangeWarningPanel>(), nullptr);
    EXPECT_EQ(closed, 0) << "the caller's close action is dropped";
    CostumeChangePanel* dressing = root->FindPanel<CostumeChangePanel>();
    ASSERT_NE(dressing, nullptr) << "the costume change follows";
    // Shows that the target given to the opener reached the costume change by way of the premium
    // delegate.
    EXPECT_EQ(dressing->Target(), citizen.get());
}

} // namespace
} // namespace kingdom::costume_change_warning_panel_test
