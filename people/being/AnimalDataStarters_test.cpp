// Tests of the action starters and the next-action choice: the shop and smith starters, the walk to a talk partner with its repeat block, the walk to the player and the fallback draw.
#include "people/being/AnimalData.h"

#include <fstream>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "behaviour/ThinkData.h"
#include "core/resources/ResourceLoad.h"
#include "master/Master.h"
#include "master/MasterWeapon.h"
#include "people/family/BloodDataTestTree.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/kinds/MofuData.h"
#include "people/profile/PersonalityData.h"
#include "platform/engine/Random.h"
#include "society/FriendInfo.h"
#include "testing/AreaTableFolder.h"
#include "testing/MasterRows.h"

namespace kingdom::animal_data_starters_test {
namespace {

using A = AreaName;
using Code = ActionData::ActionCode;
using Hour = GameDate::Hour;
using Mood = PersonalityData::personalFlags;

constexpr uint16_t TalkedToday = static_cast<uint16_t>(FriendInfo::masks::MaskTalk);
constexpr uint32_t Sword = 901;    // level 1 of 5
constexpr uint32_t Stick = 902;    // level 1 of 1: at its top level
constexpr uint32_t Whetstone = 7301; // a power-up item
constexpr uint32_t Apple = 7302;

// A citizen whose own thinking and free move never begin anything, so that its choice reaches
// the fallback draw.
class Undecided : public HumanData {
public:
    using HumanData::HumanData;
    bool npcSystemThink() override { return false; }
    bool StartFreeMove(AreaName /*goal*/) override { return false; }
};

class StartersTest : public testing::KinTree {
protected:
    void SetUp() override
    {
        testing::KinTree::SetUp();
        folder.emplace("starters_");
        folder->CopyShipped("AreaData_en.txt");
        // No row of the thinking table fits anybody.
        std::ofstream(folder->Root() / "Text" / "ThinkData.txt", std::ios::binary) << "{}";
        ResourceLoad::Unload();
        ThinkData::ResetOriginals();
        WorldData::RemakeThinkData();
        Master::Initialize();
        Master::AddWeaponRecord(*MasterWeapon::FromJson({{"id", std::to_string(Sword)}, {"attribute", "Slash"}, {"level_max", "5"}}));
        Master::AddWeaponRecord(*MasterWeapon::FromJson({{"id", std::to_string(Stick)}, {"attribute", "Slash"}, {"level_max", "1"}}));
        testing::AddBagItemRow(Whetstone, {{"type", "Powerup"}});
        testing::AddBagItemRow(Apple, {{"type", "Food"}});
        SetHour(Hour::Morning);
    }
    void TearDown() override
    {
        Master::Initialize();
        ThinkData::ResetOriginals();
        folder.reset();
        ResourceLoad::Unload();
        testing::KinTree::TearDown();
    }
    void SetHour(Hour hour) { Info().Today()->Set(GameDate(202, 5, hour, GameDate::Koku::Second).Value(), 0); }

    std::shared_ptr<HumanData> Adult(const std::string& name, A area)
    {
        auto man = Person(name, M, 20, 0);
        man->SetCompany(HumanData::Group::People);
        MoveTo(*man, area);
        return man;
    }
    std::shared_ptr<Undecided> UndecidedAdult(const std::string& name, A area)
    {
        auto man = AnimalData::Create<Undecided>(Info().Today().get());
        auto prof = std::make_shared<ProfileData>(man->ManId(), name, GameDate(Today() - (20 * ProfileData::DaysOfYear + 1) * 16),
                                                  20, M, nullptr);
        man->SetProfile(prof);
        WorldData::DicProfiles().insert_or_assign(man->ManId(), prof);
        WorldData::AddAnimal(man);
        WorldData::Companys()->AddListHuman(man);
        man->SetCompany(HumanData::Group::People);
        MoveTo(*man, area);
        return man;
    }
    HumanData& Player(A area)
    {
        pc = Adult("Player", area);
        Info().SetPlayerId(pc->ManId());
        return *pc;
    }
    static FriendInfo Record(const AnimalData& who, bool talked)
    {
        FriendInfo info(who.AnimalId());
        if (talked) {
            info.setUserMark(TalkedToday);
        }
        return info;
    }
    static void Relations(AnimalData& man, std::vector<FriendInfo> list) { AnimalDataTestAccess::SetFriends(man, std::move(list)); }

    std::optional<testing::AreaTableFolder> folder;
    std::shared_ptr<HumanData> pc;
};

// ---- Starters ----

// Shop 0 draws among the shops 2 to 6 and never the pub; 1 to 6 name their shop; any other
// number begins nothing.
TEST_F(StartersTest, AShopNumberOutsideOneToSixBeginsNothingAndTheDrawNeverPicksThePub)
{
    auto man = Adult("Ari", A::area_port1);
    for (int32_t n = 1; n <= 6; ++n) {
        EXPECT_TRUE(man->StartShop(n));
        EXPECT_EQ(static_cast<int32_t>(man->ViewAction()), 30 + n) << "shop " << n;
    }
    EXPECT_EQ(static_cast<int32_t>(Code::Pub), 31);
    EXPECT_EQ(static_cast<int32_t>(Code::ShopImport), 36);

    std::set<Code> drawn;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::InitState(seed);
        ASSERT_TRUE(man->StartShop(0));
        drawn.insert(man->ViewAction());
    }
    EXPECT_EQ(drawn, (std::set<Code>{Code::ShopWeapon, Code::ShopOther, Code::ShopFood, Code::ShopGift, Code::ShopImport}));

    man->StartFishingMove(A::area_port1);
    for (int32_t n : {7, -1, 100}) {
        EXPECT_FALSE(man->StartShop(n)) << n;
        EXPECT_EQ(man->ViewAction(), Code::Fishing) << n;
    }
}

// Only a weapon below its top level together with a power-up in the bag begins the smithy, and
// then the hand is emptied; otherwise nothing changes.
TEST_F(StartersTest, TheSmithyNeedsAWeaponBelowItsTopLevelAndAPowerUp)
{
    struct Case {
        const char* what;
        uint32_t weapon;
        bool powerUp;
        bool begins;
    };
    for (const Case& c : {Case{"a weapon at its top level", Stick, true, false},
                          Case{"no power-up", Sword, false, false},
                          Case{"no weapon", 0, true, false},
                          Case{"a weapon to raise and a power-up", Sword, true, true}}) {
        SCOPED_TRACE(c.what);
        auto man = Adult("Smith", A::area_port1);
        AnimalDataTestAccess::SetEquipWeapon(*man, c.weapon != 0 ? WeaponData(c.weapon, 0, 1) : WeaponData());
        if (c.powerUp) {
            man->AddItem(Whetstone, 1);
        }
        man->AddItem(Apple, 1);
        ASSERT_TRUE(man->SetHandItem(Apple, false));
        man->StartFishingMove(A::area_port1);

        EXPECT_EQ(man->StartSmith(), c.begins);
        EXPECT_EQ(man->ViewAction(), c.begins ? Code::Smith : Code::Fishing);
        EXPECT_EQ(man->HandItem().Id(), c.begins ? 0u : Apple);
    }
    auto mofu = AddBeing<MofuData>();
    EXPECT_FALSE(mofu->StartSmith()) << "not a citizen";
}

// The table food begins although the answer is false; a traveller other than the player does
// not serve at the farm table.
TEST_F(StartersTest, TheTableFoodAnswersFalseAndTravellersRefuseTheFarmTable)
{
    auto man = Adult("Ari", A::area_port1);
    EXPECT_FALSE(man->StartEatFoodTable());
    EXPECT_EQ(man->ViewAction(), Code::EatFoodTable);

    auto traveller = Adult("Tom", A::area_port1);
    traveller->SetCompany(HumanData::Group::Traveler);
    traveller->StartFishingMove(A::area_port1);
    EXPECT_FALSE(traveller->StartFarmTable());
    EXPECT_EQ(traveller->ViewAction(), Code::Fishing);

    Info().SetPlayerId(traveller->ManId());
    EXPECT_TRUE(traveller->StartFarmTable());
    EXPECT_EQ(traveller->ViewAction(), Code::FarmTable);
}

// ---- Talk walks ----

// A being already talked with today may be walked up to every other time; one not talked with
// always, and only beings of the talking tribes walk to talk.
TEST_F(StartersTest, AWalkToABeingTalkedWithTodaySucceedsEveryOtherTime)
{
    auto ari = Adult("Ari", A::area_port1);
    auto bea = Adult("Bea", A::area_port1);
    auto cid = Adult("Cid", A::area_port1);
    Relations(*ari, {Record(*bea, true), Record(*cid, false)});

    std::vector<bool> answers;
    for (int i = 0; i < 5; ++i) {
        answers.push_back(ari->StartTalkMove(bea.get()));
        if (answers.back()) {
            EXPECT_EQ(ari->ViewAction(), Code::Talk);
            EXPECT_EQ(ari->GetActionData()->TalkWho(), bea->ManId());
        }
        ari->ResetAction();
    }
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true, false, true}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(ari->StartTalkMove(cid.get())) << "not talked with today";
    }

    EXPECT_FALSE(ari->StartTalkMove(ari.get())) << "itself";
    EXPECT_FALSE(ari->StartTalkMove(nullptr));
    auto mofu = AddBeing<MofuData>();
    MoveTo(*mofu, A::area_port1);
    EXPECT_FALSE(ari->StartTalkMove(mofu.get()));
    EXPECT_FALSE(mofu->StartTalkMove(ari.get()));
}

// At night no entry of the player's list is examined; in the evening the first three, six for
// a gentle citizen; and only for a citizen in another area than the player.
TEST_F(StartersTest, TheWalkToThePlayerLooksAtTheFirstEntriesOfThePlayersListByTheTimeOfDay)
{
    HumanData& player = Player(A::area_waterfall);
    std::vector<std::shared_ptr<HumanData>> friends;
    std::vector<FriendInfo> list;
    for (int i = 0; i < 8; ++i) {
        friends.push_back(Adult("Friend" + std::to_string(i), A::area_port1));
        list.push_back(Record(*friends.back(), false));
    }
    Relations(player, list);

    // Which entries may walk to the player at this hour, for plain and gentle citizens.
    const auto walkers = [&](bool gentle) {
        std::vector<int> who;
        for (int i = 0; i < 8; ++i) {
            HumanData& man = *friends[static_cast<size_t>(i)];
            HumanDataTestAccess::Mood(man, 1, 1, 1, gentle ? std::initializer_list<Mood>{Mood::Gentle}
                                                           : std::initializer_list<Mood>{});
            man.ResetAction();
            if (man.talkNPC2PC(false)) {
                EXPECT_EQ(man.GetActionData()->TalkWho(), player.ManId());
                who.push_back(i);
            }
        }
        return who;
    };
    SetHour(Hour::Night);
    EXPECT_TRUE(walkers(false).empty());
    EXPECT_TRUE(walkers(true).empty());
    SetHour(Hour::Morning);
    EXPECT_EQ(walkers(false), (std::vector<int>{0}));
    SetHour(Hour::Evening);
    EXPECT_EQ(walkers(false), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(walkers(true), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    // All entries at any hour; never from the player's own area, never once talked with today.
    SetHour(Hour::Night);
    EXPECT_TRUE(friends[7]->talkNPC2PC(true));
    MoveTo(*friends[6], A::area_waterfall);
    EXPECT_FALSE(friends[6]->talkNPC2PC(true));
    list[5].setUserMark(TalkedToday);
    Relations(player, list);
    EXPECT_FALSE(friends[5]->talkNPC2PC(true));
}

// ---- The next action ----

// A being that is not a citizen never reaches the fallback: with no fitting row its free move
// begins every time.
TEST_F(StartersTest, ABeingThatIsNoCitizenBeginsItsFreeMoveWhenNoRowFits)
{
    Player(A::area_waterfall);
    auto mofu = AddBeing<MofuData>();
    MoveTo(*mofu, A::area_port1);
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        engine::Random::InitState(seed);
        mofu->ResetAction();
        ASSERT_TRUE(mofu->InitialyzeActionNPC());
        EXPECT_EQ(mofu->ThinkId(), ThinkData::IdFreeMove) << "seed " << seed;
        EXPECT_EQ(mofu->GetActionData()->Action(), Code::FreeRandom) << "seed " << seed;
    }
}

// Out of the player's area a citizen never takes up the drawn gathering or fishing: it walks to
// the player when the player is no friend of its own, else to a friend not talked with today.
TEST_F(StartersTest, ACitizenOutsideThePlayersAreaLooksForATalkPartnerWhateverItDrew)
{
    HumanData& player = Player(A::area_waterfall);
    auto man = UndecidedAdult("Ari", A::area_port1);
    auto bea = Adult("Bea", A::area_port1);
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        engine::Random::InitState(seed);
        man->ResetAction();
        man->InitialyzeActionNPC();
        ASSERT_EQ(man->ViewAction(), Code::Talk) << "seed " << seed;
        EXPECT_EQ(man->GetActionData()->TalkWho(), player.ManId()) << "seed " << seed;
    }

    Relations(*man, {Record(player, false), Record(*bea, false)});
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        engine::Random::InitState(seed);
        man->ResetAction();
        man->InitialyzeActionNPC();
        ASSERT_EQ(man->ViewAction(), Code::Talk) << "seed " << seed;
        EXPECT_EQ(man->GetActionData()->TalkWho(), bea->ManId()) << "the player is no candidate; seed " << seed;
    }

    // Nobody left to talk to: a free walk.
    Relations(*man, {Record(player, false), Record(*bea, true)});
    man->ResetAction();
    EXPECT_TRUE(man->InitialyzeActionNPC());
    EXPECT_EQ(man->ViewAction(), Code::FreeRandom);
}

// In the player's area the citizen takes up what it drew, and only a drawn talk looks for a
// partner.
TEST_F(StartersTest, ACitizenInThePlayersAreaBeginsTheDrawnCodeAndTalksOnlyWhenItDrewTalk)
{
    HumanData& player = Player(A::area_port1);
    auto man = UndecidedAdult("Ari", A::area_port1);
    std::set<Code> begun;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        engine::Random::InitState(seed);
        man->ResetAction();
        ASSERT_TRUE(man->InitialyzeActionNPC());
        const Code code = man->ViewAction();
        begun.insert(code);
        if (code == Code::Talk) {
            EXPECT_EQ(man->GetActionData()->TalkWho(), player.ManId()) << "seed " << seed;
        }
    }
    EXPECT_EQ(begun, (std::set<Code>{Code::PickupItem, Code::Fishing, Code::Talk, Code::FreeRandom}));
}

} // namespace
} // namespace kingdom::animal_data_starters_test
