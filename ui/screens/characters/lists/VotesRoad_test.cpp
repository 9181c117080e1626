// Scenario: the votes road: on the contest day a new guest watches the Mr and Miss contest in the arena; each round ends in the vote list of that round's entrants, and the player's vote adds one to the chosen entrant's count and nobody else's.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/VoskConData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/lists/VoteListPanel.h"
#include "world/areas/AreaName.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::votes_road_test {
namespace {

using Counts = std::map<uint32_t, int32_t>;

// Each entrant's votes so far.
Counts Read(const std::optional<VoskConData::EntryList>& entries)
{
    Counts counts;
    for (const VoskConData::VoskInfo& entry : entries.value_or(VoskConData::EntryList{})) {
        counts[entry.Man().Who()] = entry.Point();
    }
    return counts;
}

// One vote list as it opened: the people of its rows in row order, the round's entrants, the
// counts of that round then.
struct Round {
    engine::Ref<VoteListPanel> list;
    std::vector<uint32_t> rows;
    std::vector<uint32_t> entrants;
    Counts before;
};

TEST(VotesRoadTest, EachRoundsListTakesThePlayersVoteForTheChosenEntrant)
{
    SCOPED_TRACE(testing::SeedAsRoad("votes.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    std::vector<Round> rounds;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "votes.txt", log, [&] {
        AbstractRoot* root = AbstractRoot::Find();
        VoteListPanel* list = root ? root->FindPanel<VoteListPanel>() : nullptr;
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        if (!list || list->IsClosed() || !list->Cell(0) || !info || !info->Contest() ||
            (!rounds.empty() && rounds.back().list.Get() == list)) {
            return;
        }
        Round round{list, {}, {}, {}};
        for (int i = 0; const HumanListCell* row = list->Cell(i); ++i) {
            round.rows.push_back(row->Human() ? row->Human()->ManId() : 0);
        }
        const bool men = rounds.empty();
        for (const std::shared_ptr<HumanData>& man : men ? info->ListVoskMembersMale() : info->ListVoskMembersFemale()) {
            round.entrants.push_back(man ? man->ManId() : 0);
        }
        round.before = Read(men ? info->Contest()->EntriesMale() : info->Contest()->EntriesFemale());
        rounds.push_back(std::move(round));
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    ASSERT_EQ(rounds.size(), 2u) << "the gentlemen's list, then the ladies'";

    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->Contest(), nullptr);
    const Counts after[] = {Read(info->Contest()->EntriesMale()), Read(info->Contest()->EntriesFemale())};
    // The road votes for the first man and the second woman.
    const size_t chosen[] = {0, 1};
    for (size_t r = 0; r < rounds.size(); ++r) {
        SCOPED_TRACE(r == 0 ? "the gentlemen" : "the ladies");
        const Round& round = rounds[r];
        std::vector<uint32_t> rows = round.rows;
        std::vector<uint32_t> entrants = round.entrants;
        std::sort(entrants.begin(), entrants.end());
        EXPECT_EQ(rows, entrants) << "a row for each of the round's entrants, by creature id";
        ASSERT_GT(rows.size(), chosen[r]);
        ASSERT_EQ(round.before.size(), rows.size());
        for (const auto& [who, votes] : round.before) {
            const int32_t added = who == rows[chosen[r]] ? 1 : 0;
            EXPECT_EQ(after[r].at(who), votes + added) << "entrant " << who;
        }
    }
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(info->IsVoskconMember(player));
    EXPECT_EQ(player->NowArea(), AreaName::area_arena1);
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::votes_road_test
