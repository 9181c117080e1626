// Tests of a fighter: its numbers and formulas, the usable skills and the combo builder, and the attack flow played through a stand-in screen.
#include "battle/BattleMember.h"

#include <gtest/gtest.h>

#include "battle/BattleTestKit.h"
#include "battle/MatchData.h"
#include "economy/ItemData.h"
#include "master/MasterItem.h"

namespace kingdom::battle_member_test {
namespace {

using testing::StandInScreen;

// Tests on this fixture compare exact integers, so the kit's parameter values, HP and skill rows
// are part of each expected number. Changing a kit default, such as the parameter value 100 or the
// 200 HP, changes the figures here too.
class BattleMemberTest : public testing::BattleTest {};

// Both fighters carry 100 in each parameter, yet the human gets 24 CP and the monster 10. The gap
// between the two is the human floor.
TEST_F(BattleMemberTest, MaxCPHasAHumanFloor)
{
    auto battle = NewBattle();
    auto human = Join(*battle, *Knight("K"), 0);
    auto monster = Join(*battle, *Monster(), 4);
    EXPECT_EQ(human->MaxCP(), 24);
    EXPECT_EQ(monster->MaxCP(), 10);
    EXPECT_EQ(human->NowCP(), 24) << "a new fighter starts with full CP";
    EXPECT_EQ(human->RecoveryCP(), 0) << "full CP recovers nothing";
    human->SetNowCP(4);
    // RecoveryCP both applies the gain and returns it: 75 % of the maximum is 18, and 4 + 18 = 22
    // stays below 24, so nothing is cut off.
    EXPECT_EQ(human->RecoveryCP(), 18) << "75 % of 24";
    EXPECT_EQ(human->NowCP(), 22);
}

// Above 270 a parameter point counts half, and above 300 a tenth: 300 becomes 270 + 30 / 2 = 285,
// and 384 becomes 285 + 84 / 10 = 293.4. The three expected powers truncate to 5, 6 and 6.
TEST_F(BattleMemberTest, TheParameterBendsAt270And300)
{
    // With E 10, no weapon (W 1), no bonus and no random term: power = q * q * 11.
    struct Case {
        uint16_t p;
        float q;
    };
    for (const Case c : {Case{270, 270.0f / 384.0f}, Case{300, 285.0f / 384.0f}, Case{384, 293.4f / 384.0f}}) {
        auto battle = NewBattle();
        auto mob = Monster({1}, c.p);
        auto m = Join(*battle, *mob, 4);
        const float expected = 1.0f * c.q * c.q * (10.0f + 1.0f + 0.0f);
        EXPECT_EQ(m->getAttackPower(SkillData(1, SkillSlot::Skill_1, 0), 0), static_cast<int32_t>(expected)) << c.p;
        // The bend belongs to the power formula. This getter still reports the unbent parameter,
        // limited to 384 as the 500 case below shows.
        EXPECT_EQ(m->getSkillAttributeParam(SkillAttribute::Slash), c.p);
    }
    auto battle = NewBattle();
    auto m = Join(*battle, *Monster({1}, 500), 4);
    EXPECT_EQ(m->getSkillAttributeParam(SkillAttribute::Slash), 384) << "clamped";
    EXPECT_EQ(m->getAttackPower(SkillData::None(), 0), 0);
}

TEST_F(BattleMemberTest, HealingAndDamage)
{
    auto battle = NewBattle();
    auto m = Join(*battle, *Knight("K"), 0, 200);
    m->SetNowHP(20);
    // Heal is overloaded: a float is a share of the maximum HP, an integer a number of points.
    // Here 0.5 of 200 adds 100 to the 20 left, while the 30 below adds just 30. The literal's type
    // decides which one runs.
    EXPECT_EQ(m->Heal(0.5f), 100);
    EXPECT_EQ(m->NowHP(), 120);
    EXPECT_EQ(m->Heal(30), 30);
    EXPECT_EQ(m->Heal(0), 0);
    EXPECT_EQ(m->Damage(0), 1) << "every hit does at least 1";
    m->SetNowHP(0);
    EXPECT_EQ(m->Heal(30), 0) << "the dead are not healed";
    EXPECT_EQ(m->NowHP(), 0);
}

TEST_F(BattleMemberTest, AWeakHitStillDoesTheParameterTerm)
{
    auto battle = NewBattle();
    // With 500 HP the whole hit fits, so the HP left confirms the returned figure: 500 - 12 = 488.
    // The parameter term is 2.5 before it truncates to 2.
    auto m = Join(*battle, *Monster({1}, 100), 4, 500);
    // Defence: 100 / 384 * (0 + 1) truncates to 0; base = 10 - 0 = 10; term = 10 * 25 / 100 = 2.
    EXPECT_EQ(m->Damage(10, SkillAttribute::None, 0), 12);
    EXPECT_EQ(m->NowHP(), 488);
}

// The stored experience is scaled by the share of enemies that did not escape: 90 * 2 / 3 = 60
// after one of three has fled, and 0 once all three have.
TEST_F(BattleMemberTest, ExperienceShrinksWithEscapedEnemies)
{
    auto battle = NewBattle();
    auto m = Join(*battle, *Knight("K"), 0);
    std::vector<std::shared_ptr<BattleMember>> enemies;
    for (int l : {3, 4, 5}) {
        // Flee is the one skill these monsters have, so PrepareCombo has nothing else to choose
        // and playing the combo makes the monster escape.
        enemies.push_back(Join(*battle, *Monster({10}), l));
    }
    m->SetParamExp(AnimalData::ParamCode::Agility, 90);
    EXPECT_EQ(m->GetParamExp(AnimalData::ParamCode::Agility), 90);
    StandInScreen screen;
    enemies[0]->PrepareCombo(true);
    ASSERT_TRUE(screen.PlayCombo(*enemies[0]));
    ASSERT_TRUE(enemies[0]->IsEscape());
    EXPECT_EQ(m->GetParamExp(AnimalData::ParamCode::Agility), 60);
    for (int i : {1, 2}) {
        enemies[i]->PrepareCombo(true);
        ASSERT_TRUE(screen.PlayCombo(*enemies[i]));
    }
    EXPECT_EQ(m->GetParamExp(AnimalData::ParamCode::Agility), 0);
}

// The amulet's effect value is a percentage of HP: 150 becomes 180 with a value of 20. The arena
// battle at the end takes the same person, still holding the amulet, and keeps the plain 150.
TEST_F(BattleMemberTest, AnAmuletRaisesHPOutsideTheArena)
{
    Master::AddItemRecord(*MasterItem::FromJson({{"item_id", "600"}, {"type", "Amulet"}, {"attribute", "Bag"}, {"effect_value", "20"}}));
    auto knight = Knight("K");
    knight->AddItem(600, 1);
    // AddItem leaves the amulet among the belongings; SelectAmulet puts it in the hand. A second
    // call fails while the hand is full, just as a second RemoveHandAmulet fails once it is empty.
    ASSERT_TRUE(knight->SelectAmulet());
    EXPECT_FALSE(knight->SelectAmulet()) << "one is already in the hand";
    auto battle = NewBattle();
    auto m = Join(*battle, *knight, 0, 150);
    EXPECT_EQ(m->MaxHP(), 180);
    EXPECT_EQ(m->NowHP(), 180) << "the amulet's share is added at creation";
    auto arena = NewBattle(MatchData::Group::EventPvp);
    auto a = Join(*arena, *Knight("A2"), 0, 150);
    auto k2 = arena->AddMember(knight->AnimalId(), 150, 150, 0, 0, 100, 100, 100, 1);
    EXPECT_EQ(k2->MaxHP(), 150);
    EXPECT_EQ(a->MaxHP(), 150);
    EXPECT_TRUE(knight->RemoveHandAmulet());
    EXPECT_FALSE(knight->RemoveHandAmulet());
}

TEST_F(BattleMemberTest, JudgementChancesAreCappedAt90Percent)
{
    // A dodge step of value 5 would be certain; a certain counter likewise: both stop at 0.9.
    auto battle = NewBattle();
    auto defender = Join(*battle, *Knight("D", {1}), 0);
    auto attacker = Join(*battle, *Monster({1}), 3);
    ASSERT_TRUE(attacker->AddCombo(SkillData(1, SkillSlot::Skill_1, 0)));
    // This row goes straight to Master and not through the fixture's own helper, so it has to give
    // its level_max itself. It must be registered before Equip, which builds a SkillData from the
    // id to choose the slot.
    Master::AddSkillRecord(testing::SkillRow({{"id", "11"}, {"type", "Dodge"}, {"cost", "0"}, {"level_max", "1"},
                                              {"range", "LongSingle"}, {"effect_value", "5"}}));
    testing::BattleTest::Equip(*defender->Data(), {11});
    defender->Reset(false);
    ASSERT_TRUE(defender->AddCombo(SkillData(11, SkillSlot::Skill_1, 0)));
    int dodged = 0;
    // The fixed seed makes the 2000 draws repeatable.
    engine::Random::InitState(3);
    for (int i = 0; i < 2000; ++i) {
        dodged += defender->JudgeDodgeAttack(*attacker) ? 1 : 0;
    }
    // At a chance of 0.9 about 1800 of the 2000 draws succeed, with a standard deviation near 13,
    // so the band of 100 either way is wide. Without the cap the count would be 2000 and break the
    // upper bound.
    EXPECT_GT(dodged, 1700);
    EXPECT_LT(dodged, 1900);
}

// ---- Skills and combos ----

TEST_F(BattleMemberTest, AWeaponSkillNeedsItsWeapon)
{
    auto knight = Knight("K", {9});
    // Weapon 50 is the kit's Slash weapon, which is the attribute skill 9 asks for.
    AnimalDataTestAccess::SetEquipWeapon(*knight, WeaponData(50, 0, 1));
    auto battle = NewBattle();
    auto m = Join(*battle, *knight, 0);
    EXPECT_TRUE(m->IsAvailableSkill(SkillData(9, SkillSlot::Skill_1, 0)));
    EXPECT_FALSE(m->IsAvailableSkill(SkillData(6, SkillSlot::Skill_1, 0))) << "a Blow skill with a Slash weapon";
    EXPECT_FALSE(m->IsAvailableSkill(SkillData(1, SkillSlot::Skill_2, 0))) << "nothing set in that slot";
}

TEST_F(BattleMemberTest, RowsLimitTheRange)
{
    auto battle = NewBattle();
    // Location 10 is in a back row. The monster has 10 CP, enough for Cut at 6 and exactly enough
    // for Sweep at 10, so the different answers come from the range and not from the cost.
    auto back = Join(*battle, *Monster({1, 5}), 10);
    EXPECT_FALSE(back->IsAvailableSkill(SkillData(1, SkillSlot::Skill_1, 0)));
    EXPECT_TRUE(back->IsAvailableSkill(SkillData(5, SkillSlot::Skill_2, 0)));
}

// The 24 CP of a value-100 human pay for exactly four Cuts at 6. Removing a step gives its cost
// back, and an index past the end, like 7, changes nothing.
TEST_F(BattleMemberTest, ComboListPaysAndRefunds)
{
    auto battle = NewBattle();
    auto m = Join(*battle, *Knight("K", {1}), 0);
    Join(*battle, *Monster(), 3);
    const SkillData cut(1, SkillSlot::Skill_1, 0);
    EXPECT_TRUE(m->AddCombo(cut));
    EXPECT_TRUE(m->AddCombo(cut));
    EXPECT_TRUE(m->AddCombo(cut));
    EXPECT_TRUE(m->AddCombo(cut));
    EXPECT_EQ(m->NowCP(), 0);
    EXPECT_FALSE(m->AddCombo(cut)) << "nothing left to pay";
    m->RemoveCombo(7);
    EXPECT_EQ(m->ComboCount(), 4);
    m->RemoveCombo(0);
    EXPECT_EQ(m->NowCP(), 6);
    m->SetNowCP(100);
    // Three Cuts are still in the list after the removal. Without clearing them the loop below
    // would reach the limit of five steps after two more.
    m->clearCombo();
    for (int i = 0; i < 5; ++i) {
        // Refilling the CP before each step keeps the cost out of the way, so the refusal after
        // the loop can come from the length of the list alone.
        m->SetNowCP(24);
        EXPECT_TRUE(m->AddCombo(cut));
    }
    m->SetNowCP(24);
    EXPECT_FALSE(m->AddCombo(cut)) << "a sixth step";
    EXPECT_EQ(m->GetComboBonus(0, true), 0);
    EXPECT_EQ(m->GetComboBonus(4, false), 25);
}

// The 24 CP would pay for twelve Blocks at 2 each, but one guard is all the builder adds. Twenty
// seeds check that the random draws do not change this.
TEST_F(BattleMemberTest, AGuardOnlyFighterAddsOneGuard)
{
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        auto battle = NewBattle();
        auto m = Join(*battle, *Knight("K" + std::to_string(seed), {3}), 0);
        Join(*battle, *Monster(), 3);
        m->PrepareCombo(true);
        ASSERT_EQ(m->ComboCount(), 1) << seed;
        EXPECT_EQ(m->ComboList()[0].SkillId(), 3u);
    }
}

TEST_F(BattleMemberTest, ASpecialSkillStandsAloneAndEmptiesSP)
{
    auto battle = NewBattle();
    // The last two arguments are the current and maximum SP, both 10, so the special skill is
    // ready. Equip puts skill 4 in the special slot, and 1 and 3 in the first two normal slots.
    auto m = Join(*battle, *Knight("K", {1, 3, 4}), 0, 200, 10, 10);
    Join(*battle, *Monster(), 3);
    m->PrepareCombo(true);
    ASSERT_EQ(m->ComboCount(), 1);
    EXPECT_EQ(m->ComboList()[0].SkillId(), 4u);
    EXPECT_EQ(m->NowSP(), 0);
    // With the SP spent, the skill is refused until the gauge fills again.
    EXPECT_FALSE(m->IsAvailableSkill(SkillData(4, SkillSlot::SpSkill, 0)));
}

TEST_F(BattleMemberTest, TheFillRepeatsTheCheapestAttackThenUpgradesTheLast)
{
    // A monster with 20 CP, Cut (cost 6) first in the spread order and Smash (cost 8) first in
    // the power order: three Cuts leave 2 CP, and 2 plus the 6 given back pays one Smash.
    auto battle = NewBattle();
    auto mob = Monster({1, 2});
    // Join would pass on the monster's own parameters of 100, which give 10 CP. Calling AddMember
    // directly with 200 gives the 20 CP this example needs.
    auto m = battle->AddMember(mob->AnimalId(), 100, 100, 0, 0, 200, 200, 200, 4);
    Join(*battle, *Knight("K"), 0);
    ASSERT_EQ(m->MaxCP(), 20);
    ASSERT_TRUE(m->makeCombo());
    ASSERT_EQ(m->ComboCount(), 3);
    int cuts = 0;
    int smashes = 0;
    for (const SkillData& s : m->ComboList()) {
        cuts += s.SkillId() == 1 ? 1 : 0;
        smashes += s.SkillId() == 2 ? 1 : 0;
    }
    // Two Cuts and one Smash cost 6 + 6 + 8 = 20, the whole budget, which is why the CP checked
    // below is 0.
    EXPECT_EQ(cuts, 2);
    EXPECT_EQ(smashes, 1);
    EXPECT_EQ(m->NowCP(), 0);
}

// ---- The attack flow ----

class AttackFlowTest : public testing::SkipBattleTest {};

// Skipping shortens the time a step takes but not its hits: the row's count of 3 must still
// produce three cells on the target.
TEST_F(AttackFlowTest, SkippedStepsLandAllTheirHits)
{
    Master::AddSkillRecord(testing::SkillRow({{"id", "12"}, {"type", "Attack"}, {"attribute", "Slash"}, {"cost", "6"},
                                              {"level_max", "1"}, {"range", "ShortSingle"}, {"effect_value", "10"},
                                              {"count", "3"}, {"count_dual", "3"}}));
    auto battle = NewBattle();
    auto m = Join(*battle, *Knight("K", {12}), 0);
    auto target = Join(*battle, *Monster(), 3, 1000);
    ASSERT_TRUE(BattleMember::isAnimationSkip());
    m->initCombo();
    ASSERT_TRUE(m->AddCombo(SkillData(12, SkillSlot::Skill_1, 0)));
    StandInScreen screen;
    // The screen's clock runs on from one combo to the next, so the duration is measured as a
    // difference. It moves in steps of 0.1 s, and the tolerance of 0.11 allows for one step.
    const float start = screen.now;
    ASSERT_TRUE(screen.PlayCombo(*m));
    int hits = 0;
    for (const auto& c : screen.cells) {
        hits += c.who == target->Who() ? 1 : 0;
    }
    EXPECT_EQ(hits, 3);
    EXPECT_LT(target->NowHP(), 1000);
    EXPECT_NEAR(screen.now - start, 0.5f, 0.11f) << "a skipped step takes 0.5 s";
}

// Block is step 0 and Cut step 1. The index staying at 0 and the empty cell list show that the Cut
// is never played.
TEST_F(AttackFlowTest, AGuardStepEndsTheCombo)
{
    auto battle = NewBattle();
    auto m = Join(*battle, *Knight("K", {3, 1}), 0);
    Join(*battle, *Monster(), 3);
    m->initCombo();
    ASSERT_TRUE(m->AddCombo(SkillData(3, SkillSlot::Skill_1, 0)));
    ASSERT_TRUE(m->AddCombo(SkillData(1, SkillSlot::Skill_2, 0)));
    StandInScreen screen;
    ASSERT_TRUE(screen.PlayCombo(*m));
    EXPECT_EQ(m->ComboIndex(), 0);
    EXPECT_TRUE(m->IsGuard()) << "it guards until its next action";
    EXPECT_TRUE(screen.cells.empty());
}

// Both covers hold a Cover step but never play their combos: holding it is enough to step in. When
// two could, the one at the later location takes the hit, and neither the first cover nor the
// target loses HP.
TEST_F(AttackFlowTest, ALaterScapegoatTakesTheHit)
{
    auto battle = NewBattle();
    auto attacker = Join(*battle, *Monster({1}), 3);
    auto target = Join(*battle, *Knight("T"), 0, 500);
    auto first = Join(*battle, *Knight("C1", {7}), 1, 500);
    auto second = Join(*battle, *Knight("C2", {7}), 2, 500);
    for (auto& cover : {first, second}) {
        cover->initCombo();
        ASSERT_TRUE(cover->AddCombo(SkillData(7, SkillSlot::Skill_1, 0)));
    }
    attacker->initCombo();
    ASSERT_TRUE(attacker->AddCombo(SkillData(1, SkillSlot::Skill_1, 0)));
    StandInScreen screen;
    // Draw until the attacker aims at the target and the hit is not dodged.
    for (int seed = 1; seed < 200 && second->NowHP() == 500; ++seed) {
        engine::Random::InitState(seed);
        attacker->initCombo();
        // A Cut costs 6 of the monster's 10 CP, so without a refill the next round could not pay
        // for another one.
        attacker->SetNowCP(10);
        ASSERT_TRUE(attacker->AddCombo(SkillData(1, SkillSlot::Skill_1, 0)));
        ASSERT_TRUE(screen.PlayCombo(*attacker));
    }
    EXPECT_LT(second->NowHP(), 500);
    EXPECT_EQ(first->NowHP(), 500);
    EXPECT_EQ(target->NowHP(), 500);
}

// The defender does not play its combo here, so its guard is set by hand. A counter is a matter of
// chance, and the fixed seed makes its outcome repeatable.
TEST_F(AttackFlowTest, ACounteredAttackerTakesItsOwnAttack)
{
    auto battle = NewBattle();
    auto attacker = Join(*battle, *Monster({1}, 100), 3, 500);
    auto defender = Join(*battle, *Knight("D", {8}, 300), 0, 500);
    defender->initCombo();
    ASSERT_TRUE(defender->AddCombo(SkillData(8, SkillSlot::Skill_1, 0)));
    defender->SetIsGuard(true);
    StandInScreen screen;
    engine::Random::InitState(11);
    attacker->initCombo();
    ASSERT_TRUE(attacker->AddCombo(SkillData(1, SkillSlot::Skill_1, 0)));
    ASSERT_TRUE(screen.PlayCombo(*attacker));
    // Calling back() on an empty vector is undefined, so the test has to stop here if no number
    // was shown.
    ASSERT_FALSE(screen.cells.empty());
    const auto& cell = screen.cells.back();
    EXPECT_EQ(cell.who, attacker->Who());
    EXPECT_EQ(cell.type, BattleScreen::DamageType::Counter);
    EXPECT_LT(attacker->NowHP(), 500);
    EXPECT_EQ(defender->NowHP(), 500);
    EXPECT_EQ(attacker->ComboCount(), 0) << "the counter clears the combo";
}

// The fighters choose their own skills and targets, and the seed makes the whole fight repeatable.
// RunBattle writes the result into the battle before it returns the same value.
TEST_F(AttackFlowTest, ThreeCitizensFightAMonsterGroupToTheEnd)
{
    engine::Random::InitState(5);
    auto battle = NewBattle();
    for (int i = 0; i < 3; ++i) {
        Join(*battle, *Knight("K" + std::to_string(i), {1, 2, 3}, 120), i, 300);
    }
    for (int l : {3, 4, 7}) {
        Join(*battle, *Monster({1, 2}, 60), l, 150);
    }
    StandInScreen screen;
    const BattleData::Result result = screen.RunBattle(*battle);
    EXPECT_EQ(result, BattleData::Result::Win);
    EXPECT_EQ(battle->CurrentResult(), BattleData::Result::Win);
    EXPECT_FALSE(battle->IsAliveEnemy());
}

// Both fighters know only Block, so nobody loses HP and no side can win by a knockout. The limit
// then decides at 300 / 300 against 300 / 300, a tie that RunBattle gives to the allies.
TEST_F(AttackFlowTest, AContestEndsOnTheTurnLimitByHP)
{
    engine::Random::InitState(9);
    auto battle = NewBattle(MatchData::Group::KnightT);
    Join(*battle, *Knight("A", {3}), 0, 300);
    Join(*battle, *Knight("B", {3}), 4, 300);
    StandInScreen screen;
    EXPECT_EQ(screen.RunBattle(*battle), BattleData::Result::Win) << "equal fractions go to the allies";
    // The counter stands at 7 when NextTurn refuses to go on.
    EXPECT_EQ(battle->Turn(), 7);
}

} // namespace
} // namespace kingdom::battle_member_test
