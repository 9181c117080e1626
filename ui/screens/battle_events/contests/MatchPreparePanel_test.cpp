// Tests of the match preparation: the equipment pause, the mode's title and decision, the skill board following a weapon change, the header while the skill list is open, and the dungeon mode without the amulet.
#include "ui/screens/battle_events/contests/MatchPreparePanel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "master/MasterWeapon.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "server/user/User.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/WeaponInfoDrawer.h"
#include "ui/screens/items_shops/items/AmuletChangePanel.h"
#include "ui/screens/items_shops/skills/SkillChangePanel.h"
#include "ui/screens/items_shops/weapons/WeaponChangeListPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::match_prepare_panel_test {
namespace {

// Opens the match preparation on a test UI root and checks its title, child boards, pause and
// close callback in both modes. Two weapons of different attributes are added to the master data
// and given to the player, so a test changes weapon by calling Equip again. The panel picks up
// attribute and title in its Update, so those checks need a frame first, while the weapon drawer
// follows the closing of the change list.
constexpr uint32_t Sword = 8101; // Slash
constexpr uint32_t Club = 8301;  // Blow

// User and Master are reached through static calls and outlast a test, so both are reset in SetUp
// and again in TearDown.
class MatchPreparePanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        User::ResetClassState();
        testing::MakeSmallKingdom(17107);
        Master::Initialize();
        // The rows are added after Master::Initialize and before Equip, so the weapons the player
        // receives already have their names and attributes in the master data.
        Weapon(Sword, "Sword", "Slash");
        Weapon(Club, "Club", "Blow");
        SystemTextExt::ClearCache();
        Equip(Sword);
    }
    void TearDown() override
    {
        User::ResetClassState();
        Master::Initialize();
        UiFixture::TearDown();
    }
    static void Weapon(uint32_t id, const char* name, const char* attribute)
    {
        auto row = MasterWeapon::FromJson({{"id", std::to_string(id)}, {"name", name}, {"attribute", attribute},
                                           {"stance", "OneHand"}, {"rarity", "1"}, {"point", "1"}});
        // A failure here returns from this helper only. SetUp goes on, but the test body is then
        // not run.
        ASSERT_TRUE(row);
        Master::AddWeaponRecord(*row);
    }
    // The player owns both weapons and carries the one given, as the weapon change list leaves it.
    static void Equip(uint32_t id)
    {
        auto weapons = std::make_shared<std::vector<WeaponData>>();
        for (uint32_t owned : {Sword, Club}) {
            WeaponData w(owned, 0, 0);
            // Exactly one of the two is marked as equipped when the id is Sword or Club; another
            // id would leave the player with none in hand.
            w.SetEquipped(owned == id);
            weapons->push_back(w);
        }
        User::SetWeapon(weapons);
    }
    MatchPreparePanel* Open(bool dungeonMode)
    {
        // The callback counts into the fixture, which shows both that it ran and that it did not
        // run twice.
        engine::GameObject* object = root->AddMatchPreparePanel(dungeonMode, [this] { ++closed; });
        return object ? object->GetComponent<MatchPreparePanel>() : nullptr;
    }
    static std::string Title(const MatchPreparePanel& panel)
    {
        engine::GameObject* parts = panel.CommonParts();
        engine::GameObject* o = parts ? parts->FindChildByName("TitleLabel") : nullptr;
        engine::UILabel* label = o ? o->GetComponent<engine::UILabel>() : nullptr;
        // A missing label gives a text no title uses, so the comparison fails with a readable
        // value and no null is followed.
        return label ? label->Text() : "<unbound>";
    }
    static std::string Text(SystemText id) { return SystemTextExt::Text(id); }

    int closed = 0;
};

TEST_F(MatchPreparePanelTest, AMatchShowsWeaponSkillsAndAmuletAndItsDecisionStartsTheMatch)
{
    MatchPreparePanel* panel = Open(false);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Equip));
    EXPECT_EQ(Title(*panel), Text(SystemText::TitleMatchPrepare));
    ASSERT_NE(panel->DecisionButtonLabel(), nullptr);
    EXPECT_EQ(panel->DecisionButtonLabel()->Text(), Text(SystemText::MatchStart));
    ASSERT_NE(panel->WeaponInfo(), nullptr);
    EXPECT_EQ(panel->WeaponInfo()->Data().WeaponId(), Sword);
    ASSERT_NE(panel->SkillChange(), nullptr);
    EXPECT_EQ(panel->SkillChange()->Attribute(), WeaponAttribute::Slash);
    EXPECT_TRUE(panel->SkillChange()->IsInitializedDepth()) << "the host sets the board's depth";
    ASSERT_NE(panel->AmuletChange(), nullptr);
    EXPECT_TRUE(panel->AmuletChange()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->AmuletChange()->IsInitializedDepth());

    // Taps the button by its path in the scene, so the binding from button to panel is tested
    // along with the closing.
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/MatchPreparePanel(Clone)/DecisionButton"));
    EXPECT_EQ(closed, 1) << "the opener's callback follows the decision";
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Equip));
    // Callback and pause are settled at once by the tap, but the panel is looked for only after a
    // frame has passed.
    Frames(1);
    EXPECT_TRUE(root->FindPanels<MatchPreparePanel>().empty());
}

TEST_F(MatchPreparePanelTest, AWeaponOfAnotherAttributeBringsItsSkillsOnTheNextFrame)
{
    MatchPreparePanel* panel = Open(false);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/MatchPreparePanel(Clone)/WeaponInfo/WeaponChangeButton"));
    const std::vector<WeaponChangeListPanel*> lists = root->FindPanels<WeaponChangeListPanel>();
    ASSERT_EQ(lists.size(), 1u) << "the weapon change list opened";
    // Changes the player's weapon directly while the list stays open, which separates the effect
    // of a new weapon from that of closing the list.
    Equip(Club);
    // The skill board is switched in Update, so until a frame runs it still holds the Slash
    // skills.
    EXPECT_EQ(panel->SkillChange()->Attribute(), WeaponAttribute::Slash) << "not before the frame";
    Frames(1);
    EXPECT_EQ(panel->CurrentAttribute(), WeaponAttribute::Blow);
    EXPECT_EQ(panel->SkillChange()->Attribute(), WeaponAttribute::Blow);
    EXPECT_EQ(panel->WeaponInfo()->Data().WeaponId(), Sword) << "the drawer waits for the list's close";
    // Closing the list runs the callback given to it, and that refreshes the drawer from Sword to
    // Club.
    lists.front()->Close();
    EXPECT_EQ(panel->WeaponInfo()->Data().WeaponId(), Club);
    // Closing the inner list must not count as closing the preparation panel.
    EXPECT_EQ(closed, 0);
}

TEST_F(MatchPreparePanelTest, TheSkillListChangesTheHeaderAndClosingItRestoresTheModesTitle)
{
    for (const bool dungeon : {false, true}) {
        SCOPED_TRACE(dungeon ? "dungeon mode" : "match mode");
        MatchPreparePanel* panel = Open(dungeon);
        ASSERT_NE(panel, nullptr);
        const std::string modeTitle = Text(dungeon ? SystemText::TitleWeaponSetting : SystemText::TitleMatchPrepare);
        // Lets one Update run with the list closed, to show that it leaves the mode's title in
        // place.
        Frames(1);
        EXPECT_EQ(Title(*panel), modeTitle);
        panel->SkillChange()->OpenListButtonClick();
        ASSERT_TRUE(panel->SkillChange()->IsOpenList());
        // The header follows on the next Update, so both the opening and the closing of the list
        // need a frame before the title is read.
        Frames(1);
        EXPECT_EQ(Title(*panel), Text(SystemText::SkillSet));
        panel->SkillChange()->CloseList();
        Frames(1);
        EXPECT_EQ(Title(*panel), modeTitle);
        // Each pass closes its panel and runs a frame, so the dungeon pass does not start over the
        // match panel. The two closes make the count of 2 checked at the end.
        panel->Close();
        Frames(1);
    }
    EXPECT_EQ(closed, 2);
}

TEST_F(MatchPreparePanelTest, TheDungeonModeHidesTheAmuletAndReadsBack)
{
    MatchPreparePanel* panel = Open(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsDungeonMode());
    // The amulet board is still found by its path in this mode; it is only inactive.
    EXPECT_FALSE(panel->AmuletChange()->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->DecisionButtonLabel()->Text(), Text(SystemText::Back));
    EXPECT_EQ(panel->SkillChange()->Attribute(), WeaponAttribute::Slash);
    // The same button that starts a match serves as "Back" here, and it too must call back once
    // and release the pause.
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/MatchPreparePanel(Clone)/DecisionButton"));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Equip));
}

} // namespace
} // namespace kingdom::match_prepare_panel_test
