// CompanySchool: the grades (admission, graduation, repair), the top student, the player's hand-over candidates and the school's saved record.
#include "society/CompanySchool.h"

#include <algorithm>
#include <array>

#include "core/storage/SaveManager.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The day has the same form as birthdayOf returns, so the two can be compared directly. Without a
// save or a date it is 0, which RecoverStudents treats as the first day of the year.
int32_t schoolToday()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() ? info->Today()->ValueDay() : 0;
}

// A citizen without a profile or birthday gets 0, which counts as a birthday that has already
// come.
int32_t birthdayOf(const HumanData& man)
{
    const std::shared_ptr<ProfileData>& prof = man.Profile();
    return prof && prof->BirthDay() ? prof->BirthDay()->ValueDay() : 0;
}

// The citizen is of age a this year: at least a once its birthday has come, else a - 1.
bool reachesAge(const HumanData& man, int32_t a)
{
    // For a = 6 on day 10, a child born on day 4 must already be 6, while one born on day 20
    // passes at 5 because the sixth birthday is still ahead this year.
    return man.Age() >= (birthdayOf(man) <= schoolToday() ? a : a - 1);
}

// A missing list lets everyone through, while a list that is present but empty lets nobody
// through.
bool listedId(const std::optional<std::vector<uint32_t>>& children, uint32_t who)
{
    return !children || std::find(children->begin(), children->end(), who) != children->end();
}

// Empty, unresolvable or id-0 entries and those kept by the test leave the grade.
template <class Keep>
void dropFrom(CompanySchool::RefList& grade, Keep&& moved)
{
    if (!grade) {
        return;
    }
    // The order of the tests matters, since an empty entry must be caught before it is
    // dereferenced. An entry is also removed when moved() returns true for its id, so a call with
    // no moved ids still clears out references that no longer resolve.
    std::erase_if(*grade, [&moved](const std::optional<ManID>& ref) {
        return !ref || ref->Who() == 0 || !ref->Data() || moved(ref->Who());
    });
}

// The position in a grade decides where a child appears in AllStudents, so Admission and loading
// both bring the grade into id order. Equal ids keep their relative order.
void sortById(CompanySchool::RefList& grade)
{
    if (grade) {
        std::stable_sort(grade->begin(), grade->end(), [](const std::optional<ManID>& a, const std::optional<ManID>& b) {
            return (a ? a->Who() : 0) < (b ? b->Who() : 0);
        });
    }
}

void setTodayStudent(const std::shared_ptr<HumanData>& man)
{
    if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
        info->SetTodayStudent(ManID(man));
    }
}

// Ascending person id; an empty reference counts as id 0.
CompanySchool::RefList readGrade()
{
    CompanySchool::RefList grade = SaveManager::ReadListManID();
    sortById(grade);
    return grade;
}

} // namespace

// The write order is the record format and must match Load5792 step by step. A missing teacher
// list and an empty one both write a count of 0 and come back as a missing list, which the next
// teacher query fills. The lunch list is not written.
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

// Reads the fields in exactly the order Save5792 writes them. Each read moves on through the
// record, so a step added, dropped or swapped on one side shifts everything after it.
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
            // Course, reference and text are read in separate statements to fix their order. As
            // arguments of one call they could be evaluated in another order.
            const uint8_t course = SaveManager::ReadByte();
            teacherData teacher;
            teacher.manDat = SaveManager::ReadManID();
            teacher.strCourse = SaveManager::ReadString();
            school->teachers->insert_or_assign(course, std::move(teacher));
        }
    }
    // A new school starts as changed. Clearing the flag last makes a freshly loaded school count
    // as equal to its save.
    school->changed = false;
    return school;
}

// Empty, unresolvable and dead entries are skipped but stay in the grade, so an index in the
// result need not match the index in the stored list.
CompanySchool::HumanVector CompanySchool::livingOf(const RefList& grade)
{
    HumanVector list;
    if (grade) {
        for (const std::optional<ManID>& ref : *grade) {
            std::shared_ptr<HumanData> man = ref ? ref->Data() : nullptr;
            if (man && man->IsLiving()) {
                list.push_back(std::move(man));
            }
        }
    }
    return list;
}

// Each pass takes the child at position i from every grade that is long enough. Grades [A, B], [C]
// and [D, E, F] give A, C, D, B, E, F, and the pass for i = 3 adds nothing and ends the loop.
CompanySchool::HumanVector CompanySchool::AllStudents() const
{
    const std::array<HumanVector, 3> grades = {Student1st(), Student2nd(), Student3rd()};
    HumanVector list;
    for (size_t i = 0;; ++i) {
        bool any = false;
        for (const HumanVector& grade : grades) {
            if (i < grade.size()) {
                list.push_back(grade[i]);
                any = true;
            }
        }
        if (!any) {
            return list;
        }
    }
}

CompanySchool::HumanVector CompanySchool::Kindergarten()
{
    HumanVector list;
    for (const std::shared_ptr<HumanData>& man : WorldData::GetHumans()) {
        if (!man || !man->IsLiving() || man->IsEnemyPvP()) {
            continue;
        }
        // The cut-off is the fixed admission day and not today. A child born on or before it
        // enters at AgeStudent, and one born the day after enters at AgeStudent - 1. The ages are
        // tested for equality, so older children who missed admission are not picked up.
        const bool early = birthdayOf(*man) <= GameDate::AdmissionDay;
        const int32_t age = man->Age();
        if ((age == ProfileData::AgeStudent && early) || (age == ProfileData::AgeStudent - 1 && !early)) {
            list.push_back(man);
        }
    }
    return list;
}

void CompanySchool::Admission(const std::optional<std::vector<uint32_t>>& children)
{
    changed = true;
    // The old first grade is discarded here. Graduation has to move those children up beforehand,
    // or they are in no grade afterwards.
    firstGrader.emplace();
    // Kindergarten returns a finished list, so changing a child's stage inside the loop cannot
    // disturb the iteration.
    for (const std::shared_ptr<HumanData>& man : Kindergarten()) {
        if (!listedId(children, man->ManId())) {
            continue;
        }
        man->ChangeToStudent();
        firstGrader->emplace_back(ManID(man));
        updateSwapPlayerInfo(man);
        if (testChildPC(man.get())) {
            setTodayStudent(man);
        }
    }
    sortById(firstGrader);
}

// Works from the top grade down, so that a child promoted in this call is not examined again for
// the next step. The id list limits who leaves the third grade, while the two promotions go by age
// alone.
CompanySchool::HumanVector CompanySchool::Graduation(const std::optional<std::vector<uint32_t>>& children)
{
    changed = true;
    HumanVector graduates;
    std::vector<uint32_t> done;
    if (thirdGrader) {
        for (const std::optional<ManID>& ref : *thirdGrader) {
            std::shared_ptr<HumanData> man = ref ? ref->Data() : nullptr;
            // A third-grader who is not listed or is too young stays in the grade for a later
            // call.
            if (!man || !listedId(children, man->ManId()) || !reachesAge(*man, ProfileData::AgeAdult)) {
                continue;
            }
            graduates.push_back(man);
            // The ids are collected and the grade is trimmed after the loop, because erasing
            // during the loop would invalidate its iterators.
            done.push_back(man->ManId());
            man->ChangeToAdult();
            updateSwapPlayerInfo(man);
            if (testChildPC(man.get())) {
                if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
                    info->SetTodayAdult(ManID(man));
                }
            }
        }
    }
    // The returned predicate refers to the id vector without copying it, so the vector must
    // outlive the dropFrom call that uses it. Both done and moved do.
    const auto in = [](const std::vector<uint32_t>& ids) {
        return [&ids](uint32_t who) { return std::find(ids.begin(), ids.end(), who) != ids.end(); };
    };
    dropFrom(thirdGrader, in(done));
    // Each lower grade moves up by the same age rule, one year younger.
    const auto promote = [&in](RefList& from, RefList& to, int32_t age) {
        std::vector<uint32_t> moved;
        // A missing source grade leaves the target as it is and does not create it.
        if (from) {
            if (!to) {
                to.emplace();
            }
            for (const std::optional<ManID>& ref : *from) {
                std::shared_ptr<HumanData> man = ref ? ref->Data() : nullptr;
                if (man && reachesAge(*man, age)) {
                    to->push_back(ref);
                    moved.push_back(man->ManId());
                }
            }
        }
        dropFrom(from, in(moved));
    };
    // If AgeAdult were 6, a second-grader would need age 5 to move up, or 4 with a birthday still
    // to come. The third grade has already been trimmed, so the newcomers join those who were held
    // back.
    promote(secondGrader, thirdGrader, ProfileData::AgeAdult - 1);
    promote(firstGrader, secondGrader, ProfileData::AgeAdult - 2);
    return graduates;
}

bool CompanySchool::remakeStudents(const std::shared_ptr<HumanData>& man, int32_t a)
{
    const int32_t age = man->Age();
    // With a = 5, age 5 goes to the third grade, 4 to the second and 3 to the first. Other ages
    // change nothing and return false.
    RefList* grade = age == a ? &thirdGrader : age + 1 == a ? &secondGrader : age + 2 == a ? &firstGrader : nullptr;
    if (!grade) {
        return false;
    }
    if (!*grade) {
        grade->emplace();
    }
    (*grade)->emplace_back(ManID(man));
    return true;
}

// Rebuilds the grades from birthdays and ages, but leaves them alone as long as the third grade
// has an entry. The loop also corrects the life stage of each citizen whose stage does not fit the
// grade found.
void CompanySchool::RecoverStudents()
{
    if (thirdGrader && !thirdGrader->empty()) {
        return;
    }
    changed = true;
    firstGrader.emplace();
    secondGrader.emplace();
    thirdGrader.emplace();
    // The loop adds the player's children again through updateSwapPlayerInfo, so old candidates
    // left here would be listed twice.
    listSwapPlayer.reset();
    const int32_t day = schoolToday();
    for (const std::shared_ptr<HumanData>& man : WorldData::GetHumans()) {
        if (!man || !man->IsLiving() || man->IsEnemyPvP()) {
            continue;
        }
        // This is the age at which a citizen counts as of adult age this year, one less while the
        // birthday is still ahead.
        const int32_t a = birthdayOf(*man) <= day ? ProfileData::AgeAdult : ProfileData::AgeAdult - 1;
        bool changedStage = false;
        if (day == 0) {
            // remakeStudents must stand first because it does the placing. With the operands
            // swapped, children who are already students would be skipped and missing from the new
            // grades. On day 0 those of age a still belong to the third grade.
            if (remakeStudents(man, a) && !man->IsStudent()) {
                man->ChangeToStudent();
                changedStage = true;
            }
        } else if (man->IsStudent() && man->Age() == a) {
            // After day 0 the oldest age group has finished school. If a is 6, a student aged 6
            // becomes an adult here, and ages 5, 4 and 3 fill the third, second and first grades
            // below.
            man->ChangeToAdult();
            changedStage = true;
        } else if (remakeStudents(man, a - 1) && !man->IsStudent()) {
            man->ChangeToStudent();
            changedStage = true;
        }
        if (changedStage) {
            updateSwapPlayerInfo(man);
            if (testChildPC(man.get())) {
                setTodayStudent(man);
            }
        }
    }
}

void CompanySchool::Recover4202(const HumanVector& /*recov*/)
{
    // An empty third grade gets past the early return in RecoverStudents and forces the rebuild.
    thirdGrader.emplace();
    RecoverStudents();
}

void CompanySchool::UpdateSchoolTop()
{
    HumanVector list = AllStudents();
    if (list.empty()) {
        return;
    }
    std::stable_sort(list.begin(), list.end(), [](const std::shared_ptr<HumanData>& a, const std::shared_ptr<HumanData>& b) {
        return a->SchoolPointLocal() > b->SchoolPointLocal();
    });
    std::shared_ptr<HumanData> winner = list.front();
    // A sole student has nobody to tie with.
    if (list.size() > 1 && list[1]->SchoolPointLocal() >= winner->SchoolPointLocal()) {
        // With points 12, 12 and 9 the list shrinks to the two who have 12. The player wins such a
        // tie, and otherwise the first in descending age order does.
        const int32_t top = winner->SchoolPointLocal();
        std::erase_if(list, [top](const std::shared_ptr<HumanData>& man) { return man->SchoolPointLocal() != top; });
        const auto player = std::find_if(list.begin(), list.end(), [](const auto& man) { return man->IsPlayer(); });
        if (player != list.end()) {
            winner = *player;
        } else {
            WorldData::SortHuman(WorldData::SortType::AgeDescendingOrder, list);
            winner = list.front();
        }
    }
    winner->SetTitles(static_cast<uint32_t>(HumanData::Titles::TopStudent));
}

// The father is found through the mother's husband id, so a child without a mother on record gives
// false. Player id 0 is ruled out first because it would match a mother whose husband id is 0.
bool CompanySchool::testChildPC(const HumanData* man)
{
    const std::shared_ptr<ProfileData>& prof = man ? man->Profile() : nullptr;
    const std::shared_ptr<ProfileData> mother = prof ? prof->Mother() : nullptr;
    const uint32_t player = HumanData::PlayerId();
    return mother && player != 0 && (mother->ProfileId() == player || mother->HusbandID() == player);
}

void CompanySchool::updateSwapPlayerInfo(const std::shared_ptr<HumanData>& man)
{
    const std::shared_ptr<ProfileData>& prof = man ? man->Profile() : nullptr;
    const uint32_t player = HumanData::PlayerId();
    if (!prof || player == 0) {
        return;
    }
    // Unlike testChildPC, this compares the child's own two parents and ignores the mother's
    // husband. The candidates queue up in the order of their stage changes, and the front one is
    // next for hand-over.
    for (const std::shared_ptr<ProfileData>& parent : {prof->Mother(), prof->Father()}) {
        if (parent && parent->ProfileId() == player) {
            if (!listSwapPlayer) {
                listSwapPlayer.emplace();
            }
            listSwapPlayer->push_back(man);
        }
    }
}

// Looks ahead at those Admission would take without an id list and changes nothing.
bool CompanySchool::IsSwapNewStudentPC() const
{
    const HumanVector children = Kindergarten();
    return std::any_of(children.begin(), children.end(), [](const auto& man) { return testChildPC(man.get()); });
}

bool CompanySchool::IsSwapNewAdultPC() const
{
    if (!thirdGrader) {
        return false;
    }
    // Looks at the whole third grade without the age test that Graduation applies.
    return std::any_of(thirdGrader->begin(), thirdGrader->end(), [](const std::optional<ManID>& ref) {
        const std::shared_ptr<HumanData> man = ref ? ref->Data() : nullptr;
        return man && testChildPC(man.get());
    });
}

void CompanySchool::DropNewPlayerControl()
{
    // The check protects the erase, since erasing begin() of an empty list is undefined. It
    // removes the same front entry that GetSwapPlayerControl returns.
    if (IsSwapPlayerControl()) {
        listSwapPlayer->erase(listSwapPlayer->begin());
    }
}

void CompanySchool::Kill(const HumanData* kill)
{
    // The school is marked as changed even when no citizen is given.
    changed = true;
    if (!kill) {
        return;
    }
    const uint32_t who = kill->ManId();
    const auto isKill = [who](const std::optional<ManID>& ref) { return ref && ref->Who() == who; };
    if (teachers) {
        for (auto it = teachers->begin(); it != teachers->end();) {
            // Erasing moves on to the entry after the removed one, so the loop must not advance
            // again. The course is then missing, and makeTeacherList fills it at the next query.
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
