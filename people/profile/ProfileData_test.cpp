// Tests of profiles: the saved record, life stages, the daily age update, names, household links and drawing types.
#include "people/profile/ProfileData.h"

#include <gtest/gtest.h>

#include "field/actors/Human.h"
#include "people/looks/AppearanceData.h"
#include "people/citizen/HumanData.h"
#include "people/being/NameData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "testing/AnimalTestAccess.h"
#include "testing/HumanTestAccess.h"
#include "testing/WorldFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::profile_data_test {
namespace {

using Sex = ProfileData::SexCode;
using Bytes = std::vector<uint8_t>;

// Shares a small world and clock from the fixture; the two helpers make a loose profile and turn a
// profile into the bytes of its saved record. Clock values count 16 steps to a day, so a year of
// 30 days is 480 steps, and a bare Today() + 5 lies less than a day ahead.
class ProfileDataTest : public testing::WorldFixture {
protected:
    // A profile of the given age born that many years ago, not in the registry.
    std::shared_ptr<ProfileData> Person(uint8_t age, Sex sex = Sex::Male, std::shared_ptr<AppearanceData> looks = nullptr)
    {
        // Age 20 gives a birth 20 * 30 * 16 = 9600 steps ago, so today is exactly a birthday and
        // the stored age agrees with the birth day.
        const GameDate birth(Today() - age * 30 * 16);
        if (!looks) {
            // The first value is the original hair colour, the seventh the custom one and the last
            // the beard. Here both hair colours are 2, which counts as undyed, and there is no
            // beard.
            looks = std::make_shared<AppearanceData>(2, 1, 3, 4, 5, 6, 2, 0);
        }
        // The constructor for new adults is used even for age 0, so the profile has no household
        // until a test sets one.
        return std::make_shared<ProfileData>(Info().NextAnimalId(), "Ina", birth, age, sex, looks);
    }

    static Bytes Saved(const ProfileData& prof) { return SavedRecord(prof); }
};

TEST_F(ProfileDataTest, RecordRoundTripsWithAndWithoutItsOptionalParts)
{
    // The household calls matter twice: a profile without a household would save as a bare 0, and
    // moving from 7 to 9 fills both the current and the old household id with different values.
    auto full = Person(20, Sex::Female);
    full->SetNewPerson(7);
    full->SetMarriage(9);
    full->Kill(GameDate(Today() + 5));
    full->SetIsKing(true);
    const Bytes bytes = Saved(*full);
    // Comparing the bytes of a second save covers each written field at once, including those
    // without a getter check below.
    EXPECT_EQ(ResaveRecord<ProfileData>(bytes), bytes);

    SaveManagerTestAccess::OpenRead(bytes);
    auto back = ProfileData::Load5792();
    // The save manager is shared state, so it is reset before the assertions; a failing ASSERT
    // leaves the test early and would otherwise leave the record open for later tests.
    SaveManager::Reset();
    ASSERT_NE(back, nullptr);
    // Making and altering the first profile had marked the profiles changed, so a false here can
    // come only from the loading.
    EXPECT_FALSE(ProfileData::IsChanged()) << "the reader clears the change flag";
    EXPECT_EQ(back->CurrentFamilyId(), 9u);
    EXPECT_EQ(back->OldFamilyId(), 7u);
    EXPECT_EQ(back->Name(), "Ina");
    EXPECT_EQ(back->Sex(), Sex::Female);
    EXPECT_EQ(back->Age(), 20);
    EXPECT_TRUE(back->IsKing());
    ASSERT_NE(back->DeathDay(), nullptr);
    EXPECT_EQ(back->DeathDay()->Value(), Today() + 5);
    ASSERT_NE(back->Appearance(), nullptr);
    // Compared by value, because loading builds looks of its own.
    EXPECT_EQ(*back->Appearance(), *full->Appearance());

    // A baby without looks or death day.
    auto baby = std::make_shared<ProfileData>(33, 4, "Bo", GameDate(Today()), Sex::Male, nullptr);
    // This constructor keeps missing looks missing, where the one for adults would pick random
    // ones. Household 4 is needed so that a whole record is written, with its presence bytes
    // showing nothing for looks and death day.
    const Bytes babyBytes = Saved(*baby);
    EXPECT_EQ(ResaveRecord<ProfileData>(babyBytes), babyBytes);
    SaveManagerTestAccess::OpenRead(babyBytes);
    auto babyBack = ProfileData::Load5792();
    SaveManager::Reset();
    ASSERT_NE(babyBack, nullptr);
    EXPECT_EQ(babyBack->Appearance(), nullptr);
    EXPECT_EQ(babyBack->DeathDay(), nullptr);
}

TEST_F(ProfileDataTest, HouseholdZeroSavesAsFourZeroBytesAndReadsBackAsNoProfile)
{
    auto loose = Person(20);
    ASSERT_EQ(loose->CurrentFamilyId(), 0u);
    EXPECT_EQ(Saved(*loose), (Bytes{0, 0, 0, 0}));
    // The fifth byte is a marker standing behind the record: reading 99 next proves that loading
    // took exactly the four bytes of the household id.
    SaveManagerTestAccess::OpenRead({0, 0, 0, 0, 99});
    EXPECT_EQ(ProfileData::Load5792(), nullptr);
    EXPECT_EQ(SaveManager::ReadByte(), 99) << "nothing more is read";
    SaveManager::Reset();
}

TEST_F(ProfileDataTest, LifeStagesByAgeAndFlags)
{
    struct Case {
        uint8_t age;
        bool admission;
        bool graduation;
        bool toddler, student, child, young, adult;
        std::optional<std::string> label;
    };
    // The rows sit on the borders between stages. At age 3 the Admission flag alone decides
    // between toddler and student. At age 5 Graduation already makes an adult, although the adult
    // age is 6. Young ends at 11 and prime at 18.
    const std::vector<Case> cases = {
        {0, false, false, false, false, false, false, false, "Baby"},
        {2, false, false, true, false, true, false, false, "Toddler"},
        {3, false, false, true, false, true, false, false, "Toddler"},
        {3, true, false, false, true, true, false, false, "Student"},
        {4, false, false, false, false, true, false, false, std::nullopt}, // outside school
        {5, true, true, false, false, false, true, true, "Young"},
        {7, false, false, false, false, false, true, true, "Young"},       // graduation set on reading
        {11, false, true, false, false, false, false, true, "Prime"},
        {18, false, true, false, false, false, false, true, "Elder"},
    };
    for (const Case& c : cases) {
        auto prof = Person(c.age);
        uint8_t flags = 0;
        flags |= c.admission ? static_cast<uint8_t>(ProfileData::profFlags::Admission) : 0;
        flags |= c.graduation ? static_cast<uint8_t>(ProfileData::profFlags::Graduation) : 0;
        // Replaces the whole flag byte, so a row starts from exactly its own flags; with both set
        // the byte is 1 + 2 = 3.
        prof->SetProfileFlags(flags);
        const std::string at = "age " + std::to_string(c.age) + " flags " + std::to_string(flags);
        // The toddler and student checks come first because they are const and see the flags as
        // the row set them. The later calls can set Admission or Graduation while reading, so
        // moving them up could change what these two report.
        EXPECT_EQ(prof->IsToddler(), c.toddler) << at;
        EXPECT_EQ(prof->IsStudent(), c.student) << at;
        EXPECT_EQ(prof->AgeLevelText(), c.label) << at;
        EXPECT_EQ(prof->IsChild(), c.child) << at;
        EXPECT_EQ(prof->IsYoung(), c.young) << at;
        EXPECT_EQ(prof->IsAdult(), c.adult) << at;
    }
}

TEST_F(ProfileDataTest, ReadingAdultAtSevenSetsGraduationAndMarksTheChange)
{
    auto prof = Person(7);
    // The constructor marks the profiles changed; without clearing that first, the check after the
    // read would pass whatever IsAdult did.
    ProfileData::ChangeCancel();
    // The new profile's age of 7 is above 6, so the question itself stores the Graduation flag.
    // Code that merely asks for the stage can therefore make a save necessary.
    EXPECT_TRUE(prof->IsAdult());
    EXPECT_TRUE(ProfileData::IsChanged());
    EXPECT_NE(prof->profileFlags() & static_cast<uint8_t>(ProfileData::profFlags::Graduation), 0);
    // The hero-slot mark never marks the profiles changed.
    ProfileData::ChangeCancel();
    prof->SetIsHeroSlot(true);
    EXPECT_TRUE(prof->IsHeroSlot());
    EXPECT_FALSE(ProfileData::IsChanged());
}

TEST_F(ProfileDataTest, LivingAndUnbornAroundTheBirthAndDeathMoments)
{
    // Born at this very moment: the birth moment itself already counts as living, while one step
    // later, as for the next profile, still counts as unborn.
    auto born = std::make_shared<ProfileData>(5, 1, "Bo", GameDate(Today()), Sex::Male, nullptr);
    EXPECT_TRUE(born->IsLiving());
    EXPECT_FALSE(born->IsFetus());
    auto unborn = std::make_shared<ProfileData>(6, 1, "Bo", GameDate(Today() + 1), Sex::Male, nullptr);
    EXPECT_FALSE(unborn->IsLiving());
    EXPECT_TRUE(unborn->IsFetus());
    EXPECT_EQ(unborn->ModelBaseName(), std::nullopt);
    // The death moment is inclusive too, so a death day equal to now ends life at once. The dead
    // person does not fall back to unborn, since being unborn also requires not being dead.
    born->Kill(GameDate(Today()));
    EXPECT_FALSE(born->IsLiving());
    EXPECT_FALSE(born->IsFetus());
}

TEST_F(ProfileDataTest, IncDayTurnsUndyedHairWhiteOnTheEighteenthBirthday)
{
    struct Case {
        uint8_t orgHair;
        uint8_t hair;
        uint8_t expectedHair;
    };
    // Hair counts as undyed while the custom colour equals the original. The pair 2 and 2 turns
    // white; 2 and 5 is a dye and is kept.
    const std::vector<Case> cases = {{2, 2, AppearanceData::HairColorWhite}, {2, 5, 5}};
    for (const Case& c : cases) {
        // Born exactly 18 years ago today, stored age 17.
        const GameDate birth(Today() - 18 * 30 * 16);
        auto looks = std::make_shared<AppearanceData>(c.orgHair, 1, 3, 4, 5, 6, c.hair, 0);
        // The stored age is one year behind the birth day, which gives the update a change to
        // find. The profile is in no registry, so the ageing has to work without a living record.
        ProfileData prof(1, "Ina", birth, 17, Sex::Female, looks);
        EXPECT_TRUE(prof.IncDay());
        EXPECT_EQ(prof.Age(), 18);
        EXPECT_EQ(prof.CustomHairColor(), c.expectedHair);
        EXPECT_EQ(prof.CurrentBeard(), 0) << "a woman's beard is never touched";
        // It is still the birthday, but the stored age is already 18; both a birthday and a change
        // of age are needed for true.
        EXPECT_FALSE(prof.IncDay()) << "the age stays";
    }

    // Off the birthday the age is still brought up to date, but the day reports false.
    const GameDate offDay(Today() - (18 * 30 + 3) * 16);
    ProfileData late(2, "Ina", offDay, 17, Sex::Female, std::make_shared<AppearanceData>(2, 1, 3, 4, 5, 6, 2, 0));
    EXPECT_FALSE(late.IncDay());
    EXPECT_EQ(late.Age(), 18);
    EXPECT_EQ(late.CustomHairColor(), 2);
}

// A shown citizen on the birthday that brings it to newAge: the profile's stored age is one below.
struct ShownBirthday {
    std::shared_ptr<HumanData> man;
    std::shared_ptr<ProfileData> prof;
    // A plain pointer, which does not keep the actor alive.
    Human* actor = nullptr;
};

TEST_F(ProfileDataTest, TheShownActorRedrawsWhiteHairAndANewBeardOnTheBirthday)
{
    // Declared before the citizens and actors so that it outlives the local records holding them.
    engine::Runtime runtime;
    auto shownOnBirthday = [this](uint8_t newAge, Sex sex, uint8_t hair) {
        ShownBirthday s;
        // The citizen's age is given in days here, hence the factor of 30; household 0 means none.
        s.man = AddCitizen("Ike", 0, newAge * 30, sex);
        const GameDate birth(Today() - newAge * 30 * 16);
        // Stands in for the profile the citizen was made with: same person id, but an age one year
        // behind, so that the next daily update is the birthday.
        s.prof = std::make_shared<ProfileData>(s.man->ManId(), "Ike", birth, newAge - 1, sex,
                                               std::make_shared<AppearanceData>(2, 1, 3, 4, 5, 6, hair, 0));
        s.man->SetProfile(s.prof);
        // Both directions have to agree: the citizen holds this profile, and a lookup by person id
        // must find the same object rather than an earlier one.
        WorldData::DicProfiles().insert_or_assign(s.man->ManId(), s.prof);
        s.actor = engine::GameObject::Create("actor")->AddComponent<Human>();
        AnimalTestAccess::SetInitialized(*s.actor, true);
        s.man->SetViewObject(s.actor);
        return s;
    };

    ShownBirthday undyed = shownOnBirthday(18, Sex::Female, 2);
    // The profile reaches the actor through its living record, so this link is checked first;
    // without it a missing redraw would say nothing about the hair rule.
    ASSERT_EQ(undyed.prof->LifeData(), undyed.man);
    EXPECT_TRUE(undyed.prof->IncDay());
    EXPECT_EQ(undyed.prof->CustomHairColor(), AppearanceData::HairColorWhite);
    EXPECT_EQ(HumanTestAccess::HairColorRedraws(*undyed.actor), 1);

    ShownBirthday dyed = shownOnBirthday(18, Sex::Female, 5);
    EXPECT_TRUE(dyed.prof->IncDay());
    EXPECT_EQ(dyed.prof->CustomHairColor(), 5);
    EXPECT_EQ(HumanTestAccess::HairColorRedraws(*dyed.actor), 0);
    EXPECT_EQ(HumanTestAccess::BeardRedraws(*dyed.actor), 0) << "a woman's beard is never drawn anew";

    // A man's beard grows on a birthday now and then: drawn anew exactly when it changed.
    bool grown = false;
    // Growth is left to chance, so fresh beardless men turn 11 until one grows a beard. Were the
    // chance 5 in 100, all 200 tries would fail about 3 times in 100,000. Tries without growth are
    // useful too, as they must show no redraw.
    for (int32_t tries = 0; tries < 200 && !grown; ++tries) {
        ShownBirthday man = shownOnBirthday(11, Sex::Male, 2);
        EXPECT_TRUE(man.prof->IncDay());
        grown = man.prof->CurrentBeard() != 0;
        EXPECT_EQ(HumanTestAccess::BeardRedraws(*man.actor), grown ? 1 : 0) << "try " << tries;
        EXPECT_EQ(HumanTestAccess::HairColorRedraws(*man.actor), 0);
        // The citizen lets go of its actor before the next try makes another pair.
        man.man->ClearViewObject();
    }
    EXPECT_TRUE(grown);

    // Without a shown actor the looks change all the same.
    ShownBirthday unseen = shownOnBirthday(18, Sex::Female, 2);
    unseen.man->ClearViewObject();
    EXPECT_TRUE(unseen.prof->IncDay());
    EXPECT_EQ(unseen.prof->CustomHairColor(), AppearanceData::HairColorWhite);
    // The actor still exists and can be asked for its count; only the citizen's link to it was
    // cut.
    EXPECT_EQ(HumanTestAccess::HairColorRedraws(*unseen.actor), 0);
    // The runtime ends with this test body, before the fixture is torn down, so the remaining
    // citizens must not keep pointing at their actors.
    undyed.man->ClearViewObject();
    dyed.man->ClearViewObject();
}

TEST_F(ProfileDataTest, RenamesRefuseEmptyNamesAndGraduatesAndCutLongNames)
{
    auto adult = Person(20);
    EXPECT_FALSE(adult->Rename(""));
    // No flag was set by the test; the age of 20 makes the check itself record the graduation, and
    // the rename is then refused.
    EXPECT_FALSE(adult->BabyRename("Bo")) << "graduated at reading";
    EXPECT_EQ(adult->Name(), "Ina");
    auto toddler = Person(2);
    EXPECT_TRUE(toddler->BabyRename("Bo"));
    EXPECT_EQ(toddler->Name(), "Bo");

    std::string longName;
    // Ends at 300 bytes, which is 100 letters, safely past the 255 bytes a name may hold.
    while (longName.size() < 300) {
        longName += "\xE3\x82\xA2"; // a three-byte letter
    }
    ASSERT_TRUE(adult->Rename(longName));
    // 255 is 85 whole letters of three bytes, so here the limit and a letter border coincide.
    EXPECT_EQ(adult->Name().size(), 255u);
    EXPECT_EQ(adult->Name(), longName.substr(0, 255));
    std::string odd = "a" + longName;
    ASSERT_TRUE(adult->Rename(odd));
    // The leading single byte shifts the borders: 1 + 84 * 3 = 253, and one more letter would end
    // at 256, so the cut falls back to 253.
    EXPECT_EQ(adult->Name().size(), 253u) << "never a split letter";
}

TEST_F(ProfileDataTest, FullNameAndFamilyLinksGoThroughTheHouseholds)
{
    auto father = AddCitizen("Aldric", 1, 30 * 30, Sex::Male);
    auto mother = AddCitizen("Adela", 1, 30 * 28, Sex::Female);
    auto son = AddCitizen("Bo", 1, 30 * 8, Sex::Male);
    auto daughter = AddCitizen("Clara", 1, 30 * 5, Sex::Female);
    // The arguments after the name are the leader, the partner and the children. The household is
    // added before any profile is asked, since links are looked up by id on first use and then
    // kept.
    WorldData::ListFamilys().push_back(
        MakeFamily(1, "Ashford", father->ManId(), mother->ManId(), {son->ManId(), daughter->ManId()}));

    EXPECT_EQ(son->Profile()->FullName(), "Bo Ashford");
    EXPECT_EQ(son->Profile()->FamilyName(), "Ashford");
    EXPECT_EQ(father->Profile()->HusbandID(), mother->ManId());
    EXPECT_EQ(mother->Profile()->HusbandID(), father->ManId());
    // The son belongs to the household as a child, and a spouse is found only for its leader or
    // partner.
    EXPECT_EQ(son->Profile()->HusbandID(), 0u);
    EXPECT_EQ(son->Profile()->Parents(), (std::vector<uint32_t>{father->ManId(), mother->ManId()}));
    EXPECT_EQ(son->Profile()->Mother(), mother->Profile());
    EXPECT_EQ(son->Profile()->Father(), father->Profile());
    EXPECT_EQ(son->Profile()->Brothers(), (std::vector<uint32_t>{daughter->ManId()}));
    // The father lives in household 1 but is not among its children, so it gives him no parents.
    EXPECT_EQ(father->Profile()->Parents(), std::nullopt);
    EXPECT_EQ(father->Profile()->CountChild(), 2);
    EXPECT_EQ(mother->Profile()->FirstChild(), son->ManId());
    EXPECT_EQ(mother->Profile()->LastChild(), daughter->ManId());
    EXPECT_TRUE(father->Profile()->IsMarriaged());
    EXPECT_FALSE(son->Profile()->IsMarriaged());

    // The son marries into a new household: his parents stay those of his household of birth.
    WorldData::ListFamilys().push_back(MakeFamily(2, "Brightwater", 999, son->ManId()));
    // The earlier questions had already filled the son's caches with household 1, so the new
    // family name below also shows that the move drops them.
    son->Profile()->SetMarriage(2);
    EXPECT_EQ(son->Profile()->FamilyName(), "Brightwater");
    EXPECT_EQ(son->Profile()->Father(), father->Profile());
    EXPECT_EQ(son->Profile()->HusbandID(), 999u);
    EXPECT_EQ(son->Profile()->SetBackPerson(), 2u);
    // Going back makes household 1 current again and leaves no older one to return to, which is
    // why a second call reports 0 and not 1.
    EXPECT_EQ(son->Profile()->CurrentFamilyId(), 1u);
    EXPECT_EQ(son->Profile()->SetBackPerson(), 0u);

    // The elder of two: the earlier birth, or the lower id at the same moment.
    EXPECT_TRUE(son->Profile()->IsElder(father->Profile().get()));
    EXPECT_FALSE(father->Profile()->IsElder(son->Profile().get()));
    EXPECT_FALSE(father->Profile()->IsElder(nullptr));
}

TEST_F(ProfileDataTest, DrawingTypesFollowAgeSexAndGraduation)
{
    auto baby = Person(0, Sex::Female);
    EXPECT_EQ(baby->GetFaceBaseType(), ProfileData::FaceBaseType::Baby);
    EXPECT_EQ(baby->GetFacePartsType(), ProfileData::FacePartsType::Baby);
    EXPECT_EQ(baby->ModelBaseName(), "HumanBaby");
    baby->Kill(GameDate(Today()));
    // The baby parts need a living baby; once dead, the choice falls through to the adult set for
    // the sex.
    EXPECT_EQ(baby->GetFacePartsType(), ProfileData::FacePartsType::AdultFemale) << "a dead baby";

    auto boy = Person(4, Sex::Male);
    EXPECT_EQ(boy->GetFaceBaseType(), ProfileData::FaceBaseType::Normal);
    EXPECT_EQ(boy->GetFacePartsType(), ProfileData::FacePartsType::ChildMale);
    EXPECT_EQ(boy->ModelBaseName(), "HumanChildMale");

    // Graduation is not set by hand; at 18 it is recorded while the drawing type is worked out,
    // which selects adult parts over child parts.
    auto elder = Person(18, Sex::Unknown);
    EXPECT_EQ(elder->GetFaceBaseType(), ProfileData::FaceBaseType::Elder);
    EXPECT_EQ(elder->GetFacePartsType(), ProfileData::FacePartsType::AdultFemale) << "anything but Male";
    EXPECT_EQ(elder->ModelBaseName(), "HumanAdultFemale");
}

TEST_F(ProfileDataTest, LooksChangesReportOnlyRealChanges)
{
    auto prof = Person(20);
    // Clears the mark left by the constructor, so that the refused change can be seen to leave it
    // alone.
    ProfileData::ChangeCancel();
    EXPECT_FALSE(prof->ChangeEyes(prof->Eyes()));
    EXPECT_FALSE(ProfileData::IsChanged());
    EXPECT_TRUE(prof->ChangeEyes(prof->Eyes() + 1));
    EXPECT_TRUE(ProfileData::IsChanged());
    // Unknown is refused as a target, and Male is refused because the person already is male; only
    // the real change to Female reports true.
    EXPECT_FALSE(prof->ChangeSex(Sex::Unknown));
    EXPECT_FALSE(prof->ChangeSex(Sex::Male));
    EXPECT_TRUE(prof->ChangeSex(Sex::Female));

    // A woman made as a new adult loses the beard of the looks she was given.
    auto bearded = std::make_shared<AppearanceData>(2, 1, 3, 4, 5, 6, 2, 3);
    auto woman = Person(20, Sex::Female, bearded);
    EXPECT_EQ(woman->CurrentBeard(), 0);
    // One set of looks can thus be handed to several people without a later change to one showing
    // on another.
    EXPECT_EQ(bearded->CurrentBeard(), 3) << "the given looks are copied, not changed";
}

} // namespace
} // namespace kingdom::profile_data_test
