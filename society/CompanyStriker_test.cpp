// Tests of the striker families: heads, successors, next successors, the choice of a successor, the household rule they keep, and the strikers' record.
#include <gtest/gtest.h>

#include "people/FamilyData.h"
#include "people/HumanData.h"
#include "people/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyStriker.h"
#include "society/GenerationData.h"
#include "society/KingData.h"
#include "testing/RecordFileFixture.h"
#include "testing/WorldFixture.h"
#include "world/GameDate.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom {
namespace {

using Group = HumanData::Group;

class CompanyStrikerTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        strikers = WorldData::Companys()->Strikers.get();
        ASSERT_NE(strikers, nullptr);
    }

    // A citizen of that age born into the household (0: none), of the group.
    std::shared_ptr<HumanData> Citizen(const std::string& name, int32_t age, uint32_t familyId, Group group,
                                       int32_t extraDays = 0)
    {
        auto man = AddCitizen(name, familyId, age * 30 + extraDays);
        man->Profile()->IncDay();
        man->SetCompany(group);
        return man;
    }

    // A household whose leader and partner moved in from their households of birth.
    std::shared_ptr<FamilyData> Household(uint32_t id, const std::shared_ptr<HumanData>& leader,
                                          const std::shared_ptr<HumanData>& partner = nullptr)
    {
        auto family = MakeFamily(id, "House" + std::to_string(id), leader->ManId(), partner ? partner->ManId() : 0);
        WorldData::ListFamilys().push_back(family);
        leader->Profile()->SetMarriage(id);
        if (partner) {
            partner->Profile()->SetMarriage(id);
        }
        return family;
    }

    void Kill(const std::shared_ptr<HumanData>& man) { man->Profile()->Kill(GameDate(Today())); }

    CompanyStriker* strikers = nullptr;
};

// A striker head with a wife and two children at home, a second family whose successor has two
// children of its own, and a commoner.
class StrikerKingdomTest : public CompanyStrikerTest {
protected:
    void SetUp() override
    {
        CompanyStrikerTest::SetUp();
        // Adults come from households of birth that no longer exist: they have no recorded parents.
        head = Citizen("Head", 20, 901, Group::Striker);
        wife = Citizen("Wife", 19, 902, Group::Striker);
        auto home = Household(100, head, wife);
        elder = Citizen("Elder", 4, 100, Group::Striker, 10);
        younger = Citizen("Younger", 3, 100, Group::Striker);
        home->AddChild(elder->ManId());
        home->AddChild(younger->ManId());

        head2 = Citizen("HeadTwo", 30, 903, Group::Striker);
        heir = Citizen("Heir", 12, 904, Group::Striker);
        auto heirHome = Household(200, heir, Citizen("HeirWife", 12, 908, Group::Striker));
        grandElder = Citizen("GrandElder", 3, 200, Group::Striker, 5);
        grandYounger = Citizen("GrandYounger", 3, 200, Group::Striker);
        heirHome->AddChild(grandElder->ManId());
        heirHome->AddChild(grandYounger->ManId());

        commoner = Citizen("Commoner", 20, 905, Group::People);

        strikers->ListStrikerId()->emplace_back(head->ManId());
        strikers->ListStrikerId()->emplace_back(head2->ManId(), heir->ManId());
    }

    std::shared_ptr<HumanData> head, wife, elder, younger, head2, heir, grandElder, grandYounger, commoner;
};

TEST_F(StrikerKingdomTest, FamilyQueriesByRole)
{
    ASSERT_EQ(strikers->ListStrikerId()->at(0).SuccessorId(), elder->ManId()) << "the eldest child at home succeeds";
    struct Case {
        const char* who;
        HumanData* man;
        bool patriarch, successor, nextSuccessor, topStriker;
    };
    const std::vector<Case> cases = {
        {"head", head.get(), true, false, false, true},
        {"second head", head2.get(), true, false, false, true},
        {"successor", elder.get(), false, true, false, true},
        {"younger child", younger.get(), false, false, false, false},
        {"named successor", heir.get(), false, true, false, true},
        {"successor's eldest", grandElder.get(), false, false, true, false},
        {"successor's younger", grandYounger.get(), false, false, false, false},
        {"wife", wife.get(), false, false, false, false},
        {"commoner", commoner.get(), false, false, false, false},
        {"nobody", nullptr, false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(strikers->IsPatriarch(c.man), c.patriarch) << c.who;
        EXPECT_EQ(strikers->IsLeader(c.man), c.patriarch) << c.who;
        EXPECT_EQ(strikers->IsSuccessor(c.man), c.successor) << c.who;
        EXPECT_EQ(strikers->IsNextSuccessor(c.man), c.nextSuccessor) << c.who;
        if (c.man) {
            EXPECT_EQ(c.man->IsTopStriker(), c.topStriker) << c.who;
            EXPECT_EQ(strikers->IsNextSuccessor(c.man->ManId()), c.nextSuccessor) << c.who;
        }
    }
    EXPECT_EQ(strikers->CountLifeMember(), 2);
    EXPECT_EQ(strikers->Leader(), head);
    EXPECT_EQ(strikers->Teacher(), head2);
    EXPECT_TRUE(strikers->IsCaptain(head.get()));
    EXPECT_FALSE(strikers->IsCaptain(head2.get()));
}

TEST_F(StrikerKingdomTest, TheRolesNeedTheStrikerGroupAndALivingPerson)
{
    // A head who left the strikers is no longer their patriarch by person, though the id still is.
    head->SetCompany(Group::People);
    EXPECT_FALSE(strikers->IsPatriarch(head.get()));
    EXPECT_TRUE(strikers->IsPatriarch(head->ManId()));
    EXPECT_FALSE(head->IsTopStriker());

    Kill(heir);
    ASSERT_FALSE(heir->IsLiving());
    EXPECT_FALSE(strikers->IsSuccessor(heir->ManId()));
    EXPECT_FALSE(strikers->IsNextSuccessor(grandElder.get())) << "a dead successor's children are nobody's next";

    Kill(head2);
    EXPECT_FALSE(strikers->IsPatriarch(head2->ManId()));
    EXPECT_EQ(strikers->CountLifeMember(), 1);
    EXPECT_EQ(strikers->Teacher(), head2) << "the list still holds the dead head until it is cleaned up";
}

TEST_F(StrikerKingdomTest, TheNextSuccessorPassesToTheNextChildWhenTheEldestDies)
{
    Kill(grandElder);
    EXPECT_TRUE(strikers->IsNextSuccessor(grandYounger.get()));
    EXPECT_FALSE(strikers->IsNextSuccessor(grandElder->ManId())) << "only the living are looked up by id";
}

TEST_F(StrikerKingdomTest, ScanMyLeaderFindsTheHeadOfTheHouse)
{
    EXPECT_EQ(strikers->ScanMyLeader(younger.get()), head) << "the household's home is the head's";
    EXPECT_EQ(strikers->ScanMyLeader(nullptr), nullptr);
    // Every household of the fixture shares one home: the first family's head is found first.
    EXPECT_EQ(strikers->ScanMyLeader(grandYounger.get()), head);
    Household(300, commoner)->ChangeHome(AreaName::area_castletown_1_2_1F);
    EXPECT_EQ(strikers->ScanMyLeader(commoner.get()), nullptr);
}

TEST_F(StrikerKingdomTest, SetSuccessorTakesOnlyASingleLivingChildOfTheHead)
{
    CompanyStriker::strikerFamily& family = strikers->ListStrikerId()->at(0);
    EXPECT_FALSE(family.SetSuccessor(commoner)) << "not the head's child";
    EXPECT_FALSE(family.SetSuccessor(nullptr));
    EXPECT_TRUE(family.SetSuccessor(younger));
    EXPECT_EQ(family.SuccessorId(), younger->ManId());
    Household(300, younger, commoner);
    EXPECT_FALSE(family.SetSuccessor(younger)) << "a married child is refused";
}

TEST_F(StrikerKingdomTest, CleanSuccessorFallsBackToYoungBrothersAndSisters)
{
    // The eldest child as head of a family without children: a young brother at home succeeds,
    // an adult one only when adults are admitted.
    CompanyStriker::strikerFamily young(elder->ManId());
    EXPECT_EQ(young.SuccessorId(), younger->ManId());

    CompanyStriker::strikerFamily adults(elder->ManId());
    auto grown = Citizen("Grown", 9, 100, Group::Striker);
    ASSERT_TRUE(WorldData::FindFamily(100)->AddChild(grown->ManId()));
    Kill(younger);
    EXPECT_FALSE(adults.CleanSuccessor(false));
    EXPECT_EQ(adults.SuccessorId(), 0u);
    EXPECT_TRUE(adults.CleanSuccessor(true));
    EXPECT_EQ(adults.SuccessorId(), grown->ManId());
}

TEST_F(StrikerKingdomTest, AHouseholdKeepsAStrikerLeader)
{
    // The head, the named successor and the successor's eldest keep their houses; a commoner's
    // household swaps leaders.
    auto nextHome = Household(400, grandElder, Citizen("Bride", 10, 906, Group::People));
    auto plain = Household(500, commoner, Citizen("Partner", 20, 907, Group::People));
    struct Case {
        const char* what;
        std::shared_ptr<FamilyData> family;
        bool changes;
    };
    const std::vector<Case> cases = {
        {"patriarch", WorldData::FindFamily(100), false},
        {"successor", WorldData::FindFamily(200), false},
        {"next successor", nextHome, false},
        {"commoner", plain, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.family) << c.what;
        const uint32_t leader = c.family->Leader();
        const uint32_t partner = c.family->Husband();
        if (partner == 0) {
            continue;
        }
        EXPECT_EQ(c.family->ChangeLeader(partner), c.changes) << c.what;
        EXPECT_EQ(c.family->Leader(), c.changes ? partner : leader) << c.what;
    }
    // The king's household keeps its leader too.
    Info().KingData()->Chain().NewGeneration(plain->Leader());
    EXPECT_FALSE(plain->ChangeLeader(plain->Husband()));
}

TEST_F(StrikerKingdomTest, TheStrikersRecordRoundTrips)
{
    strikers->League()->AddEntry(head.get());
    const std::vector<uint8_t> bytes = SavedRecord(*strikers);
    ASSERT_GE(bytes.size(), 17u);
    EXPECT_EQ(bytes[0], 2) << "two families";
    const uint32_t firstLeader = bytes[1] | bytes[2] << 8 | bytes[3] << 16 | static_cast<uint32_t>(bytes[4]) << 24;
    EXPECT_EQ(firstLeader, head->ManId());
    EXPECT_EQ(ResaveRecord<CompanyStriker>(bytes), bytes);

    SaveManagerTestAccess::OpenRead(bytes);
    std::shared_ptr<CompanyStriker> back = CompanyStriker::Load5792();
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->IsChanged()) << "a read striker registry stays marked changed";
    EXPECT_EQ(back->Leader(), head);
    EXPECT_TRUE(back->IsSuccessor(elder.get()));
    EXPECT_TRUE(back->League()->IsEntry(head.get()));
}

TEST_F(CompanyStrikerTest, AnEmptyRegistryWritesTheCountAndAFreshLeague)
{
    // 0 families; league: present, 0 members; 15 matches of day, left, right, winner.
    const std::vector<uint8_t> bytes = SavedRecord(*strikers);
    ASSERT_EQ(bytes.size(), 1u + 3u + 1u + 15u * 4u);
    EXPECT_EQ((std::vector<uint8_t>(bytes.begin(), bytes.begin() + 9)),
              (std::vector<uint8_t>{0, 1, 0, 0, 15, 4, 1, 5, 0}));
    EXPECT_EQ(ResaveRecord<CompanyStriker>(bytes), bytes);
    EXPECT_EQ(strikers->Leader(), nullptr);
    EXPECT_EQ(strikers->access(-1), nullptr);
    EXPECT_TRUE(strikers->AllMembers().empty());
}

} // namespace
} // namespace kingdom
