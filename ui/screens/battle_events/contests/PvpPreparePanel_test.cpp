// Tests of the arena's preparation and result against the development server: the ticket shown and paid first, the complimentary ticket's power, the ticket shop when too few are owned, the usage events, leaving with and without wins, the win bonus, the attribute quality and the result's wording.
#include "ui/screens/battle_events/contests/PvpPreparePanel.h"

#include <gtest/gtest.h>

#include "battle/WeaponData.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "master/MasterLimitedEvent.h"
#include "master/MasterShop.h"
#include "master/MasterWeapon.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "server/features/UserArenaData.h"
#include "server/user/User.h"
#include "server/user/UserServerFixture.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "app/UiHelper.h"
#include "devserver/ArenaScripts.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/contests/PvpResultPanel.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom::pvp_prepare_panel_test {
namespace {

using devserver::ScriptAccess;
using devserver::ScriptCall;
using devserver::ScriptReply;

// Checks the arena's preparation and result panels by opening them through the root, tapping their
// real buttons and comparing labels, marks, callbacks and the usage events on the development
// server. The fixture builds a small kingdom with a running PvP event, four ticket items and three
// weapons. A test credits tickets first, then gets a run either by really entering the arena or
// from a scripted answer, and opens the panel on it. Callbacks are recorded in two members, uses
// and closed, which the tests read after each tap.
constexpr uint32_t EventId = 31;
constexpr uint32_t Sword = 8201; // Slash
constexpr uint32_t Club = 8202;  // Blow
constexpr uint32_t Bow = 8203;   // Shoot
// Instantiated templates carry the "(Clone)" suffix in their object name, so a path without it
// would not find the panel.
constexpr const char* PanelPath = "UI Root/PvpPreparePanel(Clone)";

// The fields start at -1, a value the panel does not send, so an entry left unfilled cannot pass
// for a real count of 0.
struct Use {
    int32_t ticket = -1, complimentary = -1, preferential = -1, experience = -1;
    bool operator==(const Use&) const = default;
};

class PvpPrepareTest : public testing::UserServerFixture {
protected:
    void SetUp() override
    {
        UserServerFixture::SetUp();
        // The arena and user classes keep static state that would carry over from an earlier test,
        // so it is cleared both here and in TearDown.
        UserArenaData::ResetClassState();
        User::ResetClassState();
        testing::MakeSmallKingdom(17106);
        User::ResetUserData();
        // The period runs from 2000 to 2099, so the event counts as being held whatever day the
        // tests run. Without this row the root's opener would show its out-of-period alert instead
        // of the panel.
        auto event = MasterLimitedEvent::FromJson({{"event_id", std::to_string(EventId)}, {"name", "Arena"}, {"type", "PvP"},
                                                   {"description", ""}, {"beg_date", "2000-01-01 00:00:00"},
                                                   {"period_date", "2099-01-01 00:00:00"}, {"end_date", "2099-01-01 00:00:00"},
                                                   {"url", ""}, {"banner", ""}, {"date", "2000-01-01 00:00:00"}});
        ASSERT_TRUE(event);
        Master::AddLimitedEventRecord(*event);
        AchievementData::IsCancelAchievement();
        // These ids must agree with the item constants in PvpPreparePanel, which the code under
        // test uses to look up the stocks.
        const std::pair<uint32_t, const char*> tickets[] = {
            {4700, "Arena Ticket"}, {4701, "Preferential Ticket"}, {4702, "Complimentary Ticket"}, {4703, "Trial Ticket"}};
        for (const auto& [id, name] : tickets) {
            AddItemRow(id, {{"name", name}, {"type", "Currency"}, {"category", "Ticket"}});
        }
        Weapon(Sword, "Slash");
        Weapon(Club, "Blow");
        Weapon(Bow, "Shoot");
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        // The root is looked up only after the kingdom has been built, and a missing one ends
        // SetUp here rather than crashing in a test.
        root = AbstractRoot::Find();
        ASSERT_NE(root, nullptr);
    }
    void TearDown() override
    {
        UserArenaData::ResetClassState();
        User::ResetClassState();
        UserServerFixture::TearDown();
    }
    static void Weapon(uint32_t id, const char* attribute)
    {
        // A failed ASSERT in a helper returns from that helper alone. A bad row is reported as a
        // failure, but SetUp still goes on to the next line.
        auto row = MasterWeapon::FromJson({{"id", std::to_string(id)}, {"name", "W" + std::to_string(id)},
                                           {"attribute", attribute}, {"stance", "OneHand"}, {"rarity", "1"}});
        ASSERT_TRUE(row);
        Master::AddWeaponRecord(*row);
    }
    // Replaces the whole weapon list by one equipped weapon, so anything the player carried before
    // is gone.
    static void Carry(uint32_t id)
    {
        auto weapons = std::make_shared<std::vector<WeaponData>>();
        WeaponData w(id, 0, 0);
        w.SetEquipped(true);
        weapons->push_back(w);
        User::SetWeapon(weapons);
    }
    // Writes to the server's state, not to the client's bag. The tests call it before Entered, and
    // the credited count is then visible in the panel.
    void Credit(uint32_t item, int64_t count)
    {
        const uint32_t me = AccountId();
        fixture.Server().WithState([&](devserver::DevServerState& state) {
            devserver::CreditArenaTicket(*state.FindById(me), item, count);
            return 0;
        });
    }
    // A run entered on the development server: its opponent is the server's sample fighter.
    std::shared_ptr<UserArenaData> Entered()
    {
        auto arena = std::make_shared<UserArenaData>(EventId, nullptr, nullptr);
        EXPECT_TRUE(Idle());
        EXPECT_TRUE(arena->StartEntry(EventId, UserArenaData::UserArenaPlayer(player, std::nullopt), nullptr, nullptr));
        EXPECT_TRUE(Settle());
        EXPECT_EQ(arena->Status(), UserArenaData::StatusArena::Entry);
        fixture.Server().ClearReceived();
        return arena;
    }
    // A run as the arena script answers it: the given counters over an opponent of that record.
    std::shared_ptr<UserArenaData> Scripted(engine::JsonValue answer)
    {
        // The status is set for all callers, so they only supply the counters and the opponent
        // they care about.
        answer["status"] = "Entry";
        fixture.Server().Register("pvp.php", ScriptAccess::User, [answer](const ScriptCall&, devserver::DevServerState&) {
            ScriptReply reply = ScriptReply::Ok(answer);
            reply.code = "Done.";
            return reply;
        });
        auto arena = std::make_shared<UserArenaData>(EventId, nullptr, nullptr);
        EXPECT_TRUE(Settle());
        return arena;
    }
    // The opponent's record: the player's own, carrying that weapon, with the given power.
    engine::JsonValue Opponent(uint32_t weapon, int32_t power)
    {
        Carry(weapon);
        engine::JsonValue record = UserArenaData::UserArenaPlayer(player, std::string("Ha")).ToJson();
        record["name"] = "Rival";
        record["power"] = std::to_string(power);
        return record;
    }
    // Returns null when the root opened the alert instead, because the alert's object has no
    // PvpPreparePanel component. The callbacks write into the fixture, so each opened panel in a
    // test adds to the same uses and closed.
    PvpPreparePanel* Open(const std::shared_ptr<UserArenaData>& arena)
    {
        engine::GameObject* object = root->AddPvpPreparePanel(
            arena, [this](int32_t t, int32_t c, int32_t p, int32_t e) { uses.push_back({t, c, p, e}); }, [this] { ++closed; });
        return object ? object->GetComponent<PvpPreparePanel>() : nullptr;
    }
    // The ticket usage events the server received, as "item:change:left".
    std::vector<std::string> TicketEvents()
    {
        EXPECT_TRUE(Idle());
        return fixture.Server().WithState([](devserver::DevServerState& state) {
            std::vector<std::string> found;
            for (const engine::JsonValue& event : state.usageEvents) {
                if (event.value("action", std::string()) == "Ticket") {
                    found.push_back(event.value("opt01", std::string()) + ":" + event.value("opt02", std::string()) + ":" +
                                    event.value("opt03", std::string()));
                }
            }
            return found;
        });
    }
    // A label that was not found gives a text of its own, so a broken template path fails the
    // comparison visibly instead of dereferencing null.
    static std::string Text(const engine::UILabel* label) { return label ? label->Text() : "<unbound>"; }
    static std::string System(SystemText id) { return SystemTextExt::Text(id); }
    static bool Tap(const std::string& button) { return testing::UiHelper::Tap(std::string(PanelPath) + "/" + button); }
    // The requests answered and the loading overlay gone with the next frames.
    bool Settle()
    {
        const bool idle = Idle();
        fixture.Game().RunFrames(2);
        return idle;
    }
    static bool Shown(const engine::GameObject* o) { return o && o->ActiveSelf(); }

    HumanData* player = nullptr;
    AbstractRoot* root = nullptr;
    std::vector<Use> uses;
    int closed = 0;
};

TEST_F(PvpPrepareTest, AnOwnedExperienceTicketIsShownAndPaidFirst)
{
    // Both kinds are owned, so the result shows which one takes precedence and not merely which
    // one is available.
    Credit(4700, 3);
    Credit(4703, 1);
    const auto arena = Entered();
    PvpPreparePanel* panel = Open(arena);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Equip));
    EXPECT_EQ(Text(panel->WinningCountLabel()), System(SystemText::PvpPrepareWinningCountFirst));
    EXPECT_FALSE(Shown(panel->WinningObject()));
    EXPECT_EQ(Text(panel->EnemyNameLabel()), "Arena Guard");
    // The template has two ticket drawers, and both must be filled with the same item.
    ASSERT_EQ(panel->TicketInfo().size(), 2u);
    for (ItemInfoDrawer* drawer : panel->TicketInfo()) {
        EXPECT_EQ(drawer->Item().id, PvpPreparePanel::ExperienceItemId);
        EXPECT_EQ(drawer->Item().count, 1);
    }

    ASSERT_TRUE(Tap("FightButton"));
    // The experience ticket stands in for the arena ticket, so the first number is 0 although
    // three arena tickets are owned.
    EXPECT_EQ(uses, (std::vector<Use>{{0, 0, 0, 1}}));
    // The left value is still 1 because it was read before the payment, and the test's callback
    // only records the call without spending anything.
    EXPECT_EQ(TicketEvents(), (std::vector<std::string>{"4703:-1:1"})) << "the stock the server last reported";
    EXPECT_EQ(closed, 0) << "paying does not leave the arena";
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Equip));
    // A closed panel may still be listed for a moment before it is removed, so either an empty
    // list or a closed first entry is accepted.
    EXPECT_TRUE(root->FindPanels<PvpPreparePanel>().empty() || root->FindPanels<PvpPreparePanel>().front()->IsClosed());
}

TEST_F(PvpPrepareTest, TheComplimentaryTicketTriplesThePowerShownAndIsSentAfterTheTicket)
{
    Credit(4700, 5);
    Credit(4702, 2);
    const auto arena = Entered();
    PvpPreparePanel* panel = Open(arena);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->EnemyPowerLabel(), nullptr);
    // The sample opponent has power 60. This first reading is the base for the tripled 180 below
    // and for the return to 60 after the choice changes.
    EXPECT_EQ(Text(panel->EnemyPowerLabel()), "60");
    EXPECT_TRUE(Shown(panel->TicketButtonMask()));
    ASSERT_EQ(panel->ComplimentaryInfo().size(), 1u);
    EXPECT_EQ(panel->ComplimentaryInfo().front()->Item().count, 2);
    EXPECT_EQ(panel->TicketInfo().front()->Item().id, PvpPreparePanel::TicketItemId);

    ASSERT_TRUE(Tap("ComplimentaryButton"));
    EXPECT_EQ(Text(panel->EnemyPowerLabel()), "180");
    EXPECT_EQ(panel->EnemyPowerLabel()->Color(), AbstractRoot::WarningTextColor);
    EXPECT_FALSE(Shown(panel->TicketButtonMask()));
    EXPECT_TRUE(Shown(panel->ComplimentaryButtonMask()));
    // Going straight from one boost to the other, without the plain ticket between them, shows
    // that choosing one also clears the other.
    ASSERT_TRUE(Tap("PreferentialButton"));
    EXPECT_TRUE(Shown(panel->PreferentialButtonMask()));
    EXPECT_FALSE(Shown(panel->ComplimentaryButtonMask()));
    EXPECT_EQ(Text(panel->EnemyPowerLabel()), "60");
    ASSERT_TRUE(Tap("TicketButton"));
    EXPECT_EQ(Text(panel->EnemyPowerLabel()), "60");
    EXPECT_EQ(panel->EnemyPowerLabel()->Color(), AbstractRoot::DefaultTextColor);
    EXPECT_TRUE(Shown(panel->TicketButtonMask()));

    // The earlier taps ended on the plain ticket, so the boost is chosen again before paying.
    ASSERT_TRUE(Tap("ComplimentaryButton"));
    ASSERT_TRUE(Tap("FightButton"));
    EXPECT_EQ(uses, (std::vector<Use>{{1, 1, 0, 0}}));
    // The order matters in this comparison: the arena ticket's event comes before the boost's.
    // Both carry the stock before payment, 5 and 2.
    EXPECT_EQ(TicketEvents(), (std::vector<std::string>{"4700:-1:5", "4702:-1:2"}));
}

TEST_F(PvpPrepareTest, TooFewTicketsOpenTheTicketShopWhoseCloseRefreshesTheCounts)
{
    // The shop number must equal TicketShopId for the panel to open these articles. Row 1041 sells
    // 1041 - 1040 = 1 ticket and row 1042 sells 2.
    for (uint32_t row : {1041u, 1042u}) {
        Master::AddShopRecord(testing::ReadRow<MasterShop>({{"id", std::to_string(row)}, {"shop_no", "104"},
                                                            {"article_type", "Item"}, {"article_id", "4700"},
                                                            {"num", std::to_string(row - 1040)}, {"price", "5"},
                                                            {"currency", "Gem"}}));
    }
    // Only a boost is owned, so Fight finds no ticket to pay with and must go to the shop.
    Credit(4702, 1);
    const auto arena = Entered();
    PvpPreparePanel* panel = Open(arena);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->TicketInfo().front()->Item().count, 0);
    ASSERT_TRUE(Tap("FightButton"));
    EXPECT_TRUE(uses.empty());
    EXPECT_EQ(closed, 0);
    engine::GameObject* shop = testing::UiHelper::TopPanel();
    ASSERT_NE(shop, nullptr);
    AbstractPanel* shopPanel = shop->GetComponent<AbstractPanel>();
    ASSERT_NE(shopPanel, nullptr);
    EXPECT_NE(shopPanel, panel) << "the ticket shop opened over the preparation";

    // Tickets come in while the shop is open; its close shows them.
    player->AddItem(PvpPreparePanel::TicketItemId, 2);
    ASSERT_TRUE(Settle());
    // The stock has already grown to 2, but the drawer keeps the count it was given. Checking the
    // 0 first proves that closing the shop causes the refresh.
    EXPECT_EQ(panel->TicketInfo().front()->Item().count, 0);
    shopPanel->Close();
    EXPECT_EQ(panel->TicketInfo().front()->Item().count, 2);

    // A boost asked for but not owned also sends the player to the shop.
    ASSERT_TRUE(Tap("PreferentialButton"));
    ASSERT_TRUE(Tap("FightButton"));
    EXPECT_TRUE(uses.empty());
    // Neither refused attempt may add an event. The single entry comes from AddItem, with change 2
    // and a left value of 0.
    EXPECT_EQ(TicketEvents(), (std::vector<std::string>{"4700:2:0"})) << "only the tickets that came in";
}

TEST_F(PvpPrepareTest, LeavingWithoutAWinClosesAtOnceAfterWinsItAsksFirst)
{
    {
        const auto arena = Entered();
        PvpPreparePanel* panel = Open(arena);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(Tap("CloseButton"));
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr);
        EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Equip));
    }
    // The first half left the counter at 1; without the reset the later checks for 0 and 1 would
    // count that close as well.
    closed = 0;
    // Three wins make the close button ask first, and the scripted points and name show that the
    // labels come from the answer.
    const auto arena = Scripted({{"counts", "3"}, {"points", "420"}, {"enemyData", Opponent(Club, 70)}});
    PvpPreparePanel* panel = Open(arena);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel->WinningCountLabel()),
              StringExt::FormatText(System(SystemText::PvpPrepareWinningCountFormat), {std::string("3")}));
    EXPECT_TRUE(Shown(panel->WinningObject()));
    EXPECT_EQ(Text(panel->NowPointLabel()), "420");
    EXPECT_EQ(Text(panel->EnemyNameLabel()), "Rival");
    ASSERT_TRUE(Tap("CloseButton"));
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), System(SystemText::PvpPrepareLeaveConfirm));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::No));
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(panel->IsClosed()) << "No keeps the preparation";
    // The alert is gone after No, so the close button has to be tapped again to get a new one for
    // Yes.
    ASSERT_TRUE(Tap("CloseButton"));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(uses.empty());
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Equip));
}

TEST_F(PvpPrepareTest, TheWinBonusShowsOnlyWhatLiesAboveTheBase)
{
    // The cases lie below, on and above the base of 100: 90 would give -10 but is held at 0, 100
    // gives 0 and 130 gives 30.
    const std::pair<const char*, const char*> cases[] = {{"90", "0"}, {"100", "0"}, {"130", "30"}};
    for (const auto& [bonus, shown] : cases) {
        SCOPED_TRACE(bonus);
        // The answer has a single bonus entry, keyed 0, and a run with one battle is expected to
        // find it.
        const auto arena = Scripted({{"counts", "1"}, {"win_bonus", {{"0", bonus}}}});
        EXPECT_EQ(PvpPreparePanel::WinningBonus(*arena), std::stoi(shown));
        PvpPreparePanel* panel = Open(arena);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Text(panel->WinningBonusLabel()),
                  StringExt::FormatText(System(SystemText::PvpPrepareWinningBonus), {std::string(shown)}));
        // Each case opens its own panel, so the previous one is closed before the next run is
        // scripted.
        panel->Close();
    }
}

TEST_F(PvpPrepareTest, TheAttributeQualityComparesThePlayersWeaponWithTheOpponents)
{
    const struct {
        uint32_t enemy;
        uint32_t mine;
        SystemText text;
        engine::Color color;
    } cases[] = {
        {Club, Sword, SystemText::PvpAttributeQualityUp, EngineUtility::MakeColor(95, 143, 15, 255)},
        {Bow, Sword, SystemText::PvpAttributeQualityDown, EngineUtility::MakeColor(231, 38, 43, 255)},
        {Sword, Sword, SystemText::PvpAttributeQualityNone, AbstractRoot::DefaultTextColor},
        {Sword, 0, SystemText::PvpAttributeQualityNone, AbstractRoot::DefaultTextColor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.enemy) + " against " + std::to_string(c.mine));
        const auto arena = Scripted({{"counts", "0"}, {"enemyData", Opponent(c.enemy, 50)}});
        // The order is essential: Opponent has just equipped the player with the enemy's weapon,
        // so the player's own one is set, or the list emptied, only afterwards.
        if (c.mine) {
            Carry(c.mine);
        } else {
            User::SetWeapon(std::make_shared<std::vector<WeaponData>>());
        }
        PvpPreparePanel* panel = Open(arena);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->AttributeQualityLabel(), nullptr);
        EXPECT_EQ(Text(panel->AttributeQualityLabel()), System(c.text));
        EXPECT_EQ(panel->AttributeQualityLabel()->Color(), c.color);
        EXPECT_EQ(Text(panel->EnemyPowerLabel()), "50");
        panel->Close();
    }
}

TEST_F(PvpPrepareTest, OutsideTheArenasPeriodTheAlertRunsTheCloseCallback)
{
    // Loading the master data anew drops the event row added in SetUp, so the opener no longer
    // finds a PvP event being held.
    Master::Initialize();
    const auto arena = std::make_shared<UserArenaData>(0, nullptr, nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Open(arena), nullptr);
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), System(SystemText::OutOfDatePvP));
    // The close callback was stored in the root, and only this tap runs it; opening the alert
    // alone must not.
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::OK));
    EXPECT_EQ(closed, 1);
}

TEST_F(PvpPrepareTest, TheResultNamesTheWinsByTheirNumberAndClosesWithItsCallback)
{
    // The counts sit on both sides of each change of wording: 0 and 1 use the first format, 2 to 9
    // the second, and 10 and above the third.
    const std::pair<int32_t, SystemText> wordings[] = {{0, SystemText::WinFormat},     {1, SystemText::WinFormat},
                                                       {2, SystemText::WinningFormat}, {9, SystemText::WinningFormat},
                                                       {10, SystemText::WinningFormat2}, {15, SystemText::WinningFormat2}};
    for (const auto& [count, format] : wordings) {
        EXPECT_EQ(PvpResultPanel::WinningCountText(count),
                  StringExt::FormatText(System(format), {std::to_string(count)}))
            << count;
    }
    const auto arena = Scripted({{"counts", "2"}, {"points", "250"}});
    engine::GameObject* object = root->AddPvpResultPanel(arena, [this] { ++closed; });
    PvpResultPanel* result = object ? object->GetComponent<PvpResultPanel>() : nullptr;
    ASSERT_NE(result, nullptr);
    // The result panel holds the pause under Etc, not under Equip as the preparation does, so the
    // check after closing must ask for the same mode.
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
    EXPECT_EQ(Text(result->WinningCountLabel()), PvpResultPanel::WinningCountText(2));
    EXPECT_EQ(Text(result->NowPointLabel()), "250");
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/PvpResultPanel(Clone)/CloseButton"));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
}

} // namespace
} // namespace kingdom::pvp_prepare_panel_test
