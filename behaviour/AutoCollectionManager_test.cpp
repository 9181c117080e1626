// Tests of the automatic gathering: the action test, the switch under premium membership, the wait counter and the automatic battles.
#include "behaviour/AutoCollectionManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle/BattleData.h"
#include "battle/MatchData.h"
#include "core/system/GameSystem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/DeviceClock.h"
#include "server/features/PremiumData.h"
#include "testing/WorldFixture.h"
#include "world/GamePoint.h"

namespace kingdom::auto_collection_manager_test {
namespace {

using Code = ActionData::ActionCode;

class AutoCollectionTest : public testing::WorldFixture {
protected:
    void TearDown() override
    {
        // The flag is static and would carry over into the next test. The counter and oldPoint are
        // not reset here, so a test of the counter has to begin with a move.
        AutoCollectionManager::SetIsAuto(false);
        // Undoes the fixed clock that Premium() sets.
        engine::DeviceClock::UseSystem();
        PremiumData::ResetClassState();
        WorldFixture::TearDown();
    }
    // The player, standing at a point of the port, picking plants.
    std::shared_ptr<HumanData> Gatherer()
    {
        auto player = AddCitizen("Pia");
        // AddCitizen alone does not make a player; the id set here is what separates this citizen
        // from the others a test adds.
        Info().SetPlayerId(player->ManId());
        MoveTo(*player, AreaName::area_port1);
        player->setActionData(Code::PickFree, player.get(), AreaName::unknown);
        return player;
    }
    // Premium membership ends in a day (or ended a day ago).
    static void Premium(bool active)
    {
        const DateTime now(2030, 5, 1, 12, 0, 0);
        // Pinning the clock keeps the result independent of the real time: the membership end lies
        // exactly one day ahead of or behind the pinned moment.
        engine::DeviceClock::SetFixed(now.Ticks());
        const DateTime end = active ? now + TimeSpan(1, 0, 0, 0) : now - TimeSpan(1, 0, 0, 0);
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(PremiumData::UpdatePremium({{"premium", GameSystem::Date2String(end)}}));
    }
};

TEST_F(AutoCollectionTest, OnlyThePlayersGatheringCounts)
{
    auto player = AddCitizen("Pia");
    auto other = AddCitizen("Ole");
    Info().SetPlayerId(player->ManId());
    EXPECT_FALSE(AutoCollectionManager::TestAction(nullptr));
    EXPECT_FALSE(AutoCollectionManager::TestAction(player.get())); // no action yet

    struct Case {
        Code code;
        bool gathering;
    };
    // The four gathering codes stand beside three others that must be refused.
    const Case cases[] = {{Code::PickFree, true}, {Code::Mine, true},      {Code::Herb, true},
                          {Code::RiverCollect, true}, {Code::Fishing, false}, {Code::FeyCollect, false},
                          {Code::FreeRandom, false}};
    for (const Case& c : cases) {
        // Adds the code's number to any failure message from this pass of the loop.
        SCOPED_TRACE(static_cast<int>(c.code));
        player->setActionData(c.code, player.get(), AreaName::unknown);
        // The second citizen gets the same action as the player, so only the question of who is
        // the player can make the two results differ.
        other->setActionData(c.code, other.get(), AreaName::unknown);
        EXPECT_EQ(AutoCollectionManager::TestAction(player.get()), c.gathering);
        EXPECT_FALSE(AutoCollectionManager::TestAction(other.get()));
    }
}

// The flag stays set while membership lapses: the feature comes back with a renewal as long as
// the player still gathers, and only the player's own start switches it on.
TEST_F(AutoCollectionTest, TheSwitchNeedsPremiumAndAGatheringAndOutlivesALapse)
{
    auto player = Gatherer();
    auto other = AddCitizen("Ole");
    Premium(true);
    // Membership and the gathering action are already in place, so the flag is the only condition
    // still missing, and this call must not supply it.
    AutoCollectionManager::SetEnable(other.get());
    EXPECT_FALSE(AutoCollectionManager::IsEnableAutoCollection()) << "not the player's start";
    AutoCollectionManager::SetEnable(player.get());
    EXPECT_TRUE(AutoCollectionManager::IsEnableAutoCollection());
    Premium(false);
    EXPECT_FALSE(AutoCollectionManager::IsEnableAutoCollection());
    // IsAuto reads the bare flag, which shows that the lapse changed the combined answer but not
    // the switch.
    EXPECT_TRUE(AutoCollectionManager::IsAuto());
    // No second SetEnable is needed, because the flag was kept through the lapse.
    Premium(true);
    EXPECT_TRUE(AutoCollectionManager::IsEnableAutoCollection());
    // Fishing is not among the four gathering codes, so the combined answer turns false while the
    // flag is still set.
    player->setActionData(Code::Fishing, player.get(), AreaName::unknown);
    EXPECT_FALSE(AutoCollectionManager::IsEnableAutoCollection()) << "no longer gathering";
    AutoCollectionManager::Cancel(player.get());
    EXPECT_FALSE(AutoCollectionManager::IsAuto());
}

// The first still count after a move fires; standing on, the next start comes 61 counts later.
TEST_F(AutoCollectionTest, TheWaitCounterFiresAtOnceAfterAMoveThenEvery61StillCounts)
{
    // Without a player the method returns before it touches the counter or the stored point, so
    // the steps below are unaffected.
    EXPECT_FALSE(AutoCollectionManager::testWaitCounter()) << "no player";
    auto player = Gatherer();
    // Neither SetEnable nor Premium is called in this test, since the counter itself checks
    // neither.
    player->SetNowPoint({5, 0, 5});
    EXPECT_FALSE(AutoCollectionManager::testWaitCounter()) << "the player moved";
    EXPECT_TRUE(AutoCollectionManager::testWaitCounter()) << "the first still count";
    int calls = 0;
    // The loop condition makes the counting call, and the body tallies only the false results. The
    // bound of 200 ends the loop if the counter never fires.
    while (!AutoCollectionManager::testWaitCounter() && calls < 200) {
        ++calls;
    }
    // Sixty false results plus the call that fired make 61.
    EXPECT_EQ(calls + 1, 61);
    // One unit is far above the standing limit, so the move presets the counter again, although it
    // had just restarted from 0.
    player->SetNowPoint({6, 0, 5});
    EXPECT_FALSE(AutoCollectionManager::testWaitCounter());
    EXPECT_TRUE(AutoCollectionManager::testWaitCounter());
}

TEST_F(AutoCollectionTest, OnlyThePlayersBattlesOutsideDungeonsTurnAutomatic)
{
    auto player = Gatherer();
    auto other = AddCitizen("Ole");
    Premium(true);
    AutoCollectionManager::SetEnable(player.get());
    // Builds a battle of the given group with one citizen as the only member added. The caller
    // owns it, and the temporary lives until the end of the full expression, so the pointer from
    // get() stays valid during the check.
    const auto battle = [](MatchData::Group group, const std::shared_ptr<HumanData>& who) {
        auto b = std::make_unique<BattleData>(group, AreaName::area_port1, std::nullopt);
        b->AddMember(who->ManId(), 10, 10, 0, 10, 1, 1, 1, 0);
        return b;
    };
    EXPECT_FALSE(AutoCollectionManager::IsAutoBattle(nullptr));
    // The reference case, with every condition met; each of the following checks changes only the
    // member or the group.
    EXPECT_TRUE(AutoCollectionManager::IsAutoBattle(battle(MatchData::Group::Monster, player).get()));
    EXPECT_FALSE(AutoCollectionManager::IsAutoBattle(battle(MatchData::Group::Monster, other).get()));
    EXPECT_FALSE(AutoCollectionManager::IsAutoBattle(battle(MatchData::Group::Dungeon, player).get()));
    // The boss group must count as a dungeon just as the plain dungeon group does.
    EXPECT_FALSE(AutoCollectionManager::IsAutoBattle(battle(MatchData::Group::DungeonBoss, player).get()));
}

} // namespace
} // namespace kingdom::auto_collection_manager_test
