// Tests of the lottery counter against the development server: the ticket check, one draw at a time, the error answer, the presentation and prize list, the draw without presentation, the tabs and the banner lists.
#include "ui/screens/life_town/gacha/GachaPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "master/MasterGacha.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "server/user/User.h"
#include "server/user/UserItem.h"
#include "server/user/UserServerFixture.h"
#include "testing/SmallKingdom.h"
#include "app/UiHelper.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ArticleListPanel.h"
#include "ui/screens/life_town/gacha/GachaBannerDrawer.h"
#include "ui/screens/life_town/gacha/GachaEffectPanel.h"
#include "ui/screens/life_town/gacha/GachaList.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::gacha_panel_test {
namespace {

constexpr uint32_t TailorTicket = 4800; // the development server's GachaTailor1 takes it
constexpr uint32_t GoldTicket = 4801;   // GachaTailor0
constexpr uint32_t ArmouryTicket = 4802; // GachaWeapon: no presentation for this ticket
constexpr uint32_t Festival = 2;
constexpr uint32_t Gold = 1;
constexpr uint32_t Weapon = 3;
constexpr uint32_t Unknown = 9; // a costume gacha the server does not know

// Each test starts from the three rows that SetUp adds, adds its own with Row, sets the tickets
// with Hold where the count matters, and only then opens the panel on a tab. The draws themselves
// go to the fixture's development server, so a test has to let frames run before it can see an
// answer.
class GachaPanelTest : public testing::UserServerFixture {
protected:
    void SetUp() override
    {
        UserServerFixture::SetUp();
        User::ResetClassState();
        testing::MakeSmallKingdom(20261230);
        User::ResetUserData();
        GachaPanel::GachaReciveFlag = false;
        // The names given here are the ones the confirmation quotes, so the first test can expect
        // "Ticket 4800" in its text.
        for (uint32_t id : {TailorTicket, GoldTicket, ArmouryTicket}) {
            AddItemRow(id, {{"name", "Ticket " + std::to_string(id)}, {"type", "Gacha"}, {"category", "Charges"}, {"attribute", "Bag"}});
        }
        // Gold and Festival share sort 1, so their order falls to the id. No row is of an amber or
        // interior type, which is what leaves those two tabs empty for the hidden tab test.
        Row(Gold, "GachaTailor0", GoldTicket, 1);
        Row(Festival, "GachaTailor1", TailorTicket, 1);
        Row(Weapon, "GachaWeapon", ArmouryTicket, 1);
        SystemTextExt::ClearCache();
        root = AbstractRoot::Find();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use root
        // without checking it.
        ASSERT_NE(root, nullptr);
    }
    void TearDown() override
    {
        // The flag is static and outlives the panel, so a successful draw in one test would
        // otherwise still show in the next.
        GachaPanel::GachaReciveFlag = false;
        User::ResetClassState();
        UserServerFixture::TearDown();
    }
    // The one lottery argument fills lotteries 1 and 2 while lottery 3 is fixed at zero. The
    // default dates keep a row current; a test passes an early end date to get an expired one.
    static void Row(uint32_t id, const char* type, uint32_t ticket, int32_t sort, const char* end = "2099-12-31 00:00:00",
                    const char* lottery = "100")
    {
        auto row = MasterGacha::FromJson({{"id", std::to_string(id)},
                                          {"gacha_id", type},
                                          {"item_id", std::to_string(ticket)},
                                          {"lottery_1_id", lottery},
                                          {"lottery_2_id", lottery},
                                          {"lottery_3_id", "0"},
                                          {"beg_date", "2024-01-01 00:00:00"},
                                          {"end_date", end},
                                          {"banner", "b" + std::to_string(id)},
                                          {"url", ""},
                                          {"sort", std::to_string(sort)}});
        // In this helper a failed assertion returns from Row alone: the test is marked failed but
        // runs on without the record.
        ASSERT_TRUE(row);
        Master::AddGachaRecord(*row);
    }
    // The device and the server both hold these tickets.
    void Hold(uint32_t ticket, int32_t count)
    {
        // The whole item list is replaced, not added to, so holding one ticket drops any other.
        // The banner list test relies on this to take the gold ticket away.
        User::SetItem(std::make_shared<std::vector<std::shared_ptr<UserItem>>>(
            std::vector<std::shared_ptr<UserItem>>{std::make_shared<UserItem>(ticket, count)}));
        // The panel checks the device's count before asking, while the server answers the draw
        // from its own table, so both must agree or a permitted draw could be refused.
        fixture.Server().WithState([&](devserver::DevServerState& state) {
            state.FindById(AccountId())->tables["user_item"] = {
                {"1", {{"item_id", std::to_string(ticket)}, {"count", std::to_string(count)}, {"repayment", "0"}}}};
            return 0;
        });
        // Forgets the requests received so far, so that the later gacha.php counts are about the
        // draw under test.
        fixture.Server().ClearReceived();
    }
    GachaPanel* Open(GachaPanel::Mode tab)
    {
        engine::GameObject* object = root->AddGachaMenuPanel(tab);
        return object ? object->GetComponent<GachaPanel>() : nullptr;
    }
    // The condition is never true, so RunUntil runs to its limit. Reckoned at 30 frames to the
    // second, Frames(45) gives a limit of 1.5.
    void Frames(int n) { fixture.RunUntil([] { return false; }, n / 30.0); }
    // Searches from the back of the found panels and skips closed ones, since a panel that has
    // been closed can still be found. Null means that none of this type is open.
    template <class T>
    T* Top()
    {
        auto panels = root->FindPanels<T>();
        for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
            if (!(*it)->IsClosed()) {
                return *it;
            }
        }
        return nullptr;
    }
    static std::string Text(SystemText id) { return SystemTextExt::Text(id); }

    AbstractRoot* root = nullptr;
};

// Exactly enough tickets draw once; a second yes meanwhile sends nothing; the presentation, the
// prize list and the buttons back follow, with the gift box's mark raised.
TEST_F(GachaPanelTest, ExactlyEnoughTicketsDrawOnceAndTheDrawEndsWithThePrizeList)
{
    // One ticket for a draw of one is the boundary: the check has to accept an equal count, not
    // just a larger one.
    Hold(TailorTicket, 1);
    GachaPanel* panel = Open(GachaPanel::Mode::Costume);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(WorldData::IsMenu());
    panel->GachaButtonClick(Festival, 1);
    AlertPanel* confirm = testing::UiHelper::TopAlert();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->AlertTypeValue(), static_cast<int32_t>(AbstractRoot::AlertType::Small));
    EXPECT_EQ(confirm->MessageText(), StringExt::FormatText(Text(SystemText::NormalGachaConfirm), {"1", "Ticket 4800", "1"}));
    ASSERT_TRUE(confirm->PressButton(Text(SystemText::Yes)));
    // The drawing state begins with the yes itself, before any answer, which closes the gap in
    // which a second tap could send another draw.
    EXPECT_TRUE(panel->IsDrawing());
    EXPECT_FALSE(panel->IsEnableButtons());
    // Called directly to stand for a second yes while the first draw is still waiting; the count
    // of requests below shows that it was ignored.
    panel->startGacha();
    ASSERT_TRUE(fixture.RunUntil([&] { return Top<GachaEffectPanel>() != nullptr; }));
    EXPECT_EQ(Calls("gacha.php").size(), 1u) << "the second yes sent nothing";
    EXPECT_EQ(Calls("gacha.php").front().params.value("gacha_id", std::string()), "GachaTailor1");
    // One held less one spent leaves 0, and the count is already down while the presentation is
    // still on screen.
    EXPECT_EQ(GachaPanel::HeldCount(TailorTicket), 0);
    EXPECT_TRUE(GachaPanel::GachaReciveFlag);

    GachaEffectPanel* show = Top<GachaEffectPanel>();
    EXPECT_EQ(show->GachaEffectName(), "gacha_effect_1");
    // Lets the presentation get under way first. The tap that follows ends the effect but not the
    // panel; the taps in the loop go through the prizes.
    Frames(45);
    show->ScreenButtonClick();
    Frames(2);
    EXPECT_FALSE(show->IsGachaEffect());
    // The panel may be destroyed once it closes, so from here it is reached through a reference
    // that can be tested, not through the raw pointer.
    const engine::Ref<GachaEffectPanel> shown(show);
    // A single prize should need two taps, one for the prize and one to close. The limit of five
    // makes a presentation that never closes fail the test instead of looping forever.
    for (int taps = 0; taps < 5 && shown && !shown.Get()->IsClosed(); ++taps) {
        EXPECT_TRUE(panel->IsDrawing());
        shown.Get()->ScreenButtonClick();
        Frames(1);
    }
    ASSERT_TRUE(!shown || shown.Get()->IsClosed()) << "one tap per prize and one more close";
    ArticleListPanel* prizes = Top<ArticleListPanel>();
    ASSERT_NE(prizes, nullptr) << "the prize list follows the presentation";
    // The end of the presentation does not end the draw; closing the prize list does, and at once,
    // with no frame needed in between.
    EXPECT_TRUE(panel->IsDrawing());
    prizes->Close();
    EXPECT_FALSE(panel->IsDrawing()) << "the buttons work again";
    EXPECT_TRUE(panel->IsEnableButtons());
    panel->Close();
    EXPECT_FALSE(WorldData::IsMenu());
}

// Too few tickets: no confirmation and no request.
TEST_F(GachaPanelTest, TooFewTicketsAskNothing)
{
    Hold(TailorTicket, 4);
    GachaPanel* panel = Open(GachaPanel::Mode::Costume);
    ASSERT_NE(panel, nullptr);
    panel->GachaButtonClick(Festival, 5);
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr);
    // Even without a confirmation, a direct call must send nothing. The ten frames after it give a
    // wrongly sent request time to reach the server before the count is taken.
    panel->startGacha();
    Frames(10);
    EXPECT_TRUE(Calls("gacha.php").empty());
    EXPECT_FALSE(panel->IsDrawing());
}

// An error answer: the communication error, the tickets kept, the buttons free again.
TEST_F(GachaPanelTest, AnErrorAnswerKeepsTheTicketsAndFreesTheButtons)
{
    // The row exists in the device's master data, so the panel offers the draw and sends it; the
    // refusal comes from the server, which has no GachaTailor5.
    Row(Unknown, "GachaTailor5", TailorTicket, 2);
    Hold(TailorTicket, 3);
    GachaPanel* panel = Open(GachaPanel::Mode::Costume);
    ASSERT_NE(panel, nullptr);
    panel->GachaButtonClick(Unknown, 1);
    ASSERT_TRUE(testing::UiHelper::TopAlert()->PressButton(Text(SystemText::Yes)));
    ASSERT_TRUE(fixture.RunUntil([&] { return !panel->IsDrawing(); }));
    AlertPanel* error = testing::UiHelper::TopAlert();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->MessageText(), Text(SystemText::CommunicationError));
    // Still three: the tickets are not taken off when the draw is sent, so a failed draw has
    // nothing to give back.
    EXPECT_EQ(GachaPanel::HeldCount(TailorTicket), 3);
    EXPECT_FALSE(GachaPanel::GachaReciveFlag);
    EXPECT_EQ(Top<GachaEffectPanel>(), nullptr);
    ASSERT_TRUE(error->PressButton(Text(SystemText::OK)));
    EXPECT_TRUE(panel->IsEnableButtons());
}

// A ticket without a presentation shows the prize list at once and the screen stays usable.
TEST_F(GachaPanelTest, ADrawWithoutPresentationShowsTheListAtOnce)
{
    // Two tickets, so that one is left after the first draw and the second click again has exactly
    // enough to reach the confirmation.
    Hold(ArmouryTicket, 2);
    GachaPanel* panel = Open(GachaPanel::Mode::Weapon);
    ASSERT_NE(panel, nullptr);
    panel->GachaButtonClick(Weapon, 1);
    ASSERT_TRUE(testing::UiHelper::TopAlert()->PressButton(Text(SystemText::Yes)));
    ASSERT_TRUE(fixture.RunUntil([&] { return Top<ArticleListPanel>() != nullptr; }));
    EXPECT_EQ(Top<GachaEffectPanel>(), nullptr);
    EXPECT_EQ(GachaPanel::HeldCount(ArmouryTicket), 1);
    Top<ArticleListPanel>()->Close();
    EXPECT_FALSE(panel->IsDrawing());
    panel->GachaButtonClick(Weapon, 1);
    EXPECT_NE(testing::UiHelper::TopAlert(), nullptr) << "the next draw is offered";
}

// A tab whose list is empty is hidden, yet opened on it is selected with its title.
TEST_F(GachaPanelTest, OpeningOnAnEmptyTabSelectsItHidden)
{
    GachaPanel* panel = Open(GachaPanel::Mode::Interior);
    ASSERT_NE(panel, nullptr);
    engine::UIToggle* interior = panel->Tab(GachaPanel::Mode::Interior);
    // Visibility and selection are separate: the toggle is on although its object is inactive, and
    // the list and title follow the selection.
    EXPECT_FALSE(interior->GetGameObject().ActiveSelf());
    EXPECT_TRUE(interior->Value());
    EXPECT_TRUE(panel->List(GachaPanel::Mode::Interior)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->List(GachaPanel::Mode::Costume)->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->Title()->Text(), Text(SystemText::InteriorGacha));
    EXPECT_TRUE(panel->Tab(GachaPanel::Mode::Costume)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->Tab(GachaPanel::Mode::Amber)->GetGameObject().ActiveSelf());

    // Another tab: its list and title, the hidden one turned off.
    ASSERT_TRUE(panel->Tab(GachaPanel::Mode::Costume)->GetGameObject().GetComponent<engine::UIButton>()->Click());
    EXPECT_TRUE(panel->Tab(GachaPanel::Mode::Costume)->Value());
    // Choosing a visible tab must also switch off the hidden one, or two tabs would count as
    // selected.
    EXPECT_FALSE(interior->Value());
    EXPECT_EQ(panel->Title()->Text(), Text(SystemText::CostumeGachaTitle));
    EXPECT_TRUE(panel->List(GachaPanel::Mode::Costume)->GetGameObject().ActiveSelf());
}

// The list's rows: sort then id, expired rows out; the gold banner only with its ticket; no
// draw buttons without lotteries; header counts redrawn only on change.
TEST_F(GachaPanelTest, TheListsRowsOrderAndBanners)
{
    // The rows are added out of order on purpose. By sort and id they become 5 (sort 0), then 1,
    // 2, 6 and 7 (all sort 1); row 8 ended in 2024 and drops out.
    Row(7, "GachaTailor2", TailorTicket, 1);
    Row(5, "GachaTailor3", TailorTicket, 0);
    Row(8, "GachaTailor4", TailorTicket, 1, "2024-02-01 00:00:00");
    Row(6, "GachaTailor6", TailorTicket, 1, "2099-12-31 00:00:00", "0");
    Hold(GoldTicket, 1);
    GachaPanel* panel = Open(GachaPanel::Mode::Costume);
    ASSERT_NE(panel, nullptr);
    GachaList* list = panel->List(GachaPanel::Mode::Costume);
    std::vector<uint32_t> ids;
    for (const MasterGacha& row : list->Rows()) {
        ids.push_back(row.Id());
    }
    EXPECT_EQ(ids, (std::vector<uint32_t>{5, 1, 2, 6, 7})) << "sort, then id; the expired row 8 left out";

    // Reads the ids in the order of the list's nodes and passes over nodes that are not banners.
    // Rows gives the data, this gives what is really shown.
    const auto banners = [&] {
        std::vector<uint32_t> shown;
        for (engine::GameObject* node : list->Nodes()) {
            if (const GachaBannerDrawer* banner = node->GetComponent<GachaBannerDrawer>()) {
                shown.push_back(banner->Row().Id());
            }
        }
        return shown;
    };
    EXPECT_EQ(banners(), (std::vector<uint32_t>{5, 1, 2, 6, 7}));
    for (engine::GameObject* node : list->Nodes()) {
        const GachaBannerDrawer* banner = node->GetComponent<GachaBannerDrawer>();
        ASSERT_NE(banner, nullptr);
        // Row 6 has zero for lotteries 1 and 2, so its buttons for one and five draws are hidden
        // while its banner stays.
        const bool lotteries = banner->Row().Id() != 6;
        EXPECT_EQ(banner->Button(1)->GetGameObject().ActiveSelf(), lotteries) << banner->Row().Id();
        EXPECT_EQ(banner->Button(5)->GetGameObject().ActiveSelf(), lotteries) << banner->Row().Id();
        EXPECT_FALSE(banner->Button(10)->GetGameObject().ActiveSelf()) << "lottery 3 is zero";
        EXPECT_EQ(banner->BannerName(), "gb_b" + std::to_string(banner->Row().Id()));
    }
    // A copy of the redraw counters, one for each header count, against which the later updates
    // are compared.
    const std::vector<int32_t> drawn = list->HeaderDraws();
    panel->UpdateItemInfo();
    EXPECT_EQ(list->HeaderDraws(), drawn) << "nothing changed, nothing redrawn";

    // The tailor count goes from 0 to 2 and the gold count from 1 to 0, so each header must be
    // redrawn exactly once.
    Hold(TailorTicket, 2); // the gold ticket is gone
    panel->UpdateItemInfo();
    ASSERT_EQ(list->HeaderDraws().size(), 2u);
    EXPECT_EQ(list->HeaderDraws()[0], drawn[0] + 1) << "the tailor tickets changed";
    EXPECT_EQ(list->HeaderDraws()[1], drawn[1] + 1) << "the gold tickets changed";
    // The header counters are checked straight after the update, but the banners only after a
    // frame, when the list has been rebuilt.
    Frames(1);
    EXPECT_EQ(banners(), (std::vector<uint32_t>{5, 2, 6, 7})) << "the gold banner left the rebuilt list";
}

// The weapon tab ends with its two exchange buttons.
TEST_F(GachaPanelTest, TheWeaponListEndsWithItsExchangeButtons)
{
    GachaPanel* panel = Open(GachaPanel::Mode::Weapon);
    ASSERT_NE(panel, nullptr);
    const std::vector<engine::GameObject*> nodes = panel->List(GachaPanel::Mode::Weapon)->Nodes();
    // One banner for the single weapon row, then the two exchange buttons. The indexes below
    // depend on SetUp adding no other weapon row.
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_NE(nodes[0]->GetComponent<GachaBannerDrawer>(), nullptr);
    EXPECT_EQ(nodes[1]->GetComponentInChildren<engine::UILabel>(true)->Text(), Text(SystemText::LunarorbTradingPost));
    EXPECT_EQ(nodes[2]->GetComponentInChildren<engine::UILabel>(true)->Text(), Text(SystemText::ExchangeForLunarorb));
    EXPECT_EQ(panel->Title()->Text(), Text(SystemText::FightGachaTitle));
}

} // namespace
} // namespace kingdom::gacha_panel_test
