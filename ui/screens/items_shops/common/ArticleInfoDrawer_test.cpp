// Tests of the article drawer and the article list: names with counts, one-piece weapons, money without icon or name, the count format, the list's rows and its empty text.
#include "ui/screens/items_shops/common/ArticleInfoDrawer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "master/MasterWeapon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Texture2D.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ArticleListCell.h"
#include "ui/screens/items_shops/common/ArticleListPanel.h"

namespace kingdom::article_info_drawer_test {
namespace {

// Builds a drawer from a scene description under the UI root, with one item and one weapon added
// to the master data, and reads back the texts, the icon's alpha and its texture. The fields
// passed to Drawer decide which of the four child widgets are bound. The last two tests open the
// article list panel from the root instead and let frames pass before they read its rows.
constexpr uint32_t Apple = 7801;
constexpr uint32_t Sword = 7802;

// The label starts with the text "old", so one that Initialize left alone differs from one it set
// to an empty text.
nlohmann::ordered_json Label(const std::string& name)
{
    return {{"name", name}, {"components", {{{"type", "UILabel"}, {"fields", {{"text", "old"}}}}}}};
}

class ArticleDrawerTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18120);
        Master::Initialize();
        testing::AddBagItemRow(Apple, {{"type", "Food"}, {"name", "Apple"}, {"picture", "apple"},
                                       {"description", "A red apple."}});
        std::optional<MasterWeapon> sword = MasterWeapon::FromJson(
            {{"id", std::to_string(Sword)}, {"name", "Sword"}, {"icon", "sword"}, {"description", "Sharp."}});
        // A failed parse stops the setup here, before the empty optional would be dereferenced.
        ASSERT_TRUE(sword);
        Master::AddWeaponRecord(*sword);
        SystemTextExt::ClearCache();
    }
    void TearDown() override
    {
        Master::Initialize();
        UiFixture::TearDown();
    }
    // All four children exist in every drawer, but one that the fields do not name stays unbound.
    // The result is null when the object or its component could not be made, so callers assert on
    // it first.
    ArticleInfoDrawer* Drawer(nlohmann::ordered_json fields)
    {
        nlohmann::ordered_json description = {
            {"name", "Drawer"},
            {"components", {{{"type", "ArticleInfoDrawer"}, {"fields", std::move(fields)}}}},
            {"children",
             {Label("Name"), Label("Description"), Label("Count"),
              {{"name", "Icon"}, {"components", {{{"type", "UITexture"}}}}}}}};
        engine::GameObject* object = engine::SceneLoader::Create(description, &root->GetGameObject());
        return object ? object->GetComponent<ArticleInfoDrawer>() : nullptr;
    }
    // An unbound label reads as "<unbound>", which cannot be mistaken for a label with an empty
    // text.
    static std::string Text(engine::UILabel* label) { return label ? label->Text() : "<unbound>"; }
    static std::string System(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }
};

TEST_F(ArticleDrawerTest, EachKindShowsItsNameAndCount)
{
    struct Case {
        const char* what;
        ArticleData article;
        std::string name;
        std::string count;
        std::string description;
        int32_t shownCount;
    };
    // No CountFormat is given, so the count label shows the bare number.
    const nlohmann::ordered_json fields = {
        {"Icon", "Icon"}, {"NameLabel", "Name"}, {"DescriptionLabel", "Description"}, {"CountLabel", "Count"}};
    // The weapon is asked for with a count of 5 and must come out as 1 in the label and in
    // Count(). Its name then has no count after it, while three apples read "Apple×3".
    for (const Case& c : {Case{"one apple: the bare name", ArticleData(ArticleType::Item, Apple, 1), "Apple", "1",
                               "A red apple.", 1},
                          Case{"three apples: the count follows the name", ArticleData(ArticleType::Item, Apple, 3),
                               "Apple×3", "3", "A red apple.", 3},
                          Case{"a weapon of five is one piece", ArticleData(ArticleType::Weapon, Sword, 5), "Sword", "1",
                               "Sharp.", 1},
                          Case{"money: no name, but its count", ArticleData(ArticleType::Money, 500, 500), "", "500", "",
                               500}}) {
        ArticleInfoDrawer* drawer = Drawer(fields);
        ASSERT_NE(drawer, nullptr);
        // The icon is given full alpha and a texture beforehand; otherwise the checks for alpha 0
        // and no texture could pass without Initialize having touched it.
        drawer->Icon()->SetAlpha(1.0f);
        drawer->Icon()->SetMainTexture(std::make_shared<engine::Texture2D>(2, 2));
        // Goes through the overload that builds the article from its type, id and count.
        drawer->Initialize(c.article.Type(), c.article.Id(), c.article.Count());
        EXPECT_EQ(Text(drawer->NameLabel()), c.name) << c.what;
        EXPECT_EQ(Text(drawer->CountLabel()), c.count) << c.what;
        EXPECT_EQ(Text(drawer->DescriptionLabel()), c.description) << c.what;
        EXPECT_EQ(drawer->Count(), c.shownCount) << c.what;
        EXPECT_EQ(drawer->Icon()->MainTexture(), nullptr) << c.what << ": cleared until the icon arrives";
        EXPECT_EQ(drawer->Icon()->Alpha(), 0.0f) << c.what;
    }
}

TEST_F(ArticleDrawerTest, TheCountFormatComesFromItsSystemTextAndSurvivesAnEmptyArticle)
{
    // Neither the icon nor the description is bound here, so this also runs Initialize with
    // widgets missing.
    ArticleInfoDrawer* drawer = Drawer({{"CountLabel", "Count"}, {"NameLabel", "Name"}, {"CountFormat", "AmountFormat"}});
    ASSERT_NE(drawer, nullptr);
    drawer->Initialize(ArticleData(ArticleType::Item, Apple, 4));
    EXPECT_EQ(Text(drawer->CountLabel()), "4 pcs.");
    EXPECT_EQ(drawer->ResolvedCountFormat(), System(SystemText::AmountFormat));

    // The format name is cleared before the empty article is shown. Had Initialize resolved it
    // again for that article, the resolved format would now be "{0}" instead of the system text.
    drawer->CountFormat.clear();
    drawer->Initialize(ArticleData::None());
    EXPECT_EQ(Text(drawer->CountLabel()), "");
    EXPECT_EQ(Text(drawer->NameLabel()), "");
    EXPECT_EQ(drawer->ResolvedCountFormat(), System(SystemText::AmountFormat)) << "an empty article keeps the format";
    // An existing article resolves the format anew, so the cleared name takes effect only now.
    drawer->Initialize(ArticleData(ArticleType::Item, Apple, 4));
    EXPECT_EQ(Text(drawer->CountLabel()), "4") << "an empty format shows the bare count";
}

TEST_F(ArticleDrawerTest, AnArrivedTextureIsShownOpaque)
{
    ArticleInfoDrawer* drawer = Drawer({{"Icon", "Icon"}});
    ASSERT_NE(drawer, nullptr);
    drawer->Initialize(ArticleData(ArticleType::Item, Apple, 1));
    // Initialize left the icon at alpha 0, and a null asset returns before the alpha is raised.
    drawer->loadTextureFinished(nullptr);
    EXPECT_EQ(drawer->Icon()->Alpha(), 0.0f) << "no asset, no change";
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    drawer->loadTextureFinished(texture);
    EXPECT_EQ(drawer->Icon()->Alpha(), 1.0f);
    EXPECT_EQ(drawer->Icon()->MainTexture(), texture);
}

TEST_F(ArticleDrawerTest, TheListShowsEachArticleInItsRowAndClosesOnce)
{
    int closed = 0;
    engine::GameObject* object = root->AddArticleListPanel(
        {ArticleData(ArticleType::Item, Apple, 2), ArticleData(ArticleType::Weapon, Sword, 1)}, "Prizes", "You drew:",
        [&] { ++closed; });
    ASSERT_NE(object, nullptr);
    auto* panel = object->GetComponent<ArticleListPanel>();
    ASSERT_NE(panel, nullptr);
    Frames(2);
    EXPECT_EQ(Text(panel->MessageLabel()), "You drew:");
    // The text for an empty list is set on its label even though this list has two rows.
    EXPECT_EQ(Text(panel->MicroWindowLabel()), System(SystemText::ListNoCell));
    EXPECT_EQ(panel->Grid()->Max(), 2);

    std::vector<std::string> names;
    std::vector<std::string> counts;
    for (const auto& info : panel->Grid()->List()) {
        engine::GameObject* row = info.Obj.Get();
        ArticleListCell* cell = row ? row->GetComponent<ArticleListCell>() : nullptr;
        // Entries without a row object or with a number outside the two articles are passed over,
        // so the names and counts come only from rows that stand for an article.
        if (cell && info.Number >= 0 && info.Number < 2) {
            names.push_back(Text(cell->Name()));
            counts.push_back(Text(cell->Count()));
        }
    }
    // The name carries a count only above one, while the count label has its format applied to a
    // single piece too.
    EXPECT_EQ(names, (std::vector<std::string>{"Apple×2", "Sword"}));
    EXPECT_EQ(counts, (std::vector<std::string>{"2 pcs.", "1 pcs."}));
    EXPECT_FALSE(WorldData::IsItemView()) << "the list holds no pause";

    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/ArticleListPanel(Clone)/CloseButton"));
    EXPECT_TRUE(panel->IsClosed());
    // The tap has already closed the panel. The second click goes straight to the handler and must
    // not run the callback again, so the counter stays at 1.
    panel->CloseButtonClick();
    EXPECT_EQ(closed, 1);
}

TEST_F(ArticleDrawerTest, AnEmptyListShowsTheNoCellTextAndARowOfTheEmptyArticleHides)
{
    // The panel is opened without a callback and with an empty message.
    engine::GameObject* object = root->AddArticleListPanel({}, "Prizes", "", nullptr);
    ASSERT_NE(object, nullptr);
    auto* panel = object->GetComponent<ArticleListPanel>();
    Frames(2);
    EXPECT_EQ(panel->Grid()->Max(), 0);
    ASSERT_NE(panel->MicroWindowLabel(), nullptr);
    EXPECT_EQ(Text(panel->MicroWindowLabel()), System(SystemText::ListNoCell));
    EXPECT_TRUE(panel->MicroWindowLabel()->GetGameObject().ActiveInHierarchy());

    engine::GameObject* cellObject = object->FindChild("Scroll/Grid/ArticleListCell");
    ASSERT_NE(cellObject, nullptr);
    auto* cell = cellObject->GetComponent<ArticleListCell>();
    // The cell is filled first, so that its name is active and the hiding below is a real change.
    cell->Set(ArticleData(ArticleType::Item, Apple, 1));
    EXPECT_TRUE(cell->Name()->GetGameObject().ActiveSelf());
    // The list holds no articles, so position 5 lies past its end and the cell gets the empty
    // article.
    panel->nodeSet(cellObject, 5);
    EXPECT_FALSE(cell->Name()->GetGameObject().ActiveSelf()) << "past the end the row hides";
    EXPECT_FALSE(cell->Icon()->GetGameObject().ActiveSelf());
}

} // namespace
} // namespace kingdom::article_info_drawer_test
