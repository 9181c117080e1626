// Tests of the premium membership panel: members and non-members in both modes, the caution colours, the time left, the shop button with one and two shop rows, and the missing ticket row.
#include "ui/screens/items_shops/shops/PremiumPanel.h"

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "master/MasterShop.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "server/features/PremiumData.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "app/UiHelper.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/shops/ChargesShopListPanel.h"
#include "ui/screens/items_shops/shops/ShopBuyConfirmPanel.h"

namespace kingdom::premium_panel_test {
namespace {

// Opens the panel through the root in a small kingdom with a fixed clock, then compares its
// objects and texts with ones built by the same text and format calls. A test starts as a
// non-member and becomes a member through EndAt. Ticket and shop rows are added by the tests that
// need them, which lets the last one run without the ticket. The close is driven by taps as well
// as by direct calls, to show that the delegate runs once and the alert pause ends.
constexpr uint32_t Ticket = 4420;

// The premium state, the device clock and the master tables are shared by the whole process, so
// TearDown puts back what SetUp and the tests changed.
class PremiumPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Forgets a membership left by an earlier test; without EndAt the player is then a
        // non-member.
        PremiumData::ResetClassState();
        // With a running clock a minute could pass between EndAt and the drawing, and 3 h 20 min
        // left would read 3 h 19 min.
        engine::DeviceClock::SetFixed(now.Ticks());
        testing::MakeSmallKingdom(18149);
        Master::Initialize();
        // Makes the panel and the expectations read their texts anew instead of from an earlier
        // test's cache.
        SystemTextExt::ClearCache();
    }
    void TearDown() override
    {
        engine::DeviceClock::UseSystem();
        PremiumData::ResetClassState();
        Master::Initialize();
        UiFixture::TearDown();
    }
    static void AddTicketRow() { testing::AddBagItemRow(Ticket, {{"type", "Etc"}, {"name", "Premium Ticket"}}); }
    // Sets the end as text under the "premium" key, so the way from the string to the date is
    // exercised too. A failed assertion leaves this helper only, not the calling test.
    void EndAt(const DateTime& end) { ASSERT_TRUE(PremiumData::UpdatePremium({{"premium", GameSystem::Date2String(end)}})); }
    // Gives null when no panel was made, so the tests assert on the result before they use it.
    PremiumPanel* Open(PremiumPanel::Mode mode, AbstractPanel::CloseDelegate closed = nullptr)
    {
        engine::GameObject* object = root->AddPremiumPanel(mode, std::move(closed));
        return object ? object->GetComponent<PremiumPanel>() : nullptr;
    }
    // A missing label gives a text of its own, which a comparison with "" cannot mistake for an
    // empty label.
    static std::string Text(engine::UILabel* label) { return label ? label->Text() : "<unbound>"; }
    static std::string System(SystemText id) { return SystemTextExt::Text(id); }
    // Built from the same system text as the panel's, so the tests hold whatever the wording is.
    static std::string Remain(int d, int h, int m)
    {
        return StringExt::FormatText(System(SystemText::PremiumRemainTime),
                                     {std::to_string(d), std::to_string(h), std::to_string(m)});
    }

    // The base of all ends: 29 days and 5 minutes later is 30 May 2030, 12:05.
    const DateTime now = DateTime(2030, 5, 1, 12, 0, 0);
};

// Both modes run in one kingdom, so each round has to close its panel and let it go before the
// next one opens.
TEST_F(PremiumPanelTest, ANonMemberSeesTheCautionOfTheModeZeroTimeAndTheShop)
{
    AddTicketRow();
    struct Case {
        PremiumPanel::Mode mode;
        SystemText caution;
        engine::Color colour;
    };
    for (const Case& c : {Case{PremiumPanel::Mode::Info, SystemText::PremiumNotMemberInfoCaution, AbstractRoot::DefaultTextColor},
                          Case{PremiumPanel::Mode::Induction, SystemText::PremiumNotMemberInductionCaution,
                               AbstractRoot::WarningTextColor}}) {
        // The delegate holds this counter by reference, so the panel must be closed within the
        // round that declares it.
        int closed = 0;
        PremiumPanel* panel = Open(c.mode, [&] { ++closed; });
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(WorldData::IsAlert());
        EXPECT_FALSE(panel->PremiumObject()->ActiveSelf());
        EXPECT_TRUE(panel->NotPremiumObject()->ActiveSelf());
        // One expression serves both modes. The induction text gets an empty string in its place;
        // the info text, which the panel sets unformatted, has to come through the formatter
        // unchanged.
        EXPECT_EQ(Text(panel->CautionLabel()), StringExt::FormatText(System(c.caution), {std::string()}))
            << "no dungeon's licence in the panel's caution";
        EXPECT_EQ(panel->CautionLabel()->Color(), c.colour);
        EXPECT_EQ(Text(panel->DescriptionLabel()),
                  StringExt::FormatText(System(SystemText::PremiumNotMemberDescription), {std::string("Premium Ticket")}));
        EXPECT_EQ(Text(panel->RemainTimeLabel()), Remain(0, 0, 0));
        EXPECT_EQ(Text(panel->LimitTimeLabel()), StringExt::FormatText(System(SystemText::PremiumLimitTime), {"-"}))
            << "a player who never was a member has no end, not the stored year 1";
        EXPECT_TRUE(panel->ShopButton()->GetGameObject().ActiveSelf());
        ASSERT_NE(panel->Drawer(), nullptr);
        // Ties the id used for the test rows to the one the panel takes from ItemLabel.
        EXPECT_EQ(panel->Drawer()->Item().Id(), Ticket);
        EXPECT_EQ(panel->Drawer()->Item().Count(), WorldData::PlayerData()->CountItem(Ticket)) << "the tickets held";

        ASSERT_TRUE(testing::UiHelper::Tap("UI Root/PremiumPanel(Clone)/CloseButton"));
        EXPECT_FALSE(WorldData::IsAlert());
        // The tap has closed the panel already, but its object lasts until a frame has run, so the
        // pointer still holds. This second close must not run the delegate again.
        panel->Close();
        EXPECT_EQ(closed, 1);
        // Lets the closed panel go, so that the next round's tap by path finds the new one.
        Frames(1);
    }
}

// The premium shop's rows: one ticket for gems per given row id.
void AddPremiumShopRows(std::initializer_list<const char*> ids)
{
    for (const char* id : ids) {
        // The rows differ by id alone; their number decides whether the shop button leads to a
        // purchase or to a list.
        Master::AddShopRecord(testing::ReadRow<MasterShop>({{"id", id},
                                                            {"shop_no", std::to_string(PremiumPanel::PremiumShopId)},
                                                            {"article_type", "Item"},
                                                            {"article_id", std::to_string(Ticket)},
                                                            {"num", "1"},
                                                            {"price", "100"},
                                                            {"currency", "Gem"}}));
    }
}

// Follows the chain of closes: the purchase opens over the premium panel, and closing it without
// buying closes the premium panel through the delegate.
TEST_F(PremiumPanelTest, TheShopButtonOpensTheOnlyRowsPurchaseWhichClosesThePanelOnce)
{
    AddTicketRow();
    AddPremiumShopRows({"10101"});
    int closed = 0;
    PremiumPanel* panel = Open(PremiumPanel::Mode::Info, [&] { ++closed; });
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/PremiumPanel(Clone)/ShopButton"));
    engine::GameObject* top = testing::UiHelper::TopPanel();
    const ShopBuyConfirmPanel* buy = top ? top->GetComponent<ShopBuyConfirmPanel>() : nullptr;
    ASSERT_NE(buy, nullptr) << "one row: its purchase opens at once";
    ASSERT_NE(buy->Shop(), nullptr);
    EXPECT_EQ(buy->Shop()->Id(), 10101u);
    EXPECT_FALSE(panel->IsClosed());

    // Tells later whether the panel still exists, which the raw pointer cannot do once the object
    // is destroyed.
    const engine::Ref<PremiumPanel> premium(panel);
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/ShopBuyConfirmPanel(Clone)/CloseButton"));
    // Checked before a frame runs: the delegate is called within the tap itself.
    EXPECT_EQ(closed, 1) << "the purchase's close is the premium panel's";
    Frames(1);
    EXPECT_FALSE(premium) << "the premium panel is gone";
    // The panel's destruction must not count as another close.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(WorldData::IsAlert());
}

TEST_F(PremiumPanelTest, WithTwoRowsTheShopButtonOpensTheList)
{
    AddTicketRow();
    AddPremiumShopRows({"10101", "10102"});
    PremiumPanel* panel = Open(PremiumPanel::Mode::Info);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/PremiumPanel(Clone)/ShopButton"));
    engine::GameObject* top = testing::UiHelper::TopPanel();
    ASSERT_NE(top, nullptr);
    // The list and the purchase are separate panels; the pair of checks shows that the purchase
    // was not opened in its place.
    EXPECT_NE(top->GetComponent<ChargesShopListPanel>(), nullptr);
    EXPECT_EQ(top->GetComponent<ShopBuyConfirmPanel>(), nullptr);
    EXPECT_FALSE(panel->IsClosed());
}

TEST_F(PremiumPanelTest, AMemberSeesTheEndAndTheTimeLeftAndTheShopOnlyBelowThirtyDays)
{
    AddTicketRow();
    struct Case {
        TimeSpan left;
        bool shop;
    };
    // One case on each side of thirty days: 45 days hide the shop button, 29 days show it.
    for (const Case& c : {Case{TimeSpan(45, 3, 20, 0), false}, Case{TimeSpan(29, 0, 5, 0), true}}) {
        // Each round replaces the end, here with an earlier one, so the second panel must not show
        // anything of the first.
        EndAt(now + c.left);
        PremiumPanel* panel = Open(PremiumPanel::Mode::Info);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->PremiumObject()->ActiveSelf());
        EXPECT_FALSE(panel->NotPremiumObject()->ActiveSelf());
        EXPECT_EQ(Text(panel->CautionLabel()), "");
        EXPECT_EQ(Text(panel->DescriptionLabel()), System(SystemText::PremiumMemberDescription));
        EXPECT_EQ(Text(panel->RemainTimeLabel()), Remain(c.left.Days(), c.left.Hours(), c.left.Minutes()));
        EXPECT_EQ(Text(panel->LimitTimeLabel()),
                  StringExt::FormatText(System(SystemText::PremiumLimitTime), {GameSystem::Date2String(now + c.left)}));
        EXPECT_EQ(panel->ShopButton()->GetGameObject().ActiveSelf(), c.shop) << c.left.Days() << " days";
        panel->Close();
    }
}

// Uses the induction mode, whose caution would be visible if the drawing went on past the missing
// row.
TEST_F(PremiumPanelTest, WithoutTheTicketRowOnlyThePauseIsSet)
{
    PremiumPanel* panel = Open(PremiumPanel::Mode::Induction);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(WorldData::IsAlert());
    EXPECT_EQ(Text(panel->CautionLabel()), "");
    EXPECT_EQ(Text(panel->RemainTimeLabel()), "");
    EXPECT_TRUE(panel->ShopButton()->GetGameObject().ActiveSelf()) << "the template as it is";
    // The drawer is there but was never given an item.
    EXPECT_FALSE(panel->Drawer()->Item().IsExist());
    panel->Close();
    // The pause is given back even though nothing was drawn.
    EXPECT_FALSE(WorldData::IsAlert());
}

} // namespace
} // namespace kingdom::premium_panel_test
