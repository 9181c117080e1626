// Tests of the player's rivals: who may be chosen and who wins among equals, the catch-up gains and steps, the load repair and the change mark.
#include <gtest/gtest.h>

#include "people/family/BloodData.h"
#include "people/family/BloodDataTestTree.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/PersonalityData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyKnight.h"
#include "society/EarnedPoints.h"
#include "society/KingData.h"
#include "society/RivalData.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::rival_data_test {
namespace {
using Group = HumanData::Group;
using Humans = std::vector<std::shared_ptr<HumanData>>;
using Code = AnimalData::ParamCode;

class RivalTest : public testing::KinTree {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below already use the world's clock and
        // companies.
        KinTree::SetUp();
        // A date after the start, since InitialyzeRivals returns early before it and no test could
        // see a choice.
        Info().Today()->Set(GameDate(195, 1, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
        // Borrowed from the world's companies, so calls through Companys() and through this
        // pointer reach the same lists.
        rivals = WorldData::Companys()->Rivals.get();
    }

    // An adult of that age whose three parameters add up to total.
    std::shared_ptr<HumanData> Being(const std::string& name, Group group, uint8_t age = 20, int32_t total = 300,
                                     uint32_t family = 0)
    {
        auto man = Person(name, M, age, family);
        man->SetCompany(group);
        SetTotal(*man, total);
        // Both point accounts start empty, so a catch-up test can work out the lag from the
        // player's points alone.
        HumanDataTestAccess::jobPoint(*man) = EarnedPoints();
        HumanDataTestAccess::explorePoint(*man) = EarnedPoints();
        return man;
    }

    static void SetTotal(HumanData& man, int32_t total)
    {
        for (int32_t i = 0; i < 3; ++i) {
            AnimalData::Param p;
            // The first parameter takes the remainder so that the sum is exact: 290 becomes 98, 96
            // and 96, while 300 becomes three times 100.
            p.Now = static_cast<uint16_t>(i == 0 ? total - 2 * (total / 3) : total / 3);
            p.Max = 999;
            AnimalDataTestAccess::SetParam(man, static_cast<Code>(i), p);
        }
    }

    void SetKnights(const Humans& list)
    {
        auto& ids = WorldData::Companys()->Knights->ListKnightsId();
        // Starts a new list each time, so the knights of an earlier call are no longer candidates.
        ids.emplace();
        for (const auto& man : list) {
            ids->emplace_back(ManID(man));
        }
    }

    std::vector<uint32_t> FightIds() const
    {
        std::vector<uint32_t> ids;
        // No list and an empty list both come out as an empty vector, so tests that need the
        // difference look at FightRivals() itself. An empty entry reads as 0.
        for (const auto& e : rivals->FightRivals().value_or(RivalData::RivalList::value_type{})) {
            ids.push_back(e ? e->Who() : 0);
        }
        return ids;
    }

    std::shared_ptr<HumanData> Player(Group group, uint8_t age = 20, int32_t total = 300)
    {
        auto pc = Being("Pc", group, age, total);
        // The scan finds the player through this id, so it must be set before rivals are chosen.
        HumanData::SetPlayerId(pc->ManId());
        return pc;
    }

    RivalData* rivals = nullptr;
};

TEST_F(RivalTest, ThePlayersStandingDecidesWhetherThereAreRivals)
{
    auto knight = Being("Knight", Group::Knight);
    SetKnights({knight});
    auto pc = Player(Group::People);
    WorldData::Companys()->InitialyzeRivals();
    EXPECT_EQ(FightIds(), std::vector<uint32_t>{knight->ManId()});
    // A commoner who may have rivals gets a work list even when nobody fits, unlike the temple
    // member below, whose lists are none.
    ASSERT_TRUE(rivals->WorkRivals());
    EXPECT_TRUE(rivals->WorkRivals()->empty()) << "no farmers, and a commoner has no institution";
    EXPECT_TRUE(rivals->IsFightRival(knight.get()));
    EXPECT_TRUE(rivals->IsRival(knight.get()));

    pc->SetCompany(Group::Temple);
    WorldData::Companys()->InitialyzeRivals();
    EXPECT_FALSE(rivals->FightRivals());
    EXPECT_FALSE(rivals->WorkRivals());

    // Back to a group that may have rivals, so that the crown alone explains the missing list.
    pc->SetCompany(Group::People);
    Crown(pc);
    WorldData::Companys()->InitialyzeRivals();
    EXPECT_FALSE(rivals->FightRivals()) << "the king has no rivals";
}

TEST_F(RivalTest, NothingIsChosenBeforeTheGameStarts)
{
    SetKnights({Being("Knight", Group::Knight)});
    Player(Group::People);
    // An existing but empty list serves as the marker: had the call gone past the date check, it
    // would have been reset or given the knight.
    rivals->FightRivals().emplace();
    // The last value before the start, which tests the edge of the date check.
    Info().Today()->Set(GameDate::beginDateValue - 1, 0);
    rivals->InitialyzeRivals();
    EXPECT_TRUE(rivals->FightRivals()) << "the lists stay as they were";
}

TEST_F(RivalTest, TheBestCandidateByAgeRankRivalMindAndAbility)
{
    Player(Group::People, 20, 300);
    struct Case {
        const char* what;
        std::vector<std::tuple<uint8_t, int32_t, bool>> candidates; // age, total, rival-minded
        size_t winner;
    };
    // The player is 20 with a total of 300. Each row isolates one criterion by giving the loser
    // the advantage in a later one: in the fourth, the total of 300 matches exactly but loses to a
    // rival mind at 900. In the last, the two-year-old is ruled out as a child, so the
    // forty-year-old wins despite the distance.
    const Case cases[] = {
        {"equal standing, 10 below and 10 above: the earlier", {{20, 290, false}, {20, 310, false}}, 0},
        {"strictly closer wins", {{20, 280, false}, {20, 295, false}}, 1},
        {"the player's age rank beats a closer total", {{10, 300, false}, {20, 500, false}}, 1},
        {"a rival mind beats a closer total", {{20, 300, false}, {20, 900, true}}, 1},
        {"the age rank comes before the rival mind", {{20, 900, false}, {8, 300, true}}, 0},
        {"one eligible knight much older", {{2, 300, false}, {40, 100, false}}, 1},
    };
    int32_t n = 0;
    for (const Case& c : cases) {
        Humans list;
        for (const auto& [age, total, minded] : c.candidates) {
            // The counter runs on across the rows, so names do not repeat between cases.
            auto man = Being("K" + std::to_string(n++), Group::Knight, age, total);
            if (minded) {
                HumanDataTestAccess::personality(*man) = std::make_shared<PersonalityData>(
                    PersonalityData::Rank::High, PersonalityData::Rank::VeryHigh, PersonalityData::Rank::Low);
                // Confirms that this personality really counts as a rival character; otherwise the
                // row would not test what it says.
                ASSERT_TRUE(man->IsRivalCharacter());
            }
            list.push_back(man);
        }
        SetKnights(list);
        // No clean-up is needed between rows, because the call clears the previous choice before
        // it scans.
        rivals->InitialyzeRivals();
        EXPECT_EQ(FightIds(), std::vector<uint32_t>{list[c.winner]->ManId()}) << c.what;
    }
}

TEST_F(RivalTest, CloseKinAreNeverRivalsButCousinsMayBe)
{
    // The player's household of birth; the mother's child by another husband reads as a cousin;
    // the player's sister's son is a nephew.
    auto father = Being("Father", Group::Knight, 40);
    auto mother = Person("Mother", F, 40, 0);
    auto pc = Being("Pc", Group::People, 20, 300, 1);
    auto sister = Person("Sister", F, 19, 1);
    // The mother is also named in house 2 below, and that shared parent links the player to the
    // cousin.
    House(1, Id(father), Id(mother), {Id(pc), Id(sister)});
    auto other = Person("Other", M, 41, 0);
    auto cousin = Being("Cousin", Group::Knight, 20, 300, 2);
    House(2, Id(other), Id(mother), {Id(cousin)});
    other->Profile()->SetNewPerson(2);
    auto inLaw = Person("InLaw", M, 20, 0);
    auto nephew = Being("Nephew", Group::Knight, 7, 300, 3);
    House(3, Id(inLaw), Id(sister), {Id(nephew)});
    MarryInto(sister, 3);
    MarryInto(inLaw, 3);
    // The player is set by hand here because Player() makes a citizen without a family, and this
    // one must belong to house 1.
    HumanData::SetPlayerId(pc->ManId());
    // These two checks make sure the tree yields the intended relations, so that a failure further
    // down points to the choice of rivals and not to the set-up.
    ASSERT_EQ(BloodData::GetRelation(pc->Profile(), cousin->Profile()), BloodData::Relation::MaleCousin);
    ASSERT_EQ(BloodData::GetRelation(pc->Profile(), nephew->Profile()), BloodData::Relation::Nephew);

    SetKnights({father, nephew});
    rivals->InitialyzeRivals();
    EXPECT_EQ(FightIds(), std::vector<uint32_t>{}) << "a father and a nephew";
    // The nephew comes first in the list, so the cousin can win only if the nephew is ruled out.
    SetKnights({nephew, cousin});
    rivals->InitialyzeRivals();
    EXPECT_EQ(FightIds(), std::vector<uint32_t>{cousin->ManId()});
    auto stranger = Being("Stranger", Group::Knight, 20, 300);
    SetKnights({stranger});
    rivals->InitialyzeRivals();
    EXPECT_EQ(FightIds(), std::vector<uint32_t>{stranger->ManId()}) << "no relation at all";
}

TEST_F(RivalTest, AFarmerHasFourFightRivalsAndTwoDifferentWorkRivals)
{
    auto pc = Player(Group::Farmer);
    // The three are alike in age and total, so list order decides between them: F0 wins the first
    // pick, and F1 the next once F0 is barred.
    Humans farmers{Being("F0", Group::Farmer), Being("F1", Group::Farmer), Being("F2", Group::Farmer)};
    for (const auto& f : farmers) {
        WorldData::Companys()->Farmers->Add(f);
    }
    auto knight = Being("Knight", Group::Knight);
    SetKnights({knight});
    rivals->InitialyzeRivals();
    // The fight picks run through knights, strikers, gunners and farmers. With only knights and
    // farmers present, two of them find someone, in that order.
    EXPECT_EQ(FightIds(), (std::vector<uint32_t>{knight->ManId(), farmers[0]->ManId()}));
    ASSERT_TRUE(rivals->WorkRivals());
    ASSERT_EQ(rivals->WorkRivals()->size(), 1u) << "a farmer has no second work rival";
    EXPECT_EQ(rivals->WorkRivals()->front()->Who(), farmers[1]->ManId()) << "a fight rival is not picked again";

    pc->SetCompany(Group::Knight);
    rivals->InitialyzeRivals();
    ASSERT_TRUE(rivals->WorkRivals());
    // As a knight the player no longer gets a farmer as fight rival, so the one work rival comes
    // from the farmers.
    EXPECT_EQ(rivals->WorkRivals()->size(), 1u) << "the only knight is already a fight rival";
}

TEST(RivalGains, CatchUpByTheLag)
{
    struct Case {
        int32_t lag;
        int32_t job;
        int32_t explore;
    };
    // The lags sit on both sides of each band edge. For 1999 the products are 399.8 and 29.985,
    // cut to 399 and 29, while 2000 takes the fixed gains. The jump from 99 to 200 at 1000 is the
    // change of rate.
    const Case cases[] = {{-3, 0, 0},    {0, 0, 0},     {5, 0, 0},      {99, 9, 0},     {100, 10, 1},
                          {999, 99, 9},  {1000, 200, 15}, {1999, 399, 29}, {2000, 416, 30}, {50000, 416, 30}};
    for (const Case& c : cases) {
        // The base of 1000 shows that only the difference counts, not the size of either value.
        EXPECT_EQ(RivalData::getHoseiJobPoint(1000, 1000 + c.lag), c.job) << "lag " << c.lag;
        EXPECT_EQ(RivalData::getHoseiExplorePoint(1000, 1000 + c.lag), c.explore) << "lag " << c.lag;
    }
    // The lag here is 4294967295, which a 32-bit subtraction could not hold.
    EXPECT_EQ(RivalData::getHoseiJobPoint(-2147483647 - 1, 2147483647), 416) << "no overflow";
}

TEST_F(RivalTest, HoseiDailyCatchesUpPointsAndParameters)
{
    auto pc = Player(Group::People, 20, 600);
    // A lag of 3000 against the worker's 0 is beyond 1999, so the worker gets the fixed 416.
    HumanDataTestAccess::jobPoint(*pc) = EarnedPoints(3000, 3000);
    HumanDataTestAccess::explorePoint(*pc) = EarnedPoints(1500, 1500);
    auto worker = Being("Worker", Group::People, 20, 300);
    auto fighter = Being("Fighter", Group::Knight, 20, 300);
    // Ahead of the player both in total, 900 against 600, and in explore points, 5000 against
    // 1500, so neither step for fighters may touch this rival.
    auto ahead = Being("Ahead", Group::Knight, 20, 900);
    HumanDataTestAccess::explorePoint(*ahead) = EarnedPoints(5000, 5000);
    // The empty entry and the id that belongs to nobody must be passed over without disturbing the
    // worker's gain.
    rivals->WorkRivals().emplace(RivalData::RivalList::value_type{ManID(worker), std::nullopt, ManID(999999)});
    rivals->FightRivals().emplace(RivalData::RivalList::value_type{ManID(fighter), ManID(ahead)});

    // The whole parameter set is compared, because the one that gains is drawn at random.
    const auto fighterBefore = fighter->GetParams();
    const auto aheadBefore = ahead->GetParams();
    rivals->HoseiDaily();
    EXPECT_EQ(worker->JobPointLocal(), 416);
    EXPECT_EQ(fighter->ExplorePointLocal(), 2 * 22) << "1500 x 0.015, doubled for a citizen";
    EXPECT_EQ(ahead->ExplorePointLocal(), 5000);
    EXPECT_NE(fighter->GetParams(), fighterBefore) << "one parameter gained experience";
    EXPECT_EQ(ahead->GetParams(), aheadBefore) << "a rival ahead of the player gains nothing";
}

TEST_F(RivalTest, TheLoadRepairAndTheChangeMark)
{
    auto stays = Being("Stays", Group::Knight);
    // One entry that resolves, one id without a citizen and one empty entry: the repair must drop
    // the last two and keep the first.
    rivals->FightRivals().emplace(RivalData::RivalList::value_type{ManID(stays), ManID(999999), std::nullopt});
    // Clears the mark left by the set-up, so that the mark seen after the repair can only come
    // from the repair.
    WorldData::Companys()->ChangeCancel();
    EXPECT_FALSE(WorldData::Companys()->IsChanged());
    rivals->Rescue5067();
    EXPECT_EQ(FightIds(), std::vector<uint32_t>{stays->ManId()});
    // The companies report a change when the rival lists have one, although none of their own
    // members changed.
    EXPECT_TRUE(WorldData::Companys()->IsChanged()) << "the repaired lists are saved";
    WorldData::Companys()->ChangeCancel();
    rivals->Rescue5067();
    EXPECT_FALSE(WorldData::Companys()->IsChanged()) << "nothing to repair";

    Player(Group::People);
    SetKnights({stays});
    rivals->InitialyzeRivals();
    EXPECT_TRUE(WorldData::Companys()->IsChanged()) << "rivals chosen on a change of character are saved";
    WorldData::Companys()->ChangeCancel();
    // Cancelling through the companies also clears the mark held by the rivals themselves.
    EXPECT_FALSE(rivals->IsChanged());
}

} // namespace
} // namespace kingdom::rival_data_test
