// Tests of the guide character widget (sides, balloons, pictures, the Mission layout) and of the guide page's picture.
#include "platform/codec/Json.h"
#include "ui/screens/life_town/guides/GuideView.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "master/Master.h"
#include "master/MasterGuide.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "testing/UiFixture.h"
#include "testing/UiUtilityTestAccess.h"
#include "ui/screens/life_town/guides/GuidePanel.h"

namespace kingdom::guide_view_test {
namespace {

class GuideViewTest : public testing::UiFixture {
protected:
    // Each picture download lands in requests instead of being fetched, so a test decides when it
    // ends and with what. The base SetUp comes first because it provides the root that MakeView
    // hangs its objects under.
    void SetUp() override
    {
        UiFixture::SetUp();
        UiUtilityTestAccess::Capture(requests);
    }
    // The capture points at a member of this fixture, so it is released here, while requests still
    // exists, and before the base tears the UI down.
    void TearDown() override
    {
        UiUtilityTestAccess::Release();
        UiFixture::TearDown();
    }

    // A view built by hand whose sprite is spriteHeight tall.
    GuideView* MakeView(int spriteHeight = 460)
    {
        // The four widgets are children of the view's object and are also kept in the fixture's
        // fields, so a test can look at them directly. A second MakeView in one test would replace
        // those pointers.
        engine::GameObject* o = engine::GameObject::Create("GuideView", &root->GetGameObject());
        sprite = engine::GameObject::Create("Sprite", o)->AddComponent<engine::UISprite>();
        // The height is set before SetObject hands the sprite over. The Mission test relies on
        // this: a sprite 279 tall gives a MissionImageHeight of 279.
        sprite->SetHeight(spriteHeight);
        texture = engine::GameObject::Create("Texture", o)->AddComponent<engine::UITexture>();
        left = engine::GameObject::Create("Left", o)->AddComponent<engine::UILabel>();
        right = engine::GameObject::Create("Right", o)->AddComponent<engine::UILabel>();
        GuideView* view = o->AddComponent<GuideView>();
        view->SetObject(sprite, texture, left, right);
        return view;
    }
    void Answer(size_t index, int width = 64, int height = 64)
    {
        // Ends the request with a picture of the given size; a failed download is played with
        // finish(nullptr) instead. The checked at() throws on an index that was never requested,
        // so the test stops with an error instead of reading past the vector.
        requests.at(index).finish(std::make_shared<engine::Texture2D>(width, height));
    }

    // In the order they were asked for, so index 0 is the first download of the test. An answered
    // request stays in the list, and its finish can be called again to play a late arrival.
    std::vector<UiUtilityTestAccess::Request> requests;
    engine::UISprite* sprite = nullptr;
    engine::UITexture* texture = nullptr;
    engine::UILabel* left = nullptr;
    engine::UILabel* right = nullptr;
};

// The callback counter tells a real change of character from a mere change of text: it goes to 1
// for Wiala, to 2 for Miala, and stays at 2 when Miala speaks again.
TEST_F(GuideViewTest, MialaStandsLeftAndWialaRightEachWithTheBalloonOpposite)
{
    GuideView* view = MakeView();
    int calls = 0;
    view->ChangeData("Wiala", "Hello", GuideView::PanelType::Guide, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(view->IsLoading());
    EXPECT_EQ(sprite->SpriteName(), "tips_wiala");
    EXPECT_EQ(view->CharacterObject(), &sprite->GetGameObject());
    // The pivot and the sign of x belong together: a right-hand character hangs by its bottom
    // right corner at a positive x, a left-hand one by its bottom left corner at a negative x.
    EXPECT_EQ(sprite->GetPivot(), engine::UIWidget::Pivot::BottomRight);
    EXPECT_GT(sprite->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_LT(sprite->GetTransform().LocalPosition().y, 0.0f);
    EXPECT_TRUE(left->GetGameObject().ActiveSelf());
    EXPECT_EQ(left->Text(), "Hello");
    EXPECT_FALSE(right->GetGameObject().ActiveSelf());
    EXPECT_TRUE(requests.empty()) << "atlas characters download nothing";

    view->ChangeData("Miala", "Welcome", GuideView::PanelType::Guide, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(sprite->SpriteName(), "tips_miala");
    EXPECT_EQ(sprite->GetPivot(), engine::UIWidget::Pivot::BottomLeft);
    EXPECT_LT(sprite->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_TRUE(right->GetGameObject().ActiveSelf());
    EXPECT_EQ(right->Text(), "Welcome");
    EXPECT_FALSE(left->GetGameObject().ActiveSelf());

    // The same character again: nothing reloads and the callback is not called.
    view->ChangeData("Miala", "Again", GuideView::PanelType::Guide, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(right->Text(), "Again");
}

TEST_F(GuideViewTest, AShopKeeperInTheMissionLayoutIsScaledToTheBoxAndPlacedAtItsCorner)
{
    GuideView* view = MakeView(279);
    ASSERT_FLOAT_EQ(view->MissionImageHeight(), 279.0f);
    int calls = 0;
    view->ChangeData(GuideCharacter::Shop2, "Buy here", GuideView::PanelType::Mission, [&] { ++calls; });
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].name, "tips_shop2");
    EXPECT_EQ(requests[0].type, AssetBundleManager::FileType::GuideTexture);
    // Until the answer arrives the view counts as loading, the callback waits, and the sprite is
    // hidden so that no other character shows in the meantime.
    EXPECT_TRUE(view->IsLoading());
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(sprite->GetGameObject().ActiveSelf());

    Answer(0, 10, 10); // the fixed size (358 × 558) wins over the picture's own
    EXPECT_FALSE(view->IsLoading());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(view->CharacterObject(), &texture->GetGameObject());
    EXPECT_TRUE(texture->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(texture->Alpha(), 1.0f);
    EXPECT_EQ(texture->Width(), 179);
    EXPECT_EQ(texture->Height(), 279);
    EXPECT_EQ(texture->GetPivot(), engine::UIWidget::Pivot::BottomLeft);
    // With the bottom left pivot this position is the picture's own lower left corner, so it does
    // not depend on the scaled size.
    const engine::Vector3 at = texture->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(at.x, -320.0f);
    EXPECT_FLOAT_EQ(at.y, -568.0f);
    EXPECT_EQ(right->Text(), "Buy here") << "Shop2 stands left: the right balloon speaks";
}

// The first character needs a download and the second comes from the atlas, so the second is
// finished while the first is still pending.
TEST_F(GuideViewTest, APictureOvertakenByAnotherCharacterIsDropped)
{
    GuideView* view = MakeView();
    int calls = 0;
    view->ChangeData(GuideCharacter::R1, "one", GuideView::PanelType::Guide, [&] { ++calls; });
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].name, "tips_r1");
    view->ChangeData(GuideCharacter::Wiala, "two", GuideView::PanelType::Guide, [&] { ++calls; });
    // The single call belongs to Wiala, who is ready at once. The callback given with the
    // overtaken character is never run, not even when its picture arrives below.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(view->IsLoading()) << "the dropped download no longer counts as loading";
    Answer(0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(texture->GetGameObject().ActiveSelf());
    EXPECT_EQ(view->CharacterObject(), &sprite->GetGameObject());
}

// A null texture stands for a failed download. The callback must still run once, or a caller
// waiting for it would never go on; CharacterObject is null because there is nothing to show.
TEST_F(GuideViewTest, ACharacterPictureThatCannotComeStillEndsTheLoading)
{
    GuideView* view = MakeView();
    int calls = 0;
    view->ChangeData(GuideCharacter::Tailor1, "hi", GuideView::PanelType::Guide, [&] { ++calls; });
    ASSERT_EQ(requests.size(), 1u);
    requests[0].finish(nullptr);
    EXPECT_FALSE(view->IsLoading());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(view->CharacterObject(), nullptr);
}

TEST_F(GuideViewTest, WithoutItsWidgetsTheViewHidesItsPicturesAndWaits)
{
    engine::GameObject* o = engine::GameObject::Create("Bare", &root->GetGameObject());
    auto* spr = engine::GameObject::Create("Sprite", o)->AddComponent<engine::UISprite>();
    GuideView* view = o->AddComponent<GuideView>();
    // SetObject is not called here and the object has only a Sprite child, so the view lacks the
    // rest of its widgets. ChangeData must cope with that and with a null callback.
    EXPECT_FALSE(view->IsInitialized());
    view->ChangeData(GuideCharacter::Miala, "x", GuideView::PanelType::Guide, nullptr);
    EXPECT_FALSE(view->IsInitialized());
    // Either outcome passes: the sprite is hidden, or it has not been given Miala's picture. Only
    // a visible Miala would be wrong.
    EXPECT_FALSE(spr->GetGameObject().ActiveSelf() && spr->SpriteName() == "tips_miala");
}

// The page picture of the guide screen.
class GuidePagePictureTest : public GuideViewTest {
protected:
    void SetUp() override
    {
        // The base SetUp has to run first, since it starts the capture that the page pictures are
        // requested through. The pages then form the chain 30 → 31 → 32, where 0 as the next id
        // ends it; the first two share guide_a and the last changes to guide_b.
        GuideViewTest::SetUp();
        AddPage(30, 31, "Miala", "first", "guide_a");
        AddPage(31, 32, "Wiala", "second", "guide_a");
        AddPage(32, 0, "Miala", "third", "guide_b");
    }
    // The row goes through MasterGuide::FromJson, so a test page is read by the same parser as any
    // JSON row. The numeric ids are written as strings.
    static void AddPage(uint32_t id, uint32_t next, const std::string& who, const std::string& text,
                        const std::string& picture)
    {
        engine::JsonValue row = engine::JsonValue::object();
        row["id"] = std::to_string(id);
        row["next_id"] = std::to_string(next);
        row["character"] = who;
        row["message"] = text;
        row["image"] = picture;
        Master::AddGuideRecord(*MasterGuide::FromJson(row));
    }
    // Gives null when the root makes no panel, which is why the tests assert on the result before
    // using it.
    GuidePanel* Open(uint32_t id)
    {
        engine::GameObject* o = root->AddGuidePanel(id, nullptr);
        return o ? o->GetComponent<GuidePanel>() : nullptr;
    }
    bool Tap(GuidePanel* guide) { return testing::UiHelper::TapObject(*guide->MaskCollider()); }
};

TEST_F(GuidePagePictureTest, APageNamingTheSamePictureKeepsItAndTheSpeakerFollowsThePages)
{
    GuidePanel* guide = Open(30);
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(guide->View(), nullptr);
    // Miala comes from the atlas, so the one request is the page's picture and not the speaker's.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].name, "guide_a");
    EXPECT_FALSE(guide->isLoadedImage());
    EXPECT_TRUE(guide->LoadingImagePanel()->ActiveSelf());
    EXPECT_TRUE(root->IsNowLoadingPanel());
    EXPECT_EQ(guide->View()->CurrentCharacter(), GuideCharacter::Miala);
    EXPECT_EQ(guide->View()->CurrentMessage(), "first");

    Answer(0);
    EXPECT_TRUE(guide->isLoadedImage());
    EXPECT_FALSE(guide->LoadingImagePanel()->ActiveSelf());
    EXPECT_FALSE(root->IsNowLoadingPanel());
    // Kept to compare by identity after the page turns: the next page must show this very texture,
    // not an equal one loaded anew.
    const auto shown = guide->Image()->MainTexture();
    ASSERT_NE(shown, nullptr);

    Frames(5);
    EXPECT_TRUE(Tap(guide));
    EXPECT_EQ(guide->CurrentGuideId(), 31u);
    EXPECT_EQ(requests.size(), 1u) << "the same picture is not asked for again";
    EXPECT_EQ(guide->Image()->MainTexture(), shown);
    EXPECT_EQ(guide->View()->CurrentCharacter(), GuideCharacter::Wiala);

    EXPECT_TRUE(Tap(guide));
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].name, "guide_b");
    // The old picture is taken away as soon as a different one is requested, so the third page
    // does not show guide_a while guide_b is loading.
    EXPECT_EQ(guide->Image()->MainTexture(), nullptr);
    EXPECT_TRUE(root->IsNowLoadingPanel());
}

TEST_F(GuidePagePictureTest, APictureThatCannotComeLetsThePlayerTurnThePage)
{
    GuidePanel* guide = Open(30);
    ASSERT_NE(guide, nullptr);
    Frames(5);
    ASSERT_TRUE(root->IsNowLoadingPanel());
    requests[0].finish(nullptr);
    // isLoadedImage means that the wait is over, not that a picture exists. After a failure it is
    // true while the image object stays hidden, and the next tap turns the page.
    EXPECT_TRUE(guide->isLoadedImage());
    EXPECT_FALSE(root->IsNowLoadingPanel());
    EXPECT_FALSE(guide->LoadingImagePanel()->ActiveSelf());
    EXPECT_FALSE(guide->Image()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Tap(guide));
    EXPECT_EQ(guide->CurrentGuideId(), 31u);
}

// The first request is finished twice. The null answer ends the wait so that the tap can turn to
// page 32; the texture sent afterwards plays guide_a arriving late, when only guide_b may still
// land.
TEST_F(GuidePagePictureTest, ALateOldPictureDoesNotLandOnTheNextPage)
{
    GuidePanel* guide = Open(31); // guide_a, then 32 with guide_b
    ASSERT_NE(guide, nullptr);
    Frames(5);
    requests[0].finish(nullptr); // let the first tap through
    ASSERT_TRUE(Tap(guide));
    ASSERT_EQ(requests.size(), 2u);
    Answer(0);
    EXPECT_EQ(guide->Image()->MainTexture(), nullptr) << "guide_a came after the page turned to guide_b";
    Answer(1);
    EXPECT_NE(guide->Image()->MainTexture(), nullptr);
}

} // namespace
} // namespace kingdom::guide_view_test
