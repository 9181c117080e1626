// Tests of the item-get panel: the article and its message, the item pause, the particle effect and the close callback.
#include "ui/screens/items_shops/items/ItemGetPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ArticleInfoDrawer.h"

namespace kingdom::item_get_panel_test {
namespace {

// The panel is opened through the root for an article and the tests read back what its drawer,
// message and particle show. The first test follows one item gain from opening to closing, the
// second opens money and then a bag stack. The world's item-view flag and the callback counter
// show that closing undoes the pause and reports once.
constexpr uint32_t Apple = 7901;

class ItemGetPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The kingdom and the master tables come first because the Apple row is added to the
        // initialised tables.
        testing::MakeSmallKingdom(18110);
        Master::Initialize();
        testing::AddBagItemRow(Apple, {{"type", "Food"}, {"name", "Apple"}});
        SystemTextExt::ClearCache();
    }
    void TearDown() override
    {
        Master::Initialize();
        UiFixture::TearDown();
    }
    static std::string Text(engine::UILabel* label) { return label ? label->Text() : "<unbound>"; }
};

TEST_F(ItemGetPanelTest, TheGainIsNamedCountedAndPausesTheWorldUntilClosed)
{
    int closed = 0;
    engine::GameObject* object = root->AddItemGetPanel(Apple, ArticleType::Item, 3, [&] { ++closed; });
    ASSERT_NE(object, nullptr);
    auto* panel = object->GetComponent<ItemGetPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->InfoDrawer(), nullptr);
    EXPECT_EQ(Text(panel->InfoDrawer()->NameLabel()), "Apple×3");
    EXPECT_EQ(Text(panel->InfoDrawer()->CountLabel()), "3 pcs.");
    EXPECT_EQ(Text(panel->MessageLabel()),
              StringExt::FormatText(SystemTextExt::Text(SystemText::ItemGetSingle), {std::string("Apple×3")}));
    EXPECT_TRUE(WorldData::IsItemView());
    // The pointer is taken while the panel is open, so the effect can still be asked about its
    // fate after the tap.
    engine::GameObject* particle = panel->Particle();
    ASSERT_NE(particle, nullptr) << "the effect is made";

    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/ItemGetPanel(Clone)/CloseButton"));
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_FALSE(WorldData::IsItemView());
    EXPECT_TRUE(particle->IsDestroyRequested());
    // The button has already closed the panel, so this second close must leave the counter at 1.
    panel->Close();
    EXPECT_EQ(closed, 1);
}

TEST_F(ItemGetPanelTest, MoneyHasNoNameInTheMessageAndAStackOpensAsAnItem)
{
    // A null callback is allowed, and for money the drawer shows the count but an empty name.
    engine::GameObject* object = root->AddItemGetPanel(1, ArticleType::Money, 500, nullptr);
    ASSERT_NE(object, nullptr);
    auto* panel = object->GetComponent<ItemGetPanel>();
    EXPECT_EQ(Text(panel->InfoDrawer()->NameLabel()), "");
    EXPECT_EQ(Text(panel->InfoDrawer()->CountLabel()), "500 pcs.");
    panel->Close();

    // This overload takes the type from the stack, and a single piece is named without the "×"
    // suffix.
    object = root->AddItemGetPanel(ItemData(Apple, 1), nullptr);
    ASSERT_NE(object, nullptr);
    panel = object->GetComponent<ItemGetPanel>();
    EXPECT_EQ(panel->InfoDrawer()->Type(), ArticleType::Item);
    EXPECT_EQ(Text(panel->InfoDrawer()->NameLabel()), "Apple");
    panel->Close();
}

} // namespace
} // namespace kingdom::item_get_panel_test
