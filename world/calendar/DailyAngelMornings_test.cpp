// A small kingdom runs through three mornings: each day change makes one pipeline from the shipped schedule, the player answers its messages, and the day is saved.
#include <string>

#include <gtest/gtest.h>

#include "events/ScheduleSystem.h"
#include "field/AreaController.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/engine/GameObject.h"
#include "testing/FieldFixture.h"
#include "ui/screens/life_town/talk/AngelPanel.h"
#include "world/BackLogData.h"
#include "world/calendar/DailyAngel.h"

namespace kingdom::daily_angel_mornings_test {
namespace {

// Plays three consecutive mornings with one player and checks what each leaves behind. Setting the
// clock and running the schedule check creates the pipeline as a child of the area controller;
// taps on the angel panel work through its messages, and further frames let it finish and
// disappear. The controller must be initialized before Pipeline is asked, because the lookup goes
// through it.
class ThreeMornings : public testing::FieldFixture {
protected:
    DailyAngel* Pipeline() const
    {
        engine::GameObject* object = controller->GetGameObject().FindChildByName("DailyAngel(Clone)");
        return object ? object->GetComponent<DailyAngel>() : nullptr;
    }

    AreaController* controller = nullptr;
};

TEST_F(ThreeMornings, EachMorningRunsOnePipelineAndKeepsItsMessages)
{
    controller = engine::GameObject::Create("AreaController")->AddComponent<AreaController>();
    controller->Initialize();
    HumanDataTestAccess::life(*player) = 300;
    for (int32_t morning = 0; morning < 3; ++morning) {
        SCOPED_TRACE(morning);
        const int16_t life = player->Life();
        // The mornings are days 12, 13 and 14 of year 193, each at the first period.
        Today().Set(GameDate(193, 12 + morning, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0.0f);
        gs->ScheduleManager()->Check(Today());
        DailyAngel* pipeline = Pipeline();
        ASSERT_NE(pipeline, nullptr) << "the schedule made the day change";
        Frame(1.0f / 30.0f);
        ASSERT_NE(Pipeline(), nullptr);
        EXPECT_EQ(pipeline->IndexFunc(), DailyAngel::DailyFuncs::CancelQuest);
        ASSERT_NE(pipeline->OpenAngelPanel(), nullptr) << "the greeting is up";
        ASSERT_TRUE(pipeline->ListMessages());
        // The morning's supplements (a new ruler, temple posts, strikers, arrivals) queue their
        // lines before the closing message.
        const int32_t queued = static_cast<int32_t>(pipeline->ListMessages()->size());
        EXPECT_GE(queued, 1);
        int32_t taps = 0;
        // Pipeline is looked up first because the saved pointer must not be used once the object
        // is gone. The limit of 10 keeps a stuck panel from hanging the test.
        while (Pipeline() && pipeline->OpenAngelPanel() && taps < 10) {
            pipeline->OpenAngelPanel()->GetComponent<AngelPanel>()->ScreenButtonClick();
            ++taps;
        }
        EXPECT_EQ(taps, queued + 1) << "the greeting, then each queued line";
        for (int frame = 0; frame < 300 && Pipeline(); ++frame) {
            Frame(1.0f / 30.0f);
        }
        EXPECT_EQ(Pipeline(), nullptr) << "the day change ended";
        EXPECT_FALSE(WorldData::IsDailyAngel());
        EXPECT_EQ(player->Life(), life - 1) << "one day of life less";
        // The expected count covers one morning, even on the third pass, so messages of earlier
        // days must not pile up in the log.
        BackLogData log;
        EXPECT_EQ(log.Count(), queued + 1) << "the morning's messages";
    }
}

} // namespace
} // namespace kingdom::daily_angel_mornings_test
