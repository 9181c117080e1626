// Tests of the user-data load against the development server: the order of the reads, the poll's outcome, the game start, and the game-system object's reload after a broken save.
#include "server/account/LoadUserData.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "master/MasterLimitedEvent.h"
#include "platform/engine/GameObject.h"
#include "server/user/UserItem.h"
#include "server/user/UserServerFixture.h"
#include "testing/SmallKingdom.h"
#include "app/UiHelper.h"
#include "devserver/UserScripts.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/items_shops/ObtainedList.h"
#include "world/areas/AreaData.h"
#include "world/BackLogData.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeatherData.h"
#include "world/registry/WorldData.h"

namespace kingdom::load_user_data_test {
namespace {

using devserver::DevServerState;
using devserver::ScriptAccess;
using devserver::ScriptCall;
using devserver::ScriptReply;
using Result = LoadUserData::Result;

// Runs whole user-data loads against a development server. SetUp makes a small kingdom and fills
// the player's server tables through Put; a test then constructs a LoadUserData, lets Conclude run
// frames until the load has settled, and compares the client's tables, the recorded calls or the
// stored area name. Later reads may still be queued when a load concludes, so Idle() is awaited
// before calls are counted or cleared. The derived fixture goes through the game-system object
// instead, with a save marked broken.
class LoadUserDataTest : public testing::UserServerFixture {
protected:
    void SetUp() override
    {
        // The base comes first: Put looks up the user's number through the queue and needs a user
        // known to the server.
        UserServerFixture::SetUp();
        testing::MakeSmallKingdom(20240701);
        AddItemRow(10, {{"category", "Charges"}});
        // The player's tables on the server: one skill, one weapon, an item with consumed pieces
        // that a roll-back gives back, and a discovery.
        Put("user_skill", {{"skill_id", "1"}, {"slot", "0"}, {"exp", "0"}});
        Put("user_weapon", {{"weapon_id", "101"}, {"exp", "3"}, {"equip_flag", "1"}});
        Put("user_item", {{"item_id", "10"}, {"count", "2"}, {"repayment", "3"}});
        Put("user_dict", {{"item_id", "10"}, {"name", "Perch"}, {"find_date", "1"}});
    }
    void TearDown() override
    {
        WeatherData::ResetResource();
        // The flag outlives the test object and would make a later test's GameStart take the
        // roll-back branch.
        WorldData::SetIsLoadSaveDataFromServer(false);
        UserServerFixture::TearDown();
    }

    // Rows are keyed by a running number starting at 1, so the second row of a table becomes "2".
    // A table that is not an object yet is made one first. The user has to exist on the server
    // already, since the result of FindById is dereferenced at once.
    void Put(const std::string& table, engine::JsonValue row)
    {
        const uint32_t id = EngineUtility::ParseUInt(Queue().UserNumberOnServer().value_or(""));
        fixture.Server().WithState([&](DevServerState& state) {
            engine::JsonValue& rows = state.FindById(id)->tables[table];
            if (!rows.is_object()) {
                rows = engine::JsonValue::object();
            }
            rows[std::to_string(rows.size() + 1)] = std::move(row);
        });
    }
    // The table stays as an empty object, so its read succeeds and delivers no rows.
    void Clear(const std::string& table)
    {
        const uint32_t id = EngineUtility::ParseUInt(Queue().UserNumberOnServer().value_or(""));
        fixture.Server().WithState([&](DevServerState& state) { state.FindById(id)->tables[table] = engine::JsonValue::object(); });
    }

    // Polls the load once a frame until it concluded.
    Result Conclude(LoadUserData& load, bool emptyError)
    {
        Result result = Result::Communication;
        // The condition stores each poll's result, so the one that ended the wait is returned. If
        // the wait runs out, the expectation fails and Communication is returned.
        EXPECT_TRUE(fixture.RunUntil([&] { return (result = load.TestLoading(emptyError)) != Result::Communication; }));
        return result;
    }
};

TEST_F(LoadUserDataTest, TheArenaGoesFirstThenEveryTableInSlotOrder)
{
    LoadUserData load;
    EXPECT_FALSE(User::Item()) << "the tables were emptied";
    EXPECT_EQ(load.TestLoading(true), Result::Communication);
    EXPECT_EQ(Conclude(load, true), Result::Finished);
    EXPECT_TRUE(load.IsFinished());
    ASSERT_TRUE(Idle());

    std::vector<std::string> order;
    std::string firstCommand;
    for (const auto& call : fixture.Server().Received()) {
        if (call.script == "kpi.php") {
            continue; // the title's usage events travel beside the load
        }
        if (order.empty()) {
            firstCommand = call.params.value("cmd", std::string());
        }
        // Reads share one script, so the target is appended to tell them apart; pvp.php and
        // mail.php are listed by script alone.
        order.push_back(call.script + (call.script == "read.php" ? " " + call.params.value("target", std::string()) : ""));
    }
    const std::vector<std::string> expected = {"pvp.php",           "read.php user_skill", "read.php user_weapon",
                                               "read.php user_item", "read.php user_right", "read.php user_rename",
                                               "read.php user_dict", "mail.php",            "read.php user_sale"};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(firstCommand, "init");
    ASSERT_TRUE(User::Weapon());
    EXPECT_EQ(User::Weapon()->size(), 1u);
    ASSERT_TRUE(User::DictItem());
    EXPECT_EQ(User::DictItem()->size(), 1u);
}

TEST_F(LoadUserDataTest, AnEmptyWeaponTableFailsOnlyAGameStartThatNeedsIt)
{
    Clear("user_weapon");
    // The unknown area serves as a marker: GameStart would overwrite it with the player's area, so
    // finding it again proves that nothing ran. The assertion below rules out that the player's
    // own area is unknown too.
    WorldData::SaveCurrentAreaName(AreaName::unknown);
    ASSERT_NE(WorldData::PlayerData()->NowArea(), AreaName::unknown);
    {
        LoadUserData load;
        load.GameStart();
        EXPECT_EQ(WorldData::LoadCurrentAreaName(), AreaName::unknown) << "nothing while communicating";
        EXPECT_EQ(Conclude(load, true), Result::Error);
        EXPECT_TRUE(load.IsError());
        load.GameStart();
        EXPECT_EQ(WorldData::LoadCurrentAreaName(), AreaName::unknown) << "nothing after an error";
        // Passing false would let the empty table through, but a released load returns its result
        // before it looks at the argument.
        EXPECT_EQ(load.TestLoading(false), Result::Error) << "a concluded load keeps its result";
    }
    ASSERT_TRUE(Idle());
    LoadUserData load;
    // The table is still empty; the argument alone turns Error into Finished, as for a new
    // character.
    EXPECT_EQ(Conclude(load, false), Result::Finished);
    EXPECT_EQ(load.TestLoading(true), Result::Finished) << "a concluded load examines nothing again";
}

TEST_F(LoadUserDataTest, AFailedReadDecidesWhileTheLaterReadsStillFillTheirTables)
{
    // Replaces the server's read script: the item read is answered with an error, and the others
    // go on to the ordinary script.
    fixture.Server().Register("read.php", ScriptAccess::User, [](const ScriptCall& call, DevServerState& state) {
        if (call.params.value("target", std::string()) == "user_item") {
            return ScriptReply::Error("Err:500");
        }
        return devserver::ReadScript(call, state);
    });
    LoadUserData load;
    EXPECT_EQ(Conclude(load, true), Result::Error);
    // The item read comes third among the table reads, so the load concludes with the dictionary
    // read still waiting. Releasing the requests does not cancel them: after Idle() the dictionary
    // is filled, while the load stays at Error.
    EXPECT_TRUE(Queue().IsCommunication()) << "the reads after the failed one are still queued";
    EXPECT_FALSE(User::DictItem());
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(User::DictItem());
    EXPECT_EQ(User::DictItem()->size(), 1u);
    EXPECT_EQ(load.TestLoading(true), Result::Error);
}

TEST_F(LoadUserDataTest, AStartFromTheServerCopyGivesBackConsumedItemsAndForgetsTheDay)
{
    Master::AddLimitedEventRecord(MasterLimitedEvent(1, "2000-01-01 00:00:00", "2099-01-01 00:00:00"));
    { BackLogData log; log.Add("a line of the day"); log.Dispose(); }
    ASSERT_TRUE(BackLogData::IsValid());
    const std::shared_ptr<ObtainedList>& obtained = WorldData::SaveData()->ObtainedList();
    // Gives the list an entry, so the count of 0 at the end shows that it was emptied.
    obtained->Add(ObtainedList::DataType::Item, 10, 1, true);
    WorldData::SetIsLoadSaveDataFromServer(true);

    LoadUserData load;
    ASSERT_EQ(Conclude(load, true), Result::Finished);
    ASSERT_TRUE(Idle());
    // The load's own requests are dropped from the record, so what is counted below comes from
    // GameStart.
    fixture.Server().ClearReceived();
    load.GameStart();
    const AreaName area = WorldData::PlayerData()->NowArea();
    EXPECT_EQ(WorldData::LoadCurrentAreaName(), area);
    EXPECT_EQ(GameSystem::Instance()->loadingSceneName(), AreaData::GetSceneName(area));
    // Read before the frames run: without area bundles the field cannot be shown, the game goes
    // back to the title, and the title's new panel empties the user tables.
    ASSERT_TRUE(User::Item());
    EXPECT_EQ(User::Item()->front()->Count(), 5) << "the consumed pieces are given back";
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Calls("write.php", "user_item").size(), 1u);
    const auto ranks = Calls("rank.php");
    ASSERT_EQ(ranks.size(), 1u);
    EXPECT_EQ(ranks[0].params["rollback"], "rollback");
    EXPECT_FALSE(BackLogData::IsValid());
    EXPECT_EQ(WorldData::SaveData()->ObtainedList()->Count(), 0);
    WorldData::SetIsLoadSaveDataFromServer(false);
}

TEST_F(LoadUserDataTest, AnOrdinaryStartLoadsTheObtainedList)
{
    const std::shared_ptr<ObtainedList>& obtained = WorldData::SaveData()->ObtainedList();
    obtained->Add(ObtainedList::DataType::Item, 10, 1, true);
    // Saved and then cleared in memory: the one entry found after GameStart has to come from Load.
    obtained->Save();
    obtained->Clear();
    LoadUserData load;
    ASSERT_EQ(Conclude(load, true), Result::Finished);
    ASSERT_TRUE(Idle());
    fixture.Server().ClearReceived();
    load.GameStart();
    EXPECT_EQ(GameSystem::Instance()->loadingSceneName(), AreaData::GetSceneName(WorldData::PlayerData()->NowArea()));
    EXPECT_EQ(WorldData::SaveData()->ObtainedList()->Count(), 1);
    // With the server flag off, the repayment of 3 is left alone and the count stays 2; no
    // write.php call follows either.
    EXPECT_EQ(User::Item()->front()->Count(), 2) << "nothing given back";
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(Calls("write.php").empty());
}

// The game-system road: a broken local save is restored from the server copy on the alert's
// reload button, and the player starts in his area with his weapon from the server's tables.
class ReloadAfterRecoveryTest : public LoadUserDataTest {
protected:
    void SetUp() override
    {
        LoadUserDataTest::SetUp();
        ASSERT_TRUE(fixture.Game().RunUntil([&] { return fixture.Game().SceneName() == "Title"; }, 10));
        engine::GameObject::Create("UI Root")->AddComponent<AbstractRoot>();
        ASSERT_TRUE(fixture.RunUntil([&] { return !gs()->IsNowFade() && !gs()->IsJumpGuard(); }, 60));
    }
    static GameSystem* gs() { return GameSystem::Instance(); }

    // Marks the local save broken and presses the reload button of the alert that follows.
    void BreakAndReload()
    {
        FileSystem::SetBrokenSave();
        ASSERT_TRUE(fixture.RunUntil([&] { return testing::UiHelper::TopAlert() != nullptr; }));
        // The button is pressed by position; its method name is checked first, so the press is
        // known to reach the reload.
        ASSERT_EQ(testing::UiHelper::TopAlert()->ButtonParams()[0].MethodName, std::optional<std::string>("saveBrokenReload"));
        testing::UiHelper::TopAlert()->ButtonClick(0);
    }
};

TEST_F(ReloadAfterRecoveryTest, TheServerCopyAndTheTablesAreLoadedAndThePlayerStandsInHisArea)
{
    bool saved = false;
    // Puts a copy of the world on the server; the save has to be complete before the local one is
    // deleted, as the recovery loads from that copy.
    gs()->StartSaveProc([&] { saved = true; }, nullptr, true, false);
    ASSERT_TRUE(fixture.RunUntil([&] { return !gs()->IsNowSaving(); }));
    ASSERT_TRUE(saved);
    const AreaName area = WorldData::PlayerData()->NowArea();
    // The local save, the user tables and the stored area name are wiped, so the values checked at
    // the end have to come from the reload.
    FileSystem::Current()->DeleteLocalSaveData();
    User::ResetUserData();
    WorldData::SaveCurrentAreaName(AreaName::unknown);

    BreakAndReload();
    ASSERT_TRUE(fixture.RunUntil([&] { return gs()->ReloadUserData() != nullptr; }));
    // Two waits are needed: the pointer is null before the reload begins as well, so waiting for
    // null alone would end at once.
    ASSERT_TRUE(fixture.RunUntil([&] { return gs()->ReloadUserData() == nullptr; }));
    EXPECT_EQ(gs()->IsHttpFailed(), GameSystem::HttpErrorCode::NoError);
    ASSERT_NE(WorldData::PlayerData(), nullptr);
    EXPECT_EQ(WorldData::PlayerData()->NowArea(), area);
    EXPECT_EQ(WorldData::LoadCurrentAreaName(), area);
    EXPECT_EQ(gs()->loadingSceneName(), AreaData::GetSceneName(area));
    ASSERT_TRUE(User::Weapon());
    ASSERT_EQ(User::Weapon()->size(), 1u);
    EXPECT_EQ(User::Weapon()->front().WeaponId(), 101u);
    EXPECT_TRUE(WorldData::IsLoadSaveDataFromServer());
    ASSERT_TRUE(User::Item());
    // The server flag is set after the recovery, GameStart therefore takes its roll-back branch,
    // and a count of 2 with a repayment of 3 gives 5.
    EXPECT_EQ(User::Item()->front()->Count(), 5) << "what was consumed after the server copy is given back";
}

TEST_F(ReloadAfterRecoveryTest, WithoutAServerCopyTheWorldLoadFails)
{
    // No save was sent beforehand, so the reload finds no world and the user-data load is not
    // started.
    BreakAndReload();
    ASSERT_TRUE(fixture.RunUntil([&] { return gs()->IsHttpFailed() != GameSystem::HttpErrorCode::NoError; }));
    EXPECT_EQ(gs()->IsHttpFailed(), GameSystem::HttpErrorCode::WorldLoadFailed);
    EXPECT_EQ(gs()->ReloadUserData(), nullptr);
    ASSERT_TRUE(fixture.RunUntil([&] { return testing::UiHelper::TopAlert() != nullptr; }));
    EXPECT_EQ(testing::UiHelper::TopAlert()->MessageText(), SystemTextExt::GetText(SystemText::CommunicationError).value_or("") + "(2028)");
}

} // namespace
} // namespace kingdom::load_user_data_test
