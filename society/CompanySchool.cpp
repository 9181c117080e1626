// CompanySchool: the school's saved record.
#include "society/CompanySchool.h"

#include <algorithm>

#include "core/storage/SaveManager.h"
#include "people/HumanData.h"

namespace kingdom {

namespace {

// Ascending person id; an empty reference counts as id 0.
CompanySchool::RefList readGrade()
{
    CompanySchool::RefList grade = SaveManager::ReadListManID();
    if (grade) {
        std::stable_sort(grade->begin(), grade->end(), [](const std::optional<ManID>& a, const std::optional<ManID>& b) {
            return (a ? a->Who() : 0) < (b ? b->Who() : 0);
        });
    }
    return grade;
}

} // namespace

void CompanySchool::Save5792() const
{
    SaveManager::Write(firstGrader);
    SaveManager::Write(secondGrader);
    SaveManager::Write(thirdGrader);
    SaveManager::Write(listSwapPlayer);
    const size_t count = teachers ? teachers->size() : 0;
    SaveManager::Write(static_cast<uint8_t>(count));
    if (count == 0) {
        return;
    }
    for (const auto& [course, teacher] : *teachers) {
        SaveManager::Write(course);
        SaveManager::Write(teacher.manDat);
        SaveManager::Write(teacher.strCourse);
    }
}

std::shared_ptr<CompanySchool> CompanySchool::Load5792()
{
    auto school = std::make_shared<CompanySchool>();
    school->firstGrader = readGrade();
    school->secondGrader = readGrade();
    school->thirdGrader = readGrade();
    school->listSwapPlayer = SaveManager::ReadListHumanData();
    const uint8_t count = SaveManager::ReadByte();
    if (count != 0) {
        school->teachers.emplace();
        for (uint8_t i = 0; i < count; ++i) {
            const uint8_t course = SaveManager::ReadByte();
            teacherData teacher;
            teacher.manDat = SaveManager::ReadManID();
            teacher.strCourse = SaveManager::ReadString();
            school->teachers->insert_or_assign(course, std::move(teacher));
        }
    }
    school->changed = false;
    return school;
}

void CompanySchool::Kill(const HumanData* kill)
{
    changed = true;
    if (!kill) {
        return;
    }
    const uint32_t who = kill->ManId();
    const auto isKill = [who](const std::optional<ManID>& ref) { return ref && ref->Who() == who; };
    if (teachers) {
        for (auto it = teachers->begin(); it != teachers->end();) {
            it = isKill(it->second.manDat) ? teachers->erase(it) : std::next(it);
        }
    }
    for (RefList* grade : {&firstGrader, &secondGrader, &thirdGrader}) {
        if (*grade) {
            std::erase_if(**grade, isKill);
        }
    }
}

} // namespace kingdom
