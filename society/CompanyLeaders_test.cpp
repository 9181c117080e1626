// Tests of the council: the chair and its repairs, the seats and their refills and the year-end renewal.
#include "society/CompanyLeaders.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "society/KingData.h"
#include "society/PlayersLogData.h"
#include "society/RankManager.h"
#include "testing/WorldFixture.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::company_leaders_test {
namespace {
using Group = HumanData::Group;
using Seat = CompanyLeaders::Groups;
using Job = JobTitle::Index;

// Three knights, two striker heads, two gunners and two farmers in their companies' lists, and a
// commoner; the clock on day 6 in the afternoon.
class CompanyLeadersTest : public testing::WorldFixture {
protected:
    // Members are created and entered in their companies' own lists here because setting a
    // citizen's company group does not list them. The order of entry matters: index 0 is the first
    // choice for a seat and index 1 the next, and the seat expectations below rely on it.
    void SetUp() override
    {
        WorldFixture::SetUp();
        // SetDay counts from 0, so 5 is day 6. That is well away from day index 29, where the
        // chair follows the rules of the renewal day.
        SetDay(5, GameDate::Hour::Afternoon);
        companys = WorldData::Companys().get();
        council = companys->Leaders.get();
        for (int i = 0; i < 3; ++i) {
            knights.push_back(Member("Knight" + std::to_string(i), Group::Knight));
            companys->Knights->ListKnightsId()->emplace_back(ManID(knights.back()));
        }
        // The striker list has to exist before the loop reaches into it through the arrow
        // operator.
        companys->Strikers->ListStrikerId().emplace();
        for (int i = 0; i < 2; ++i) {
            strikers.push_back(Member("Striker" + std::to_string(i), Group::Striker));
            companys->Strikers->ListStrikerId()->emplace_back(strikers.back()->ManId(), 0);
            gunners.push_back(Member("Gunner" + std::to_string(i), Group::Gunner));
            // The loop index is the rank, so gunner 0 and farmer 0 stand before gunner 1 and
            // farmer 1 in their rankings.
            companys->Gunners->RankData()->Current().insert_or_assign(i, ManID(gunners.back()));
            farmers.push_back(Member("Farmer" + std::to_string(i), Group::Farmer));
            companys->Farmers->RankData()->Current().insert_or_assign(i, ManID(farmers.back()));
        }
        commoner = Member("Commoner", Group::People);
    }

    void SetDay(int32_t day, GameDate::Hour hour)
    {
        Info().Today()->Set(GameDate(GameDate::BeginYear, day, hour, GameDate::Koku::First).Value(), 0);
    }

    // Each member starts with a fresh JobTitle of People. JobOf dereferences the title without a
    // check, and a known starting job shows that a later Chairperson or ChairpersonOld came from
    // the council.
    std::shared_ptr<HumanData> Member(const std::string& name, Group group)
    {
        auto man = AddCitizen(name, 0, 30 * 20);
        man->IncDay();
        man->SetCompany(group);
        HumanDataTestAccess::jobTitle(*man) = std::make_shared<JobTitle>(Job::People);
        return man;
    }

    static Job JobOf(const std::shared_ptr<HumanData>& man) { return man->GetJobTitle()->Value(); }

    // The seats' ids in seat order (0 for an empty seat).
    std::vector<uint32_t> SeatIds() const
    {
        std::vector<uint32_t> ids;
        // A council without a seat list gives an empty vector here, so a test that indexes the
        // result needs a chair or seats set first.
        for (const ManID& seat : council->Seats().value_or(std::vector<ManID>{})) {
            ids.push_back(seat.Who());
        }
        return ids;
    }

    CompanyData* companys = nullptr;
    CompanyLeaders* council = nullptr;
    std::vector<std::shared_ptr<HumanData>> knights, strikers, gunners, farmers;
    std::shared_ptr<HumanData> commoner;
};

TEST_F(CompanyLeadersTest, ANewChairTakesTheJobAndTheFourCompaniesFillTheSeats)
{
    // The commoner belongs to none of the four companies, so his appointment takes no candidate
    // away and the first member of each list gets the seat.
    council->SetLeader(commoner);
    EXPECT_EQ(JobOf(commoner), Job::Chairperson);
    EXPECT_EQ(SeatIds(), (std::vector<uint32_t>{knights[0]->ManId(), strikers[0]->ManId(), gunners[0]->ManId(),
                                                farmers[0]->ManId()}));
    for (const auto& deputy : {knights[0], strikers[0], gunners[0], farmers[0]}) {
        EXPECT_TRUE(deputy->TestTitles(static_cast<uint32_t>(HumanData::Titles::Leaders))) << deputy->ManId();
    }

    // The next chair is kept out of the seats, and the old one keeps a former-chair title.
    council->SetLeader(knights[0]);
    EXPECT_EQ(JobOf(commoner), Job::ChairpersonOld);
    EXPECT_EQ(JobOf(knights[0]), Job::Chairperson);
    // Knight 0 held this seat until he took the chair, so the seat passes to knight 1.
    EXPECT_EQ(SeatIds()[0], knights[1]->ManId());
    EXPECT_TRUE(council->TestPresident(knights[0].get()));
    EXPECT_FALSE(council->TestPresident(commoner.get()));
    EXPECT_TRUE(council->IsMember(knights[0].get()));
    EXPECT_TRUE(council->IsMember(farmers[0].get()));
    // Farmer 0 holds the farmers' seat. Belonging to a company is not enough to be a council
    // member.
    EXPECT_FALSE(council->IsMember(farmers[1].get()));
}

TEST_F(CompanyLeadersTest, APlayerInTheChairIsRecordedInTheChronicleOnce)
{
    // The player id is set before the log is reset and before the appointment, so that the new
    // chair is the player when SetLeader runs.
    HumanData::SetPlayerId(commoner->ManId());
    Info().ResetPlayersLog();
    // The test takes back() of this list below, which is undefined on an empty one.
    ASSERT_FALSE(Info().PlayersLog()->ListPlayersLog().empty());
    ASSERT_NE(WorldData::Achievement(), nullptr);

    council->SetLeader(commoner);
    const auto& entry = *Info().PlayersLog()->ListPlayersLog().back();
    const std::shared_ptr<GameDate> first = entry.When(PlayersLogData::LogType::JobPresident);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::Chairman));

    // The clock moves from day index 5 to 9, so a second recording would carry a different date
    // and fail the comparison.
    SetDay(9, GameDate::Hour::Afternoon);
    council->SetLeader(commoner);
    EXPECT_EQ(entry.When(PlayersLogData::LogType::JobPresident)->Value(), first->Value()) << "only the first time counts";
}

TEST_F(CompanyLeadersTest, SettingNoChairMarksTheCouncilAndKeepsTheOldChair)
{
    council->SetLeader(commoner);
    // The appointment may itself mark the council, so the flag is cleared to make sure the later
    // check sees the effect of the null call alone.
    council->SetIsChanged(false);
    council->SetLeader(nullptr);
    EXPECT_TRUE(council->IsChanged());
    EXPECT_EQ(council->Leader(), commoner);
    EXPECT_EQ(JobOf(commoner), Job::Chairperson);
}

TEST_F(CompanyLeadersTest, OnTheRenewalDayTheMorningHasNoChair)
{
    council->SetLeader(commoner);
    // Index 29 is day 30. Leader() hides the chair during this morning while StoredLeader() still
    // holds it, which is why the afternoon read finds the commoner again without a new
    // appointment.
    SetDay(29, GameDate::Hour::Morning);
    EXPECT_EQ(council->Leader(), nullptr);
    EXPECT_TRUE(council->StoredLeader().has_value()) << "reading keeps the stored chair";
    SetDay(29, GameDate::Hour::Afternoon);
    EXPECT_EQ(council->Leader(), commoner);

    council->SetStoredLeader(std::nullopt);
    EXPECT_EQ(council->Leader(), nullptr) << "an empty chair stays empty on that afternoon";
    // The chair is still empty, and moving the clock back one day is the sole change. The seats
    // filled by the first SetLeader supply the deputy.
    SetDay(28, GameDate::Hour::Afternoon);
    EXPECT_NE(council->Leader(), nullptr) << "on other days a deputy fills it";
}

TEST_F(CompanyLeadersTest, AChairWhoBecameKingIsFollowedByTheDeputyOfTheFormerCompany)
{
    council->SetLeader(knights[0]);
    // This confirms the starting point: knight 0 in the chair and knight 1 in the seat. After the
    // crowning both move on by one, knight 1 to the chair and knight 2 to the seat.
    ASSERT_EQ(SeatIds()[0], knights[1]->ManId());
    Crown(knights[0]);

    EXPECT_EQ(council->Leader(), knights[1]);
    EXPECT_EQ(JobOf(knights[0]), Job::ChairpersonOld);
    EXPECT_EQ(SeatIds()[0], knights[2]->ManId()) << "the seat is refilled without the old or the new chair";
}

TEST_F(CompanyLeadersTest, AStrikerChairWhoHeadsNoHouseIsReplaced)
{
    council->SetLeader(strikers[0]);
    ASSERT_EQ(SeatIds()[1], strikers[1]->ManId());
    // While striker 0 is still listed, reading the chair must leave him there. This shows that the
    // erase below causes the change.
    EXPECT_EQ(council->Leader(), strikers[0]);

    // SetUp entered striker 0 first, so begin() is his entry. He stays alive and in the striker
    // group and loses nothing but his place in the list.
    companys->Strikers->ListStrikerId()->erase(companys->Strikers->ListStrikerId()->begin());
    EXPECT_EQ(council->Leader(), strikers[1]);
}

TEST_F(CompanyLeadersTest, ADeadChairWithoutASeatIsFollowedByTheDeputyOfADrawnSeat)
{
    council->SetLeader(commoner);
    // The ids are copied before the death because a deputy who moves up leaves his seat, and
    // reading the seats afterwards could miss him.
    const std::vector<uint32_t> deputies = SeatIds();
    Kill(commoner);

    const std::shared_ptr<HumanData> next = council->Leader();
    ASSERT_NE(next, nullptr);
    // The dead chair belonged to no council company, so no seat has a prior claim. The test
    // accepts a deputy from whichever seat is drawn.
    EXPECT_NE(std::find(deputies.begin(), deputies.end(), next->ManId()), deputies.end());
    // A second read must not draw again.
    EXPECT_EQ(council->Leader(), next) << "the new chair stays";
}

TEST_F(CompanyLeadersTest, MembersKeepAnEmptySeatEmptyButReplaceADeputyWhoChangedCompany)
{
    council->SetLeader(commoner);
    // The second seat, the strikers', is emptied by hand although both strikers are available.
    // This separates a seat that is merely empty from one whose deputy no longer fits.
    council->SetSeats(std::vector<ManID>{ManID(knights[0]), ManID(), ManID(gunners[0]), ManID(farmers[0])});
    // A gunner who left the company (and its ranking).
    gunners[0]->SetCompany(Group::People);
    // Taking gunner 0 out of the ranking leaves gunner 1 as the next candidate.
    companys->Gunners->Kill(gunners[0].get());
    council->SetIsChanged(false);

    const CompanyLeaders::HumanList members = council->Members();
    // The replacement comes last in the returned list, after the farmer, although the gunners'
    // seat stands before the farmers' seat.
    EXPECT_EQ(members, (CompanyLeaders::HumanList{knights[0], farmers[0], gunners[1]}));
    // The stored seats keep their fixed order, with 0 for the strikers and gunner 1 in the third
    // place.
    EXPECT_EQ(SeatIds(), (std::vector<uint32_t>{knights[0]->ManId(), 0, gunners[1]->ManId(), farmers[0]->ManId()}));
    EXPECT_TRUE(council->IsChanged());
}

TEST_F(CompanyLeadersTest, AVacantSeatIsRefilledWhenAsked)
{
    council->SetLeader(commoner);
    Kill(farmers[0]);
    EXPECT_EQ(council->GetMember(Seat::Farmer), farmers[1]);
    // Limit names no seat, so asking for it gives null.
    EXPECT_EQ(council->GetMember(Seat::Limit), nullptr);

    // Without a chair a dead deputy is not replaced.
    council->SetStoredLeader(std::nullopt);
    council->SetSeats(std::vector<ManID>{ManID(knights[0]), ManID(), ManID(), ManID()});
    Kill(knights[0]);
    // On the renewal morning the chair is not filled from a seat. On an ordinary day the read
    // could appoint a new chair and the case without one would not be tested.
    SetDay(29, GameDate::Hour::Morning);
    EXPECT_EQ(council->GetMember(Seat::Knight), nullptr);
    // The dead knight's id stays stored, so the null above means that he was not replaced and not
    // that the seat was cleared.
    EXPECT_EQ(SeatIds()[0], knights[0]->ManId());
}

TEST_F(CompanyLeadersTest, TheYearEndEmptiesTheChair)
{
    council->SetLeader(commoner);
    council->SetIsChanged(false);
    council->ResetLeaders30th();
    EXPECT_TRUE(council->IsChanged());
    EXPECT_FALSE(council->StoredLeader().has_value());
    EXPECT_EQ(JobOf(commoner), Job::ChairpersonOld);
    // SeatIds turns a missing seat list into an empty vector, and the loop below would then index
    // past its end.
    ASSERT_TRUE(council->Seats().has_value());
    EXPECT_EQ(council->Seats()->size(), 4u);
    // Each seat holds that company's next chief, or stays empty without one.
    const std::vector<uint32_t> seats = SeatIds();
    const std::vector<Group> groups{Group::Knight, Group::Striker, Group::Gunner, Group::Farmer};
    for (size_t i = 0; i < groups.size(); ++i) {
        // The expected chief is asked for after the reset, so the comparison uses the company
        // state the renewal left behind.
        const std::shared_ptr<HumanData> chief = companys->NextChief(groups[i]);
        EXPECT_EQ(seats[i], chief ? chief->ManId() : 0u) << i;
    }
}

} // namespace
} // namespace kingdom::company_leaders_test
