// Tests of a citizen's use of items by their type, what a shown citizen's use plays, the smell with its happiness and achievement, and the toys.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/media/AudioSystem.h"
#include "core/system/GameSystem.h"
#include "economy/ItemData.h"
#include "field/Zone.h"
#include "field/actors/Human.h"
#include "master/Master.h"
#include "master/MasterFood.h"
#include "behaviour/ActionData.h"
#include "people/looks/CostumeData.h"
#include "people/profile/FatigueData.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/PersonalityData.h"
#include "server/account/AccountData.h"
#include "platform/engine/GameObject.h"
#include "society/HappyData.h"
#include "testing/GameFixture.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"
#include "testing/AnimalTestAccess.h"

namespace kingdom::human_data_use_test {
namespace {

using Access = HumanDataTestAccess;
using Sex = ProfileData::SexCode;
using Smell = HumanData::Smell;
using testing::AddAccessoryRow;
using testing::AddBagItemRow;
using testing::AddCostumeItemRow;
using testing::AddCostumeRow;

// Item ids of the test table.
constexpr uint32_t Perfume = 1100;     // charm 6
constexpr uint32_t Barber = 1101;
constexpr uint32_t Dye3 = 1102;        // hair colour 3
constexpr uint32_t Dye0 = 1103;        // the original colour; white for the old
constexpr uint32_t Bait = 1104;
constexpr uint32_t Speed = 1105;
constexpr uint32_t Recovery = 1106;    // fatigue 4
constexpr uint32_t Skip = 1107;        // two skips
constexpr uint32_t Summons = 1108;     // 1.5 minutes of boost
constexpr uint32_t NoSummons = 1109;   // no boost time
constexpr uint32_t Picnic = 1110;
constexpr uint32_t Character = 1111;   // a personality item
constexpr uint32_t Glasses = 1112;     // accessory row 1, glasses
constexpr uint32_t Costume = 1113;     // costume rows 50 / 51
constexpr uint32_t CharacterSlot = 4020;
// Its row gets no type in SetUp: UseItem knows the deodorant by its id, so this number has to
// match the label in the code.
constexpr uint32_t Deodorant = 2210;
constexpr uint32_t LadaPooh = 961;
constexpr uint32_t BabyMilk = 4300;
constexpr uint32_t ToyA = 4301;
constexpr uint32_t Lunch = 1114;
constexpr uint32_t Plain = 1200;       // plain bag items 1200 .. 1219

// A small kingdom whose play has begun, with the item rows above.
class HumanDataUseTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // The tables are initialised before the rows go in, and once more in TearDown after the
        // test has used them.
        Master::Initialize();
        CostumeData::ResetResource();
        // The fraction is deliberate: the perfume test expects a charm of 6, which shows that the
        // value is cut and not rounded to 7.
        AddBagItemRow(Perfume, {{"type", "Perfume"}, {"effect_value", "6.7"}});
        AddBagItemRow(Barber, {{"type", "Barber"}});
        AddBagItemRow(Dye3, {{"type", "Dye"}, {"effect_value", "3"}});
        AddBagItemRow(Dye0, {{"type", "Dye"}, {"effect_value", "0"}});
        AddBagItemRow(Bait, {{"type", "FishingBait"}});
        AddBagItemRow(Speed, {{"type", "MoveSpeed"}});
        AddBagItemRow(Recovery, {{"type", "FatigueRecovery"}, {"effect_value", "4"}});
        AddBagItemRow(Skip, {{"type", "Skip"}, {"effect_value", "2"}});
        AddBagItemRow(Summons, {{"type", "Summons"}, {"effect_value", "1.5"}});
        AddBagItemRow(NoSummons, {{"type", "Summons"}, {"effect_value", "0"}});
        AddBagItemRow(Picnic, {{"type", "Picnic"}});
        AddBagItemRow(Character, {{"type", "Personality"}});
        AddBagItemRow(Glasses, {{"type", "Accessory"}, {"effect_value", "1"}});
        AddAccessoryRow(1, "Glass");
        // One item names two costume rows, the male one first and the female one second, so the
        // same item can dress either sex.
        AddCostumeItemRow(Costume, 50, 51);
        AddCostumeRow(50, "AdultMale");
        AddCostumeRow(51, "AdultFemale");
        AddBagItemRow(CharacterSlot, {{"type", "CharacterSlot"}, {"effect_value", "1"}});
        AddBagItemRow(Deodorant, {});
        AddBagItemRow(LadaPooh, {});
        AddBagItemRow(BabyMilk, {});
        AddBagItemRow(ToyA, {{"type", "Toy"}});
        // The flag, not a type, makes this row a lunch and sends it to EatItem.
        AddBagItemRow(Lunch, {{"flags", "8"}});
        for (uint32_t id = Plain; id < Plain + 20; ++id) {
            AddBagItemRow(id, {});
        }
        Info().Today()->Set(GameDate::beginDateValue, 0.0f);
        AnimalData::ResetClassState();
        // Made last, when the tables, the date and the class state are ready. This citizen is not
        // the player, which many of the refusals below depend on.
        man = testing::AddKingdomCitizen("Ada", 20, Sex::Male);
    }

    void TearDown() override
    {
        // A summons sets a boost time in the shared world data; clearing it here keeps it from the
        // next test.
        WorldData::InitBoostCom(std::nullopt);
        CostumeData::ResetResource();
        Master::Initialize();
        WorldFixture::TearDown();
    }

    // Makes a second citizen and records her id as the player's. Tests that never call this have
    // no player among the citizens they made.
    std::shared_ptr<HumanData> Player()
    {
        std::shared_ptr<HumanData> pc = testing::AddKingdomCitizen("Pia", 20, Sex::Female);
        Info().SetPlayerId(pc->ManId());
        return pc;
    }
    // An item that is not in the bag counts as 0, so a stack used up and one never held read the
    // same.
    static int32_t Held(const HumanData& who, uint32_t item) { return who.FindBagItem(item).count; }
    static bool Completed(AchievementData::Kind kind) { return WorldData::Achievement()->IsCompleted(kind); }

    std::shared_ptr<HumanData> man;
};

// One IncPerfume brings the smell to Good beforehand, so the three perfumes go to Bad, to Hell,
// and stay at Hell. The last one is still spent, because the Perfume case answers true whatever
// the smell does.
TEST_F(HumanDataUseTest, PerfumeRaisesTheSmellToHellAndEachOneIsUsedUp)
{
    man->IncPerfume();
    man->AddItem(Perfume, 3);
    EXPECT_TRUE(man->UseItem(Perfume, false));
    EXPECT_EQ(man->MySmell(), Smell::Bad);
    EXPECT_TRUE(man->IsStinking());
    EXPECT_TRUE(man->UseItem(Perfume, false));
    EXPECT_EQ(man->MySmell(), Smell::Hell);
    EXPECT_TRUE(man->UseItem(Perfume, false)) << "used up even at Hell";
    EXPECT_EQ(man->MySmell(), Smell::Hell);
    EXPECT_EQ(Held(*man, Perfume), 0);
    EXPECT_EQ(Info().PcCharmBoostTime(), 0) << "only the player's perfume charms";

    std::shared_ptr<HumanData> player = Player();
    player->AddItem(Perfume, 1);
    EXPECT_TRUE(player->UseItem(Perfume, false));
    EXPECT_EQ(player->MySmell(), Smell::Good);
    // The row says 6.7 and the boost is a whole 6.
    EXPECT_EQ(Info().PcCharmBoostValue(), 6) << "the effect value cut toward zero";
    EXPECT_EQ(Info().PcCharmBoostTime(), 4);
}

TEST_F(HumanDataUseTest, TheBarberRestylesOnlyOtherCitizensAndOnlyWhenTheStyleChanges)
{
    std::shared_ptr<HumanData> player = Player();
    player->AddItem(Barber, 1);
    const int32_t playerStyle = player->Appearance()->HairStyle();
    // The general check lets the player use the item, so the refusal on the next line comes from
    // the Barber case itself, and the item stays in the bag.
    EXPECT_TRUE(player->IsUseItem(Barber, true));
    EXPECT_FALSE(player->UseItem(Barber, false));
    EXPECT_EQ(Held(*player, Barber), 1);
    EXPECT_EQ(player->Appearance()->HairStyle(), playerStyle);

    // Sixty items for forty tries, so a failure can never mean that the bag ran out.
    man->AddItem(Barber, 60);
    int32_t changed = 0;
    int32_t kept = 0;
    for (int32_t i = 0; i < 40; ++i) {
        const int32_t before = man->Appearance()->HairStyle();
        const int32_t held = Held(*man, Barber);
        const bool used = man->UseItem(Barber, false);
        const int32_t after = man->Appearance()->HairStyle();
        EXPECT_GE(after, 0);
        EXPECT_LE(after, 7);
        // Success and a changed style must go together, and the bag loses an item in just those
        // cases. With eight even draws about 5 of the 40 would hit the present style, so both
        // outcomes are expected to turn up.
        EXPECT_EQ(used, after != before);
        EXPECT_EQ(Held(*man, Barber), used ? held - 1 : held);
        (used ? changed : kept) += 1;
    }
    EXPECT_GT(changed, 0);
    EXPECT_GT(kept, 0) << "a draw of the same style fails and keeps the item";
}

TEST_F(HumanDataUseTest, DyesChangeTheColourAndAnOldCitizensPlainDyeTurnsItWhite)
{
    // Two dyes, so that the refused second use has one left to keep.
    man->AddItem(Dye3, 2);
    EXPECT_TRUE(man->UseItem(Dye3, false));
    EXPECT_EQ(man->CustomHairColor(), 3);
    EXPECT_FALSE(man->IsUseItem(Dye3, true)) << "the colour it already has";
    EXPECT_FALSE(man->UseItem(Dye3, false));
    EXPECT_EQ(Held(*man, Dye3), 1);

    std::shared_ptr<HumanData> old = testing::AddKingdomCitizen("Gus", ProfileData::AgeOld + 2, Sex::Male);
    // The old citizen must start from some other colour, or reading 0 after the plain dye would
    // prove nothing.
    ASSERT_NE(old->CustomHairColor(), 0);
    old->AddItem(Dye0, 1);
    EXPECT_TRUE(old->UseItem(Dye0, false));
    EXPECT_EQ(old->CustomHairColor(), 0);
    EXPECT_EQ(Held(*old, Dye0), 0);
}

TEST_F(HumanDataUseTest, WornItemsLeaveTheBagOnceAndBaitAndSpeedItemsStay)
{
    man->AddItem(Glasses, 2);
    EXPECT_TRUE(man->UseItem(Glasses, false));
    // Two were held and one is left: the piece now worn has gone from the bag once, not twice.
    EXPECT_EQ(man->Accessory()->GetCurrentEquip(AccessoryType::Glass), Glasses);
    EXPECT_EQ(Held(*man, Glasses), 1);

    man->AddItem(Costume, 2);
    EXPECT_TRUE(man->UseItem(Costume, false));
    EXPECT_EQ(man->CurrentCostumeItemId(), Costume);
    EXPECT_EQ(Held(*man, Costume), 1);

    man->AddItem(Bait, 1);
    EXPECT_TRUE(man->UseItem(Bait, false));
    EXPECT_EQ(man->FishingBaitItemId(), Bait);
    // Choosing a bait only records its id, so the count is still 1 after a successful use.
    EXPECT_EQ(Held(*man, Bait), 1);

    std::shared_ptr<HumanData> player = Player();
    player->AddItem(Speed, 1);
    man->AddItem(Speed, 1);
    // The MoveSpeed case does not ask who the user is, so this refusal comes from IsUseItem before
    // any effect is tried.
    EXPECT_FALSE(man->UseItem(Speed, false)) << "the player's only";
    EXPECT_TRUE(player->UseItem(Speed, false));
    EXPECT_EQ(player->MoveSpeedItemId(), Speed);
    EXPECT_EQ(Held(*player, Speed), 1);
}

TEST_F(HumanDataUseTest, DeodorantIsForTheStinkingAndABadSmellCostsHappiness)
{
    man->AddItem(Deodorant, 2);
    // With no smell there is nothing to remove. The check before the effect refuses, since the
    // deodorant branch itself would reset the smell without asking.
    EXPECT_FALSE(man->UseItem(Deodorant, false));
    man->IncPerfume();
    ASSERT_EQ(man->MySmell(), Smell::Good);
    man->SetHappy(0);
    // SetBadSmell gives Bad only from None; Good counts as a smell already present and leads to
    // Hell.
    EXPECT_EQ(man->SetBadSmell(), Smell::Hell) << "a perfumed citizen goes straight to Hell";
    const int32_t badSmell = HappyData::Value(HappyData::Type::BadSmell);
    // Makes sure that the smell really costs something, so that the comparison below cannot pass
    // with a value of zero.
    ASSERT_LT(badSmell, 0);
    EXPECT_EQ(man->Happy(), badSmell);
    EXPECT_TRUE(man->UseItem(Deodorant, false));
    EXPECT_EQ(man->MySmell(), Smell::None);
    EXPECT_EQ(Held(*man, Deodorant), 1);
    // The deodorant has put the smell back to None, so the same call now gives Bad.
    EXPECT_EQ(man->SetBadSmell(), Smell::Bad);
}

TEST_F(HumanDataUseTest, DungStillReachesACitizenWithAFullBag)
{
    // Fills the bag with different items, one stack each. The ids come from the twenty plain rows
    // of SetUp, so LimitBagNPC must not go beyond 20 without more rows.
    for (uint32_t id = Plain; id < Plain + static_cast<uint32_t>(HumanData::LimitBagNPC); ++id) {
        man->AddItem(id, 1);
    }
    ASSERT_TRUE(man->IsLimitBag());
    man->SetHappy(0);
    // Receiving this item is enough: it is never used, yet the smell and its happiness cost arrive
    // although the bag has no room.
    man->AddItem(LadaPooh, 1);
    EXPECT_EQ(man->MySmell(), Smell::Bad);
    EXPECT_EQ(man->Happy(), HappyData::Value(HappyData::Type::BadSmell));
    EXPECT_FALSE(Completed(AchievementData::Kind::FirstSmell)) << "not the player";

    // The player's first bad smell is an achievement, also through perfume.
    std::shared_ptr<HumanData> player = Player();
    // The first step leads to Good, which is no stink. The second goes from Good to Bad and
    // crosses the line that the achievement waits for.
    player->IncPerfume();
    EXPECT_FALSE(Completed(AchievementData::Kind::FirstSmell));
    player->IncPerfume();
    EXPECT_TRUE(Completed(AchievementData::Kind::FirstSmell));
}

TEST_F(HumanDataUseTest, ThePlayersItemsAnswerFalseAndStayWhenNothingIsAdded)
{
    std::shared_ptr<HumanData> player = Player();
    // Both citizens get one of each, so a refusal cannot be put down to an empty bag.
    for (uint32_t id : {Skip, Summons, NoSummons}) {
        man->AddItem(id, 1);
        player->AddItem(id, 1);
    }
    EXPECT_FALSE(man->UseItem(Summons, false)) << "the player's only";

    // No account: no skips are added.
    EXPECT_FALSE(player->UseItem(Skip, false));
    EXPECT_EQ(Held(*player, Skip), 1);

    // Zero minutes give zero seconds and ResetBoost refuses. The achievement is completed only
    // after that call, so it must still be open here.
    EXPECT_FALSE(player->UseItem(NoSummons, false)) << "no boost time";
    EXPECT_EQ(Held(*player, NoSummons), 1);
    EXPECT_FALSE(Completed(AchievementData::Kind::Summon));

    EXPECT_TRUE(player->UseItem(Summons, false));
    ASSERT_TRUE(WorldData::BoostLimitDate());
    // 1.5 minutes are 90 seconds; the tolerance of one second covers the time that passes between
    // the use and this reading.
    EXPECT_NEAR((*WorldData::BoostLimitDate() - GameSystem::CorrectedNow()).TotalSeconds(), 90.0, 1.0);
    EXPECT_TRUE(Completed(AchievementData::Kind::Summon));
    EXPECT_EQ(Held(*player, Summons), 0);
    EXPECT_TRUE(Info().BeastData()) << "the summons brings the beast";

    // A character slot item: the player or the recorded predecessor, while the limit can rise.
    Access::bagItems(*player)->insert({CharacterSlot, 1});
    Access::bagItems(*man)->insert({CharacterSlot, 1});
    // The slot items were put straight into the bag's container, past AddItem, so the cache has to
    // be refreshed by hand.
    player->RefreshBagCache(false);
    man->RefreshBagCache(false);
    EXPECT_FALSE(man->UseItem(CharacterSlot, false));
    const int32_t limit = Info().LimitSlot();
    EXPECT_TRUE(player->UseItem(CharacterSlot, false));
    EXPECT_EQ(Info().LimitSlot(), limit + 1);
    Info().AddLimitSlot(SaveInfo::LimitSlotMax);
    ASSERT_EQ(Info().LimitSlot(), SaveInfo::LimitSlotMax);
    EXPECT_FALSE(player->UseItem(CharacterSlot, false)) << "the limit did not rise";
}

TEST_F(HumanDataUseTest, RecoveryPicnicToysAndPersonalityItems)
{
    std::shared_ptr<HumanData> player = Player();
    ASSERT_GE(player->MaxFatigue(), 9);
    // The value is set to 9 and the item takes off 4, leaving 5. The assertion before makes sure
    // that 9 lies within this citizen's range.
    AnimalDataTestAccess::SetFatigue(*player, 9);
    player->AddItem(Recovery, 1);
    EXPECT_TRUE(player->UseItem(Recovery, false));
    EXPECT_EQ(player->FatiguePoint(), 5) << "lowered by the effect value, no halving";
    EXPECT_EQ(Held(*player, Recovery), 0);

    player->AddItem(Picnic, 1);
    man->AddItem(Picnic, 1);
    // The Picnic case answers true for anyone, so it is IsUseItem that turns this citizen away.
    EXPECT_FALSE(man->UseItem(Picnic, false));
    EXPECT_TRUE(player->UseItem(Picnic, false));
    EXPECT_EQ(Held(*player, Picnic), 0);

    man->AddItem(Character, 1);
    // The item passes the first check, but its type has no case in applyUseEffect. The default
    // answers false, and the item is kept.
    EXPECT_TRUE(man->IsUseItem(Character, true));
    EXPECT_FALSE(man->UseItem(Character, false)) << "a personality item is not used here";
    EXPECT_EQ(Held(*man, Character), 1);

    // Toys play with the personality; other ids leave it alone.
    using Rank = PersonalityData::Rank;
    Access::personality(*man) = std::make_shared<PersonalityData>(Rank::Low, Rank::High, Rank::Low);
    // A copy by value, since the toys change the citizen's own object in place.
    const PersonalityData before(*man->Personality());
    // Calls the dispatcher directly with an id that is no toy, which UseItem would not send there.
    man->useToy(Plain);
    EXPECT_TRUE(man->Personality()->IsEqual(&before));
    man->AddItem(ToyA, 60);
    // Each use succeeds and spends a toy, whether or not that single toy moved the personality.
    for (int32_t i = 0; i < 60; ++i) {
        EXPECT_TRUE(man->UseItem(ToyA, false));
    }
    EXPECT_EQ(Held(*man, ToyA), 0);
    EXPECT_FALSE(man->Personality()->IsEqual(&before)) << "sixty toys move the personality";
    Access::personality(*man).reset();
    man->UseToyB(); // nothing without a personality
}

TEST_F(HumanDataUseTest, ALunchIsEatenAndLeavesTheBag)
{
    // The row names no food, yet EatItem answers true, so one of the two lunches is taken from the
    // bag.
    man->AddItem(Lunch, 2);
    EXPECT_TRUE(man->UseItem(Lunch, false));
    EXPECT_EQ(Held(*man, Lunch), 1);
}

// Room in a full bag: an unneeded stack goes first, else the first stack that is no food; foods
// alone are kept when the shop buys nothing (every row here is priceless).
TEST_F(HumanDataUseTest, AFullBagLosesAnUnneededStackElseTheFirstNonFoodButNeverOnlyFoods)
{
    constexpr uint32_t Food = 1400; // foods 1400 .. 1415
    for (uint32_t id = Food; id < Food + 16; ++id) {
        AddBagItemRow(id, {{"type", "Food"}});
    }
    // The bag is full at 16 stacks: 16 foods alone, or 14 foods and two others. The second case
    // has 15 and must lose nothing. Plain is put in after Perfume, so its removal shows that being
    // unneeded counts before the order in the bag.
    const struct {
        const char* what;
        int32_t foods;
        std::vector<uint32_t> others; // put in after the foods
        uint32_t removed;             // 0: nothing
    } cases[] = {
        {"only foods", 16, {}, 0},
        {"not full", 14, {Perfume}, 0},
        {"an unneeded stack", 14, {Perfume, Plain}, Plain},
        {"the first stack that is no food", 14, {Perfume, Barber}, Perfume},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the bag of the case before, so that the counts start from nothing.
        Access::bagItems(*man).reset();
        for (uint32_t id = Food; id < Food + static_cast<uint32_t>(c.foods); ++id) {
            man->AddItem(id, 2);
        }
        for (uint32_t id : c.others) {
            man->AddItem(id, 3);
        }
        const int32_t before = man->BagItemsCount();
        ASSERT_EQ(before, c.foods + static_cast<int32_t>(c.others.size()));
        man->CleanBagNPC();
        EXPECT_EQ(man->BagItemsCount(), before - (c.removed != 0 ? 1 : 0));
        if (c.removed != 0) {
            // Three were put in, so a count of 0 means that the stack went as a whole and not by
            // one piece.
            EXPECT_EQ(Held(*man, c.removed), 0) << "the whole stack goes";
        }
        for (uint32_t id = Food; id < Food + static_cast<uint32_t>(c.foods); ++id) {
            EXPECT_EQ(Held(*man, id), 2) << id;
        }
    }
}

// Eating: the food row named by the item's effect value, the StatusUp items, the gentle-softening
// dishes and the end of the action.
class HumanDataEatTest : public HumanDataUseTest {
protected:
    static constexpr uint32_t Cake = 1300;    // food row 31: happy +20, fullness 3, agility 5
    static constexpr uint32_t Plain2 = 1301;  // food row 32: nothing but fullness 1
    static constexpr uint32_t Pill = 1302;    // StatusUp 30
    static constexpr uint32_t Spicy = 2001;   // food row 32
    void SetUp() override
    {
        // The base class initialises the master tables, so the food rows can only be added after
        // it.
        HumanDataUseTest::SetUp();
        AddBagItemRow(Cake, {{"type", "Food"}, {"effect_value", "31"}});
        AddBagItemRow(Plain2, {{"type", "Food"}, {"effect_value", "32"}});
        AddBagItemRow(Pill, {{"type", "StatusUp"}, {"effect_value", "30"}});
        AddBagItemRow(Spicy, {{"type", "Food"}, {"effect_value", "32"}});
        Master::AddFoodRecord(testing::ReadRow<MasterFood>(
            {{"food_id", "31"}, {"happy", "20"}, {"manpuku", "3"}, {"speed", "5"}, {"date", "d"}}));
        Master::AddFoodRecord(testing::ReadRow<MasterFood>({{"food_id", "32"}, {"manpuku", "1"}, {"date", "d"}}));
    }
};

TEST_F(HumanDataEatTest, FoodLiftsHappinessTo114AtMostUnlessItWasAlreadyBeyond)
{
    const struct {
        int32_t before;
        int32_t after;
    } cases[] = {{0, 20}, {100, 114}, {110, 114}, {114, 114}, {120, 127}, {-120, -100}, {-114, -94}};
    for (const auto& c : cases) {
        man->SetHappy(c.before);
        EXPECT_TRUE(man->EatItem(Cake));
        EXPECT_EQ(man->Happy(), c.after) << c.before;
    }
    // With a happiness of 0 in the row, the mood is not touched at all; passing it through the
    // clamp would have pulled 120 down to 114.
    man->SetHappy(120);
    EXPECT_TRUE(man->EatItem(Plain2));
    EXPECT_EQ(man->Happy(), 120) << "a row without happiness leaves it";
}

TEST_F(HumanDataEatTest, FullnessAndExperienceComeFromTheRowAndStatusUpTrainsAll)
{
    // 14 and a fullness of 3 would make 17, which is held at 15.
    man->SetHungry(14);
    const int32_t agility = man->GetParam(AnimalData::ParamCode::Agility).Exp;
    const int32_t spirit = man->GetParam(AnimalData::ParamCode::Spirit).Exp;
    EXPECT_TRUE(man->EatItem(Cake));
    EXPECT_EQ(man->Hungry(), 15) << "fullness stops at 15";
    EXPECT_GT(man->GetParam(AnimalData::ParamCode::Agility).Exp, agility);
    // The cake's row has no spirit value, so that ability must stay as it was until the pill,
    // which trains every ability, raises it.
    EXPECT_EQ(man->GetParam(AnimalData::ParamCode::Spirit).Exp, spirit);
    EXPECT_TRUE(man->EatItem(Pill));
    EXPECT_GT(man->GetParam(AnimalData::ParamCode::Spirit).Exp, spirit);
    // No row means nothing was eaten: the only case where EatItem answers false.
    EXPECT_FALSE(man->EatItem(4242)) << "no such item";
    EXPECT_TRUE(man->EatItem(Plain)) << "an item without a food row is still eaten";
}

TEST_F(HumanDataEatTest, TheSpicyDishSoftensAboutOneEaterInFiveAndTheActionEndsButADate)
{
    int32_t softened = 0;
    for (int32_t i = 0; i < 400; ++i) {
        // The mood is set again before each dish, so every try starts from a gentle value of 3 and
        // earlier dishes do not add up.
        Access::Mood(*man, 1, 1, 3, {});
        man->EatItem(Spicy);
        softened += man->GentleValue() < 3 ? 1 : 0;
    }
    // A chance of 200 in 1000 gives about 80 of 400. The bounds of 40 and 130 are wide, so
    // ordinary luck does not fail the test.
    EXPECT_GT(softened, 40);
    EXPECT_LT(softened, 130);

    // The kitchen work has to be running, or there would be nothing for the meal to finish.
    ASSERT_TRUE(man->StartKitchen());
    man->EatItem(Plain2);
    EXPECT_TRUE(man->GetActionData()->IsFinished());
    ASSERT_TRUE(man->setActionData(ActionData::ActionCode::DateChase, AreaName::unknown));
    // Clears the result first, so that the date is plainly unfinished before the meal and the last
    // check can only fail because of EatItem.
    man->GetActionData()->setResult(ActionData::ResultCode::None);
    man->EatItem(Plain2);
    EXPECT_FALSE(man->GetActionData()->IsFinished()) << "a date goes on";
}

// The hand holds the only piece. Its use brings the stack to 0, and both ways of reading the hand
// must then give id 0 and the type None.
TEST_F(HumanDataUseTest, UsingUpTheHeldItemEmptiesTheHand)
{
    man->AddItem(Perfume, 1);
    ASSERT_TRUE(man->SetHandItem(Perfume, false));
    EXPECT_EQ(man->HandItemType(), ItemType::Perfume);
    EXPECT_TRUE(man->UseHandItem(false));
    EXPECT_EQ(man->HandItem().id, 0u);
    EXPECT_EQ(man->HandItemId(), 0u);
    EXPECT_EQ(man->HandItemType(), ItemType::None);
    EXPECT_FALSE(man->UseHandItem(false)) << "nothing in the hand";
}

// A shown citizen in a booted game: the item goes into the hand first and the use is heard.
class HumanDataUseShownTest : public HumanDataUseTest {
protected:
    void SetUp() override
    {
        // The game is booted before the kingdom is built and released after it is taken down, so
        // the audio manager is there for the whole test.
        game = std::make_unique<testing::GameFixture>();
        ASSERT_TRUE(game->Booted());
        HumanDataUseTest::SetUp();
        actor = engine::GameObject::Create("actor")->AddComponent<Human>();
        // The actor is marked as initialised by hand, because this test builds it as a bare
        // component.
        AnimalTestAccess::SetInitialized(*actor, true);
        // This link makes the citizen shown: from here IsView answers true and HumanObject finds
        // the actor.
        man->SetViewObject(actor);
    }
    void TearDown() override
    {
        // Cut before the world goes, while the citizen and the actor both still exist.
        man->ClearViewObject();
        HumanDataUseTest::TearDown();
        game.reset();
    }
    // The sounds played since the boot in their order, so a test can tell both which one came and
    // how many.
    std::vector<std::string> Played() const { return game->System()->AudioManager()->PlayedSE(); }

    std::unique_ptr<testing::GameFixture> game;
    Human* actor = nullptr;
};

TEST_F(HumanDataUseShownTest, AShownCitizenHoldsTheItemAndTheUseIsHeard)
{
    EXPECT_EQ(man->HumanObject(), actor);
    man->AddItem(Perfume, 2);
    man->AddItem(Barber, 20);
    EXPECT_TRUE(man->UseItem(Perfume, false));
    EXPECT_EQ(man->HandItemId(), Perfume) << "taken into the hand first";
    EXPECT_EQ(Played(), std::vector<std::string>{"se_perfumedo"});
    // A draw of the present style fails without a sound, so the loop repeats until one succeeds.
    // It stops there, which is why exactly one se_hairdo is expected.
    for (int32_t tries = 0; tries < 20 && !man->UseItem(Barber, false); ++tries) {
    }
    EXPECT_EQ(man->HandItemId(), Barber);
    EXPECT_EQ(Played(), (std::vector<std::string>{"se_perfumedo", "se_hairdo"}));
    man->AddItem(Costume, 1);
    EXPECT_TRUE(man->UseItem(Costume, false));
    EXPECT_EQ(Played().back(), "se_dressdo");

    // A failed use may leave the item in the hand; nothing is lost.
    man->AddItem(Character, 1);
    EXPECT_FALSE(man->UseItem(Character, false));
    // UseItem fills the hand before it tries the effect, so the item is held although its use
    // failed.
    EXPECT_EQ(man->HandItemId(), Character);
    EXPECT_EQ(Held(*man, Character), 1);

    // Without the actor nothing is heard.
    man->ClearViewObject();
    EXPECT_EQ(man->HumanObject(), nullptr);
    const size_t heard = Played().size();
    // The second of the two perfumes is still spent, but showUse is skipped for a citizen who is
    // not shown.
    EXPECT_TRUE(man->UseItem(Perfume, false));
    EXPECT_EQ(Played().size(), heard);
}

// A shown citizen standing at no gathering spot: the repeat fails, resets the action and forgets
// the previous code; at Night nothing is touched.
TEST_F(HumanDataUseShownTest, AGatheringMotionWithoutItsSpotIsNotRepeatedAndForgotten)
{
    using Code = ActionData::ActionCode;
    man->ClearFatigue();
    for (Code previous : {Code::PickFree, Code::Fishing, Code::Mine, Code::Herb}) {
        SCOPED_TRACE(static_cast<int32_t>(previous));
        // Each round ends at Night, so the day has to be set back before the next code is tried.
        Info().Today()->Set(GameDate::beginDateValue, 0.0f);
        ASSERT_FALSE(WorldData::Today()->IsNight());
        man->ResetAction();
        ASSERT_NE(man->GetActionData(), nullptr);
        man->GetActionData()->SetAction(previous);
        // SetAction records the code as the old one at once. The retry reads this memory, so it
        // must be in place before the call.
        ASSERT_EQ(man->GetActionData()->OldActionCode(), previous);
        EXPECT_FALSE(Access::retryWorkingMotion(*man));
        EXPECT_EQ(man->GetActionData()->Action(), Code::None);
        EXPECT_EQ(man->GetActionData()->OldActionCode(), Code::None);
        // Taken before the night attempt, to show that a refused retry costs no fatigue.
        const int32_t fatigue = man->FatiguePoint();

        // At Night: false, and the record keeps its code.
        man->GetActionData()->SetAction(previous);
        // The code is set again first, so that the night attempt has something it could wrongly
        // erase.
        Info().Today()->Set(GameDate(WorldData::Today()->ValueYear(), 5, GameDate::Hour::Night, GameDate::Koku::Second).Value(), 0.0f);
        ASSERT_TRUE(WorldData::Today()->IsNight());
        EXPECT_FALSE(Access::retryWorkingMotion(*man));
        EXPECT_EQ(man->GetActionData()->Action(), previous);
        EXPECT_EQ(man->GetActionData()->OldActionCode(), previous);
        EXPECT_EQ(man->FatiguePoint(), fatigue);
    }
}

// A shown citizen standing at a fishing spot casts again after fishing and tires by a fishing's
// fatigue.
TEST_F(HumanDataUseShownTest, FishingIsRepeatedAtAFishingSpot)
{
    using Code = ActionData::ActionCode;
    engine::GameObject* spot = engine::GameObject::Create("Fishing");
    // The actor is asked below for the zone by its Fishing tag, so the object needs the tag as
    // well as the name.
    spot->SetTag("Fishing");
    Zone* zone = spot->AddComponent<Zone>();
    actor->UpdateAnimalData(man.get()); // the actor acts for the citizen
    actor->SetStayZone(zone);
    ASSERT_EQ(actor->GetStayZone(WorldData::Tag::Fishing), zone);
    ASSERT_TRUE(zone->GetActionName(man.get()).has_value());
    man->AddItem(Bait, 3);
    ASSERT_TRUE(actor->IsCanZoneAction(zone));
    // Starting from zero makes the final fatigue equal to the cost of a single cast.
    man->ClearFatigue();
    // If fishing cost nothing, the comparison below would hold even when no cast was made.
    ASSERT_GT(FatigueData::Value(FatigueData::Type::Fishing), 0);

    man->ResetAction();
    // Stands for a cast that was made before; this code tells the retry which motion to repeat.
    man->GetActionData()->SetAction(Code::Fishing);
    EXPECT_TRUE(Access::retryWorkingMotion(*man));
    EXPECT_EQ(man->FatiguePoint(), FatigueData::Value(FatigueData::Type::Fishing));
    man->EndWorkingMotion();
}

TEST_F(HumanDataUseShownTest, ASkipItemChargesTheAccountsTimeSkips)
{
    std::shared_ptr<HumanData> player = Player();
    player->AddItem(Skip, 1);
    // Skips are charged to an account, and without one the same item is refused. The item's effect
    // value of 2 is the number found on the account afterwards.
    WorldData::SaveAccount("kate", "pw", 0, std::nullopt, false, std::string("2026-01-02 03:04:05"));
    ASSERT_TRUE(WorldData::Account());
    EXPECT_TRUE(player->UseItem(Skip, false));
    EXPECT_EQ(WorldData::Account()->CurLeftSkip(), 2);
    EXPECT_EQ(Held(*player, Skip), 0);
}

} // namespace
} // namespace kingdom::human_data_use_test
