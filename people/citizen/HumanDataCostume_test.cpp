// Tests of a citizen's accessories and costumes: gifts returned to the player, costume licences and their end, the institution costume queries and the reasons a costume may not be worn.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "battle/DragonDropCup.h"
#include "core/resources/SystemText.h"
#include "economy/ItemData.h"
#include "field/actors/Human.h"
#include "master/Master.h"
#include "master/MasterAccessory.h"
#include "master/MasterCostume.h"
#include "master/MasterItem.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/codec/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "testing/AnimalTestAccess.h"
#include "testing/HumanTestAccess.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom::human_data_costume_test {
namespace {

using Group = HumanData::Group;
using Sex = ProfileData::SexCode;
using testing::AddAccessoryRow;
using testing::AddBagItemRow;
using testing::AddCostumeItemRow;
using testing::AddCostumeRow;

// Costume items of the test table and the rows they dress (men / women).
constexpr uint32_t Plain = 6001;      // rows 50 / 51, an ordinary costume
constexpr uint32_t Plain2 = 6002;     // rows 52 / 53
constexpr uint32_t Ghost = 6003;      // row 30: a ghost costume of 16 periods
constexpr uint32_t GhostFree = 6004;  // row 31: a ghost costume without period
constexpr uint32_t Charged = 6005;    // row 54, category Charges
// The licence ids must be these exact numbers, because SetCostume matches 5005 and 5007 to 5011
// against its own list of disguise tests.
constexpr uint32_t PeopleLicence = 5000;
constexpr uint32_t TempleLicence = 5001;
constexpr uint32_t RoyalLicence = 5005;
constexpr uint32_t KnightLicence = 5007;
constexpr uint32_t StrikerLicence = 5008;
constexpr uint32_t GunnerLicence = 5009;
constexpr uint32_t FarmerLicence = 5010;
// Shared by all licence rows below, so a licence put on at the start date ends at beginDateValue +
// 32.
constexpr uint32_t LicencePeriod = 32;
// Accessory items: two glasses, a shoulder, a head and a hip piece, and one without a row.
constexpr uint32_t Glasses = 7001;
constexpr uint32_t Glasses2 = 7002;
constexpr uint32_t Shoulder = 7003;
constexpr uint32_t Head = 7004;
constexpr uint32_t Hip = 7005;

// Gives each test a world with its own small costume and accessory tables, the clock on the start
// date and helpers to add citizens, dress them and move the clock.
class HumanDataCostumeTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // The item tables and the costume resources are emptied before rows are added, so nothing
        // from an earlier test mixes in.
        Master::Initialize();
        CostumeData::ResetResource();
        AddCostumeItemRow(Plain, 50, 51);
        AddCostumeItemRow(Plain2, 52, 53);
        AddCostumeItemRow(Ghost, 30, 30);
        AddCostumeItemRow(GhostFree, 31, 31);
        // The category is what makes isCostumeChargesOrLicence count this item as charged; its
        // costume row is an ordinary one.
        AddCostumeItemRow(Charged, 54, 54, "Charges");
        AddCostumeRow(50, "AdultMale");
        AddCostumeRow(51, "AdultFemale");
        AddCostumeRow(52, "AdultMale");
        AddCostumeRow(53, "AdultFemale");
        AddCostumeRow(54, "AdultMale");
        AddCostumeRow(30, "AdultMale", "", 16, 8);
        AddCostumeRow(31, "AdultMale", "", 0, 8);
        const std::vector<std::tuple<uint32_t, uint32_t, const char*>> licences = {
            {PeopleLicence, 10, "People"},   {TempleLicence, 11, "Temple"},   {RoyalLicence, 12, "Royal"},
            {KnightLicence, 13, "Knight"},   {StrikerLicence, 14, "Striker"}, {GunnerLicence, 15, "Gunner"},
            {FarmerLicence, 16, "Farmer"},
        };
        // One row serves both sexes for each licence item, and the group name in the row is what
        // getCostumeLicence later reports.
        for (const auto& [item, row, group] : licences) {
            AddCostumeItemRow(item, row, row);
            AddCostumeRow(row, "AdultMale", group, LicencePeriod);
        }
        // The effect value links an item to its accessory row by position: 7001 gets row 1, 7004
        // gets row 4. The order of this list must therefore match the slots of the rows added
        // below.
        uint32_t row = 1;
        for (uint32_t item : {Glasses, Glasses2, Shoulder, Head, Hip}) {
            AddBagItemRow(item, {{"type", "Accessory"}, {"effect_value", std::to_string(row)}});
            ++row;
        }
        AddAccessoryRow(1, "Glass");
        AddAccessoryRow(2, "Glass");
        AddAccessoryRow(3, "Shoulder");
        AddAccessoryRow(4, "Head");
        AddAccessoryRow(5, "Hip");
        // Play has begun: the clock stands on the start date.
        Info().Today()->Set(GameDate::beginDateValue, 0.0f);
        AnimalData::ResetClassState();
    }

    // The tables are global, so they are emptied again before the world itself is taken down.
    void TearDown() override
    {
        Master::Initialize();
        CostumeData::ResetResource();
        WorldFixture::TearDown();
    }

    // Age 20 matters: the costume rows are for adults, and a child's profile refuses them.
    std::shared_ptr<HumanData> Adult(const std::string& name, Sex sex = Sex::Male)
    {
        return testing::AddKingdomCitizen(name, 20, sex);
    }
    // The citizen becomes the player through the id in the save, so a test has to call this before
    // it relies on any rule that asks IsPlayer.
    std::shared_ptr<HumanData> Player()
    {
        std::shared_ptr<HumanData> man = Adult("Pia");
        Info().SetPlayerId(man->ManId());
        return man;
    }
    // Puts one costume item into the bag and dresses the citizen in it.
    static bool Dress(HumanData& man, uint32_t item)
    {
        // SetCostume takes the item out of the giver's bag and refuses if there is none, so it has
        // to be put there first.
        man.AddItem(item, 1);
        return man.SetCostume(item);
    }
    void SetClock(int32_t value) { Info().Today()->Set(value, 0.0f); }
};

// ---- Licences ----

TEST_F(HumanDataCostumeTest, ALicenceCostumeHoldsItsGroupUntilItsEndPeriodAndThenComesOffWithoutReturning)
{
    // Follows one licence through its whole life: put on, blocking a change, cancelled, put on
    // again, then expiring.
    auto man = Adult("Kay");
    ASSERT_TRUE(Dress(*man, KnightLicence));
    ASSERT_NE(man->EndLicenceCostume(), nullptr);
    const int32_t end = GameDate::beginDateValue + static_cast<int32_t>(LicencePeriod);
    EXPECT_EQ(man->EndLicenceCostume()->Value(), end);
    EXPECT_EQ(man->getCostumeLicence(), Group::Knight);
    EXPECT_FALSE(man->IsRemoveCostume());
    // The one item added by Dress went into wearing the costume.
    EXPECT_EQ(man->CountItem(KnightLicence), 0);

    man->AddItem(Plain, 1);
    EXPECT_FALSE(man->SetCostume(Plain)) << "no change while the licence is in force";
    EXPECT_EQ(man->CheckCostumeError(Plain), SystemText::CostumeLicenseError);
    // cancelCostume skips the licence check that stopped SetCostume just above.
    EXPECT_EQ(man->cancelCostume(), KnightLicence);
    EXPECT_EQ(man->CountItem(KnightLicence), 0) << "a licence costume never goes back into a bag";

    // The clock has not moved since the first time, so the new licence ends at the same value and
    // the end computed above can be used again.
    ASSERT_TRUE(Dress(*man, KnightLicence));
    SetClock(end);
    EXPECT_EQ(man->getCostumeLicence(), Group::Knight) << "still in force in its end period";
    EXPECT_FALSE(man->TestOutLicence());
    // One period past the end is the first in which the licence is gone; the costume itself stays
    // on until TestOutLicence runs.
    SetClock(end + 1);
    EXPECT_EQ(man->getCostumeLicence(), Group::Unknown);
    EXPECT_TRUE(man->IsRemoveCostume());
    EXPECT_TRUE(man->TestOutLicence());
    EXPECT_EQ(man->CurrentCostumeItemId(), 0u);
    EXPECT_EQ(man->CountItem(KnightLicence), 0);
    EXPECT_FALSE(man->TestOutLicence()) << "nothing left to take off";
}

TEST_F(HumanDataCostumeTest, ALicenceItemWhoseEndWasNeverSetEndsAtTheFirstTestsPeriod)
{
    auto man = Adult("Lee");
    // Written straight into the fields because SetCostume would compute a proper end date, and the
    // case under test is a licence without one.
    HumanDataTestAccess::costumeData(*man) = std::make_shared<CostumeData>(TempleLicence);
    HumanDataTestAccess::endLicenceCostume(*man) = std::make_shared<GameDate>();
    // This query does the repair: it finds the unset date, sets it to the current period and
    // reports the group in the same call.
    EXPECT_EQ(man->getCostumeLicence(), Group::Temple);
    EXPECT_EQ(man->EndLicenceCostume()->Value(), GameDate::beginDateValue) << "repaired to the current period";
    EXPECT_TRUE(man->IsTempleCostume());
    // The repaired end equals the start date, so a single step of the clock is enough to end the
    // licence.
    SetClock(GameDate::beginDateValue + 1);
    EXPECT_EQ(man->getCostumeLicence(), Group::Unknown);
    EXPECT_TRUE(man->TestOutLicence());

    // The load repair gives a worn costume without an end date the default date.
    auto old = Adult("Old");
    HumanDataTestAccess::costumeData(*old) = std::make_shared<CostumeData>(Plain);
    // Differs from the case above: here the date object itself is absent, not merely unset.
    HumanDataTestAccess::endLicenceCostume(*old) = nullptr;
    old->RescueCostumeLimit4474();
    ASSERT_NE(old->EndLicenceCostume(), nullptr);
    EXPECT_EQ(old->EndLicenceCostume()->Value(), GameDate::InitializeDateValue);
    EXPECT_FALSE(old->isActiveCostumeLicence()) << "an ordinary costume is no licence";
}

TEST_F(HumanDataCostumeTest, GhostCostumesRunOutByTheirPeriodOrNever)
{
    auto player = Player();
    // The ghost costume has a period of 16, so its last valid period is the start date plus 16.
    ASSERT_TRUE(Dress(*player, Ghost));
    EXPECT_TRUE(player->isActiveCostumeLicence());
    EXPECT_TRUE(player->isCostumeChargesOrLicence());
    // The costume is in force, yet its row names no group, so it does not block a change of
    // costume either.
    EXPECT_EQ(player->getCostumeLicence(), Group::Unknown) << "a ghost grants no institution";
    // Start plus 17 is the first period after the end.
    SetClock(GameDate::beginDateValue + 17);
    EXPECT_FALSE(player->isActiveCostumeLicence());
    EXPECT_TRUE(player->TestOutLicence());
    EXPECT_EQ(player->CountItem(Ghost), 0) << "a timed ghost costume is not returned";

    ASSERT_TRUE(Dress(*player, GhostFree));
    // 4800 periods later, far beyond the end date SetCostume wrote, which for period 0 is the
    // start date itself.
    SetClock(GameDate::beginDateValue + 16 * 300);
    EXPECT_TRUE(player->isActiveCostumeLicence()) << "period 0 never runs out";
    EXPECT_FALSE(player->TestOutLicence());

    auto other = Adult("Nel");
    // The item is in the bag, so the refusal can only come from the check on who may wear it.
    other->AddItem(Ghost, 1);
    EXPECT_FALSE(other->SetCostume(Ghost)) << "only the player wears a ghost";
}

TEST_F(HumanDataCostumeTest, InstitutionCostumeQueriesByGroupAndLicence)
{
    // A query is expected to be true if the citizen belongs to the institution or wears its
    // licence. The case of a knight in a farmer's licence shows that one does not hide the other.
    struct Case {
        Group group;
        uint32_t licence; // 0: none
        bool temple, knight, striker, gunner, farmer;
    };
    const std::vector<Case> cases = {
        {Group::People, 0, false, false, false, false, false},
        {Group::Temple, 0, true, false, false, false, false},
        {Group::Knight, 0, false, true, false, false, false},
        {Group::Striker, 0, false, false, true, false, false},
        {Group::Gunner, 0, false, false, false, true, false},
        {Group::Farmer, 0, false, false, false, false, true},
        {Group::People, TempleLicence, true, false, false, false, false},
        {Group::People, KnightLicence, false, true, false, false, false},
        {Group::People, StrikerLicence, false, false, true, false, false},
        {Group::People, GunnerLicence, false, false, false, true, false},
        {Group::People, FarmerLicence, false, false, false, false, true},
        {Group::Knight, FarmerLicence, false, true, false, false, true},
        {Group::People, PeopleLicence, false, false, false, false, false},
        {Group::People, Plain, false, false, false, false, false},
    };
    int n = 0;
    // A new citizen for each case, since a licence in force would refuse the next costume.
    for (const Case& c : cases) {
        auto man = Adult("Case" + std::to_string(n++));
        man->SetCompany(c.group);
        if (c.licence != 0) {
            ASSERT_TRUE(Dress(*man, c.licence)) << c.licence;
        }
        // Names the failing case as group number and licence item.
        const std::string what = std::to_string(static_cast<int>(c.group)) + "/" + std::to_string(c.licence);
        EXPECT_EQ(man->IsTempleCostume(), c.temple) << what;
        EXPECT_EQ(man->IsKnightCostume(), c.knight) << what;
        EXPECT_EQ(man->IsStrikerCostume(), c.striker) << what;
        EXPECT_EQ(man->IsGunnerCostume(), c.gunner) << what;
        EXPECT_EQ(man->IsFarmerCostume(), c.farmer) << what;
    }
}

// Without arguments any held group will do; with arguments the held group has to be among them,
// whatever its position in the list.
TEST_F(HumanDataCostumeTest, IsCostumeLicenceMatchesTheHeldGroupAmongThoseGiven)
{
    auto man = Adult("Gus");
    EXPECT_FALSE(man->IsCostumeLicence());
    ASSERT_TRUE(Dress(*man, GunnerLicence));
    EXPECT_TRUE(man->IsCostumeLicence());
    EXPECT_TRUE(man->IsCostumeLicence(Group::Gunner));
    EXPECT_FALSE(man->IsCostumeLicence(Group::Knight));
    EXPECT_TRUE(man->IsCostumeLicence(Group::Knight, Group::Gunner));
    EXPECT_FALSE(man->IsCostumeLicence(Group::Knight, Group::Striker, Group::Farmer));
    EXPECT_TRUE(man->IsCostumeLicence(Group::Royal, Group::Temple, Group::Knight, Group::Striker, Group::Farmer,
                                      Group::Gunner));

    // A licence the wearer's profile may not wear (a child in an adult's costume) grants nothing.
    auto child = testing::AddKingdomCitizen("Tim", 4, Sex::Male);
    // SetCostume would refuse an adult's costume on a child, so the fields are written directly.
    HumanDataTestAccess::costumeData(*child) = std::make_shared<CostumeData>(GunnerLicence);
    // The end lies five periods ahead, so the licence is in force by date and only the profile
    // check can turn the group into Unknown.
    HumanDataTestAccess::endLicenceCostume(*child) = std::make_shared<GameDate>(GameDate::beginDateValue + 5);
    EXPECT_TRUE(child->isActiveCostumeLicence());
    EXPECT_EQ(child->getCostumeLicence(), Group::Unknown);
}

TEST_F(HumanDataCostumeTest, ThePlayersLicenceCostumesCompleteTheDisguiseTests)
{
    // SetCostume skips the achievements if the world has none, so they have to exist before the
    // player dresses.
    WorldData::SetAchievement(std::make_shared<AchievementData>());
    auto player = Player();
    // Item 5005 is paired with TestKing in the list of disguise tests; the other tests have to
    // stay open.
    ASSERT_TRUE(Dress(*player, RoyalLicence));
    EXPECT_TRUE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::Disguise));
    EXPECT_TRUE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::TestKing));
    EXPECT_FALSE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::TestKnight));
}

// ---- Putting costumes on and taking them off ----

// A shown citizen's actor reloads its accessories when the change asks for it; a citizen without a
// shown actor has nothing to reload.
TEST_F(HumanDataCostumeTest, AShownCitizensActorReloadsItsAccessoriesWhenTheChangeAsks)
{
    engine::Runtime runtime;
    auto man = Adult("Ola");
    Human* actor = engine::GameObject::Create("actor")->AddComponent<Human>();
    // HumanObject is expected to hand out the actor only once it counts as initialized, which the
    // end of this test checks from the other side.
    AnimalTestAccess::SetInitialized(*actor, true);
    man->SetViewObject(actor);
    ASSERT_EQ(man->HumanObject(), actor);

    man->AddItem(Glasses, 1);
    EXPECT_TRUE(man->SetAccessory(AccessoryType::Glass, Glasses, true));
    EXPECT_EQ(HumanTestAccess::AccessoryReloads(*actor), 1);
    man->AddItem(Glasses2, 1);
    // The new glasses are worn all the same; only the model reload is left out.
    EXPECT_TRUE(man->SetAccessory(AccessoryType::Glass, Glasses2, false));
    EXPECT_EQ(HumanTestAccess::AccessoryReloads(*actor), 1) << "no reload asked";
    // RemoveAccessory passes the reload request itself, so the count goes from 1 to 2.
    man->RemoveAccessory(AccessoryType::Glass);
    EXPECT_EQ(man->GetCurrentAccessory(AccessoryType::Glass), 0u);
    EXPECT_EQ(HumanTestAccess::AccessoryReloads(*actor), 2) << "taking off reloads";

    AnimalTestAccess::SetInitialized(*actor, false);
    man->AddItem(Glasses, 1);
    // The change succeeds without a ready actor, and the reload count stays where it was.
    EXPECT_TRUE(man->SetAccessory(AccessoryType::Glass, Glasses, true));
    EXPECT_EQ(HumanTestAccess::AccessoryReloads(*actor), 2) << "an actor not yet shown is left alone";
    // The runtime is local to this test, so the citizen lets go of its actor before the runtime
    // ends.
    man->ClearViewObject();
}

TEST_F(HumanDataCostumeTest, AReplacedCostumeGoesBackToThePlayerOnlyWhenItWasThePlayersGift)
{
    auto player = Player();
    auto man = Adult("Ned");
    player->AddItem(Plain, 1);
    // With the player as giver the item is taken from the player's bag, and the citizen needs none
    // of its own.
    ASSERT_TRUE(man->SetCostume(player.get(), Plain));
    EXPECT_EQ(player->CountItem(Plain), 0) << "the giver's item left its bag";
    // SetCostume does not mark a gift by itself; the giver's side sets the marker after the
    // costume is on.
    man->SetIsGaveCostume(true);

    // The citizen changes by itself: the player's gift comes back to the player.
    man->AddItem(Plain2, 1);
    // The citizen is its own giver here, so the old costume reaches the player only through the
    // gift marker, which is cleared in the same step.
    ASSERT_TRUE(man->SetCostume(Plain2));
    EXPECT_EQ(player->CountItem(Plain), 1);
    EXPECT_FALSE(man->IsGaveCostume());

    // Not a gift: the old costume is gone.
    man->AddItem(Plain, 1);
    // The marker is gone by now, so Plain2 goes neither to the player nor back to the citizen.
    ASSERT_TRUE(man->SetCostume(Plain));
    EXPECT_EQ(player->CountItem(Plain2), 0);
    EXPECT_EQ(man->CountItem(Plain2), 0);

    // The player changing its own costume gets the old one back.
    ASSERT_TRUE(Dress(*player, Plain2));
    player->AddItem(Plain, 1);
    // The player needs no gift marker to get its own old costume back.
    ASSERT_TRUE(player->SetCostume(Plain));
    EXPECT_EQ(player->CountItem(Plain2), 1);

    EXPECT_FALSE(player->SetCostume(Plain)) << "the costume already worn";
    EXPECT_FALSE(player->SetCostume(Charged)) << "an item the bag does not hold";
    auto woman = Adult("Wyn", Sex::Female);
    // The item is added although only the profile check is asked; that check looks at wearer and
    // costume, not at the bag.
    woman->AddItem(Ghost, 1);
    EXPECT_FALSE(woman->IsCanEquipCostume(Ghost)) << "a ghost costume for men only";
    EXPECT_TRUE(woman->IsCanEquipCostume(0));
}

TEST_F(HumanDataCostumeTest, CancelCostumeReturnsOnlyOrdinaryCostumesToTheWearersBag)
{
    auto man = Adult("Ole");
    // Nothing worn gives 0 and leaves the bag alone.
    EXPECT_EQ(man->cancelCostume(), 0u);
    ASSERT_TRUE(Dress(*man, Plain));
    EXPECT_FALSE(man->isCostumeChargesOrLicence());
    EXPECT_EQ(man->cancelCostume(), Plain);
    EXPECT_EQ(man->CurrentCostumeItemId(), 0u);
    // The item comes back to the wearer, a citizen who is not the player, which SetCostume would
    // not have done.
    EXPECT_EQ(man->CountItem(Plain), 1);

    auto player = Player();
    // Set directly, so the bag never held the item and a count of 0 afterwards shows that nothing
    // was returned.
    HumanDataTestAccess::costumeData(*player) = std::make_shared<CostumeData>(Charged);
    EXPECT_TRUE(player->isCostumeChargesOrLicence());
    EXPECT_EQ(player->cancelCostume(), Charged);
    EXPECT_EQ(player->CountItem(Charged), 0);
}

// ---- Why a costume may not be worn ----

TEST_F(HumanDataCostumeTest, ThePeopleLicenceIsRefusedToThoseWhoCannotResign)
{
    // Each block below sets up one reason for refusal, and the clock is moved only at the end
    // because the later dates bring reasons of their own.
    auto man = Adult("Ric");
    man->SetCompany(Group::Knight);
    EXPECT_EQ(man->CheckCostumeError(PeopleLicence), std::nullopt);
    EXPECT_EQ(man->CheckCostumeError(Plain), std::nullopt);
    EXPECT_EQ(man->CheckCostumeError(Glasses), std::nullopt) << "no costume row";

    // Handed-in notice gives a different answer for each kind of costume: the People licence is
    // needless, another licence is forbidden, and an ordinary costume is still fine.
    man->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::ResignationNotices));
    EXPECT_EQ(man->CheckCostumeError(PeopleLicence), SystemText::NoNeedWearDisguise);
    EXPECT_EQ(man->CheckCostumeError(KnightLicence), SystemText::CannotWearCostume);
    EXPECT_EQ(man->CheckCostumeError(Plain), std::nullopt);
    // Taken back so that this citizen can serve again for the closed desk at the end.
    man->clrHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::ResignationNotices));

    auto priest = Adult("Pat");
    // Membership of the temple alone makes this citizen hold an important position.
    priest->SetCompany(Group::Temple);
    EXPECT_EQ(priest->CheckCostumeError(PeopleLicence), SystemText::CostumePeopleError2);

    // A fighter of the dragon cup before it has a winner; its winner from the final to the dragon.
    auto fighter = Adult("Uli");
    fighter->SetCompany(Group::Knight);
    DragonDropCup& cup = *WorldData::Companys()->DDCup;
    // Being listed in the cup's gamble is what counts as taking part.
    cup.Gamble()->listInfo.push_back({ManID(fighter->ManId()), 0});
    EXPECT_EQ(fighter->CheckCostumeError(PeopleLicence), SystemText::CostumePeopleError1);
    // Naming a winner in the last schedule ends the entry rule, and at this date the winner rule
    // does not apply yet, so the answer turns to no objection.
    cup.Schedules().back().win = ManID(fighter->ManId());
    ASSERT_EQ(cup.TournamentWinner(), fighter);
    EXPECT_EQ(fighter->CheckCostumeError(PeopleLicence), std::nullopt) << "the cup has its winner";
    // The winner is the same; only the date moves, into the stretch in which the winner may not
    // resign.
    SetClock(GameDate(GameDate::BeginYear + 1, 18, GameDate::Hour::Morning, GameDate::Koku::First).Value());
    EXPECT_EQ(fighter->CheckCostumeError(PeopleLicence), SystemText::CostumeDDWinnerError);
    EXPECT_EQ(fighter->CheckCostumeError(KnightLicence), std::nullopt) << "only the People licence is refused";

    // Days count from 0, so 27 is day 28. The clock goes back to the first year, and the citizen
    // asked holds no position and is not in the cup, which leaves the closed desk as the reason.
    SetClock(GameDate(GameDate::BeginYear, 27, GameDate::Hour::Morning, GameDate::Koku::First).Value());
    EXPECT_EQ(man->CheckCostumeError(PeopleLicence), SystemText::CostumePeopleError3) << "day 28: the desk is closed";
}

// ---- Accessories ----

TEST_F(HumanDataCostumeTest, GlassesThePlayerGaveComeBackWhenTheCitizenChangesThem)
{
    auto player = Player();
    auto man = Adult("Mo");
    player->AddItem(Glasses, 1);
    // The player is the giver, so its bag loses the glasses; the marker is set afterwards, as for
    // costumes.
    ASSERT_TRUE(man->SetAccessory(player.get(), AccessoryType::Glass, Glasses, true));
    EXPECT_EQ(player->CountItem(Glasses), 0);
    man->SetIsGaveGlass(true);

    man->AddItem(Glasses2, 1);
    // The citizen uses its own second pair, so the first pair takes the path for returning a gift.
    ASSERT_TRUE(man->SetAccessory(AccessoryType::Glass, Glasses2, true));
    EXPECT_EQ(player->CountItem(Glasses), 1) << "the player's gift returns";
    EXPECT_FALSE(man->IsGaveGlass());
    EXPECT_EQ(man->CountItem(Glasses2), 0);

    // Glasses that were not a gift vanish.
    man->AddItem(Glasses, 1);
    // The marker was cleared by the change before, so the second pair now goes into no bag.
    ASSERT_TRUE(man->SetAccessory(AccessoryType::Glass, Glasses, true));
    EXPECT_EQ(player->CountItem(Glasses2), 0);
    EXPECT_EQ(man->CountItem(Glasses2), 0);
}

TEST_F(HumanDataCostumeTest, ThePlayersOwnAccessoriesComeBackInSlotOrder)
{
    auto player = Player();
    // Put on in an order unlike that of the slots, so the order found at the end cannot come from
    // the order of dressing.
    for (uint32_t item : {Hip, Head, Glasses, Shoulder}) {
        player->AddItem(item, 1);
        ASSERT_TRUE(player->SetAccessory(item, true)) << item;
    }

    // Wearing the same glasses again: one leaves the bag, one comes back.
    player->AddItem(Glasses2, 1);
    ASSERT_TRUE(player->SetAccessory(AccessoryType::Glass, Glasses2, true));
    EXPECT_EQ(player->CountItem(Glasses), 1);
    ASSERT_TRUE(player->SetAccessory(AccessoryType::Glass, Glasses, true));
    EXPECT_EQ(player->CountItem(Glasses2), 1);
    // The first pair is worn and the bag holds none of it. Adding one makes 1, wearing it takes
    // that one away and the replaced pair brings it back to 1.
    player->AddItem(Glasses, 1);
    ASSERT_TRUE(player->SetAccessory(AccessoryType::Glass, Glasses, true));
    EXPECT_EQ(player->CountItem(Glasses), 1) << "the bag is unchanged";

    // Empties the bag, so the list read below holds just the pieces that come off, in the order
    // they arrive.
    HumanDataTestAccess::bagItems(*player).reset();
    player->RefreshBagCache(false);
    player->RemoveAccessoryAll();
    std::vector<uint32_t> order;
    for (const auto& [id, count] : *player->BagItems()) {
        order.push_back(id);
    }
    // The slot order is glass, shoulder, head, hip, which differs from the order of dressing.
    EXPECT_EQ(order, (std::vector<uint32_t>{Glasses, Shoulder, Head, Hip}));
    for (AccessoryType type : AccessoryTypeExt::Types) {
        EXPECT_EQ(player->GetCurrentAccessory(type), 0u);
    }
}

TEST_F(HumanDataCostumeTest, SetAccessoryByItemNeedsAnAccessoryRowThatNamesASlot)
{
    auto man = Adult("Sam");
    man->AddItem(Plain, 1);
    EXPECT_FALSE(man->SetAccessory(Plain, true)) << "a costume is no accessory";
    EXPECT_EQ(man->CountItem(Plain), 1);
    // This call names the slot itself and so skips the item check; the slot refuses the costume,
    // and since it is not worn the bag keeps it.
    EXPECT_FALSE(man->SetAccessory(AccessoryType::Head, Plain, true)) << "nothing worn, nothing taken";
    EXPECT_EQ(man->CountItem(Plain), 1);
    EXPECT_FALSE(man->SetAccessory(999, true)) << "an unknown item";
    man->AddItem(Head, 1);
    ASSERT_TRUE(man->SetAccessory(Head, true));
    EXPECT_EQ(man->GetCurrentAccessory(AccessoryType::Head), Head);
    // The model name ends in 4 because Head is the fourth accessory item and so points to row 4.
    EXPECT_EQ(man->AccessoryModelName(AccessoryType::Head), "acc_4");
}

TEST_F(HumanDataCostumeTest, RetrieveAccessoryTakesOffOnlyThePlayersGift)
{
    auto player = Player();
    auto man = Adult("Rae");
    man->AddItem(Hip, 1);
    ASSERT_TRUE(man->SetAccessory(AccessoryType::Hip, Hip, true));
    // No gift marker is set, so the call does nothing.
    man->retrieveAccessory(AccessoryType::Hip);
    EXPECT_EQ(man->GetCurrentAccessory(AccessoryType::Hip), Hip) << "its own accessory stays";

    player->AddItem(Head, 1);
    ASSERT_TRUE(man->SetAccessory(player.get(), AccessoryType::Head, Head, true));
    man->SetIsGaveHead(true);
    // Now the marker is set: the piece comes off, returns to the player's bag, and the marker is
    // cleared with it.
    man->retrieveAccessory(AccessoryType::Head);
    EXPECT_EQ(man->GetCurrentAccessory(AccessoryType::Head), 0u);
    EXPECT_EQ(player->CountItem(Head), 1);
    EXPECT_FALSE(man->IsGaveHead());
}

} // namespace
} // namespace kingdom::human_data_costume_test
