// Tests of the usage events as the development server receives them: the action names, the joined ids, the dungeon's interior rewards, the version word and offline events.
#include "server/account/TovikKPI.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/DungeonData.h"
#include "battle/PartyManager.h"
#include "core/resources/ResourceLoad.h"
#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"
#include "field/DungeonController.h"
#include "master/MasterDungeon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/net/Network.h"
#include "server/account/TovikGem.h"
#include "server/user/UserServerFixture.h"
#include "testing/SmallKingdom.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::tovik_kpi_test {
namespace {

// Sends usage events through TovikKPI and checks them as the development server recorded them.
// Events waits for the requests to finish and then filters the server's list by action, and Only
// narrows that to a single event, so a test sends first and reads afterwards. DungeonInteriorTest
// builds on the same helpers and adds the dungeon, items, player and party manager that the
// interior event needs. Values are compared as text, because the senders turn numbers into
// strings.
class TovikKPITest : public testing::UserServerFixture {
protected:
    // The events of that action the server received, oldest first.
    std::vector<engine::JsonValue> Events(std::string_view action)
    {
        // The senders return before the server has the event, so reading without this wait could
        // miss some.
        EXPECT_TRUE(Idle());
        return fixture.Server().WithState([&](devserver::DevServerState& state) {
            std::vector<engine::JsonValue> found;
            for (const engine::JsonValue& event : state.usageEvents) {
                if (event.value("action", std::string()) == action) {
                    found.push_back(event);
                }
            }
            return found;
        });
    }
    // The one event of that action; null json when there is not exactly one.
    engine::JsonValue Only(std::string_view action)
    {
        // The count is checked with EXPECT because a fatal assertion needs a void function; the
        // null json lets the caller's checks go on and fail by themselves.
        std::vector<engine::JsonValue> found = Events(action);
        EXPECT_EQ(found.size(), 1u) << action;
        return found.size() == 1 ? found[0] : engine::JsonValue();
    }
};

TEST_F(TovikKPITest, TradeNamesTheThreeShopsAndFallsBackToTrade)
{
    TovikKPI::SendTrade(ArticleType::Weapon, 77, 2, 300, 202);
    // Shop 5 has no action of its own. Events compares whole names, so the Trade202 event is not
    // counted under "Trade".
    TovikKPI::SendTrade(ArticleType::Item, 8, 1, 10, 5);
    const engine::JsonValue shop = Only("Trade202");
    EXPECT_EQ(shop.value("opt01", std::string()), "Weapon");
    EXPECT_EQ(shop.value("opt02", std::string()), "77");
    EXPECT_EQ(shop.value("opt03", std::string()), "2");
    EXPECT_EQ(shop.value("price", std::string()), "300");
    EXPECT_EQ(Only("Trade").value("opt01", std::string()), "Item");
    EXPECT_EQ(shop.value("os", std::string()), "android");
    EXPECT_EQ(shop.value("appver", std::string()), "1.0.0") << "the third word of the app version";
}

TEST_F(TovikKPITest, BegMissionJoinsTheNonZeroIdsOrSendsNull)
{
    TovikKPI::SendBegMission(std::vector<uint32_t>{0, 12, 0, 40});
    TovikKPI::SendBegMission(std::vector<uint32_t>{0, 0});
    TovikKPI::SendBegMission(std::vector<uint32_t>{});
    const std::vector<engine::JsonValue> events = Events("BegMission");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].value("opt03", std::string()), "12,40");
    for (size_t i = 1; i < events.size(); ++i) {
        // Presence is asserted first, so that a key left out is not mistaken for a key sent with
        // null.
        ASSERT_TRUE(events[i].contains("opt03")) << i;
        EXPECT_TRUE(events[i]["opt03"].is_null()) << events[i].dump();
    }
    EXPECT_EQ(events[0].value("opt02", std::string()), "-1") << "no player: money -1";
}

TEST_F(TovikKPITest, TheEndAndTheSkipButtonCarryTheDateAndTheKingdomLevel)
{
    // The kingdom supplies a day and a level; without a save the date would be null and the level
    // 0.
    testing::MakeSmallKingdom(20261228);
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    ASSERT_TRUE(info && info->Today());
    TovikKPI::SendEnd();
    TovikKPI::SendCodeSingle(TovikKPI::ActionID::ButtonSkip, "4");
    // Both events take the same path, as SendEnd calls SendCodeSingle without a price, so they
    // differ only in the action and "price".
    for (const engine::JsonValue& event : {Only("End"), Only("ButtonSkip")}) {
        EXPECT_EQ(event.value("opt01", std::string()), info->Today()->GetString());
        EXPECT_EQ(event.value("opt02", std::string()), std::to_string(info->CurrentCountryLevel()));
        EXPECT_EQ(event.value("opt03", std::string()), std::to_string(TovikGem::GetGemCount()));
    }
    EXPECT_FALSE(Only("End").contains("price"));
    EXPECT_EQ(Only("ButtonSkip").value("price", std::string()), "4");
}

TEST_F(TovikKPITest, SendersWithoutTheirIdOrDataSendNothing)
{
    TovikKPI::SendTicket(0, 1, 2);
    TovikKPI::SendDungeonAreaClear("Cave", 3, 0, true);
    // Four texts are one short of the five needed. The valid call further down is then the only
    // Enchant event, which Only confirms.
    TovikKPI::SendEnchant(1, "sword", {"a", "b", "c", "d"});
    // The reward is given, but a null controller yields no dungeon name, and that alone stops the
    // event.
    TovikKPI::SendDungeonInterior(nullptr, {RewardData(ArticleType::Item, 5, 1, RewardData::TreasureTypes::Normal)});
    TovikKPI::SendEnchant(2, "axe", {"a", "b", "c", "d", "e"});
    EXPECT_TRUE(Events("Ticket").empty());
    EXPECT_TRUE(Events("DungeonWeapon").empty());
    EXPECT_TRUE(Events("DungeonInterior").empty());
    const engine::JsonValue enchant = Only("Enchant");
    EXPECT_EQ(enchant.value("opt01", std::string()), "axe");
    EXPECT_EQ(enchant.value("opt02", std::string()), "a:b:c");
    EXPECT_EQ(enchant.value("opt03", std::string()), "d:e");
    EXPECT_EQ(enchant.value("price", std::string()), "2");
}

TEST_F(TovikKPITest, AnAppVersionOfTwoWordsSendsNoVersionWord)
{
    const std::filesystem::path root = fixture.Game().DataFolder() / "res";
    std::filesystem::create_directories(root / "Text");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read.
    std::ofstream(root / "Text" / "Versions.txt") << R"({"Android": "kingdom android"})";
    // After the root changes, the loaded resources and world data are dropped too, so that the
    // version is read from the new root; the assertion below checks that this worked.
    const auto useRoot = [](const std::string& path) {
        engine::Resources::SetRoot(path);
        ResourceLoad::Unload();
        WorldData::Reset();
    };
    useRoot(root.string());
    ASSERT_EQ(WorldData::AppVersion(), std::optional<std::string>("kingdom android"));
    TovikKPI::SendBoss(4, 9);
    // SendBoss has already built its parameters, so switching the root here does not alter the
    // event still on its way.
    useRoot("");
    const engine::JsonValue event = Only("Boss");
    EXPECT_FALSE(event.contains("appver")) << event.dump();
    EXPECT_EQ(event.value("opt01", std::string()), "4");
    EXPECT_EQ(event.value("opt02", std::string()), "9");
    EXPECT_FALSE(event.contains("opt03"));
}

TEST_F(TovikKPITest, AnOfflineEventLeavesNoCodeAndNoAlert)
{
    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    TovikKPI::SendBrokenSave();
    // The request must be finished before the network comes back, or it might still get through
    // and hide the offline case.
    EXPECT_TRUE(Idle());
    engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(Events("BrokenSave").empty());
    EXPECT_EQ(fixture.Game().System()->IsHttpFailed(), GameSystem::HttpErrorCode::NoError);
}

class DungeonInteriorTest : public TovikKPITest {
protected:
    // The master row and the party share this area, which ties the player's party to "Mossy Cave".
    static constexpr AreaName Dungeon = AreaName::dungeon_1;

    void SetUp() override
    {
        TovikKPITest::SetUp();
        auto row = MasterDungeon::FromJson({{"id", "3"},
                                            {"name", "Mossy Cave"},
                                            {"area", std::string(EnumUtility::GetName(Dungeon))},
                                            {"first_stage_id", "1"}});
        ASSERT_TRUE(row);
        Master::AddDungeonRecord(*row);
        // Seven interior ids, one more than the event can carry, so that the cut after six shows.
        for (uint32_t id : {5u, 7u, 9u, 11u, 13u, 15u, 17u}) {
            AddItemRow(id, {{"type", "Interior"}});
        }
        // Item 6 has a row without the Interior type, so it must not appear in the event.
        AddItemRow(6, {});
        testing::MakeSmallKingdom(20261227);
        WorldData::SetDungeonPartys(std::make_shared<PartyManager>());
        ASSERT_TRUE(WorldData::PlayerData());
    }
    void TearDown() override
    {
        // The party manager is set through WorldData and not owned by the fixture, so it is
        // removed here to keep it out of later tests.
        WorldData::SetDungeonPartys(nullptr);
        TovikKPITest::TearDown();
    }
    static RewardData Item(uint32_t id, int32_t num = 1)
    {
        return RewardData(ArticleType::Item, id, num, RewardData::TreasureTypes::Normal);
    }
};

TEST_F(DungeonInteriorTest, SumsPerIdInOrderOfFirstAppearanceThreeToAGroup)
{
    DungeonController& dc = *engine::GameObject::Create("AreaController")->AddComponent<DungeonController>();
    // Item 5 comes twice and must be summed. The weapon shares its id 5 but is no interior reward,
    // so the sum has to stay 2 and not become 3.
    const std::vector<RewardData> rewards{Item(5), Item(7), Item(6), Item(5), Item(9), Item(11), Item(13),
                                          RewardData(ArticleType::Weapon, 5, 1, RewardData::TreasureTypes::Normal),
                                          Item(15), Item(17)};
    TovikKPI::SendDungeonInterior(&dc, rewards);
    EXPECT_TRUE(Events("DungeonInterior").empty()) << "the player is in no party";

    // The party gives the controller its dungeon data; the same rewards that sent nothing above
    // now produce an event.
    ASSERT_TRUE(WorldData::DungeonPartys()->CreateParty(Dungeon, WorldData::PlayerData()));
    ASSERT_TRUE(dc.DungeonData());
    TovikKPI::SendDungeonInterior(&dc, {Item(6), RewardData(ArticleType::Weapon, 5, 1, RewardData::TreasureTypes::Normal)});
    EXPECT_TRUE(Events("DungeonInterior").empty()) << "no interior reward";

    TovikKPI::SendDungeonInterior(&dc, rewards);
    const engine::JsonValue event = Only("DungeonInterior");
    EXPECT_EQ(event.value("opt01", std::string()), "5-2:7-1:9-1");
    // Id 17 is the seventh distinct interior id and is dropped.
    EXPECT_EQ(event.value("opt02", std::string()), "11-1:13-1:15-1");
    EXPECT_EQ(event.value("opt03", std::string()), "Mossy Cave");
}

} // namespace
} // namespace kingdom::tovik_kpi_test
