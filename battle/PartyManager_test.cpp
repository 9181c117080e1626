// Tests of the dungeon parties: forming and joining, the members' views, the ends of a membership, the repairs after a load, the saved record and the dungeon lottery over a real party.
#include "battle/PartyManager.h"

#include <gtest/gtest.h>

#include "battle/DungeonData.h"
#include "core/resources/ResourceLoad.h"
#include "core/util/DateTime.h"
#include "core/util/EnumUtility.h"
#include "events/ScheduleSystem.h"
#include "master/Master.h"
#include "platform/codec/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/kinds/ImuData.h"
#include "testing/RecordFileFixture.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "battle/PartyTestKit.h"
#include "world/areas/LinkAreaData.h"

namespace kingdom::party_manager_test {
namespace {

using PartyData = PartyManager::PartyData;
using PartyMember = PartyData::PartyMember;
using Group = HumanData::Group;
using testing::AddDungeon;
using testing::AddStage;
using testing::AddWeapon;
using testing::PartyFixture;
// Every party formed here explores this area. The tests share a pattern: the fixture's citizens
// are put into parties through PartyManager, a membership is ended or the record saved, and the
// PartyData held by the test is then read back. That held pointer matters, because a finished
// party can leave the manager's list while the test still inspects its members.
constexpr AreaName Dungeon = testing::PartyDungeon;
// Rows 11, 12 and 13 of the draw at the end are filed under this lottery id, and the result is
// asked for under the same id.
constexpr uint32_t NextLottery = 40;

// CreateParty answers null for a missing leader, for a dungeon without a first stage and for an
// area that is no dungeon, and a refused call leaves the list empty. For a leader who is still
// Active in an unfinished party it hands back that same party instead of forming another.
TEST_F(PartyFixture, CreatePartyFormsOnceAndOnlyForADungeonWithAFirstStage)
{
    auto lead = Citizen("Ada");
    EXPECT_EQ(Parties().CreateParty(Dungeon, nullptr), nullptr);
    EXPECT_EQ(Parties().CreateParty(AreaName::dungeon_1_k, lead.get()), nullptr) << "no first stage";
    EXPECT_EQ(Parties().CreateParty(AreaName::area_port1, lead.get()), nullptr) << "no dungeon";
    EXPECT_TRUE(Parties().ListPartys().empty());

    // The flag is cleared first, so the IsChanged check below can be met only by what CreateParty
    // does.
    Parties().SetIsChanged(false);
    auto pd = Parties().CreateParty(Dungeon, lead.get());
    ASSERT_NE(pd, nullptr);
    EXPECT_TRUE(Parties().IsChanged());
    EXPECT_TRUE(pd->IsReady());
    EXPECT_EQ(pd->DungeonArea(), Dungeon);
    EXPECT_EQ(pd->Leader(), lead.get());
    EXPECT_EQ(Parties().CreateParty(Dungeon, lead.get()), pd) << "an Active leader keeps his party";
    EXPECT_EQ(Parties().ListPartys().size(), 1u);

    // The leader is the sole member, so his exit leaves nobody Active and finishes the party. It
    // stays in the list, which is why the second party brings the size to 2: finished parties go
    // when CleanPartys runs.
    pd->Exit(lead->ManId());
    EXPECT_TRUE(pd->IsFinished());
    auto second = Parties().CreateParty(Dungeon, lead.get());
    EXPECT_NE(second, pd) << "a finished party is not the leader's any more";
    EXPECT_EQ(Parties().ListPartys().size(), 2u);
}

TEST_F(PartyFixture, FindAndFreePartiesFollowTheMembersConditions)
{
    auto lead = Citizen("Ada");
    auto bo = Citizen("Bo");
    auto cy = Citizen("Cy");
    auto pd = Parties().CreateParty(Dungeon, lead.get());
    ASSERT_TRUE(Parties().AddParty(lead.get(), bo.get()));
    EXPECT_EQ(Parties().Find(bo->ManId()), pd);
    EXPECT_EQ(Parties().Find(cy->ManId()), nullptr);
    EXPECT_EQ(Parties().ScanFreeParty(Dungeon).size(), 1u) << "two members leave room";
    EXPECT_EQ(Parties().ReadyList(AreaName::dungeon_1_k).size(), 0u);

    // Cy joins and leaves at once. His entry still takes a place, so ScanFreeParty counts 3
    // members and no longer offers the party, although just 2 are Active.
    ASSERT_TRUE(Parties().AddParty(lead.get(), cy.get()));
    ASSERT_TRUE(Parties().Exit(cy->ManId()));
    EXPECT_EQ(Parties().Find(cy->ManId()), nullptr) << "only Active members are found";
    EXPECT_NE(pd->FindMember(cy->ManId()), nullptr) << "the entry stays";
    EXPECT_FALSE(pd->TestMember(cy->ManId()));
    EXPECT_TRUE(Parties().ScanFreeParty(Dungeon).empty()) << "three members, one of them gone, is full";

    // A creature that left cannot join the same party again.
    ASSERT_TRUE(Parties().AddParty(lead.get(), cy.get()));
    EXPECT_EQ(pd->MembersCount(), 3);
    EXPECT_FALSE(pd->TestMember(cy->ManId()));
}

TEST_F(PartyFixture, APartyTakesFourMembersAtMost)
{
    auto lead = Citizen("Ada");
    Parties().CreateParty(Dungeon, lead.get());
    // The leader holds the first place, so these three fill the party: 1 + 3 = 4, which is
    // AllMembersLimit. AddParty goes up to this limit, while ScanFreeParty stops offering a party
    // at three entries.
    for (const char* name : {"Bo", "Cy", "Di"}) {
        auto man = Citizen(name);
        EXPECT_TRUE(Parties().AddParty(lead.get(), man.get())) << name;
    }
    auto fifth = Citizen("Ed");
    EXPECT_FALSE(Parties().AddParty(lead.get(), fifth.get()));
    EXPECT_FALSE(Parties().AddParty(nullptr, fifth.get()));
    EXPECT_FALSE(Parties().AddParty(fifth.get(), Citizen("Fy").get())) << "a leader without a party";
    EXPECT_FALSE(Parties().AddParty(fifth.get(), lead.get())) << "a member of another party stays there";
    EXPECT_EQ(Parties().Find(lead->ManId())->MembersCount(), PartyData::AllMembersLimit);
}

// Joining the player's party ends the membership in the old one, so a citizen is not Active in
// both. The refused attempt comes first, while he is still Active with the others; once he had
// moved, it would test a different case.
TEST_F(PartyFixture, ACitizenOfAnotherPartyJoinsOnlyThePlayers)
{
    auto player = Player();
    auto other = Citizen("Ada");
    auto third = Citizen("Bo");
    auto bo = Citizen("Cy");
    auto players = Parties().CreateParty(Dungeon, player.get());
    auto others = Parties().CreateParty(Dungeon, other.get());
    auto thirds = Parties().CreateParty(Dungeon, third.get());
    ASSERT_TRUE(Parties().AddParty(other.get(), bo.get()));

    EXPECT_FALSE(Parties().AddParty(third.get(), bo.get())) << "another non-player party may not take him";
    EXPECT_EQ(Parties().Find(bo->ManId()), others);

    EXPECT_TRUE(Parties().AddParty(player.get(), bo.get()));
    EXPECT_EQ(Parties().Find(bo->ManId()), players);
    // The old party keeps his entry with the Exit condition, and the party that was refused still
    // has its leader alone.
    EXPECT_TRUE(others->FindMember(bo->ManId())->IsExit());
    EXPECT_EQ(thirds->MembersCount(), 1);
}

// The member's questions about kind, age, group and weapon are answered from the living creature,
// not from values copied when it joined. The four members differ in those traits, so a view that
// read the wrong creature would fail at least one row.
TEST_F(PartyFixture, TheMembersViewsReadTheirCreatures)
{
    AddWeapon(101, "Slash");
    AddWeapon(301, "Blow");
    auto player = Player();
    auto knight = Citizen("Kay");
    // The group is held as a byte, so the enum value is cast before it is written straight into
    // the citizen.
    HumanDataTestAccess::hcg(*knight) = static_cast<uint8_t>(Group::Knight);
    AnimalDataTestAccess::SetEquipWeapon(*knight, WeaponData(301, 0, 1));
    auto child = Citizen("Tim", Dungeon, true);
    HumanDataTestAccess::hcg(*child) = static_cast<uint8_t>(Group::Gunner);
    AnimalDataTestAccess::SetEquipWeapon(*child, WeaponData(101, 0, 1));
    auto imu = AddBeing<ImuData>();
    MoveTo(*imu, Dungeon);

    auto pd = Parties().CreateParty(Dungeon, player.get());
    ASSERT_TRUE(Parties().AddParty(player.get(), knight.get()));
    ASSERT_TRUE(Parties().AddParty(player.get(), child.get()));
    ASSERT_TRUE(Parties().AddParty(player.get(), imu.get()));

    struct Case {
        const char* what;
        uint32_t who;
        bool player, human, imu, adult, knight, striker, gunner;
        WeaponAttribute weapon;
    };
    const Case cases[] = {
        {"the player", player->ManId(), true, true, false, true, false, false, false, WeaponAttribute::None},
        {"a knight with a blow weapon", knight->ManId(), false, true, false, true, true, false, false,
         WeaponAttribute::Blow},
        {"a gunner child", child->ManId(), false, true, false, false, false, false, true, WeaponAttribute::Slash},
        {"a pet", imu->AnimalId(), false, false, true, false, false, false, false, WeaponAttribute::None},
    };
    for (const Case& c : cases) {
        const PartyMember* pm = pd->FindMember(c.who);
        ASSERT_NE(pm, nullptr) << c.what;
        EXPECT_TRUE(pm->IsActive()) << c.what;
        EXPECT_EQ(pm->IsPlayer(), c.player) << c.what;
        EXPECT_EQ(pm->IsHuman(), c.human) << c.what;
        EXPECT_EQ(pm->IsImu(), c.imu) << c.what;
        EXPECT_EQ(pm->IsAdult(), c.adult) << c.what;
        EXPECT_EQ(pm->IsKnight(), c.knight) << c.what;
        EXPECT_EQ(pm->IsStriker(), c.striker) << c.what;
        EXPECT_EQ(pm->IsGunner(), c.gunner) << c.what;
        EXPECT_EQ(pm->WeaponAttribute(), c.weapon) << c.what;
    }
    EXPECT_EQ(pd->GetPlayer()->Who(), player->ManId());
    EXPECT_EQ(pd->FindImu()->Who(), imu->AnimalId());
    EXPECT_EQ(pd->ActiveMemberCount(), 4);
    // With four members the valid indexes are 0 to 3. GetMember answers null on both sides of that
    // range, so callers can probe an index without checking it first.
    EXPECT_EQ(pd->GetMember(4), nullptr);
    EXPECT_EQ(pd->GetMember(-1), nullptr);

    // A member whose creature is gone answers false and None.
    WorldData::RemoveAnimal(knight);
    const PartyMember* gone = pd->FindMember(knight->ManId());
    EXPECT_FALSE(gone->IsHuman());
    EXPECT_FALSE(gone->IsKnight());
    EXPECT_EQ(gone->WeaponAttribute(), WeaponAttribute::None);
}

TEST_F(PartyFixture, LeavingInTheDungeonAreaListsTheCreatureForReturnAndTheLastOneFinishesTheParty)
{
    auto lead = Citizen("Ada");
    // Bo stands outside the dungeon area when he joins, and AddParty accepts him. Where he stands
    // matters when he leaves: a creature in the dungeon's area goes on the wait-return list, one
    // elsewhere has nothing to be brought out of.
    auto away = Citizen("Bo", AreaName::area_port1);
    auto pd = Parties().CreateParty(Dungeon, lead.get());
    ASSERT_TRUE(Parties().AddParty(lead.get(), away.get()));

    EXPECT_TRUE(Parties().Exit(away->ManId()));
    EXPECT_FALSE(Parties().IsWaitReturns(away->ManId())) << "he already stands elsewhere";
    EXPECT_FALSE(pd->IsFinished());
    EXPECT_FALSE(Parties().Exit(away->ManId())) << "no unfinished party holds him Active";

    // Ada is the last Active member and stands in the dungeon, so one call does two things: it
    // lists her for return and finishes the party.
    EXPECT_TRUE(Parties().Exit(lead->ManId()));
    EXPECT_TRUE(Parties().IsWaitReturns(lead->ManId()));
    EXPECT_EQ(Parties().LeftWaitReturns(), 1);
    EXPECT_TRUE(pd->IsFinished());
    EXPECT_EQ(Parties().Find(lead->ManId()), nullptr);

    Parties().DelWaitReturns(lead->ManId());
    EXPECT_EQ(Parties().LeftWaitReturns(), 0);
    Parties().CleanPartys();
    EXPECT_TRUE(Parties().ListPartys().empty());
}

// Creatures that left inside a dungeon come out on the next frame: to the exit area, or kept in
// the land of the dead; one without an exit waits; the player waits for his own run to end.
TEST_F(PartyFixture, RecoverAreaBringsTheWaitingOutOfTheDungeon)
{
    // The shipped links between the areas give the exits.
    engine::Runtime runtime;
    engine::Resources::SetRoot("");
    engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
    // The links are reached without an object, so they outlive a single test. Resetting them here
    // and again at the end keeps this test's exits apart from those of other tests.
    LinkAreaData::Reset();
    constexpr auto dungeonFlag = static_cast<uint32_t>(AnimalData::animalFlags::Dungeon);
    auto player = Player();
    // RecoverArea skips the player while IsDungeon holds, so this flag decides which of the two
    // passes below takes him off the list.
    player->setBasicFlags(dungeonFlag);
    auto pd = Parties().CreateParty(Dungeon, player.get());
    ASSERT_NE(pd, nullptr);
    auto out = Citizen("Bo");
    auto ghost = Citizen("Cy", AreaName::area_yomi);
    auto stuck = Citizen("Di", AreaName::dungeon_challenge1);
    auto watching = Citizen("Ed", AreaName::area_port1);
    // RecoverArea does not move a creature in an event unless its area is a dungeon, but it still
    // takes it off the list. Ed therefore stays at the port and is no longer waiting.
    watching->SetcurEvent(ScheduleSystem::EventLabel::Funeral);
    for (const auto& man : {player, out, ghost, stuck, watching}) {
        Parties().AddWaitReturns(man->ManId());
    }
    Parties().AddWaitReturns(987654); // no creature of that id

    // The pass walks player, Bo, Cy, Di, Ed, 987654. The player is skipped for his flag, Di
    // because his area has no enabled exit, and 987654 because no creature is found. Bo is moved,
    // Cy's target is the area he is already in, and Ed is left where he stands; these three are
    // erased. The order of the remaining ids is unchanged.
    Parties().RecoverArea();
    EXPECT_EQ(out->NowArea(), AreaName::area_river_k) << "the dungeon's exit area";
    EXPECT_EQ(ghost->NowArea(), AreaName::area_yomi);
    EXPECT_EQ(stuck->NowArea(), AreaName::dungeon_challenge1);
    EXPECT_EQ(watching->NowArea(), AreaName::area_port1) << "an event outside a dungeon keeps him";
    EXPECT_EQ(Parties().WaitReturns(), (std::vector<uint32_t>{player->ManId(), stuck->ManId(), 987654}))
        << "the player waits while his dungeon flag is set";
    EXPECT_FALSE(pd->IsFinished());

    // With the flag gone, the next pass picks the player and calls DeadEnd for him after the loop.
    // He was the only Active member, so his party finishes and CleanPartys at the end of the pass
    // drops it. The test's own pointer keeps the party readable afterwards.
    player->clrBasicFlags(dungeonFlag);
    Parties().RecoverArea();
    EXPECT_EQ(Parties().WaitReturns(), (std::vector<uint32_t>{stuck->ManId(), 987654}));
    EXPECT_EQ(pd->FindMember(player->ManId())->GetCondition(), PartyData::Condition::Dead);
    EXPECT_TRUE(Parties().ListPartys().empty()) << "his finished party is cleaned away";
    LinkAreaData::Reset();
}

TEST_F(PartyFixture, ADeadMemberLosesHisRewardsAndFinishEndsEveryActiveMember)
{
    auto lead = Citizen("Ada");
    auto bo = Citizen("Bo");
    auto cy = Citizen("Cy");
    auto pd = Parties().CreateParty(Dungeon, lead.get());
    Parties().AddParty(lead.get(), bo.get());
    Parties().AddParty(lead.get(), cy.get());
    // Each of the two gets one reward, so the counts of 0 below show that it was taken away by
    // death in one case and handed over by finishing in the other.
    pd->FindMember(bo->ManId())->AppendReward(RewardData(ArticleType::Item, 7, 2, RewardData::TreasureTypes::Normal));
    pd->FindMember(cy->ManId())->AppendReward(RewardData(ArticleType::Money, 0, 50, RewardData::TreasureTypes::Monster));

    EXPECT_TRUE(Parties().DeadEnd(bo->ManId()));
    const PartyMember* dead = pd->FindMember(bo->ManId());
    EXPECT_TRUE(dead->IsDead());
    EXPECT_EQ(dead->RewardCount(), 0);
    ASSERT_TRUE(dead->RewardExps());
    EXPECT_EQ(dead->RewardExps()->size(), PartyMember::RewardExpCount) << "the counters stay";

    // Finish is given one member's id but ends the membership of each Active member in that party:
    // Ada and Cy become Finish, while Bo was already Dead and keeps that. A second call finds no
    // unfinished party that holds Ada Active and answers false.
    EXPECT_TRUE(Parties().Finish(lead->ManId()));
    EXPECT_EQ(pd->FindMember(lead->ManId())->GetCondition(), PartyData::Condition::Finish);
    EXPECT_EQ(pd->FindMember(cy->ManId())->GetCondition(), PartyData::Condition::Finish);
    EXPECT_EQ(pd->FindMember(cy->ManId())->RewardCount(), 0) << "received on finishing";
    EXPECT_EQ(pd->FindMember(bo->ManId())->GetCondition(), PartyData::Condition::Dead) << "only Active members finish";
    EXPECT_TRUE(pd->IsFinished());
    EXPECT_FALSE(Parties().Finish(lead->ManId()));
}

TEST_F(PartyFixture, ACitizenGoneFromTheWorldDiesInHisFirstActiveMembershipWhateverTheResult)
{
    auto lead = Citizen("Ada");
    auto bo = Citizen("Bo");
    auto first = Parties().CreateParty(Dungeon, lead.get());
    Parties().AddParty(lead.get(), bo.get());
    // EndExplore finishes the party without ending the memberships, so Bo stays Active in a party
    // that no longer counts as his. That lets CreateParty form a second one and leaves him with
    // two Active memberships.
    first->EndExplore(); // finished parties are searched too
    auto second = Parties().CreateParty(Dungeon, bo.get());
    ASSERT_NE(second, first);

    EXPECT_FALSE(Parties().GoneDungeon(nullptr));
    // Each call ends one membership, the first Active one in list order: first the finished party,
    // then the running one. The third call finds none and answers false, so a single call does not
    // clear a creature that has several.
    EXPECT_TRUE(Parties().GoneDungeon(bo.get()));
    EXPECT_TRUE(first->FindMember(bo->ManId())->IsDead());
    EXPECT_TRUE(second->FindMember(bo->ManId())->IsActive());
    EXPECT_TRUE(Parties().GoneDungeon(bo.get()));
    EXPECT_TRUE(second->FindMember(bo->ManId())->IsDead());
    EXPECT_FALSE(Parties().GoneDungeon(bo.get()));
}

TEST_F(PartyFixture, Rescue5584SendsOutTheReadyMembersWhoStandElsewhere)
{
    auto lead = Citizen("Ada");
    auto strayed = Citizen("Bo");
    auto explorer = Citizen("Cy");
    auto ready = Parties().CreateParty(Dungeon, lead.get());
    Parties().AddParty(lead.get(), strayed.get());
    auto exploring = Parties().CreateParty(Dungeon, explorer.get());
    // Both are moved after they joined, so their parties still hold them as Active while they
    // stand at the port. This is the mismatch that Rescue5584 looks for.
    MoveTo(*strayed, AreaName::area_port1);
    MoveTo(*explorer, AreaName::area_port1);
    exploring->EndExplore(); // only Ready parties are repaired

    Parties().Rescue5584();
    EXPECT_TRUE(ready->FindMember(strayed->ManId())->IsExit());
    EXPECT_TRUE(ready->FindMember(lead->ManId())->IsActive());
    EXPECT_TRUE(exploring->FindMember(explorer->ManId())->IsActive());
    // He already stands outside the dungeon, so the repair ends his membership without listing him
    // for return.
    EXPECT_FALSE(Parties().IsWaitReturns(strayed->ManId()));
}

TEST_F(PartyFixture, IsParentPartyNeedsTheOtherGenerationAndThePlayer)
{
    constexpr uint32_t FamilyId = 900;
    using testing::AddKingdomCitizen;
    constexpr auto Male = ProfileData::SexCode::Male;
    auto player = AddKingdomCitizen("Pat", 20, Male, FamilyId);
    auto child = AddKingdomCitizen("Tim", 4, Male, FamilyId);
    auto uncle = AddKingdomCitizen("Bo", 20, Male);
    auto cousin = AddKingdomCitizen("Cy", 4, Male);
    for (const auto& man : {player, child, uncle, cousin}) {
        MoveTo(*man, Dungeon);
    }
    // The family record ties Pat as a parent to Tim as a child. Bo and Cy have matching ages but
    // appear in no family here, so they show that age alone does not make a parent party.
    WorldData::ListFamilys().push_back(MakeFamily(FamilyId, "Oak", player->ManId(), 0, {child->ManId()}));

    auto pd = Parties().CreateParty(Dungeon, player.get());
    Parties().AddParty(player.get(), child.get());
    Parties().AddParty(player.get(), uncle.get());
    EXPECT_FALSE(pd->IsParentParty(child->ManId())) << "a parent who is not the player, and no player member";

    // The party itself does not change here, yet the answer for Tim does: IsParentParty works out
    // who the player is on each call and stores nothing in the party.
    HumanData::SetPlayerId(player->ManId());
    EXPECT_TRUE(pd->IsParentParty(child->ManId())) << "the player is his parent";
    EXPECT_TRUE(pd->IsParentParty(player->ManId())) << "the player's child is a member";
    EXPECT_FALSE(pd->IsParentParty(uncle->ManId()));
    EXPECT_FALSE(pd->IsParentParty(0));
    // Cy takes the fourth and last place. He is a child in the player's party but not the player's
    // child, so the answer stays false.
    Parties().AddParty(player.get(), cousin.get());
    EXPECT_FALSE(pd->IsParentParty(cousin->ManId()));
}

// ---- Saved record ----

// Little-endian bytes, written by hand to pin the layout.
struct Bytes {
    std::vector<uint8_t> out;
    // Each writer returns the object itself, so a record can be written as one chain in the order
    // of its bytes.
    Bytes& u8(uint8_t v)
    {
        out.push_back(v);
        return *this;
    }
    // The low byte goes first: 301 is 0x012D and becomes 2D 01. The cast to uint8_t drops the high
    // byte, which the shift then supplies.
    Bytes& u16(uint16_t v) { return u8(static_cast<uint8_t>(v)).u8(static_cast<uint8_t>(v >> 8)); }
    // The low half goes first, so together with u16 the value 77 becomes 4D 00 00 00.
    Bytes& u32(uint32_t v) { return u16(static_cast<uint16_t>(v)).u16(static_cast<uint16_t>(v >> 16)); }
    // The cast keeps the bit pattern of a negative value: -1 is written as FF FF FF FF.
    Bytes& i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
};

TEST_F(PartyFixture, TheRecordKeepsItsLayoutAndSurvivesARoundTrip)
{
    auto lead = Citizen("Ada");
    auto bo = Citizen("Bo");
    auto pd = Parties().CreateParty(Dungeon, lead.get());
    Parties().AddParty(lead.get(), bo.get());
    PartyMember* member = pd->FindMember(bo->ManId());
    member->AppendReward(RewardData(ArticleType::Weapon, 301, 1, RewardData::TreasureTypes::Monster));
    // The four numbers differ, so a swapped pair would show in the bytes, and the -1 proves that
    // the sign survives saving and loading.
    member->SetHPSP(40, 35, 12, -1);
    // Ada stands in the dungeon, so her death also puts her on the wait-return list, ahead of 77.
    // Bo is still Active, so the party stays Ready and its last byte is 0.
    Parties().DeadEnd(lead->ManId()); // condition Dead, waits for return
    Parties().AddWaitReturns(77);

    Bytes expected;
    // The leading 1 says that the list is present; the count 2 and the two ids follow in the order
    // they were added.
    expected.u8(1).u16(2).u32(lead->ManId()).u32(77); // wait-return list
    expected.u16(1);                                  // one party
    expected.u8(1);                                   // its run record
    expected.u16(static_cast<uint16_t>(Dungeon)).u32(0).u32(0).i32(0).i32(0).u8(0).i32(0);
    expected.u16(4).i32(0).i32(0).i32(0).i32(0).u16(0); // event counts, no boosts
    expected.u16(2);                                    // members
    // A member starts with his condition byte, here 2 for Dead, and his id. Then come an array of
    // three numbers and one of seven, each led by its count, then the rewards and the four numbers
    // set by SetHPSP.
    expected.u8(2).u32(lead->ManId()).u16(3).i32(0).i32(0).i32(0).u16(7);
    for (int i = 0; i < 7; ++i) {
        expected.i32(0);
    }
    expected.u16(0).i32(0).i32(0).i32(0).i32(0);
    expected.u8(0).u32(bo->ManId()).u16(3).i32(0).i32(0).i32(0).u16(7);
    for (int i = 0; i < 7; ++i) {
        expected.i32(0);
    }
    // One reward: the article type as a byte, the id 301, the count 1 and the treasure type as a
    // 32-bit number. This is the argument order of the RewardData constructor.
    expected.u16(1).u8(1).u32(301).i32(1).i32(2); // the reward
    expected.i32(40).i32(35).i32(12).i32(-1);
    expected.u8(0); // Ready

    const std::vector<uint8_t> saved = SavedRecord(Parties());
    EXPECT_EQ(saved, expected.out);
    // Loading these bytes and saving the result must give them back unchanged, so reader and
    // writer have to be altered together.
    EXPECT_EQ(ResaveRecord<PartyManager>(saved), saved);

    SaveManagerTestAccess::OpenRead(saved);
    std::shared_ptr<PartyManager> loaded = PartyManager::Load5792();
    ASSERT_TRUE(SaveManager::Dispose());
    // A manager that was just loaded matches its record and starts unchanged, while a newly
    // constructed one starts changed, as the next test shows.
    EXPECT_FALSE(loaded->IsChanged());
    ASSERT_EQ(loaded->ListPartys().size(), 1u);
    const PartyData& back = *loaded->ListPartys()[0];
    EXPECT_EQ(back.DungeonArea(), Dungeon);
    EXPECT_TRUE(back.FindMember(lead->ManId())->IsDead());
    const PartyMember* rewarded = back.FindMember(bo->ManId());
    ASSERT_EQ(rewarded->RewardCount(), 1);
    EXPECT_EQ((*rewarded->Rewards())[0], RewardData(ArticleType::Weapon, 301, 1, RewardData::TreasureTypes::Monster));
    EXPECT_EQ(rewarded->NowSP(), -1);
    EXPECT_EQ(rewarded->RetireRate(), 0);
}

TEST_F(PartyFixture, AnEmptyRegistryAndAbsentArraysReadBack)
{
    PartyManager fresh;
    EXPECT_TRUE(fresh.IsChanged());
    const std::vector<uint8_t> empty = SavedRecord(fresh);
    // Five bytes in all: 01 for a present list, 00 00 for its count and 00 00 for the number of
    // parties.
    EXPECT_EQ(empty, (Bytes{}.u8(1).u16(0).u16(0).out));

    // An absent wait-return list and a member whose arrays were saved with count 0.
    Bytes bytes;
    // After a presence byte of 0 no count follows, so the next two bytes are already the number of
    // parties. The second 0 says that this party has no run record, which is why Data() answers
    // null below.
    bytes.u8(0).u16(1).u8(0).u16(1);
    // Condition 1 is Exit and the id is 9. The three counts of 0 stand for the arrays, and the
    // four numbers after them are still there.
    bytes.u8(1).u32(9).u16(0).u16(0).u16(0).i32(1).i32(2).i32(3).i32(4);
    bytes.u8(2);
    SaveManagerTestAccess::OpenRead(bytes.out);
    std::shared_ptr<PartyManager> loaded = PartyManager::Load5792();
    ASSERT_TRUE(SaveManager::Dispose());
    EXPECT_EQ(loaded->LeftWaitReturns(), 0);
    ASSERT_EQ(loaded->ListPartys().size(), 1u);
    const PartyData& pd = *loaded->ListPartys()[0];
    EXPECT_EQ(pd.Data(), nullptr);
    EXPECT_TRUE(pd.IsFinished());
    const PartyMember* pm = pd.GetMember(0);
    EXPECT_TRUE(pm->IsExit());
    // A count of 0 reads back as an absent array, so code that walks a loaded member's rewards
    // must test for presence first.
    EXPECT_FALSE(pm->RewardExps());
    EXPECT_FALSE(pm->Rewards());
    // Saved again, the absent parts come out as counts of 0 and the list as present and empty.
    Bytes again;
    // The sole difference from the bytes read is at the front: the absent list, a single 0, is now
    // written as 1 with a count of 0, which makes the record two bytes longer.
    again.u8(1).u16(0).u16(1).u8(0).u16(1);
    again.u8(1).u32(9).u16(0).u16(0).u16(0).i32(1).i32(2).i32(3).i32(4);
    again.u8(2);
    EXPECT_EQ(SavedRecord(*loaded), again.out);
}

// ---- The dungeon lottery over a real party ----

TEST_F(PartyFixture, TheDungeonLotteryTestsARealPartysMembers)
{
    using F = MasterDungeonLottery::dungeonFlags;
    AddWeapon(101, "Slash");
    auto player = Player();
    auto knight = Citizen("Kay");
    HumanDataTestAccess::hcg(*knight) = static_cast<uint8_t>(Group::Knight);
    AnimalDataTestAccess::SetEquipWeapon(*knight, WeaponData(101, 0, 1));
    auto child = Citizen("Tim", Dungeon, true);
    auto imu = AddBeing<ImuData>();
    MoveTo(*imu, Dungeon);

    auto withPlayer = Parties().CreateParty(Dungeon, player.get());
    Parties().AddParty(player.get(), knight.get());
    Parties().AddParty(player.get(), imu.get());
    auto children = Parties().CreateParty(Dungeon, child.get());
    // No pointer to this leader is kept, so the next line asks the party for him.
    auto benched = Parties().CreateParty(Dungeon, Citizen("Bo").get());
    Parties().AddParty(benched->Leader(), Citizen("Cy").get());
    // Index 1 is Cy, who joined after the leader. His entry remains but one Active human is left,
    // so the two-member condition must fail.
    Parties().Exit(benched->GetMember(1)->Who());

    // Joins the conditions into the single number that a row carries in its flag field.
    const auto bits = [](std::initializer_list<F> flags) {
        uint32_t v = 0;
        for (F f : flags) {
            v |= static_cast<uint32_t>(f);
        }
        return v;
    };
    struct Case {
        const char* what;
        const PartyData* party;
        uint32_t flag;
        bool passes;
    };
    // The player's party has 3 members but 2 humans, so it passes onlyTwoMember and fails
    // onlyThreeMember. The knight carries a slash weapon and the player none, so weaponSlash
    // fails. With a null party there are no members to test, and even two conditions at once pass.
    const Case cases[] = {
        {"the player is in", withPlayer.get(), bits({F::onlyPlayerParty}), true},
        {"no player", children.get(), bits({F::onlyPlayerParty}), false},
        {"two humans", withPlayer.get(), bits({F::onlyTwoMember}), true},
        {"the pet is no human", withPlayer.get(), bits({F::onlyThreeMember}), false},
        {"a pet member", withPlayer.get(), bits({F::onlyImuMember}), true},
        {"a knight member", withPlayer.get(), bits({F::onlyKnightMember}), true},
        {"no striker", withPlayer.get(), bits({F::onlyStrikerMember}), false},
        {"children only", children.get(), bits({F::onlyChildParty}), true},
        {"adults break child only", withPlayer.get(), bits({F::onlyChildParty}), false},
        {"a member who left counts for nothing", benched.get(), bits({F::onlyTwoMember}), false},
        {"only the player's weapon counts", withPlayer.get(), bits({F::weaponSlash}), false},
        {"no party passes", nullptr, bits({F::onlyThreeMember, F::onlyImuMember}), true},
    };
    for (const Case& c : cases) {
        // The row is built from text values like a master record, so the combined flags are passed
        // as a decimal string.
        auto row = MasterDungeonLottery::FromJson({{"id", "1"}, {"lottery_id", "1"}, {"wait", "5"},
                                                   {"flag", std::to_string(c.flag)}});
        ASSERT_TRUE(row);
        EXPECT_EQ(row->TestLottery(c.party), c.passes) << c.what;
    }

    // The quest condition reads the world's player.
    auto quest = MasterDungeonLottery::FromJson({{"id", "2"}, {"finished_quest_id", "205"}});
    EXPECT_FALSE(quest->TestLottery(withPlayer.get()));
    // The quest data is created anew and quest 205 entered as completed. The same row then passes
    // with the party and with null, since this condition does not depend on who is in the party.
    HumanDataTestAccess::questData(*player).emplace().ListCompleted().emplace_back(205, DateTime(), 0, -1);
    EXPECT_TRUE(quest->TestLottery(withPlayer.get()));
    EXPECT_TRUE(quest->TestLottery(nullptr));

    // The draw: the confirmed row that the party passes wins without a draw.
    const uint32_t confirm = bits({F::confirm});
    // Row 11 is confirmed but for children only, row 12 is confirmed for anyone and row 13 is not
    // confirmed. The player's party has adults, so it fails 11 and gets 12. The child's party
    // passes both 11 and 12 and gets 11, the earlier one, so the order of the rows matters. Both
    // results are fixed, so the test does not depend on chance.
    for (const auto& [id, flag] : {std::pair{11u, confirm | bits({F::onlyChildParty})}, std::pair{12u, confirm},
                                   std::pair{13u, 0u}}) {
        auto row = MasterDungeonLottery::FromJson({{"id", std::to_string(id)},
                                                   {"lottery_id", std::to_string(NextLottery)},
                                                   {"wait", "5"},
                                                   {"flag", std::to_string(flag)}});
        Master::AddDungeonLotteryRecord(*row);
    }
    EXPECT_EQ(Master::GetDungeonLotteryResult(NextLottery, withPlayer.get())->Id(), 12u);
    EXPECT_EQ(Master::GetDungeonLotteryResult(NextLottery, children.get())->Id(), 11u);
}

} // namespace
} // namespace kingdom::party_manager_test
