// Tests of the PvP arena flow against the development server: the run from the portal through entry, payment, battles, reports and closing events to the result and the way out, its limit, the resume of a started battle and the errors that end in the title.
#include "field/AreaController.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "battle/MatchData.h"
#include "core/resources/SystemTextExt.h"
#include "events/ScheduleSystem.h"
#include "field/Animal.h"
#include "field/FieldComponents.h"
#include "master/Master.h"
#include "master/MasterLimitedEvent.h"
#include "people/family/FamilyData.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "platform/net/Network.h"
#include "server/features/UserArenaData.h"
#include "server/user/UserServerFixture.h"
#include "talk/EventMessage.h"
#include "testing/BattleScreenClose.h"
#include "testing/MasterRows.h"
#include "testing/LoginBonusChecked.h"
#include "testing/SmallKingdom.h"
#include "app/UiHelper.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/contests/PvpPreparePanel.h"
#include "ui/screens/battle_events/contests/PvpResultPanel.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "platform/widgets/UILabel.h"
#include "devserver/ArenaScripts.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom::area_controller_arena_test {
namespace {

using Label = ScheduleSystem::EventLabel;
using Status = UserArenaData::StatusArena;

constexpr uint32_t EventId = 31;

// The arena's controller with the panels of the run standing in for their screens: each records
// that it was opened and keeps the callbacks its screen would call. Fighters without an actor get
// one when their battle starts, and the events asked for are recorded.
class ArenaController : public AreaController {
public:
    int portals = 0;
    int prepares = 0;
    int results = 0;
    std::function<void()> resultClosed;
    std::vector<Label> events;
    // The root's own preparation and result screens open in place of the stand-ins.
    bool realScreens = false;

protected:
    bool openLimitedEventPortalPanel() override
    {
        ++portals;
        return true;
    }
    bool openPvpPreparePanel() override
    {
        ++prepares;
        return realScreens ? AreaController::openPvpPreparePanel() : true;
    }
    bool openPvpResultPanel(std::function<void()> closed) override
    {
        ++results;
        if (realScreens) {
            return AreaController::openPvpResultPanel(std::move(closed));
        }
        resultClosed = std::move(closed);
        return true;
    }
    bool makeEventOf(Label label, const std::shared_ptr<HumanData>& owner1, const std::shared_ptr<HumanData>& owner2) override
    {
        events.push_back(label);
        return AreaController::makeEventOf(label, owner1, owner2);
    }
    void startBattle() override
    {
        if (const std::shared_ptr<BattleData>& battle = CurrentBattleData()) {
            for (const std::shared_ptr<BattleMember>& member : battle->Members()) {
                const std::shared_ptr<AnimalData> data = member->Data();
                if (data && !data->ViewObject()) {
                    Animal* actor = engine::GameObject::Create(data->ViewObjectName())->AddComponent<Animal>();
                    data->SetViewObject(actor);
                    characters.emplace_back(actor);
                }
            }
        }
        AreaController::startBattle();
    }
};

class ArenaRun : public testing::UserServerFixture {
protected:
    void SetUp() override
    {
        UserServerFixture::SetUp();
        UserArenaData::ResetClassState();
        AreaController::ResetClassState();
        RegisterFieldComponents();
        testing::MakeSmallKingdom(20261228);
        testing::MarkLoginBonusChecked();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        if (!AreaNameExt::IsEnable(player->HomeArea())) {
            player->Familys()->ChangeHome(AreaName::area_castletown_1_1_1F);
        }
        auto event = MasterLimitedEvent::FromJson({{"event_id", std::to_string(EventId)}, {"name", "Arena"}, {"type", "PvP"},
                                                   {"description", ""}, {"beg_date", "2000-01-01 00:00:00"},
                                                   {"period_date", "2099-01-01 00:00:00"}, {"end_date", "2099-01-01 00:00:00"},
                                                   {"url", ""}, {"banner", ""}, {"date", "2000-01-01 00:00:00"}});
        ASSERT_TRUE(event);
        Master::AddLimitedEventRecord(*event);
        const uint32_t me = AccountId();
        fixture.Server().WithState([me](devserver::DevServerState& state) {
            devserver::CreditArenaTicket(*state.FindById(me), 4700, 50);
            return 0;
        });
        WorldData::SaveCurrentAreaName(AreaName::area_pvp_arena);
        player->SetNowArea(AreaName::area_pvp_arena);
        fixture.Server().ClearReceived();
    }
    void TearDown() override
    {
        UserArenaData::ResetClassState();
        AreaController::ResetClassState();
        engine::Runtime::UnregisterScene(sceneName);
        UserServerFixture::TearDown();
    }

    // The arena's scene with its controller, which sends the run's init request once it starts.
    void LoadScene()
    {
        engine::Runtime::RegisterScene(sceneName, [](engine::Scene&) {});
        ASSERT_TRUE(fixture.Game().Runtime().LoadSceneNow(sceneName));
        controller = engine::GameObject::Create("AreaController")->AddComponent<ArenaController>();
        controller->Initialize();
    }
    void Arrive()
    {
        ASSERT_NO_FATAL_FAILURE(LoadScene());
        ASSERT_TRUE(Until([&] { return controller->ArenaData() && !Arena().IsConnection(); })) << Commands();
    }
    bool Until(const std::function<bool()>& predicate) { return fixture.RunUntil(predicate, 30); }
    UserArenaData& Arena() { return *controller->ArenaData(); }
    // The run's server status as the client last heard it, once no request is in flight.
    bool Settled() { return Until([&] { return !Arena().IsConnection() && !Queue().IsCommunication(); }); }

    // The commands the server received, in order ("entry" and "pay" for the two commands without "cmd").
    std::string Commands()
    {
        std::string line;
        for (const devserver::ReceivedCall& call : Calls("pvp.php")) {
            std::string command = call.params.value("cmd", std::string());
            if (command.empty()) {
                command = call.params.contains("myData") ? "entry" : call.params.contains("use_ticket") ? "pay" : "?";
            }
            line += (line.empty() ? "" : " ") + command;
        }
        return line;
    }
    // The player chooses his own character at the portal and waits for the preparation.
    void ChooseAtThePortal()
    {
        ASSERT_EQ(controller->portals, 1) << Commands();
        const int before = controller->prepares;
        controller->limitedEventPortalPanelClosed(false);
        ASSERT_TRUE(Until([&] { return controller->prepares > before; })) << Commands();
        ASSERT_EQ(Arena().Status(), Status::Entry);
    }
    // One ticket at the preparation; the battle against the opponent has begun.
    BattleData& Pay()
    {
        controller->pvpStartPay(1, 0, 0, 0);
        EXPECT_TRUE(Until([&] {
            return controller->CurrentBattleData() && controller->CurrentState() == AreaController::State::Battle;
        })) << Commands();
        fixture.Game().RunFrames(2);
        return *controller->CurrentBattleData();
    }
    BattleMember& Fighter(BattleData& battle, bool isPlayer)
    {
        for (const std::shared_ptr<BattleMember>& member : battle.Members()) {
            if (member->Data() && member->Data()->IsPlayer() == isPlayer) {
                return *member;
            }
        }
        ADD_FAILURE() << "no such fighter";
        return *battle.Members().front();
    }
    // The battle ends with the player's win or loss, as the battle screen would end it.
    void Finish(BattleData& battle, bool playerWins)
    {
        Fighter(battle, !playerWins).SetNowHP(0);
        battle.SetCurrentResult(playerWins ? BattleData::Result::Win : BattleData::Result::Lose);
        testing::CloseBattleScreen();
    }
    // Wins one battle from the preparation up to the next preparation (or the result).
    void WinOne()
    {
        const int prepares = controller->prepares;
        const int results = controller->results;
        BattleData& battle = Pay();
        Finish(battle, true);
        ASSERT_TRUE(Until([&] { return controller->prepares > prepares || controller->results > results; })) << Commands();
    }
    void ExpectLeft()
    {
        EXPECT_NE(player->NowArea(), AreaName::area_pvp_arena) << "the player left for the linked area";
        EXPECT_FALSE(player->IsWrapSlotPC());
        EXPECT_EQ(controller->CurrentBattleData(), nullptr);
    }

    std::string sceneName = "arena_test";
    HumanData* player = nullptr;
    ArenaController* controller = nullptr;
};

// The same run through the root's screens: the preparation shows the opponent, Fight pays with a
// ticket, the second preparation asks before leaving, the result shows the win and its close leaves
// the arena.
TEST_F(ArenaRun, TheRootsScreensPrepareEachBattleAndShowTheResultOnTheWayOut)
{
    ASSERT_NO_FATAL_FAILURE(LoadScene());
    AbstractRoot* root = testing::UiHelper::MakeRoot();
    ASSERT_NE(root, nullptr);
    controller->realScreens = true;
    AddItemRow(4700, {{"name", "Arena Ticket"}, {"type", "Currency"}, {"category", "Ticket"}});
    ASSERT_TRUE(Until([&] { return controller->ArenaData() && !Arena().IsConnection(); })) << Commands();
    ASSERT_NO_FATAL_FAILURE(ChooseAtThePortal());
    const auto preparation = [&]() -> PvpPreparePanel* {
        const std::vector<PvpPreparePanel*> open = root->FindPanels<PvpPreparePanel>();
        return open.empty() || open.back()->IsClosed() ? nullptr : open.back();
    };
    ASSERT_TRUE(Until([&] { return preparation() != nullptr; })) << Commands();
    ASSERT_TRUE(Settled());
    fixture.Game().RunFrames(2);
    PvpPreparePanel* first = preparation();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->EnemyNameLabel(), nullptr);
    EXPECT_EQ(first->EnemyNameLabel()->Text(), "Arena Guard");
    EXPECT_EQ(first->EnemyPowerLabel()->Text(), std::to_string(Arena().EnemyPower()));
    EXPECT_EQ(first->TicketInfo().front()->Item().count, 50);

    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/PvpPreparePanel(Clone)/FightButton"));
    ASSERT_TRUE(Until([&] {
        return controller->CurrentBattleData() && controller->CurrentState() == AreaController::State::Battle;
    })) << Commands();
    EXPECT_EQ(preparation(), nullptr) << "paying closed the preparation";
    EXPECT_EQ(UserArenaData::CountTickets(), 49);
    fixture.Game().RunFrames(2);
    Finish(*controller->CurrentBattleData(), true);
    ASSERT_TRUE(Until([&] { return controller->prepares == 2 && preparation() != nullptr; })) << Commands();
    ASSERT_TRUE(Settled());
    fixture.Game().RunFrames(2);
    EXPECT_EQ(Arena().CountBattles(), 1);

    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/PvpPreparePanel(Clone)/CloseButton"));
    ASSERT_NE(testing::UiHelper::TopAlert(), nullptr) << "leaving after a win asks first";
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    const std::vector<PvpResultPanel*> results = root->FindPanels<PvpResultPanel>();
    ASSERT_EQ(results.size(), 1u) << "the result of the run";
    ASSERT_NE(results.front()->WinningCountLabel(), nullptr);
    EXPECT_EQ(results.front()->WinningCountLabel()->Text(), PvpResultPanel::WinningCountText(1));
    EXPECT_EQ(controller->CurrentBattleData(), nullptr);
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/PvpResultPanel(Clone)/CloseButton"));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Commands(), "init entry pay win next abort");
    ExpectLeft();
}

// Two battles of a run: the portal, entry and preparation, the first battle won with 0 SP to start
// with, the next opponent, the second battle lost with the SP left from the first, the result and
// the way out.
TEST_F(ArenaRun, TwoBattlesFromThePortalToTheWayOut)
{
    engine::PlayerPrefs::SetInt(std::string(AreaController::PlayerNowSpKey), 77);
    ASSERT_NO_FATAL_FAILURE(Arrive());
    EXPECT_EQ(Arena().Status(), Status::Unknown);
    ASSERT_NO_FATAL_FAILURE(ChooseAtThePortal());

    BattleData& first = Pay();
    EXPECT_EQ(controller->events, std::vector<Label>{Label::ArenaBegin}) << "the opening event came before the battle";
    EXPECT_EQ(first.MatchGroup(), MatchData::Group::EventPvp);
    EXPECT_EQ(Fighter(first, true).NowSP(), 0) << "a run's first battle starts without the carried SP";
    EXPECT_TRUE(Fighter(first, false).Data()->GetHuman()->IsEnemyPvP());
    Fighter(first, true).SetNowSP(40);
    Finish(first, true);
    ASSERT_TRUE(Until([&] { return controller->prepares == 2; })) << Commands();
    EXPECT_EQ(Arena().CountBattles(), 1);
    EXPECT_EQ(Arena().Status(), Status::Entry) << "the next opponent waits";
    EXPECT_EQ(controller->events, (std::vector<Label>{Label::ArenaBegin, Label::ArenaEnd}));
    EXPECT_EQ(AreaController::playerNowSP(), 40);

    BattleData& second = Pay();
    EXPECT_EQ(Fighter(second, true).NowSP(), 40) << "carried from the first battle";
    Finish(second, false);
    ASSERT_TRUE(Until([&] { return controller->results == 1; })) << Commands();
    EXPECT_EQ(Arena().Status(), Status::Unknown);
    EXPECT_EQ(controller->events, (std::vector<Label>{Label::ArenaBegin, Label::ArenaEnd, Label::ArenaBegin, Label::ArenaEnd}));
    ASSERT_TRUE(controller->resultClosed);
    controller->resultClosed();
    ASSERT_TRUE(Settled());
    ExpectLeft();
    EXPECT_EQ(Commands(), "init entry pay win next pay lose") << "a lost run needs no abort";
}

// The player plays a stored slot that wears no costume item: the entry record carries the item
// of the slot's default costume.
TEST_F(ArenaRun, APlayedSlotEntersInTheItemOfItsDefaultCostume)
{
    auto prof = std::make_shared<ProfileData>(0, 0, "Sly", GameDate(200, 1, GameDate::Hour::Morning, GameDate::Koku::First),
                                              ProfileData::SexCode::Male, nullptr);
    auto slot = std::make_shared<SlotPC>(1, std::make_shared<JobTitle>(JobTitle::Index::People), prof, std::nullopt,
                                         std::make_shared<CostumeData>(0), nullptr, nullptr, nullptr, nullptr);
    const uint32_t defaultRow = slot->DefaultCostumeId();
    ASSERT_NE(defaultRow, 0u);
    testing::AddCostumeItemRow(8801, defaultRow, defaultRow);
    WorldData::SaveData()->AddSlotPC(1, slot);
    player->SetWrapSlotPC(1);
    ASSERT_TRUE(player->IsWrapSlotPC());
    ASSERT_NO_FATAL_FAILURE(Arrive());
    ASSERT_NO_FATAL_FAILURE(ChooseAtThePortal());
    std::optional<engine::JsonValue> mine;
    for (const devserver::ReceivedCall& call : Calls("pvp.php")) {
        if (call.params.contains("myData")) {
            mine = engine::Json::Parse(call.params.value("myData", std::string()));
        }
    }
    ASSERT_TRUE(mine && mine->is_object()) << Commands();
    EXPECT_EQ(mine->value("name", ""), slot->FullName().value_or("?")) << "the slot's record";
    EXPECT_EQ(mine->value("costume", ""), "8801");
}

TEST_F(ArenaRun, ClosingThePreparationBeforeTheFirstBattleAbortsWithoutAResult)
{
    ASSERT_NO_FATAL_FAILURE(Arrive());
    ASSERT_NO_FATAL_FAILURE(ChooseAtThePortal());
    controller->pvpResultWin(); // the preparation's closing
    ASSERT_TRUE(Settled());
    EXPECT_EQ(controller->results, 0);
    EXPECT_EQ(Arena().Status(), Status::Unknown);
    EXPECT_EQ(Commands(), "init entry abort");
    ExpectLeft();
}

TEST_F(ArenaRun, QuittingAtThePortalLeavesWithoutAnyRequest)
{
    ASSERT_NO_FATAL_FAILURE(Arrive());
    controller->limitedEventPortalPanelClosed(true);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Commands(), "init");
    ExpectLeft();
}

TEST_F(ArenaRun, AfterTheFifteenthBattleTheResultComesThoughTheServerAllowsAnother)
{
    ASSERT_NO_FATAL_FAILURE(Arrive());
    ASSERT_NO_FATAL_FAILURE(ChooseAtThePortal());
    for (int battle = 1; battle <= UserArenaData::LimitCountBattles; ++battle) {
        ASSERT_NO_FATAL_FAILURE(WinOne()) << "battle " << battle;
        ASSERT_EQ(Arena().CountBattles(), battle);
    }
    EXPECT_EQ(controller->results, 1);
    EXPECT_EQ(controller->prepares, UserArenaData::LimitCountBattles) << "no sixteenth preparation";
    EXPECT_EQ(Arena().Status(), Status::Next) << "the server would give another opponent";
    ASSERT_TRUE(controller->resultClosed);
    controller->resultClosed();
    ASSERT_TRUE(Settled());
    const std::string commands = Commands();
    EXPECT_EQ(commands.substr(commands.size() - std::string("win abort").size()), "win abort") << commands;
    EXPECT_EQ(Arena().Status(), Status::Unknown);
    ExpectLeft();
}

TEST_F(ArenaRun, ALostFirstBattleLeavesWithoutAResult)
{
    ASSERT_NO_FATAL_FAILURE(Arrive());
    ASSERT_NO_FATAL_FAILURE(ChooseAtThePortal());
    Finish(Pay(), false);
    ASSERT_TRUE(Until([&] { return player->NowArea() != AreaName::area_pvp_arena; })) << Commands();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(controller->results, 0) << "no battle of the run was won";
    EXPECT_EQ(Commands(), "init entry pay lose");
    ExpectLeft();
}

// The run was paid for on an earlier visit: arriving in Start with the battle's record goes back into
// that battle at once; without a record the opening event comes first.
TEST_F(ArenaRun, ArrivingInStartResumesTheBattleOrPlaysTheOpeningEvent)
{
    for (const bool withRecord : {true, false}) {
        SCOPED_TRACE(withRecord ? "with a battle record" : "without a battle record");
        {
            UserArenaData earlier(EventId, nullptr, nullptr);
            ASSERT_TRUE(Idle());
            if (earlier.Status() == Status::Unknown) {
                ASSERT_TRUE(earlier.StartEntry(EventId, UserArenaData::UserArenaPlayer(player, std::nullopt), nullptr, nullptr));
                ASSERT_TRUE(Idle());
            }
            ASSERT_TRUE(earlier.StartPay(EventId, 1, nullptr, nullptr, 0, 0, 0));
            ASSERT_TRUE(Idle());
            ASSERT_EQ(earlier.Status(), Status::Start);
        }
        std::shared_ptr<BattleData> record;
        if (withRecord) {
            // The battle began on the earlier visit, whose scene went before any request.
            const std::shared_ptr<HumanData> rival = testing::AddKingdomCitizen("Rival", 30, ProfileData::SexCode::Male);
            rival->SetNowArea(AreaName::area_pvp_arena);
            ASSERT_NO_FATAL_FAILURE(LoadScene());
            controller->CreateBattle(MatchData::Group::EventPvp, player, rival.get(), 0);
            record = controller->CurrentBattleData();
            ASSERT_NE(record, nullptr);
        }
        fixture.Server().ClearReceived();
        ASSERT_NO_FATAL_FAILURE(LoadScene());
        ASSERT_TRUE(Until([&] { return controller->ArenaData() && !Arena().IsConnection(); }));
        fixture.Game().RunFrames(2);
        EXPECT_EQ(Arena().Status(), Status::Start);
        EXPECT_EQ(controller->CurrentState(), AreaController::State::Battle);
        ASSERT_NE(controller->CurrentBattleData(), nullptr);
        if (withRecord) {
            EXPECT_EQ(controller->CurrentBattleData(), record) << "the recorded battle goes on";
            EXPECT_TRUE(controller->events.empty()) << "no opening event";
        } else {
            EXPECT_EQ(controller->events, std::vector<Label>{Label::ArenaBegin});
        }
        EXPECT_EQ(controller->portals + controller->prepares, 0);
        EXPECT_EQ(Commands(), "init");
        // The battle and the run are given up for the next round.
        controller->RemoveBattle();
        UserArenaData::CancelPVP();
        ASSERT_TRUE(Idle());
    }
}

// Without network at a battle's end the error alert comes, and its OK returns to the title.
TEST_F(ArenaRun, NoNetworkAtTheBattlesEndShowsTheErrorAndGoesToTheTitle)
{
    ASSERT_NO_FATAL_FAILURE(Arrive());
    ASSERT_NO_FATAL_FAILURE(ChooseAtThePortal());
    BattleData& battle = Pay();
    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    Finish(battle, true);
    ASSERT_TRUE(Until([] { return testing::UiHelper::TopAlert() != nullptr; })) << Commands();
    EXPECT_EQ(testing::UiHelper::TopAlert()->MessageText(), SystemTextExt::GetText(SystemText::CommunicationError).value_or(""))
        << "the event still runs";
    EXPECT_EQ(Commands(), "init entry pay") << "nothing was reported";
    engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::OK));
    EXPECT_TRUE(Until([&] { return fixture.Game().SceneName() == "Title"; }));
}


// The arena keys of a speech read the controller's live match: both names, both powers, both win
// messages, and the arena texts for the battle count (the text of that number, else the one under
// the largest number). Names and messages are shown as written.
class ArenaSpeech : public ArenaRun {
protected:
    static engine::JsonValue Record(const std::string& who, const std::string& name, const std::string& power,
                                    const std::string& win)
    {
        return {{"who", who},   {"name", name}, {"speed", "10"},   {"stamina", "10"}, {"spirit", "10"}, {"power", power},
                {"costume", "0"}, {"age", "20"},  {"glass", "0"},    {"shoulder", "0"}, {"sex", "Male"},  {"msg_win", win}};
    }
    // The speech of the player once the arena has answered with that count and those two fighters.
    std::optional<std::string> Shown(const std::string& count, const engine::JsonValue& mine, const engine::JsonValue& enemy)
    {
        const engine::JsonValue answer = {{"counts", count}, {"myData", mine}, {"enemyData", enemy}};
        fixture.Server().Register("pvp.php", devserver::ScriptAccess::User,
                                  [answer](const devserver::ScriptCall&, devserver::DevServerState&) {
                                      devserver::ScriptReply reply = devserver::ScriptReply::Ok(answer);
                                      reply.code = "Done.";
                                      return reply;
                                  });
        Arrive();
        return EventMessage::Convert(
            "$(LeftPvP)$|$(RightPvP)$|$(ScoreLeft)$|$(ScoreRight)$|$(WinnerMesLeft)$|$(WinnerMesRight)$|$(PvPMes1)$|$(PvPMes3)$",
            player, nullptr);
    }
};

TEST_F(ArenaSpeech, ThreeBattlesShowTheLiveMatch)
{
    EXPECT_EQ(Shown("3", Record("1", "Pat Hale", "120", "Too easy."), Record("2", "$(NamePC)$", "95", "$(MyName)$ wins!")),
              std::optional<std::string>(
                  "Pat Hale|$(NamePC)$|120|95|Too easy.|$(MyName)$ wins!|The crowd knows your name now.|Keep the streak going!"));
}

TEST_F(ArenaSpeech, NoBattleYetShowsTheTextsOfNumberZero)
{
    EXPECT_EQ(Shown("0", Record("1", "Pat Hale", "7", "Yes!"), Record("2", "Rex Stone", "8", "No!")),
              std::optional<std::string>("Pat Hale|Rex Stone|7|8|Yes!|No!|Welcome to the arena!|Fight!"));
}

} // namespace
} // namespace kingdom::area_controller_arena_test
