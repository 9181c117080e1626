// Tests of the chronicle of the player's line: its saved form, the recorded events and the texts and dates it tells.
#include "society/PlayersLogData.h"

#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/family/FamilyData.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "testing/RecordFileFixture.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"

namespace kingdom::players_log_data_test {
namespace {

using Bytes = std::vector<uint8_t>;
using Type = PlayersLogData::LogType;

TEST(PlayersLogData, EntriesRoundTrip)
{
    // The record is written by hand in the entry form instead of through Save5792, so that a
    // mistake made alike in saving and loading cannot cancel itself out. The order is fixed:
    // generation, profile, heir, costume, accessories, group, job, job records, dates.
    SaveManager::Reset();
    // Two entries: the first with an accessory, a job record and two dates; the second bare.
    SaveManagerTestAccess::OpenWrite();
    SaveManager::Write(static_cast<uint16_t>(2));
    SaveManager::Write(int32_t{1});
    SaveManager::Write(uint32_t{10});
    SaveManager::Write(uint32_t{20});
    SaveManager::Write(uint32_t{301});
    // Each map is a one-byte count followed by its key and value pairs: one accessory here, type 2
    // with item 2401.
    SaveManager::Write(uint8_t{1});
    SaveManager::Write(uint8_t{2});
    SaveManager::Write(uint32_t{2401});
    SaveManager::Write(uint8_t{3});  // group
    SaveManager::Write(uint8_t{12}); // job
    SaveManager::Write(uint8_t{1});
    SaveManager::Write(static_cast<uint8_t>(Type::JobKnight));
    SaveManager::Write(uint8_t{12});
    SaveManager::Write(uint8_t{2});
    SaveManager::Write(static_cast<uint8_t>(Type::Begin));
    GameDate begin(GameDate::beginDateValue);
    SaveManager::Write(&begin);
    SaveManager::Write(static_cast<uint8_t>(Type::Marry));
    GameDate marry(GameDate::beginDateValue + 480);
    SaveManager::Write(&marry);
    // The second entry's generation 2, profile 20, no heir and no costume. Its profile is the heir
    // named by the first entry. The generation goes out as unsigned here, which for 2 gives the
    // same bytes as the signed form.
    for (uint32_t v : {2u, 20u, 0u, 0u}) {
        SaveManager::Write(v);
    }
    // Five zero bytes finish the bare entry: no accessories, group 0, job 0, no job records and no
    // dates.
    for (int i = 0; i < 5; ++i) {
        SaveManager::Write(uint8_t{0});
    }
    const Bytes bytes = SaveManagerTestAccess::Written();

    SaveManagerTestAccess::OpenRead(bytes);
    std::shared_ptr<PlayersLogData> log = PlayersLogData::Load5792();
    EXPECT_FALSE(SaveManager::IsError());
    SaveManager::Reset();
    // A new chronicle starts out changed, but one just read matches its saved form and must not
    // ask to be saved again.
    EXPECT_FALSE(log->IsChanged());
    ASSERT_EQ(log->ListPlayersLog().size(), 2u);
    const auto& first = *log->ListPlayersLog()[0];
    EXPECT_EQ(first.Generation(), 1);
    EXPECT_EQ(first.NextProf(), 20u);
    EXPECT_EQ(first.DicAccessory()->at(2), 2401u);
    EXPECT_EQ(first.JobKeys()->at(Type::JobKnight), 12);
    ASSERT_NE(first.When(Type::Marry), nullptr);
    EXPECT_EQ(first.When(Type::Marry)->Value(), GameDate::beginDateValue + 480);
    // A type missing from a map that does exist gives null, just as it would without a map.
    EXPECT_EQ(first.When(Type::Born), nullptr);
    const auto& second = *log->ListPlayersLog()[1];
    EXPECT_FALSE(second.DicAccessory()) << "a count of 0 reads as an absent map";
    EXPECT_FALSE(second.WhenDates());
    // Saving the loaded chronicle must give back the same bytes, which holds Save5792 to the same
    // field order and to a zero count for an absent map.
    EXPECT_EQ(ResaveRecord<PlayersLogData>(bytes), bytes);
}

class PlayersLogJobTest : public testing::WorldFixture {};

// A company job is recorded when new or a promotion (a lower job number), never on a step down.
TEST_F(PlayersLogJobTest, AJobIsRecordedWhenNewOrAPromotion)
{
    // The world starts before the start date, when AddJob records nothing, so the calendar is
    // moved on first.
    Info().Today()->Set(Today() + 16, 0);
    auto player = AddCitizen("Player", 0, 30 * 20);
    HumanDataTestAccess::jobTitle(*player) = std::make_shared<JobTitle>(JobTitle::Index::People);
    // The player must be known before the chronicle is reset, as no entry is started without one.
    HumanData::SetPlayerId(player->ManId());
    Info().ResetPlayersLog();
    PlayersLogData& log = *Info().PlayersLog();
    // The entry is owned through a shared pointer in the list, so this reference stays good for as
    // long as the chronicle keeps the entry.
    const auto& entry = *log.ListPlayersLog().back();

    log.AddJob();
    EXPECT_FALSE(entry.JobKeys()) << "a commoner's job is no company job";

    struct Step {
        JobTitle::Index job;
        uint8_t recorded;
    };
    // KnightLight is taken because nothing is recorded yet, KnightCaptain replaces it because its
    // index is lower, and KnightHeavy after KnightCaptain is a step down that leaves the record
    // alone. The order of the steps matters, since each builds on the record left by the one
    // before.
    const Step steps[] = {
        {JobTitle::Index::KnightLight, static_cast<uint8_t>(JobTitle::Index::KnightLight)},
        {JobTitle::Index::KnightCaptain, static_cast<uint8_t>(JobTitle::Index::KnightCaptain)},
        {JobTitle::Index::KnightHeavy, static_cast<uint8_t>(JobTitle::Index::KnightCaptain)},
    };
    for (const Step& step : steps) {
        player->GetJobTitle()->SetValue(step.job);
        log.AddJob();
        ASSERT_TRUE(entry.JobKeys());
        EXPECT_EQ(entry.JobKeys()->at(Type::JobKnight), step.recorded) << static_cast<int>(step.job);
    }
    EXPECT_NE(entry.When(Type::JobKnight), nullptr);
}

// A household with a marriage day, a leader, a partner and children, registered with the world.
std::shared_ptr<FamilyData> MarriedHousehold(uint32_t id, uint32_t leader, uint32_t partner, int32_t marriageDay,
                                             const std::vector<uint32_t>& children)
{
    // The household is built by writing its saved form and loading it, so the fields must go out
    // in exactly the order that FamilyData::Load5792 reads them.
    SaveManagerTestAccess::OpenWrite();
    SaveManager::Write(id);
    SaveManager::Write(std::string("Hill"));
    GameDate married(marriageDay);
    SaveManager::Write(&married);
    SaveManager::Write(static_cast<uint16_t>(AreaName::area_castletown_1_1_1F));
    // The count covers the leader, the partner and the children, so two children give 4. It must
    // match the pairs that follow or the reader loses its place.
    SaveManager::Write(static_cast<uint8_t>(2 + children.size()));
    SaveManager::Write(uint8_t{0});
    SaveManager::Write(leader);
    SaveManager::Write(uint8_t{1});
    SaveManager::Write(partner);
    // Members are written as a place and a citizen id. Leader and partner take places 0 and 1, so
    // the children follow from 2 in the order given, and children[0] is the first child.
    for (size_t i = 0; i < children.size(); ++i) {
        SaveManager::Write(static_cast<uint8_t>(2 + i));
        SaveManager::Write(children[i]);
    }
    SaveManager::Write(static_cast<const GameDate*>(nullptr));
    const std::vector<uint8_t> bytes = SaveManagerTestAccess::Written();
    SaveManagerTestAccess::OpenRead(bytes);
    std::shared_ptr<FamilyData> family = FamilyData::Load5792();
    SaveManager::Reset();
    // The chronicle finds a household through the world, so it has to be registered here. The
    // caller must still set the same id as the marriage on each spouse's profile.
    WorldData::ListFamilys().push_back(family);
    return family;
}

class PlayersLogTextTest : public testing::WorldFixture {
protected:
    // A player in the kingdom after the start date, with the chronicle started.
    std::shared_ptr<HumanData> StartPlayer(const std::string& name, bool traveller)
    {
        auto player = AddCitizen(name, 0, 30 * 20);
        HumanDataTestAccess::jobTitle(*player) = std::make_shared<JobTitle>(JobTitle::Index::People);
        // The group has to be set before the reset below, because before the start date only a
        // traveller is given an entry.
        if (traveller) {
            HumanDataTestAccess::hcg(*player) = static_cast<uint8_t>(HumanData::Group::Traveler);
        }
        HumanData::SetPlayerId(player->ManId());
        Info().ResetPlayersLog();
        return player;
    }
    PlayersLogData& Log() { return *Info().PlayersLog(); }
    // The last entry is looked up on each call, so after a hand-over this means the heir's entry.
    // It must not be called while the list is empty.
    const PlayersLogData::LogInfo& Entry() { return *Log().ListPlayersLog().back(); }
};

TEST_F(PlayersLogTextTest, ABeginBeforeTheStartIsDatedAtTheBeginDate)
{
    // The test depends on the world starting before the start date, so that is checked first.
    ASSERT_TRUE(Info().Today()->IsBeforeStart());
    StartPlayer("Ada", true);
    ASSERT_EQ(Log().ListPlayersLog().size(), 1u);
    ASSERT_NE(Entry().When(Type::Begin), nullptr);
    EXPECT_EQ(Entry().When(Type::Begin)->Value(), GameDate::beginDateValue);
    // The day in the text counts from 1, so Day 3 stands for a stored day of 2.
    EXPECT_EQ(Entry().StrWhen(Type::Begin), "Year 192, Day 3");
    EXPECT_EQ(Entry().Message(Type::Begin), "Arrived in the kingdom as a traveller.");

    // Before the start date nothing else is recorded.
    Log().AddNewPeople();
    Log().AddMarry();
    // The calls above must leave no date at all, not one moved to the begin date as is done for
    // Begin.
    EXPECT_EQ(Entry().When(Type::People), nullptr);
    EXPECT_EQ(Entry().Message(Type::People), std::nullopt);
}

TEST_F(PlayersLogTextTest, ThePromotionMovesTheJobRecordAndAStepDownDoesNot)
{
    Info().Today()->Set(Today() + 16, 0);
    auto player = StartPlayer("Ada", false);
    EXPECT_EQ(Entry().Message(Type::JobKnight), std::nullopt) << "no job recorded";
    EXPECT_EQ(Entry().StrWhen(Type::JobKnight), std::nullopt);

    player->GetJobTitle()->SetValue(JobTitle::Index::KnightLight);
    Log().AddJob();
    // The plain value is kept, not the date object, so a later record cannot change what is
    // compared against.
    const int32_t first = Entry().When(Type::JobKnight)->Value();
    // Time moves on between the job changes, otherwise a replaced date could not be told from a
    // kept one.
    Info().Today()->Set(Today() + 16 * 3, 0);
    player->GetJobTitle()->SetValue(JobTitle::Index::KnightCaptain);
    Log().AddJob();
    const int32_t promoted = Entry().When(Type::JobKnight)->Value();
    EXPECT_GT(promoted, first);
    EXPECT_EQ(Entry().Job(Type::JobKnight), static_cast<uint8_t>(JobTitle::Index::KnightCaptain));
    Info().Today()->Set(Today() + 16 * 3, 0);
    player->GetJobTitle()->SetValue(JobTitle::Index::KnightLight);
    Log().AddJob();
    // A step down must leave both halves of the record alone, the date and the job, so that they
    // keep describing the same event.
    EXPECT_EQ(Entry().When(Type::JobKnight)->Value(), promoted);
    EXPECT_EQ(Entry().Job(Type::JobKnight), static_cast<uint8_t>(JobTitle::Index::KnightCaptain));
    // The title depends on the holder's sex, so the expected text takes it from the same lookup
    // instead of spelling it out.
    const std::optional<std::string> label =
        JobTitle::GetIndexLabel(static_cast<uint8_t>(JobTitle::Index::KnightCaptain), player->Sex());
    ASSERT_TRUE(label);
    // The player is a KnightLight again by now, so this also shows that the text names the
    // recorded job and not the current one.
    EXPECT_EQ(Entry().Message(Type::JobKnight), "Took up the post of " + *label + ".");
}

TEST_F(PlayersLogTextTest, GenerationNumeralsFollowTheCountingWords)
{
    struct Case {
        int32_t generation;
        const char* text;
    };
    // A one before ten or hundred is not spoken, so 15 is "Ten Five" while 23 is "Two Ten Three".
    // A zero digit adds no word: 105 is "Hundred Five" and 210 is "Two Hundred Ten". Generation 1
    // has a title of its own.
    const Case cases[] = {{1, "The Founder"},         {2, "Two Gen."},           {10, "Ten Gen."},
                          {15, "Ten Five Gen."},      {23, "Two Ten Three Gen."}, {105, "Hundred Five Gen."},
                          {210, "Two Hundred Ten Gen."}, {100, "Hundred Gen."},   {9, "Nine Gen."}};
    for (const Case& c : cases) {
        // Profile 0 belongs to nobody, which shows that the numeral comes from the generation
        // alone.
        EXPECT_EQ(PlayersLogData::LogInfo(c.generation, 0).Message(Type::Generation), c.text) << c.generation;
    }
}

TEST_F(PlayersLogTextTest, MarriageAndChildrenAreToldFromTheHousehold)
{
    Info().Today()->Set(Today() + 16, 0);
    auto player = StartPlayer("Ada", false);
    auto spouse = AddCitizen("Bo", 0, 30 * 20, ProfileData::SexCode::Female);
    auto first = AddCitizen("Cy", 0, 10);
    auto second = AddCitizen("Di", 0, 2);
    // Cy is passed first and so becomes the first child. The marriage day lies well before today,
    // which sets it apart from the day on which AddMarry is called.
    MarriedHousehold(40, player->ManId(), spouse->ManId(), Today() - 16 * 20, {first->ManId(), second->ManId()});
    // Both profiles must name household 40, since the texts reach the spouse, the children and the
    // family name through the marriage.
    player->Profile()->SetMarriage(40);
    spouse->Profile()->SetMarriage(40);

    EXPECT_EQ(Entry().ListLog(), std::nullopt) << "nothing recorded yet";
    Log().AddMarry();
    Info().Today()->Set(Today() + 16 * 5, 0);
    Log().AddBorn();
    const int32_t firstBorn = Entry().When(Type::Born)->Value();
    Info().Today()->Set(Today() + 16 * 5, 0);
    Log().AddBorn();
    EXPECT_GT(Entry().When(Type::Born)->Value(), firstBorn) << "the latest birth moves the date";
    EXPECT_EQ(Entry().Message(Type::Born), "Welcomed a child, Cy.") << "the text names the first child";
    // The date told is the first child's birth day, not the recorded date, which by now stands at
    // the second AddBorn. The stored day counts from 0, hence the added 1.
    EXPECT_EQ(Entry().StrWhen(Type::Born), "Year " + std::to_string(first->Profile()->BirthDay()->ValueYear()) +
                                               ", Day " + std::to_string(first->Profile()->BirthDay()->ValueDay() + 1));
    EXPECT_EQ(Entry().Message(Type::Marry), "Married Bo.");
    const GameDate married(Today() - 16 * 30);
    // The marriage day is likewise told from the household, although the entry holds the day of
    // AddMarry.
    EXPECT_EQ(Entry().StrWhen(Type::Marry),
              "Year " + std::to_string(Entry().dayMarry()->ValueYear()) + ", Day " +
                  std::to_string(Entry().dayMarry()->ValueDay() + 1));
    EXPECT_EQ(Entry().Message(Type::Fullname), "Ada Hill");

    // The list holds the recorded events in date order; Dead never joins it.
    Log().AddDeadEnd();
    // Marry was recorded before either birth, so it comes first. Dead lies outside the range Begin
    // to Inherit that the list covers.
    EXPECT_EQ(Entry().ListLog(), (std::vector<Type>{Type::Marry, Type::Born}));
    EXPECT_EQ(Entry().Message(Type::Dead), "Passed away, mourned by the kingdom.");
    EXPECT_EQ(Entry().Message(Type::Job), std::nullopt);
    EXPECT_EQ(Entry().Message(Type::Inherit), std::nullopt) << "no heir yet";
}

TEST_F(PlayersLogTextTest, TheHandOverStartsTheHeirsEntry)
{
    Info().Today()->Set(Today() + 16, 0);
    auto player = StartPlayer("Ada", false);
    auto heir = AddCitizen("Eve", 0, 30 * 8, ProfileData::SexCode::Female);
    // This gives the old entry an event of the same day as the hand-over, so the list below also
    // shows how equal dates are ordered: People stays ahead of Inherit.
    Log().AddNewPeople();
    // The new player and the raised generation must both be in place before MakePlayerLog, which
    // hands the last entry over to the current player and takes the new entry's generation from
    // the kingdom record.
    HumanData::SetPlayerId(heir->ManId());
    Info().IncPlayersGeneration();
    Log().MakePlayerLog();
    ASSERT_EQ(Log().ListPlayersLog().size(), 2u);
    const auto& previous = *Log().ListPlayersLog().front();
    EXPECT_EQ(previous.NextProf(), heir->ManId());
    EXPECT_EQ(previous.Message(Type::Inherit), "Handed the family's future to Eve.");
    EXPECT_NE(previous.StrWhen(Type::Inherit), std::nullopt);
    EXPECT_EQ(previous.ListLog(), (std::vector<Type>{Type::People, Type::Inherit}));
    EXPECT_EQ(Entry().Generation(), 2);
    EXPECT_EQ(Entry().Message(Type::Generation), "Two Gen.");
    EXPECT_EQ(Entry().sex(), ProfileData::SexCode::Female);
    // The heir has no recorded death, so the year falls back to the game's first year.
    EXPECT_EQ(Entry().DeathYear(), GameDate::BeginYear);
    // With no death recorded, the life text gives the birth alone.
    EXPECT_EQ(previous.Message(Type::LifeRange),
              "Born Year " + std::to_string(player->Profile()->BirthDay()->ValueYear()) + ", Day " +
                  std::to_string(player->Profile()->BirthDay()->ValueDay() + 1));
    EXPECT_EQ(previous.GetCurrentAccessory(AccessoryType::Glass), 0u);
    EXPECT_EQ(previous.AccessoryModelName(AccessoryType::Glass), std::nullopt);
}

TEST_F(PlayersLogTextTest, TheDeathIsRecordedWithTheDeadPlayersSnapshot)
{
    Info().Today()->Set(Today() + 16, 0);
    auto player = StartPlayer("Ada", false);
    // The dead player is a separate citizen with another group and job than the living one, so the
    // checks below show whose record was used for the snapshot.
    auto dead = AddCitizen("Old Ada", 0, 30 * 30);
    HumanDataTestAccess::hcg(*dead) = static_cast<uint8_t>(HumanData::Group::Knight);
    HumanDataTestAccess::jobTitle(*dead) = std::make_shared<JobTitle>(JobTitle::Index::KnightCaptain);
    // AddDeadEnd reaches the dead player through this link on the current player. Without it there
    // would be no record to take the snapshot from.
    HumanDataTestAccess::deadPlayer(*player) = ManID(dead->ManId());
    ASSERT_EQ(player->GetDeadPlayer(), dead);
    EXPECT_EQ(dead->GetDeadPlayer(), nullptr) << "only the player has a dead predecessor";

    Log().AddDeadEnd();
    ASSERT_NE(Entry().When(Type::Dead), nullptr);
    EXPECT_EQ(Entry().When(Type::Dead)->Value(), Today());
    EXPECT_EQ(Entry().Group(), static_cast<uint8_t>(HumanData::Group::Knight));
    EXPECT_EQ(Entry().Job(), static_cast<uint8_t>(JobTitle::Index::KnightCaptain));
    // No knight job was ever recorded on this entry, so Job falls back to the job in the snapshot.
    EXPECT_EQ(Entry().Job(Type::JobKnight), static_cast<uint8_t>(JobTitle::Index::KnightCaptain)) << "the snapshot's job";
    EXPECT_NE(Entry().StrWhen(Type::Dead), std::nullopt);
    EXPECT_EQ(Entry().Message(Type::LifeNow), std::nullopt) << "the life text is asked as LifeRange";
    EXPECT_NE(Entry().Message(Type::LifeRange), std::nullopt);
}

} // namespace
} // namespace kingdom::players_log_data_test
