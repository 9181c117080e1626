// Tests of the scene controller's event-point calls against the development server: the kept points reach the server and are cleared on its answer, also when the caller drops the returned call; the player's points of a job event.
#include "field/AbstractController.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "master/Master.h"
#include "master/MasterLimitedEvent.h"
#include "platform/engine/GameObject.h"
#include "people/citizen/HumanData.h"
#include "server/user/UserServerFixture.h"
#include "testing/SmallKingdom.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"
#include "world/save/SaveInfo.h"

namespace kingdom::abstract_controller_points_test {
namespace {

// A controller that stands still: no world tick runs.
class StillController : public AbstractController {
public:
    std::string_view TypeName() const override { return "StillController"; }

protected:
    void Update() override {}
};

class EventPointCalls : public testing::UserServerFixture {
protected:
    void SetUp() override
    {
        UserServerFixture::SetUp();
        // The development server's running dungeon event.
        Master::AddLimitedEventRecord(MasterLimitedEvent(1, "2000-01-01 00:00:00", "2099-01-01 00:00:00"));
        GameSystem::SaveLocalEventPoint(25, "18,1");
        controller = engine::GameObject::Create("AreaController")->AddComponent<StillController>();
    }
    void TearDown() override
    {
        GameSystem::ResetLocalEventPoint();
        UserServerFixture::TearDown();
    }

    int64_t ServerPoints()
    {
        const uint32_t me = AccountId();
        return fixture.Server().WithState([me](devserver::DevServerState& state) -> int64_t {
            const devserver::DevAccount* account = state.FindById(me);
            const engine::JsonValue* entry = account ? engine::Json::GetObject(account->ranking, "1") : nullptr;
            return entry ? engine::Json::GetInt(*entry, "pending").value_or(0) : -1;
        });
    }

    StillController* controller = nullptr;
};

// The game's callers drop the returned call (the results of an event dungeon, the field's resend):
// the controller keeps it, so its answer clears the kept points.
TEST_F(EventPointCalls, TheDroppedCallStillSendsAndClearsTheKeptPoints)
{
    ASSERT_NE(controller->StartPointRequest(), nullptr);
    ASSERT_TRUE(Idle());
    fixture.Game().RunFrames(2);
    EXPECT_EQ(Calls("rank.php").size(), 1u);
    EXPECT_EQ(ServerPoints(), 25);
    EXPECT_EQ(GameSystem::LoadLocalEventPoint(), 0) << "the answer cleared the kept points";
}

// The check first: its answer sends the kept points, while the check's own call still runs.
TEST_F(EventPointCalls, TheCheckThenTheSendingBothAnswer)
{
    ASSERT_NE(controller->StartEnablePointRequest(), nullptr);
    ASSERT_TRUE(Idle());
    fixture.Game().RunFrames(2);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Calls("rank.php").size(), 2u) << "the check, then the points";
    EXPECT_EQ(ServerPoints(), 25);
    EXPECT_EQ(GameSystem::LoadLocalEventPoint(), 0);
}

// Event 1 again, of the given type.
void EventOfType(const char* type)
{
    Master::Initialize();
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::LimitedEvent,
                                      {{"event_id", "1"}, {"name", "Event 1"}, {"type", type}, {"description", "d"},
                                       {"beg_date", "2000-01-01 00:00:00"}, {"period_date", "2099-01-01 00:00:00"},
                                       {"end_date", "2099-01-01 00:00:00"}, {"url", "u"}, {"banner", "b"},
                                       {"date", "2024-01-01 00:00:00"}}));
    ASSERT_NE(Master::GetLimitedEventRecord(), nullptr);
}

// The player earns 5 points in a job event: they join the 25 kept, the field's controller sends
// them, and the player is saved at once. In a dungeon event the same gain is refused, nothing kept.
TEST_F(EventPointCalls, ThePlayersPointsOfAJobEventAreKeptSentAndSaved)
{
    testing::MakeSmallKingdom(20240618);
    WorldData::SaveData()->Today()->Set(GameDate::beginDateValue, 0.0f);
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    FileSystem* files = fixture.Game().System()->FileManager();
    const std::filesystem::path saved = files->MakeDocumentSavePath("ws_info", true, false);
    ASSERT_FALSE(std::filesystem::exists(saved));

    EventOfType("Dungeon");
    EXPECT_FALSE(player->AddEventPoint(5));
    EXPECT_EQ(GameSystem::LoadLocalEventPoint(), 25);
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(Calls("rank.php").empty());
    EXPECT_FALSE(std::filesystem::exists(saved));

    EventOfType("Job");
    ASSERT_TRUE(Master::GetLimitedEventRecord()->IsJob());
    EXPECT_TRUE(player->AddEventPoint(5));
    EXPECT_EQ(GameSystem::LoadLocalEventPoint(), 30) << "kept before they are sent";
    EXPECT_TRUE(std::filesystem::exists(saved)) << "the player's world saved at once";
    ASSERT_TRUE(Idle());
    fixture.Game().RunFrames(2);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Calls("rank.php").size(), 2u) << "the check, then the points";
    EXPECT_EQ(ServerPoints(), 30);
}

} // namespace
} // namespace kingdom::abstract_controller_points_test
