// Tests of the automatic gathering's action test: only the player's four gathering actions count.
#include "behaviour/AutoCollectionManager.h"

#include <gtest/gtest.h>

#include "people/HumanData.h"
#include "testing/WorldFixture.h"

namespace kingdom {
namespace {

using Code = ActionData::ActionCode;

class AutoCollectionTest : public testing::WorldFixture {};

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
    const Case cases[] = {{Code::PickFree, true}, {Code::Mine, true},      {Code::Herb, true},
                          {Code::RiverCollect, true}, {Code::Fishing, false}, {Code::FeyCollect, false},
                          {Code::FreeRandom, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        player->setActionData(c.code, player.get(), AreaName::unknown);
        other->setActionData(c.code, other.get(), AreaName::unknown);
        EXPECT_EQ(AutoCollectionManager::TestAction(player.get()), c.gathering);
        EXPECT_FALSE(AutoCollectionManager::TestAction(other.get()));
    }
}

} // namespace
} // namespace kingdom
