// Tests of the scroll area's layout, the skip buttons and the paged grid.
#include "ui/framework/lists/ScrollObject.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollBar.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "testing/ScrollArea.h"
#include "testing/SoundProbe.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/CascadeGrid.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollSkipButton.h"

namespace kingdom::scroll_object_test {
namespace {

using Area = testing::ScrollArea;
Area MakeArea() { return Area::Make(); }

class ScrollObjectTest : public testing::UiFixture {};

TEST_F(ScrollObjectTest, ResizeSizesTheViewBarAndRowsAndRepeatsNextFrame)
{
    Area a = MakeArea();
    a.scroll->Resize(400, 300, 20);
    auto* panel = a.view->GetGameObject().GetComponent<engine::UIPanel>();
    EXPECT_FLOAT_EQ(panel->BaseClipRegion().width, 380);
    EXPECT_FLOAT_EQ(panel->BaseClipRegion().height, 300);
    EXPECT_EQ(a.grid->CellHeight(), 50);
    EXPECT_EQ(a.grid->CellWidth(), 380);
    EXPECT_EQ(a.bar->ForegroundWidget()->Height(), 300);
    EXPECT_TRUE(a.bar->GetGameObject().ActiveSelf());
    // The bar stands right of the rows: 380 / 2 + (-10) + 20 / 2.
    EXPECT_FLOAT_EQ(a.bar->GetTransform().LocalPosition().x, 190);
    EXPECT_EQ(a.grid->NonItemMessage.Get(), a.scroll->MicroWindow.Get());
    EXPECT_FLOAT_EQ(a.scroll->MicroWindow->GetTransform().LocalPosition().y, 30);
    EXPECT_TRUE(a.scroll->Enabled());

    a.bar->ForegroundWidget()->SetHeight(1);
    Frames(1);
    EXPECT_EQ(a.bar->ForegroundWidget()->Height(), 300); // laid out again
    EXPECT_FALSE(a.scroll->Enabled());
    a.bar->ForegroundWidget()->SetHeight(1);
    Frames(1);
    EXPECT_EQ(a.bar->ForegroundWidget()->Height(), 1);

    // The clip region is centred on the area whatever the row height.
    a.grid->Set(40);
    const auto corners = panel->WorldCorners();
    EXPECT_FLOAT_EQ(corners[2].y, 150);
    EXPECT_FLOAT_EQ(corners[0].y, -150);
    EXPECT_EQ(a.grid->List().size(), 9u); // 300 / 50 + 3
    a.grid->NodeObject()->SetActive(true);

    a.scroll->Resize(400, 300, 0);
    EXPECT_FALSE(a.bar->GetGameObject().ActiveSelf());
    EXPECT_FALSE(a.scroll->ScrollBarSprite->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(panel->BaseClipRegion().width, 400);
    EXPECT_EQ(a.grid->CellWidth(), 400);

    a.scroll->ScrollBackGround = nullptr;
    EXPECT_FALSE(a.scroll->resize());
}

TEST_F(ScrollObjectTest, SkipButtonsJumpAndFollowTheEnds)
{
    Area a = MakeArea();
    a.scroll->Resize(400, 300, 0);
    LightweightGrid* grid = a.grid;
    a.grid->onInitializeItem = [grid](engine::GameObject* row, int e) { row->SetActive(e >= 0 && e < grid->Max()); };
    a.grid->Set(100, 3);
    ASSERT_EQ(a.grid->List().size(), 9u);
    engine::GameObject* holder = engine::GameObject::Create("Skip");
    holder->SetActive(false);
    auto* skip = holder->AddComponent<ScrollSkipButton>();
    std::vector<engine::UIButton*> buttons;
    for (const char* name : {"Top", "Prev5", "Prev20", "Bottom", "Next5", "Next20"}) {
        buttons.push_back(engine::GameObject::Create(name, holder)->AddComponent<engine::UIButton>());
    }
    skip->topButton = buttons[0];
    skip->prev5Button = buttons[1];
    skip->prev20Button = buttons[2];
    skip->bottomButton = buttons[3];
    skip->next5Button = buttons[4];
    skip->next20Button = buttons[5];
    skip->SetGrid(a.grid);
    holder->SetActive(true);
    Frames(1);

    EXPECT_EQ(a.grid->Index(), 3);
    EXPECT_TRUE(buttons[1]->Click()); // row 3 - 5 lands at the start
    EXPECT_EQ(a.grid->Index(), 0);
    Frames(1);
    EXPECT_FALSE(buttons[0]->IsEnabled());
    EXPECT_TRUE(buttons[4]->IsEnabled());
    EXPECT_TRUE(buttons[5]->Click());
    EXPECT_EQ(a.grid->Index(), 20);
    EXPECT_TRUE(buttons[3]->Click()); // the end: 100 x 50 - 300
    EXPECT_EQ(a.grid->Index(), 94);
    Frames(1);
    EXPECT_FALSE(buttons[4]->IsEnabled());
    EXPECT_TRUE(buttons[2]->IsEnabled());

    a.grid->Set(3); // shorter than the view: nothing to skip
    Frames(1);
    for (engine::UIButton* b : buttons) {
        EXPECT_FALSE(b->IsEnabled());
    }
}

TEST_F(ScrollObjectTest, PagedGridTurnsOnlyToExistingPages)
{
    testing::SoundProbe sounds;
    engine::GameObject* holder = engine::GameObject::Create("Pages");
    holder->SetActive(false);
    holder->AddComponent<engine::UIGrid>();
    auto* pages = holder->AddComponent<CascadeGrid>();
    engine::GameObject* node = engine::GameObject::Create("Node", holder);
    node->AddComponent<engine::UIWidget>();
    pages->nodeObj = node;
    pages->Range = {3, 2};
    std::vector<int> shown;
    pages->onInitializeItem = [&shown](engine::GameObject*, int entry) { shown.push_back(entry); };
    holder->SetActive(true);
    Frames(1);
    EXPECT_EQ(holder->GetComponent<engine::UIGrid>()->MaxPerLine, 3);

    pages->Set(14, true);
    EXPECT_EQ(pages->MaxPage(), 3);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(pages->TestPageChange(1));
    EXPECT_EQ(pages->Page(), 0);
    pages->AddPage(5);
    EXPECT_EQ(pages->Page(), 2);
    EXPECT_EQ(shown.back(), 17); // entries past the count reach the callback to be hidden
    EXPECT_EQ(sounds.Count("se_ok"), 1u);
    shown.clear();
    pages->AddPage(1); // already the last page
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(sounds.Count("se_ok"), 1u);

    pages->Set(7, false);
    EXPECT_EQ(pages->Page(), 1);
    pages->Set(0, false);
    EXPECT_EQ(pages->Page(), 0);
    EXPECT_EQ(pages->List().size(), 6u);
    engine::Destroy(holder);
    Frames(1);
}

} // namespace
} // namespace kingdom::scroll_object_test
