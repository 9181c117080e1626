// Tests of the root's frame duties in a booted game: the automatic loading overlay and the guide queue.
#include "ui/framework/root/AbstractRoot.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/media/AudioSystem.h"
#include "master/Master.h"
#include "master/MasterGuide.h"
#include "master/MasterLocalNotice.h"
#include "platform/codec/Json.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/UIPanel.h"
#include "server/http/HttpRequest.h"
#include "server/http/HttpSystem.h"
#include "testing/GameFixture.h"
#include "app/UiHelper.h"
#include "ui/framework/root/AlertButton.h"
#include "ui/screens/life_town/guides/GuidePanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::abstract_root_loading_test {
namespace {

using testing::UiHelper;

// A request whose end the test decides.
class ManualRequest : public HttpRequest {
public:
    // The request begins in Wait and changes only through Finish, so the queue stays busy for as
    // long as a test wants.
    ManualRequest() { SetCondition(ReqCondition::Wait); }
    void Finish() { SetCondition(ReqCondition::Done); }
};

// Boots a real game to the title scene, then swaps in a plain root, so that frames run the root's
// own duties without the title's flow.
class RootDuties : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The guide queue is static and outlives a root, so entries from an earlier test must be
        // cleared before the game boots.
        AbstractRoot::ResetStackGuides();
        ASSERT_TRUE(game.Booted());
        ASSERT_TRUE(game.RunUntil([&] { return game.SceneName() == "Title"; }, 10));
        game.RunUntil([&] { return !game.System()->IsNowFade() && !game.System()->IsJumpGuard(); }, 120);
        // The test's root in place of the title's own, whose title road is not looked at here.
        root = UiHelper::ReplaceSceneRoot();
        ASSERT_NE(root, nullptr);
        // Guides 1 to 4 get a row each. Id 0 gets none, as the tests use it for an entry that
        // shows nothing.
        for (uint32_t id = 1; id <= 4; ++id) {
            engine::JsonValue row = engine::JsonValue::object();
            row["id"] = std::to_string(id);
            row["message"] = "page";
            Master::AddGuideRecord(*MasterGuide::FromJson(row));
        }
    }
    // Runs before the members are destroyed, so queued callbacks that write to log go while log
    // still exists.
    void TearDown() override { AbstractRoot::ResetStackGuides(); }

    // The guide panel on top of the stack, and its page.
    GuidePanel* TopGuide()
    {
        engine::GameObject* top = UiHelper::TopPanel();
        auto* guide = top ? top->GetComponent<GuidePanel>() : nullptr;
        return guide && !guide->IsClosed() ? guide : nullptr;
    }
    // Gives 0 when no open guide is on top, which cannot be mistaken for one of the guides made
    // above.
    uint32_t TopGuideId()
    {
        GuidePanel* g = TopGuide();
        return g ? g->CurrentGuideId() : 0;
    }
    AbstractPanel::CloseDelegate Note(const std::string& what)
    {
        // The text is captured by value because the callback runs long after the caller's string
        // is gone. The order of entries in log is what the queue tests compare.
        return [this, what] { log.push_back(what); };
    }

    testing::GameFixture game;
    AbstractRoot* root = nullptr;
    std::vector<std::string> log;
};

TEST_F(RootDuties, TheOverlayFollowsTheRequestQueueAndTheServerSave)
{
    // The alert is there to be tapped: its button must refuse while the overlay is up and work
    // again afterwards.
    engine::GameObject* alert = root->AddAlertPanel(
        AbstractRoot::AlertType::Normal, "m",
        AlertButton(SystemTextExt::GetText(SystemText::OK).value_or(""), nullptr, std::nullopt, true,
                                AtlasImage::button_foot_green, false, true),
        std::nullopt, false);
    ASSERT_NE(alert, nullptr);
    auto request = std::make_shared<ManualRequest>();
    game.System()->HttpManager()->AddHttpQueue(request);
    game.RunFrames(1);
    ASSERT_TRUE(root->IsNowLoadingPanel());
    EXPECT_EQ(root->PanelCount(), 1); // outside the stack
    EXPECT_EQ(root->NowLoadingPanelObject()->GetComponent<engine::UIPanel>()->Depth(), 1000); // its own depth
    EXPECT_EQ(engine::Screen::SleepTimeout(), engine::Screen::NeverSleep);
    EXPECT_FALSE(UiHelper::TapAlertButton(SystemText::OK)); // refused under the overlay
    // More frames with the request still open must neither remove the overlay nor let it flicker
    // off.
    game.RunFrames(4);
    EXPECT_TRUE(root->IsNowLoadingPanel());

    request->Finish();
    game.RunUntil([&] { return !game.System()->HttpManager()->IsCommunication(); }, 10);
    // The queue has to drop the finished request first; the root sees that on its next frame and
    // takes the overlay away.
    game.RunFrames(1);
    EXPECT_FALSE(root->IsNowLoadingPanel());
    EXPECT_EQ(engine::Screen::SleepTimeout(), engine::Screen::SystemSetting);
    EXPECT_TRUE(UiHelper::TapAlertButton(SystemText::OK));

    // No request is running now, so the save flag alone must raise the overlay and, once cleared,
    // lower it.
    root->SetNowServerSaving(true);
    game.RunFrames(1);
    EXPECT_TRUE(root->IsNowLoadingPanel());
    root->SetNowServerSaving(false);
    game.RunFrames(1);
    EXPECT_FALSE(root->IsNowLoadingPanel());
}

TEST_F(RootDuties, QueuedGuidesOpenOneAfterAnotherAndPassIdZero)
{
    // Only the first call opens a panel. The later ones return null because a guide is shown, yet
    // their entries are kept.
    GuidePanel* first = root->StackGuidePanel(1, Note("one")) ? TopGuide() : nullptr;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(WorldData::IsGuideView());
    EXPECT_EQ(root->StackGuidePanel(0, Note("zero")), nullptr); // a guide is shown: it waits
    EXPECT_EQ(root->StackGuidePanel(2, Note("two")), nullptr);
    EXPECT_EQ(root->StackGuidePanel(3, Note("three")), nullptr);
    // The count includes the guide on screen, which leaves the queue only when it closes.
    EXPECT_EQ(AbstractRoot::StackGuideCount(), 4u);

    // Closing guide 1 pops it and notes "one". Next comes id 0, which opens nothing, so it is
    // popped and notes "zero" in the same call, and guide 2 opens.
    first->Close();
    EXPECT_EQ(log, (std::vector<std::string>{"one", "zero"})); // the zero entry passes at once
    EXPECT_EQ(TopGuideId(), 2u);
    TopGuide()->Close();
    EXPECT_EQ(TopGuideId(), 3u);
    TopGuide()->Close();
    EXPECT_EQ(log, (std::vector<std::string>{"one", "zero", "two", "three"}));
    EXPECT_EQ(AbstractRoot::StackGuideCount(), 0u);
    EXPECT_FALSE(WorldData::IsGuideView());
}

TEST_F(RootDuties, WaitingGuidesComeBackOnceAfterASecondOfUnpausedFrames)
{
    // Opened directly and without a close callback, this guide blocks the queue but does not move
    // it on when it closes.
    ASSERT_NE(root->AddGuidePanel(4, nullptr), nullptr); // outside the queue
    EXPECT_EQ(root->StackGuidePanel(1, Note("one")), nullptr);
    TopGuide()->Close(); // not the queue's guide: the entry still waits
    EXPECT_EQ(AbstractRoot::StackGuideCount(), 1u);

    // The pause returns before the timer is raised, so even 60 frames add nothing.
    WorldData::PauseAllAnimals(WorldData::PauseMode::Menu);
    game.RunFrames(60);
    EXPECT_EQ(root->StackGuideTimer(), 0.0f); // the timer stands while paused
    EXPECT_EQ(TopGuide(), nullptr);
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Menu);

    // Four frames of 0.25 make exactly 1.0, and the timer must be above 1. The fifth brings 1.25,
    // which opens the guide and sets the timer to 600.
    game.RunFrames(4, 0.25f); // exactly one second: not yet
    EXPECT_EQ(TopGuide(), nullptr);
    game.RunFrames(1, 0.25f);
    EXPECT_EQ(TopGuideId(), 1u);
    EXPECT_EQ(root->StackGuideTimer(), 600.0f);
    TopGuide()->Close();
    EXPECT_EQ(log, (std::vector<std::string>{"one"}));
}

TEST_F(RootDuties, AGuideWhoseScreenCannotBeMadeIsPassedLikeIdZero)
{
    const std::string empty = (game.DataFolder() / "no_resources").string();
    std::filesystem::create_directories(empty);
    // Unloading goes together with the change of root, so that the guide's screen has to be looked
    // for in the empty folder.
    ResourceLoad::Unload();
    engine::Resources::SetRoot(empty);
    EXPECT_EQ(root->StackGuidePanel(1, Note("one")), nullptr);
    engine::Resources::SetRoot("");
    // The null result does not mean the entry waits: it was popped and its callback ran, which
    // keeps one broken guide from blocking those behind it.
    EXPECT_EQ(log, (std::vector<std::string>{"one"}));
    EXPECT_EQ(AbstractRoot::StackGuideCount(), 0u);

    // With the screens back the queue works on.
    ASSERT_NE(root->StackGuidePanel(2, Note("two")), nullptr);
    EXPECT_EQ(TopGuideId(), 2u);
}

TEST_F(RootDuties, AShopNoticeLeadsToItsGuideOncePerDevice)
{
    engine::JsonValue row = engine::JsonValue::object();
    row["notice_id"] = "7";
    row["category"] = "Shop1";
    row["guide_id"] = "2";
    // The wide date range keeps the notice in period on whatever day the test runs.
    row["beg_date"] = "2000-01-01 00:00:00";
    row["end_date"] = "2999-12-31 00:00:00";
    Master::AddLocalNoticeRecord(*MasterLocalNotice::FromJson(row));

    // Only Shop1 has a notice, so Unknown and Shop2 must find nothing and must not mark anything
    // as seen.
    EXPECT_EQ(root->AddShopGuidePanel(static_cast<int32_t>(MasterLocalNotice::CategoryType::Unknown)), nullptr);
    EXPECT_EQ(root->AddShopGuidePanel(static_cast<int32_t>(MasterLocalNotice::CategoryType::Shop2)), nullptr);
    ASSERT_NE(root->AddShopGuidePanel(static_cast<int32_t>(MasterLocalNotice::CategoryType::Shop1)), nullptr);
    EXPECT_EQ(TopGuideId(), 2u);
    // Showing the guide records notice id 7, not guide id 2. That record is why the last call
    // below returns null.
    EXPECT_EQ(GameSystem::GetNoticeInfo(), (std::vector<uint32_t>{7}));
    TopGuide()->Close();
    EXPECT_EQ(root->AddShopGuidePanel(static_cast<int32_t>(MasterLocalNotice::CategoryType::Shop1)), nullptr);
}

TEST_F(RootDuties, EachRemovalCountsOneResourceUnloadRequest)
{
    // Taken as a starting value because the boot may have counted requests already. Three removals
    // follow, but only the first finds its panel, so the count rises by 1.
    const int32_t before = game.System()->ResourceUnloadCount();
    engine::GameObject* panel = root->AddPanel("GuidePanel", true);
    root->RemovePanel(panel);
    root->RemovePanel(panel); // not in the stack any more: nothing
    root->RemovePanel(nullptr);
    EXPECT_EQ(game.System()->ResourceUnloadCount(), before + 1);
}

TEST_F(RootDuties, ButtonsWaitForATimeSkipInAreaScenesAndForTheirOwnFade)
{
    engine::GameObject* o = root->AddAlertPanel(
        AbstractRoot::AlertType::Small, "m",
        AlertButton("OK", nullptr, std::nullopt, true, AtlasImage::button_foot_green, false, true),
        std::nullopt, false);
    auto* panel = o->GetComponent<AlertPanel>();
    // The title root stored the first area as the current one: outside any area first.
    WorldData::SaveCurrentAreaName(AreaName::unknown);
    // Skipping alone does not block the buttons; it takes skipping and an area scene together, as
    // the next steps show by adding the area and then ending the skip.
    WorldData::SetIsSkipping(true);
    EXPECT_TRUE(panel->isEnableButtons()); // no area scene
    WorldData::SaveCurrentAreaName(AreaName::area_port1);
    EXPECT_FALSE(panel->isEnableButtons());
    WorldData::SetIsSkipping(false);
    EXPECT_TRUE(panel->isEnableButtons());
    // No frame runs after this call, so the checks prove that buttons and joystick are off from
    // the start of the fade.
    panel->FadeOut(nullptr, 1.0f, 0.0f);
    EXPECT_FALSE(panel->isEnableButtons());
    EXPECT_FALSE(panel->IsEnableVirtualJoystick());
}

TEST_F(RootDuties, TheCloseButtonPlaysItsSoundThroughTheGameSystem)
{
    engine::GameObject* o = root->AddAlertPanel(
        AbstractRoot::AlertType::Small, "m",
        AlertButton("OK", nullptr, std::nullopt, true, AtlasImage::button_foot_green, false, true),
        std::nullopt, false);
    o->GetComponent<AlertPanel>()->CloseButtonClick();
    const auto& players = game.System()->AudioManager()->AudioSourceSE();
    // Must stop the test when the list is empty, since back() on an empty container is undefined.
    ASSERT_FALSE(players.empty());
    EXPECT_EQ(players.back()->name, "se_cancel");
}

} // namespace
} // namespace kingdom::abstract_root_loading_test
