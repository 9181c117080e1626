// Tests of the news ticker: lines one after another across the screen, the band's fade, and the freeze of a pause.
#include "ui/screens/title_hud/hud/TelopDrawer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoader.h"
#include "platform/tween/TweenPosition.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "talk/TelopData.h"
#include "testing/AreaRootFixture.h"
#include "testing/SoundProbe.h"
#include "world/registry/WorldData.h"

namespace kingdom::telop_drawer_test {
namespace {

// Builds a ticker from a small scene description under the area root and steps it frame by frame,
// with 0.125 s to a frame. The tests append messages to WorldData's list, wait with UntilShowing
// until the ticker has picked one up, then read the label, the band and the run's tween. Times are
// worked out from the root's screen width, so the tests hold for whatever width the fixture gives.
class TelopDrawerTest : public testing::AreaRootFixture {
protected:
    void SetUp() override
    {
        AreaRootFixture::SetUp();
        // The list belongs to WorldData rather than to the ticker, so it is switched on here
        // before the messages are appended.
        WorldData::TelopMessages()->EnableTelop();
        // Both tweens start disabled and wait for showMessage to play them. Their callbacks target
        // "..", the Telop object that holds the drawer. The position tween is given no ends or
        // duration because showMessage sets them for each run.
        object = engine::SceneLoader::Create(nlohmann::ordered_json::parse(R"({
            "name": "Telop", "components": [{"type": "TelopDrawer",
                "fields": {"BackGround": "BackGround", "MessageLabel": "MessageLabel"}}],
            "children": [
                {"name": "BackGround", "components": [{"type": "UISprite"},
                    {"type": "TweenAlpha", "enabled": false, "fields": {"from": 0, "to": 1, "duration": 0.25,
                        "onFinished": [{"target": "..", "method": "OnFinishedBackGroundAnimation"}]}}]},
                {"name": "MessageLabel", "components": [{"type": "UILabel", "fields": {"fontSize": 20}},
                    {"type": "TweenPosition", "enabled": false, "fields": {
                        "onFinished": [{"target": "..", "method": "OnFinishedMessageAnimation"}]}}]}]})"),
                                               &root->GetGameObject());
        ASSERT_NE(object, nullptr);
        drawer = object->GetComponent<TelopDrawer>();
        ASSERT_NE(drawer, nullptr);
        width = static_cast<float>(root->ScreenWidth());
        ASSERT_GT(width, 0.0f);
    }
    void TearDown() override
    {
        // The pause is set through WorldData and not on the ticker, so it is lifted here even if a
        // test stopped early with its pause still on.
        WorldData::ResumeAllAnimals(WorldData::PauseMode::None);
        AreaRootFixture::TearDown();
    }
    engine::UILabel* Label() const { return drawer->MessageLabel(); }
    engine::TweenPosition* Run() const { return Label()->GetGameObject().GetComponent<engine::TweenPosition>(); }
    // Frames until the ticker has taken its first line (its checks come once a second).
    void UntilShowing()
    {
        // Sixteen frames are 2 s, twice the interval between checks, so a message already waiting
        // is found well within the limit.
        for (int i = 0; i < 16 && drawer->CurrentState() != TelopDrawer::state::Showing; ++i) {
            Frames(1);
        }
        ASSERT_EQ(drawer->CurrentState(), TelopDrawer::state::Showing);
    }

    engine::GameObject* object = nullptr;
    TelopDrawer* drawer = nullptr;
    float width = 0;
};

TEST_F(TelopDrawerTest, TwoLinesRunOneAfterAnotherAcrossTheScreenThenTheBandFades)
{
    testing::SoundProbe sound;
    Frames(1);
    EXPECT_FALSE(drawer->BackGround()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Label()->GetGameObject().ActiveSelf());
    // Before any message the label has the full screen width that Start gave it.
    EXPECT_EQ(Label()->Width(), static_cast<int>(width));

    ASSERT_TRUE(WorldData::TelopMessages()->Append(std::string("First news")));
    ASSERT_TRUE(WorldData::TelopMessages()->Append(std::string("Second")));
    UntilShowing();
    EXPECT_EQ(Label()->Text(), "First news");
    // "First news" has 10 characters with its space, at a font size of 20: 200 pixels.
    EXPECT_EQ(Label()->Width(), 10 * 20) << "the label takes the line's own size";
    EXPECT_TRUE(drawer->BackGround()->GetGameObject().ActiveSelf());
    EXPECT_EQ(sound.Count("se_telop"), 1u);
    // A wide line crosses in the same time: the screen width times 0.01 s, from one side to the other.
    EXPECT_FLOAT_EQ(Run()->Duration, width * 0.01f);
    EXPECT_FLOAT_EQ(Run()->From.x, width);
    EXPECT_FLOAT_EQ(Run()->To.x, -width);

    // Rounds up to whole frames: a width of 1280 takes 12.8 s, which is 102.4 frames, so 103 are
    // run and the message is sure to have finished.
    const int crossing = static_cast<int>(width * 0.01f / 0.125f) + 1;
    Frames(crossing);
    EXPECT_EQ(Label()->Text(), "Second") << "the next line follows without a pause";
    // The first message has been deleted; the one left is "Second", which is counted until its own
    // run ends.
    EXPECT_EQ(WorldData::TelopMessages()->Count(), 1);
    EXPECT_EQ(sound.Count("se_telop"), 2u);
    EXPECT_LT(Run()->Factor(), 0.1f) << "from the beginning again";

    Frames(crossing);
    EXPECT_EQ(WorldData::TelopMessages()->Count(), 0);
    EXPECT_EQ(drawer->CurrentState(), TelopDrawer::state::Idle);
    EXPECT_FALSE(Label()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Label()->Text(), "");
    // The fade lasts 0.25 s, or two frames; the third leaves room for the finish callback to hide
    // the band.
    Frames(3);
    EXPECT_FALSE(drawer->BackGround()->GetGameObject().ActiveSelf()) << "the band fades out and hides";
}

TEST_F(TelopDrawerTest, APauseFreezesTheRunningLineAndTheChecks)
{
    ASSERT_TRUE(WorldData::TelopMessages()->Append(std::string("News")));
    WorldData::PauseAllAnimals(WorldData::PauseMode::Menu);
    // Two seconds would be enough for a check if the timer ran on during the pause.
    Frames(16);
    EXPECT_EQ(drawer->CurrentState(), TelopDrawer::state::Idle) << "no check while paused";

    WorldData::ResumeAllAnimals(WorldData::PauseMode::Menu);
    UntilShowing();
    // Half a second into the run, the tween has a factor above 0 to compare with and is still far
    // from its end.
    Frames(4);
    const float factor = Run()->Factor();
    const float x = Label()->GetGameObject().GetTransform().LocalPosition().x;
    EXPECT_GT(factor, 0.0f);
    WorldData::PauseAllAnimals(WorldData::PauseMode::Menu);
    // Over 2.5 s a run that went on would move visibly, so an equal factor and position show that
    // it stands still.
    Frames(20);
    EXPECT_FLOAT_EQ(Run()->Factor(), factor);
    EXPECT_FLOAT_EQ(Label()->GetGameObject().GetTransform().LocalPosition().x, x);
    EXPECT_EQ(Label()->Text(), "News");
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Menu);
    Frames(2);
    // The run goes on from where it stopped; a restart would have dropped the factor below the
    // stored one.
    EXPECT_GT(Run()->Factor(), factor);
}

} // namespace
} // namespace kingdom::telop_drawer_test
