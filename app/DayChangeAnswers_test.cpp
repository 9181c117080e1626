// The headless player answers the day change: a small kingdom runs through three mornings with no other taps.
#include "app/DayChangeAnswers.h"

#include <gtest/gtest.h>

#include "field/AreaController.h"
#include "people/HumanDataTestAccess.h"
#include "platform/engine/GameObject.h"
#include "testing/FieldFixture.h"
#include "world/DailyAngel.h"

namespace kingdom::day_change_answers_test {
namespace {

class DayChangeAnswersTest : public testing::FieldFixture {};

TEST_F(DayChangeAnswersTest, ThreeMorningsPassWithTheAnswersAlone)
{
    EXPECT_FALSE(DayChangeAnswers::Answer()) << "no day change";
    AreaController* controller = engine::GameObject::Create("AreaController")->AddComponent<AreaController>();
    controller->Initialize();
    HumanDataTestAccess::life(*player) = 300;
    for (int32_t morning = 0; morning < 3; ++morning) {
        SCOPED_TRACE(morning);
        const int16_t life = player->Life();
        Today().Set(GameDate(193, 3 + morning, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0.0f);
        gs->ScheduleManager()->Check(Today());
        ASSERT_NE(engine::GameObject::FindObjectOfType<DailyAngel>(), nullptr) << "the schedule made the day change";
        int32_t answers = 0;
        for (int frame = 0; frame < 600 && engine::GameObject::FindObjectOfType<DailyAngel>(); ++frame) {
            Frame(1.0f / 30.0f);
            answers += DayChangeAnswers::Answer();
        }
        EXPECT_EQ(engine::GameObject::FindObjectOfType<DailyAngel>(), nullptr) << "the day change ended";
        EXPECT_GE(answers, 2) << "the greeting and the closing message at least";
        EXPECT_FALSE(WorldData::IsDailyAngel());
        EXPECT_EQ(player->Life(), life - 1);
    }
}

} // namespace
} // namespace kingdom::day_change_answers_test
