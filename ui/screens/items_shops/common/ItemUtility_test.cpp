// Tests of the item utilities: the given-by-player marks, merged master lists, shop rows that can be tried on, article icons and dropping the shared instance.
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "ui/screens/items_shops/common/SkillUtility.h"

#include <gtest/gtest.h>

#include "economy/ArticleData.h"
#include "economy/ItemData.h"
#include "master/Master.h"
#include "master/MasterShop.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/ImuData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture2D.h"
#include "platform/widgets/UITexture.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "world/save/SaveInfo.h"

namespace kingdom::item_utility_test {
namespace {

// Runs the shared item and skill utilities against a small kingdom whose master data gets five
// extra items and two accessory rows. The fixture builds that world, the player and one citizen
// before each test, and drops the shared item utility afterwards. The tests then call the
// utilities through UiUtility and compare marks, merged lists, answers, texture state or the
// existence of the shared instance.
constexpr uint32_t Gown = 7601;  // a costume
constexpr uint32_t Hat = 7602;   // a head accessory
constexpr uint32_t Glasses = 7603;
constexpr uint32_t Apple = 7604; // a plain item
constexpr uint32_t Vase = 7605;  // an interior piece
// These two are ids of accessory rows, not of items. An accessory item names its row in
// effect_value: item 7602 holds 7702, whose part is "Head".
constexpr uint32_t HatRow = 7702;
constexpr uint32_t GlassesRow = 7703;

// Rebuilds the world for every test, so marks given to a citizen in one test are not carried into
// the next. The player pointer is borrowed from WorldData, while citizen is held by a shared
// pointer.
class ItemUtilityTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18101);
        Master::Initialize();
        testing::AddAccessoryRow(HatRow, "Head");
        testing::AddAccessoryRow(GlassesRow, "Glass");
        testing::AddBagItemRow(Gown, {{"type", "Costume"}, {"name", "Gown"}});
        testing::AddBagItemRow(Hat, {{"type", "Accessory"}, {"name", "Hat"}, {"effect_value", std::to_string(HatRow)}});
        testing::AddBagItemRow(Glasses, {{"type", "Accessory"}, {"name", "Glasses"}, {"effect_value", std::to_string(GlassesRow)}});
        testing::AddBagItemRow(Apple, {{"type", "Food"}, {"name", "Apple"}});
        testing::AddBagItemRow(Vase, {{"type", "Interior"}, {"name", "Vase"}});
        player = WorldData::PlayerData();
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can
        // dereference player without checking it again.
        ASSERT_NE(player, nullptr);
        citizen = testing::AddKingdomCitizen("Ina", 30, ProfileData::SexCode::Female);
    }
    void TearDown() override
    {
        Master::Initialize();
        // Makes the next call of Item() build a new instance instead of reusing the one from this
        // test.
        UiUtility::SetItem(nullptr);
        UiFixture::TearDown();
    }
    // Puts all five marks into one vector, so a single comparison also catches a mark set on the
    // wrong part.
    static std::vector<bool> Marks(const AnimalData& a)
    {
        return {a.IsGaveCostume(), a.IsGaveGlass(), a.IsGaveShoulder(), a.IsGaveHead(), a.IsGaveHip()};
    }

    HumanData* player = nullptr;
    std::shared_ptr<HumanData> citizen;
};

TEST_F(ItemUtilityTest, GiveFlagMarksTheCitizensPartOnlyAndNeverThePlayer)
{
    struct Case {
        uint32_t item;
        std::vector<bool> marks;  // costume, glass, shoulder, head, hip
    };
    // Hat shows the whole path: item 7602 leads to accessory row 7702 with part "Head", so only
    // the fourth mark is expected. Apple has no part, and id 0 names no item, so both leave every
    // mark false.
    for (const Case& c : {Case{Gown, {true, false, false, false, false}}, Case{Hat, {false, false, false, true, false}},
                          Case{Glasses, {false, true, false, false, false}}, Case{Apple, {false, false, false, false, false}},
                          Case{0, {false, false, false, false, false}}}) {
        // Each case needs its own citizen because marks are only ever set: a shared one would
        // still carry the Gown's costume mark when the Hat is checked.
        auto fresh = testing::AddKingdomCitizen("Ola", 25, ProfileData::SexCode::Female);
        UiUtility::Item().GiveFlag(fresh.get(), c.item, c.item != 0);
        EXPECT_EQ(Marks(*fresh), c.marks) << "item " << c.item;
        const ItemData given(c.item, 1);
        EXPECT_EQ(UiUtility::Item().PlayerProperty(fresh.get(), given), c.item == Gown || c.item == Hat || c.item == Glasses)
            << "item " << c.item;
    }

    // Compared with the state beforehand, not with five false values, so the check does not depend
    // on how the player starts out.
    const std::vector<bool> before = Marks(*player);
    for (uint32_t item : {Gown, Hat, Glasses}) {
        UiUtility::Item().GiveFlag(player, item, true);
    }
    EXPECT_EQ(Marks(*player), before) << "the player carries no given-by-player marks";
    // There is nothing to compare for a null target; the call only has to return.
    UiUtility::Item().GiveFlag(nullptr, Gown, true);
}

TEST_F(ItemUtilityTest, PlayerPropertyHoldsForThePlayerAndAnImuButNotForAMissingItem)
{
    auto imu = AnimalData::Create<ImuData>(WorldData::SaveData()->Today().get(), AreaName::area_orchard);
    // Apple is neither costume nor accessory, so the true answers here come from who the character
    // is and not from a mark.
    EXPECT_TRUE(UiUtility::Item().PlayerProperty(player, ItemData(Apple, 1)));
    EXPECT_TRUE(UiUtility::Item().PlayerProperty(imu.get(), ItemData(Apple, 1)));
    // A missing item outweighs being the player, who otherwise gets true.
    EXPECT_FALSE(UiUtility::Item().PlayerProperty(player, ItemData::None()));
    EXPECT_FALSE(UiUtility::Item().PlayerProperty(nullptr, ItemData(Gown, 1)));
    EXPECT_FALSE(UiUtility::Item().PlayerProperty(citizen.get(), ItemData(Gown, 1))) << "not given yet";
}

TEST_F(ItemUtilityTest, MasterItemListMargeKeepsTheFirstRowOfEachIdAndAnswersNullForNothing)
{
    const MasterItem* gown = Master::GetItemRecord(Gown);
    const MasterItem* hat = Master::GetItemRecord(Hat);
    const MasterItem* apple = Master::GetItemRecord(Apple);
    ASSERT_TRUE(gown && hat && apple);
    // A second row object with the Gown's id 7601 but another address, so the test can tell
    // merging by id from merging by pointer.
    MasterItem otherGown(Gown, 1);

    EXPECT_EQ(UiUtility::Item().MasterItemListMarge(nullptr), nullptr);
    const std::vector<std::vector<const MasterItem*>> empty{{}, {}};
    EXPECT_EQ(UiUtility::Item().MasterItemListMarge(&empty), nullptr) << "empty lists give null, not an empty list";

    // Of the five entries three remain: hat and gown come from the first list, the empty list adds
    // nothing, otherGown is dropped because 7601 was already met, apple is new, and the second hat
    // is a repeat.
    const std::vector<std::vector<const MasterItem*>> lists{{hat, gown}, {}, {&otherGown, apple, hat}};
    auto merged = UiUtility::Item().MasterItemListMarge(&lists);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(*merged, (std::vector<const MasterItem*>{hat, gown, apple}));
}

TEST_F(ItemUtilityTest, OnlyItemRowsOfAccessoriesCostumesAndInteriorsCanBeTriedOn)
{
    struct Case {
        const char* articleType;
        uint32_t article;
        bool preview;
    };
    uint32_t shopId = 900;
    // Id 9999 gets no item row from this fixture, covering an article that cannot be looked up.
    // The Weapon case reuses the Gown's id to show that the article type counts as well as the id.
    for (const Case& c : {Case{"Item", Gown, true}, Case{"Item", Hat, true}, Case{"Item", Vase, true},
                          Case{"Item", Apple, false}, Case{"Item", 9999, false}, Case{"Weapon", Gown, false}}) {
        // The id is raised before use, so the six rows carry shop ids 901 to 906.
        std::optional<MasterShop> row = MasterShop::FromJson({{"id", std::to_string(++shopId)},
                                                              {"article_type", c.articleType},
                                                              {"article_id", std::to_string(c.article)},
                                                              {"num", "1"}});
        ASSERT_TRUE(row);
        EXPECT_EQ(UiUtility::Item().IsPreview(&*row), c.preview) << c.articleType << " " << c.article;
    }
    EXPECT_FALSE(UiUtility::Item().IsPreview(nullptr));
}

TEST_F(ItemUtilityTest, AMoneyArticleOrNoArticleLeavesTheIconClearedAndHidden)
{
    engine::GameObject* object = engine::GameObject::Create("Icon");
    auto* texture = object->AddComponent<engine::UITexture>();
    for (const ArticleData& article : {ArticleData(ArticleType::Money, 500, 500), ArticleData::None()}) {
        // Made visible and given a picture again in each round, so the cleared state must come
        // from this call and not from the round before.
        texture->SetAlpha(1.0f);
        texture->SetMainTexture(std::make_shared<engine::Texture2D>(2, 2));
        auto info = UiUtility::ArticleIcon(root, texture, article, true);
        // A handle is returned even though no load starts, so callers can set Cancel without a
        // null check.
        ASSERT_NE(info, nullptr);
        EXPECT_FALSE(info->Cancel);
        EXPECT_EQ(texture->MainTexture(), nullptr);
        EXPECT_EQ(texture->Alpha(), 0.0f);
    }
    // Without the colour flag the widget itself is switched off.
    texture->SetEnabled(true);
    UiUtility::ArticleIcon(root, texture, ArticleData(ArticleType::Money, 1, 1), false);
    EXPECT_FALSE(texture->Enabled());
    // A null texture still yields a handle, even for an item article.
    EXPECT_NE(UiUtility::ArticleIcon(root, nullptr, ArticleData(ArticleType::Item, Apple, 1), true), nullptr);
}

TEST_F(ItemUtilityTest, SettingTheSharedItemUtilityToNullDropsIt)
{
    ItemUtility& first = UiUtility::Item();
    ASSERT_TRUE(UiUtility::ItemExist());
    // Passing the current instance is ignored just like any other value that is not null;
    // ownership stays with UiUtility.
    UiUtility::SetItem(&first);
    EXPECT_TRUE(UiUtility::ItemExist()) << "another value changes nothing";
    // From here the reference first is dangling, so the rest of the test asks only ItemExist().
    UiUtility::SetItem(nullptr);
    EXPECT_FALSE(UiUtility::ItemExist());
    UiUtility::Item();
    EXPECT_TRUE(UiUtility::ItemExist());
}

TEST_F(ItemUtilityTest, TheSharedSkillUtilityIsMadeOnFirstUseAndDroppedByNull)
{
    // Starts by dropping the instance because TearDown resets only the item utility, and a skill
    // utility made by an earlier test could still exist.
    UiUtility::SetSkill(nullptr);
    EXPECT_FALSE(UiUtility::SkillExist());
    SkillUtility& first = UiUtility::Skill();
    EXPECT_TRUE(UiUtility::SkillExist());
    UiUtility::SetSkill(&first);
    EXPECT_TRUE(UiUtility::SkillExist()) << "another value changes nothing";
    // The same address shows that the instance was kept, not replaced by a new one.
    EXPECT_EQ(&UiUtility::Skill(), &first);
    UiUtility::SetSkill(nullptr);
    EXPECT_FALSE(UiUtility::SkillExist());
}

} // namespace
} // namespace kingdom::item_utility_test
