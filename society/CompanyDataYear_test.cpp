// A kingdom lives through a year of the institutions' calls (the school's days, the mornings' temple, striker, traveller and king phases, deaths) and is saved and loaded with its institutions.
#include "society/CompanyData.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/LanguageSettings.h"
#include "core/util/EngineUtility.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "society/CompanySchool.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"
#include "society/CompanyTraveler.h"
#include "society/KingData.h"
#include "testing/RecordFileFixture.h"
#include "testing/SmallKingdom.h"
#include "world/areas/AreaData.h"
#include "world/calendar/DailyAngel.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::company_data_year_test {
namespace {

using HumanPtr = std::shared_ptr<HumanData>;
using Sex = ProfileData::SexCode;
using Group = HumanData::Group;
constexpr uint32_t Seed = 20261228;
// Year 200 reads the plan "year0" of the shipped lessons.
constexpr int32_t FirstYear = 200;

class KingdomInstitutionsYear : public RecordFileFixture {
protected:
    void SetUp() override
    {
        RecordFileFixture::SetUp();
        // The mornings run without the game-system object: the daily save has nobody to run it.
        DropGameSystem();
        testing::StartEmptyKingdom(Seed);
        SetDay(FirstYear, 0);
    }

    void SetDay(int32_t year, int32_t day)
    {
        WorldData::SaveData()->Today()->Set(GameDate(year, day, GameDate::Hour::Morning, GameDate::Koku::First).Value(),
                                            0);
    }

    // A citizen of that age whose birthday falls on that day of the year, with a long life ahead,
    // heading a household in the home, or born into the household given.
    HumanPtr Citizen(const std::string& name, int32_t age, int32_t birthday, Sex sex, AreaName home,
                     std::optional<uint32_t> birthFamily = std::nullopt)
    {
        const std::shared_ptr<GameDate>& today = WorldData::SaveData()->Today();
        const int32_t since = ((today->ValueDay() - birthday) % ProfileData::DaysOfYear + ProfileData::DaysOfYear) %
                              ProfileData::DaysOfYear;
        auto man = AnimalData::Create<HumanData>(today.get());
        const GameDate birth(today->Value() - (age * ProfileData::DaysOfYear + since) * 16);
        auto prof = std::make_shared<ProfileData>(man->ManId(), name, birth, static_cast<uint8_t>(age), sex, nullptr);
        if (!birthFamily) {
            std::shared_ptr<FamilyData> family = FamilyData::Create(man->ManId(), name + "s", home);
            birthFamily = family->FamilyId();
            WorldData::ListFamilys().push_back(std::move(family));
        }
        if (*birthFamily != 0) {
            prof->SetNewPerson(*birthFamily);
        }
        man->SetProfile(prof);
        WorldData::DicProfiles().insert_or_assign(man->ManId(), prof);
        WorldData::AddAnimal(man);
        WorldData::Companys()->AddListHuman(man);
        HumanDataTestAccess::life(*man) = 3000;
        man->SetCompany(age >= ProfileData::AgeAdult ? Group::People : Group::Unknown);
        if (age >= ProfileData::AgeAdult) {
            HumanDataTestAccess::jobTitle(*man) = std::make_shared<JobTitle>(JobTitle::Index::People);
        }
        EXPECT_EQ(man->Age(), age) << name;
        return man;
    }

    // One morning of the start-of-day pipeline, every message acknowledged.
    void Morning()
    {
        DailyAngel* angel = engine::GameObject::Create("DailyAngel")->AddComponent<DailyAngel>();
        angel->Start();
        for (int step = 0; step < 300 && WorldData::IsDailyAngel(); ++step) {
            angel->Update();
            if (WorldData::IsDailyAngel() && angel->PauseFlag()) {
                angel->angelOKButtonClick();
            }
        }
        ASSERT_FALSE(WorldData::IsDailyAngel()) << "the morning ended";
    }

    // The schedule's school events of the day: graduation and admission on day 0, the lesson on
    // a lesson day.
    static void SchoolEvents(int32_t day)
    {
        CompanySchool& school = *WorldData::Companys()->School;
        if (day == GameDate::GraduationDay) {
            school.Graduation(std::nullopt);
        }
        if (day == GameDate::AdmissionDay) {
            school.Admission(std::nullopt);
        }
        if (school.IsLessonDay(day)) {
            for (const HumanPtr& student : school.AllStudents()) {
                school.GetExpSchool(student.get());
            }
        }
    }

    static std::vector<uint32_t> Grade(const CompanySchool::RefList& grade)
    {
        std::vector<uint32_t> ids;
        for (const auto& ref : grade.value_or(CompanySchool::RefList::value_type{})) {
            ids.push_back(ref ? ref->Who() : 0);
        }
        return ids;
    }

    // What the save must keep of the institutions.
    static std::map<std::string, std::vector<uint32_t>> Institutions()
    {
        const CompanyData& companys = *WorldData::Companys();
        std::map<std::string, std::vector<uint32_t>> picture;
        picture["grade1"] = Grade(companys.School->FirstGrader());
        picture["grade2"] = Grade(companys.School->SecondGrader());
        picture["grade3"] = Grade(companys.School->ThirdGrader());
        for (const auto& post : companys.Temples->DicMembers()) {
            picture["temple"].push_back(post ? post->Who() : 0);
        }
        for (const auto& family : companys.Strikers->ListStrikerId().value_or(std::vector<CompanyStriker::strikerFamily>{})) {
            picture["strikers"].push_back(family.LeaderId());
            picture["successors"].push_back(family.SuccessorId());
        }
        for (const auto& stay : companys.Traveler->LeftTravel()) {
            picture["travellers"].push_back(stay.Id());
            picture["travellers"].push_back(static_cast<uint32_t>(stay.Left()));
        }
        const KingData& king = *WorldData::SaveData()->KingData();
        picture["king"] = {king.KingId(), static_cast<uint32_t>(king.Generation()), king.IsCoronation() ? 1u : 0u};
        return picture;
    }

    // The game-system object with its file store, for the save.
    void BringBackGameSystem()
    {
        holder = engine::GameObject::Create("GameSystem");
        holder->AddComponent<FileSystem>();
        holder->AddComponent<GameSystem>();
        ASSERT_NE(GameSystem::Instance(), nullptr);
    }
};

// The old king dies in spring and his son is crowned; the temple fills its posts and refills the
// post of a servant who died; the strikers grow to six families; travellers come and go; the
// children move up a grade each new year, learn on the lesson days and the eldest graduate.
TEST_F(KingdomInstitutionsYear, AYearOfTheInstitutionsIsSavedAndLoaded)
{
    engine::Random::InitState(Seed);
    // The royal household in the king's home.
    const HumanPtr king = Citizen("Rex", 14, 3, Sex::Male, AreaName::unknown, 0u);
    const HumanPtr queen = Citizen("Regina", 13, 7, Sex::Female, AreaName::unknown, 0u);
    std::shared_ptr<FamilyData> royals = FamilyData::CreateMarried("Crown", AreaData::KingHomes(), king->ManId(),
                                                                   queen->ManId(), WorldData::SaveData()->Today().get());
    ASSERT_NE(royals, nullptr);
    WorldData::ListFamilys().push_back(royals);
    king->Profile()->SetMarriage(royals->FamilyId());
    queen->Profile()->SetMarriage(royals->FamilyId());
    const HumanPtr prince = Citizen("Pip", 8, 11, Sex::Male, AreaName::unknown, royals->FamilyId());
    royals->AddChild(prince->ManId());
    KingData& crown = *WorldData::SaveData()->KingData();
    ASSERT_TRUE(crown.Chain().NewGeneration(king->ManId()));
    king->SetCurrentJob(static_cast<uint8_t>(JobTitle::Index::King));
    king->SetCompany(Group::Royal);
    crown.CompleteCoronation();

    // Commoners, two to a street, and the children of school age; the last street stays free.
    std::vector<HumanPtr> commoners;
    int street = 0;
    const auto house = [&street] {
        const int n = street++;
        return static_cast<AreaName>(static_cast<int32_t>(AreaName::area_castletown_1_1_1F) + n);
    };
    for (int i = 0; i < 16; ++i) {
        commoners.push_back(Citizen("C" + std::to_string(i), 7 + i % 6, i, i % 2 ? Sex::Female : Sex::Male, house()));
    }
    // The player is one of the commoners.
    HumanData::SetPlayerId(commoners.front()->ManId());
    // Each grade holds the children who reach its leaving age this year: 6, 5 and 4.
    const HumanPtr leaving = Citizen("Leaving", 5, 10, Sex::Male, house());
    const HumanPtr second = Citizen("Second", 4, 10, Sex::Female, house());
    const HumanPtr first = Citizen("First", 3, 10, Sex::Male, house());
    const HumanPtr entrant = Citizen("Entrant", 3, 0, Sex::Female, house());
    const HumanPtr young = Citizen("Young", 2, 5, Sex::Male, house());
    const HumanPtr toddler = Citizen("Toddler", 1, 5, Sex::Female, house());
    CompanySchool& school = *WorldData::Companys()->School;
    for (const auto& [pupil, grade] : {std::pair{leaving, &school.ThirdGrader()}, std::pair{second, &school.SecondGrader()},
                                       std::pair{first, &school.FirstGrader()}}) {
        pupil->ChangeToStudent();
        (*grade)->emplace_back(ManID(pupil));
    }
    std::vector<AreaName> free;
    for (int i = 0; i < 12; ++i) {
        free.push_back(house());
    }
    WorldData::SetAreaFreeHouseNormal(free);
    for (const auto& entry : WorldData::DictAnimals()) {
        if (HumanData* man = entry.second->GetHuman()) {
            man->UpdateSum();
        }
    }

    int32_t mostTravellers = 0;
    HumanPtr deadServant;
    for (int32_t day = 0; day <= 30; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        SetDay(FirstYear + day / 30, day % 30);
        Morning();
        if (HasFatalFailure()) {
            return;
        }
        SchoolEvents(day % 30);
        mostTravellers = std::max(mostTravellers, WorldData::Companys()->Traveler->DebugCountMeibo());

        if (day == 0) {
            // The new year at the school.
            EXPECT_TRUE(leaving->IsAdult());
            EXPECT_EQ(Grade(school.ThirdGrader()), std::vector<uint32_t>{second->ManId()});
            EXPECT_EQ(Grade(school.SecondGrader()), std::vector<uint32_t>{first->ManId()});
            EXPECT_EQ(Grade(school.FirstGrader()), (std::vector<uint32_t>{entrant->ManId(), young->ManId()}));
            EXPECT_FALSE(toddler->IsStudent());
        }
        if (day == 10) {
            // The king dies; the prince reigns and is crowned at the next coronation.
            king->Kill();
            EXPECT_EQ(crown.KingId(), prince->ManId());
            EXPECT_EQ(crown.Generation(), 1);
            EXPECT_FALSE(crown.IsCoronation());
            EXPECT_EQ(prince->CurrentJob(), static_cast<uint8_t>(JobTitle::Index::King));
        }
        if (day == 11) {
            crown.CompleteCoronation();
        }
        if (day == 15) {
            // A servant of the temple dies; the post is filled again on a later morning.
            CompanyTemple& temple = *WorldData::Companys()->Temples;
            deadServant = temple.GetPriestSlave() ? temple.GetPriestSlave() : temple.GetMikoSlave();
            ASSERT_NE(deadServant, nullptr) << "the temple took its servants";
            deadServant->Kill();
            EXPECT_EQ(temple.findRank(deadServant->ManId()), CompanyTemple::TempleRank::Limit);
        }
    }

    // A year later: the second grade left, every grade moved up and the toddler came in.
    EXPECT_TRUE(second->IsAdult());
    EXPECT_EQ(Grade(school.ThirdGrader()), std::vector<uint32_t>{first->ManId()});
    EXPECT_EQ(Grade(school.SecondGrader()), (std::vector<uint32_t>{entrant->ManId(), young->ManId()}));
    EXPECT_EQ(Grade(school.FirstGrader()), std::vector<uint32_t>{toddler->ManId()});
    EXPECT_GT((first->SchoolPoint() ? first->SchoolPoint()->Total() : 0), 0) << "the lessons gave points";

    const CompanyTemple& temple = *WorldData::Companys()->Temples;
    for (const auto& post : temple.DicMembers()) {
        ASSERT_TRUE(post.has_value()) << "every post is held";
        const HumanPtr holder = post->Data();
        ASSERT_NE(holder, nullptr);
        EXPECT_TRUE(holder->IsLiving());
        EXPECT_EQ(holder->Company(), Group::Temple);
        EXPECT_NE(holder, deadServant);
    }
    EXPECT_EQ(WorldData::Companys()->Strikers->CountLifeMember(), 6) << "one new family a morning up to six";
    EXPECT_GT(mostTravellers, 0) << "travellers came";
    EXPECT_EQ(crown.KingId(), prince->ManId());
    EXPECT_TRUE(crown.IsCoronation());

    // Saved, forgotten and loaded: the institutions come back as they were.
    BringBackGameSystem();
    const auto before = Institutions();
    const std::vector<uint8_t> companysBytes = CaptureWrite([] { WorldData::Companys()->Save5792(); });
    ASSERT_TRUE(WorldData::Save());
    WorldData::Reset();
    SaveManager::Reset();
    ASSERT_TRUE(WorldData::Load(false));
    EXPECT_EQ(Institutions(), before);
    EXPECT_EQ(CaptureWrite([] { WorldData::Companys()->Save5792(); }), companysBytes);
    EXPECT_NE(WorldData::FindHuman(prince->ManId()), prince) << "a new record was read";
    ASSERT_NE(WorldData::FindHuman(prince->ManId()), nullptr);
    EXPECT_EQ(WorldData::FindHuman(prince->ManId())->CurrentJob(), static_cast<uint8_t>(JobTitle::Index::King));
}

} // namespace
} // namespace kingdom::company_data_year_test
