// Scenario: at the caravan counter the player orders the sample caravan from the development server; a taken order pays, records the payment, schedules the end's notice and saves; a refused one pays nothing and gives the counter back.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "server/features/NotificateData.h"
#include "people/citizen/HumanData.h"
#include "platform/device/LocalNotifications.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "testing/ScriptRoad.h"
#include "app/UiHelper.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "devserver/DevServerState.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/missions/OfflineActionAndMissionListPanel.h"
#include "ui/screens/items_shops/missions/OfflineList.h"
#include "world/registry/WorldData.h"

namespace kingdom::caravan_order_test {
namespace {

// Plays caravan orders through a real game fixture against the development server and checks what
// they leave in money, PlayerPrefs, notices and save state. SetUp plays the arrival road, waits
// for its save and opens the counter. A test then passes the sample offer to Decision and steps
// the game with RunUntil until the order settles. The failing cases first set a hostile answer for
// one script: gift.php stops the order itself, while save2.php stops the upload that comes after
// it.
constexpr uint32_t SampleCaravan = 100;

class CaravanOrderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
        std::vector<std::string> log;
        ASSERT_EQ(testing::PlayRoad(fixture, "arrival.txt", log), testing::ScriptPlayer::Status::Done)
            << testing::RoadEnd(log);
        GameSystem* gs = fixture.Game().System();
        // The tests read the save condition and wait for a save to close the counter, so one still
        // running from the road would blur their results.
        ASSERT_TRUE(fixture.RunUntil([&] { return !gs->IsNowSaving(); }, 60));
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        player->AddMoney(1000);
        // The refused order expects keyCaravanGold to be absent, so a record left over in
        // PlayerPrefs would spoil that check.
        OfflineList::FinishCaravanPay();
        AbstractRoot* root = AbstractRoot::Find();
        ASSERT_NE(root, nullptr);
        engine::GameObject* object = root->AddPlainPanel<OfflineActionAndMissionListPanel>(
            "OfflineActionAndMissionListPanel", [this] { ++closed; });
        counter = object ? object->GetComponent<OfflineActionAndMissionListPanel>() : nullptr;
        ASSERT_NE(counter, nullptr);
        list = counter->List();
        ASSERT_NE(list, nullptr);
    }
    // Returns a copy, so the offer's price stays readable after the order has changed the list.
    std::optional<OfflineData::OfflineInfo> Sample() const
    {
        for (const OfflineData::OfflineInfo& info : list->List()) {
            if (info.ID() == SampleCaravan) {
                return info;
            }
        }
        return std::nullopt;
    }
    // Counts every gift.php request so far, including any from the road, so a test must compare
    // two readings.
    int gifts()
    {
        int n = 0;
        for (const auto& call : fixture.Server().Received()) {
            n += call.script == "gift.php" ? 1 : 0;
        }
        return n;
    }

    // Members are initialised in declaration order: the seed has to stay above the fixture, or the
    // game would be built before seeding.
    const int32_t seed = testing::SeedAsRoad("arrival.txt");
    testing::ServerGameFixture fixture;
    HumanData* player = nullptr;
    OfflineActionAndMissionListPanel* counter = nullptr;
    OfflineList* list = nullptr;
    int closed = 0;
};

TEST_F(CaravanOrderTest, ATakenOrderPaysRecordsNotifiesSavesAndClosesTheCounter)
{
    const std::optional<OfflineData::OfflineInfo> sample = Sample();
    ASSERT_TRUE(sample) << "the development server offers the sample caravan";
    const int32_t money = player->Money();
    // A stale 9 is planted in the second slot, so the key's absence later proves the order removed
    // it rather than never wrote it.
    engine::PlayerPrefs::SetInt(OfflineList::keyCaravanItem2, 9);
    list->Decision(*sample);
    // IsOrdering is also false before the order goes, so without this first wait the next one
    // would succeed at once.
    ASSERT_TRUE(fixture.RunUntil([&] { return list->IsOrdering(); }, 10)) << "the coins play, then the order goes";
    EXPECT_FALSE(counter->PanelEnabled());
    ASSERT_TRUE(fixture.RunUntil([&] { return !list->IsOrdering(); }, 20));

    EXPECT_EQ(player->Money(), money - sample->Gold());
    // Has to be checked before the wait for closing, because the record is gone once the save has
    // finished.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(OfflineList::keyCaravanGold), sample->Gold());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(OfflineList::keyCaravanItem2)) << "an empty slot's keys go";
    NotificateData::OnApplicationPause();
    bool noticed = false;
    for (const engine::LocalNotifications::Notification& n : engine::LocalNotifications::Scheduled()) {
        noticed = noticed || n.text == SystemTextExt::Text(SystemText::NoticeCaravan);
    }
    NotificateData::OnApplicationResume();
    EXPECT_TRUE(noticed) << "the caravan's end is announced";

    ASSERT_TRUE(fixture.RunUntil([&] { return closed == 1; }, 60)) << "the save closes the counter";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(OfflineList::keyCaravanGold)) << "the saved files hold the payment";
    EXPECT_EQ(GameSystem::GetServerSaveCondition(), ServerSaveCondition::Finished);
}

TEST_F(CaravanOrderTest, ARefusedOrderPaysNothingAndGivesTheCounterBack)
{
    const std::optional<OfflineData::OfflineInfo> sample = Sample();
    ASSERT_TRUE(sample);
    fixture.Server().WithState([](devserver::DevServerState& state) {
        state.hostile["gift.php"] = devserver::HostileAnswer::Status500;
        return 0;
    });
    const int32_t money = player->Money();
    // The count must rise after Decision, which shows that the refusal came from the server and
    // not from a local check.
    const int sent = gifts();
    list->Decision(*sample);
    ASSERT_TRUE(fixture.RunUntil([&] { return testing::UiHelper::TopAlert() != nullptr; }, 30));
    EXPECT_GT(gifts(), sent);
    EXPECT_FALSE(counter->PanelEnabled());
    EXPECT_EQ(testing::UiHelper::TopAlert()->MessageText(), SystemTextExt::Text(SystemText::OfflineActionError));
    // The tap is itself the condition, repeated until the alert's button takes it; only then is
    // the counter enabled again.
    EXPECT_TRUE(fixture.RunUntil([] { return testing::UiHelper::TapAlertButton(SystemText::OK); }, 10));
    ASSERT_TRUE(fixture.RunUntil([&] { return counter->PanelEnabled(); }, 5));
    EXPECT_EQ(player->Money(), money);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(OfflineList::keyCaravanGold));
    EXPECT_EQ(closed, 0);
}

// The upload fails after the local step has saved the payment: the record goes with that step, so a
// later restart that recovers payments takes nothing twice.
TEST_F(CaravanOrderTest, AnUploadThatFailsAfterTheLocalStepLeavesNoRecordToChargeAgain)
{
    const std::optional<OfflineData::OfflineInfo> sample = Sample();
    ASSERT_TRUE(sample);
    fixture.Server().WithState([](devserver::DevServerState& state) {
        state.hostile["save2.php"] = devserver::HostileAnswer::Status500;
        return 0;
    });
    const int32_t money = player->Money();
    list->Decision(*sample);
    ASSERT_TRUE(fixture.RunUntil([&] { return closed == 1; }, 60)) << "the failed save closes the counter";
    // The condition stays at ServerSaving instead of reaching Finished, which tells the failed
    // upload from a complete save.
    EXPECT_EQ(GameSystem::GetServerSaveCondition(), ServerSaveCondition::ServerSaving);
    EXPECT_EQ(player->Money(), money - sample->Gold());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(OfflineList::keyCaravanGold));
    // Stands in for the restart. With 1200 coins and a price of 300, the order leaves 900 and
    // recovery must keep 900; 600 would be a second charge.
    OfflineList::RecoverCaravanPay();
    EXPECT_EQ(player->Money(), money - sample->Gold()) << "charged once";
}

} // namespace
} // namespace kingdom::caravan_order_test
