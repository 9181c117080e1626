// CompanySchool: the school's three grades, the player's hand-over candidates and the course teachers, with its saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>
#include <tsl/ordered_map.h>

#include "people/being/ManID.h"

namespace kingdom {

class HumanData;
class MasterItem;

// The school: three grades of children aged 3 to 5, the day's lesson plan from "LessonData", six
// course teachers taken from the heads of the other institutions, and the player's children who
// may take over play when they change stage.
class CompanySchool {
public:
    using RefList = std::optional<std::vector<std::optional<ManID>>>;
    using HumanList = std::optional<std::vector<std::shared_ptr<HumanData>>>;

    // The teacher of one course and the course's display name.
    struct teacherData {
        std::optional<ManID> manDat;
        std::string strCourse;

        teacherData() = default;
        teacherData(std::optional<ManID> man, std::string course) : manDat(std::move(man)), strCourse(std::move(course)) {}
        // The course's text and whoever the course's rule gives now (none for an unknown course).
        explicit teacherData(uint8_t course);
        std::shared_ptr<HumanData> Human() const;
        const std::string& CourseName() const { return strCourse; }
    };
    // Course (a job title value) to its teacher, in the order the entries were made.
    using Teachers = tsl::ordered_map<uint8_t, teacherData>;
    // Today's school lunch: person id to (lunch item id, brought its own lunch); not saved.
    using LunchList = tsl::ordered_map<uint32_t, std::pair<uint32_t, bool>>;

    // Three empty grades, no hand-over candidates, no teacher list, changed.
    CompanySchool() : firstGrader(std::in_place), secondGrader(std::in_place), thirdGrader(std::in_place) {}

    const RefList& FirstGrader() const { return firstGrader; }
    RefList& FirstGrader() { return firstGrader; }
    const RefList& SecondGrader() const { return secondGrader; }
    RefList& SecondGrader() { return secondGrader; }
    const RefList& ThirdGrader() const { return thirdGrader; }
    RefList& ThirdGrader() { return thirdGrader; }
    const HumanList& ListSwapPlayer() const { return listSwapPlayer; }
    HumanList& ListSwapPlayer() { return listSwapPlayer; }
    const std::optional<Teachers>& TeacherList() const { return teachers; }
    std::optional<Teachers>& TeacherList() { return teachers; }

    const std::optional<LunchList>& ListLunch() const { return listLunch; }
    std::optional<LunchList>& ListLunch() { return listLunch; }

    using HumanVector = std::vector<std::shared_ptr<HumanData>>;
    using Lesson = tsl::ordered_map<std::string, std::string>;

    // ---- The lesson plan (days counted from 0) ----

    bool IsLessonDay(int32_t day);
    std::optional<std::string> GetSubjectByDay(int32_t day) { return lessonValue(day, "course"); }
    std::optional<std::string> GetDescription(int32_t day) { return lessonValue(day, "title"); }
    // The day's text of a key longer than 6 characters beginning with "lesson"; none else.
    std::optional<std::string> GetLessonMessage(int32_t day, std::string_view key);
    // The teacher of the day's course; on the day itself a stand-in when the teacher cannot teach.
    std::shared_ptr<HumanData> GetDayTeacher(int32_t day);
    std::shared_ptr<HumanData> GetTodayTeacher();

    // ---- Teachers ----

    // The teachers who resolve, in the order the course entries were made.
    HumanVector ListTeachers();
    // Whether the citizen teaches the course it would teach / that course's text.
    bool IsTeacher(const HumanData* man);
    std::optional<std::string> TeacherCourse(const HumanData* man);
    // Removes the course entry the citizen teaches; with add the course is filled afresh.
    void QuitTeacher(const HumanData* man, bool add);
    // Drops the teacher list (the next teacher query builds it from the current heads); changed.
    void InitSchoolEnv()
    {
        teachers.reset();
        changed = true;
    }

    // ---- Students ----

    // The living citizens of a grade in list order; all grades interleaved by position.
    HumanVector Student1st() const { return livingOf(firstGrader); }
    HumanVector Student2nd() const { return livingOf(secondGrader); }
    HumanVector Student3rd() const { return livingOf(thirdGrader); }
    HumanVector AllStudents() const;
    // The children due to enter the first grade this year.
    static HumanVector Kindergarten();
    // A new first grade from the kindergarten (only the listed ids when given); changed.
    void Admission(const std::optional<std::vector<uint32_t>>& children);
    // The leaving grade becomes adults (only the listed ids when given) and the others move up;
    // the graduates. Changed.
    HumanVector Graduation(const std::optional<std::vector<uint32_t>>& children);
    // The citizen leaves the teacher list and every grade; changed.
    void Kill(const HumanData* kill);
    // While the third grade is empty the grades are rebuilt from every citizen's age.
    void RecoverStudents();
    // Empties the third grade and rebuilds the grades.
    void Recover4202(const HumanVector& recov);

    // ---- The school day ----

    // Each day starts with an empty lunch list.
    void InitLunchList() { listLunch.emplace(); }
    // Records (or replaces) what a student put on the lunch table and whether it brought it.
    void AppendLunchList(uint32_t who, uint32_t what, bool have);
    // The student's lunch today as (item, brought); none without one or for an unknown item.
    std::optional<std::pair<const MasterItem*, bool>> getLunchData(uint32_t who) const;
    // Whether the student has today's homework.
    bool IsHandHomeWork(HumanData* man);
    // The lesson's school points and parameter experience; true when any experience was added.
    bool GetExpSchool(HumanData* man);
    // The year's best student gets the title TopStudent.
    void UpdateSchoolTop();

    // ---- Hand-over of play ----

    // Some child of the kindergarten / the third grade is the player's child.
    bool IsSwapNewStudentPC() const;
    bool IsSwapNewAdultPC() const;
    bool IsSwapPlayerControl() const { return listSwapPlayer && !listSwapPlayer->empty(); }
    std::shared_ptr<HumanData> GetSwapPlayerControl() const { return IsSwapPlayerControl() ? listSwapPlayer->front() : nullptr; }
    void DropNewPlayerControl();
    void ChangedPlayerControl() { listSwapPlayer.reset(); }
    // The mother exists and is the player or has the player as husband.
    static bool testChildPC(const HumanData* man);

    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }

    // The three grades, the hand-over candidates (ids), the teacher count (byte) and per teacher
    // the course (byte), the teacher reference and the course text.
    void Save5792() const;
    // Each grade comes back sorted by person id; the candidates are resolved to citizens.
    static std::shared_ptr<CompanySchool> Load5792();

private:
    static HumanVector livingOf(const RefList& grade);
    // The course a citizen would teach (a job title value), 0 for none.
    static uint8_t man2index(const HumanData* man);
    const Lesson* getJsonDay(int32_t day);
    std::optional<std::string> lessonValue(int32_t day, std::string_view key);
    void makeTeacherList();
    std::shared_ptr<HumanData> proxyTeacher(const std::shared_ptr<HumanData>& teacher, uint8_t course) const;
    void updateSwapPlayerInfo(const std::shared_ptr<HumanData>& man);
    // Places the citizen in the grade its age gives against a; false when none.
    bool remakeStudents(const std::shared_ptr<HumanData>& man, int32_t a);

    std::shared_ptr<const nlohmann::ordered_json> jsonLesson;
    bool lessonRead = false;
    int32_t cacheYear = -1;
    int32_t cacheDay = -1;
    std::optional<Lesson> cacheTodayLesson;
    bool changed = true;
    RefList firstGrader;
    RefList secondGrader;
    RefList thirdGrader;
    HumanList listSwapPlayer;
    std::optional<Teachers> teachers;
    std::optional<LunchList> listLunch;
};

} // namespace kingdom
