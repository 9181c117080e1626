// Tests of the school: who enters, who graduates and moves up, the day's teacher and stand-ins, the lesson's experience with and without lunch, the top student and the grade repair.
#include <gtest/gtest.h>

#include "people/citizen/HumanDataTestAccess.h"

#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanySchool.h"
#include "society/CompanyTemple.h"
#include "society/EarnedPoints.h"
#include "society/ParliamentaryData.h"
#include "testing/MasterRows.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::company_school_test {
namespace {
using Group = HumanData::Group;
using Sex = ProfileData::SexCode;

// Year 200 reads the shipped plan "year0".
constexpr int32_t PlainYear = 200;

// The school pointer is borrowed from the world that the base fixture builds, so it holds only
// after SetUp. Ages and birthdays are worked out against the current date: a test that needs
// another day calls SetToday before it makes its children.
class CompanySchoolTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        school = WorldData::Companys()->School.get();
        ASSERT_NE(school, nullptr);
        SetToday(0);
    }

    void SetToday(int32_t day)
    {
        Info().Today()->Set(GameDate(PlainYear, day, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    }

    // A citizen of that age whose birthday falls on that day of the year.
    std::shared_ptr<HumanData> Child(const std::string& name, int32_t age, int32_t birthday, Group group = Group::People,
                                     Sex sex = Sex::Male)
    {
        const int32_t today = Info().Today()->ValueDay();
        // Days since the last birthday. The remainder of a negative number is negative in C++,
        // hence the added year: on day 10 a birthday on day 5 gives 5, and one on day 20 gives a
        // year less 10 days.
        const int32_t since = ((today - birthday) % ProfileData::DaysOfYear + ProfileData::DaysOfYear) % ProfileData::DaysOfYear;
        auto man = AddCitizen(name, nextFamily++, age * ProfileData::DaysOfYear + since, sex);
        man->Profile()->IncDay();
        man->SetCompany(group);
        // These are EXPECT and not ASSERT because a fatal assertion needs a function that returns
        // void. They confirm that the age and birthday worked out above hold after IncDay.
        EXPECT_EQ(man->Age(), age) << name;
        EXPECT_EQ(man->Profile()->BirthDay()->ValueDay(), birthday) << name;
        return man;
    }

    static std::vector<uint32_t> GradeIds(const CompanySchool::RefList& grade)
    {
        std::vector<uint32_t> ids;
        // An empty reference is kept as 0, so the list keeps its length and order and the
        // comparisons also catch holes and a wrong order.
        for (const auto& ref : *grade) {
            ids.push_back(ref ? ref->Who() : 0);
        }
        return ids;
    }

    CompanySchool* school = nullptr;
    uint32_t nextFamily = 900;
};

TEST_F(CompanySchoolTest, KindergartenTakesThisYearsEntrantsByBirthday)
{
    auto twoLate = Child("TwoLate", 2, 5);
    auto threeLate = Child("ThreeLate", 3, 5);
    auto threeEarly = Child("ThreeEarly", 3, 0);
    auto twoEarly = Child("TwoEarly", 2, 0);
    // What counts is the age reached within this year, which must be 3. Seen from day 0, TwoLate
    // turns 3 on day 5 and ThreeEarly has just turned 3, while ThreeLate will be 4 and TwoEarly
    // stays 2.
    EXPECT_EQ(Ids(CompanySchool::Kindergarten()), Ids({twoLate, threeEarly}));

    school->Admission(std::vector<uint32_t>{threeEarly->ManId()});
    EXPECT_EQ(GradeIds(school->FirstGrader()), std::vector<uint32_t>{threeEarly->ManId()}) << "only the listed child";
    EXPECT_TRUE(threeEarly->IsStudent());
    EXPECT_FALSE(twoLate->IsStudent());
    (void)threeLate;
    (void)twoEarly;
}

TEST_F(CompanySchoolTest, GraduationFollowsTheBirthdayAgeRule)
{
    // Day 10 lies between the two birthdays used below: those of day 5 are past, those of day 20
    // still to come.
    SetToday(10);
    auto beforeBirthday5 = Child("Before5", 5, 20);
    auto afterBirthday5 = Child("After5", 5, 5);
    auto afterBirthday6 = Child("After6", 6, 5);
    auto unlisted = Child("Unlisted", 6, 5);
    auto second4Before = Child("SecondBefore", 4, 20);
    auto second4After = Child("SecondAfter", 4, 5);
    auto first3Before = Child("FirstBefore", 3, 20);
    // The grades are filled by hand instead of through Admission, so the student state has to be
    // set by hand as well.
    for (auto& man : {beforeBirthday5, afterBirthday5, afterBirthday6, unlisted, second4Before, second4After, first3Before}) {
        man->ChangeToStudent();
    }
    for (auto& man : {beforeBirthday5, afterBirthday5, afterBirthday6, unlisted}) {
        school->ThirdGrader()->emplace_back(ManID(man));
    }
    school->SecondGrader()->emplace_back(ManID(second4Before));
    school->SecondGrader()->emplace_back(ManID(second4After));
    school->FirstGrader()->emplace_back(ManID(first3Before));

    // SecondAfter is listed but too young to move, while SecondBefore and FirstBefore are due to
    // move but not listed, so the list and the age rule are tested apart.
    std::vector<uint32_t> listed = {beforeBirthday5->ManId(), afterBirthday5->ManId(), afterBirthday6->ManId(),
                                    second4After->ManId()};
    const auto graduates = school->Graduation(listed);
    // Graduates reach 6 within the year: Before5 does on day 20, After6 did on day 5. After5 stays
    // 5 until next year, and Unlisted is old enough but not on the list.
    EXPECT_EQ(Ids(graduates), Ids({beforeBirthday5, afterBirthday6}));
    EXPECT_TRUE(afterBirthday6->IsAdult());
    // The order matters here: those held back keep their places and the arrivals from the grade
    // below follow.
    EXPECT_EQ(GradeIds(school->ThirdGrader()),
              (std::vector<uint32_t>{afterBirthday5->ManId(), unlisted->ManId(), second4Before->ManId()}))
        << "the unlisted stay, the second grade moves up unfiltered";
    EXPECT_EQ(GradeIds(school->SecondGrader()), (std::vector<uint32_t>{second4After->ManId(), first3Before->ManId()}));
    EXPECT_TRUE(school->FirstGrader()->empty());
}

TEST_F(CompanySchoolTest, ASickPriestMasterIsReplacedByTheServantOrNobody)
{
    // Day 1 of year 0 is the shipped prayer lesson taught by the head priest.
    SetToday(1);
    ASSERT_EQ(school->GetSubjectByDay(1), std::optional<std::string>("Prayer"));
    ASSERT_FALSE(school->IsLessonDay(0));
    auto master = Child("Master", 12, 3);
    master->SetTitles(static_cast<uint32_t>(HumanData::Titles::Bishop));
    HumanDataTestAccess::life(*master) = 3000;
    auto& temple = *WorldData::Companys()->Temples;
    ASSERT_TRUE(temple.IsJoin(master, true));
    EXPECT_EQ(school->GetTodayTeacher(), master);

    master->SetCriticalCondition();
    EXPECT_EQ(school->GetTodayTeacher(), nullptr) << "no servant holds the post";
    auto servant = Child("Servant", 7, 3);
    HumanDataTestAccess::life(*servant) = 3000;
    ASSERT_TRUE(temple.IsJoin(servant, true));
    ASSERT_EQ(temple.WhoPriestSlave(), servant->ManId());
    EXPECT_EQ(school->GetTodayTeacher(), servant);
    SetToday(0);
    EXPECT_EQ(school->GetDayTeacher(1), master) << "asked for another day the teacher stays";
    EXPECT_TRUE(school->IsTeacher(master.get()));
    EXPECT_FALSE(school->IsTeacher(servant.get()));
}

TEST_F(CompanySchoolTest, LunchDoublesTheLessonAndThePolicyMultiplies)
{
    // Day 6 of year 0 is the shipped axe lesson with Strength "3".
    SetToday(6);
    ASSERT_EQ(school->GetSubjectByDay(6), std::optional<std::string>("Axe"));
    Info().Parliament()->DiscussionData().at(11)->ChangeCurrentPolicy(ParliamentaryData::Policy::EducationPower);
    ASSERT_TRUE(Info().IsEducationPower());
    // The two share age and birthday, so the lunch is what sets their gains apart.
    auto brought = Child("Brought", 4, 3);
    auto without = Child("Without", 4, 3);
    for (auto& man : {brought, without}) {
        man->ChangeToStudent();
    }
    // A bread roll for children as the lunch brought from home (lunch 8 | child 128).
    testing::AddBagItemRow(1710, {{"price", "1"}, {"type", "Food"}, {"flags", "136"}});
    school->InitLunchList();
    school->AppendLunchList(brought->ManId(), 1710, true);
    // The gain is measured against these values, so the experience a citizen starts with does not
    // matter.
    const int32_t before[] = {brought->GetParam(AnimalData::ParamCode::Strength).Exp,
                              without->GetParam(AnimalData::ParamCode::Strength).Exp};
    EXPECT_TRUE(school->GetExpSchool(brought.get()));
    EXPECT_TRUE(school->GetExpSchool(without.get()));
    EXPECT_EQ(brought->GetParam(AnimalData::ParamCode::Strength).Exp - before[0], 12) << "3 doubled, times 2";
    EXPECT_EQ(without->GetParam(AnimalData::ParamCode::Strength).Exp - before[1], 6) << "3 times 2";
    EXPECT_GE(brought->SchoolPointLocal(), 1);
}

TEST_F(CompanySchoolTest, TheTopStudentTitle)
{
    const auto top = [](const std::shared_ptr<HumanData>& man) {
        return man->TestTitles(static_cast<uint32_t>(HumanData::Titles::TopStudent));
    };
    // A sole student wins.
    auto sole = Child("Sole", 4, 3);
    sole->ChangeToStudent();
    school->FirstGrader()->emplace_back(ManID(sole));
    school->UpdateSchoolTop();
    EXPECT_TRUE(top(sole));

    // Two share the top score: the elder wins.
    school->FirstGrader()->clear();
    // Both are 5, but on day 0 a birthday on day 3 was longer ago than one on day 9, so Elder is
    // six days older.
    auto elder = Child("Elder", 5, 3);
    auto younger = Child("Younger", 5, 9);
    // Younger is entered first, so coming first in the grade cannot be what wins the title.
    for (auto& man : {younger, elder}) {
        man->ChangeToStudent();
        HumanDataTestAccess::schoolPoint(*man) = EarnedPoints(40, 40);
        school->ThirdGrader()->emplace_back(ManID(man));
    }
    school->UpdateSchoolTop();
    EXPECT_TRUE(top(elder));
    EXPECT_FALSE(top(younger));
}

TEST_F(CompanySchoolTest, RecoverStudentsRebuildsTheGradesOnlyWithoutAThirdGrade)
{
    // On day 0, before the graduation, those who turned 6 still stand in the third grade.
    auto six = Child("Six", 6, 0);
    auto five = Child("Five", 5, 0);
    auto four = Child("Four", 4, 0);
    auto three = Child("Three", 3, 0);
    auto adult = Child("Adult", 7, 0);
    // One entry in the third grade is enough to stop the repair, even that of an adult who is no
    // student.
    school->ThirdGrader()->emplace_back(ManID(adult));
    school->RecoverStudents();
    EXPECT_TRUE(school->FirstGrader()->empty()) << "a third grade stops the repair";

    // Unlike the call above, this one goes ahead with a filled third grade and drops the adult
    // from it. The children placed by age are 6, 5 and 4 from the third grade down.
    school->Recover4202({});
    EXPECT_EQ(GradeIds(school->ThirdGrader()), std::vector<uint32_t>{six->ManId()});
    EXPECT_EQ(GradeIds(school->SecondGrader()), std::vector<uint32_t>{five->ManId()});
    EXPECT_EQ(GradeIds(school->FirstGrader()), std::vector<uint32_t>{four->ManId()});
    EXPECT_TRUE(six->IsStudent());
    EXPECT_FALSE(three->IsStudent()) << "enters at the admission";
    EXPECT_FALSE(adult->IsStudent());
}

} // namespace
} // namespace kingdom::company_school_test
