// Tests of reward articles: one piece of a weapon or skill, the shown name with its count, and rows of the wrong kind.
#include "economy/ArticleData.h"

#include <gtest/gtest.h>

#include "master/Master.h"
#include "master/MasterItem.h"
#include "master/MasterSkill.h"
#include "master/MasterWeapon.h"
#include "platform/codec/Json.h"

namespace kingdom::article_data_test {
namespace {

// Checks how an article limits its count, builds its texts and picks its master row. An item, a
// weapon and a skill are all registered under id 101, so a lookup in the wrong table would find a
// row and fail the test. The master tables are shared by the whole program, which is why they are
// reset before and after each test.
class ArticleDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Master::Initialize();
        Master::AddItemRecord(MasterItem::FromJson({{"item_id", "101"}, {"name", "Apple"}, {"picture", "item_apple"},
                                                    {"description", "Red"}})
                                  .value());
        Master::AddWeaponRecord(MasterWeapon::FromJson({{"id", "101"}, {"name", "Sword"}, {"icon", "icon_sword"}}).value());
        Master::AddSkillRecord(MasterSkill::FromJson({{"id", "101"}, {"name", "Heal"}, {"icon", "icon_heal"}}).value());
    }
    void TearDown() override { Master::Initialize(); }
};

TEST_F(ArticleDataTest, WeaponsAndSkillsAreOnePiece)
{
    struct Case {
        ArticleType type;
        int32_t count;
        int32_t stored;
    };
    // Only counts above one are cut, and only for weapons and skills: a weapon count of 0 stays 0,
    // and an item count of -2 is kept as given.
    const Case cases[] = {
        {ArticleType::Weapon, 5, 1}, {ArticleType::Skill, 2, 1}, {ArticleType::Weapon, 0, 0},
        {ArticleType::Item, 5, 5},   {ArticleType::Money, 300, 300}, {ArticleType::Item, -2, -2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArticleData(c.type, 101, c.count).Count(), c.stored) << static_cast<int>(c.type) << " " << c.count;
    }
}

TEST_F(ArticleDataTest, TheNameShowsTheCountOfTwoOrMoreItems)
{
    EXPECT_EQ(ArticleData(ArticleType::Item, 101, 1).Name(), "Apple");
    EXPECT_EQ(ArticleData(ArticleType::Item, 101, 5).Name(), "Apple×5");
    // The count of 5 was already cut to 1 by the constructor, and a weapon's name would not show
    // it anyway.
    EXPECT_EQ(ArticleData(ArticleType::Weapon, 101, 5).Name(), "Sword");
    EXPECT_EQ(ArticleData(ArticleType::Skill, 101, 1).Name(), "Heal");
    // Money gives no name although id 101 has a row in each of the three tables.
    EXPECT_EQ(ArticleData(ArticleType::Money, 101, 500).Name(), std::nullopt);
    // No item row has id 999, so the count of 2 is not shown on its own either.
    EXPECT_EQ(ArticleData(ArticleType::Item, 999, 2).Name(), std::nullopt);

    EXPECT_EQ(ArticleData(ArticleType::Item, 101, 1).IconName(), "item_apple");
    EXPECT_EQ(ArticleData(ArticleType::Weapon, 101, 1).IconName(), "icon_sword");
    EXPECT_EQ(ArticleData(ArticleType::Item, 101, 1).Description(), "Red");
    EXPECT_EQ(ArticleData(ArticleType::Money, 101, 1).IconName(), std::nullopt);
}

TEST_F(ArticleDataTest, ARowIsOnlyThatOfTheArticlesKind)
{
    const ArticleData weapon(ArticleType::Weapon, 101, 1);
    EXPECT_TRUE(weapon.IsWeapon());
    EXPECT_FALSE(weapon.IsItem());
    EXPECT_EQ(weapon.Item(), nullptr);
    EXPECT_EQ(weapon.Skill(), nullptr);
    ASSERT_NE(weapon.Weapon(), nullptr);

    const ArticleData none = ArticleData::None();
    EXPECT_FALSE(none.IsExist());
    EXPECT_FALSE(none.IsItem());
    // The type of an empty article reads Item, so the type alone does not tell an item; IsItem
    // also wants an id.
    EXPECT_EQ(none.Type(), ArticleType::Item);
    // Existence looks at the id only, whatever the kind and without a master row.
    EXPECT_EQ(ArticleData(ArticleType::Money, 7, 1).IsExist(), true);
}

} // namespace
} // namespace kingdom::article_data_test
