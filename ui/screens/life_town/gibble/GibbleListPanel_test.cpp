// Tests of the betting counter: the list mode by the cup's days, the fighters' cells, cashing the tickets after the cup, and buying gibbles on a fighter's profile.
#include "ui/screens/life_town/gibble/GibbleListPanel.h"

#include <gtest/gtest.h>

#include "battle/DragonDropCup.h"
#include "battle/WinLossRecord.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "economy/ItemLabel.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/codec/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "society/CompanyData.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/gibble/GibbleListCell.h"
#include "ui/screens/life_town/gibble/GibbleProfilePanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/dialogs/CoinEffectPanel.h"
#include "ui/screens/title_hud/dialogs/NumInputPanel.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::gibble_list_panel_test {
namespace {

using Mode = GibbleListPanel::Mode;
// Tests the betting counter and the fighter's profile on real panels in a small kingdom, with a
// ticket pool filled by hand. SetUp prices the tickets at 100 and puts 500, 400 and 100 of 1000 on
// three fighters, and the expected odds and sums rest on these numbers. The day is set before a
// list opens, because the list reads the cup's period only then. The tests press buttons through
// panel methods or taps and then check labels, money, tickets, open panels and the pause.
constexpr int32_t CupYear = 193;
// Gold for one ticket, the same for each fighter, so costs in the tests are multiples of 100.
constexpr int32_t TicketPrice = 100;

// Holds the kingdom, the priced tickets and the pool that the tests share. The fighters' order
// matters: index 0 has 500 tickets, index 1 has 400 and index 2 has 100, and the tests pick
// fighters by index.
class GibbleTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(16145);
        Master::Initialize();
        // Each ticket needs an item row with a price, as the limits on the profile and the
        // winnings are worked out from it. The rows go in after Master::Initialize.
        for (const uint32_t ticket : ItemLabel::Gibbles()) {
            std::optional<MasterItem> row = MasterItem::FromJson({{"item_id", std::to_string(ticket)},
                                                                  {"name", "Gibble"},
                                                                  {"attribute", "Bag"},
                                                                  {"price", std::to_string(TicketPrice)}});
            ASSERT_TRUE(row);
            Master::AddItemRecord(*row);
        }
        // Checks that the cup's price comes from the rows just added; otherwise the sums further
        // down would fail for a reason hard to see.
        ASSERT_EQ(DragonDropCup::GambleData::Price(), TicketPrice);
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        // Three fighters; 1000 tickets sold, 500, 400 and 100 of them on each.
        const std::shared_ptr<DragonDropCup::GambleData>& pool = Cup().Gamble();
        ASSERT_NE(pool, nullptr);
        // The odds are the whole pool divided by the fighter's share: 1000 / 500 = 2, 1000 / 400 =
        // 2.5 and 1000 / 100 = 10.
        for (const int32_t count : {500, 400, 100}) {
            fighters.push_back(testing::AddKingdomCitizen("Fighter" + std::to_string(count), 25, ProfileData::SexCode::Male));
            pool->listInfo.push_back({ManID(fighters.back()->ManId()), count});
        }
        // The total is stored beside the list and not summed from it here, so it must be kept
        // equal to 500 + 400 + 100.
        pool->totalCount = 1000;
        // The starting day for tests that set none; the purchase tests run on it.
        SetDay(CupYear, 2);
    }
    void TearDown() override
    {
        // SetUp added ticket rows to the shared master data, so it is initialized again before the
        // next test.
        Master::Initialize();
        UiFixture::TearDown();
    }
    static DragonDropCup& Cup() { return *WorldData::Companys()->DDCup; }
    // Changes the date in the save itself. A list that is already open keeps its mode, so call
    // this before Open.
    static void SetDay(int32_t year, int32_t day)
    {
        WorldData::SaveData()->Today()->Set(GameDate(year, day, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    }
    GibbleListPanel* Open()
    {
        engine::GameObject* object = root->AddGibbleListPanel();
        return object ? object->GetComponent<GibbleListPanel>() : nullptr;
    }
    // Opens the profile without going through the list. The odds are whatever the caller passes;
    // the profile shows them and does not ask the cup.
    GibbleProfilePanel* Profile(size_t fighter, float odds)
    {
        engine::GameObject* object = root->AddGibbleProfilePanel(fighters[fighter].get(), odds);
        return object ? object->GetComponent<GibbleProfilePanel>() : nullptr;
    }
    // An ASSERT here leaves only this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
    // to stop the test as well. Closing the effect by hand sets off the callback that closes the
    // panel behind it.
    void CloseCoinEffect()
    {
        CoinEffectPanel* effect = root->FindPanel<CoinEffectPanel>();
        ASSERT_NE(effect, nullptr) << "the coin effect plays";
        effect->Close();
    }
    static std::string Format(SystemText id, std::initializer_list<std::optional<std::string>> args)
    {
        return StringExt::FormatText(SystemTextExt::Text(id), args);
    }
    // A missing label gives a text of its own, so it cannot pass for a label that is rightly
    // empty.
    static std::string Text(engine::UILabel* label) { return label ? label->Text() : "<unbound>"; }
    static bool Enabled(engine::UIButton* button) { return button && button->IsEnabled(); }
    // The item id of the ticket on this fighter, as the cup assigns it.
    uint32_t Ticket(size_t fighter) const { return Cup().Fighter2Gibble(fighters[fighter].get()); }

    HumanData* player = nullptr;
    std::vector<std::shared_ptr<HumanData>> fighters;
};

TEST_F(GibbleTest, TheModeFollowsTheCupsDays)
{
    struct Case {
        int32_t year;
        int32_t day;
        Mode mode;
        // Empty when no alert may open over the list, as in the battle and exchange days.
        std::optional<SystemText> title;
        SystemText closeLabel;
    };
    // Days 3 and 4 stand on both sides of the change from sale to battle. The last case is a day
    // that sells in a cup year, taken one year later, where the counter must be dormant.
    const std::vector<Case> cases{
        {CupYear, 3, Mode::Purchase, SystemText::SaleGibbleTitle, SystemText::Close},
        {CupYear, 4, Mode::Battle, std::nullopt, SystemText::Close},
        {CupYear, 21, Mode::Exchange, std::nullopt, SystemText::Confirm},
        {CupYear, 29, Mode::None, SystemText::DormantGibble, SystemText::Close},
        {CupYear + 1, 3, Mode::None, SystemText::DormantGibble, SystemText::Close},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "year " << c.year << " day " << c.day);
        SetDay(c.year, c.day);
        GibbleListPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->CurrentMode(), c.mode);
        EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
        AlertPanel* alert = testing::UiHelper::TopAlert();
        if (c.title) {
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(alert->TitleText(), SystemTextExt::Text(*c.title));
            EXPECT_FALSE(panel->PanelEnabled()) << "the list waits behind its alert";
        } else {
            EXPECT_EQ(alert, nullptr);
        }
        if (c.mode == Mode::None) {
            // Both dormant cases name 197: once the cup of 193 is over, and in the year after it,
            // the next one is four years after 193.
            EXPECT_EQ(alert->MessageText(), Format(SystemText::SalesPeriod, {"197"}));
            EXPECT_EQ(panel->CellCount(), 0);
            ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
            EXPECT_TRUE(panel->IsClosed()) << "the dormant alert's Close closes the counter";
            EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
            // The dormant counter is closed by now and never had cells, so the list checks below
            // do not apply to it.
            continue;
        }
        EXPECT_EQ(Text(panel->MessageLabel()), SystemTextExt::Text(static_cast<SystemText>(853 + static_cast<int>(c.mode))));
        EXPECT_EQ(Text(panel->CloseButtonLabel()), SystemTextExt::Text(c.closeLabel));
        EXPECT_EQ(panel->CellCount(), 3);
        if (c.mode == Mode::Purchase) {
            EXPECT_EQ(alert->MessageText(), Format(SystemText::SellingPriceGibble, {Format(SystemText::MoneyFormat, {"100"})}));
            // The tap also takes the alert away before the cell is clicked.
            ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Buy));
            EXPECT_TRUE(panel->PanelEnabled()) << "Buy makes the list usable";
        }
        // Only the sale days open a fighter's profile.
        panel->Cell(1)->OnClick();
        GibbleProfilePanel* profile = root->FindPanel<GibbleProfilePanel>();
        EXPECT_EQ(profile != nullptr, c.mode == Mode::Purchase);
        if (profile) {
            EXPECT_EQ(profile->Fighter(), fighters[1].get());
            // The second fighter's 400 of 1000 tickets give 2.5, handed on from the cell to the
            // profile.
            EXPECT_FLOAT_EQ(profile->Odds(), 2.5f);
            profile->Close();
        }
        panel->Close();
        // Lets a frame pass after the close before the next case opens a new panel under the same
        // root.
        Frames(1);
        EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
    }
}

TEST_F(GibbleTest, CellsShowRankNameAndOddsGreyForALoserAndRedForTheChampion)
{
    SetDay(CupYear, 10);
    // The record must exist before a result can be set on it. The middle fighter gets none, which
    // makes him the uncoloured case.
    HumanDataTestAccess::matchPointLocal(*fighters[0]).emplace();
    HumanDataTestAccess::matchPointLocal(*fighters[0])->SetResult(WinLossRecord::ResultCode::Champion);
    HumanDataTestAccess::matchPointLocal(*fighters[2]).emplace();
    // A result of SecondLose is enough for IsMatchLoser, so this fighter should turn grey.
    HumanDataTestAccess::matchPointLocal(*fighters[2])->SetResult(WinLossRecord::ResultCode::SecondLose);
    GibbleListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->CellCount(), 3);
    // In the fighters' order: 1000 / 500, 1000 / 400 and 1000 / 100, each with two decimals.
    const std::vector<std::string> odds{"2.00", "2.50", "10.00"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        GibbleListCell* cell = panel->Cell(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(Text(cell->RankLabel()), std::to_string(i + 1));
        EXPECT_EQ(Text(cell->NameLabel()), fighters[static_cast<size_t>(i)]->AutoNameLong().value_or(""));
        EXPECT_EQ(Text(cell->OddsLabel()), Format(SystemText::OddsFormat, {odds[static_cast<size_t>(i)]}));
    }
    // The colour sits on the sprite of the cell's own object, the one Initialize passes to
    // ButtonChangeColor.
    auto color = [&](int i) { return panel->Cell(i)->GetGameObject().GetComponent<engine::UISprite>()->Color(); };
    EXPECT_EQ(color(0), GibbleListCell::ChampionColor);
    // White is the sprite's untouched colour, so this also shows that neither colour spills over
    // to an ordinary fighter.
    EXPECT_EQ(color(1), engine::Color::White());
    EXPECT_EQ(color(2), GibbleListCell::LoserColor);
}

TEST_F(GibbleTest, CashingWithoutWinnersTakesBackEveryGibbleAndNamesTheNextCup)
{
    SetDay(CupYear, 21);
    // The winner of the last match is the winner of the cup. The player holds tickets on the two
    // other fighters only, so nothing can pay out.
    Cup().Schedules().back().win = ManID(fighters[2]->ManId());
    player->AddItem(Ticket(0), 3);
    player->AddItem(Ticket(1), 2);
    const int32_t money = player->Money();
    GibbleListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->CloseButtonClick();
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), Format(SystemText::EmptyGibble, {"197"}));
    EXPECT_EQ(player->CountItem(Ticket(0)) + player->CountItem(Ticket(1)), 0) << "losing tickets are taken back too";
    EXPECT_EQ(player->Money(), money);
    // Without a win the button leads to alertCloseButtonClick, which closes the list at once and
    // plays no coins.
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(root->FindPanel<CoinEffectPanel>(), nullptr);
}

TEST_F(GibbleTest, WinningsPayTheOddsAndDoubleWhenTheDragonFell)
{
    // The order matters: both passes use the same cup and nothing here undoes SetDragonLose, so
    // the plain payment must be tested first.
    for (const bool dragonFell : {false, true}) {
        SCOPED_TRACE(dragonFell);
        SetDay(CupYear, 21);
        Cup().Schedules().back().win = ManID(fighters[2]->ManId());
        if (dragonFell) {
            ASSERT_TRUE(Cup().SetDragonLose());
        }
        // Starting from nothing makes the balance afterwards equal to the winnings, in the second
        // pass too.
        player->SetMoney(0);
        player->AddItem(Ticket(2), 3);
        GibbleListPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        panel->CloseButtonClick();
        // 3 tickets at odds 10 of 100 gold each.
        const int32_t won = dragonFell ? 6000 : 3000;
        EXPECT_EQ(player->Money(), won);
        EXPECT_EQ(player->CountItem(Ticket(2)), 0);
        AlertPanel* alert = testing::UiHelper::TopAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->MessageText(),
                  Format(SystemText::WinLottery, {"3", "10.00", Format(SystemText::MoneyFormat, {dragonFell ? "6,000" : "3,000"})}));
        ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
        EXPECT_FALSE(panel->IsClosed()) << "the coin effect plays first";
        ASSERT_NO_FATAL_FAILURE(CloseCoinEffect());
        EXPECT_TRUE(panel->IsClosed());
        EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
    }
}

TEST_F(GibbleTest, TheProfileSellsWhatTheMoneyAndTheBagAllow)
{
    struct Case {
        const char* what;
        int32_t money;
        int32_t held;
        int32_t buyMax;
        std::optional<SystemText> warning;
    };
    // Money is divided by the price and rounded down: 250 / 100 gives 2 and 99 / 100 gives 0. With
    // 100000 gold the bag decides, two below its limit leaving room for 2. In the last case both
    // limits hold, and the full bag is the one named.
    const std::vector<Case> cases{
        {"money for exactly one", TicketPrice, 0, 1, std::nullopt},
        {"money for two and a half", 250, 0, 2, std::nullopt},
        {"money for many, room for two", 100000, HumanData::LimitStackItem - 2, 2, std::nullopt},
        {"money short of one", TicketPrice - 1, 0, 0, SystemText::WarningMoneyShortage},
        {"no money", 0, 0, 0, SystemText::WarningMoneyShortage},
        {"a full bag, even with no money", 0, HumanData::LimitStackItem, 0, SystemText::WarningItemLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->SetMoney(c.money);
        // Adds the difference to what the case before left. It is negative where fewer are wanted,
        // as after the case with room for two, and the next line checks the result.
        player->AddItem(Ticket(1), c.held - player->CountItem(Ticket(1)));
        ASSERT_EQ(player->CountItem(Ticket(1)), c.held);
        GibbleProfilePanel* profile = Profile(1, 2.5f);
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(profile->buyMax(), c.buyMax);
        // A buyable ticket must show an empty warning, not one left over in the label.
        EXPECT_EQ(Text(profile->WarningLabel()), c.warning ? SystemTextExt::Text(*c.warning) : std::string());
        ASSERT_EQ(profile->WarningObjects().size(), 1u);
        EXPECT_EQ(profile->WarningObjects()[0]->ActiveSelf(), c.warning.has_value());
        EXPECT_EQ(Enabled(profile->BuyButton()), !c.warning);
        EXPECT_EQ(profile->NumButton()->ActiveSelf(), !c.warning);
        EXPECT_EQ(Text(profile->OddsLabel()), Format(SystemText::OddsFormat, {"2.50"}));
        // The count starts at 1 and the price at 100 even when nothing can be bought.
        EXPECT_EQ(Text(profile->NumLabel()), Format(SystemText::AmountFormat, {"1"}));
        EXPECT_EQ(Text(profile->PriceLabel()), Format(SystemText::MoneyFormat, {"100"}));
        profile->Close();
        Frames(1);
    }
}

TEST_F(GibbleTest, BuyingOneTicketPaysItsPriceAndClosesTheProfileAfterTheCoins)
{
    // Exactly the price of one, so the purchase must succeed and leave 0.
    player->SetMoney(TicketPrice);
    GibbleProfilePanel* profile = Profile(1, 2.5f);
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(Enabled(profile->BuyButton()));
    // Taps by object path instead of calling BuyButtonClick, so that the button's own wiring is
    // tested as well.
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/GibbleProfilePanel(Clone)/BuyButton")) << "nothing covers the button";
    EXPECT_EQ(player->Money(), 0);
    EXPECT_EQ(player->CountItem(Ticket(1)), 1);
    // The pool started at 1000, and the ticket just bought counts towards it.
    EXPECT_EQ(Cup().Gamble()->totalCount, 1001) << "the sale moves the odds";
    EXPECT_FALSE(profile->IsClosed());
    ASSERT_NO_FATAL_FAILURE(CloseCoinEffect());
    EXPECT_TRUE(profile->IsClosed());
}

TEST_F(GibbleTest, TheNumberInputSetsHowManyAndARefusedPurchaseChangesNothing)
{
    player->SetMoney(1000);
    GibbleProfilePanel* profile = Profile(0, 2.0f);
    ASSERT_NE(profile, nullptr);
    profile->NumButtonClick();
    NumInputPanel* input = root->FindPanel<NumInputPanel>();
    ASSERT_NE(input, nullptr);
    // Gives the number straight to the callback's target and not through the input panel, which
    // therefore stays open and is closed by hand below.
    profile->inputFinished(4);
    EXPECT_EQ(profile->buyNum(), 4);
    // Four tickets at 100 each.
    EXPECT_EQ(Text(profile->PriceLabel()), Format(SystemText::MoneyFormat, {"400"}));
    input->Close();
    // The money goes elsewhere before the purchase: the cup refuses it and the profile stays.
    player->SetMoney(300);
    // Four tickets cost 400 and only 300 is left. The count was chosen when there was enough, so
    // it is the purchase itself that has to notice.
    profile->BuyButtonClick();
    EXPECT_EQ(player->Money(), 300);
    EXPECT_EQ(player->CountItem(Ticket(0)), 0);
    EXPECT_EQ(root->FindPanel<CoinEffectPanel>(), nullptr);
    EXPECT_FALSE(profile->IsClosed());
}

} // namespace
} // namespace kingdom::gibble_list_panel_test
