// Tests of the start-of-day pipeline: the phase loop with its pause points, the greeting and save tables, the census's choice of the critically ill, the long dead leaving, and the travellers' sex.
#include "world/DailyAngel.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "people/BloodDataTestTree.h"
#include "people/HumanDataTestAccess.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "society/CompanyFarmer.h"
#include "society/CompanySchool.h"

namespace kingdom::daily_angel_test {
namespace {

using Hour = GameDate::Hour;
using HumanPtr = std::shared_ptr<HumanData>;
using Funcs = DailyAngel::DailyFuncs;
using Choice = DailyAngel::SaveChoice;

// Drives the start-of-day pipeline by hand: Start opens the morning, Update runs phases until one
// of them pauses, and the button handlers play the part of the taps. Some tests run the pipeline
// this way and read the phase index, the queued messages or the people afterwards. Others call a
// single step, such as census, greeting or dailySaveChoice, on an object that was not started;
// there the census has to come first where a later call uses what it gathered. The world is
// global, so loops that need a fresh population reset it for each case.
class DailyAngelTest : public testing::KinTree {
protected:
    void SetUp() override
    {
        KinTree::SetUp();
        WorldData::resetCalendarRecords();
        SetClock(200, 10);
        holder = engine::GameObject::Create("DailyAngel");
        angel = holder->AddComponent<DailyAngel>();
    }

    void SetClock(int32_t year, int32_t day)
    {
        // Days count from 0, so day 10 is the eleventh day and the greeting prints it as 11.
        Info().Today()->Set(GameDate(year, day, Hour::Morning, GameDate::Koku::First).Value(), 0);
    }

    static std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or("?"); }

    // A dying citizen: life used up.
    HumanPtr Dying(const std::string& name, uint8_t age, uint32_t family = 0, int32_t daysEarlier = 0)
    {
        HumanPtr man = Person(name, M, age, family, daysEarlier);
        HumanDataTestAccess::life(*man) = 0;
        return man;
    }

    engine::Runtime runtime;
    engine::GameObject* holder = nullptr;
    DailyAngel* angel = nullptr;
};

TEST_F(DailyAngelTest, ThePhasesRunToTheMessagesInTheFirstFrameThenWaitForEachTap)
{
    HumanData::SetPlayerId(99999); // a player who is not in the world; no newcomer takes the part
    auto school = std::make_shared<CompanySchool>();
    // An empty but present list, so that its disappearance can be told from a list that was not
    // there at all.
    school->ListSwapPlayer().emplace();
    WorldData::Companys()->School = school;
    angel->Start();
    EXPECT_TRUE(WorldData::IsDailyAngel());
    angel->Update();
    // IndexFunc names the phase that runs next: ByeBye has run and paused, and CancelQuest waits
    // for the pause to end.
    EXPECT_EQ(angel->IndexFunc(), Funcs::CancelQuest) << "every phase to ByeBye ran";
    EXPECT_FALSE(school->ListSwapPlayer()) << "the friends phase forgot the school's hand-over list";
    EXPECT_TRUE(angel->PauseFlag()) << "the greeting is shown";
    ASSERT_TRUE(angel->ListMessages());
    ASSERT_FALSE(angel->ListMessages()->empty());
    EXPECT_EQ(angel->ListMessages()->back(), Text(SystemText::DailyEndTravelPC)) << "no player";
    // Taken before the first tap, as each tap removes a line from the queue. The greeting is
    // already on show and not part of this number.
    const size_t queued = angel->ListMessages()->size(); // the supplements' lines come first

    // An Update during a pause must not start the waiting phase, however often frames come.
    angel->Update();
    EXPECT_EQ(angel->IndexFunc(), Funcs::CancelQuest) << "paused";
    for (size_t i = 0; i < queued; ++i) {
        angel->angelOKButtonClick();
        EXPECT_TRUE(angel->PauseFlag()) << "a queued line, the closing message last";
    }
    // One tap more than there are queued lines: it closes the last message and finds nothing to
    // put in its place.
    angel->angelOKButtonClick();
    EXPECT_FALSE(angel->PauseFlag()) << "no message left";

    angel->Update();
    EXPECT_EQ(angel->IndexFunc(), Funcs::TutorialGuide) << "the server-save alert waits without a player";
    EXPECT_TRUE(angel->PauseFlag());
    // The save alert has a button handler of its own; the one for messages is not used here.
    angel->serverSaveOKButtonClick();
    EXPECT_FALSE(angel->PauseFlag()) << "without a game-system object the save fails at once and goes on";
    EXPECT_FALSE(angel->WaitSave());
    angel->Update();
    EXPECT_FALSE(WorldData::IsDailyAngel()) << "the world resumes";
}

TEST_F(DailyAngelTest, AWaitWithoutProgressIsLoggedOnceWithItsPhaseAndWhatItWaitsFor)
{
    HumanData::SetPlayerId(99999);
    angel->Start();
    angel->Update();
    ASSERT_TRUE(angel->PauseFlag()) << "the greeting is shown (without a UI root no panel opens)";
    // Kept for later, because the warning has to quote the very message that waits for the tap.
    const std::string greeting = angel->ShownMessage().value_or("?");
    // The capture begins after the first Update, so warnings of the phases that have already run
    // are not counted.
    engine::Debug::Capture log;
    // The count from 1 gives one frame less than the limit; the single Update after the loop
    // reaches it.
    for (int32_t frame = 1; frame < DailyAngel::StallWarnFrames; ++frame) {
        angel->Update();
    }
    EXPECT_EQ(log.Count(engine::Debug::Level::Warning), 0u) << "not yet";
    angel->Update();
    ASSERT_EQ(log.Count(engine::Debug::Level::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Warning, "phase ByeBye")) << log.Entries().back().text;
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Warning, "a tap on a message that is not open: \"" + greeting + "\""))
        << log.Entries().back().text;
    // Another full span of waiting without a tap, which must not produce a second warning.
    for (int32_t frame = 0; frame < DailyAngel::StallWarnFrames; ++frame) {
        angel->Update();
    }
    EXPECT_EQ(log.Count(engine::Debug::Level::Warning), 1u) << "one warning for one wait";

    // Each tap is progress; a new wait is watched afresh.
    while (angel->PauseFlag() && angel->IndexFunc() == Funcs::CancelQuest) {
        angel->angelOKButtonClick();
    }
    angel->Update();
    ASSERT_EQ(angel->IndexFunc(), Funcs::TutorialGuide) << "the server-save alert waits without a player";
    // Reaching a new phase has set the counter back, so the new wait needs the full number of
    // frames before it is logged.
    EXPECT_EQ(angel->StalledFrames(), 0);
    for (int32_t frame = 0; frame < DailyAngel::StallWarnFrames; ++frame) {
        angel->Update();
    }
    ASSERT_EQ(log.Count(engine::Debug::Level::Warning), 2u);
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Warning, "phase Save"));
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Warning, "serverSaveOKButtonClick")) << log.Entries().back().text;
}

TEST_F(DailyAngelTest, TheGreetingOfTheDay)
{
    // A greeting has two or three lines: the opening, the year with the day, and on certain days a
    // third. Day 20 shows that the year matters as well: 201 has the extra line, 200 does not.
    struct Case {
        int32_t year, day;
        SystemText first;
        std::optional<SystemText> third;
    };
    const Case cases[] = {
        {200, 0, SystemText::DailyHappyNewYear, std::nullopt},
        {192, 2, SystemText::DailyGoodMorning, SystemText::DailyDay3},
        {201, 20, SystemText::DailyGoodMorning, SystemText::DailyDay21},
        {200, 20, SystemText::DailyGoodMorning, std::nullopt},
        {200, 29, SystemText::DailyGoodMorning, SystemText::DailyHoliday},
        {200, 28, SystemText::DailyGoodMorning, SystemText::DailyDay29},
        {200, 10, SystemText::DailyGoodMorning, std::nullopt},
    };
    for (const Case& c : cases) {
        SetClock(c.year, c.day);
        std::string expected = Text(c.first) + "\n" +
                               StringExt::FormatText(Text(SystemText::DailyMorningDay),
                                                     {std::to_string(c.year), std::to_string(c.day + 1)});
        // Days without a third line must end after the date, with no trailing line break, since
        // the whole text is compared.
        if (c.third) {
            expected += "\n" + Text(*c.third);
        }
        EXPECT_EQ(angel->greeting(), expected) << c.year << "/" << c.day;
    }
}

TEST_F(DailyAngelTest, TheDailySaveTable)
{
    // On the ordinary day 10 the player's state decides: a healthy traveller is saved locally,
    // while a critically ill traveller or a missing player leads to the server alert.
    struct Case {
        int32_t year, day;
        bool player, traveller, critical;
        Choice choice;
    };
    const Case cases[] = {
        {192, 2, true, false, false, Choice::None},         // the first day of a new game
        {200, 3, true, false, false, Choice::ServerAlert},  // a holiday
        {200, 29, true, false, false, Choice::Local},       // the year's last day
        {201, 20, true, false, false, Choice::ServerAlert}, // the white night
        {200, 20, true, false, false, Choice::Local},
        {200, 10, true, true, false, Choice::Local},
        {200, 10, true, true, true, Choice::ServerAlert},
        {200, 10, false, false, false, Choice::ServerAlert},
    };
    for (const Case& c : cases) {
        SetClock(c.year, c.day);
        // The world is not reset between these cases, so the player of the case before has to be
        // unset, or the row without a player would still find one.
        HumanData::SetPlayerId(0);
        if (c.player) {
            HumanPtr pc = Person("Pc", M, 20, 0);
            HumanData::SetPlayerId(Id(pc));
            if (c.traveller) {
                HumanDataTestAccess::hcg(*pc) = static_cast<uint8_t>(HumanData::Group::Traveler);
            }
            if (c.critical) {
                pc->SetCriticalCondition();
            }
        }
        EXPECT_EQ(angel->dailySaveChoice(), c.choice) << c.year << "/" << c.day << " " << c.player << c.traveller << c.critical;
    }
}

// The notice of the day: the bazaar stall only for its keeper on a bazaar day, the wheat fields on day 20.
TEST_F(DailyAngelTest, TheNoticeOfTheDay)
{
    // The notice is what the queue should contain for that day and player. A critically ill player
    // gets neither notice, even as keeper on a bazaar day or on day 20.
    struct Case {
        int32_t day;
        bool keeper, critical;
        std::optional<SystemText> notice;
    };
    const Case cases[] = {
        {7, true, false, SystemText::DailyReadyBazaar},  {3, true, false, SystemText::DailyReadyBazaar},
        {7, false, false, std::nullopt},                 {10, true, false, std::nullopt},
        {7, true, true, std::nullopt},                   {20, false, false, SystemText::DailyReadyWheatFarm},
        {20, false, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        WorldData::Reset();
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
        WorldData::SetCompanys(std::make_shared<CompanyData>());
        SetClock(200, c.day);
        HumanPtr pc = Person("Pc", M, 20, 0);
        // With life left the player is no candidate for the census's choice of the dying, so being
        // critical depends on the case alone.
        HumanDataTestAccess::life(*pc) = 100;
        HumanData::SetPlayerId(Id(pc));
        if (c.keeper) {
            WorldData::Companys()->Farmers->SetShopManId(ManID(Id(pc)));
        }
        if (c.critical) {
            pc->SetCriticalCondition();
        }
        // Checks the ground the case stands on: the stall counts as open only for its keeper, and
        // only on the bazaar days.
        EXPECT_EQ(pc->IsShopOwnerEnable(), c.keeper && (c.day == 7 || c.day == 3));
        engine::GameObject* object = engine::GameObject::Create("DailyAngel");
        DailyAngel* pipeline = object->AddComponent<DailyAngel>();
        pipeline->Start();
        pipeline->Update();
        ASSERT_TRUE(pipeline->ListMessages());
        const std::vector<std::string>& queued = *pipeline->ListMessages();
        for (SystemText notice : {SystemText::DailyReadyBazaar, SystemText::DailyReadyWheatFarm}) {
            const bool shown = std::find(queued.begin(), queued.end(), Text(notice)) != queued.end();
            // Both notices are looked for in each case, so a wrong one is noticed too. An empty
            // optional equals neither, which makes both searches expect nothing.
            EXPECT_EQ(shown, c.notice == notice) << Text(notice);
        }
    }
}

TEST_F(DailyAngelTest, TheOldestDyingCitizenBecomesCriticallyIll)
{
    SetClock(200, 12);
    // One and Two are given the same age and the same shift in days, which makes their birth dates
    // equal and leaves the order of the visit to decide.
    HumanPtr first = Dying("One", 40, 0, 5);
    HumanPtr same = Dying("Two", 40, 0, 5);
    HumanPtr young = Dying("Yng", 20);
    // The oldest of the four, but with life left: age alone does not make a candidate.
    HumanPtr fit = Person("Fit", M, 60, 0);
    HumanDataTestAccess::life(*fit) = 100;
    // The census is given tomorrow's date, not today's.
    angel->census(Info().Today()->AddDay(1));
    EXPECT_EQ(angel->Kitoku(), first) << "equal birth dates keep the first visited";
    // The result tells whether the choice changed, so a candidate of equal age answers false just
    // like a younger one.
    EXPECT_FALSE(angel->kitokuUpdate(same));
    EXPECT_FALSE(angel->kitokuUpdate(young)) << "a younger one never replaces the choice";
}

TEST_F(DailyAngelTest, NobodyIsChosenBeforeAHoliday)
{
    SetClock(200, 2); // tomorrow, day 3, is a holiday
    // Someone has to be dying here, or an empty choice would prove nothing about the holiday.
    Dying("One", 40);
    angel->census(Info().Today()->AddDay(1));
    EXPECT_EQ(angel->Kitoku(), nullptr);
}

TEST_F(DailyAngelTest, TheRulerIsSparedOnFixedDaysAndWithAYoungHeir)
{
    // Four days on which the ruler is spared, each eight apart, and day 5 as the counter-example.
    for (int32_t day : {1, 9, 17, 25, 5}) {
        SCOPED_TRACE(day);
        WorldData::Reset();
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
        WorldData::SetCompanys(std::make_shared<CompanyData>());
        SetClock(200, day);
        HumanPtr king = Dying("Kng", 40);
        Crown(king);
        // A new object for each day, so no earlier choice can influence the answer.
        DailyAngel fresh;
        EXPECT_EQ(fresh.kitokuUpdate(king), day == 5);
    }
}

TEST_F(DailyAngelTest, TheLongDeadLeaveTheRegistry)
{
    HumanPtr old = Person("Old", M, 40, 0);
    HumanPtr recent = Person("Rec", M, 40, 0);
    HumanPtr traveller = Person("Trv", M, 40, 0);
    HumanDataTestAccess::hcg(*traveller) = static_cast<uint8_t>(HumanData::Group::Traveler);
    const int32_t now = Info().Today()->Value();
    // A year is 30 days of 16 clock values, 480 in all. A death 481 values ago is just past it and
    // one 480 ago is not.
    old->Profile()->Kill(GameDate(now - 481));
    recent->Profile()->Kill(GameDate(now - 480));
    // Dead as long as the first man, but kept: being a traveller makes the difference.
    traveller->Profile()->Kill(GameDate(now - 481));
    angel->Start();
    angel->Update();
    EXPECT_EQ(WorldData::FindHuman(Id(old)), nullptr);
    EXPECT_NE(WorldData::FindHuman(Id(recent)), nullptr) << "exactly a year: stays";
    EXPECT_NE(WorldData::FindHuman(Id(traveller)), nullptr);
}

// Three babies were born today; their mothers are reported in census order.
TEST_F(DailyAngelTest, EachNewbornsMotherIsReportedUntilADeadMother)
{
    for (bool deadMother : {false, true}) {
        SCOPED_TRACE(deadMother);
        WorldData::Reset();
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
        WorldData::SetCompanys(std::make_shared<CompanyData>());
        SetClock(200, 12);
        std::vector<HumanPtr> mothers;
        for (uint32_t house = 1; house <= 3; ++house) {
            HumanPtr father = Person("Dad" + std::to_string(house), M, 20, 0);
            HumanPtr mother = Person("Mum" + std::to_string(house), F, 20, 0);
            // The -1 moves the birth to today, which is what makes the baby a newborn of this
            // morning.
            HumanPtr baby = Person("Bab" + std::to_string(house), F, 0, house, -1);
            House(house, Id(father), Id(mother), {Id(baby)});
            MarryInto(father, house);
            MarryInto(mother, house);
            // Parents and child all get life to spare, so that no dying member of the family
            // disturbs the reports.
            HumanDataTestAccess::life(*father) = 100;
            HumanDataTestAccess::life(*mother) = 100;
            HumanDataTestAccess::life(*baby) = 100;
            mothers.push_back(mother);
        }
        if (deadMother) {
            // The middle one of three, so the case can show what happens to the living mother who
            // comes after her.
            Kill(mothers[1]);
        }
        engine::GameObject* object = engine::GameObject::Create("DailyAngel");
        DailyAngel* pipeline = object->AddComponent<DailyAngel>();
        pipeline->Start();
        pipeline->Update();
        ASSERT_TRUE(pipeline->ListMessages());
        std::vector<std::string> reported;
        // The reports are recognised by the mother's name within the text, and kept in the order
        // of the queue.
        for (const std::string& message : *pipeline->ListMessages()) {
            for (const HumanPtr& mother : mothers) {
                if (message.find(mother->Name().value_or("?")) != std::string::npos) {
                    reported.push_back(mother->Name().value_or(""));
                }
            }
        }
        if (deadMother) {
            // Mum3 is alive and yet missing: the reports stop at the dead Mum2 instead of passing
            // over her.
            EXPECT_EQ(reported, std::vector<std::string>{"Mum1"}) << "a dead mother ends the reports";
            // The record holds one mother, the last one reported: here the first, and the third
            // when all are alive.
            EXPECT_EQ(Info().TodayBorn()->Who(), Id(mothers[0]));
        } else {
            EXPECT_EQ(reported, (std::vector<std::string>{"Mum1", "Mum2", "Mum3"}));
            EXPECT_EQ(Info().TodayBorn()->Who(), Id(mothers[2])) << "the last mother";
            EXPECT_TRUE(mothers[0]->IsHaveBaby());
        }
    }
}

TEST_F(DailyAngelTest, TenMessagesNeedTenTaps)
{
    angel->Start();
    for (int i = 0; i < 8; ++i) {
        angel->addMessage("line " + std::to_string(i));
    }
    angel->Update(); // greeting + eight + the supplements' lines + closing
    const size_t queued = angel->ListMessages()->size();
    // The eight lines and the closing message make nine; the supplements may add more, so only the
    // lower bound is fixed.
    EXPECT_GE(queued, 9u);
    size_t taps = 0;
    // The limit of 20 taps ends the loop even if the pause does not clear.
    while (angel->PauseFlag() && angel->IndexFunc() == Funcs::CancelQuest && taps < 20) {
        angel->angelOKButtonClick();
        ++taps;
    }
    // With nine lines queued, nine taps each bring up the next line and the tenth ends the pause.
    EXPECT_EQ(taps, queued + 1) << "the first is shown without a tap; the last tap finds nothing left";
    EXPECT_TRUE(angel->ListMessages()->empty());
}

// The player is brought home from a dungeon while the greeting is up: the day change's object
// is made again in the new scene and nobody ages twice.
TEST_F(DailyAngelTest, ARemadeObjectGoesOnWhereTheOldOneStopped)
{
    SetClock(200, 12);
    HumanPtr man = Person("Abe", M, 20, 0);
    HumanDataTestAccess::life(*man) = 100;
    angel->Start();
    angel->Update();
    ASSERT_EQ(angel->IndexFunc(), Funcs::CancelQuest);
    // Read after the census of the first object; a second census would bring it down to 98.
    const int16_t life = man->Life();
    EXPECT_EQ(life, 99) << "one day of life less";
    const size_t queued = angel->ListMessages()->size();
    // Destroying the object in mid-morning stores its progress outside the object, where the next
    // Start finds it.
    angel->OnDestroy(); // the scene changes
    EXPECT_TRUE(DailyAngel::HasProgress());

    engine::GameObject* again = engine::GameObject::Create("DailyAngel");
    DailyAngel* remade = again->AddComponent<DailyAngel>();
    remade->Start();
    // Start has taken the stored progress and cleared it, so it cannot be resumed a second time.
    EXPECT_FALSE(DailyAngel::HasProgress());
    EXPECT_EQ(remade->IndexFunc(), Funcs::CancelQuest);
    EXPECT_TRUE(remade->PauseFlag()) << "the open message is shown again";
    // The open message comes from the stored progress and not from the queue, otherwise one line
    // would be missing here.
    EXPECT_EQ(remade->ListMessages()->size(), queued);
    remade->Update();
    EXPECT_EQ(man->Life(), life) << "no second census";

    // A day change of another day starts afresh.
    remade->OnDestroy();
    // The progress just stored belongs to day 12. On day 13 it is not resumed, and the new object
    // begins with the first phase.
    SetClock(200, 13);
    engine::GameObject* next = engine::GameObject::Create("DailyAngel");
    DailyAngel* tomorrow = next->AddComponent<DailyAngel>();
    tomorrow->Start();
    EXPECT_EQ(tomorrow->IndexFunc(), Funcs::Init);
}

TEST_F(DailyAngelTest, TheClosingMessageAndThePlayersBirthday)
{
    EXPECT_EQ(angel->closingMessage(), Text(SystemText::DailyEndTravelPC)) << "no player";
    SetClock(200, 0);
    HumanPtr pc = Person("Pc", M, 20, 0, -1); // born on day 0
    HumanDataTestAccess::life(*pc) = 100;
    HumanData::SetPlayerId(Id(pc));
    EXPECT_EQ(angel->closingMessage(), Text(SystemText::DailyHangInThereThisYear));
    // One day later the text of the new year gives way to that of an ordinary day.
    SetClock(200, 1);
    EXPECT_EQ(angel->closingMessage(), Text(SystemText::DailyHangInThereToday));
    // Both conditions are set before the next check, which expects the same text as a world
    // without a player.
    HumanDataTestAccess::hcg(*pc) = static_cast<uint8_t>(HumanData::Group::Traveler);
    pc->SetCriticalCondition();
    EXPECT_EQ(angel->closingMessage(), Text(SystemText::DailyEndTravelPC)) << "a critically ill traveller";

    // A birthday in the census greets the player, except on New Year's Day.
    WorldData::Reset();
    WorldData::SetSaveData(std::make_shared<SaveInfo>());
    WorldData::SetCompanys(std::make_shared<CompanyData>());
    SetClock(200, 12);
    HumanPtr born = Person("Pc", M, 20, 0, -1);
    HumanData::SetPlayerId(Id(born));
    // Day 12 of year 179 falls on the same day of the year as the clock's day 12 of year 200,
    // which makes today the birthday.
    born->Profile()->BirthDay()->Set(GameDate(179, 12, Hour::Morning, GameDate::Koku::First).Value(), 0);
    DailyAngel fresh;
    // The census gathers the birthdays that the greeting looks at, so it has to run before it.
    fresh.census(Info().Today()->AddDay(1));
    ASSERT_EQ(fresh.ListBirthday().size(), 1u);
    // Only the beginning is compared, because the rest of the greeting follows the birthday text.
    EXPECT_EQ(fresh.greeting()->substr(0, Text(SystemText::DailyHappyBirthday).size()), Text(SystemText::DailyHappyBirthday));
}

TEST_F(DailyAngelTest, TheFirstNewbornsHouseholdIsSpared)
{
    for (bool withBaby : {true, false}) {
        SCOPED_TRACE(withBaby);
        WorldData::Reset();
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
        WorldData::SetCompanys(std::make_shared<CompanyData>());
        SetClock(200, 12);
        HumanPtr mother = Person("Mum", F, 20, 0);
        HumanDataTestAccess::life(*mother) = 100;
        HumanPtr baby = withBaby ? Person("Bab", F, 0, 1, -1) : nullptr;
        if (baby) {
            HumanDataTestAccess::life(*baby) = 100;
        }
        // Two candidates: at 40 the father is older than the stranger of 30 and would be chosen by
        // age.
        HumanPtr father = Dying("Dad", 40);
        HumanPtr stranger = Dying("Far", 30);
        House(1, Id(father), Id(mother), baby ? std::vector<uint32_t>{Id(baby)} : std::vector<uint32_t>{});
        MarryInto(father, 1);
        MarryInto(mother, 1);
        // The stranger lives in a house of his own, so the protection of the newborn's household
        // does not reach him.
        House(2, Id(stranger));
        MarryInto(stranger, 2);
        DailyAngel fresh;
        fresh.census(Info().Today()->AddDay(1));
        // With the baby the father is passed over and the stranger chosen; without it age decides
        // and the father is taken.
        EXPECT_EQ(fresh.Kitoku(), withBaby ? stranger : father);
    }
}

TEST_F(DailyAngelTest, TheSexWantedForTravellers)
{
    struct Case {
        int women, men;
        ProfileData::SexCode sex;
    };
    // Five against two asks for the rarer sex, and so do three women against two men. Equal
    // numbers, an empty world and five against three, either way round, leave the sex open.
    const Case cases[] = {{5, 2, ProfileData::SexCode::Male}, {2, 5, ProfileData::SexCode::Female},
                          {3, 3, ProfileData::SexCode::Unknown}, {3, 2, ProfileData::SexCode::Male},
                          {5, 3, ProfileData::SexCode::Unknown},
                          {3, 5, ProfileData::SexCode::Unknown}, {0, 0, ProfileData::SexCode::Unknown}};
    for (const Case& c : cases) {
        WorldData::Reset();
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
        WorldData::SetCompanys(std::make_shared<CompanyData>());
        SetClock(200, 10);
        for (int i = 0; i < c.women; ++i) {
            Person("W" + std::to_string(i), F, 20, 0);
        }
        for (int i = 0; i < c.men; ++i) {
            Person("M" + std::to_string(i), M, 20, 0);
        }
        DailyAngel fresh;
        // The numbers of women and men come from the census, so getTravelSex can only be asked
        // after it.
        fresh.census(Info().Today()->AddDay(1));
        EXPECT_EQ(fresh.getTravelSex(), c.sex) << c.women << " women, " << c.men << " men";
    }
}

} // namespace
} // namespace kingdom::daily_angel_test
