// Tests of a citizen's names by the player's name setting, the honorifics of the royal family and the council's chair, and the dragon slayer's honour.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/system/GameSystem.h"
#include "core/system/LocalSaveData.h"
#include "master/Master.h"
#include "platform/codec/Json.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyLeaders.h"
#include "society/KingData.h"
#include "testing/GameFixture.h"
#include "testing/WorldFixture.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/HistoryData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::human_data_names_test {
namespace {

using Group = HumanData::Group;
using Job = JobTitle::Index;
using NameType = LocalSaveData::NameType;

// Builds small royal and council scenes on top of the world fixture. The names test further down
// derives from it to reuse Adult().
class HumanDataHonoursTest : public testing::WorldFixture {
protected:
    std::shared_ptr<HumanData> Adult(const std::string& name, Group group = Group::People, Job job = Job::People,
                                     ProfileData::SexCode sex = ProfileData::SexCode::Male)
    {
        // The age is given in days, so 30 * 20 + 1 makes a citizen 601 days old.
        auto man = AddCitizen(name, 0, 30 * 20 + 1, sex);
        man->Profile()->IncDay();
        man->SetCompany(group);
        // The job is written straight into the field after SetCompany(), so the citizen ends up
        // with exactly the requested job whatever the change of group did to it.
        HumanDataTestAccess::jobTitle(*man) = std::make_shared<JobTitle>(job);
        return man;
    }
    // Dereferences the king record without a test, so call it only once the fixture has set up its
    // save.
    KingData& King() { return *Info().KingData(); }
};

TEST_F(HumanDataHonoursTest, MajestyOfTheCrownedKingHisSpouseAndAFormerConsort)
{
    auto king = Adult("Arn", Group::Royal, Job::King);
    auto queen = Adult("Bea", Group::Royal, Job::KingHusband, ProfileData::SexCode::Female);
    Household(60, king, queen);
    // Crown() makes Arn the king but does not set the coronation flag, which is why the next
    // expectations are still false. SetCoronation(true) is the separate step that brings the
    // majesty.
    Crown(king);
    auto commoner = Adult("Cal");
    EXPECT_FALSE(king->isMajesty()) << "not crowned yet";
    EXPECT_FALSE(queen->isMajesty()) << "the spouse before the coronation";
    King().SetCoronation(true);
    EXPECT_TRUE(king->isMajesty());
    EXPECT_TRUE(queen->isMajesty()) << "the spouse after the coronation";
    EXPECT_FALSE(commoner->isMajesty());

    // A knight captain who was the king's spouse keeps the post and the honour.
    auto former = Adult("Dag", Group::Knight, Job::KnightCaptain);
    // Dag is neither king nor married, so only the KingHusbandOld title can make this true. His
    // post as knight captain stays as it is.
    former->SetCurrentJob(static_cast<uint8_t>(Job::KingHusbandOld));
    EXPECT_TRUE(former->isMajesty());
}

// Walks through the branches of isHighness(): the king, the successor, royals by their spouse, and
// the former royal child's title. The coronation is never set, since this honour does not depend
// on it.
TEST_F(HumanDataHonoursTest, HighnessOfTheKingTheHeirAndTheRoyalFamily)
{
    auto king = Adult("Arn", Group::Royal, Job::King);
    auto queen = Adult("Bea", Group::Royal, Job::KingHusband, ProfileData::SexCode::Female);
    auto family = Household(60, king, queen);
    Crown(king);
    auto heir = AddCitizen("Eli", 60, 30 * 8 + 1);
    heir->Profile()->IncDay();
    ASSERT_TRUE(family->AddChild(heir->ManId()));
    // Checks the precondition that a child of the king's household has become the successor; the
    // expectations on Eli and later on Ida rest on it.
    ASSERT_EQ(King().SuccessorId(), heir->ManId());

    EXPECT_TRUE(king->isHighness());
    EXPECT_TRUE(heir->isHighness()) << "the successor";
    EXPECT_TRUE(queen->isHighness()) << "a royal whose spouse is the king";

    // Fay is put into no household, so GetHusband() finds nobody and being royal is enough.
    auto single = Adult("Fay", Group::Royal, Job::KingChild, ProfileData::SexCode::Female);
    EXPECT_TRUE(single->isHighness()) << "a royal without a spouse";
    auto married = Adult("Gil", Group::Royal, Job::KingChild);
    auto wife = Adult("Hal", Group::People, Job::People, ProfileData::SexCode::Female);
    Household(61, married, wife);
    // Gil is royal like Fay, but his spouse is neither king nor successor, so the last comparison
    // in isHighness() fails.
    EXPECT_FALSE(married->isHighness()) << "a royal married to a commoner";
    auto heirsWife = Adult("Ida", Group::Royal, Job::People, ProfileData::SexCode::Female);
    // The heir's spouse: the heir moves into a household of its own and stays the successor.
    Household(62, heir, heirsWife);
    // Moving Eli to household 62 must not change the succession, or the expectation on Ida would
    // not reach the case it is meant for.
    ASSERT_EQ(King().SuccessorId(), heir->ManId());
    EXPECT_TRUE(heirsWife->isHighness()) << "a royal married to the successor";

    auto formerPrince = Adult("Jon", Group::Knight, Job::KnightCaptain);
    // Jon belongs to the knights, so the KingChildOld title is the only way to the honour here.
    formerPrince->SetCurrentJob(static_cast<uint8_t>(Job::KingChildOld));
    EXPECT_TRUE(formerPrince->isHighness());
    EXPECT_FALSE(Adult("Kim")->isHighness());
}

// Lia holds the Chairperson job from the start and still has no honour. It comes only when the
// council's stored leader has her id, so the job title alone is not enough.
TEST_F(HumanDataHonoursTest, ExcellencyOfTheCouncilsChair)
{
    auto chair = Adult("Lia", Group::Farmer, Job::Chairperson);
    auto other = Adult("Max", Group::Farmer);
    EXPECT_FALSE(chair->isExcellency()) << "no chair yet";
    WorldData::Companys()->Leaders->SetStoredLeader(ManID(chair->ManId()));
    EXPECT_TRUE(chair->isExcellency());
    EXPECT_FALSE(other->isExcellency());
}

TEST_F(HumanDataHonoursTest, TheDragonSlayerIsTitledChronicledRewardedAndAchieved)
{
    Master::Initialize();
    // The num of 7000 is the sum expected in the slayer's purse at the end; without a matching
    // distribution record there would be no prize to compare.
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Distribution,
                                      {{"id", "1"}, {"category_id", "32"}, {"article_type", "Money"},
                                       {"article_id", "0"}, {"num", "7000"}, {"date", "2024-01-01 00:00:00"}}));
    // A day is 16 steps of the date value, so this is one day after the begin date.
    Info().Today()->Set(GameDate::beginDateValue + 16, 0);
    auto achievement = std::make_shared<AchievementData>();
    WorldData::SetAchievement(achievement);
    // The history must be in the world before SetDragonSlayer() runs, because that method leaves
    // out the entry when there is none. The local pointer is kept to read the entry afterwards.
    auto history = std::make_shared<HistoryData>();
    WorldData::SetHistory(history);
    auto family = MakeFamily(70, "Stone", 0);
    WorldData::ListFamilys().push_back(family);
    auto slayer = AddCitizen("Ned", 70, 30 * 20 + 1);
    slayer->Profile()->IncDay();
    slayer->SetCompany(Group::Knight);
    HumanData::SetPlayerId(slayer->ManId());
    // Starting from 0 makes the final balance equal to the prize itself.
    HumanDataTestAccess::money(*slayer) = 0;

    slayer->SetDragonSlayer();
    EXPECT_TRUE(slayer->IsDragonSlayer());
    EXPECT_TRUE(achievement->IsCompleted(AchievementData::Kind::DragonSlayer));
    EXPECT_EQ(slayer->Money(), 7000) << "the knights' dragon slayer prize";
    ASSERT_EQ(history->Entries().size(), 1u);
    // The entry is built from FullName(), so it needs family 70 in the world and does not follow
    // the name setting.
    EXPECT_EQ(history->Entries()[0]->Messages(), std::vector<std::string>{"Ned Stone defeated the dragon."});
    EXPECT_TRUE(WorldData::IsDisableSimpleSavePC());
    Master::Initialize();
}

// A booted game, whose settings hold the player's name setting, and a small kingdom.
class HumanDataNamesTest : public HumanDataHonoursTest {
protected:
    void SetUp() override
    {
        // The game is made before the world and released after it in TearDown(), so it is there
        // for as long as the world fixture runs.
        game = std::make_unique<testing::GameFixture>();
        HumanDataHonoursTest::SetUp();
    }
    void TearDown() override
    {
        HumanDataHonoursTest::TearDown();
        game.reset();
    }
    std::unique_ptr<testing::GameFixture> game;
};

// Runs one citizen through the four settings and compares the short name, the name plate and the
// long name. The long name differs from the short one only for FirstName and FamilyName.
TEST_F(HumanDataNamesTest, NamesFollowTheNameSetting)
{
    WorldData::ListFamilys().push_back(MakeFamily(80, "Smith", 0));
    auto ann = AddCitizen("Ann", 80, 30 * 20 + 1, ProfileData::SexCode::Female);
    struct Case {
        NameType setting;
        const char* name;
        const char* longName;
    };
    const std::vector<Case> cases = {
        {NameType::FirstName, "Ann", "Ann Smith"},
        {NameType::FamilyName, "Smith", "Smith Ann"},
        {NameType::OldFullName, "Ann Smith", "Ann Smith"},
        {NameType::JapFullName, "Smith Ann", "Smith Ann"},
    };
    for (const Case& c : cases) {
        // The setting changes while Ann stays the same object, so this also proves that names are
        // worked out on each call and not stored.
        game->System()->SaveDataInfo()->SetNamePlate(c.setting);
        EXPECT_EQ(ann->AutoName(), c.name) << static_cast<int>(c.setting);
        // Going through the base type checks what code that knows only AnimalData gets to see.
        const AnimalData& being = *ann;
        EXPECT_EQ(being.PlateName(), c.name) << "the name plate follows the setting";
        EXPECT_EQ(ann->AutoNameLong(), c.longName) << static_cast<int>(c.setting);
    }
}

TEST_F(HumanDataNamesTest, OnlyABabyOrAChildIsRenamedAsOne)
{
    // A citizen three days old, against the 601 days of Adult() below.
    auto baby = AddCitizen("Baby", 0, 3);
    EXPECT_TRUE(baby->RenameBaby("Olive"));
    EXPECT_EQ(baby->Name(), "Olive");
    auto adult = Adult("Pam");
    EXPECT_FALSE(adult->RenameBaby("Quin"));
    EXPECT_EQ(adult->Name(), "Pam");
    // Being a baby is not enough: an empty name is refused as well.
    EXPECT_FALSE(baby->RenameBaby(""));
}

} // namespace
} // namespace kingdom::human_data_names_test
