// SchoolLessonListPanel and SchoolTeacherListPanel: the school's plan and teachers on the three-line list.
#include "ui/screens/life_town/boards/SchoolLessonListPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "society/CompanyData.h"
#include "society/CompanySchool.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Fills two lists for the school, its lesson days and its teachers. Each Initialize hands its
// callbacks to takeParts, gathers list from the school and then opens with the number of entries;
// the row callback turns an index into an entry and lets makeCellData write the lines. Lesson rows
// keep just the day number, so subject, teacher and description are looked up when a row is asked
// for. A missing school leaves both lists empty.
CompanySchool* school()
{
    const std::shared_ptr<CompanyData>& c = WorldData::Companys();
    return c ? c->School.get() : nullptr;
}

std::string schoolName() { return HumanData::GetGroupName(HumanData::Group::School).value_or(""); }

} // namespace

// ---- Lessons ----

std::optional<std::vector<std::string>> SchoolLessonListPanel::makeCellData(std::optional<int32_t> day)
{
    if (!day) {
        return std::nullopt;
    }
    // Without a school the row still has three lines, with no subject to put in the first and the
    // other two empty. The day is counted from 0 but shown from 1, so day 0 reads as 1.
    CompanySchool* s = school();
    const std::shared_ptr<HumanData> teacher = s ? s->GetDayTeacher(*day) : nullptr;
    return std::vector<std::string>{
        StringExt::FormatText(SystemTextExt::Text(SystemText::DayAndSubjectFormat),
                              {std::to_string(*day + 1), s ? s->GetSubjectByDay(*day) : std::nullopt}),
        teacher ? StringExt::FormatText(SystemTextExt::Text(SystemText::TeacherFormat), {teacher->AutoNameLong()})
                : std::string(),
        s ? s->GetDescription(*day).value_or("") : std::string(),
    };
}

void SchoolLessonListPanel::Initialize()
{
    const engine::Ref<SchoolLessonListPanel> self(this);
    // The second callback is null, so a lesson row is given no action of its own, unlike a
    // teacher's row.
    takeParts(
        [self](int32_t index) {
            const SchoolLessonListPanel* p = self.Get();
            const bool in = p && index >= 0 && static_cast<size_t>(index) < p->list.size();
            // An index outside list is passed on as no day, which ends as a row without lines.
            return makeCellData(in ? std::optional(p->list[static_cast<size_t>(index)]) : std::nullopt)
                .value_or(std::vector<std::string>{});
        },
        nullptr);
    // Has to come before microWindowLabel is used, as it is one of the parts.
    if (!hasParts()) {
        CloseButtonClick();
        return;
    }
    microWindowLabel->SetText("");
    // Emptied first, so that a second call would not list the days twice.
    list.clear();
    if (CompanySchool* s = school()) {
        // Days are added in calendar order and LimitDay itself is left out. A row's index is not
        // its day: with lessons on days 2 and 5, row 1 stands for day 5.
        for (int32_t d = 0; d < GameDate::LimitDay; ++d) {
            if (s->IsLessonDay(d)) {
                list.push_back(d);
            }
        }
    }
    open(SystemTextExt::JoinWords({schoolName(), SystemTextExt::Text(SystemText::SchoolLessonList)}),
         static_cast<int>(list.size()));
}

// ---- Teachers ----

std::optional<std::vector<std::string>> SchoolTeacherListPanel::makeCellData(const HumanData* data)
{
    if (!data) {
        return std::nullopt;
    }
    CompanySchool* s = school();
    // A missing title and an empty one are treated alike, and both show the text for none.
    const std::optional<std::string> post = data->JobTitleLabel();
    return std::vector<std::string>{
        data->AutoNameLong().value_or(""),
        StringExt::FormatText(SystemTextExt::Text(SystemText::PostFormat),
                              {post && !post->empty() ? *post : SystemTextExt::Text(SystemText::None)}),
        StringExt::FormatText(SystemTextExt::Text(SystemText::TeacherFormat),
                              {s ? s->TeacherCourse(data) : std::nullopt}),
    };
}

void SchoolTeacherListPanel::Initialize()
{
    const engine::Ref<SchoolTeacherListPanel> self(this);
    takeParts(
        [self](int32_t index) {
            const SchoolTeacherListPanel* p = self.Get();
            const bool in = p && index >= 0 && static_cast<size_t>(index) < p->list.size();
            return in ? makeCellData(p->list[static_cast<size_t>(index)].get()).value_or(std::vector<std::string>{})
                      : std::vector<std::string>{};
        },
        [self](int32_t index) {
            if (SchoolTeacherListPanel* p = self.Get()) {
                p->selectRow(index);
            }
        });
    if (!hasParts()) {
        CloseButtonClick();
        return;
    }
    microWindowLabel->SetText(SystemTextExt::Text(SystemText::HumanListNoCell));
    list.clear();
    if (CompanySchool* s = school()) {
        for (const std::shared_ptr<HumanData>& teacher : s->ListTeachers()) {
            // Empty entries are left out here, which is why selectRow can call Profile after
            // checking just the root and the index.
            if (teacher) {
                list.push_back(teacher);
            }
        }
    }
    open(SystemTextExt::JoinWords(
             {schoolName(), SystemTextExt::Text(SystemText::Teacher), SystemTextExt::Text(SystemText::Roster)}),
         static_cast<int>(list.size()));
}

void SchoolTeacherListPanel::selectRow(int32_t index)
{
    AbstractRoot* root = Root();
    if (root && index >= 0 && static_cast<size_t>(index) < list.size()) {
        root->AddFamilyTreeProfilePanel(list[static_cast<size_t>(index)]->Profile(), nullptr);
    }
}

// Both school panels use the same generic panel object and differ in the class put on it. No
// further argument is passed, since their Initialize takes none.
engine::GameObject* AbstractRoot::AddSchoolTeacherListPanel() { return Text3LineListPanel::OpenOn<SchoolTeacherListPanel>(*this, "Text3LineNodeListPanel"); }

engine::GameObject* AbstractRoot::AddSchoolLessonListPanel() { return Text3LineListPanel::OpenOn<SchoolLessonListPanel>(*this, "Text3LineNodeListPanel"); }

} // namespace kingdom
