// Tests of households: founding ids, child slots, leader change, emptiness, the load repairs, house leaders and the saved record.
#include "people/family/FamilyData.h"

#include <gtest/gtest.h>

#include "people/family/HouseLeader.h"
#include "testing/WorldFixture.h"

namespace kingdom::family_data_test {
namespace {

using Index = FamilyData::FamilyIndex;
using Slots = std::vector<std::pair<Index, uint32_t>>;

Slots SlotsOf(const FamilyData& family)
{
    Slots slots;
    if (family.DicPersons()) {
        for (const auto& [index, id] : *family.DicPersons()) {
            slots.emplace_back(index, id);
        }
    }
    std::sort(slots.begin(), slots.end());
    return slots;
}

class FamilyDataTest : public testing::WorldFixture {
protected:
    // A profile without a creature record: a baby whose record went missing when age is 0.
    uint32_t AddLooseProfile(uint8_t age, bool dead = false)
    {
        const uint32_t id = Info().NextAnimalId();
        const GameDate birth(Today() - age * 30 * 16);
        auto prof = std::make_shared<ProfileData>(id, "Loose", birth, age, ProfileData::SexCode::Female, nullptr);
        if (dead) {
            prof->Kill(GameDate(Today()));
        }
        WorldData::DicProfiles().insert_or_assign(id, prof);
        return id;
    }
    // A citizen of the given age with a creature record.
    uint32_t AddAged(uint8_t age, uint32_t familyId = 0)
    {
        auto man = AddCitizen("Aged", familyId, age * 30);
        man->Profile()->IncDay();
        EXPECT_EQ(man->Profile()->Age(), age);
        return man->ManId();
    }
};

TEST_F(FamilyDataTest, AddChildFillsTheSlotNumberedByTheMemberCountAndRefusesAFullHouse)
{
    struct Case {
        uint32_t partner;
        std::vector<uint32_t> children;
        uint32_t child;
        bool ok;
        Index slot;
    };
    const std::vector<Case> cases = {
        {0, {}, 50, false, Index::Limit},                     // a single adult has no child slots
        {2, {}, 0, false, Index::Limit},                      // id 0 is no child
        {2, {}, 50, true, Index::Successor},                  // a couple's first child
        {2, {10}, 50, true, Index::Child2nd},
        {2, {10, 11, 12, 13, 14}, 50, true, Index::Child6th}, // the sixth child
        {2, {10, 11, 12, 13, 14, 15}, 50, false, Index::Limit}, // the seventh is refused
    };
    for (const Case& c : cases) {
        auto family = MakeFamily(7, "Ashford", 1, c.partner, c.children);
        const Slots before = SlotsOf(*family);
        FamilyData::ChangeCancel();
        EXPECT_EQ(family->AddChild(c.child), c.ok) << c.children.size() << " children";
        EXPECT_EQ(family->Find(c.child), c.child == 0 ? Index::Limit : c.slot);
        EXPECT_EQ(FamilyData::IsChanged(), c.ok);
        if (c.ok) {
            ASSERT_NE(family->LastAccess(), nullptr);
            EXPECT_EQ(family->LastAccess()->Value(), Today());
            EXPECT_EQ(family->GetLastChildID(), c.child);
        } else {
            EXPECT_EQ(SlotsOf(*family), before);
        }
    }
}

TEST_F(FamilyDataTest, AddChildNeverOverwritesAMemberBehindAGap)
{
    // Leader, partner and a child in Child2nd only, as a save may hold them: the member count (3)
    // points at the taken slot Child2nd.
    SaveManagerTestAccess::OpenWrite();
    SaveManager::Write(uint32_t{7});
    SaveManager::Write("Ashford");
    SaveManager::Write(static_cast<const GameDate*>(nullptr));
    SaveManager::Write(uint16_t{0});
    SaveManager::Write(uint8_t{3});
    for (const auto& [slot, id] : Slots{{Index::Leader, 1}, {Index::Partner, 2}, {Index::Child2nd, 11}}) {
        SaveManager::Write(static_cast<uint8_t>(slot));
        SaveManager::Write(id);
    }
    SaveManager::Write(static_cast<const GameDate*>(nullptr));
    SaveManagerTestAccess::OpenRead(SaveManagerTestAccess::Written());
    auto family = FamilyData::Load5792();
    SaveManager::Reset();
    ASSERT_EQ(family->Find(11), Index::Child2nd);
    EXPECT_FALSE(family->AddChild(50));
    EXPECT_EQ(family->Find(11), Index::Child2nd);
    EXPECT_EQ(family->Find(50), Index::Limit);
}

TEST_F(FamilyDataTest, ChangeLeaderSwapsOnlyWithThePartner)
{
    struct Case {
        uint32_t person;
        bool ok;
        uint32_t leader;
        uint32_t partner;
    };
    const std::vector<Case> cases = {
        {0, false, 1, 2}, {1, true, 1, 2}, {2, true, 2, 1}, {10, false, 1, 2}, {99, false, 1, 2},
    };
    for (const Case& c : cases) {
        auto family = MakeFamily(7, "Ashford", 1, 2, {10});
        EXPECT_EQ(family->ChangeLeader(c.person), c.ok) << c.person;
        EXPECT_EQ(family->Leader(), c.leader) << c.person;
        EXPECT_EQ(family->Husband(), c.partner) << c.person;
    }
}

TEST_F(FamilyDataTest, IsEmptyNeedsTwoMembersAndOneOfThemAlive)
{
    const uint32_t alive = AddAged(20);
    const uint32_t dead = AddLooseProfile(20, true);
    struct Case {
        uint32_t leader;
        uint32_t partner;
        bool empty;
    };
    const std::vector<Case> cases = {
        {alive, 0, true},     // a single adult counts as empty even while alive
        {dead, alive, false}, // one living member
        {dead, 0, true},
        {dead, 777, true},    // dead and unknown
    };
    for (const Case& c : cases) {
        auto family = MakeFamily(7, "Ashford", c.leader, c.partner);
        FamilyData::ChangeCancel();
        EXPECT_EQ(family->IsEmpty(), c.empty) << c.leader << "/" << c.partner;
        EXPECT_TRUE(FamilyData::IsChanged()) << "every call marks the households changed";
        EXPECT_EQ(family->LastAccess() != nullptr, !c.empty);
    }
}

TEST_F(FamilyDataTest, RecoverData3599DropsRecordlessBabiesFromTheYoungestEndOnly)
{
    const uint32_t child3 = AddAged(3);
    const uint32_t babyA = AddLooseProfile(0);
    const uint32_t babyB = AddLooseProfile(0);
    const uint32_t deadBaby = AddLooseProfile(0, true);
    const uint32_t unborn = Info().NextAnimalId();
    WorldData::DicProfiles().insert_or_assign(
        unborn, std::make_shared<ProfileData>(unborn, 7, "Unborn", GameDate(Today() + 5 * 16), ProfileData::SexCode::Male, nullptr));
    struct Case {
        std::vector<uint32_t> children;
        bool removed;
        std::vector<uint32_t> kept;
    };
    const std::vector<Case> cases = {
        {{child3, babyA, babyB}, true, {child3}},
        {{babyA, child3}, false, {babyA, child3}},           // the walk stops at the child
        {{babyA, deadBaby}, false, {babyA, deadBaby}},       // and at a dead one
        {{babyA, 4242}, true, {}},                           // a person without a profile is passed over
        {{child3, babyA, unborn}, true, {child3}},           // an unborn child without a being goes too
        {{}, false, {}},
    };
    for (const Case& c : cases) {
        auto family = MakeFamily(7, "Ashford", 1, 2, c.children);
        FamilyData::ChangeCancel();
        EXPECT_EQ(family->RecoverData3599(), c.removed);
        EXPECT_EQ(FamilyData::IsChanged(), c.removed);
        std::vector<uint32_t> kept = family->GetChildrenID();
        std::erase(kept, 4242u);
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(family->Leader(), 1u);
        EXPECT_EQ(family->Husband(), 2u);
    }
}

TEST_F(FamilyDataTest, RecoverBaby4150ClosesTheGapBehindTheMissingBaby)
{
    struct Case {
        uint32_t person;
        bool found;
        Slots slots;
    };
    const std::vector<Case> cases = {
        {10, true, {{Index::Leader, 1}, {Index::Partner, 2}, {Index::Successor, 11}, {Index::Child2nd, 12}}},
        {11, true, {{Index::Leader, 1}, {Index::Partner, 2}, {Index::Successor, 10}, {Index::Child2nd, 12}}},
        {12, true, {{Index::Leader, 1}, {Index::Partner, 2}, {Index::Successor, 10}, {Index::Child2nd, 11}}},
        {1, false, {{Index::Leader, 1}, {Index::Partner, 2}, {Index::Successor, 10}, {Index::Child2nd, 11},
                    {Index::Child3rd, 12}}},
    };
    for (const Case& c : cases) {
        auto family = MakeFamily(7, "Ashford", 1, 2, {10, 11, 12});
        EXPECT_EQ(family->RecoverBaby4150(c.person), c.found) << c.person;
        EXPECT_EQ(SlotsOf(*family), c.slots) << c.person;
    }

    // The sixth child's slot empties when the first child goes.
    auto full = MakeFamily(7, "Ashford", 1, 2, {10, 11, 12, 13, 14, 15});
    EXPECT_TRUE(full->RecoverBaby4150(10));
    EXPECT_EQ(full->GetChildrenID(), (std::vector<uint32_t>{11, 12, 13, 14, 15}));
    EXPECT_EQ(full->Who(Index::Child6th), 0u);
}

TEST_F(FamilyDataTest, NewHouseholdsTakeAnIdNoOtherHouseholdHasAndFailWhenThereIsNone)
{
    // Households read from a save already hold ids 1 and 2 while the counter stands at 0.
    WorldData::ListFamilys().push_back(MakeFamily(1, "Ashford", 100, 101));
    WorldData::ListFamilys().push_back(MakeFamily(2, "Brightwater", 102, 103));
    auto married = FamilyData::CreateMarried("Carrow", AreaName::area_castletown_1_1_1F, 5, 6, nullptr);
    ASSERT_NE(married, nullptr);
    EXPECT_EQ(married->FamilyId(), 3u);
    EXPECT_EQ(married->Leader(), 5u);
    EXPECT_EQ(married->Husband(), 6u);
    ASSERT_NE(married->MarriageDay(), nullptr);
    EXPECT_EQ(married->MarriageDay()->Value(), Today());
    WorldData::ListFamilys().push_back(married);

    auto single = FamilyData::Create(8, "Dunmore", AreaName::area_castletown_1_1_1F);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->FamilyId(), 4u);
    EXPECT_EQ(single->Leader(), 8u);
    EXPECT_EQ(single->MarriageDay(), nullptr);

    // An exhausted counter gives no id: the marriage fails instead of sharing one.
    Info().SetNextFamilyId(UINT32_MAX);
    EXPECT_EQ(FamilyData::CreateMarried("Elder", AreaName::area_castletown_1_1_1F, 5, 6, nullptr), nullptr);
    EXPECT_EQ(FamilyData::Create(9, "Elder", AreaName::area_castletown_1_1_1F), nullptr);
}

TEST_F(FamilyDataTest, HouseLeaderRanksLeaderThenPartnerThenTheEarlierBorn)
{
    const AreaName home = AreaName::area_castletown_1_1_1F;
    auto add = [&](uint32_t familyId, int32_t bornDaysAgo) { return AddCitizen("C", familyId, bornDaysAgo); };
    // Registry order: a child, the partner, the leader (younger than the partner).
    auto child = add(1, 30 * 8);
    auto partner = add(1, 30 * 40);
    auto leader = add(1, 30 * 30);
    auto family = MakeFamily(1, "Ashford", leader->ManId(), partner->ManId(), {child->ManId()});
    WorldData::ListFamilys().push_back(family);
    ASSERT_EQ(family->HomeArea(), home);
    EXPECT_EQ(HouseLeader::GetLeader(home), leader);
    EXPECT_TRUE(HouseLeader::IsLeader(leader.get()));
    EXPECT_FALSE(HouseLeader::IsLeader(partner.get()));
    EXPECT_FALSE(HouseLeader::IsLeader(nullptr));
    EXPECT_EQ(HouseLeader::GetLeader(AreaName::unknown), nullptr);

    // Once the leader dies the table is dropped; the partner stands for the house.
    leader->Profile()->Kill(GameDate(Today()));
    EXPECT_EQ(HouseLeader::GetLeader(home), partner);
}

TEST_F(FamilyDataTest, HouseLeaderKeepsTheOneMetFirstOnEqualRank)
{
    // Two households in one house, both leaders, born at the same moment.
    auto first = AddCitizen("A", 1, 30 * 20);
    auto second = AddCitizen("B", 2, 30 * 20);
    WorldData::ListFamilys().push_back(MakeFamily(1, "Ashford", first->ManId()));
    WorldData::ListFamilys().push_back(MakeFamily(2, "Brightwater", second->ManId()));
    EXPECT_EQ(HouseLeader::GetLeader(AreaName::area_castletown_1_1_1F), first);
    // An elder of the second household who is no leader does not take the place.
    auto elder = AddCitizen("E", 2, 30 * 60);
    HouseLeader::Cleanup();
    EXPECT_EQ(HouseLeader::GetLeader(AreaName::area_castletown_1_1_1F), first);
    EXPECT_NE(elder, nullptr);
}

TEST_F(FamilyDataTest, RecordRoundTripsAndAnEmptiedHouseholdSavesAsItsIdZero)
{
    auto family = MakeFamily(7, "Ashford", 1, 2, {10});
    SaveManagerTestAccess::OpenWrite();
    family->Save5792();
    const std::vector<uint8_t> bytes = SaveManagerTestAccess::Written();
    SaveManager::Reset();
    FamilyData::ChangeCancel();
    family->SetName("x"); // marks changed; the reader clears it
    EXPECT_EQ(ResaveRecord<FamilyData>(bytes), bytes);
    EXPECT_FALSE(FamilyData::IsChanged());

    family->Clean();
    EXPECT_EQ(family->FamilyId(), 0u);
    SaveManagerTestAccess::OpenWrite();
    family->Save5792();
    EXPECT_EQ(SaveManagerTestAccess::Written(), (std::vector<uint8_t>{0, 0, 0, 0}));
    SaveManager::Reset();

    // An empty member map writes the count 0 and reads back empty.
    auto none = MakeFamily(9, "Brightwater", 0);
    ASSERT_NE(none->DicPersons(), nullptr);
    EXPECT_TRUE(none->DicPersons()->empty());
    SaveManagerTestAccess::OpenWrite();
    none->Save5792();
    const std::vector<uint8_t> emptyMap = SaveManagerTestAccess::Written();
    SaveManager::Reset();
    EXPECT_EQ(ResaveRecord<FamilyData>(emptyMap), emptyMap);
}

TEST_F(FamilyDataTest, FamilyNamesAreCutAtACharacterBoundary)
{
    auto family = MakeFamily(7, "Ashford", 1);
    std::string longName(254, 'a');
    longName += "\xC3\xA9"; // a two-byte letter across the 255th byte
    family->SetName(longName);
    EXPECT_EQ(family->Name(), std::string(254, 'a'));
}

} // namespace
} // namespace kingdom::family_data_test
