// Tests of the date display: texts only at a new period, the gauges every half second, the current part's share of its 225 seconds.
#include "ui/screens/title_hud/calendar/DateTimeDrawer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/UILabel.h"
#include "testing/AreaRootFixture.h"
#include "ui/framework/lists/AbstractGauge.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::date_time_drawer_test {
namespace {

// Builds a small object tree with a DateTimeDrawer and checks its labels and gauges while the date
// is moved by hand. The date is set before the object is created, because the drawer fills its
// texts and gauges as soon as it is enabled. The test then changes first only the seconds and
// later the period, to tell the two redraw paths apart.
class DateTimeDrawerTest : public testing::AreaRootFixture {
protected:
    void SetUp() override
    {
        AreaRootFixture::SetUp();
        ASSERT_NE(DateTimeDrawer::today(), nullptr);
        // Afternoon, period 2, 10 s into it.
        DateTimeDrawer::today()->Set(GameDate(193, 4, GameDate::Hour::Afternoon, GameDate::Koku::Third).Value(), 10.0f);
        object = engine::SceneLoader::Create(nlohmann::ordered_json::parse(R"({
            "name": "Date", "components": [{"type": "DateTimeDrawer", "fields": {"YearLabel": "Year", "DayLabel": "Day",
                "TimeLabel": "Time", "TimerGauges": ["G0", "G1", "G2", "G3"],
                "seasonMark": [{"Season": "Spring", "Sprite": "Spring"}, {"Season": "Winter", "Sprite": "Winter"}]}}],
            "children": [{"name": "Year", "components": [{"type": "UILabel"}]},
                         {"name": "Day", "components": [{"type": "UILabel"}]},
                         {"name": "Time", "components": [{"type": "UILabel"}]},
                         {"name": "G0", "components": [{"type": "UISprite"}, {"type": "SpriteGauge"}]},
                         {"name": "G1", "components": [{"type": "UISprite"}, {"type": "SpriteGauge"}]},
                         {"name": "G2", "components": [{"type": "UISprite"}, {"type": "SpriteGauge"}]},
                         {"name": "G3", "components": [{"type": "UISprite"}, {"type": "SpriteGauge"}]},
                         {"name": "Spring", "components": [{"type": "UISprite"}]},
                         {"name": "Winter", "components": [{"type": "UISprite"}]}]})"),
                                               &root->GetGameObject());
        ASSERT_NE(object, nullptr);
    }
    float Gauge(int i) const
    {
        // The child and its gauge must exist; only names from the tree above may be asked for.
        return object->FindChild("G" + std::to_string(i))->GetComponent<AbstractGauge>()->NowValue();
    }
    std::string Text(const char* name) const { return object->FindChild(name)->GetComponent<engine::UILabel>()->Text(); }

    engine::GameObject* object = nullptr;
};

TEST_F(DateTimeDrawerTest, TheGaugesShowThePartOfTheDayAndTheTextsChangeOnlyAtANewPeriod)
{
    const float whole = 4 * GameDate::KokuSec;
    EXPECT_FLOAT_EQ(Gauge(0), whole) << "the morning is over";
    // Two full periods of 56.25 s and 10 s of the third give 122.5 of the part's 225 s.
    EXPECT_NEAR(Gauge(1), 2 * GameDate::KokuSec + 10.0f, 1e-5);
    EXPECT_FLOAT_EQ(Gauge(2), 0.0f);
    EXPECT_FLOAT_EQ(Gauge(3), 0.0f);
    const std::string time = Text("Time");
    EXPECT_FALSE(time.empty());
    EXPECT_EQ(Text("Year"), "Year 193");
    // Day 4 is shown as 5; only the start is compared, since the season's name follows the
    // bracket.
    EXPECT_EQ(Text("Day").rfind("Day 5 [", 0), 0u) << Text("Day");

    // Seconds run: the gauges follow every half second, the texts stay.
    GameDate* today = DateTimeDrawer::today();
    // The value stays the same and only the seconds move, so no text redraw is due.
    today->Set(today->Value(), 40.0f);
    // Any redraw would overwrite this marker, so finding it later proves that the label was left
    // alone.
    object->FindChild("Time")->GetComponent<engine::UILabel>()->SetText("stale");
    // A frame is 0.125 s, so three stay below the half second and the gauge still shows the old 10
    // s.
    Frames(3); // 0.375 s
    EXPECT_NEAR(Gauge(1), 2 * GameDate::KokuSec + 10.0f, 1e-5);
    // The fourth frame reaches 0.5 s and triggers the refill.
    Frames(1);
    EXPECT_NEAR(Gauge(1), 2 * GameDate::KokuSec + 40.0f, 1e-5);
    EXPECT_EQ(Text("Time"), "stale") << "no new period";

    // One step of the value is the next period, which the following frame must pass on to the
    // texts.
    today->Set(today->Value() + 1, 0.0f);
    Frames(1);
    EXPECT_NE(Text("Time"), "stale");
}

} // namespace
} // namespace kingdom::date_time_drawer_test
