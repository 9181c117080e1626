// Tests of the creature record: a new being, the id counter running out, kinds, flags, the save marks and leaving the world.
#include "people/being/AnimalData.h"

#include <gtest/gtest.h>

#include "events/ScheduleSystem.h"
#include "people/kinds/BeastData.h"
#include "people/kinds/DragonData.h"
#include "people/kinds/ImuData.h"
#include "people/kinds/LadaData.h"
#include "people/kinds/MofuData.h"
#include "people/kinds/MonsterData.h"
#include "people/kinds/StewardData.h"
#include "testing/WorldFixture.h"

namespace kingdom::animal_data_test {
namespace {

using Tribe = AnimalData::TribeCode;
using Flag = AnimalData::animalFlags;

// Nothing is added to the base; the name groups the tests. Each test starts with a new world,
// which is why ids begin at 1 and area counts at 0.
class AnimalDataTest : public testing::WorldFixture {};

TEST_F(AnimalDataTest, ANewBeingStartsAtThirtyInThePortWithItsOwnCopyOfToday)
{
    // The upper limit of an ability differs between beings within 140 to 149, so a single being
    // would say little about the range. The loop also shows that ids rise by one without gaps.
    for (int i = 0; i < 40; ++i) {
        auto mob = AnimalData::Create<LadaData>(Info().Today().get());
        ASSERT_NE(mob, nullptr);
        EXPECT_EQ(mob->AnimalId(), static_cast<uint32_t>(i + 1));
        for (const AnimalData::Param& ability : mob->GetParams()) {
            EXPECT_EQ(ability.Now, 30);
            EXPECT_GE(ability.Max, 140);
            EXPECT_LE(ability.Max, 149);
            EXPECT_EQ(ability.Exp, 0);
            EXPECT_EQ(ability.Add, 0);
            EXPECT_EQ(ability.Timer, 0);
        }
    }
    auto mob = AnimalData::Create<LadaData>(Info().Today().get());
    EXPECT_EQ(mob->Tribe(), Tribe::Lada);
    ASSERT_NE(mob->NowPoint(), nullptr);
    EXPECT_EQ(mob->NowArea(), AreaName::area_port1);
    EXPECT_TRUE(mob->NowPoint()->IsRandomPoint());
    EXPECT_EQ(mob->NowPoint()->Point().x, 0.0f);
    // The forty beings of the loop were released but never cleaned, and only Clean takes a being
    // out of the count: 40 + 1 = 41.
    EXPECT_EQ(WorldData::GetAreaTraffic(AreaName::area_port1, false), 41);
    ASSERT_NE(mob->LastActionDate(), nullptr);
    // The pointers must differ while the values agree. With a shared object the date of the last
    // action would move on with the clock.
    EXPECT_NE(mob->LastActionDate(), Info().Today()) << "a copy, not the shared clock";
    EXPECT_EQ(mob->LastActionDate()->Value(), Today());
    ASSERT_NE(mob->GetActionData(), nullptr);
    EXPECT_TRUE(mob->GetActionData()->IsUnknown());
    // Friends and skills begin as optionals without a value, not as empty lists, so code that
    // reads them has to test before it dereferences.
    EXPECT_FALSE(mob->ListFriends().has_value());
    EXPECT_FALSE(mob->EquipWeapon().IsExist());
    EXPECT_FALSE(mob->EquipSkills().has_value());
    EXPECT_EQ(mob->Enchant(), nullptr);
    EXPECT_EQ(mob->Hungry(), 0);
    EXPECT_EQ(mob->Marker(), 0);
    EXPECT_TRUE(AnimalData::IsChanged());

    auto noDate = AnimalData::Create<ImuData>(nullptr);
    // Creating without a date is allowed and leaves no date at all, so a reader of LastActionDate
    // has to expect null.
    EXPECT_EQ(noDate->LastActionDate(), nullptr);
}

TEST_F(AnimalDataTest, NoBeingIsMadeWhenTheCounterHasNoIdLeft)
{
    // Create hands out the number after the one set here: 4294967294 leads to 4294967295. One more
    // step would wrap to 0, the id that stands for nobody.
    Info().SetNextAnimalId(UINT32_MAX - 1);
    auto last = AnimalData::Create<BeastData>(Info().Today().get());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->AnimalId(), UINT32_MAX);
    // The last being set the change mark when it was made. It is cleared so that the check below
    // speaks only of the two failed attempts.
    AnimalData::ChangeCancel(false);

    // Failure is reported as null, and it must leave nothing behind: no step of the counter, no
    // entry in the area count, no change mark.
    EXPECT_EQ(AnimalData::Create<BeastData>(Info().Today().get()), nullptr);
    EXPECT_EQ(AnimalData::Create<HumanData>(Info().Today().get()), nullptr);
    EXPECT_EQ(Info().LastAnimalId(), UINT32_MAX) << "the counter stays at its end";
    EXPECT_EQ(WorldData::GetAreaTraffic(AreaName::area_port1, false), 1) << "only the being that was made counts";
    EXPECT_FALSE(AnimalData::IsChanged());

    // The save data goes last, since Info and the area count above are read from the same world.
    WorldData::SetSaveData(nullptr);
    EXPECT_EQ(AnimalData::Create<LadaData>(nullptr), nullptr) << "no kingdom, no id";
}

TEST_F(AnimalDataTest, KindsFollowTheTribeCode)
{
    struct Case {
        std::shared_ptr<AnimalData> mob;
        Tribe tribe;
    };
    // The order matters after the loop, where index 5 is used as the lada.
    const Case cases[] = {
        {AddBeing<HumanData>(), Tribe::Human},     {AddBeing<DragonData>(), Tribe::Dragon},
        {AddBeing<ImuData>(), Tribe::Imu},         {AddBeing<BeastData>(), Tribe::SacredBeast},
        {AddBeing<MofuData>(), Tribe::Mofu},       {AddBeing<LadaData>(), Tribe::Lada},
        {AddBeing<MonsterData>(), Tribe::Monster}, {AddBeing<StewardData>(), Tribe::Steward},
    };
    // Eight beings are put to eight getters, and each getter has to agree with the tribe. So it is
    // also checked that the other seven give null.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumUtility::GetName(c.tribe)));
        EXPECT_EQ(c.mob->Tribe(), c.tribe);
        EXPECT_EQ(c.mob->GetHuman() != nullptr, c.tribe == Tribe::Human);
        EXPECT_EQ(c.mob->GetDragon() != nullptr, c.tribe == Tribe::Dragon);
        EXPECT_EQ(c.mob->GetImu() != nullptr, c.tribe == Tribe::Imu);
        EXPECT_EQ(c.mob->GetBeast() != nullptr, c.tribe == Tribe::SacredBeast);
        EXPECT_EQ(c.mob->GetMofu() != nullptr, c.tribe == Tribe::Mofu);
        EXPECT_EQ(c.mob->GetLada() != nullptr, c.tribe == Tribe::Lada);
        EXPECT_EQ(c.mob->GetMonster() != nullptr, c.tribe == Tribe::Monster);
        EXPECT_EQ(c.mob->GetSteward() != nullptr, c.tribe == Tribe::Steward);
    }
    // A record whose tribe was changed is no longer seen as its old kind.
    cases[5].mob->SetTribe(Tribe::Unknown);
    // The object is still a LadaData, but the getter goes by the tribe code and not by the C++
    // type.
    EXPECT_EQ(cases[5].mob->GetLada(), nullptr);
    EXPECT_FALSE(cases[5].mob->IsLada());
}

TEST_F(AnimalDataTest, IsPlayerNeedsTheIdAndNeverHoldsWhileTheWorldIsMade)
{
    auto man = AddCitizen("Ada");
    EXPECT_FALSE(man->IsPlayer());
    Info().SetPlayerId(man->AnimalId());
    EXPECT_TRUE(man->IsPlayer());
    WorldData::SetIsMakingInitialData(true);
    EXPECT_FALSE(man->IsPlayer());
    // The state is global, and the last check needs it off: with it on, IsPlayer would be false
    // for a different reason than the id.
    WorldData::SetIsMakingInitialData(false);

    HumanData unregistered(0);
    Info().SetPlayerId(0);
    EXPECT_FALSE(unregistered.IsPlayer()) << "id 0 is nobody, even when the player id is 0";
}

TEST_F(AnimalDataTest, FlagSettersMarkTheRecordsAsThePartSays)
{
    auto mob = AddBeing<LadaData>();
    struct Case {
        const char* name;
        std::function<void()> set;
        bool marks;
    };
    // The two EnemyPvP cases depend on their order, since the second takes back what the first
    // set. Where marks is false the flag still changes, but the record is not noted for saving, so
    // the caller has to see to that.
    const Case cases[] = {
        {"Hide", [&] { mob->SetIsHide(true); }, true},
        {"OldView", [&] { mob->SetIsOldView(true); }, true},
        {"AlreadyPos", [&] { mob->SetIsAlreadyPos(true); }, true},
        {"StockSave", [&] { mob->SetIsStockSave(true); }, false},
        {"EnemyPvP on", [&] { mob->SetIsEnemyPvP(true); }, true},
        {"EnemyPvP off", [&] { mob->SetIsEnemyPvP(false); }, false},
        {"GaveGlass", [&] { mob->SetIsGaveGlass(true); }, true},
        {"raw bits", [&] { mob->setBasicFlags(0x100); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mark is shared by all records and stays set until it is cancelled, so without this
        // line every case after the first would appear to mark.
        AnimalData::ChangeCancel(false);
        c.set();
        EXPECT_EQ(AnimalData::IsChanged(), c.marks);
    }
    EXPECT_TRUE(mob->IsHide());
    EXPECT_TRUE(mob->IsStockSave());
    EXPECT_FALSE(mob->IsEnemyPvP());
    EXPECT_TRUE(mob->IsGiveAccessoryPC(AccessoryType::Glass));
    EXPECT_FALSE(mob->IsGiveAccessoryPC(AccessoryType::None));
    mob->ResetGaveFlag();
    EXPECT_FALSE(mob->IsGaveGlass());

    // Joining sets two flags, membership and the save mark, and leaving clears only the first.
    // That way the outcome of a battle still reaches the save after the being has left it.
    mob->SetIsBattleMember(true);
    EXPECT_TRUE(mob->chkBasicFlags(Flag::NeedSaveBattle));
    mob->SetIsBattleMember(false);
    EXPECT_FALSE(mob->IsBattleMember());
    EXPECT_TRUE(mob->chkBasicFlags(Flag::NeedSaveBattle)) << "leaving a battle keeps the save mark";
}

TEST_F(AnimalDataTest, ClearNeedSaveFlagKeepsTheMarkOfACitizenInADungeonOrBattle)
{
    auto man = AddCitizen("Bo");
    auto lada = AddBeing<LadaData>();
    // The casts give the braced list one common element type; pointers to two different classes
    // would not let it be deduced.
    for (AnimalData* mob : {static_cast<AnimalData*>(man.get()), static_cast<AnimalData*>(lada.get())}) {
        mob->setBasicFlags(static_cast<uint32_t>(Flag::Dungeon) | static_cast<uint32_t>(Flag::NeedSaveBattle));
    }
    // The result tells whether the mark was cleared. Both beings carry the same flags, so the
    // difference lies in their kind alone.
    EXPECT_FALSE(man->ClearNeedSaveFlag());
    EXPECT_TRUE(man->IsNeedSaveDungeon());
    EXPECT_TRUE(lada->ClearNeedSaveFlag()) << "only citizens are held back";
    EXPECT_FALSE(lada->chkBasicFlags(Flag::NeedSaveBattle));

    // A full save clears the marks of all the others; without one nothing but the flag changes.
    man->clrBasicFlags(static_cast<uint32_t>(Flag::Dungeon));
    // The lada lost its mark in the check above and needs it again, while the citizen still has
    // his. He is out of the dungeon now, so nothing holds his mark back any longer.
    lada->setBasicFlags(static_cast<uint32_t>(Flag::NeedSaveBattle));
    AnimalData::ChangeCancel(false);
    EXPECT_TRUE(man->IsNeedSaveDungeon());
    AnimalData::ChangeCancel(true);
    EXPECT_FALSE(man->IsNeedSaveDungeon());
    EXPECT_FALSE(lada->chkBasicFlags(Flag::NeedSaveBattle));
}

TEST_F(AnimalDataTest, AnEventEndMarksTheBeingForTheBattleSave)
{
    auto lada = AddBeing<LadaData>();
    lada->SetCurrentEvent(ScheduleSystem::EventLabel::Critical);
    // One event has two effects: a mark on the being itself, and a state of the whole world that
    // rules out the simple save.
    EXPECT_TRUE(lada->chkBasicFlags(Flag::NeedSaveBattle));
    EXPECT_TRUE(WorldData::IsDisableSimpleSavePC());
}

TEST_F(AnimalDataTest, CleanTakesTheBeingOutOfItsAreaCountAndTheDrawingQueue)
{
    auto mob = AddBeing<MofuData>();
    WorldData::ResetWaitDraw();
    WorldData::AppendCurrentAreaAnimals(mob);
    // The queue entry and the count are asserted beforehand, as the checks after Clean would
    // otherwise pass for a being that was never entered.
    ASSERT_TRUE(WorldData::IsDelayDrawing(mob.get()));
    ASSERT_EQ(WorldData::GetAreaTraffic(AreaName::area_port1, false), 1);

    mob->Clean();
    EXPECT_EQ(mob->Tribe(), Tribe::Unknown);
    EXPECT_EQ(mob->NowPoint(), nullptr);
    EXPECT_EQ(mob->LastActionDate(), nullptr);
    EXPECT_EQ(WorldData::GetAreaTraffic(AreaName::area_port1, false), 0);
    EXPECT_FALSE(WorldData::IsDelayDrawing(mob.get()));
    mob->Clean(); // twice is harmless: no point, no count to take
    // A second deduction would make the count wrong for the area. The point is already null after
    // the first call, and that is what prevents it.
    EXPECT_EQ(WorldData::GetAreaTraffic(AreaName::area_port1, false), 0);
}

} // namespace
// A full list (a lada keeps four) gives its last place to a newcomer only when that place holds an
// acquaintance; a closer last relation cools by one and the newcomer is appended for the sort to settle.
TEST_F(AnimalDataTest, AFullFriendListMakesRoomForANewcomer)
{
    auto lada = AddBeing<LadaData>();
    auto relation = [](uint32_t who, FriendRank rank) {
        FriendInfo info(who);
        info.setRank(rank);
        return info;
    };
    // Three friends and one acquaintance fill the four places, with the acquaintance last. 5 then
    // replaces 4, and 6 replaces 5 for the same reason.
    for (uint32_t who = 1; who <= 3; ++who) {
        lada->addFriend(relation(who, FriendRank::Friends));
    }
    lada->addFriend(relation(4, FriendRank::Acquaintance));
    lada->addFriend(relation(5, FriendRank::Acquaintance));
    ASSERT_EQ(lada->ListFriends()->size(), 4u);
    EXPECT_EQ(lada->ListFriends()->back().Who(), 5u) << "the acquaintance's place is taken";

    lada->addFriend(relation(6, FriendRank::Friends));
    ASSERT_EQ(lada->ListFriends()->size(), 4u);
    lada->addFriend(relation(7, FriendRank::Acquaintance));
    const std::vector<FriendInfo>& friends = *lada->ListFriends();
    ASSERT_EQ(friends.size(), 5u) << "appended; the sort shrinks the list";
    EXPECT_EQ(friends[3].Who(), 6u);
    // 6 is a friend and keeps its place. Its impression goes from 0 to -1, and it is marked as
    // talked to.
    EXPECT_EQ(friends[3].Impression(), -1);
    EXPECT_TRUE(friends[3].IsAlreadyTalk());
    EXPECT_EQ(friends[4].Who(), 7u);
}

} // namespace kingdom::animal_data_test
