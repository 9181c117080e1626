// Tests of the announcement of the player's held event: the yes/no dialog and its two buttons, the angel panel of a principal, a dialog that cannot open, the messages, the next event of the player, the school day and accepting at the event's place or from a dungeon.
#include <algorithm>

#include <gtest/gtest.h>

#include "events/ScheduleSystem.h"
#include "core/util/EnumUtility.h"
#include "events/ScheduleSystemTestAccess.h"
#include "events/schedule/EventCheck.h"
#include "events/schedule/EventCheckTestAccess.h"
#include "events/schedule/ScheduleData.h"
#include "society/CompanyData.h"
#include "society/CompanySchool.h"
#include "testing/FieldFixture.h"
#include "testing/SmallKingdom.h"
#include "app/UiHelper.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::schedule_system_announce_test {
namespace {

using Label = ScheduleSystem::EventLabel;
using Held = ScheduleSystem::delayEventPC;
using HumanPtr = std::shared_ptr<HumanData>;
using Sex = ProfileData::SexCode;

class AnnounceTest : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        schedule = gs->ScheduleManager();
        ASSERT_NE(schedule, nullptr);
        gs->SaveDataInfo()->SetVolumeSE(1.0f);
        pc = WorldData::FindHuman(player->ManId());
    }
    void TearDown() override
    {
        WorldData::ClearEventWarp();
        ScheduleSystem::isReservedEvent = false;
        FinishSaving();
        FieldFixture::TearDown();
    }
    void Hold(Label label, std::shared_ptr<EventCheck> check = nullptr)
    {
        schedule->SetHeldEvent(std::make_shared<ScheduleSystem::delayEventPC>(
            label, nullptr, check ? std::move(check) : std::make_shared<EventCheck>(label)));
    }
    // An event of the cast, due by a schedule row whose Area word is the area's name.
    static std::shared_ptr<Held> Event(Label label, EventCheck::HumanList cast, AreaName rowArea = AreaName::unknown,
                                       AreaName castArea = AreaName::unknown)
    {
        ScheduleData::Words words;
        words.fill("*");
        words[static_cast<size_t>(ScheduleData::CronIndex::Area)] = std::string(EnumUtility::GetName(rowArea));
        words[static_cast<size_t>(ScheduleData::CronIndex::Name)] = std::string(EnumUtility::GetName(label));
        return std::make_shared<Held>(label, std::make_shared<ScheduleData>(words),
                                      EventCheckTestAccess::Make(label, std::move(cast), castArea));
    }
    // Announces from a dungeon: the callback counts the calls.
    void Announce() { schedule->PrintDelayPanel([this] { ++calls; }); }
    std::string Message()
    {
        AlertPanel* alert = testing::UiHelper::TopAlert();
        return alert ? alert->MessageText() : std::string();
    }
    size_t Played(const std::string& id) const
    {
        const std::vector<std::string>& played = gs->AudioManager()->PlayedSE();
        return static_cast<size_t>(std::count(played.begin(), played.end(), id));
    }

    ScheduleSystem* schedule = nullptr;
    HumanPtr pc;
    int calls = 0;
};

TEST_F(AnnounceTest, DecliningResolvesTheEventAndReleasesTheWorld)
{
    Hold(Label::Funeral);
    Announce();
    ASSERT_NE(testing::UiHelper::TopAlert(), nullptr) << "the yes/no dialog";
    EXPECT_TRUE(WorldData::IsWarpEvent());
    EXPECT_TRUE(gs->IsPause());
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::No));
    Frame(0.1f);
    EXPECT_EQ(schedule->HeldEvent(), nullptr);
    EXPECT_FALSE(WorldData::IsWarpEvent());
    EXPECT_FALSE(gs->IsPause());
    EXPECT_EQ(calls, 1);
}

// Yes: the dungeon is told to end, the pause flag goes and the warp reason stays for the scene. In
// this fixture no event runner starts, so the frame step that takes the player there releases it.
TEST_F(AnnounceTest, AcceptingKeepsTheWarpReasonUntilTheFrameStepTakesThePlayerThere)
{
    Hold(Label::Funeral);
    Announce();
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    EXPECT_EQ(calls, 1) << "the dungeon is told to end";
    EXPECT_FALSE(ScheduleSystem::IsReservedEvent()) << "the player is out of any dungeon";
    EXPECT_NE(schedule->HeldEvent(), nullptr);
    EXPECT_FALSE(gs->IsPause());
    EXPECT_TRUE(WorldData::IsWarpEvent());
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(schedule->HeldEvent(), nullptr) << "the frame step took the event";
    EXPECT_FALSE(WorldData::IsWarpEvent()) << "no runner started: the reason is not left behind";
}

TEST_F(AnnounceTest, APrincipalIsToldWithoutAChoiceAndNoRootLeavesTheWorldRunning)
{
    const int32_t year = Today().ValueYear();
    const int32_t day = Today().ValueDay();
    Hold(Label::DailyAngel, EventCheck::CheckEnvironment(Label::DailyAngel, year, day));
    schedule->PrintDelayPanel(nullptr);
    EXPECT_FALSE(WorldData::IsWarpEvent()) << "no field root and no dungeon callback: nothing is shown";
    EXPECT_FALSE(gs->IsPause());
    EXPECT_NE(schedule->HeldEvent(), nullptr);

    Announce();
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr) << "a principal cannot decline";
    EXPECT_TRUE(WorldData::IsWarpEvent());
}

// The dying man's son is asked like anyone else: he is not the principal. The message names the
// dying man, or for both parts of a birth the mother, by their long names.
TEST_F(AnnounceTest, TheMessageNamesTheDyingOrTheMotherAndAChildOfTheDyingIsAsked)
{
    const HumanPtr old = testing::AddKingdomCitizen("Oldwin", 60, Sex::Male);
    const HumanPtr mother = testing::AddKingdomCitizen("Maren", 25, Sex::Female);
    WorldData::SaveData()->SetTomorrowDead(ManID(old));
    WorldData::SaveData()->SetTodayBorn(ManID(mother));
    const struct {
        Label label;
        HumanPtr named;
    } cases[] = {{Label::Critical, old}, {Label::Born, mother}, {Label::BornPartB, mother}};
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumUtility::GetName(c.label));
        schedule->SetHeldEvent(Event(c.label, {c.named, pc}));
        Announce();
        ASSERT_NE(testing::UiHelper::TopAlert(), nullptr) << "not a principal: the yes/no dialog";
        const std::string name = c.named->AutoNameLong().value_or("?");
        EXPECT_NE(Message().find(name), std::string::npos) << Message();
        EXPECT_EQ(Message().find(c.label == Label::Critical ? "Maren" : "Oldwin"), std::string::npos);
        ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::No));
        Frame(0.1f);
    }
}

// Declining with another event of the player waiting announces that one at once with the same
// callback; the callback is called once, when the last is declined. An event without the player
// is resolved with the rest.
TEST_F(AnnounceTest, DecliningAnnouncesTheNextEventOfThePlayerAndDispatchesTheRest)
{
    const HumanPtr other = testing::AddKingdomCitizen("Other", 30, Sex::Male);
    schedule->SetHeldEvent(Event(Label::Funeral, {other, pc}));
    auto& pending = ScheduleSystemTestAccess::NowEvents(*schedule);
    const std::shared_ptr<Held> next = Event(Label::Born, {other, pc});
    pending.emplace({next, Event(Label::Funeral, {other})});
    Announce();
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::No));
    EXPECT_EQ(schedule->HeldEvent(), next) << "the player's next event is held";
    EXPECT_NE(testing::UiHelper::TopAlert(), nullptr) << "and announced";
    EXPECT_TRUE(WorldData::IsWarpEvent());
    EXPECT_EQ(calls, 0) << "the callback waits for the last answer";
    ASSERT_TRUE(pending.has_value());
    EXPECT_EQ(pending->size(), 1U);

    Frame(0.1f);
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::No));
    Frame(0.1f);
    EXPECT_EQ(schedule->HeldEvent(), nullptr);
    EXPECT_FALSE(pending.has_value()) << "the event without the player was resolved";
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(WorldData::IsWarpEvent());
}

// A declined school day is the other students' day: they get their lesson, the player none.
// The pupils were born at the end of a year, so they enter school in the year they turn three.
TEST_F(AnnounceTest, DecliningASchoolDayGivesTheOtherStudentsTheirDay)
{
    const HumanPtr pupil = testing::AddKingdomCitizen("Pupil", ProfileData::AgeStudent - 1, Sex::Female);
    const HumanPtr child = testing::AddKingdomCitizen("Child", ProfileData::AgeStudent - 1, Sex::Male);
    HumanData::SetPlayerId(child->ManId());
    ASSERT_TRUE(child->IsPlayer()) << "the player plays a pupil";
    CompanySchool* school = WorldData::Companys()->School.get();
    ASSERT_NE(school, nullptr);
    school->Admission(std::nullopt);
    ASSERT_EQ(school->AllStudents().size(), 2U);
    schedule->SetHeldEvent(Event(Label::School, {pupil, child}));
    Announce();
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::No));
    EXPECT_GE(pupil->SchoolPointLocal(), 1);
    EXPECT_EQ(child->SchoolPointLocal(), 0);
}

// Accepting at the event's own place plays no warp sound and sets no warp; elsewhere both happen.
TEST_F(AnnounceTest, AcceptingWarpsOnlyWhenTheEventIsElsewhere)
{
    const AreaName here = player->NowArea();
    ASSERT_NE(here, AreaName::unknown);
    for (const bool elsewhere : {false, true}) {
        SCOPED_TRACE(elsewhere ? "elsewhere" : "here");
        const AreaName area = elsewhere ? AreaName::area_school : here;
        schedule->SetHeldEvent(Event(Label::Funeral, {pc}, area));
        const size_t before = Played("se_warp");
        Announce();
        ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
        Frame(0.1f);
        EXPECT_EQ(Played("se_warp") - before, elsewhere ? 1U : 0U);
        EXPECT_EQ(gs->IsEventWarpPlayerFlag(), elsewhere);
        Frame(0.1f);
        Frame(0.1f);
        WorldData::ClearEventWarp();
    }
}

// From a dungeon the event stays reserved until the player is out of it; then he is warped.
TEST_F(AnnounceTest, AcceptingFromADungeonKeepsTheEventReservedUntilThePlayerIsOut)
{
    const auto dungeon = static_cast<uint32_t>(AnimalData::animalFlags::Dungeon);
    player->setBasicFlags(dungeon);
    schedule->SetHeldEvent(Event(Label::Funeral, {pc}, AreaName::area_school));
    Announce();
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    EXPECT_EQ(calls, 1) << "the dungeon is told to end";
    for (int i = 0; i < 3; ++i) {
        Frame(0.1f);
        EXPECT_TRUE(ScheduleSystem::IsReservedEvent());
        EXPECT_FALSE(gs->IsEventWarpPlayerFlag());
    }
    player->clrBasicFlags(dungeon);
    Frame(0.1f);
    EXPECT_FALSE(ScheduleSystem::IsReservedEvent());
    EXPECT_TRUE(gs->IsEventWarpPlayerFlag());
}

} // namespace
} // namespace kingdom::schedule_system_announce_test
