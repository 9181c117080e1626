// Tests of the school's lists: the boards' list titles, the lesson days and no teachers, the day shown from 1, a lesson without its teacher, and a teacher's lines.
#include "ui/screens/life_town/boards/SchoolLessonListPanel.h"

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "society/CompanyData.h"
#include "society/CompanySchool.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "people/citizen/HumanData.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom::school_lesson_list_panel_test {
namespace {

// Checks the school's two lists, and the titles of the boards' lists, in a small kingdom made
// afresh for each test. Some tests open panels through the root and wait two frames before reading
// labels and grids; others call the static makeCellData directly and need no panel. Many expected
// values are asked of the school, the citizen or the system texts, so they follow the data instead
// of repeating it.
std::string Text(SystemText id) { return SystemTextExt::Text(id); }

class SchoolListsTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(16146);
        SystemTextExt::ClearCache();
    }
    // Waits two frames after the opener has run, then fetches the component; null stays null for
    // the caller's assert.
    template <class P>
    P* Open(engine::GameObject* object)
    {
        Frames(2);
        return object ? object->GetComponent<P>() : nullptr;
    }
};

// The boards' list titles are words put together, each parted from the next.
TEST_F(SchoolListsTest, TheBoardsListTitlesPartTheirWords)
{
    using G = HumanData::Group;
    // Gives the openers one call form, as some take a group and others take none, so that a single
    // loop can try them.
    struct Case {
        std::function<engine::GameObject*(AbstractRoot&)> open;
        std::string title;
    };
    const Case cases[] = {
        {[](AbstractRoot& r) { return r.AddSchoolLessonListPanel(); }, "School Lessons"},
        {[](AbstractRoot& r) { return r.AddSchoolTeacherListPanel(); }, "School teachers' roster"},
        {[](AbstractRoot& r) { return r.AddGroupMemberListPanel(G::School); }, "School Student roster"},
        {[](AbstractRoot& r) { return r.AddGroupMemberListPanel(G::Knight); }, "Knights roster"},
        {[](AbstractRoot& r) { return r.AddGroupEventListPanel(G::Farmer); }, "Farmers Events"},
    };
    for (const Case& c : cases) {
        engine::GameObject* panel = c.open(*root);
        ASSERT_NE(panel, nullptr) << c.title;
        Frames(2);
        // The path starts at the panel's own object, so the title found belongs to the panel just
        // opened.
        engine::GameObject* title = panel->FindChild("CommonParts(Clone)/Header/TitleLabel");
        ASSERT_NE(title, nullptr) << c.title;
        EXPECT_EQ(title->GetComponent<engine::UILabel>()->Text(), c.title);
        // Each panel is closed and given two frames to go before the next one opens.
        panel->GetComponent<AbstractPanel>()->Close();
        Frames(2);
    }
}

TEST_F(SchoolListsTest, ASchoolWithoutLessonsOrTeachersShowsEmptyListsWithTheirNotes)
{
    auto* lessons = Open<SchoolLessonListPanel>(root->AddSchoolLessonListPanel());
    ASSERT_NE(lessons, nullptr);
    CompanySchool& school = *WorldData::Companys()->School;
    // The lesson days are counted from the school itself, so the test holds for whatever plan the
    // kingdom has, even one without lessons.
    int expected = 0;
    for (int32_t d = 0; d < 30; ++d) {
        expected += school.IsLessonDay(d) ? 1 : 0;
    }
    EXPECT_EQ(lessons->Grid()->Max(), expected);
    EXPECT_EQ(static_cast<int>(lessons->List().size()), expected);
    EXPECT_EQ(lessons->MicroWindowLabel()->Text(), "") << "the lesson list's note stays empty";
    lessons->CloseButtonClick();
    Frames(2);

    auto* teachers = Open<SchoolTeacherListPanel>(root->AddSchoolTeacherListPanel());
    ASSERT_NE(teachers, nullptr);
    // Settles that nobody teaches before the row count and the note of an empty list are compared.
    ASSERT_TRUE(teachers->List().empty()) << "the small kingdom has no institution heads to teach";
    EXPECT_EQ(teachers->Grid()->Max(), 0);
    EXPECT_EQ(teachers->MicroWindowLabel()->Text(), Text(SystemText::HumanListNoCell));
    EXPECT_FALSE(SchoolTeacherListPanel::makeCellData(nullptr).has_value());
}

TEST_F(SchoolListsTest, TheFirstDayReadsAsDayOneAndALessonWithoutTeacherHasAnEmptySecondLine)
{
    EXPECT_FALSE(SchoolLessonListPanel::makeCellData(std::nullopt).has_value());
    CompanySchool& school = *WorldData::Companys()->School;
    const std::optional<std::vector<std::string>> first = SchoolLessonListPanel::makeCellData(0);
    ASSERT_TRUE(first.has_value());
    ASSERT_EQ(first->size(), 3u);
    // Just the part up to the day is compared, as the subject follows it. If {0} stood at position
    // 4, the first five characters of the line would have to be the four before it and then 1.
    const std::string dayOne = Text(SystemText::DayAndSubjectFormat);
    const size_t slot = dayOne.find("{0}");
    ASSERT_NE(slot, std::string::npos);
    EXPECT_EQ((*first)[0].substr(0, slot + 1), dayOne.substr(0, slot) + "1") << (*first)[0];
    // The empty second line below is right only while the day has no teacher, so this is made
    // certain first.
    ASSERT_EQ(school.GetDayTeacher(0), nullptr) << "the small kingdom has no teachers";
    EXPECT_EQ((*first)[1], "") << "no teacher, no teacher line";
    EXPECT_EQ((*first)[2], school.GetDescription(0).value_or(""));
}

TEST_F(SchoolListsTest, ATeachersLinesNameHimAndHisPostOrNone)
{
    // Tess is a plain new citizen with no post at the school set here; makeCellData does not ask
    // whether she teaches and still gives three lines.
    const std::shared_ptr<HumanData> teacher = testing::AddKingdomCitizen("Tess", 40, ProfileData::SexCode::Female);
    const std::vector<std::string> lines = *SchoolTeacherListPanel::makeCellData(teacher.get());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], teacher->AutoNameLong().value_or(""));
    const std::optional<std::string> post = teacher->JobTitleLabel();
    // Follows the panel's rule that a missing or empty post reads as none. The text is searched
    // for inside the line because the format may put words around it.
    EXPECT_NE(lines[1].find(post && !post->empty() ? *post : Text(SystemText::None)), std::string::npos) << lines[1];
}

} // namespace
} // namespace kingdom::school_lesson_list_panel_test
