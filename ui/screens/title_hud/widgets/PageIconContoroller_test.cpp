// Tests of the page dots: one dot per page, the centred page's dot lit, pages not named by a number ignored.
#include "ui/screens/title_hud/widgets/PageIconContoroller.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/UICenterOnChild.h"
#include "platform/widgets/UISprite.h"
#include "testing/UiFixture.h"

namespace kingdom::page_icon_contoroller_test {
namespace {

// Loads a small scene with a page grid and a row of dots, centres different pages and checks which
// dot is lit. SetUp builds the scene under the fixture's root and keeps plain pointers into it,
// which the first test uses to move the centre and read the dots. After each move that test runs
// one frame before it checks, while direct calls to changePage are checked at once.
class PageIconContorollerTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Of the grid's five children only "1", "2" and "x" are active and have a
        // UIDragScrollView. "Hidden" is inactive and "Plain" has no such component, so neither may
        // get a dot.
        view = engine::SceneLoader::Create(nlohmann::ordered_json::parse(R"({"name": "Pages", "children": [
            {"name": "Grid", "components": [{"type": "UICenterOnChild"}], "children": [
                {"name": "1", "components": [{"type": "UIDragScrollView"}]},
                {"name": "2", "components": [{"type": "UIDragScrollView"}]},
                {"name": "x", "components": [{"type": "UIDragScrollView"}]},
                {"name": "Hidden", "active": false, "components": [{"type": "UIDragScrollView"}]},
                {"name": "Plain"}]},
            {"name": "Dots", "components": [{"type": "PageIconContoroller", "fields": {"CenterOnChild": "../Grid"}}],
             "children": [{"name": "Template", "components": [{"type": "UISprite"}]}]}]})"),
                                           &root->GetGameObject());
        // Ends the setup if the scene did not load, because the next lines dereference view.
        ASSERT_NE(view, nullptr);
        dots = view->FindChild("Dots")->GetComponent<PageIconContoroller>();
        center = view->FindChild("Grid")->GetComponent<engine::UICenterOnChild>();
        ASSERT_NE(dots, nullptr);
    }
    // The result of PageIcon is dereferenced unchecked, so p must be a page that has a dot,
    // counted from 1.
    std::string Dot(int p) const { return dots->PageIcon(p)->SpriteName(); }

    engine::GameObject* view = nullptr;
    PageIconContoroller* dots = nullptr;
    engine::UICenterOnChild* center = nullptr;
};

TEST_F(PageIconContorollerTest, OneDotPerActiveDraggablePageAndTheCentredPageIsLit)
{
    // "x" still gets a dot although its name is no number: "1", "2" and "x" make 3.
    EXPECT_EQ(dots->maxPage(), 3);
    EXPECT_FALSE(view->FindChild("Dots/Template")->ActiveSelf());
    EXPECT_EQ(dots->NowPage(), 1);
    EXPECT_EQ(Dot(1), "page_on");
    EXPECT_EQ(Dot(2), "page_off");

    center->CenterOn(view->FindChild("Grid/2"));
    Frames(1);
    EXPECT_EQ(dots->NowPage(), 2);
    EXPECT_EQ(Dot(1), "page_off");
    EXPECT_EQ(Dot(2), "page_on");

    center->CenterOn(view->FindChild("Grid/x"));
    Frames(1);
    EXPECT_EQ(dots->NowPage(), 2) << "a page not named by a number never moves the dots";

    // With three pages, 4 is the first number past the end and 0 the last one before the start, so
    // both edges of the range are tried.
    dots->changePage(4);
    dots->changePage(0);
    EXPECT_EQ(dots->NowPage(), 2) << "out of range";
}

// The component has no "CenterOnChild" field here. Only the component goes; the object stays, so
// it can still be asked for it after the frame.
TEST_F(PageIconContorollerTest, WithoutACentreOnChildItRemovesItself)
{
    engine::GameObject* lone = engine::SceneLoader::Create(nlohmann::ordered_json::parse(
        R"({"name": "Lone", "components": [{"type": "PageIconContoroller"}]})"), &root->GetGameObject());
    ASSERT_NE(lone, nullptr);
    Frames(1);
    EXPECT_EQ(lone->GetComponent<PageIconContoroller>(), nullptr);
}

} // namespace
} // namespace kingdom::page_icon_contoroller_test
