// Tests of the koku step: which event is held, the dispatch of the rest, the held event's frame step, reservations and the silent outcomes.
#include "events/ScheduleSystem.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/WinLossRecord.h"
#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "events/schedule/EventCheck.h"
#include "events/schedule/ScheduleData.h"
#include "field/AreaController.h"
#include "master/Master.h"
#include "master/MasterDistribution.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"
#include "society/KingData.h"
#include "society/ParliamentaryData.h"
#include "testing/FieldFixture.h"
#include "testing/MasterRows.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::schedule_system_flow_test {
namespace {

using Hour = GameDate::Hour;
using Koku = GameDate::Koku;
using Label = ScheduleSystem::EventLabel;
using HumanPtr = std::shared_ptr<HumanData>;
using Sex = ProfileData::SexCode;
using Names = std::vector<std::string>;

// A schedule that records the silent outcomes it resolves.
class RecordingSchedule : public ScheduleSystem {
public:
    // Notes the label first and only then forwards to the base, so the real outcome still runs and
    // a chain is listed in starting order: "Assembly" is recorded before the "AssemblyPartB" that
    // it triggers.
    bool HandleMessage(std::string_view name, const std::any& argument) override
    {
        if (name.starts_with("silentEvent")) {
            // Keeps what follows the prefix: "silentEventStarDay" is recorded as "StarDay".
            // Messages without the prefix are passed on unrecorded.
            silent.emplace_back(name.substr(std::string_view("silentEvent").size()));
        }
        return ScheduleSystem::HandleMessage(name, argument);
    }
    // Labels pile up over the whole test, so a test with several steps clears this list between
    // them.
    Names silent;
};

// A kingdom with a king, a priest master and the player standing at the altar, a resource folder
// written by the test and the schedule on its own object; the clock at Morning/First of day 5.
class ScheduleFlowTest : public testing::WorldFixture {
protected:
    // The order matters: the world must exist before people are added, and the resource root and
    // its files must be in place before anything loads text or prefabs.
    void SetUp() override
    {
        WorldFixture::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "kingdom-flow-XXXXXX").string();
        // mkdtemp replaces the XXXXXX inside the string's own buffer, which is why the pattern is
        // a mutable string and is read back as the root only after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "Text");
        std::filesystem::create_directories(root / "Prefab" / "Event");
        engine::Resources::SetRoot(root.string());
        // Both caches are dropped here and again in TearDown, so templates or texts read under
        // another root can't answer for the files written below.
        engine::SceneLoader::ClearTemplateCache();
        SystemTextExt::ClearCache();
        // Links the DailyAngel label to the prefab "DayChange", whose file is written next. Tests
        // that start the day change look for a child with that name.
        Write("EventName_en", R"({"DailyAngel": {"title": "A New Day", "prefab": "DayChange"}})");
        std::ofstream(root / "Prefab" / "Event" / "DayChange.json") << R"({"name": "DayChange"})";
        holder = engine::GameObject::Create("Schedule");
        holder->AddComponent<ResourceLoad>();
        schedule = holder->AddComponent<RecordingSchedule>();

        SetClock(5, Hour::Morning, Koku::First);
        king = Adult("King", 40, Sex::Male);
        Crown(king);
        priest = Adult("Priest", 30, Sex::Male);
        // The group is written straight into the field and the master's slot is filled by hand
        // below. Both must agree for the priest to be a temple member and its master at once.
        HumanDataTestAccess::hcg(*priest) = static_cast<uint8_t>(HumanData::Group::Temple);
        WorldData::Companys()->Temples->DicMembers()[static_cast<size_t>(CompanyTemple::TempleRank::PriestMaster)] =
            ManID(priest);
        player = Adult("Player", 20, Sex::Male);
        HumanData::SetPlayerId(player->ManId());
        // The altar is the reference point of the placement tests: an event there is at the
        // player's place, one at area_port1 is elsewhere.
        MoveTo(*player, AreaName::area_altar);
    }

    void TearDown() override
    {
        // Resource state is detached from the folder before the folder is deleted. The error_code
        // overload keeps a failed deletion from throwing, and the world is torn down last.
        engine::Resources::SetRoot("");
        engine::SceneLoader::ClearTemplateCache();
        SystemTextExt::ClearCache();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        WorldFixture::TearDown();
    }

    void Write(const std::string& name, const std::string& text) const
    {
        // The stream is a temporary that closes at the end of the statement, so the text is
        // complete on disk before a following load reads it. Binary mode keeps "\n" as a single
        // byte on every platform.
        std::ofstream(root / "Text" / (name + ".txt"), std::ios::binary) << text;
    }
    // Replaces the whole schedule text and reads it again. A row has seven words; from the second
    // on they are day, hour, koku, place, label and audience.
    void Load(const std::string& rows)
    {
        Write("Schedule", rows);
        schedule->initialLoad();
    }
    // Rows count days one higher than this argument: a row for day 6 at Morning First is due after
    // SetClock(5, Morning, First), and a row for day 7 after SetClock(6, ...). Note also that
    // GameDate takes the year first, while here it comes last with a default.
    void SetClock(int32_t day, Hour hour, Koku koku, int32_t year = GameDate::BeginYear)
    {
        Info().Today()->Set(GameDate(year, day, hour, koku).Value(), 0);
    }
    void RunCheck()
    {
        // Check is expected to give false even when it has just held or started an event, so tests
        // read the result of a step from Held(), Pending() and the recorded labels instead.
        EXPECT_FALSE(schedule->Check(*Info().Today()));
    }
    HumanPtr Adult(const std::string& name, int32_t years, Sex sex, uint32_t familyId = 0)
    {
        HumanPtr man = AddCitizen(name, familyId, 0, sex);
        man->Profile()->ImpersonationBirthdayForNewWorld(years, false);
        return man;
    }
    // A man dying tomorrow at home with his wife; the player is his son at home.
    HumanPtr DyingFather()
    {
        // The household hangs together by the number 3: the family gets it, and the profiles of
        // the man, the wife and the player all refer to it. A change to one of these must be made
        // to all.
        HumanPtr dying = Adult("Old", 60, Sex::Male);
        HumanPtr wife = Adult("Wife", 58, Sex::Female);
        auto family = MakeFamily(3, "House3", dying->ManId(), wife->ManId());
        family->ChangeHome(AreaName::area_castletown_1_3_1F);
        // The family is put into the world's list by hand, which is what lets the number 3 in the
        // profiles lead to it.
        WorldData::ListFamilys().push_back(family);
        dying->Profile()->SetMarriage(3);
        wife->Profile()->SetMarriage(3);
        player->Profile()->SetMarriage(3);
        Info().SetTomorrowDead(ManID(dying));
        return dying;
    }
    // Marks a person as critically ill. Applied to the player, it turns him from a guest of the
    // Critical event into one of its principals.
    static void Critical(const HumanPtr& man) { man->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::Dangerously)); }
    AreaController* MakeAreaController()
    {
        // The object carries the name constant of the controllers. The fixture doesn't create one
        // by itself, so a day change stays held in tests that don't call this.
        return engine::GameObject::Create(std::string(AbstractController::ControllerObjectName))->AddComponent<AreaController>();
    }
    std::vector<Label> Pending() const
    {
        std::vector<Label> labels;
        // An absent list and an empty one both come out as no labels here. A test that needs the
        // difference asks ListNowEvent().has_value() itself. The vector made by value_or lives
        // until the loop ends.
        for (const auto& entry : schedule->ListNowEvent().value_or(std::vector<std::shared_ptr<ScheduleSystem::delayEventPC>>{})) {
            labels.push_back(entry->Label());
        }
        return labels;
    }
    // Unknown stands for "nothing held", which spares callers a null test before they compare
    // labels.
    Label Held() const { return schedule->HeldEvent() ? schedule->HeldEvent()->Label() : Label::Unknown; }

    // Declared first among these members and therefore destroyed last, after the shared pointers
    // to the people below have been released.
    engine::Runtime runtime;
    std::filesystem::path root;
    // Plain pointers to engine objects: the fixture uses them but never deletes them.
    engine::GameObject* holder = nullptr;
    RecordingSchedule* schedule = nullptr;
    HumanPtr king, priest, player;
};

TEST_F(ScheduleFlowTest, TheEventListingThePlayerIsHeldTheOtherWaitsAndIsResolvedLater)
{
    // Needed before the check: it names tomorrow's dead and gives the family a home, on which the
    // Critical row with its $KITOKUHOME$ place depends.
    DyingFather();
    // Critical lists the player (10000), the star day is only in the player's area (5000).
    Load("* 6 Morning First area_altar StarDay Public\n"
         "* 6 Morning First $KITOKUHOME$ Critical Family\n");
    RunCheck();
    // The StarDay row comes first in the text, yet Critical is held, so the weight (10000 against
    // 5000) decides and not the order of the rows.
    EXPECT_EQ(Held(), Label::Critical) << "the morning's first koku builds today's rows first";
    EXPECT_EQ(Pending(), std::vector<Label>{Label::StarDay});
    EXPECT_TRUE(schedule->IsSkipTimeEvent());
    EXPECT_TRUE(schedule->silent.empty());

    // The next koku replaces the pending list: the star day still gets its outcome.
    SetClock(5, Hour::Morning, Koku::Second);
    RunCheck();
    // The waiting event is resolved when its list is replaced, whereas the held one survives the
    // second check untouched.
    EXPECT_EQ(schedule->silent, Names{"StarDay"});
    EXPECT_EQ(Held(), Label::Critical);
}

TEST_F(ScheduleFlowTest, WithNothingHeldTheRestIsResolvedInOrderButTheFirstAtThePlayersPlace)
{
    // Neither event lists the player and their rows name the thrones; the star day takes place at
    // the altar, where the player stands, the knights' new year in the castle garden.
    HumanPtr knight = Adult("Knight", 30, Sex::Male);
    // The list is optional and may be absent. emplace() creates it empty, and without that the
    // access through the arrow in the next line would be undefined.
    WorldData::Companys()->Knights->ListKnightsId().emplace();
    WorldData::Companys()->Knights->ListKnightsId()->emplace_back(ManID(knight));
    Load("* 6 Morning First area_thrones KnightNewYear Public\n"
         "* 6 Morning First area_thrones StarDay Public\n");
    RunCheck();
    EXPECT_EQ(schedule->silent, Names{"KnightNewYear"});
    EXPECT_EQ(Held(), Label::StarDay);
    // With one event resolved and the other held, nothing is left waiting, and the list is then
    // absent rather than empty.
    EXPECT_FALSE(schedule->ListNowEvent().has_value());

    // On a date the player is left alone.
    schedule->SetHeldEvent(nullptr);
    schedule->silent.clear();
    // Drops the event checks made during the first run, so that the flag set next is taken into
    // account when the same rows are examined again.
    EventCheck::CleanAllEventCheck();
    player->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::DateLeader));
    SetClock(5, Hour::Morning, Koku::First);
    RunCheck();
    // Nothing is held for a player on a date, so both events are resolved. The expected order is
    // the reverse of the two rows, which shows that it doesn't follow the text.
    EXPECT_EQ(schedule->silent, (Names{"StarDay", "KnightNewYear"}));
    EXPECT_EQ(Held(), Label::Unknown);
}

TEST_F(ScheduleFlowTest, TheDayChangeStartsAtOnceAndPutsTheHeldEventBackInFront)
{
    // Must exist before the second check, because the day change can only start at once when there
    // is an area controller to take its scene.
    AreaController* controller = MakeAreaController();
    DyingFather();
    Critical(player);
    Load("* 6 Night Fourth $KITOKUHOME$ Critical Family\n"
         "* 7 Morning First * DailyAngel None\n");
    SetClock(5, Hour::Night, Koku::Fourth);
    // Today's rows are normally built at Morning First. This test enters the day at Night Fourth,
    // so it has to build them itself before checking.
    schedule->createTodayList(*Info().Today());
    RunCheck();
    // Fatal on purpose: the next line dereferences the held event.
    ASSERT_EQ(Held(), Label::Critical);
    ASSERT_TRUE(schedule->HeldEvent()->Check()->IsProtagonistPC());

    SetClock(6, Hour::Morning, Koku::First);
    RunCheck();
    // The illness moves from the held slot to the front of the waiting list, so the day change
    // doesn't cost it its turn.
    EXPECT_EQ(Pending(), std::vector<Label>{Label::Critical});
    EXPECT_EQ(Held(), Label::Unknown) << "the day change is not held";
    // The "(Clone)" suffix belongs to an instantiated prefab, so finding this child under the
    // controller proves the scene was really created.
    EXPECT_NE(controller->GetGameObject().FindChildByName("DayChange(Clone)"), nullptr);
    EXPECT_TRUE(!Info().ListEvents() || Info().ListEvents()->empty()) << "a scene without a runner is not recorded";
}

TEST_F(ScheduleFlowTest, ReservationsAtLateNightAndForThePlayerHeadingForADungeon)
{
    HumanPtr dying = DyingFather();
    HumanPtr wife = dying->GetHusband();
    Load("* 6 Morning Second $KITOKUHOME$ Critical Family\n");
    // No check runs in this test, so the day's list is built directly. The clock stands at Morning
    // First and the row is due at Second, which makes it a coming event.
    schedule->createTodayList(*Info().Today());
    // A null person is accepted and simply isn't reserved.
    EXPECT_FALSE(schedule->TestReserve(nullptr, AreaName::unknown));
    EXPECT_TRUE(schedule->TestReserve(wife.get(), AreaName::unknown));
    EXPECT_TRUE(schedule->TestReserve(player.get(), AreaName::unknown)) << "a guest of the coming event";
    EXPECT_FALSE(schedule->TestReserve(king.get(), AreaName::unknown));

    // Heading for a dungeon the player counts only as a principal; that list answers that call alone.
    player->setBasicFlags(static_cast<uint32_t>(AnimalData::animalFlags::Dungeon));
    EXPECT_FALSE(schedule->TestReserve(player.get(), AreaName::unknown));
    EXPECT_TRUE(schedule->TestReserve(wife.get(), AreaName::unknown)) << "the guests stay reserved for the planners";
    // The earlier calls have already worked out who takes part. Without this reset the illness set
    // next might not be seen.
    EventCheck::CleanAllEventCheck();
    Critical(player);
    EXPECT_TRUE(schedule->TestReserve(player.get(), AreaName::unknown)) << "the critically ill player is a principal";

    SetClock(5, Hour::Night, Koku::Second);
    // From Night Second on even the king, who has no part in the event, is reserved. The pair of
    // checks pins the boundary: at Night First he is still free.
    EXPECT_TRUE(schedule->TestReserve(king.get(), AreaName::unknown));
    SetClock(5, Hour::Night, Koku::First);
    EXPECT_FALSE(schedule->TestReserve(king.get(), AreaName::unknown));
}

TEST_F(ScheduleFlowTest, AHeldEventWithoutARealPlaceIsResolvedAtOnce)
{
    Load("* 6 Morning First unknown StarDay Public\n");
    auto row = (*schedule->ListEventsAll())[0];
    // The event is placed in the held slot by hand, skipping Check, so the test covers the frame
    // step alone.
    schedule->SetHeldEvent(std::make_shared<ScheduleSystem::delayEventPC>(
        Label::StarDay, row, EventCheck::CheckEnvironment(Label::StarDay, Info().Today()->ValueYear(), 5)));
    // False here doesn't mean that nothing happened: the event was resolved silently and released.
    // The step gives true in the day change test, where it starts a scene.
    EXPECT_FALSE(schedule->DelayEventPC());
    EXPECT_FALSE(schedule->IsSkipTimeEvent());
    EXPECT_EQ(schedule->silent, Names{"StarDay"});
}

TEST_F(ScheduleFlowTest, AHeldEventElsewhereSendsThePlayerThere)
{
    Load("* 6 Morning First area_port1 StarDay Public\n");
    auto row = (*schedule->ListEventsAll())[0];
    schedule->SetHeldEvent(std::make_shared<ScheduleSystem::delayEventPC>(
        Label::StarDay, row, EventCheck::CheckEnvironment(Label::StarDay, Info().Today()->ValueYear(), 5)));
    // The step only moves the player from the altar to the port. The event remains held, and time
    // stays stopped, for a later step to deal with.
    EXPECT_FALSE(schedule->DelayEventPC());
    EXPECT_EQ(player->NowArea(), AreaName::area_port1);
    EXPECT_TRUE(schedule->IsSkipTimeEvent()) << "still held until the player stands there";
}

TEST_F(ScheduleFlowTest, AHeldDayChangeWaitsForAnAreaControllerAndIsNeverResolvedSilently)
{
    Load("* 6 Morning First * DailyAngel None\n");
    RunCheck();
    EXPECT_EQ(Held(), Label::DailyAngel) << "no area controller yet";
    // A frame step without a controller leaves the event where it is, so the same call can be
    // repeated until it succeeds, as it does below.
    EXPECT_FALSE(schedule->DelayEventPC());
    EXPECT_EQ(Held(), Label::DailyAngel);
    AreaController* controller = MakeAreaController();
    EXPECT_TRUE(schedule->DelayEventPC());
    EXPECT_EQ(Held(), Label::Unknown);
    EXPECT_NE(controller->GetGameObject().FindChildByName("DayChange(Clone)"), nullptr);
    // Covers both the failed attempts and the successful one: no silent message was sent at any
    // point.
    EXPECT_TRUE(schedule->silent.empty());
}

TEST_F(ScheduleFlowTest, AssemblyChoosesVotesAndClosesInOneGoItsSecondPartOnlyVotesAndCloses)
{
    HumanPtr knight = Adult("Knight", 30, Sex::Male);
    knight->SetCompany(HumanData::Group::Knight);
    WorldData::Companys()->Knights->ListKnightsId().emplace();
    WorldData::Companys()->Knights->ListKnightsId()->emplace_back(ManID(knight));
    // The knight is the only seat holder, so any proposal in this assembly has to come from him.
    WorldData::Companys()->Leaders->SetSeats(std::vector<ManID>{ManID(knight)});
    SetClock(2, Hour::Afternoon, Koku::First);
    Info().InitDiscussion();
    // Taken before the assembly runs, since the closing overwrites it and the test must show that
    // the policy changed.
    const ParliamentaryData::Policy standing = Info().CurrentPolicy();
    schedule->SilentEvent(Label::Assembly);
    // One call yields three labels because each part sends the message for the next one through
    // HandleMessage, where the recorder sees it.
    EXPECT_EQ(schedule->silent, (Names{"Assembly", "AssemblyPartB", "AssemblyPartC"}));
    EXPECT_NE(Info().TargetPolicy(), ParliamentaryData::Policy::Unknown) << "the knights' deputy proposed";
    // The closing decided the day's discussion: the parliament keeps the decided policy.
    const ParliamentaryData::Policy decided = Info().CurrentPolicy();
    EXPECT_NE(decided, ParliamentaryData::Policy::Unknown);
    EXPECT_NE(decided, standing) << "with this seed the assembly changes the standing policy";
    EXPECT_EQ(decided, Info().TargetPolicy());
    const auto& discussions = Info().Parliament()->DiscussionData();
    const auto day = discussions.find(ParliamentaryData::GetPolicyDay(decided));
    // Stops the test before the iterator is dereferenced if the decided policy has no discussion
    // on its day.
    ASSERT_NE(day, discussions.end());
    EXPECT_EQ(day->second->CurrentPolicy(), decided);

    schedule->silent.clear();
    // Entering the chain in the middle runs only what follows: B and C, without choosing a
    // proposal again.
    schedule->SilentEvent(Label::AssemblyPartB);
    EXPECT_EQ(schedule->silent, (Names{"AssemblyPartB", "AssemblyPartC"}));
    schedule->silent.clear();
    schedule->SilentEvent(Label::ContestPartB);
    EXPECT_EQ(schedule->silent, (Names{"ContestPartB", "ContestPartC"}));
}

TEST_F(ScheduleFlowTest, ThePresidentsMeetingDecidesOnlyOnTheLastDay)
{
    const auto council = WorldData::Companys()->Leaders;
    HumanPtr chair = Adult("Chair", 40, Sex::Male);
    council->SetLeader(chair);
    SetClock(28, Hour::Afternoon, Koku::First);
    Info().InitDiscussion();
    // Read after the discussion is set up, so that only the meeting itself could make a
    // difference. On day 28 both the chair and the target must stay as they were.
    const auto target = Info().TargetPolicy();
    schedule->SilentEvent(Label::President);
    EXPECT_EQ(council->Leader(), chair);
    EXPECT_EQ(Info().TargetPolicy(), target);
}

TEST_F(ScheduleFlowTest, TheGunnerElectionDrawsItsChiefFromTheSeededSource)
{
    auto& candidates = WorldData::Companys()->Gunners->ListVoteMember();
    candidates.emplace();
    // Several equal candidates are needed: with a single one the result would be the same whatever
    // the random source gave.
    for (int i = 0; i < 4; ++i) {
        HumanPtr man = Adult("Cand" + std::to_string(i), 20, Sex::Male);
        man->SetCompany(HumanData::Group::Gunner);
        candidates->push_back(man);
    }
    // Seeds anew before each election, so both runs start from the same random state. Seeding only
    // once would let the second draw continue the sequence and possibly pick another man.
    const auto draw = [this] {
        engine::Random::InitState(99);
        schedule->SilentEvent(Label::GunnerElection);
        return WorldData::Companys()->Gunners->NextChiefId();
    };
    const auto first = draw();
    // Two empty results would compare equal as well, so the first draw must be shown to have
    // elected somebody.
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(draw(), first);
}

TEST_F(ScheduleFlowTest, TalkRequestsAreTakenOldestFirstByName)
{
    HumanPtr a = Adult("A", 20, Sex::Male);
    HumanPtr b = Adult("B", 20, Sex::Male);
    EXPECT_EQ(schedule->pickupTalkEvent("NextStriker"), nullptr);
    // The two requests of the same name have their people swapped, so Animal1 tells which one was
    // taken: a for the older, b for the newer. The request of another name between them must be
    // skipped and kept.
    schedule->AddTalkEventArg("NextStriker", a, b);
    schedule->AddTalkEventArg("NewMikoMaster", b, a);
    schedule->AddTalkEventArg("NextStriker", b, a);
    auto first = schedule->pickupTalkEvent("NextStriker");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Animal1(), a);
    auto second = schedule->pickupTalkEvent("NextStriker");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Animal1(), b);
    // Taking a request removes it: after two pickups this name has none left, while the other name
    // still has its own.
    EXPECT_EQ(schedule->pickupTalkEvent("NextStriker"), nullptr);
    EXPECT_NE(schedule->pickupTalkEvent("NewMikoMaster"), nullptr);
    EXPECT_EQ(schedule->pickupTalkEvent(""), nullptr);
}

TEST_F(ScheduleFlowTest, TheCriticalDiesAndHisHouseholdLosesItsGladness)
{
    schedule->SilentEvent(Label::Critical);
    EXPECT_TRUE(player->IsLiving()) << "nobody dies tomorrow: nothing happens";

    HumanPtr dying = DyingFather();
    const auto wives = WorldData::GetHumansFromName("Wife");
    // The helper returns only the man, so his wife is looked up by name. The count guards the
    // front() call and rules out a namesake.
    ASSERT_EQ(wives.size(), 1u);
    HumanPtr wife = wives.front();
    HumanPtr neighbour = Adult("Neighbour", 30, Sex::Male);
    // Gladness before and after a death in the household, for one person.
    struct Case {
        HumanPtr man;
        int8_t before;
        int8_t after;
    };
    // A positive value falls to 0 for household members (the player goes from 5 to 0), while the
    // neighbour, who belongs to another household, keeps his 40.
    const std::vector<Case> cases{{wife, 40, 0}, {player, 5, 0}, {neighbour, 40, 40}};
    // Set before the husband's death to cover the negative side: -20 must not be raised to 0.
    AnimalDataTestAccess::SetHappy(*wife, -20);
    schedule->SilentEvent(Label::Critical);
    EXPECT_FALSE(dying->IsLiving());
    EXPECT_EQ(wife->Happy(), -20) << "sadness stays";

    Info().SetTomorrowDead(ManID(wife));
    for (const Case& c : cases) {
        AnimalDataTestAccess::SetHappy(*c.man, c.before);
    }
    schedule->SilentEvent(Label::Critical);
    EXPECT_FALSE(wife->IsLiving());
    for (const Case& c : cases) {
        // The wife is now the one who dies, so she is checked against her own unchanged 40. The
        // loss applies to those left behind.
        EXPECT_EQ(c.man->Happy(), c.man == wife ? 40 : c.after) << c.man->Name().value_or("");
    }
}

TEST_F(ScheduleFlowTest, TodaysMotherShowsTheBabiesSheBore)
{
    HumanPtr mother = Adult("Ann", 20, Sex::Female);
    HumanPtr father = Adult("Abe", 22, Sex::Male);
    auto family = Household(93, father, mother);
    HumanPtr baby = AddCitizen("Bab", 93, 0, Sex::Female);
    family->AddChild(baby->ManId());
    baby->Profile()->SetNewPerson(93);
    // Hidden is the state of a baby not yet shown to the town, and the outcome is recognised by
    // this flag being cleared.
    baby->SetIsHide(true);
    schedule->SilentEvent(Label::Born);
    EXPECT_TRUE(baby->IsHide()) << "nobody gave birth today";
    // The day's birth is recorded by the mother's id, and the outcome finds the baby through her.
    Info().SetTodayBorn(ManID(mother));
    schedule->SilentEvent(Label::Born);
    EXPECT_FALSE(baby->IsHide());
    EXPECT_EQ(baby->Company(), HumanData::Group::Unknown);
}

TEST_F(ScheduleFlowTest, TheOpeningsRunTheirFirstRounds)
{
    // Each opening is paired with the labels it must produce: its own, then that of its first
    // round and nothing beyond it.
    for (const auto& [open, chain] : std::vector<std::pair<Label, Names>>{
             {Label::OpenDDCup, {"OpenDDCup", "DragonDropCup1"}},
             {Label::OpenKnight, {"OpenKnight", "KnightCup1"}},
             {Label::OpenChoose, {"OpenChoose", "ChooseCup1"}},
             {Label::OpenStrikersLeague, {"OpenStrikersLeague", "StrikersLeague1"}}}) {
        schedule->silent.clear();
        schedule->SilentEvent(open);
        EXPECT_EQ(schedule->silent, chain);
    }
}

TEST_F(ScheduleFlowTest, ATalkRequestHandsOnTheTempleOnceAndOneWithoutItsPeopleIsDropped)
{
    HumanPtr heir = Adult("Heir", 20, Sex::Male);
    heir->SetCompany(HumanData::Group::People);
    Household(77, priest); // a house in town, so no new house is needed
    schedule->AddTalkEventArg("NewPriestMaster", heir, priest);
    // A request without its heir is queued behind the complete one. Each silent event takes one
    // request, so the first call performs the handover and the second meets the incomplete one.
    schedule->AddTalkEventArg("NewPriestMaster", nullptr, priest);
    schedule->SilentEvent(Label::NewPriestMaster);
    EXPECT_NE(priest->Company(), HumanData::Group::Temple) << "the master handed on his post";
    schedule->SilentEvent(Label::NewPriestMaster);
    EXPECT_EQ(schedule->pickupTalkEvent("NewPriestMaster"), nullptr) << "the broken request was taken and dropped";
}

TEST_F(ScheduleFlowTest, LabelsWithoutAnOutcomeAreLoggedNoOps)
{
    schedule->SilentEvent(Label::BornPartB);
    schedule->SilentEvent(Label::FarmerFestival);
    EXPECT_EQ(schedule->silent, (Names{"BornPartB", "FarmerFestival"}));
    // The qualified call goes round the recorder's override, so nothing is added to the list and
    // the base's own answer is seen: false for BornPartB, true for FarmerFestival.
    EXPECT_FALSE(schedule->ScheduleSystem::HandleMessage("silentEventBornPartB", std::any()));
    EXPECT_TRUE(schedule->ScheduleSystem::HandleMessage("silentEventFarmerFestival", std::any()));
}

// Three striker families in the league, whose last match (areaD against areaF) has nobody to fight
// it, and money kits for its champion and runner-up.
class LeagueFinalFollowUp : public ScheduleFlowTest {
protected:
    void SetUp() override
    {
        ScheduleFlowTest::SetUp();
        // Resets the master tables before the two money rows are added. TearDown resets them again
        // so that the rows don't reach other tests.
        Master::Initialize();
        using Kit = MasterDistribution::CategoryIDs;
        // The amounts differ so that a purse shows which kit was paid: 1000 for the champion, 100
        // for the runner-up.
        testing::AddDistributionRow(static_cast<uint32_t>(Kit::StrikersLeagueChamp), "Money", 0, 1000);
        testing::AddDistributionRow(static_cast<uint32_t>(Kit::StrikersLeagueSecond), "Money", 0, 100);
        CompanyStriker& strikers = *WorldData::Companys()->Strikers;
        strikers.ListStrikerId().emplace();
        // This year's wins: the second family's head leads the standing.
        for (const int32_t wins : {2, 3, 1}) {
            HumanPtr head = Adult("Head" + std::to_string(heads.size()), 30, Sex::Male);
            head->SetCompany(HumanData::Group::Striker);
            strikers.ListStrikerId()->emplace_back(head->ManId(), 0u);
            ASSERT_TRUE(strikers.League()->AddEntry(head.get()));
            // Five matches each, split into wins and losses: 2-3, 3-2 and 1-4. The standing is
            // therefore heads[1], heads[0], heads[2].
            HumanDataTestAccess::matchPointLocal(*head) = WinLossRecord(5, wins, 5 - wins);
            heads.push_back(head);
        }
    }
    void TearDown() override
    {
        Master::Initialize();
        ScheduleFlowTest::TearDown();
    }
    static constexpr int32_t LeagueYear = 194; // not a cup year
    std::vector<HumanPtr> heads;
};

TEST_F(LeagueFinalFollowUp, OnDay22AFinalWithoutAWinnerStillCrownsTheChampion)
{
    CompanyStriker& strikers = *WorldData::Companys()->Strikers;
    SetClock(22, Hour::Morning, Koku::Third, LeagueYear);
    ASSERT_FALSE(Info().Today()->IsDDCupYear());
    // Precondition of the case: with neither side filled, the match can't produce a winner, and
    // the champion has to come from the standing.
    ASSERT_EQ(strikers.TodayLeftFighter(), nullptr);
    ASSERT_EQ(strikers.TodayRightFighter(), nullptr);
    schedule->SilentEvent(Label::StrikersLeague2);
    for (size_t i = 0; i < heads.size(); ++i) {
        EXPECT_EQ(heads[i]->TestTitles(static_cast<uint32_t>(HumanData::Titles::MasterAxe)), i == 1) << i;
    }
    // The kits follow the standing: three wins earn 1000, two earn 100 and one earns nothing.
    EXPECT_EQ(heads[1]->Money(), 1000);
    EXPECT_EQ(heads[0]->Money(), 100);
    EXPECT_EQ(heads[2]->Money(), 0);
    SetClock(22, Hour::Evening, Koku::First, LeagueYear);
    EXPECT_EQ(strikers.LeagueWinner(), heads[1]) << "the finished league names the same champion";
}

TEST_F(LeagueFinalFollowUp, AfterADecidedFinalItGivesNothing)
{
    CompanyStriker& strikers = *WorldData::Companys()->Strikers;
    SetClock(22, Hour::Morning, Koku::Third, LeagueYear);
    // A fourth family's head fights the last match alone and wins it: its result has paid the kits.
    HumanPtr fourth = Adult("Head3", 30, Sex::Male);
    fourth->SetCompany(HumanData::Group::Striker);
    strikers.ListStrikerId()->emplace_back(fourth->ManId(), 0u);
    ASSERT_TRUE(strikers.League()->AddEntry(fourth.get()));
    // Decides the last match before the silent event runs, which is the difference from the
    // previous test, where nobody won it.
    ASSERT_TRUE(strikers.SetWinner(fourth));
    // Kept as a reference instead of a fixed sum, because the point is that the follow-up doesn't
    // pay a second time.
    const int32_t paid = heads[1]->Money();
    schedule->SilentEvent(Label::StrikersLeague2);
    EXPECT_EQ(heads[1]->Money(), paid);
    EXPECT_EQ(fourth->Money(), 0);
}

// The field scene: the held event waits in its place while the screen fades.
class HeldEventInTheField : public testing::FieldFixture {};

TEST_F(HeldEventInTheField, WaitsForTheFadeToEnd)
{
    // This is the game system's own schedule and not the recording one, so the test can judge the
    // outcome only by whether an event is still held.
    ScheduleSystem* schedule = gs->ScheduleManager();
    ASSERT_NE(schedule, nullptr);
    // Built directly from its seven words, so no schedule text has to be loaded.
    auto row = std::make_shared<ScheduleData>(ScheduleData::Words{"*", "*", "*", "*", "area_port1", "StarDay", "Public"});
    schedule->SetHeldEvent(std::make_shared<ScheduleSystem::delayEventPC>(
        Label::StarDay, row, EventCheck::CheckEnvironment(Label::StarDay, Today().ValueYear(), Today().ValueDay())));
    gs->BegFadeOut(0.0f, GameSystem::FadeColor::FadeBlack);
    // Even a fade of zero length counts as running until frames have passed, and the test relies
    // on that.
    ASSERT_TRUE(gs->IsNowFade());
    EXPECT_FALSE(schedule->DelayEventPC());
    EXPECT_TRUE(schedule->IsSkipTimeEvent()) << "still held";
    gs->BegFadeIn(0.0f, GameSystem::FadeColor::FadeBlack);
    // Runs at most 30 frames of 1/30 s, one second in all. The limit keeps a fade that never ends
    // from hanging the test, and the assertion after the loop reports it.
    for (int frame = 0; frame < 30 && gs->IsNowFade(); ++frame) {
        Frame(1.0f / 30.0f);
    }
    ASSERT_FALSE(gs->IsNowFade());
    // With the fade over, a single step is enough to release the event. Its return value is left
    // aside, as only the release matters here.
    schedule->DelayEventPC();
    EXPECT_FALSE(schedule->IsSkipTimeEvent());
}

} // namespace
} // namespace kingdom::schedule_system_flow_test
