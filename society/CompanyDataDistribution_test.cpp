// Tests of the hand-out of kits from the distribution table: items, money, weapons and skills, the repair of a kit, and the kits of a new job or life stage.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/codec/Json.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyStriker.h"
#include "testing/DragonPrize.h"
#include "testing/WorldFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::company_data_distribution_test {
namespace {

constexpr uint32_t Kit = 23;      // a category with one article of each type
// SetUp gives this category no rows. The new-job test fills 24 as the strikers' leader kit, and
// the skill list test uses the next number, 25, so neither may be added to SetUp without changing
// those tests.
constexpr uint32_t EmptyKit = 24; // a category without rows
constexpr uint32_t Potion = 10;
constexpr uint32_t Axe = 301;
constexpr uint32_t Block = 11;

class CompanyDataDistributionTest : public testing::WorldFixture {
protected:
    // The item, weapon and skill are recorded before the rows that name them by id. A failed
    // ASSERT here is fatal, and gtest then skips the test body, so no test runs on a half-filled
    // table.
    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        std::optional<MasterItem> item = MasterItem::FromJson({{"item_id", std::to_string(Potion)}, {"attribute", "Bag"}});
        ASSERT_TRUE(item);
        Master::AddItemRecord(*item);
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Weapon, {{"id", std::to_string(Axe)}, {"attribute", "Blow"}, {"rarity", "1"}}));
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Skill,
                                          {{"id", std::to_string(Block)}, {"type", "Guard"}, {"weapon_attribute", "Blow"}}));
        // Rows 1 to 4 add up to the whole kit: 3 potions, the axe, the block skill and 500 money.
        // Rows 5 and 6 repeat a type with a zero count or a zero article, so a hand-out that
        // missed either check would change the counts expected below.
        Row(1, Kit, "Item", Potion, 3);
        Row(2, Kit, "Weapon", Axe, 1);
        Row(3, Kit, "Skill", Block, 1);
        Row(4, Kit, "Money", 0, 500);
        Row(5, Kit, "Item", Potion, 0); // no count: nothing
        Row(6, Kit, "Weapon", 0, 1);    // no article: nothing
    }
    // Master is reached through static calls, so it is initialized again here to keep this suite's
    // rows from later tests. The base class tears down last, mirroring SetUp.
    void TearDown() override
    {
        Master::Initialize();
        WorldFixture::TearDown();
    }

    // An ASSERT in a helper returns only from the helper: after a refused row the calling test is
    // marked failed but runs on. SetUp takes ids 1 to 6, and the tests number their own rows from
    // 7 up.
    static void Row(uint32_t id, uint32_t category, const char* type, uint32_t article, int32_t num)
    {
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Distribution,
                                          {{"id", std::to_string(id)}, {"category_id", std::to_string(category)},
                                           {"article_type", type}, {"article_id", std::to_string(article)},
                                           {"num", std::to_string(num)}, {"date", "2024-01-01 00:00:00"}}));
    }

    // The purse is set to 100 after the company is joined, so the tests start from a known sum
    // whatever the earlier calls did to it.
    std::shared_ptr<HumanData> Striker()
    {
        auto man = AddCitizen("Striker");
        man->SetCompany(HumanData::Group::Striker);
        HumanDataTestAccess::money(*man) = 100;
        return man;
    }

    CompanyData& Companys() { return *WorldData::Companys(); }
};

// The third argument is the rescue flag, false here, so every type of article is handed out. The
// purse goes from 100 to 600 through the one Money row.
TEST_F(CompanyDataDistributionTest, AKitGivesItemsMoneyTheWeaponAndTheSkills)
{
    auto man = Striker();
    EXPECT_FALSE(Companys().Distribution(man, Kit, false)) << "the hand-out always answers false";
    EXPECT_EQ(man->FindBagItem(Potion).count, 3);
    EXPECT_EQ(man->Money(), 600);
    EXPECT_EQ(man->EquipWeapon().WeaponId(), Axe);
    ASSERT_TRUE(man->EquipSkills());
    ASSERT_EQ(man->EquipSkills()->size(), 1u);
    EXPECT_EQ(man->EquipSkills()->front().SkillId(), Block);
    EXPECT_EQ(man->EquipSkills()->front().Slot(), SkillSlot::Skill_1);
    EXPECT_EQ(man->GetChangeBagChecker(), 3) << "one item stack, one weapon and one skill; the empty rows give nothing";
}

// With the rescue flag set, the Item and Money rows are passed over: the purse stays at 100 and no
// potion arrives. The same man then receives the full kit twice, which shows what happens to
// articles he already owns.
TEST_F(CompanyDataDistributionTest, ARescueRestoresOnlyTheWeaponsAndSkills)
{
    auto man = Striker();
    Companys().Distribution(man, Kit, true);
    EXPECT_FALSE(man->IsHaveItem(Potion));
    EXPECT_EQ(man->Money(), 100);
    EXPECT_EQ(man->EquipWeapon().WeaponId(), Axe);
    ASSERT_TRUE(man->EquipSkills());
    EXPECT_EQ(man->EquipSkills()->front().SkillId(), Block);

    // One for the weapon and one for the skill. The count is not reset before the next hand-outs,
    // so the later check starts from this 2.
    EXPECT_EQ(man->GetChangeBagChecker(), 2);

    // Given again, the kit doubles items and money but never the weapon or skill owned.
    Companys().Distribution(man, Kit, false);
    Companys().Distribution(man, Kit, false);
    // The rescue gave no potions, so this is 0 + 3 + 3, and the purse is 100 + 500 + 500. The
    // counter rises from 2 to 4 because neither money nor an article already owned moves it.
    EXPECT_EQ(man->FindBagItem(Potion).count, 6);
    EXPECT_EQ(man->Money(), 1100);
    EXPECT_EQ(man->EquipSkills()->size(), 1u);
    EXPECT_EQ(man->GetChangeBagChecker(), 4) << "only the two item gifts count";
}

// The return value is false for a full hand-out too, so it cannot tell success from nothing done.
// The untouched purse, weapon, skills and bag counter are what prove that an empty category gives
// nothing.
TEST_F(CompanyDataDistributionTest, NothingForACategoryWithoutRowsOrNobody)
{
    auto man = Striker();
    Companys().Distribution(man, EmptyKit, false);
    EXPECT_EQ(man->Money(), 100);
    EXPECT_FALSE(man->EquipWeapon().IsExist());
    EXPECT_FALSE(man->EquipSkills());
    EXPECT_EQ(man->GetChangeBagChecker(), 0);
    EXPECT_FALSE(Companys().Distribution(nullptr, Kit, false));
}

// The life-stage kits and the strikers' leader kit pay money only, so the purse shows which were
// handed out in full (a repair hands out no money).
TEST_F(CompanyDataDistributionTest, ANewJobOrLifeStageBringsItsKits)
{
    Row(10, 18, "Money", 0, 10);   // student
    Row(11, 19, "Money", 0, 1);    // adult
    Row(12, 24, "Money", 0, 1000); // strikers' leader
    // The three flags from rescue on are passed straight to DistributionByNewJob, while captain
    // and captainTitle shape the citizen beforehand. The paid field is the whole purse afterwards.
    struct Case {
        const char* what;
        int32_t age;
        bool captain, captainTitle, rescue, isNewStudent, isNewAdult;
        int32_t paid;
    };
    // The amounts 1, 10, 500 and 1000 are chosen so that each sum names its kits: 501 is the adult
    // kit plus the striker kit, 510 the student kit plus the striker kit. The last row sets
    // isNewAdult for a child of 4 and still expects only 500, so the flag counts only together
    // with the age.
    const std::vector<Case> cases = {
        {"a new adult striker", 7, false, false, false, false, true, 1 + 500},
        {"a striker changing jobs", 7, false, false, false, false, false, 500},
        {"a repair", 7, false, false, true, false, true, 0},
        {"the captain", 7, true, false, false, false, false, 1000},
        {"a captain by title only", 7, false, true, false, false, false, 0},
        {"a new student", 4, false, false, false, true, false, 10 + 500},
        {"a student changing jobs", 4, false, false, false, false, true, 500},
    };
    for (const Case& c : cases) {
        // Ages are in years and passed on as days, 30 to a year: 7 becomes 210 and 4 becomes 120.
        auto man = AddCitizen(c.what, 0, c.age * 30);
        man->Profile()->IncDay();
        if (c.age < ProfileData::AgeAdult) {
            man->Profile()->SetIsAdmission(true);
        }
        man->SetCompany(HumanData::Group::Striker);
        HumanDataTestAccess::money(*man) = 0;
        // This gives the title without an entry in the strikers' list. Such a man gets neither the
        // leader's kit nor the ordinary one: no money and no weapon.
        if (c.captainTitle) {
            HumanDataTestAccess::jobTitle(*man) = std::make_shared<JobTitle>(JobTitle::Index::StrikerCaptain);
        }
        auto& families = *Companys().Strikers->ListStrikerId();
        // The list belongs to the one world shared by all the cases, so it is emptied each round;
        // otherwise the captain of one case would still be listed in the next. The captain's entry
        // names him as leader, with 0 for the successor.
        families.clear();
        if (c.captain) {
            families.emplace_back(man->ManId(), 0u);
        }
        // These stop the test if the citizen was not built as the case intends, before a wrong sum
        // could be blamed on the hand-out.
        ASSERT_EQ(man->IsAdult(), c.age >= ProfileData::AgeAdult) << c.what;
        ASSERT_EQ(man->IsStudent(), c.age < ProfileData::AgeAdult) << c.what;
        EXPECT_FALSE(Companys().DistributionByNewJob(man, c.rescue, c.isNewStudent, c.isNewAdult)) << c.what;
        EXPECT_EQ(man->Money(), c.paid) << c.what;
        // Only the captain's case pays exactly 1000, so that sum stands for the leader's kit here.
        // A new case with the same sum would also be expected to have no weapon.
        EXPECT_EQ(man->EquipWeapon().WeaponId(), c.paid == 1000 || c.captainTitle ? 0u : Axe)
            << c.what << ": the leader's kit has no weapon, a repair still hands out the striker's";
    }
    EXPECT_FALSE(Companys().DistributionByNewJob(nullptr, false, false, false));
}

// Each fighting company has its own amount, so a mixed-up category shows in the purse. Farmers and
// commoners must end with 0, and a null slayer must simply be accepted.
TEST_F(CompanyDataDistributionTest, TheDragonSlayersPrizeGoesByTheFightingCompany)
{
    Row(40, 32, "Money", 0, 3000); // HeroKnight
    Row(41, 33, "Money", 0, 4000); // HeroStriker
    Row(42, 34, "Money", 0, 5000); // HeroGunner
    struct Case {
        HumanData::Group group;
        int32_t money;
    };
    const std::vector<Case> cases = {
        {HumanData::Group::Knight, 3000}, {HumanData::Group::Striker, 4000}, {HumanData::Group::Gunner, 5000},
        {HumanData::Group::Farmer, 0},    {HumanData::Group::People, 0},
    };
    for (const Case& c : cases) {
        auto man = AddCitizen("Slayer");
        man->SetCompany(c.group);
        HumanDataTestAccess::money(*man) = 0;
        Companys().DistributionByDragonSlayer(man);
        EXPECT_EQ(man->Money(), c.money) << static_cast<int>(c.group);
    }
    Companys().DistributionByDragonSlayer(nullptr);
}

// The figures fit a champion who takes the prize up to 400000 and a runner-up who takes a quarter,
// rounded down, up to 100000: a prize of 8 gives 8 and 2, a prize of 3 gives 3 and 0. The second
// share is not taken out of the first.
TEST_F(CompanyDataDistributionTest, TheCupChampionAndRunnerUpShareThePrizeWithinLimits)
{
    Row(20, 28, "Item", Potion, 1); // DDWinKnight
    Row(21, 31, "Item", Potion, 2); // DDCupSecond
    struct Case {
        int32_t prize;
        int32_t hero;
        int32_t second;
    };
    for (const Case c : {Case{500000, 400000, 100000}, Case{1000000, 400000, 100000}, Case{3, 3, 0}, Case{8, 8, 2},
                         Case{0, 0, 0}}) {
        SCOPED_TRACE(c.prize);
        testing::SetDragonPrize(Info(), c.prize);
        // New citizens are made each round, so the potion counts of 1 and 2 do not build up. The
        // runner-up is given no company, and the second kit still arrives.
        auto hero = AddCitizen("Hero");
        hero->SetCompany(HumanData::Group::Knight);
        HumanDataTestAccess::money(*hero) = 0;
        auto second = AddCitizen("Second");
        HumanDataTestAccess::money(*second) = 0;
        Companys().DistributionByHero(hero);
        Companys().DistributionByDDCupSecond(second);
        EXPECT_EQ(hero->Money(), c.hero);
        EXPECT_EQ(second->Money(), c.second);
        EXPECT_EQ(hero->CountItem(Potion), 1);
        EXPECT_EQ(second->CountItem(Potion), 2) << "the kit comes even without money";
    }
    auto farmer = AddCitizen("Farmer");
    farmer->SetCompany(HumanData::Group::Farmer);
    Companys().DistributionByHero(farmer);
    EXPECT_EQ(farmer->CountItem(Potion), 0) << "no company kit for a farmer";
}

// Block comes from row 3 of one category and 12 from row 7 of another, so the list spans
// categories.
TEST_F(CompanyDataDistributionTest, TheSkillsOfEveryKitAreListedOnceInTableOrder)
{
    Row(7, EmptyKit + 1, "Skill", 12, 1);
    CompanyData& companys = *WorldData::Companys();
    EXPECT_EQ(companys.PickupAllInitSkillList(), (std::vector<uint32_t>{Block, 12}));
    // This row comes after the first call on purpose: the built list is reused, so a row must be
    // in the table before that call to be seen.
    Row(8, EmptyKit + 1, "Skill", 13, 1);
    EXPECT_EQ(companys.PickupAllInitSkillList().size(), 2u) << "kept once built";
}

} // namespace
} // namespace kingdom::company_data_distribution_test
