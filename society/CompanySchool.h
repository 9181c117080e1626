// CompanySchool: the school's three grades, the player's hand-over candidates and the course teachers, with its saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "people/ManID.h"

namespace kingdom {

class HumanData;

// Lessons, admissions, graduation and the teacher rules come with the school's own rules; this
// holds the school's saved fields and record.
class CompanySchool {
public:
    using RefList = std::optional<std::vector<std::optional<ManID>>>;
    using HumanList = std::optional<std::vector<std::shared_ptr<HumanData>>>;

    // The teacher of one course and the course's display name.
    struct teacherData {
        std::optional<ManID> manDat;
        std::string strCourse;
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

    // ---- The calendar's school days ----

    // Each day starts with an empty lunch list.
    void InitLunchList() { listLunch.emplace(); }
    // Drops the teacher list (the next teacher query builds it from the current heads); changed.
    void InitSchoolEnv()
    {
        teachers.reset();
        changed = true;
    }
    // pending: the grade repair from the citizens' ages and birthdays
    void RecoverStudents() {}
    // pending: the year's top-student title
    void UpdateSchoolTop() {}
    // The teacher of that day, or none.
    // pending: the lesson plan and the teacher list with its stand-ins
    std::shared_ptr<HumanData> GetDayTeacher(int32_t /*day*/) const { return nullptr; }

    // Forgets the citizens the player could be handed over to.
    void ChangedPlayerControl() { listSwapPlayer.reset(); }

    // The citizen leaves the teacher list and every grade; changed.
    void Kill(const HumanData* kill);

    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }

    // The three grades, the hand-over candidates (ids), the teacher count (byte) and per teacher
    // the course (byte), the teacher reference and the course text.
    void Save5792() const;
    // Each grade comes back sorted by person id; the candidates are resolved to citizens.
    static std::shared_ptr<CompanySchool> Load5792();

private:
    bool changed = true;
    RefList firstGrader;
    RefList secondGrader;
    RefList thirdGrader;
    HumanList listSwapPlayer;
    std::optional<Teachers> teachers;
    std::optional<LunchList> listLunch;
};

} // namespace kingdom
