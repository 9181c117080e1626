// Tests of the institutions registry: its "ws_companys" record, its change flags and the citizen registry it rebuilds.
#include <gtest/gtest.h>

#include <numeric>

#include "battle/DragonDropCup.h"
#include "battle/FishingCompetition.h"
#include "battle/MatchData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "society/CompanySchool.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"
#include "society/CompanyTraveler.h"
#include "testing/RecordFileFixture.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom::company_data_test {
namespace {

using Bytes = std::vector<uint8_t>;

// Checks the registry both as bytes and through its public calls: saved records are measured by
// hand, read back and written again, while flags, deaths, head counts and draws are tested on live
// objects. The tests share world state. A citizen made by AddCitizen can be found through
// WorldData::Companys(), ids stored in a company resolve to that same object, and SaveManager
// holds the bytes being read. The tests of records, flags and rebuilding therefore use a
// CompanyData of their own, while the others work on the world's registry.
class CompanyDataTest : public testing::WorldFixture {
protected:
    // Copies count bytes beginning at from. The range is not checked, so from + count must not
    // pass the end of bytes.
    static Bytes Slice(const Bytes& bytes, size_t from, size_t count)
    {
        return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                     bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
    }
};

// The rows add up to 2 + 187 + 8 + 65 + 7 + 3 + 1 + 11 + 86 + 1 + 1 + 2 = 374 bytes. A change to
// the size of a member's record fails here until its row is brought into line.
TEST_F(CompanyDataTest, AFreshRegistryWritesEveryMemberInOrder)
{
    CompanyData companys;
    const Bytes bytes = SavedRecord(companys);
    // Sizes of the members of a new world, in the record's order.
    struct Part {
        // A label for the reader; the checks use size alone.
        const char* member;
        size_t size;
    };
    // The rows must keep the record's order, since the offsets below are summed from them. For the
    // knights: 1 byte for the count, two brackets of 1 + 15 * 6 = 91 bytes, 3 for the empty list
    // and 1 for the absent next list, 187 in all.
    const std::vector<Part> parts = {
        {"council: no chairperson, no seats", 2},
        {"knights: two empty brackets, an empty list, no next list", 1 + 2 * (1 + 15 * 6) + 3 + 1},
        {"gunners: ranking of two empty maps, no candidates, no short list, no next chief", 1 + 2 + 3 + 1 + 1},
        {"strikers: no families, an empty league", 1 + 3 + 1 + 15 * 4},
        {"temple: four empty posts", 1 + 2 + 4},
        {"farmers: ranking, no shop man", 2 + 1},
        {"travellers: none", 1},
        {"school: three empty grades, no candidates, no teachers", 3 * 3 + 1 + 1},
        {"cup: no champion, eleven matches, an empty pool, dragon not beaten", 1 + 1 + 11 * 7 + 1 + 1 + 4 + 1},
        {"fishing competition: nobody", 1},
        {"matches: none", 1},
        {"rivals: no lists", 2},
    };
    // accumulate sums in the type of its start value, so size_t{0} keeps the sum from running in
    // int.
    const size_t total = std::accumulate(parts.begin(), parts.end(), size_t{0},
                                         [](size_t sum, const Part& part) { return sum + part.size; });
    // Ends the test on a wrong total, because the slices below would otherwise compare shifted
    // bytes or run past the end.
    ASSERT_EQ(bytes.size(), total);
    // Each member's own record sits at its place.
    EXPECT_EQ(Slice(bytes, 0, 2), SavedRecord(*companys.Leaders));
    EXPECT_EQ(Slice(bytes, 2, parts[1].size), SavedRecord(*companys.Knights));
    EXPECT_EQ(bytes[2], 2) << "two tournaments";
    // 2 + 187 + 8 = 197: the strikers start after the council, the knights and the gunners.
    const size_t strikersAt = 2 + parts[1].size + parts[2].size;
    EXPECT_EQ(Slice(bytes, strikersAt, parts[3].size), SavedRecord(*companys.Strikers));
    EXPECT_EQ(Slice(bytes, bytes.size() - 2, 2), (Bytes{0, 0}));

    // Reading the record and writing it again must give the same bytes, even where nearly every
    // member is empty.
    EXPECT_EQ(ResaveRecord<CompanyData>(bytes), bytes);
}

// Puts at least one entry into each of the twelve parts of the record and mixes in empty
// references, so that both forms pass through writing and reading.
TEST_F(CompanyDataTest, AFilledRegistryRoundTripsByteForByte)
{
    auto knight = AddCitizen("Knight");
    auto gunner = AddCitizen("Gunner");
    auto farmer = AddCitizen("Farmer");
    auto priest = AddCitizen("Priest");
    auto pupil = AddCitizen("Pupil", 0, 30 * 4);
    auto traveller = AddCitizen("Traveller");

    CompanyData companys;
    companys.Leaders->SetStoredLeader(ManID(knight->ManId()));
    // The second seat holds ManID(0), a reference that is present but names nobody, unlike the
    // std::nullopt used in other lists. After the read its Data() must be null.
    companys.Leaders->SetSeats(std::vector<ManID>{ManID(knight->ManId()), ManID(0), ManID(gunner->ManId()), ManID(farmer->ManId())});
    companys.Knights->ListKnightsId()->emplace_back(ManID(knight->ManId()));
    companys.Knights->ListKnightsId()->emplace_back(std::nullopt);
    companys.Knights->Tournaments()->at(1)->Schedules()[0].left = ManID(gunner->ManId());
    companys.Knights->CacheNextList() = std::vector<std::optional<ManID>>{ManID(knight->ManId())};
    companys.Gunners->RankData()->Current().insert_or_assign(0, ManID(gunner->ManId()));
    // Rank 5 directly after rank 0 leaves a gap, so the ranking in the record is not a plain run
    // of positions.
    companys.Gunners->RankData()->Current().insert_or_assign(5, ManID(farmer->ManId()));
    companys.Gunners->RankData()->Next().emplace().insert_or_assign(0, ManID(gunner->ManId()));
    companys.Gunners->RankCandidate()->emplace_back(ManID(farmer->ManId()));
    // The null citizen must keep its place: after the read, index 0 is the gunner and index 1 is
    // still null.
    companys.Gunners->ListVoteMember() = std::vector<std::shared_ptr<HumanData>>{gunner, nullptr};
    companys.Gunners->SetNextChiefId(ManID(gunner->ManId()));
    companys.Strikers->ListStrikerId()->emplace_back(knight->ManId(), farmer->ManId());
    companys.Strikers->League()->AddEntry(knight.get());
    companys.Temples->DicMembers()[1] = ManID(priest->ManId());
    companys.Farmers->RankData()->Current().insert_or_assign(0, ManID(farmer->ManId()));
    companys.Farmers->SetShopManId(ManID(farmer->ManId()));
    companys.Traveler->LeftTravel().emplace_back(ManID(traveller->ManId()), 12);
    // An empty traveller with -1 left puts a negative number into the record beside the ordinary
    // 12.
    companys.Traveler->LeftTravel().emplace_back(std::nullopt, -1);
    companys.School->FirstGrader()->emplace_back(ManID(pupil->ManId()));
    companys.School->ListSwapPlayer() = std::vector<std::shared_ptr<HumanData>>{pupil};
    // The teacher list is optional and must be created with emplace() before an entry can go in.
    // Key 30 is looked up again after the read.
    companys.School->TeacherList().emplace().insert_or_assign(
        static_cast<uint8_t>(30), CompanySchool::teacherData{ManID(priest->ManId()), "Prayer"});
    companys.DDCup->Schedules()[0].left = ManID(knight->ManId());
    companys.DDCup->Schedules()[0].win = ManID(knight->ManId());
    companys.DDCup->Gamble()->listInfo.push_back({ManID(knight->ManId()), 100});
    companys.DDCup->Gamble()->totalCount = 100;
    companys.FishCompe->FishRanking().push_back({ManID(farmer->ManId()), 4200});
    companys.FishCompe->FishRanking().push_back({std::nullopt, 0});
    companys.Matches->Data().insert_or_assign(MatchData::Group::StrikerL,
                                              MatchData::MatchInfo{true, false, ManID(knight->ManId()), std::nullopt});
    companys.Rivals->FightRivals() = std::vector<std::optional<ManID>>{ManID(knight->ManId()), std::nullopt};

    const Bytes bytes = SavedRecord(companys);
    // Equal bytes show that reading and writing agree with each other, but not that a value
    // reached the record at all: a field skipped by both would pass. The checks on single fields
    // further down cover that.
    EXPECT_EQ(ResaveRecord<CompanyData>(bytes), bytes);
    // Fight rivals: present, two entries, the knight and an empty one; then no work rivals.
    const uint32_t id = knight->ManId();
    // The count takes two bytes, low byte first, and so does the id with four. For a knight with
    // id 5 the ten bytes are 1, 2, 0, 1, 5, 0, 0, 0, 0, 0: the last two are the empty entry and
    // the absent work list.
    EXPECT_EQ(Slice(bytes, bytes.size() - 10, 10),
              (Bytes{1, 2, 0, 1, static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id >> 16),
                     static_cast<uint8_t>(id >> 24), 0, 0}))
        << "the rivals close the record";

    // Opens the same bytes a second time, now keeping the loaded object for inspection. Dispose()
    // ends the read and must report success.
    SaveManagerTestAccess::OpenRead(bytes);
    std::shared_ptr<CompanyData> back = CompanyData::Load5792();
    EXPECT_TRUE(SaveManager::Dispose());
    ASSERT_TRUE(back);
    // The striker registry is the exception here: the knights, the school and the cup come out of
    // a read unchanged. A freshly loaded registry therefore reports a change until ChangeCancel()
    // is called.
    EXPECT_TRUE(back->Strikers->IsChanged()) << "a read striker registry stays marked changed";
    EXPECT_TRUE(back->IsChanged());
    EXPECT_FALSE(back->Knights->IsChanged() || back->School->IsChanged() || back->DDCup->IsChanged());
    back->ChangeCancel();
    EXPECT_FALSE(back->IsChanged());
    // Looks at the field itself, before any lookup by citizen id. A call such as FindHuman() on a
    // new registry finds living citizens without further setup, so asking through it would not
    // show that the map was empty.
    EXPECT_TRUE(back->dictHumansData.empty()) << "the citizen registry is rebuilt, not read";
    EXPECT_TRUE(back->Leaders->IsLeader(knight.get()));
    EXPECT_EQ(back->Leaders->Seats()->at(1).Data(), nullptr) << "an empty seat reads as a reference to nobody";
    // Compares pointers, not contents: the stored id must resolve to the citizen that already
    // lives in the world, not to a copy.
    EXPECT_EQ(back->Strikers->Leader(), knight);
    EXPECT_TRUE(back->Farmers->IsShopMan(farmer.get()));
    EXPECT_EQ(back->Gunners->ListVoteMember()->at(0), gunner);
    EXPECT_EQ(back->Gunners->ListVoteMember()->at(1), nullptr);
    EXPECT_EQ(back->Traveler->LeftTravel().at(0).Left(), 12);
    EXPECT_EQ(back->FishCompe->FishRanking().at(0).weight, 4200);
    EXPECT_EQ(back->School->TeacherList()->at(30).strCourse, "Prayer");
    EXPECT_TRUE(back->Rivals->IsFightRival(knight.get()));
    // The work list was never set, so the same knight who is a fight rival must not count as a
    // work rival.
    EXPECT_FALSE(back->Rivals->IsWorkRival(knight.get()));
}

// Covers two repairs made while reading: grades come back in ascending order of id, and a temple
// list of the wrong length is discarded as a whole.
TEST_F(CompanyDataTest, ReadingSortsTheGradesAndDropsAnUnfittingTempleList)
{
    CompanySchool school;
    school.FirstGrader()->emplace_back(ManID(9));
    school.FirstGrader()->emplace_back(ManID(3));
    school.FirstGrader()->emplace_back(std::nullopt);
    SaveManagerTestAccess::OpenRead(SavedRecord(school));
    std::shared_ptr<CompanySchool> back = CompanySchool::Load5792();
    ASSERT_TRUE(back && back->FirstGrader());
    // Stops before the at() calls below if an entry was lost. The grade 9, 3, empty must come back
    // as empty, 3, 9, with all three entries kept.
    ASSERT_EQ(back->FirstGrader()->size(), 3u);
    EXPECT_FALSE(back->FirstGrader()->at(0).has_value());
    EXPECT_EQ(back->FirstGrader()->at(1)->Who(), 3u);
    EXPECT_EQ(back->FirstGrader()->at(2)->Who(), 9u);

    // A list of five posts is not the temple's: every post stays empty.
    SaveManagerTestAccess::OpenRead(Bytes{1, 5, 0, 1, 7, 0, 0, 0, 0, 0, 0, 0});
    // The bytes read as: list present, count 5, a present reference to id 7, then four empty ones.
    // The temple has four posts, so not even the valid first entry may be taken over.
    std::shared_ptr<CompanyTemple> temple = CompanyTemple::Load5792();
    for (const auto& post : temple->DicMembers()) {
        EXPECT_FALSE(post.has_value());
    }
    // SaveManager's state is shared, and neither read above was closed with Dispose(), so it is
    // reset before the next test.
    SaveManager::Reset();
}

// The registry's flag is the sum of its members' flags. Each step clears everything with
// ChangeCancel(), raises a single flag and asks the registry again, so that no earlier change can
// hide a missing one.
TEST_F(CompanyDataTest, ChangeFlagsCoverTheMembersAndTheRivals)
{
    CompanyData companys;
    // A new registry counts as changed from the start, so it is due for saving before anything in
    // it is touched.
    EXPECT_TRUE(companys.IsChanged());
    companys.ChangeCancel();
    EXPECT_FALSE(companys.IsChanged());
    EXPECT_FALSE(companys.Strikers->IsChanged());
    // The match flag is static and belongs to no single registry, yet ChangeCancel() on one
    // registry clears it.
    EXPECT_FALSE(MatchData::IsChanged());

    companys.FishCompe->SetIsChanged(true);
    EXPECT_TRUE(companys.IsChanged());
    companys.ChangeCancel();
    MatchData::SetIsChanged(true);
    EXPECT_TRUE(companys.IsChanged()) << "the match register's flag is shared";
    companys.ChangeCancel();
    companys.Rivals->SetIsChanged(true);
    EXPECT_TRUE(companys.IsChanged()) << "rivals chosen anew are saved";
    companys.ChangeCancel();
    EXPECT_FALSE(companys.Rivals->IsChanged());
    // Rebuilding the citizen registry raises the flag too, although no company was altered.
    companys.CleanupListHuman();
    EXPECT_TRUE(companys.IsChanged());
}

TEST_F(CompanyDataTest, AddListHumanKeepsTheEntryItHolds)
{
    auto man = AddCitizen("Ann");
    // A second object with the id of a citizen already registered. The first object must stay, or
    // pointers compared elsewhere would stop matching.
    auto other = std::make_shared<HumanData>(man->ManId());
    WorldData::Companys()->AddListHuman(other);
    EXPECT_EQ(WorldData::Companys()->FindHuman(man->ManId()), man);
    // Null must be ignored and leave no entry behind, so the size stays 1.
    WorldData::Companys()->AddListHuman(nullptr);
    EXPECT_EQ(WorldData::Companys()->DictHumans().size(), 1u);
}

TEST_F(CompanyDataTest, CleanupListHumanKeepsTheLivingCitizensOnly)
{
    auto alive = AddCitizen("Alive");
    auto dead = AddCitizen("Dead");
    // Only the profile is told of the death; KillData() is not called. Leaving the dead out is
    // thus the work of the rebuild alone.
    dead->Profile()->Kill(GameDate(Today()));
    // A new registry has never been given these two citizens, so what it finds must have been
    // collected from the world.
    auto companys = std::make_shared<CompanyData>();
    EXPECT_EQ(companys->FindHuman(alive->ManId()), alive);
    EXPECT_EQ(companys->FindHuman(dead->ManId()), nullptr);
    EXPECT_EQ(companys->DictHumans().size(), 1u);
}

// Tests Kill() on the temple and the farmers directly first, then KillData() on the registry,
// which has to reach the farmers, the school and the citizen map in one call.
TEST_F(CompanyDataTest, TheDeadLeaveTheTempleTheFarmersTheSchoolAndTheRegistry)
{
    using Rank = CompanyTemple::TempleRank;
    CompanyData& companys = *WorldData::Companys();
    auto master = AddCitizen("Mas");
    auto slave = AddCitizen("Sla");
    auto teacher = AddCitizen("Tea");
    auto other = AddCitizen("Oth");
    companys.Temples->DicMembers()[static_cast<size_t>(Rank::PriestMaster)] = ManID(master->ManId());
    companys.Temples->DicMembers()[static_cast<size_t>(Rank::MikoSlave)] = ManID(slave->ManId());
    // Lowered first so that the check after the next call shows Kill() raising the flag itself,
    // even for a citizen without a post.
    companys.Temples->SetIsChanged(false);
    EXPECT_FALSE(companys.Temples->Kill(other.get())) << "no post";
    EXPECT_TRUE(companys.Temples->IsChanged());
    EXPECT_FALSE(companys.Temples->Kill(master.get())) << "a master's post";
    EXPECT_EQ(companys.Temples->WhoPriestMaster(), 0u);
    // The result does not say whether a post was emptied: the master's post is cleared with false,
    // the apprentice's with true. An empty post reads as id 0.
    EXPECT_TRUE(companys.Temples->Kill(slave.get())) << "an apprentice's post";
    EXPECT_EQ(companys.Temples->WhoMikoSlave(), 0u);

    companys.Farmers->SetShopManId(ManID(other->ManId()));
    // Killing somebody else must leave the shop man in place.
    companys.Farmers->Kill(teacher.get());
    EXPECT_TRUE(companys.Farmers->ShopManId());
    companys.School->TeacherList().emplace();
    companys.School->TeacherList()->insert_or_assign(1, CompanySchool::teacherData{ManID(teacher->ManId()), "Sword"});
    companys.School->TeacherList()->insert_or_assign(2, CompanySchool::teacherData{ManID(other->ManId()), "Farm"});
    companys.School->SecondGrader()->push_back(ManID(other->ManId()));
    companys.School->SecondGrader()->push_back(ManID(teacher->ManId()));

    // Clears the flags raised by the setup, so the change seen after KillData() comes from that
    // call.
    companys.ChangeCancel();
    companys.KillData(other.get());
    EXPECT_TRUE(companys.IsChanged());
    EXPECT_FALSE(companys.Farmers->ShopManId()) << "the shop man gives up the stall";
    ASSERT_EQ(companys.School->TeacherList()->size(), 1u);
    // Of the teachers under keys 1 and 2, the dead one under 2 is gone and the entry under 1
    // remains.
    EXPECT_EQ(companys.School->TeacherList()->begin()->second.manDat->Who(), teacher->ManId());
    ASSERT_EQ(companys.School->SecondGrader()->size(), 1u);
    EXPECT_EQ(companys.School->SecondGrader()->front()->Who(), teacher->ManId());
    EXPECT_EQ(companys.FindHuman(other->ManId()), nullptr);
    EXPECT_EQ(companys.FindHuman(teacher->ManId()), teacher);
    // Null must be accepted; the test only needs the call to return.
    companys.KillData(nullptr);
}

// Each threshold is tested from both sides: 10 knights are too few and 11 enough, 4 striker
// families and 5, 10 gunners and 11, 16 farmers and 17. The temple and the commoners are not
// reported short-handed even at 0.
TEST_F(CompanyDataTest, ShortHandedCompaniesByTheirThresholds)
{
    using Group = HumanData::Group;
    struct Case {
        Group group;
        int32_t members;
        bool shortHanded;
    };
    const std::vector<Case> cases = {
        {Group::Knight, 10, true},  {Group::Knight, 11, false}, {Group::Striker, 4, true}, {Group::Striker, 5, false},
        {Group::Gunner, 10, true},  {Group::Gunner, 11, false}, {Group::Farmer, 16, true}, {Group::Farmer, 17, false},
        {Group::Temple, 0, false},  {Group::People, 0, false},
    };
    for (const Case& c : cases) {
        auto companys = std::make_shared<CompanyData>();
        // Every case installs an empty registry before adding citizens, so members and counts of
        // the case before cannot leak in.
        WorldData::SetCompanys(companys);
        for (int32_t i = 0; i < c.members; ++i) {
            auto man = AddCitizen("Member");
            man->SetCompany(c.group);
            switch (c.group) {
            case Group::Knight: companys->Knights->ListKnightsId()->emplace_back(ManID(man->ManId())); break;
            // A striker entry is a pair of ids and counts once; 0 fills the second place.
            case Group::Striker: companys->Strikers->ListStrikerId()->emplace_back(man->ManId(), 0u); break;
            case Group::Gunner: companys->Gunners->RankData()->Current().insert_or_assign(i, ManID(man->ManId())); break;
            case Group::Farmer: companys->Farmers->RankData()->Current().insert_or_assign(i, ManID(man->ManId())); break;
            default: break;
            }
        }
        EXPECT_EQ(companys->CountPeople(c.group), c.group == Group::Temple ? 0 : c.members) << static_cast<int>(c.group);
        EXPECT_EQ(companys->TestCountPeople(c.group), c.shortHanded)
            << static_cast<int>(c.group) << " with " << c.members;
    }
}

// Follows the rule through five states: 74 commoners are wanted for, 77 only while a company is
// short-handed (tested with all, none and one), and 80 not at all.
TEST_F(CompanyDataTest, TheKingdomWantsCommonersBelow75AndNotAbove79)
{
    using Group = HumanData::Group;
    auto companys = WorldData::Companys();
    auto addCommoners = [&](int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            auto man = AddCitizen("Commoner");
            man->Profile()->IncDay();
            man->SetCompany(Group::People);
        }
    };
    addCommoners(74);
    auto child = AddCitizen("Child", 0, 30 * 2);
    child->Profile()->IncDay();
    // The child takes the same steps as the commoners, so its age is what keeps the count at 74
    // instead of 75.
    child->SetCompany(Group::People);
    EXPECT_EQ(companys->CountPeople(Group::People), 74) << "children do not count";
    EXPECT_TRUE(companys->TestTravelPeople());

    addCommoners(3);
    // The daily count is taken again after each change in membership and before the next question,
    // here and below.
    companys->InitCountPeopleDaily();
    EXPECT_TRUE(companys->TestTravelPeople()) << "77 commoners and every company short-handed";
    // Fill the four companies beyond their thresholds: 77 commoners are then enough.
    for (int32_t i = 0; i < 17; ++i) {
        // One citizen is entered in three lists at once. That is enough because these companies
        // are counted by their lists; no SetCompany() is called, and the 17 do not appear among
        // the 80 commoners later.
        const uint32_t id = AddCitizen("Member")->ManId();
        companys->Knights->ListKnightsId()->emplace_back(ManID(id));
        companys->Gunners->RankData()->Current().insert_or_assign(i, ManID(id));
        companys->Farmers->RankData()->Current().insert_or_assign(i, ManID(id));
        // Five families are just enough, so removing a single one below makes the strikers
        // short-handed.
        if (i < 5) {
            companys->Strikers->ListStrikerId()->emplace_back(id, 0u);
        }
    }
    companys->InitCountPeopleDaily();
    EXPECT_FALSE(companys->TestTravelPeople());
    companys->Strikers->ListStrikerId()->pop_back();
    companys->InitCountPeopleDaily();
    EXPECT_TRUE(companys->TestTravelPeople()) << "four striker families are short-handed";

    // The strikers are still one family short here, so the refusal at 80 shows that the upper
    // limit outweighs a short-handed company.
    addCommoners(3);
    companys->InitCountPeopleDaily();
    EXPECT_EQ(companys->CountPeople(Group::People), 80);
    EXPECT_FALSE(companys->TestTravelPeople());
}

// With one citizen registered the draw has only one possible result, so the test needs no fixed
// random seed. An empty registry must give null.
TEST_F(CompanyDataTest, RandomHumanDrawsFromTheRegistry)
{
    auto companys = WorldData::Companys();
    EXPECT_EQ(companys->RandomHuman(), nullptr);
    auto only = AddCitizen("Only");
    EXPECT_EQ(companys->RandomHuman(), only);
}

} // namespace
} // namespace kingdom::company_data_test
