// The headless player answers the day change: a small kingdom runs through three mornings with no other taps, and a traveller whose stay ends is seen off to the title.
#include "app/DayChangeAnswers.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "field/AreaController.h"
#include "society/CompanyData.h"
#include "society/CompanyTraveler.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/BackLogData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/engine/GameObject.h"
#include "testing/FieldFixture.h"
#include "testing/KingdomField.h"
#include "testing/UiFixture.h"
#include "world/calendar/DailyAngel.h"

namespace kingdom::day_change_answers_test {
namespace {

class DayChangeAnswersTest : public testing::FieldFixture {
protected:
    void TearDown() override
    {
        DayChangeAnswers::Reset();
        FieldFixture::TearDown();
    }

    static std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or("?"); }
};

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

// The player, a traveller whose stay ends on the first morning of a year: the morning tells the
// departure and that the day begins, asks for the server save and ends; then the field sends the
// player back to the title, and the answers confirm it as a player would, unless the road keeps
// the alert for itself.
TEST_F(DayChangeAnswersTest, ATravellerWhoseStayEndsIsSeenOffToTheTitle)
{
    for (const DayChangeAnswers::Farewell farewell : {DayChangeAnswers::Farewell::None, DayChangeAnswers::Farewell::Title}) {
        SCOPED_TRACE(static_cast<int>(farewell));
        TearDown();
        SetUp();
        DayChangeAnswers::SetFarewellAnswer(farewell);
        AreaController* controller = engine::GameObject::Create("AreaController")->AddComponent<AreaController>();
        controller->Initialize();
        HumanDataTestAccess::life(*player) = 300;
        player->ChangeToTraveler(false, nullptr);
        WorldData::Companys()->Traveler->setLeftTravel(WorldData::FindHuman(player->ManId()), 1);
        Today().Set(GameDate(193, 1, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0.0f);
        gs->ScheduleManager()->Check(Today());
        ASSERT_NE(engine::GameObject::FindObjectOfType<DailyAngel>(), nullptr) << "the schedule made the day change";
        for (int frame = 0; frame < 600 && engine::GameObject::FindObjectOfType<DailyAngel>(); ++frame) {
            Frame(1.0f / 30.0f);
            while (DayChangeAnswers::Answer()) {
            }
        }
        ASSERT_EQ(engine::GameObject::FindObjectOfType<DailyAngel>(), nullptr) << "the day change ended";
        EXPECT_TRUE(player->IsCriticalCondition()) << "the stay is over";
        BackLogData log;
        ASSERT_GE(log.Count(), 2);
        EXPECT_EQ(log[log.Count() - 1], Text(SystemText::DailyEndTravelPC));
        bool gone = false;
        for (int32_t i = 0; i < log.Count(); ++i) {
            gone = gone || log[i] == StringExt::FormatText(Text(SystemText::DailyTravelGone), {player->FullName()});
        }
        EXPECT_TRUE(gone) << "the departure is told";

        AlertPanel* alert = nullptr;
        for (int frame = 0; frame < 600 && !alert; ++frame) {
            Frame(1.0f / 30.0f);
            alert = testing::UiHelper::TopAlert();
        }
        ASSERT_NE(alert, nullptr) << "the field's farewell; " << testing::KingdomField::Holds();
        EXPECT_EQ(alert->MessageText(), Text(SystemText::GoBackTitle));
        EXPECT_TRUE(gs->IsPause());
        if (farewell == DayChangeAnswers::Farewell::None) {
            EXPECT_FALSE(DayChangeAnswers::Answer()) << "left for the road";
            EXPECT_FALSE(alert->IsClosed());
            continue;
        }
        EXPECT_TRUE(DayChangeAnswers::Answer());
        EXPECT_FALSE(gs->IsPause());
        EXPECT_EQ(gs->loadingSceneName().value_or(""), "Title") << "back to the title";
    }
}

// The morning's boost banner waits for the player's tap once it has slid in, the world paused
// meanwhile: the answers leave it while it slides and tap it after.
class BoostBannerAnswerTest : public testing::UiFixture {};

TEST_F(BoostBannerAnswerTest, TheBannerIsTappedOnceItHasSlidIn)
{
    int closed = 0;
    engine::GameObject* object =
        root->AddSlideInEffectPanel(AbstractRoot::SlideInEffectType::Boost, [] {}, [&closed] { ++closed; });
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(DayChangeAnswers::Answer()) << "still sliding";
    EXPECT_EQ(closed, 0);
    Frames(20);
    ASSERT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Effect)) << "the banner holds the world";
    EXPECT_TRUE(DayChangeAnswers::Answer());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Effect));
}

} // namespace
} // namespace kingdom::day_change_answers_test
