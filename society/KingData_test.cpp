// Tests of the monarch's record: the chain's lookups, the saved form inside the progress record, the succession and the crown's repair after loading.
#include "society/KingData.h"

#include <vector>

#include <gtest/gtest.h>

#include "people/family/BloodDataTestTree.h"
#include "people/profile/JobTitle.h"
#include "testing/WorldFixture.h"

namespace kingdom::king_data_test {
namespace {

using Bytes = std::vector<uint8_t>;

// Fixture for the tests that need at most a living citizen or two; the shared world, its player
// info and its citizens come from WorldFixture. The tests of families and succession use the kin
// tree below instead.
class KingDataTest : public testing::WorldFixture {};

// KingData's getters dereference kingData without a null check, so a record fresh from the
// constructor must already own a chain. Generation -1 with ids of 0 is how an empty chain reads.
TEST_F(KingDataTest, ANewRecordHasAnEmptyChain)
{
    KingData king;
    EXPECT_FALSE(king.IsCoronation());
    EXPECT_EQ(king.Generation(), -1);
    EXPECT_EQ(king.KingId(), 0u);
    EXPECT_EQ(king.Data(), nullptr);
    EXPECT_EQ(king.BeforeId(), 0u);
    EXPECT_EQ(king.FirstKingId(), 0u);
    EXPECT_EQ(ResaveRecord<KingData>({0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00}),
              (Bytes{0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00}));
}

// The three ids run from the oldest monarch to the latest. backGeneration counts from the end, so
// 0 gives 30 and 1 would give 20, the same id as BeforeId; an index past the list or below zero
// gives 0 instead of failing.
TEST_F(KingDataTest, AChainOfThreeMonarchsRoundTrips)
{
    const Bytes bytes{0x01, 0x01, 0x08, 0x00, 0x00, 0x00, 0x01, 0x03, 0x00,
                      0x0A, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x1E, 0x00, 0x00, 0x00};
    SaveManagerTestAccess::OpenRead(bytes);
    std::shared_ptr<KingData> king = KingData::Load5792();
    SaveManager::Reset();
    EXPECT_TRUE(king->IsCoronation());
    EXPECT_EQ(king->Generation(), 8);
    EXPECT_EQ(king->Chain().ListHistorys(), (std::vector<uint32_t>{10, 20, 30}));
    EXPECT_EQ(king->BeforeId(), 20u);
    EXPECT_EQ(king->FirstKingId(), 10u);
    EXPECT_EQ(king->Chain().backGeneration(0), 30u);
    EXPECT_EQ(king->Chain().backGeneration(3), 0u);
    EXPECT_EQ(king->Chain().backGeneration(-1), 0u);
    // The chain still names 30 as its last holder, yet KingId answers for a living citizen and so
    // gives 0. Code that needs the last holder even after death must read the chain.
    EXPECT_EQ(king->KingId(), 0u) << "no such citizen lives";
    // Loading and saving have to reproduce the same bytes, so a change of the layout on one side
    // alone shows up here.
    EXPECT_EQ(ResaveRecord<KingData>(bytes), bytes);
}

// Two shorter forms of the record: one that ends after the flag for a missing chain, and one whose
// chain has a generation but no list. In the second the generation 7 is kept although there are no
// ids to go with it, so the generation is stored and not derived from the list's length.
TEST_F(KingDataTest, WithoutAChainOrAListTheEmptyChainStays)
{
    SaveManagerTestAccess::OpenRead({0x01, 0x00});
    std::shared_ptr<KingData> king = KingData::Load5792();
    SaveManager::Reset();
    EXPECT_TRUE(king->IsCoronation());
    EXPECT_EQ(king->Generation(), -1);

    SaveManagerTestAccess::OpenRead({0x00, 0x01, 0x07, 0x00, 0x00, 0x00, 0x00});
    king = KingData::Load5792();
    SaveManager::Reset();
    EXPECT_EQ(king->Generation(), 7);
    EXPECT_TRUE(king->Chain().ListHistorys().empty());
}

// A refused id, be it 0 or one nobody bears, must leave both the counter and the list as they
// were. The first accepted one moves the generation from -1 to 0, unlike a line founded by
// CreateNewKing, which starts at 6.
TEST_F(KingDataTest, NewGenerationsNeedALivingCitizen)
{
    KingData king;
    EXPECT_FALSE(king.Chain().NewGeneration(0));
    EXPECT_FALSE(king.Chain().NewGeneration(999));
    EXPECT_EQ(king.Generation(), -1);
    EXPECT_TRUE(king.Chain().ListHistorys().empty());

    auto first = AddCitizen("first");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(king.Chain().NewGeneration(first->ManId()));
    EXPECT_EQ(king.Generation(), 0);
    EXPECT_EQ(king.KingId(), first->ManId());
    EXPECT_EQ(king.Data(), first);
    Info().SetPlayerId(first->ManId());
    EXPECT_TRUE(king.IsKingPC());
}

// The royal house: the king and queen (household 1) with their children in slot order, each
// child leading a household of its own (ids 10, 11, ...).
class KingDataHeirs : public testing::KinTree {
protected:
    // The base fixture has to be set up first, because Person builds on the world it prepares.
    // King and queen only live in household 1 at this point; a test joins them as a family by
    // calling Children or House, and crowns the king itself.
    void SetUp() override
    {
        KinTree::SetUp();
        king = Person("King", M, 40, 1);
        queen = Person("Queen", F, 40, 1);
    }

    // Records one household's family: parent, partner (0 when there is none) and the children's
    // ids. The order of the list is the order in which the succession looks at the children, so
    // tests must pass the eldest first.
    void Children(const std::shared_ptr<HumanData>& parent, uint32_t house, std::shared_ptr<HumanData> partner,
                  const std::vector<std::shared_ptr<HumanData>>& children)
    {
        std::vector<uint32_t> ids;
        for (const auto& child : children) {
            ids.push_back(Id(child));
        }
        House(house, Id(parent), partner ? Id(partner) : 0, ids);
    }

    // A child born into household birth who leads household own.
    std::shared_ptr<HumanData> Child(const std::string& name, uint8_t age, uint32_t birth, uint32_t own)
    {
        auto child = Person(name, M, age, birth);
        MarryInto(child, own);
        return child;
    }

    std::shared_ptr<HumanData> king, queen;
};

// The search goes depth first: a dead child is not simply skipped, his descendants come before his
// younger brother. Here the heir moves from Eldest to the two-year-old Granddaughter, and Younger
// is passed over although he is alive.
TEST_F(KingDataHeirs, TheElderLineFirst)
{
    auto eldest = Child("Eldest", 20, 1, 10);
    auto younger = Child("Younger", 18, 1, 11);
    auto granddaughter = Person("Granddaughter", F, 2, 10);
    Children(king, 1, queen, {eldest, younger});
    Children(eldest, 10, nullptr, {granddaughter});
    Children(younger, 11, nullptr, {});
    Crown(king);
    EXPECT_EQ(King().SuccessorId(), Id(eldest));
    Kill(eldest);
    EXPECT_EQ(King().SuccessorId(), Id(granddaughter)) << "a dead child's line before the next child";
    Kill(king);
    EXPECT_EQ(King().KingId(), 0u);
    // With the king dead KingId gives 0, but the search still starts from the chain's last holder,
    // which is why an heir can be found after the death.
    EXPECT_EQ(KingData::NextGeneration(King().Chain(), true), Id(granddaughter));
    EXPECT_EQ(King().Generation(), 0) << "a scan records nothing";
    // The same search with onlyScan false adds the heir to the chain: the generation goes from 0
    // to 1 and the dead king becomes BeforeId.
    EXPECT_EQ(KingData::NextGeneration(King().Chain(), false), Id(granddaughter));
    EXPECT_EQ(King().Generation(), 1);
    EXPECT_EQ(King().KingId(), Id(granddaughter));
    EXPECT_EQ(King().BeforeId(), Id(king));
}

// Covers the fallbacks in turn: the reigning king has no children, so his sister is chosen, after
// her death her son, and with both gone nobody. The old king must be crowned before his son, since
// the search walks back along the chain.
TEST_F(KingDataHeirs, WithoutDescendantsSiblingsThenEarlierMonarchs)
{
    // The old king's children: the reigning king and his sister; the sister has a son.
    auto oldKing = king;
    auto reigning = Child("Reigning", 20, 1, 10);
    auto sister = Child("Sister", 18, 1, 11);
    auto nephew = Person("Nephew", M, 2, 11);
    Children(oldKing, 1, queen, {reigning, sister});
    Children(reigning, 10, nullptr, {});
    Children(sister, 11, nullptr, {nephew});
    Crown(oldKing);
    Crown(reigning);
    ASSERT_EQ(King().KingId(), Id(reigning));
    EXPECT_EQ(King().SuccessorId(), Id(sister)) << "a living sibling";
    Kill(sister);
    EXPECT_EQ(King().SuccessorId(), Id(nephew)) << "a sibling's line";
    Kill(nephew);
    EXPECT_EQ(King().SuccessorId(), 0u) << "the reigning king is never his own heir";
    // The previous monarch's other lines are searched when the current one has none.
    auto late = Person("Late", M, 1, 1);
    Children(oldKing, 1, queen, {reigning, sister, late});
    // Household 1 now has a second record, the one with Late in it. Taking the front entry off the
    // family list leaves the newer record to be found.
    WorldData::ListFamilys().erase(WorldData::ListFamilys().begin());
    EXPECT_EQ(King().SuccessorId(), Id(late));
}

// PrinceData and SuccessorId may differ on purpose: the first keeps the person it found for this
// monarch, the second searches again at each call. After the prince's death they give prince and
// second.
TEST_F(KingDataHeirs, ThePrinceIsKeptUntilTheMonarchChanges)
{
    auto prince = Child("Prince", 20, 1, 10);
    auto second = Child("Second", 18, 1, 11);
    Children(king, 1, queen, {prince, second});
    Children(prince, 10, nullptr, {});
    Children(second, 11, nullptr, {});
    // Asking without a monarch must not leave a remembered empty answer behind, or the call after
    // the crowning would miss the prince.
    EXPECT_EQ(King().PrinceData(), nullptr) << "no monarch, no heir";
    Crown(king);
    ASSERT_EQ(King().PrinceData(), prince);
    Kill(prince);
    EXPECT_EQ(King().PrinceData(), prince) << "kept after death";
    EXPECT_EQ(King().SuccessorId(), Id(second));

    // A record read back from a save starts without the heir.
    SaveManagerTestAccess::OpenWrite();
    King().Save5792();
    SaveManagerTestAccess::OpenRead(SaveManagerTestAccess::Written());
    std::shared_ptr<KingData> loaded = KingData::Load5792();
    SaveManager::Reset();
    EXPECT_EQ(loaded->PrinceData(), second);

    // A new monarch drops the kept heir.
    ASSERT_TRUE(King().Chain().NewGeneration(Id(second)));
    // Second has no children, his brother is dead without any, and the holder himself is never
    // chosen, so null is the right answer and not a leftover of the old cache.
    EXPECT_EQ(King().PrinceData(), nullptr) << "the new king has no heir";
}

// Checks both outcomes of the same job change: a commoner keeps KingHusband and becomes Royal,
// while a knight ends with the job and group he had before.
TEST_F(KingDataHeirs, TheMonarchsSpouseBecomesTheKingsHusbandUnlessInAnotherJob)
{
    using Job = JobTitle::Index;
    using Group = HumanData::Group;
    KingData().UpdateKingsHusbandJob();  // no monarch: nothing to do
    House(1, Id(king), Id(queen));
    Crown(king);
    queen->SetCompany(Group::People);
    King().UpdateKingsHusbandJob();
    EXPECT_EQ(queen->CurrentJob(), static_cast<uint8_t>(Job::KingHusband));
    EXPECT_EQ(queen->Company(), Group::Royal);

    auto knight = Person("Knight", M, 30, 0);
    knight->SetCompany(Group::Knight);
    knight->SetCurrentJob(static_cast<uint8_t>(Job::KnightLight));
    KingData::UpdateKingsHusbandJob(knight.get());
    EXPECT_EQ(knight->CurrentJob(), static_cast<uint8_t>(Job::KnightLight)) << "the previous job comes back";
    EXPECT_EQ(knight->Company(), Group::Knight);
}

} // namespace
} // namespace kingdom::king_data_test

namespace kingdom::king_data_test {
namespace {

// The royal house of the succession rules: a crowned king with a queen and children.
class KingDataSuccession : public KingDataHeirs {
protected:
    // Puts the king on the throne by hand, without setupNewKing: the chain entry comes from Crown,
    // the job and the group are set here. Call it after the family is recorded or before, as the
    // tests do both.
    void Reign()
    {
        Crown(king);
        king->SetCurrentJob(static_cast<uint8_t>(JobTitle::Index::King));
        king->SetCompany(HumanData::Group::Royal);
    }
};

// Follows a whole succession: death, installation of the heir, coronation. KillKing for a person
// who is not the monarch must return false and change nothing, or any death at court would move
// the crown.
TEST_F(KingDataSuccession, TheDeadEldestSonsDaughterInheritsBeforeTheYoungerSon)
{
    auto eldest = Child("Eldest", 20, 1, 10);
    auto younger = Child("Younger", 18, 1, 11);
    auto granddaughter = Person("Granddaughter", F, 7, 10);
    Children(king, 1, queen, {eldest, younger});
    Children(eldest, 10, nullptr, {granddaughter});
    Children(younger, 11, nullptr, {});
    Reign();
    Kill(eldest);
    EXPECT_FALSE(King().KillKing(younger.get())) << "only the king's death counts";
    // The king is killed first and reported afterwards, so by the time KillKing runs the lookup of
    // a living monarch already finds nobody.
    Kill(king);
    ASSERT_TRUE(King().KillKing(king.get()));
    EXPECT_EQ(King().KingId(), Id(granddaughter));
    EXPECT_EQ(granddaughter->CurrentJob(), static_cast<uint8_t>(JobTitle::Index::King));
    EXPECT_EQ(granddaughter->Company(), HumanData::Group::Royal);
    EXPECT_FALSE(King().IsCoronation()) << "crowned only by the coronation";
    King().CompleteCoronation();
    EXPECT_TRUE(King().IsCoronation());
}

// Two cases of a Knight in the royal family. The spouse holds KingHusband just long enough to gain
// the title and then returns to KnightLight; a first child in the order keeps the job too, and the
// second child then becomes KingChild, not KingSuccessor.
TEST_F(KingDataSuccession, AKnightSpouseKeepsTheJobAndAKnightFirstChildBlocksTheSuccessor)
{
    auto first = Person("First", M, 8, 1);
    auto second = Person("Second", M, 7, 1);
    Children(king, 1, queen, {first, second});
    Reign();
    queen->SetCompany(HumanData::Group::Knight);
    queen->SetCurrentJob(static_cast<uint8_t>(JobTitle::Index::KnightLight));
    King().UpdateKingsHusbandJob();
    EXPECT_EQ(queen->CurrentJob(), static_cast<uint8_t>(JobTitle::Index::KnightLight));
    EXPECT_TRUE(queen->IsHandTitle(static_cast<uint8_t>(JobTitle::Index::KingHusband))) << "the Royal step was taken";

    first->SetCompany(HumanData::Group::Knight);
    first->SetCurrentJob(static_cast<uint8_t>(JobTitle::Index::KnightLight));
    second->SetCurrentJob(static_cast<uint8_t>(JobTitle::Index::People));
    King().RecoverPrince();
    EXPECT_EQ(first->CurrentJob(), static_cast<uint8_t>(JobTitle::Index::KnightLight));
    EXPECT_EQ(second->CurrentJob(), static_cast<uint8_t>(JobTitle::Index::KingChild)) << "no successor title";
}

// A record with an empty chain has no earlier line to restore, so a founder is made and the count
// starts at 6 instead of 0. The second call returns null because the founder is alive.
TEST_F(KingDataSuccession, ANewLineStartsAtGenerationSix)
{
    WorldData::SetAreaFreeHouseNormal(std::vector<AreaName>{AreaName::area_castletown_1_2_1F});
    KingData fresh;
    const std::shared_ptr<HumanData> founder = fresh.CreateNewKing();
    ASSERT_NE(founder, nullptr);
    EXPECT_EQ(fresh.Generation(), KingData::initGeneration);
    EXPECT_EQ(fresh.KingId(), founder->ManId());
    EXPECT_EQ(founder->CurrentJob(), static_cast<uint8_t>(JobTitle::Index::King));
    EXPECT_EQ(fresh.CreateNewKing(), nullptr) << "a living monarch reigns";
}


// The repair after loading: a reigning monarch with neither parents nor a spouse, crowned after the old king.
class KingDataLoadRepair : public KingDataSuccession {
protected:
    // Builds a chain of two living holders, king at generation 0 and Stranger at 1. Stranger is
    // placed last so that he reigns and king is BeforeId, the monarch whose line the repair looks
    // for.
    void SetUp() override
    {
        KingDataSuccession::SetUp();
        stranger = Person("Stranger", M, 30, 0);
        Reign();
        Crown(stranger);
        stranger->SetCurrentJob(static_cast<uint8_t>(JobTitle::Index::King));
        stranger->SetCompany(HumanData::Group::Royal);
        ASSERT_EQ(King().KingId(), Id(stranger));
    }

    std::shared_ptr<HumanData> stranger;
};

// The crown goes to the first living descendant of the previous monarch. Stranger is not removed
// from the chain: the generation rises from 1 to 2 and he becomes BeforeId, alive and a commoner.
TEST_F(KingDataLoadRepair, TheOldKingsGranddaughterReplacesAMonarchWithoutParentsOrSpouse)
{
    auto eldest = Child("Eldest", 20, 1, 10);
    auto younger = Child("Younger", 18, 1, 11);
    auto granddaughter = Person("Granddaughter", F, 7, 10);
    Children(king, 1, queen, {eldest, younger});
    Children(eldest, 10, nullptr, {granddaughter});
    Children(younger, 11, nullptr, {});
    Kill(eldest);
    const int32_t generation = King().Generation();

    King().RecoverKing3644();
    EXPECT_EQ(King().KingId(), Id(granddaughter)) << "the dead eldest's line before the younger son";
    EXPECT_EQ(King().Generation(), generation + 1);
    EXPECT_EQ(King().BeforeId(), Id(stranger));
    EXPECT_TRUE(King().IsCoronation());
    EXPECT_EQ(granddaughter->CurrentJob(), static_cast<uint8_t>(JobTitle::Index::King));
    EXPECT_EQ(granddaughter->Company(), HumanData::Group::Royal);
    EXPECT_EQ(stranger->Company(), HumanData::Group::People) << "the replaced monarch is a commoner again";
    EXPECT_TRUE(stranger->IsLiving());

    // A monarch with recorded parents is left alone.
    King().RecoverKing3644();
    // The second run must do nothing. Granddaughter belongs to Eldest's recorded family, so she
    // has parents, and a further step would show as generation 3.
    EXPECT_EQ(King().KingId(), Id(granddaughter));
    EXPECT_EQ(King().Generation(), generation + 1);
}

// The old king has no children here, so the repair falls back to holders of the successor's title.
// Gone held it too but is dead and must be passed over.
TEST_F(KingDataLoadRepair, WithoutTheOldLineTheFirstLivingSuccessorReigns)
{
    Children(king, 1, queen, {});
    auto gone = Person("Gone", M, 20, 0);
    gone->SetCurrentJob(static_cast<uint8_t>(JobTitle::Index::KingSuccessor));
    Kill(gone);
    auto heir = Person("Heir", F, 20, 0);
    heir->SetCurrentJob(static_cast<uint8_t>(JobTitle::Index::KingSuccessor));
    // Heir's present job is People again; she is still found, because what counts is the title
    // once held and not the job of the moment.
    heir->SetCurrentJob(static_cast<uint8_t>(JobTitle::Index::People));
    const int32_t generation = King().Generation();

    King().RecoverKing3644();
    EXPECT_EQ(King().KingId(), Id(heir)) << "a holder of the successor's title, living";
    EXPECT_EQ(King().Generation(), generation + 1);
    EXPECT_TRUE(King().IsCoronation());
    EXPECT_EQ(heir->CurrentJob(), static_cast<uint8_t>(JobTitle::Index::King));
}

// Three states in a row: nobody can take over and Stranger stays, a spouse protects him even
// though the old king has a living son, and after his death the same call crowns that son.
TEST_F(KingDataLoadRepair, WithNeitherTheMonarchStaysAndASpouseKeepsTheCrown)
{
    Children(king, 1, queen, {});
    const int32_t generation = King().Generation();
    King().RecoverKing3644();
    EXPECT_EQ(King().KingId(), Id(stranger)) << "nobody to take the crown";
    EXPECT_EQ(King().Generation(), generation);
    EXPECT_EQ(stranger->Company(), HumanData::Group::Royal);

    // A monarch with a spouse is untouched, even when the old line lives.
    auto son = Person("Son", M, 10, 1);
    // The childless record of household 1 has to go before the one with Son is added, so that the
    // old king's line really has an heir in the check that follows.
    WorldData::ListFamilys().erase(WorldData::ListFamilys().begin());
    Children(king, 1, queen, {son});
    auto wife = Person("Wife", F, 30, 0);
    MarryInto(stranger, 20);
    MarryInto(wife, 20);
    House(20, Id(stranger), Id(wife));
    // Guards the setup: if the marriage were not recorded, Stranger would count as a monarch
    // without a spouse and the next check would test the wrong case.
    ASSERT_EQ(stranger->GetHusband(), wife);
    King().RecoverKing3644();
    EXPECT_EQ(King().KingId(), Id(stranger));
    EXPECT_EQ(King().Generation(), generation);

    // Without a living monarch the line is restored.
    Kill(stranger);
    King().RecoverKing3644();
    EXPECT_EQ(King().KingId(), Id(son));
    EXPECT_EQ(King().Generation(), generation + 1);
}

} // namespace
} // namespace kingdom::king_data_test
