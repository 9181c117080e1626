// CompanySchool: the lesson plan, the course teachers and their stand-ins, the school day's lunch, points and experience.
#include "society/CompanySchool.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <nlohmann/json.hpp>

#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "economy/ItemLabel.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Index = JobTitle::Index;
using HumanVector = CompanySchool::HumanVector;

// Ties a course to its display text. The job title doubles as the key of the teacher list and of
// the saved record, so changing its numeric value would break the match with saved entries.
struct Course {
    Index key;
    SystemText text;
};
// The courses in the order a fresh teacher list is built.
constexpr std::array<Course, 6> courses = {{
    {Index::PriestMaster, SystemText::TeacherCoursePriest},
    {Index::MikoMaster, SystemText::TeacherCourseMiko},
    {Index::FarmerLeader, SystemText::TeacherCourseFarmer},
    {Index::KnightCaptain, SystemText::TeacherCourseKnight},
    {Index::StrikerCaptain, SystemText::TeacherCourseStriker},
    {Index::GunnerMaster, SystemText::TeacherCourseGunner},
}};
// The item id a student eats in GetExpSchool when there is neither a recorded lunch nor one found
// by the scan.
constexpr uint32_t PasaPasaPan = 1710;

// The result points into the constant table, so it stays valid and needs no owner. An unknown key
// gives null.
const Course* findCourse(uint8_t key)
{
    for (const Course& course : courses) {
        if (static_cast<uint8_t>(course.key) == key) {
            return &course;
        }
    }
    return nullptr;
}

// Falls back to 0 without a save or a date, which selects the plan entry "1" in getJsonDay.
int32_t todayDay()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() ? info->Today()->ValueDay() : 0;
}

int32_t todayYear()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() ? info->Today()->ValueYear() : 0;
}

bool canTeach(const std::shared_ptr<HumanData>& man)
{
    // The null test stands first, so pool entries and unfilled posts can be passed in without a
    // check.
    return man && man->IsLiving() && !man->IsCriticalCondition() && !man->IsHaveBaby();
}

// The holder of a temple post, or null.
std::shared_ptr<HumanData> templePost(bool male, bool master)
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const std::shared_ptr<CompanyTemple> temple = companys ? companys->Temples : nullptr;
    if (!temple) {
        return nullptr;
    }
    // The flags pick one of four posts: male chooses priest over miko, and master chooses the
    // higher post of the pair.
    if (male) {
        return master ? temple->GetPriestMaster() : temple->GetPriestSlave();
    }
    return master ? temple->GetMikoMaster() : temple->GetMikoSlave();
}

// The teacher a course's rule gives now.
std::shared_ptr<HumanData> setupTeacher(Index course)
{
    // Asks the institutions for their present heads and does not test whether the person is fit to
    // teach. proxyTeacher deals with that on the day of the lesson.
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys) {
        return nullptr;
    }
    switch (course) {
    case Index::PriestMaster:
    case Index::MikoMaster: {
        const bool male = course == Index::PriestMaster;
        // The two temple courses fall back to the second post when the higher one is vacant. The
        // company courses have no such fallback and may give null.
        std::shared_ptr<HumanData> master = templePost(male, true);
        return master ? master : templePost(male, false);
    }
    case Index::FarmerLeader: return companys->Farmers ? companys->Farmers->Leader() : nullptr;
    case Index::KnightCaptain: return companys->Knights ? companys->Knights->Leader() : nullptr;
    case Index::StrikerCaptain: return companys->Strikers ? companys->Strikers->Leader() : nullptr;
    case Index::GunnerMaster: return companys->Gunners ? companys->Gunners->Leader() : nullptr;
    default: return nullptr;
    }
}

// The pool a replacement teacher of a company course is taken from.
HumanVector coursePool(Index course)
{
    // The order of the pool matters, because proxyTeacher takes the first member who can teach. A
    // missing company or member list becomes an empty pool, so the caller can loop without checks.
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys) {
        return {};
    }
    switch (course) {
    case Index::FarmerLeader:
        if (companys->Farmers) {
            return companys->Farmers->AllMembers().value_or(HumanVector{});
        }
        return {};
    case Index::KnightCaptain: return companys->Knights ? companys->Knights->AllMembers() : HumanVector{};
    case Index::StrikerCaptain: return companys->Strikers ? companys->Strikers->AllMembers() : HumanVector{};
    case Index::GunnerMaster:
        if (companys->Gunners) {
            return companys->Gunners->CurrentMembers().value_or(HumanVector{});
        }
        return {};
    default: return {};
    }
}

// The integer of a lesson amount text ("3", "2.5" reads 2); 0 when it is no number.
int32_t amountOf(const std::string& text)
{
    // from_chars stops at the first character that does not fit, so "2.5" yields 2. Text such as
    // "abc", a leading space or a number too large for int32_t reports an error and gives 0. A
    // negative number is returned as it is, and GetExpSchool skips it.
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() ? value : 0;
}

} // namespace

CompanySchool::teacherData::teacherData(uint8_t course)
{
    const Course* info = findCourse(course);
    if (!info) {
        return;
    }
    // The text is set even when no teacher is found. Such an entry still counts as present in
    // makeTeacherList, so a vacant course is not asked for again there until the list is dropped.
    strCourse = SystemTextExt::GetText(info->text).value_or("");
    if (const std::shared_ptr<HumanData> man = setupTeacher(info->key)) {
        manDat = ManID(man);
    }
}

std::shared_ptr<HumanData> CompanySchool::teacherData::Human() const
{
    return manDat ? manDat->Data() : nullptr;
}

// The course follows from the company alone, so ordinary members get the same course as their
// head. The result is what the citizen would teach, and IsTeacher compares the ids to find out who
// does.
uint8_t CompanySchool::man2index(const HumanData* man)
{
    if (!man || !man->IsAdult()) {
        return 0;
    }
    switch (man->Company()) {
    case HumanData::Group::Temple: return static_cast<uint8_t>(man->IsMale() ? Index::PriestMaster : Index::MikoMaster);
    case HumanData::Group::Knight: return static_cast<uint8_t>(Index::KnightCaptain);
    case HumanData::Group::Striker: return static_cast<uint8_t>(Index::StrikerCaptain);
    case HumanData::Group::Gunner: return static_cast<uint8_t>(Index::GunnerMaster);
    case HumanData::Group::Farmer: return static_cast<uint8_t>(Index::FarmerLeader);
    default: return 0;
    }
}

// ---- Lesson plan ----

const CompanySchool::Lesson* CompanySchool::getJsonDay(int32_t day)
{
    const int32_t year = todayYear();
    // The cache holds a single day. Asking for another day replaces it, so a returned pointer is
    // good only until the next call with a different day or year.
    if (cacheTodayLesson && cacheYear == year && cacheDay == day) {
        return &*cacheTodayLesson;
    }
    cacheTodayLesson.reset();
    if (!lessonRead) {
        // The flag is set before the load is tried, so a missing or broken resource is not read
        // again at each query.
        lessonRead = true;
        if (std::optional<nlohmann::ordered_json> json = ResourceLoad::Json(LanguageSettings::GetResourceFileName("", "LessonData", ""))) {
            jsonLesson = std::make_shared<const nlohmann::ordered_json>(std::move(*json));
        }
    }
    if (!jsonLesson || !jsonLesson->is_object()) {
        return nullptr;
    }
    // The plans repeat every four years. Year 6 reads "year2", and the second modulo keeps a
    // negative year in range, so -1 gives 3.
    const auto plan = jsonLesson->find("year" + std::to_string(((year % 4) + 4) % 4));
    if (plan == jsonLesson->end() || !plan->is_object()) {
        return nullptr;
    }
    // Days count from 0 in the code and from 1 in the plan, so day 0 is stored under "1".
    const auto entry = plan->find(std::to_string(day + 1));
    if (entry == plan->end() || !entry->is_object()) {
        return nullptr;
    }
    Lesson lesson;
    for (const auto& [key, value] : entry->items()) {
        // Values that are not strings are dropped. Amounts must therefore be written as text in
        // the plan, or GetExpSchool will not see them.
        if (value.is_string()) {
            lesson.insert_or_assign(key, value.get<std::string>());
        }
    }
    cacheTodayLesson = std::move(lesson);
    cacheYear = year;
    cacheDay = day;
    return &*cacheTodayLesson;
}

std::optional<std::string> CompanySchool::lessonValue(int32_t day, std::string_view key)
{
    const Lesson* lesson = getJsonDay(day);
    if (!lesson) {
        return std::nullopt;
    }
    const auto it = lesson->find(std::string(key));
    // The text is copied out, so the caller's value survives when the cache moves on to another
    // day.
    return it == lesson->end() ? std::nullopt : std::optional<std::string>(it->second);
}

// An entry counts as a lesson day as soon as it is an object, even if it holds no text.
bool CompanySchool::IsLessonDay(int32_t day) { return getJsonDay(day) != nullptr; }

std::optional<std::string> CompanySchool::GetLessonMessage(int32_t day, std::string_view key)
{
    if (key.size() <= 6 || !key.starts_with("lesson")) {
        return std::nullopt;
    }
    return lessonValue(day, key);
}

// Reads the course name from the plan, turns it into a job title value and looks up the holder.
// Without a lesson, a course entry or an assigned teacher the result is null.
std::shared_ptr<HumanData> CompanySchool::GetDayTeacher(int32_t day)
{
    const std::optional<std::string> name = lessonValue(day, "teacher");
    if (!name || name->empty()) {
        return nullptr;
    }
    const auto course = static_cast<uint8_t>(EnumUtility::Parse<Index>(*name));
    // This has to come before the lookup because the optional list may not exist yet, and it also
    // fills courses that were removed earlier.
    makeTeacherList();
    const auto it = teachers->find(course);
    if (it == teachers->end() || !it->second.manDat) {
        return nullptr;
    }
    std::shared_ptr<HumanData> teacher = it->second.Human();
    if (teacher && day == todayDay()) {
        return proxyTeacher(teacher, course);
    }
    return teacher;
}

std::shared_ptr<HumanData> CompanySchool::GetTodayTeacher() { return GetDayTeacher(todayDay()); }

// ---- Teachers ----

void CompanySchool::makeTeacherList()
{
    if (!teachers) {
        teachers.emplace();
        for (const Course& course : courses) {
            teachers->insert_or_assign(static_cast<uint8_t>(course.key), teacherData(static_cast<uint8_t>(course.key)));
        }
        changed = true;
        return;
    }
    // There are six courses, so more than five entries means that nothing is missing and the
    // search can be skipped.
    if (teachers->size() > 5) {
        return;
    }
    for (const Course& course : courses) {
        const auto key = static_cast<uint8_t>(course.key);
        if (teachers->find(key) == teachers->end()) {
            // A course filled in later goes to the end of the insertion-ordered map, so the order
            // of ListTeachers can differ from that of the table.
            teachers->insert_or_assign(key, teacherData(key));
            changed = true;
        }
    }
}

std::shared_ptr<HumanData> CompanySchool::proxyTeacher(const std::shared_ptr<HumanData>& teacher, uint8_t course) const
{
    if (canTeach(teacher)) {
        return teacher;
    }
    const auto key = static_cast<Index>(course);
    switch (key) {
    // The temple courses go straight to the holder of the second post. If that post is vacant, the
    // caller gets null.
    case Index::PriestMaster: return templePost(true, false);
    case Index::MikoMaster: return templePost(false, false);
    case Index::KnightCaptain:
    case Index::StrikerCaptain:
    case Index::GunnerMaster:
    case Index::FarmerLeader:
        // The company courses take the first pool member able to teach. If nobody is, the regular
        // teacher is kept, so the lesson still has a name attached.
        for (const std::shared_ptr<HumanData>& man : coursePool(key)) {
            if (canTeach(man)) {
                return man;
            }
        }
        return teacher;
    default: return teacher;
    }
}

CompanySchool::HumanVector CompanySchool::ListTeachers()
{
    makeTeacherList();
    HumanVector list;
    for (const auto& [course, teacher] : *teachers) {
        // The regular holders are listed here, including those who cannot teach today, and courses
        // without a holder are left out.
        if (std::shared_ptr<HumanData> man = teacher.Human()) {
            list.push_back(std::move(man));
        }
    }
    return list;
}

bool CompanySchool::IsTeacher(const HumanData* man)
{
    const std::optional<std::string> course = TeacherCourse(man);
    if (!course) {
        return false;
    }
    // TeacherCourse returned a value, which guarantees that the list exists, the course has an
    // entry and its reference is set. The unchecked accesses here depend on that.
    const auto it = teachers->find(man2index(man));
    return it->second.manDat->Who() == man->ManId();
}

// Answers for the course the citizen would teach, even if someone else holds it. A missing list
// gives no value, since this method does not build one, but a single missing course is filled on
// the spot.
std::optional<std::string> CompanySchool::TeacherCourse(const HumanData* man)
{
    const uint8_t course = man2index(man);
    if (!teachers || course == 0) {
        return std::nullopt;
    }
    auto it = teachers->find(course);
    if (it == teachers->end()) {
        it = teachers->insert_or_assign(course, teacherData(course)).first;
        changed = true;
    }
    return it->second.manDat ? std::optional<std::string>(it->second.strCourse) : std::nullopt;
}

void CompanySchool::QuitTeacher(const HumanData* man, bool add)
{
    if (!man || !teachers) {
        return;
    }
    for (auto it = teachers->begin(); it != teachers->end(); ++it) {
        if (it->second.manDat && it->second.manDat->Who() == man->ManId()) {
            // The course is copied before the erase, which invalidates the iterator. The method
            // returns inside this branch, so the loop never advances from it.
            const uint8_t course = it->first;
            teachers->erase(it);
            changed = true;
            if (add && teachers->find(course) == teachers->end()) {
                // The course's rule is asked again right away. If the citizen still heads the
                // institution, the same person comes back, so the post has to change hands before
                // this call. Without add, the course stays open until a later query fills it.
                teachers->insert_or_assign(course, teacherData(course));
            }
            return;
        }
    }
}

// ---- The school day ----

void CompanySchool::AppendLunchList(uint32_t who, uint32_t what, bool have)
{
    if (!listLunch) {
        listLunch.emplace();
    }
    listLunch->insert_or_assign(who, std::make_pair(what, have));
}

std::optional<std::pair<const MasterItem*, bool>> CompanySchool::getLunchData(uint32_t who) const
{
    if (!listLunch) {
        return std::nullopt;
    }
    const auto it = listLunch->find(who);
    // Item id 0 on record means no lunch, the same as having no record.
    if (it == listLunch->end() || it->second.first == 0) {
        return std::nullopt;
    }
    const MasterItem* item = Master::GetItemRecord(it->second.first);
    if (!item) {
        return std::nullopt;
    }
    return std::make_pair(item, it->second.second);
}

// Tries the bag, then the lunch table, and then character. A player must really have the item,
// while other children may count as having it without one. The last step can draw a random number,
// so two calls for the same child may differ.
bool CompanySchool::IsHandHomeWork(HumanData* man)
{
    const std::optional<std::string> label = lessonValue(todayDay(), "item");
    const uint32_t item = label && !label->empty() ? ItemLabel::Label2Value(*label) : 0;
    if (!man || item == 0) {
        return false;
    }
    if (man->CountItem(item) >= 1) {
        return true;
    }
    // getLunchData does not return a null item, so its id can be read directly.
    if (const auto lunch = getLunchData(man->ManId()); lunch && lunch->first->Id() == item) {
        return true;
    }
    if (man->IsPlayer()) {
        return false;
    }
    // A diligent child passes without a draw. A positive one passes on a draw of 499 or less out
    // of a range up to 1000, which is about half the time.
    return man->IsDiligence() || (man->IsPositive() && EngineUtility::RangeRandom(0, 1000) <= 499);
}

bool CompanySchool::GetExpSchool(HumanData* man)
{
    if (!man) {
        return false;
    }
    man->CompleteAchievement(AchievementData::Kind::QuestSchool);
    int32_t points = 1;
    // Homework is checked before lunch is eaten. The lunch below may use up the very item that
    // counts as homework, and checking later would miss it.
    if (IsHandHomeWork(man)) {
        points = 5;
        man->CompleteAchievement(AchievementData::Kind::QuestHomework);
    }
    man->AddSchoolPoint(points);

    bool brought = false;
    if (const auto lunch = getLunchData(man->ManId())) {
        // A recorded lunch is not eaten again here. It merely tells whether the child brought it,
        // which decides the doubling below.
        brought = lunch->second;
    } else if (const MasterItem* found = man->ScanLunch(static_cast<int32_t>(MasterItem::Flags::Child))) {
        // The lunch found on the child is taken out of its belongings and eaten, and it counts as
        // brought. The fallback item in the last branch does not count.
        man->AddItem(found->Id(), -1);
        man->EatItem(found->Id());
        brought = true;
    } else {
        man->EatItem(PasaPasaPan);
    }

    // The positions follow the order of AnimalData::ParamCodes, so a change to that order or its
    // length must be matched here. The first active education policy wins, and without one all
    // factors stay at 1.
    std::array<float, 3> factors = {1.0f, 1.0f, 1.0f};
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (info && info->IsEducationQuick()) {
        factors = {2.0f, 1.5f, 1.0f};
    } else if (info && info->IsEducationPower()) {
        factors = {1.0f, 2.0f, 1.5f};
    } else if (info && info->IsEducationMind()) {
        factors = {1.5f, 1.0f, 2.0f};
    }
    bool added = false;
    const int32_t day = todayDay();
    for (size_t i = 0; i < AnimalData::ParamCodes.size(); ++i) {
        const AnimalData::ParamCode code = AnimalData::ParamCodes[i];
        // The plan names each amount by the text form of the parameter code, so those names must
        // match the keys in the lesson data.
        const std::optional<std::string> text = lessonValue(day, EnumUtility::ToString(code));
        int32_t amount = text ? amountOf(*text) : 0;
        if (amount < 1) {
            continue;
        }
        if (brought) {
            // The doubling comes before the factor. An amount of "3" with a brought lunch becomes
            // 6, and a factor of 1.5 makes it 9.
            amount *= 2;
        }
        if (factors[i] > 1.0f) {
            amount = EngineUtility::FloatToInt(static_cast<float>(amount) * factors[i]);
        }
        man->AddParamExp(code, amount);
        // Amounts below 1 were skipped above, so the result is true when at least one parameter
        // gained experience. School points alone do not make it true.
        added = true;
    }
    return added;
}

} // namespace kingdom
