// Tests of the ability drawer: the top level, the level-up text with its outline, the bonus and the frame-by-frame experience.
#include "ui/screens/title_hud/widgets/ParamDrawer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "master/Master.h"
#include "master/MasterExp.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/UILabel.h"
#include "testing/MasterRows.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom::param_drawer_test {
namespace {

using Param = AnimalData::Param;

// Runs a ParamDrawer on a small scene and checks its texts, colours and experience against a level
// table made for the tests. SetUp fills that table before it creates the scene, and each test then
// starts its cases with Initialize. Direct additions are checked at once, while animated ones need
// frames to pass.
class ParamDrawerTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Frames(1); // the first frame loads the master tables
        // Each level from 0 to 254 needs 10 experience for the next, which keeps the expected
        // levels easy to work out. Level 255 gets no row and serves as the top level.
        for (int32_t level = 0; level <= 254; ++level) {
            Master::AddExpRecord(testing::ReadRow<MasterExp>(
                {{"id", std::to_string(MasterExp::ParamId)}, {"level", std::to_string(level)}, {"next_exp", "10"}}));
        }
        // CutInFlag, IsSkip, limitBefoer and ExpLabelFormat are not given, so the drawer starts
        // with its defaults and the "{0}/{1}" format.
        object = engine::SceneLoader::Create(nlohmann::ordered_json::parse(R"({
            "name": "Param", "components": [{"type": "ParamDrawer", "fields": {"ExpGauge": "Gauge", "ExpLabel": "Exp",
                "LevelLabel": "Level", "LevelHeaderLabel": "Header", "UpArrow": "Arrow"}}],
            "children": [{"name": "Gauge", "components": [{"type": "UISprite"}, {"type": "SpriteGauge"}]},
                         {"name": "Exp", "components": [{"type": "UILabel"}]},
                         {"name": "Level", "components": [{"type": "UILabel"}]},
                         {"name": "Header", "components": [{"type": "UILabel"}]},
                         {"name": "Arrow", "components": [{"type": "UISprite"}]}]})"),
                                               &root->GetGameObject());
        ASSERT_NE(object, nullptr);
        drawer = object->GetComponent<ParamDrawer>();
        ASSERT_NE(drawer, nullptr);
    }
    // Dereferences the child unchecked, so the name must be one of the scene's children.
    engine::UILabel* Label(const char* name) const { return object->FindChild(name)->GetComponent<engine::UILabel>(); }

    engine::GameObject* object = nullptr;
    ParamDrawer* drawer = nullptr;
};

TEST_F(ParamDrawerTest, TheTopLevelHidesTheGaugeInTheWarningColour)
{
    drawer->Initialize(Param(255, 100, 0, 0, 0), 0);
    EXPECT_FALSE(object->FindChild("Gauge")->ActiveSelf());
    EXPECT_EQ(Label("Exp")->Text(), "");
    EXPECT_EQ(Label("Level")->Text(), "Lv.255");
    EXPECT_EQ(Label("Level")->Color(), AbstractRoot::WarningTextColor);
    EXPECT_EQ(Label("Header")->Color(), AbstractRoot::WarningTextColor);
    EXPECT_FALSE(object->FindChild("Arrow")->ActiveSelf());

    // The first three numbers are the level, its Max and the experience: level 5 of 10, with 3 of
    // the 10 points needed.
    drawer->Initialize(Param(5, 10, 3, 0, 0), 0);
    EXPECT_EQ(Label("Exp")->Text(), "3/10");
    EXPECT_EQ(Label("Level")->Color(), drawer->limitBefoer) << "below its Max";
    // Level and Max are equal here, the first case that no longer counts as below Max.
    drawer->Initialize(Param(10, 10, 3, 0, 0), 0);
    EXPECT_EQ(Label("Level")->Color(), AbstractRoot::DefaultTextColor);
}

TEST_F(ParamDrawerTest, ALevelUpShowsBothLevelsWithAYellowOutlineAndTheBonusSign)
{
    struct Case {
        bool cutIn;
        int32_t bonus;
        const char* text;
    };
    const Case cases[] = {
        {true, 0, "Lv.12\u2192Lv.13"},
        {true, 2, "Lv.12\u2192Lv.13+2"},
        {true, -2, "Lv.12\u2192Lv.13-2"},
        {false, 2, "Lv.13+2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Must be set before AddExp, which draws the level text during the call.
        drawer->CutInFlag = c.cutIn;
        // Level 12 starts with 5 points, so 5 more make the 10 it needs and lead to 13.
        drawer->Initialize(Param(12, 100, 5, 0, 0), c.bonus);
        drawer->AddExp(5, false);
        EXPECT_EQ(drawer->Param().Now, 13);
        EXPECT_TRUE(object->FindChild("Arrow")->ActiveSelf());
        EXPECT_EQ(Label("Level")->Text(), c.text);
        // The yellow outline goes with the two-level text only. The last case also rises to 13 but
        // expects white, as its flag is off.
        EXPECT_EQ(Label("Level")->EffectColor(),
                  c.cutIn ? engine::Color(1, 235.0f / 255, 4.0f / 255, 1) : engine::Color::White());
    }
}

TEST_F(ParamDrawerTest, AnimatedExperienceGoesOnePointAFrameOrAllAtOnceWithSkip)
{
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        drawer->IsSkip = skip;
        // From level 1 with no points, 30 points at 10 a level give three rises, to level 4.
        drawer->Initialize(Param(1, 100, 0, 0, 0), 0);
        // Read before AddExp, so the final check shows that no point is lost or counted twice on
        // either path.
        const int32_t total = drawer->Param().TotalExp();
        drawer->AddExp(30, true);
        EXPECT_TRUE(drawer->IsAnimation());
        int frames = 0;
        // The limit of 100 frames lets an animation that never ends fail the frame count instead
        // of hanging the test.
        while (drawer->IsAnimation() && frames < 100) {
            Frames(1);
            ++frames;
        }
        EXPECT_EQ(frames, skip ? 1 : 30);
        EXPECT_EQ(drawer->Param().TotalExp(), total + 30);
        EXPECT_EQ(drawer->Param().Now, 4);
    }
}

} // namespace
} // namespace kingdom::param_drawer_test
