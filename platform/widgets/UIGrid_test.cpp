// Grids: cell order by each sort mode and the cell positions, line after line.
#include "platform/widgets/UIGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace engine::ui_grid_test {
namespace {

// The fixture builds a grid with four named children, and Order joins the names of its child list
// into one string, so that a whole order is checked in one comparison. One test goes through the
// sort modes; the other checks the cell positions that Reposition writes.
class UIGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = GameObject::Create("Grid");
        grid = root->AddComponent<UIGrid>();
        // Children in this order, with the given names and x positions.
        const std::pair<const char*, float> cells[] = {{"b", 30}, {"c", 10}, {"a", 20}, {"d", 0}};
        for (auto& [name, x] : cells) {
            // y is x negated, so top to bottom (0, -10, -20, -30) gives the same order as left to
            // right: d, c, a, b.
            GameObject::Create(name, root)->GetTransform().SetLocalPosition({x, -x, 0});
        }
    }
    std::string Order() const
    {
        std::string s;
        for (GameObject* o : grid->GetChildList()) {
            s += o->Name();
        }
        return s;
    }
    Runtime runtime;
    GameObject* root = nullptr;
    UIGrid* grid = nullptr;
};

TEST_F(UIGridTest, EachSortModeGivesItsOrder)
{
    struct Case {
        UIGrid::Sorting mode;
        const char* order;
    } cases[] = {{UIGrid::Sorting::None, "bcad"},
                 {UIGrid::Sorting::Alphabetic, "abcd"},
                 {UIGrid::Sorting::Horizontal, "dcab"},
                 {UIGrid::Sorting::Vertical, "dcab"},
                 {UIGrid::Sorting::Custom, "bcad"}}; // no comparison given: child order
    for (const Case& c : cases) {
        grid->SortingMode = c.mode;
        EXPECT_EQ(Order(), c.order) << static_cast<int>(c.mode);
    }
    grid->SortingMode = UIGrid::Sorting::Custom;
    // The swapped operands reverse the order by name, which no built-in mode gives.
    grid->OnCustomSort = [](const GameObject& a, const GameObject& b) { return b.Name().compare(a.Name()); };
    EXPECT_EQ(Order(), "dcba");
}

TEST_F(UIGridTest, RepositionFillsLinesAndSkipsInactiveChildren)
{
    grid->SortingMode = UIGrid::Sorting::Alphabetic;
    grid->CellWidth = 100;
    grid->CellHeight = 50;
    grid->MaxPerLine = 2;
    // Without b, the cells go to a, c and d. Two fit on a line, so d starts the second one at y
    // -50.
    root->FindChild("b")->SetActive(false);
    grid->Reposition();
    EXPECT_EQ(root->FindChild("a")->GetTransform().LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(root->FindChild("c")->GetTransform().LocalPosition(), Vector3(100, 0, 0));
    EXPECT_EQ(root->FindChild("d")->GetTransform().LocalPosition(), Vector3(0, -50, 0));
    // The skipped child keeps the position that SetUp gave it.
    EXPECT_EQ(root->FindChild("b")->GetTransform().LocalPosition(), Vector3(30, -30, 0));

    grid->ArrangementMode = UIGrid::Arrangement::Vertical;
    grid->Reposition();
    // Lines are now columns: c moves below a, and d starts the second column at x 100.
    EXPECT_EQ(root->FindChild("c")->GetTransform().LocalPosition(), Vector3(0, -50, 0));
    EXPECT_EQ(root->FindChild("d")->GetTransform().LocalPosition(), Vector3(100, 0, 0));
}

} // namespace
} // namespace engine::ui_grid_test
