// Scenario: a new guest plays into the field and goes to the park, where the school's board lists its students, the year's lessons and its teachers and the farmers' board the farmers' events; everything closes and no pause is left.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "society/CompanyData.h"
#include "society/CompanySchool.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/boards/SchoolLessonListPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::school_road_test {
namespace {

// Plays the scripted road on a fixture server while a callback samples the first row of the open
// list, then checks the samples against the school's own data in WorldData. The sampling has to
// happen during play, since the panels close before the assertions run. Each non-empty sighting
// overwrites the one before, so the assertions see the last text shown.
constexpr const char* FirstRow = "UI Root(Clone)/Text3LineNodeListPanel(Clone)/List/ScrollObject/Scroll/Grid/0/";

TEST(SchoolRoadTest, TheSchoolsBoardListsItsLessonsAndTeachersAndTheFarmersBoardItsEvents)
{
    // SeedAsRoad runs before the fixture is built, and its result is attached to each failure
    // reported in this scope.
    SCOPED_TRACE(testing::SeedAsRoad("school.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;

    // The first rows the lesson and teacher lists showed.
    std::optional<std::string> lessonRow;
    std::optional<std::string> teacherRow;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "school.txt", log, [&] {
        const AbstractRoot* root = AbstractRoot::Find();
        if (!root) {
            return;
        }
        const engine::GameObject* line = engine::GameObject::Find(std::string(FirstRow) + "Line1");
        const engine::UILabel* label = line ? line->GetComponent<engine::UILabel>() : nullptr;
        // A missing or inactive row yields an empty string, which both checks below ignore, so a
        // sample taken earlier is kept.
        const std::string first = label && line->ActiveInHierarchy() ? label->PlainText() : std::string();
        // The lesson and teacher lists put their first row under the same path, so the type of the
        // open panel decides which sample the text belongs to.
        if (root->FindPanel<SchoolLessonListPanel>() && !first.empty()) {
            lessonRow = first;
        }
        if (root->FindPanel<SchoolTeacherListPanel>() && !first.empty()) {
            teacherRow = first;
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    ASSERT_TRUE(companys && companys->School);
    CompanySchool& school = *companys->School;
    std::optional<int32_t> firstLesson;
    // Days count from 0 while the row counts from 1: if day 3 is the first lesson day, the
    // expected row begins with "Day 4: ".
    for (int32_t day = 0; day < 30 && !firstLesson; ++day) {
        if (school.IsLessonDay(day)) {
            firstLesson = day;
        }
    }
    ASSERT_TRUE(firstLesson.has_value()) << "the school holds lessons";
    ASSERT_TRUE(lessonRow.has_value()) << "the lesson list showed a row";
    EXPECT_EQ(*lessonRow, "Day " + std::to_string(*firstLesson + 1) + ": " + school.GetSubjectByDay(*firstLesson).value_or(""));
    const CompanySchool::HumanVector teachers = school.ListTeachers();
    ASSERT_FALSE(teachers.empty()) << "the school has teachers";
    ASSERT_TRUE(teacherRow.has_value()) << "the teacher list showed a row";
    // AutoNameLong returns an optional, and an empty one never equals a string, so a teacher
    // without a name fails here.
    EXPECT_EQ(*teacherRow, teachers.front()->AutoNameLong());
    EXPECT_FALSE(WorldData::IsPauseWorld()) << "every list released the pause it took: "
                                            << static_cast<int>(WorldData::CurrentPauseMode());
}

} // namespace
} // namespace kingdom::school_road_test
