// Scroll views and popup lists: a move keeps the clip region in place on screen and tells the panel; a reset meets the contents' top; a popup announces only a changed value.
#include "platform/widgets/UIScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UIWidget.h"

namespace engine::ui_scroll_view_test {
namespace {

// Checks the scroll view's geometry with real numbers, then the popup list's announcements. The
// first test moves a view and resets it, comparing the panel's world corners before and after. The
// second records the selected item's data from inside the change handler, so it sees what a
// handler sees.
TEST(UIScrollView, MovesKeepTheClipRegionAndResetsMeetTheTop)
{
    Runtime runtime;
    GameObject* viewObject = GameObject::Create("View");
    viewObject->GetTransform().SetLocalPosition({10, 20, 0});
    auto* panel = viewObject->AddComponent<UIPanel>();
    panel->SetClipping(UIPanel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 200, 100});
    auto* view = viewObject->AddComponent<UIScrollView>();
    GameObject* content = GameObject::Create("Content", viewObject);
    content->AddComponent<UIWidget>()->SetDimensions(200, 1000);
    int moves = 0;
    panel->OnClipMove = [&moves](UIPanel&) { ++moves; };

    const auto before = panel->WorldCorners();
    // Corner 2 is the top right: the view at (10, 20) plus half of the 200 by 100 region.
    EXPECT_EQ(before[2], Vector3(110, 70, 0));
    view->MoveRelative({0, 300, 0});
    EXPECT_EQ(panel->WorldCorners()[2], before[2]);
    // The content sits at the view's origin, so its world y is 20 + 300.
    EXPECT_EQ(content->GetTransform().Position().y, 320);
    EXPECT_EQ(moves, 1);

    // The contents' top (500 above their centre) comes to the region's top (50).
    view->ResetPosition();
    // After the move the clip top is -300 + 50 = -250 in view space and the contents' top is 500,
    // so the reset moves by -750. The view lands at y -430, and -430 + 500 gives 70, the region's
    // top.
    EXPECT_FLOAT_EQ(content->GetTransform().Position().y + 500.0f, before[2].y);
    const Bounds box = UIWidget::CalculateRelativeWidgetBounds(viewObject->GetTransform(), *viewObject);
    // The clip offset is now -300 + 750 = 450, and adding half the height gives 500, the contents'
    // top.
    EXPECT_FLOAT_EQ(box.Max().y, panel->BaseClipRegion().height / 2 + panel->ClipOffset().y);
    EXPECT_EQ(panel->WorldCorners()[2], before[2]);
    // An inactive content leaves the bounds empty unless the last argument asks for it to be
    // included.
    content->SetActive(false);
    EXPECT_EQ(UIWidget::CalculateRelativeWidgetBounds(viewObject->GetTransform(), *viewObject).Size, Vector3());
    EXPECT_EQ(UIWidget::CalculateRelativeWidgetBounds(viewObject->GetTransform(), *viewObject, true).Size.y, 1000);
}

TEST(UIPopupList, AnnouncesOnlyAChangeWithItselfCurrent)
{
    Runtime runtime;
    auto* list = GameObject::Create("Popup")->AddComponent<UIPopupList>();
    list->AddItem("a", 1);
    list->AddItem("b", 2);
    std::vector<int> seen;
    list->OnChange.emplace_back([&seen, list] {
        ASSERT_EQ(UIPopupList::Current(), list);
        const std::any data = UIPopupList::Current()->SelectedData();
        // 0 marks a selection without data, which is distinct from the items' 1 and 2.
        seen.push_back(data.has_value() ? std::any_cast<int>(data) : 0);
    });
    list->SetValue("b");
    list->SetValue("b");
    list->SetValue("a");
    // Three calls, two entries: the second "b" equals the current value and is not announced.
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));
    EXPECT_EQ(UIPopupList::Current(), nullptr);
    list->SetValue("none"); // no such item: announced without data
    EXPECT_FALSE(list->SelectedData().has_value());
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 0}));
}

} // namespace
} // namespace engine::ui_scroll_view_test
