// Tests of a citizen's weapon power-up, the amulet it holds for a fight, the animation layer its weapon asks for and the player's event points outside a job event.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "battle/WeaponData.h"
#include "core/system/GameSystem.h"
#include "economy/ItemData.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/save/SaveInfo.h"

namespace kingdom::human_data_weapon_amulet_test {
namespace {

using Sex = ProfileData::SexCode;
using testing::AddBagItemRow;

// Puts one citizen through weapon power-ups, amulet choice, the weapon's animation layer and event
// points, checking both the returned value and the state left behind. SetUp fills the master
// tables with a sword, its level costs and the bag items before it creates the citizen. The tests
// then arm the citizen or fill its bag and hand themselves, partly through test access classes
// that reach its inner state. Several tests make the citizen the player at some point, because the
// power-up and the amulet calls refuse the player.
constexpr uint32_t StandIn = 3102; // the power-up used when the bag holds none
constexpr uint32_t Sword = 101;    // Slash, one hand, levels 1 to 5 at 100 points a level
// Three of the four amulets share the value 5, so that a tie on value has to be settled by stack
// size and then by id.
constexpr uint32_t Charm5 = 1500;  // amulets: effect value 5, 3, 5, 5
constexpr uint32_t Charm3 = 1501;
constexpr uint32_t Charm5b = 1502;
constexpr uint32_t Charm5c = 1503;
constexpr uint32_t Plain = 1510;

// The tables are reached through static calls to Master and are not held by the fixture, which is
// why both SetUp and TearDown call Initialize.
class WeaponAmuletTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        testing::AddWeaponRow(Sword, "Slash");
        for (int level = 1; level <= 4; ++level) {
            // One row for each step from level 1 to 4, so the top level 5 is reached at 4 x 100 =
            // 400 points, the figure the maximum-level case relies on.
            ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Exp,
                                              {{"id", "1"}, {"level", std::to_string(level)}, {"next_exp", "100"}}));
        }
        // The fraction .9 tells truncation (40) from rounding (41).
        AddBagItemRow(StandIn, {{"type", "Powerup"}, {"effect_value", "40.9"}, {"point_type", "Cost"}, {"point", "30"}});
        AddBagItemRow(Charm5, {{"type", "Amulet"}, {"effect_value", "5"}});
        AddBagItemRow(Charm3, {{"type", "Amulet"}, {"effect_value", "3"}});
        AddBagItemRow(Charm5b, {{"type", "Amulet"}, {"effect_value", "5"}});
        AddBagItemRow(Charm5c, {{"type", "Amulet"}, {"effect_value", "5"}});
        // A row without a type serves as the item that is no amulet.
        AddBagItemRow(Plain, {});
        man = testing::AddKingdomCitizen("Ada", 20, Sex::Male);
    }
    void TearDown() override
    {
        Master::Initialize();
        WorldFixture::TearDown();
    }

    // Replaces the weapon directly, so a case can start from any experience, the second argument
    // of WeaponData.
    void Arm(HumanData& who, const WeaponData& weapon) { AnimalDataTestAccess::SetEquipWeapon(who, weapon); }

    std::shared_ptr<HumanData> man;
};

// The steps build on each other: experience runs 0, 40, 52 and money 100, 70, 70 before the
// refusals begin.
TEST_F(WeaponAmuletTest, AnEmptyBagPowersUpWithTheStandInAndPaysItsCost)
{
    Arm(*man, WeaponData(Sword, 0, 0));
    man->SetMoney(100);
    ASSERT_TRUE(man->PowerupWeaponNPC());
    EXPECT_EQ(man->EquipWeapon().Exp(), 40) << "the effect value truncated";
    EXPECT_EQ(man->Money(), 70);
    EXPECT_EQ(man->CountItem(StandIn), 0) << "the stand-in is not put into the bag";

    // Power-up stacks of the bag stay there; only those of the Cost type are paid.
    AddBagItemRow(3110, {{"type", "Powerup"}, {"effect_value", "12.5"}, {"point_type", "Explore"}, {"point", "9"}});
    // Two are added so that using up even one would show in the count.
    man->AddItem(3110, 2);
    ASSERT_TRUE(man->PowerupWeaponNPC());
    // The gain is cut on its own: 40 + 12 = 52. Carrying the fractions along would give 40.9 +
    // 12.5 = 53.4, shown as 53.
    EXPECT_EQ(man->EquipWeapon().Exp(), 52);
    EXPECT_EQ(man->Money(), 70);
    EXPECT_EQ(man->CountItem(3110), 2);

    // Nothing for a weapon at its maximum level, for a citizen without weapon or for the player.
    Arm(*man, WeaponData(Sword, 400, 0));
    ASSERT_TRUE(man->EquipWeapon().IsLevelMax());
    // The bag still holds two power-ups here, so the refusal comes from the weapon's level and not
    // from a lack of items.
    EXPECT_FALSE(man->PowerupWeaponNPC());
    EXPECT_EQ(man->EquipWeapon().Exp(), 400);
    Arm(*man, WeaponData::None());
    EXPECT_FALSE(man->PowerupWeaponNPC());
    Arm(*man, WeaponData(Sword, 0, 0));
    // Comes last because the player is refused whatever the weapon. The fresh sword with 0 points
    // leaves the player's id as the only reason to refuse.
    Info().SetPlayerId(man->ManId());
    EXPECT_FALSE(man->PowerupWeaponNPC());
    EXPECT_EQ(man->EquipWeapon().Exp(), 0);
    EXPECT_EQ(man->Money(), 70);
}

TEST_F(WeaponAmuletTest, TheAmuletWithTheLargestValueThenStackThenIdTakesTheHand)
{
    const struct {
        std::vector<std::pair<uint32_t, int32_t>> bag;
        uint32_t held;
    } cases[] = {
        // Each winner comes later in the bag than the id order or the stack alone would pick.
        {{{Charm3, 9}, {Charm5, 1}}, Charm5},            // the larger effect value
        {{{Charm5b, 2}, {Charm5, 3}}, Charm5},           // equal values: the larger stack
        {{{Charm5, 2}, {Charm5b, 2}, {Charm5c, 2}}, Charm5c}, // equal stacks: the larger id
    };
    for (const auto& c : cases) {
        // Stacks left from the case before would add to the counts and could change the winner.
        HumanDataTestAccess::bagItems(*man).reset();
        // The hand still holds the last winner, and SelectAmulet gives false while an amulet is
        // held.
        man->RemoveHandItem(false);
        // Lies in the bag ahead of the amulets, so the choice has to pass over an item of another
        // kind.
        man->AddItem(Plain, 1);
        for (const auto& [id, count] : c.bag) {
            man->AddItem(id, count);
        }
        EXPECT_TRUE(man->SelectAmulet()) << c.held;
        EXPECT_EQ(man->HandItemId(), c.held);
        EXPECT_FALSE(man->SelectAmulet()) << "the hand already holds an amulet";
        EXPECT_EQ(man->HandItemId(), c.held);
    }
    HumanDataTestAccess::bagItems(*man).reset();
    man->RemoveHandItem(false);
    man->AddItem(Plain, 1);
    EXPECT_FALSE(man->SelectAmulet()) << "no amulet in the bag";
}

TEST_F(WeaponAmuletTest, OnlyAnAmuletHandIsEmptiedAndThePlayerIsLeftAlone)
{
    man->AddItem(Plain, 1);
    ASSERT_TRUE(man->SetHandItem(Plain, false));
    EXPECT_FALSE(man->RemoveHandAmulet());
    EXPECT_EQ(man->HandItemId(), Plain);
    man->AddItem(Charm3, 1);
    // Takes the place of the plain item in the hand, so the same call that refused before now has
    // an amulet to remove.
    ASSERT_TRUE(man->SetHandItem(Charm3, false));
    EXPECT_TRUE(man->RemoveHandAmulet());
    EXPECT_EQ(man->HandItemId(), 0u);
    EXPECT_FALSE(man->RemoveHandAmulet());

    Info().SetPlayerId(man->ManId());
    // The hand is empty at this point, so a held amulet cannot be the cause of the refusal.
    EXPECT_FALSE(man->SelectAmulet());
    ASSERT_TRUE(man->SetHandItem(Charm3, false));
    EXPECT_FALSE(man->RemoveHandAmulet());
    EXPECT_EQ(man->HandItemId(), Charm3);
}

// In the table the layer is the attribute's place (Slash 1, Blow 2, Shoot 3) plus 3 for TwoHand or
// 6 for DuelWield: Blow with TwoHand gives 2 + 3 = 5. None on either side gives 0.
TEST_F(WeaponAmuletTest, TheWeaponLayerFollowsAttributeAndStance)
{
    EXPECT_EQ(man->WeaponLayer(), 0) << "no weapon";
    const struct {
        const char* attribute;
        const char* stance;
        int32_t layer;
    } cases[] = {
        {"Slash", "OneHand", 1}, {"Blow", "OneHand", 2},   {"Shoot", "OneHand", 3},
        {"Slash", "TwoHand", 4}, {"Blow", "TwoHand", 5},   {"Shoot", "TwoHand", 6},
        {"Slash", "DuelWield", 7}, {"Blow", "DuelWield", 8}, {"Shoot", "DuelWield", 9},
        {"Slash", "None", 0},    {"None", "OneHand", 0},
    };
    // Each case gets a row under its own id, 200 to 210, clear of the sword's 101.
    uint32_t id = 200;
    for (const auto& c : cases) {
        testing::AddWeaponRow(id, c.attribute, c.stance);
        Arm(*man, WeaponData(id, 0, 0));
        EXPECT_EQ(man->WeaponLayer(), c.layer) << c.attribute << " " << c.stance;
        ++id;
    }
}

TEST_F(WeaponAmuletTest, EventPointsOutsideAJobEventAreRefusedAndNotStored)
{
    Info().SetPlayerId(man->ManId());
    // The points are read through GameSystem and not from the citizen, so the test compares with
    // the value found at the start instead of assuming 0.
    const int32_t before = GameSystem::LoadLocalEventPoint();
    EXPECT_FALSE(man->AddEventPoint(25)) << "no event runs";
    EXPECT_EQ(GameSystem::LoadLocalEventPoint(), before);
    auto other = testing::AddKingdomCitizen("Bea", 20, Sex::Female);
    EXPECT_FALSE(other->AddEventPoint(25)) << "not the player";
    EXPECT_FALSE(man->AddEventPoint(0));
    EXPECT_EQ(GameSystem::LoadLocalEventPoint(), before);
}

} // namespace
} // namespace kingdom::human_data_weapon_amulet_test
