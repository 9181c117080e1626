// Tests of the start-of-day pipeline: the phase loop with its pause points, the greeting and save tables, the census's choice of the critically ill, the long dead leaving, and the travellers' sex.
#include "world/calendar/DailyAngel.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "battle/DragonDropCup.h"
#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "core/system/LocalSaveData.h"
#include "core/util/DateTime.h"
#include "core/util/StringExt.h"
#include "economy/QuestData.h"
#include "master/Master.h"
#include "people/family/BloodDataTestTree.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyKnight.h"
#include "society/CompanySchool.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTraveler.h"
#include "testing/MasterRows.h"
#include "testing/RootServicesSpy.h"
#include "ui/framework/TutorialData.h"

namespace kingdom::daily_angel_test {
namespace {

using Hour = GameDate::Hour;
using HumanPtr = std::shared_ptr<HumanData>;
using Funcs = DailyAngel::DailyFuncs;
using Choice = DailyAngel::SaveChoice;

// Each test starts with fresh calendar records, the clock at year 200, day 10, and a DailyAngel
// that has not been started. The tests call Start and Update themselves; the runtime is never
// stepped here, so one Update call stands for one frame and a test decides exactly how far the
// morning gets.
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

    // Days count from zero, so day 10 is the one the greeting prints as 11 and day 29 is the last
    // of the year. The clock lands on the first koku of the morning, the moment at which a day
    // change runs.
    void SetClock(int32_t year, int32_t day)
    {
        Info().Today()->Set(GameDate(year, day, Hour::Morning, GameDate::Koku::First).Value(), 0);
    }

    // A missing text comes back as "?", so two missing texts would compare equal. Tests that
    // depend on what a text contains have to check that separately, as the payday test does with
    // its placeholder.
    static std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or("?"); }

    // A dying citizen: life used up.
    HumanPtr Dying(const std::string& name, uint8_t age, uint32_t family = 0, int32_t daysEarlier = 0)
    {
        // The birth date is worked out by Person from the clock, the age and daysEarlier. Set the
        // clock before making people, since moving it afterwards changes how old they are on that
        // day.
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
    // The list is optional, and emplace gives it a value even though it holds nobody. The later
    // check therefore proves that the value itself was dropped, which an empty list would not
    // satisfy.
    school->ListSwapPlayer().emplace();
    WorldData::Companys()->School = school;
    angel->Start();
    EXPECT_TRUE(WorldData::IsDailyAngel());
    angel->Update();
    // IndexFunc names the phase that runs next, not the one that is waiting. While the ByeBye
    // messages are up it already reads CancelQuest, and the same offset holds for the later waits:
    // NewQuest for the ended-quest alert, Save for the new-quest alert and TutorialGuide for the
    // save alert.
    EXPECT_EQ(angel->IndexFunc(), Funcs::CancelQuest) << "every phase to ByeBye ran";
    EXPECT_FALSE(school->ListSwapPlayer()) << "the friends phase forgot the school's hand-over list";
    EXPECT_TRUE(angel->PauseFlag()) << "the greeting is shown";
    ASSERT_TRUE(angel->ListMessages());
    ASSERT_FALSE(angel->ListMessages()->empty());
    EXPECT_EQ(angel->ListMessages()->back(), Text(SystemText::DailyEndTravelPC)) << "no player";
    // The greeting has already been taken off the queue to be shown, so this counts the lines
    // still to come. That many taps each open another line, and one more tap is needed to close
    // the last.
    const size_t queued = angel->ListMessages()->size(); // the supplements' lines come first

    angel->Update();
    EXPECT_EQ(angel->IndexFunc(), Funcs::CancelQuest) << "paused";
    for (size_t i = 0; i < queued; ++i) {
        angel->angelOKButtonClick();
        EXPECT_TRUE(angel->PauseFlag()) << "a queued line, the closing message last";
    }
    angel->angelOKButtonClick();
    EXPECT_FALSE(angel->PauseFlag()) << "no message left";

    // With no player there are no quests to alert, so the two quest phases pass without a pause
    // and this single Update gets as far as the save. It stops there because a morning without a
    // player asks for the server save.
    angel->Update();
    EXPECT_EQ(angel->IndexFunc(), Funcs::TutorialGuide) << "the server-save alert waits without a player";
    EXPECT_TRUE(angel->PauseFlag());
    angel->serverSaveOKButtonClick();
    EXPECT_FALSE(angel->PauseFlag()) << "without a game-system object the save fails at once and goes on";
    EXPECT_FALSE(angel->WaitSave());
    // The tap cleared the pause but ran no phase by itself. It takes this further Update to run
    // the last phase and lower the world's day-change flag.
    angel->Update();
    EXPECT_FALSE(WorldData::IsDailyAngel()) << "the world resumes";
}

// On the root's stand-in: each message of the morning asks the angel panel with that message, the
// next one after the tap.
TEST_F(DailyAngelTest, AMessageAsksTheAngelPanelWithThatMessage)
{
    HumanData::SetPlayerId(99999);
    testing::RootServicesSpy root;
    angel->Start();
    angel->Update();
    ASSERT_TRUE(angel->PauseFlag());
    ASSERT_TRUE(angel->ShownMessage());
    std::vector<testing::RootServicesSpy::Call> shown = root.Of("AddAngelPanel");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, *angel->ShownMessage());
    ASSERT_TRUE(angel->ListMessages());
    ASSERT_FALSE(angel->ListMessages()->empty());
    // This must be a copy taken before the tap: the tap removes the front line from the queue, and
    // a reference into it would then no longer name this message.
    const std::string next = angel->ListMessages()->front();

    // Calling the recorded callback, not angelOKButtonClick, also proves that the panel was handed
    // a handler that moves the morning on.
    shown[0].callback(); // the tap
    shown = root.Of("AddAngelPanel");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, next);
    // The morning's lines go through the angel panel alone. An alert here would mean that a phase
    // with buttons had been reached too early.
    EXPECT_EQ(root.Count("AddAlertPanel"), 0u);
}

TEST_F(DailyAngelTest, AWaitWithoutProgressIsLoggedOnceWithItsPhaseAndWhatItWaitsFor)
{
    HumanData::SetPlayerId(99999);
    angel->Start();
    angel->Update();
    ASSERT_TRUE(angel->PauseFlag()) << "the greeting is shown (without a UI root no panel opens)";
    const std::string greeting = angel->ShownMessage().value_or("?");
    // The capture starts after the greeting frame, so warnings from the phases that have just run
    // are not counted. It stays open to the end of the test, which is why the later wait is
    // expected to bring the total to two, not one.
    engine::Debug::Capture log;
    // Counting from 1 makes this one Update fewer than the limit, and the call after the loop is
    // the one that reaches it. With a limit of 10, nine frames would stay quiet and the tenth
    // would warn.
    for (int32_t frame = 1; frame < DailyAngel::StallWarnFrames; ++frame) {
        angel->Update();
    }
    EXPECT_EQ(log.Count(engine::Debug::Level::Warning), 0u) << "not yet";
    angel->Update();
    ASSERT_EQ(log.Count(engine::Debug::Level::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Warning, "phase ByeBye")) << log.Entries().back().text;
    // The warning quotes the message being waited for, so the greeting was saved before the wait
    // began. The phase is given as ByeBye, the one that is waiting, although IndexFunc already
    // points past it.
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Warning, "a tap on a message that is not open: \"" + greeting + "\""))
        << log.Entries().back().text;
    // Another full stretch of the limit passes in the same wait. A counter that started over after
    // its warning would log a second one here.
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
    // The Update that enters the save phase made progress, so the count is back at zero and the
    // new wait gets the whole limit to itself.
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
    struct Case {
        int32_t year, day;
        SystemText first;
        std::optional<SystemText> third;
    };
    // The year matters as well as the day: day 20 has a third line in 201 but none in 200. Days 28
    // and 29 have one in the ordinary year 200 too, and day 0 swaps the first line and adds no
    // third.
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
        // The expected text is the opening line, the date line and, where there is one, the day's
        // own line, joined by line breaks. For 200/29 the date line is filled with 200 and 30,
        // since players see days counted from one.
        std::string expected = Text(c.first) + "\n" +
                               StringExt::FormatText(Text(SystemText::DailyMorningDay),
                                                     {std::to_string(c.year), std::to_string(c.day + 1)});
        if (c.third) {
            expected += "\n" + Text(*c.third);
        }
        // No Start and no census is needed: the greeting is built from the clock at the moment of
        // the call, so one DailyAngel can serve all the rows.
        EXPECT_EQ(angel->greeting(), expected) << c.year << "/" << c.day;
    }
}

TEST_F(DailyAngelTest, TheDailySaveTable)
{
    struct Case {
        int32_t year, day;
        bool player, traveller, critical;
        Choice choice;
    };
    // The three rows for day 10 separate the conditions on a day with nothing special about it:
    // being a traveller is not enough for the server alert, being a critically ill traveller is,
    // and so is having no player at all. Day 20 appears in two years because the white night falls
    // in 201 and not in 200.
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
        // The player id outlives a row, so it is cleared first. Otherwise the last row, which
        // wants no player, would still find the one made in the row before it.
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
    struct Case {
        int32_t day;
        bool keeper, critical;
        std::optional<SystemText> notice;
    };
    // Days 3 and 7 are the bazaar days. The other rows take away one condition at a time: a player
    // who keeps no stall, a keeper on day 10, and a critically ill player, who gets neither the
    // stall's notice nor the wheat fields'.
    const Case cases[] = {
        {7, true, false, SystemText::DailyReadyBazaar},  {3, true, false, SystemText::DailyReadyBazaar},
        {7, false, false, std::nullopt},                 {10, true, false, std::nullopt},
        {7, true, true, std::nullopt},                   {20, false, false, SystemText::DailyReadyWheatFarm},
        {20, false, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        // Each row needs a world of its own, or the player, the shop keeper and the illness of the
        // previous row would still count. The clock is set after the reset so that the date
        // belongs to the new world.
        WorldData::Reset();
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
        WorldData::SetCompanys(std::make_shared<CompanyData>());
        SetClock(200, c.day);
        HumanPtr pc = Person("Pc", M, 20, 0);
        // The census takes a day of life from each citizen it ages, and a person with none left
        // may be chosen as critically ill. With 100 the player stays healthy unless the row itself
        // asks for the illness.
        HumanDataTestAccess::life(*pc) = 100;
        HumanData::SetPlayerId(Id(pc));
        if (c.keeper) {
            WorldData::Companys()->Farmers->SetShopManId(ManID(Id(pc)));
        }
        if (c.critical) {
            pc->SetCriticalCondition();
        }
        // This checks the setup before the morning runs: if the keeper were not recognised on a
        // bazaar day, the missing notice below would point at the wrong place.
        EXPECT_EQ(pc->IsShopOwnerEnable(), c.keeper && (c.day == 7 || c.day == 3));
        engine::GameObject* object = engine::GameObject::Create("DailyAngel");
        DailyAngel* pipeline = object->AddComponent<DailyAngel>();
        pipeline->Start();
        pipeline->Update();
        ASSERT_TRUE(pipeline->ListMessages());
        const std::vector<std::string>& queued = *pipeline->ListMessages();
        for (SystemText notice : {SystemText::DailyReadyBazaar, SystemText::DailyReadyWheatFarm}) {
            const bool shown = std::find(queued.begin(), queued.end(), Text(notice)) != queued.end();
            // Both notices are looked for in each row, so showing the wrong one fails as well as
            // showing none. An empty optional equals neither value, which makes a row without a
            // notice expect both to be absent.
            EXPECT_EQ(shown, c.notice == notice) << Text(notice);
        }
    }
}

TEST_F(DailyAngelTest, TheOldestDyingCitizenBecomesCriticallyIll)
{
    SetClock(200, 12);
    HumanPtr first = Dying("One", 40, 0, 5);
    HumanPtr same = Dying("Two", 40, 0, 5);
    HumanPtr young = Dying("Yng", 20);
    // He is the oldest of the four but still has life left. The choice is made among those whose
    // life is used up, so age alone must not win it.
    HumanPtr fit = Person("Fit", M, 60, 0);
    HumanDataTestAccess::life(*fit) = 100;
    angel->census(Info().Today()->AddDay(1));
    EXPECT_EQ(angel->Kitoku(), first) << "equal birth dates keep the first visited";
    // A candidate has to be strictly older to replace the current choice. An equal birth date
    // returns false, which keeps the result independent of how often the same people are offered.
    EXPECT_FALSE(angel->kitokuUpdate(same));
    EXPECT_FALSE(angel->kitokuUpdate(young)) << "a younger one never replaces the choice";
}

TEST_F(DailyAngelTest, NobodyIsChosenBeforeAHoliday)
{
    SetClock(200, 2); // tomorrow, day 3, is a holiday
    Dying("One", 40);
    // The census is given tomorrow's date, and that is the date tested for a holiday. Today is day
    // 2 and an ordinary day, yet the dying citizen is passed over because the illness would run
    // into day 3.
    angel->census(Info().Today()->AddDay(1));
    EXPECT_EQ(angel->Kitoku(), nullptr);
}

TEST_F(DailyAngelTest, TheRulerIsSparedOnFixedDaysAndWithAYoungHeir)
{
    // The king's life is used up on each of these days, so the day alone decides. Day 5 is the
    // control: there he is accepted like any other dying citizen.
    for (int32_t day : {1, 9, 17, 25, 5}) {
        SCOPED_TRACE(day);
        WorldData::Reset();
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
        WorldData::SetCompanys(std::make_shared<CompanyData>());
        SetClock(200, day);
        HumanPtr king = Dying("Kng", 40);
        Crown(king);
        // The choice is remembered inside the DailyAngel, so each day needs a new one. Without it,
        // a king accepted in one round could affect the answer in the next.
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
    // Dates are counted in koku, 16 to a day, so a year of 30 days is 480. Someone dead for 481 is
    // just past the year and is removed, while 480 is still inside it.
    const int32_t now = Info().Today()->Value();
    old->Profile()->Kill(GameDate(now - 481));
    recent->Profile()->Kill(GameDate(now - 480));
    // The traveller has been dead as long as the one who is removed. His group is the single
    // difference, so his staying shows that travellers are exempt.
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
            // The last argument, -1, puts the birth on the clock's own day. With the default of 0
            // the babies would not count as born today and no mother would be reported.
            HumanPtr baby = Person("Bab" + std::to_string(house), F, 0, house, -1);
            House(house, Id(father), Id(mother), {Id(baby)});
            MarryInto(father, house);
            MarryInto(mother, house);
            // The whole household gets plenty of life, so none of them is among the dying and the
            // queue is not mixed with news of an illness in the family.
            HumanDataTestAccess::life(*father) = 100;
            HumanDataTestAccess::life(*mother) = 100;
            HumanDataTestAccess::life(*baby) = 100;
            mothers.push_back(mother);
        }
        if (deadMother) {
            // The middle mother is the one to die, because that tells stopping from skipping: if
            // she were skipped, the third would still be reported.
            Kill(mothers[1]);
        }
        engine::GameObject* object = engine::GameObject::Create("DailyAngel");
        DailyAngel* pipeline = object->AddComponent<DailyAngel>();
        pipeline->Start();
        pipeline->Update();
        ASSERT_TRUE(pipeline->ListMessages());
        std::vector<std::string> reported;
        // The reports are recognised by the mother's name inside the queued text, so the wording
        // is free to change. Names are collected in queue order, which is what the comparisons
        // below check.
        for (const std::string& message : *pipeline->ListMessages()) {
            for (const HumanPtr& mother : mothers) {
                if (message.find(mother->Name().value_or("?")) != std::string::npos) {
                    reported.push_back(mother->Name().value_or(""));
                }
            }
        }
        if (deadMother) {
            EXPECT_EQ(reported, std::vector<std::string>{"Mum1"}) << "a dead mother ends the reports";
            // The day's record has room for one mother and each report overwrites it. Since the
            // reports stop at the dead mother, the first one's entry is what remains.
            EXPECT_EQ(Info().TodayBorn()->Who(), Id(mothers[0]));
        } else {
            // The extra parentheses are needed because the preprocessor splits macro arguments at
            // commas inside braces. The one-name list above has no comma and does without them.
            EXPECT_EQ(reported, (std::vector<std::string>{"Mum1", "Mum2", "Mum3"}));
            EXPECT_EQ(Info().TodayBorn()->Who(), Id(mothers[2])) << "the last mother";
            EXPECT_TRUE(mothers[0]->IsHaveBaby());
        }
    }
}

TEST_F(DailyAngelTest, TenMessagesNeedTenTaps)
{
    angel->Start();
    // These lines are added after Start and before the first Update, so they stand in the queue
    // when the greeting is shown.
    for (int i = 0; i < 8; ++i) {
        angel->addMessage("line " + std::to_string(i));
    }
    angel->Update(); // greeting + eight + the supplements' lines + closing
    const size_t queued = angel->ListMessages()->size();
    // Eight added lines and the closing message make nine at least. The supplements may add lines
    // of their own, so the exact number is read from the queue and not assumed.
    EXPECT_GE(queued, 9u);
    size_t taps = 0;
    // The limit of 20 taps keeps a morning that never stops asking from hanging the test; it would
    // then fail on the comparison below.
    while (angel->PauseFlag() && angel->IndexFunc() == Funcs::CancelQuest && taps < 20) {
        angel->angelOKButtonClick();
        ++taps;
    }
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
    const int16_t life = man->Life();
    EXPECT_EQ(life, 99) << "one day of life less";
    const size_t queued = angel->ListMessages()->size();
    // The hook is called by hand, as the engine would do when the scene goes. It stores the
    // progress outside the object, which is why HasProgress can be asked without an instance.
    angel->OnDestroy(); // the scene changes
    EXPECT_TRUE(DailyAngel::HasProgress());

    engine::GameObject* again = engine::GameObject::Create("DailyAngel");
    DailyAngel* remade = again->AddComponent<DailyAngel>();
    remade->Start();
    // Start consumes the stored progress. If it stayed behind, a later day change on the same day
    // could pick it up a second time.
    EXPECT_FALSE(DailyAngel::HasProgress());
    EXPECT_EQ(remade->IndexFunc(), Funcs::CancelQuest);
    EXPECT_TRUE(remade->PauseFlag()) << "the open message is shown again";
    // The message that was open is shown again from its own record and not taken from the queue,
    // so no line is lost or repeated over the change of scene.
    EXPECT_EQ(remade->ListMessages()->size(), queued);
    remade->Update();
    EXPECT_EQ(man->Life(), life) << "no second census";

    // A day change of another day starts afresh.
    remade->OnDestroy();
    // OnDestroy has just stored progress again, this time for day 12. With the clock on day 13 it
    // no longer matches the day, so Start drops it and begins at Init.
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
    // On day 0 the player is sent off for the year; one day later the same healthy player gets the
    // everyday line.
    EXPECT_EQ(angel->closingMessage(), Text(SystemText::DailyHangInThereThisYear));
    SetClock(200, 1);
    EXPECT_EQ(angel->closingMessage(), Text(SystemText::DailyHangInThereToday));
    // The group is written directly, which leaves out whatever joining a company would otherwise
    // do. Together with the illness it gives the same closing line as having no player.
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
    // The birth is moved to day 12 of year 179, so today's day 12 of year 200 is his 21st
    // birthday. The date Person gave him would not do, as a birth on the clock's own day must not
    // be confused with a birthday in a later year.
    born->Profile()->BirthDay()->Set(GameDate(179, 12, Hour::Morning, GameDate::Koku::First).Value(), 0);
    DailyAngel fresh;
    fresh.census(Info().Today()->AddDay(1));
    ASSERT_EQ(fresh.ListBirthday().size(), 1u);
    // Only the opening of the greeting is compared, because the date line follows it and is
    // covered by the greeting table.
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
        // The father is the older of the two dying, 40 against 30, so without a baby he is the one
        // chosen. When a baby was born today his household is passed over and the choice falls to
        // the stranger in house 2.
        HumanPtr father = Dying("Dad", 40);
        HumanPtr stranger = Dying("Far", 30);
        House(1, Id(father), Id(mother), baby ? std::vector<uint32_t>{Id(baby)} : std::vector<uint32_t>{});
        MarryInto(father, 1);
        MarryInto(mother, 1);
        House(2, Id(stranger));
        MarryInto(stranger, 2);
        DailyAngel fresh;
        fresh.census(Info().Today()->AddDay(1));
        EXPECT_EQ(fresh.Kitoku(), withBaby ? stranger : father);
    }
}

TEST_F(DailyAngelTest, TheSexWantedForTravellers)
{
    struct Case {
        int women, men;
        ProfileData::SexCode sex;
    };
    // The gap between the sexes does not decide by itself: 3 women and 2 men ask for men with a
    // gap of one, while 5 and 3 ask for nobody in particular with a gap of two. In these rows a
    // sex is wanted when it has two adults and the other has more; three are enough, and an empty
    // world has no preference.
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
        // The counts come from the census, so it has to run before getTravelSex is asked. A new
        // DailyAngel for each row keeps the previous row's counts out.
        DailyAngel fresh;
        fresh.census(Info().Today()->AddDay(1));
        EXPECT_EQ(fresh.getTravelSex(), c.sex) << c.women << " women, " << c.men << " men";
    }
}

// ---- The day's branches for the player ----

// Costume items of the resignation tests: the people's licence and an ordinary costume.
constexpr uint32_t PeopleLicenceItem = 5000;
constexpr uint32_t PlainCostumeItem = 6001;

// A day change run to its end: every message tapped, every alert answered with its first button.
void RunDayChange(DailyAngel& pipeline)
{
    pipeline.Start();
    // The flag is raised by Start and lowered when the morning ends. The cap of 300 frames stops a
    // stuck morning from hanging the tests, so callers check the flag afterwards to tell the two
    // ways out apart.
    for (int frame = 0; frame < 300 && WorldData::IsDailyAngel(); ++frame) {
        pipeline.Update();
        // Update may just have ended the morning, may be running without a pause, or may be
        // waiting for a save that no button can hurry. In all three cases there is nothing to tap
        // in this frame.
        if (!WorldData::IsDailyAngel() || !pipeline.PauseFlag() || pipeline.WaitSave()) {
            continue;
        }
        // The index is one past the waiting phase: TutorialGuide means that the save alert is open
        // and NewQuest that the ended-quest alert is. The last branch serves both the day's
        // messages and the new-quest alert, which share one OK handler.
        if (pipeline.IndexFunc() == Funcs::TutorialGuide) {
            pipeline.serverSaveOKButtonClick();
        } else if (pipeline.IndexFunc() == Funcs::NewQuest) {
            pipeline.missionOKButtonClick();
        } else {
            pipeline.angelOKButtonClick();
        }
    }
}

class DailyAngelBranchTest : public DailyAngelTest {
protected:
    void SetUp() override
    {
        DailyAngelTest::SetUp();
        Master::Initialize();
        CostumeData::ResetResource();
        // The two effect values are the ids of the costume rows added below, 10 for men and 11 for
        // women. Their People group is what turns the item into a licence; the plain item points
        // to rows 50 and 51, which name no group.
        testing::AddBagItemRow(PeopleLicenceItem, {{"type", "Costume"},
                                                   {"category", "None"},
                                                   {"name", "Townsfolk Licence"},
                                                   {"effect_value", "10"},
                                                   {"effect_value2", "11"}});
        testing::AddCostumeRow(10, "AdultMale", "People", 64);
        testing::AddCostumeRow(11, "AdultFemale", "People", 64);
        testing::AddCostumeItemRow(PlainCostumeItem, 50, 51);
        testing::AddCostumeRow(50, "AdultMale");
        testing::AddCostumeRow(51, "AdultFemale");
    }

    void TearDown() override
    {
        // The rows added in SetUp sit in tables shared by all tests, so the same two resets run
        // again here to keep the test costumes out of whichever test comes next.
        Master::Initialize();
        CostumeData::ResetResource();
        DailyAngelTest::TearDown();
    }

    // A fresh world of one day: the clock on that day, nobody in it.
    void FreshWorld(int32_t year, int32_t day)
    {
        WorldData::Reset();
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
        WorldData::SetCompanys(std::make_shared<CompanyData>());
        SetClock(year, day);
    }

    HumanPtr Adult(const std::string& name, Sex sex = M)
    {
        HumanPtr man = Person(name, sex, 20, 0);
        // A morning costs one day of life, so 600 keeps these adults far from the dying in any
        // test that runs a single day change.
        HumanDataTestAccess::life(*man) = 600;
        return man;
    }

    HumanPtr Knight(const std::string& name, Sex sex = M)
    {
        HumanPtr man = Adult(name, sex);
        man->SetCompany(HumanData::Group::Knight);
        std::shared_ptr<CompanyKnight>& knights = WorldData::Companys()->Knights;
        // Belonging to the knights is recorded twice, in the person's group and in the company's
        // list, and both are needed for a consistent knight. The list is created for the first one
        // and extended for the next, so calling this again keeps the earlier knights.
        if (!knights->ListKnightsId()) {
            knights->ListKnightsId().emplace();
        }
        knights->ListKnightsId()->emplace_back(ManID(man));
        return man;
    }

    // Six strikers: the strikers' supplement takes nobody who resigned into their ranks.
    void StaffTheStrikers()
    {
        auto& families = WorldData::Companys()->Strikers->ListStrikerId();
        // This replaces the list with an empty one before filling it, so the six made here are the
        // only strikers on it. Call it before adding any other striker that a test needs.
        families.emplace();
        for (int i = 0; i < 6; ++i) {
            HumanPtr striker = Adult("St" + std::to_string(i));
            striker->SetCompany(HumanData::Group::Striker);
            families->emplace_back(striker->ManId(), 0);
        }
    }

    static bool InKnights(const HumanData& man)
    {
        const auto& list = WorldData::Companys()->Knights->ListKnightsId();
        // A list without a value means nobody is a knight, and entries without a value are stepped
        // over before their id is read.
        return list && std::any_of(list->begin(), list->end(), [&man](const std::optional<ManID>& id) { return id && id->Who() == man.ManId(); });
    }

    static void Dress(HumanData& man, uint32_t item)
    {
        man.AddItem(item, 1);
        // A failed ASSERT leaves this helper but not the test that called it. The test would then
        // go on with an undressed person, so look at the first failure reported.
        ASSERT_TRUE(man.SetCostume(item)) << item;
    }

    DailyAngel& Fresh()
    {
        // The game object owns the component, so the reference needs no deleting. Tests that
        // rebuild the world use this one and leave the fixture's own DailyAngel, made before the
        // reset, unstarted.
        return *engine::GameObject::Create("DailyAngel")->AddComponent<DailyAngel>();
    }

    static bool Queued(const DailyAngel& pipeline, const std::string& message)
    {
        const auto& list = pipeline.ListMessages();
        // The whole line has to match. The greeting is no longer in the queue by then, so this
        // finds the lines that are still waiting to be shown.
        return list && std::find(list->begin(), list->end(), message) != list->end();
    }
};

TEST_F(DailyAngelBranchTest, AKnightWithThePeoplesLicenceLeavesAndTheLicenceComesOff)
{
    FreshWorld(200, 10);
    StaffTheStrikers();
    HumanPtr knight = Knight("Kni");
    Dress(*knight, PeopleLicenceItem);
    // The licence is confirmed before the morning runs. If the costume rows were wrong, the
    // failure would show here and not as a knight who mysteriously stayed.
    ASSERT_TRUE(knight->IsCostumeLicence(HumanData::Group::People));
    DailyAngel& pipeline = Fresh();
    pipeline.Start();
    // One Update is enough: the resignations are handled in the phases before the first message,
    // so by the time the greeting waits the knight has already left.
    pipeline.Update();
    EXPECT_FALSE(knight->IsKnight());
    EXPECT_FALSE(InKnights(*knight)) << "left the knights' list";
    EXPECT_EQ(HumanDataTestAccess::hcg(*knight), static_cast<uint8_t>(HumanData::Group::People));
    EXPECT_EQ(knight->CurrentCostumeItemId(), 0u) << "the resignation takes the costume off";
}

TEST_F(DailyAngelBranchTest, AFarmerWithTheNoticeResignsInTheCostumeHeWears)
{
    FreshWorld(200, 10);
    StaffTheStrikers();
    HumanPtr farmer = Adult("Far");
    farmer->SetCompany(HumanData::Group::Farmer);
    // This costume is no licence, so the notice given on the next line is the one reason for the
    // farmer to leave. That also explains why he keeps it on, unlike the knight above.
    Dress(*farmer, PlainCostumeItem);
    farmer->SetIsResignationNotices(true);
    DailyAngel& pipeline = Fresh();
    pipeline.Start();
    pipeline.Update();
    EXPECT_FALSE(farmer->IsFarmer());
    EXPECT_EQ(HumanDataTestAccess::hcg(*farmer), static_cast<uint8_t>(HumanData::Group::People));
    EXPECT_EQ(farmer->CurrentCostumeItemId(), PlainCostumeItem) << "the costume stays";
    // The notice is used up by the resignation. Left standing, it would make him resign again from
    // the next company he joins.
    EXPECT_FALSE(farmer->IsResignationNotices());
}

TEST_F(DailyAngelBranchTest, ThePlayerWhoResignsByLicenceIsToldTheCostumesName)
{
    FreshWorld(200, 10);
    HumanPtr pc = Knight("Pc");
    HumanData::SetPlayerId(Id(pc));
    Dress(*pc, PeopleLicenceItem);
    DailyAngel& pipeline = Fresh();
    pipeline.Start();
    pipeline.Update();
    EXPECT_FALSE(pc->IsKnight());
    // The name comes from the item's row in the master table, added in SetUp. The line is built
    // with the same text and format as the game's, so it fails if another item's name is put in.
    EXPECT_TRUE(Queued(pipeline, StringExt::FormatText(Text(SystemText::DailyResignation), {"Townsfolk Licence"})));
}

TEST_F(DailyAngelBranchTest, AStrikerAndTheCupsWinnerStayButTheNoticeIsCleared)
{
    FreshWorld(201, 18); // a dragon-cup year, after the final
    HumanPtr striker = Adult("Str");
    striker->SetCompany(HumanData::Group::Striker);
    striker->SetIsResignationNotices(true);
    HumanPtr champion = Knight("Cha");
    champion->SetIsResignationNotices(true);
    // The final of day 17 was won by the knight.
    std::vector<DragonDropCup::tournamentSchedule>& matches = WorldData::Companys()->DDCup->Schedules();
    auto final = std::find_if(matches.begin(), matches.end(),
                              [](const auto& m) { return m.curGame == DragonDropCup::Index::FinalMatch; });
    if (final == matches.end()) {
        // Inserting may move the vector's storage and invalidate the old iterator, so the one
        // returned by insert is used from here on. When the schedule already has a final, that
        // entry is changed in place.
        final = matches.insert(matches.end(), DragonDropCup::tournamentSchedule{});
        final->curGame = DragonDropCup::Index::FinalMatch;
        final->day = 17;
    }
    final->left = ManID(champion);
    final->win = ManID(champion);
    // The rule that keeps him is checked by itself first. It depends on the clock as well as on
    // the match, which is why the day and year were set before the schedule was filled.
    ASSERT_TRUE(WorldData::Companys()->DDCup->IsDisableCostumePeople(champion.get()));
    DailyAngel& pipeline = Fresh();
    pipeline.Start();
    pipeline.Update();
    EXPECT_TRUE(striker->IsStriker());
    EXPECT_FALSE(striker->IsResignationNotices());
    EXPECT_TRUE(champion->IsKnight()) << "the cup holds on to its winner";
    EXPECT_TRUE(InKnights(*champion));
    // Staying does not keep the notice alive. It is cleared for those who were held back too, so
    // the champion has to hand it in again once the cup lets him go.
    EXPECT_FALSE(champion->IsResignationNotices());
}

TEST_F(DailyAngelBranchTest, ThePaydayLines)
{
    struct Case {
        int32_t day, payment;
        std::optional<SystemText> line;
    };
    // Each payday has a text of its own. The last two rows leave one condition unmet each: day 19
    // with nothing earned, and 2500 in gold on day 10, which is not a payday.
    const Case cases[] = {
        {19, 2500, SystemText::DailyFightGold}, {27, 2500, SystemText::DailyWorkGold},
        {28, 2500, SystemText::DailyAllJobGold}, {19, 0, std::nullopt}, {10, 2500, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> expected =
            c.line ? std::optional<std::string>(StringExt::FormatText(Text(*c.line), {"2500"})) : std::nullopt;
        EXPECT_EQ(DailyAngel::paymentMessage(c.day, c.payment), expected) << c.day << " " << c.payment;
    }
    // Both sides above are formatted from the same text, so they would still agree if the
    // placeholder were gone and no amount appeared. This check rules that out.
    ASSERT_NE(Text(SystemText::DailyFightGold).find("{0}"), std::string::npos) << "the gold is shown";
}

TEST_F(DailyAngelBranchTest, NewYearsDaySendsOneUsageEvent)
{
    for (int32_t day : {0, 1}) {
        SCOPED_TRACE(day);
        FreshWorld(200, day);
        HumanPtr pc = Adult("Pc");
        HumanData::SetPlayerId(Id(pc));
        // The capture is opened before the pipeline is made, so it covers the whole day change.
        // The event is recognised by its log entry, and day 1 shows that an ordinary morning sends
        // none.
        engine::Debug::Capture log;
        DailyAngel& pipeline = Fresh();
        RunDayChange(pipeline);
        ASSERT_FALSE(WorldData::IsDailyAngel());
        const auto entries = log.Entries();
        const auto sent = std::count_if(entries.begin(), entries.end(), [](const engine::Debug::Entry& e) {
            return e.text.find("\"kpi.php\"") != std::string::npos;
        });
        EXPECT_EQ(sent, day == 0 ? 1 : 0);
    }
}

TEST_F(DailyAngelBranchTest, WithTheDailyServerSaveOffOnlyACriticalTravellerIsAskedToSaveOnTheServer)
{
    engine::GameObject* holder = engine::GameObject::Create("GameSystem");
    holder->AddComponent<FileSystem>();
    GameSystem* gs = holder->AddComponent<GameSystem>();
    ASSERT_TRUE(gs->SaveDataInfo());
    // With a game-system object present, this setting takes part in the choice. Day 3 is a holiday
    // and gives the server alert in the table without such an object; here it falls back to the
    // local save.
    gs->SaveDataInfo()->SetDailyServerSaveFlag(false);
    struct Case {
        int32_t day;
        bool traveller, critical;
        Choice choice;
    };
    const Case cases[] = {
        {3, false, false, Choice::Local},
        {10, true, true, Choice::ServerAlert},
        {3, true, false, Choice::Local},
    };
    for (const Case& c : cases) {
        FreshWorld(200, c.day);
        HumanPtr pc = Adult("Pc");
        HumanData::SetPlayerId(Id(pc));
        if (c.traveller) {
            HumanDataTestAccess::hcg(*pc) = static_cast<uint8_t>(HumanData::Group::Traveler);
        }
        if (c.critical) {
            pc->SetCriticalCondition();
        }
        EXPECT_EQ(DailyAngel::dailySaveChoice(), c.choice) << c.day << " " << c.traveller << c.critical;
    }
    // Other tests rely on there being no game-system object, since a save then ends at once. The
    // object made here is therefore removed at the end.
    engine::Destroy(holder);
}

// The white night of a dragon-cup year tops the boost up by an hour and sends the beast round.
TEST_F(DailyAngelBranchTest, TheWhiteNightBringsAnHourOfBoostAndTheBeast)
{
    // Both years are run on day 20, so the year is the only difference. In 200 the same day brings
    // neither the boost nor the beast.
    for (int32_t year : {201, 200}) {
        SCOPED_TRACE(year);
        FreshWorld(year, 20);
        HumanPtr pc = Adult("Pc");
        HumanData::SetPlayerId(Id(pc));
        DailyAngel& pipeline = Fresh();
        RunDayChange(pipeline);
        ASSERT_FALSE(WorldData::IsDailyAngel());
        const bool white = year == 201;
        const std::optional<DateTime> end = WorldData::BoostLimitDate();
        const double left = end ? (*end - GameSystem::CorrectedNow()).TotalSeconds() : 0.0;
        // Real time passes while the morning runs, so an hour is never found exactly; up to ten
        // seconds may be gone. No end date counts as 0 seconds left, which is outside the window,
        // as year 200 expects.
        EXPECT_EQ(left > 3590.0 && left <= 3600.0, white) << left;
        EXPECT_EQ(Info().BeastData() != nullptr, white);
    }
}

// The day's guides for the player, from a guide table that has a row for every guide asked.
class DailyAngelGuideTest : public DailyAngelBranchTest {
protected:
    void SetUp() override
    {
        DailyAngelBranchTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "kingdom-guides-XXXXXX").string();
        // mkdtemp writes the unique name into the string it is given, so pattern holds the real
        // folder only after this call. A folder for each run keeps tests running side by side from
        // overwriting each other's table.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "Text");
        std::ofstream rows(root / "Text" / "TutorialData.txt");
        rows << "{";
        const char* separator = "";
        // The rows cover ids 60 to 93 without a gap. The separator is empty before the first row
        // and a comma afterwards, which keeps the table valid JSON with no trailing comma.
        for (int32_t id = 60; id <= 93; ++id) {
            rows << separator << "\"" << id << "\": {\"single\": \"1\"}";
            separator = ", ";
        }
        rows << "}";
        // Closing writes out what is still buffered. The file has to be complete before the
        // resource root points at it and something reads it.
        rows.close();
        engine::Resources::SetRoot(root.string());
        resources = engine::GameObject::Create("Resources")->AddComponent<ResourceLoad>();
    }

    void TearDown() override
    {
        engine::Resources::SetRoot("");
        // Texts looked up while the root was the temporary folder may be cached, and that folder
        // lacks the system texts. Clearing the cache keeps those results from reaching later
        // tests.
        SystemTextExt::ClearCache();
        std::error_code ec;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test or skip the base class's clean-up below.
        std::filesystem::remove_all(root, ec);
        DailyAngelBranchTest::TearDown();
    }

    // The guides the day change raised, in order.
    std::vector<TutorialData::ID> Guides()
    {
        DailyAngel& pipeline = Fresh();
        RunDayChange(pipeline);
        // This has to be EXPECT, because a fatal ASSERT returns without a value and cannot be used
        // in a function that returns one.
        EXPECT_FALSE(WorldData::IsDailyAngel());
        return WorldData::TutorialInfo() ? WorldData::TutorialInfo()->Finished() : std::vector<TutorialData::ID>{};
    }

    std::filesystem::path root;
    ResourceLoad* resources = nullptr;
};

using ID = TutorialData::ID;

TEST_F(DailyAngelGuideTest, PaydayAndTheFirstDayOfTheYearByTheGroup)
{
    FreshWorld(200, 28);
    HumanPtr knight = Knight("Pc");
    HumanData::SetPlayerId(Id(knight));
    // The whole list is compared, so an extra guide or another order fails too. Day 28 gives the
    // knight the payday guide first and then his group's own.
    EXPECT_EQ(Guides(), (std::vector<ID>{ID::Saraly, ID::EndKnight}));

    FreshWorld(200, 1);
    HumanPtr farmer = Adult("Pc");
    farmer->SetCompany(HumanData::Group::Farmer);
    HumanData::SetPlayerId(Id(farmer));
    EXPECT_EQ(Guides(), std::vector<ID>{ID::OpenFarm});
}

// A knight who had a baby today hears of the baby, not of the knights' tournament.
TEST_F(DailyAngelGuideTest, ABabyComesBeforeTheDaysGuide)
{
    FreshWorld(200, 4);
    HumanPtr father = Adult("Dad");
    HumanPtr mother = Knight("Mum", F);
    HumanPtr baby = Person("Bab", F, 0, 1, -1);
    HumanDataTestAccess::life(*baby) = 600;
    House(1, Id(father), Id(mother), {Id(baby)});
    MarryInto(father, 1);
    MarryInto(mother, 1);
    HumanData::SetPlayerId(Id(mother));
    // The mother is the player and a knight on day 4, so two guides would fit. The list holds one,
    // which shows that the baby's guide replaces the day's and is not merely put before it.
    EXPECT_EQ(Guides(), std::vector<ID>{ID::HaveBaby});
    EXPECT_TRUE(mother->IsKnight());
}

TEST_F(DailyAngelGuideTest, ATravellerWithFiveDaysLeft)
{
    FreshWorld(200, 10);
    HumanPtr pc = Adult("Pc");
    HumanDataTestAccess::hcg(*pc) = static_cast<uint8_t>(HumanData::Group::Traveler);
    HumanData::SetPlayerId(Id(pc));
    // The morning counts the stay down to five days.
    WorldData::Companys()->Traveler->LeftTravel().emplace_back(ManID(pc), 6);
    const std::vector<ID> guides = Guides();
    // The stay was entered as 6 and the morning takes one day off. Checking the countdown by
    // itself tells a wrong count from a guide that failed to appear.
    ASSERT_EQ(WorldData::Companys()->Traveler->LeftDayTravelerPC(), 5);
    EXPECT_EQ(guides, std::vector<ID>{ID::TravelLeft5});
}

// The player's quests of the day: one runs out and one is on offer.
class DailyAngelQuestTest : public DailyAngelBranchTest {
protected:
    void SetUp() override
    {
        DailyAngelBranchTest::SetUp();
        QuestData::ResetClassState();
        FreshWorld(200, 10);
        pc = Adult("Pc");
        HumanData::SetPlayerId(Id(pc));
        AddQuest(Ending, {{"limit_days", "1"}});
        // The quest must be running before the morning so that its limit of one day can be
        // reached. The second quest is added afterwards and not begun, which leaves it for the
        // morning to offer.
        ASSERT_TRUE(pc->BeginQuest(Ending, nullptr));
        AddQuest(Beginning, {});
    }

    void TearDown() override
    {
        QuestData::ResetClassState();
        DailyAngelBranchTest::TearDown();
    }

    static void AddQuest(uint32_t id, engine::JsonValue fields)
    {
        // The fields arrive by value, so the caller's row is not changed. What a test passes in,
        // such as the day limit, is kept unless it uses one of the keys filled in here, which are
        // overwritten.
        fields["quest_id"] = std::to_string(id);
        fields["owner"] = "Unknown";
        fields["title"] = "Quest " + std::to_string(id);
        fields["message"] = "Done " + std::to_string(id);
        fields["reward_type1"] = "Gold";
        fields["reward_count1"] = "100";
        Master::AddQuestRecord(testing::ReadRow<MasterQuest>(fields));
    }

    bool Current(uint32_t id) { return pc->Quests() && pc->Quests()->FindCurrent(id) != nullptr; }

    static constexpr uint32_t Ending = 50;
    static constexpr uint32_t Beginning = 51;
    HumanPtr pc;
};

TEST_F(DailyAngelQuestTest, AnEndedQuestAndANewOneAreAlertedInTurnBeforeTheSave)
{
    DailyAngel& pipeline = Fresh();
    pipeline.Start();
    pipeline.Update();
    while (pipeline.IndexFunc() == Funcs::CancelQuest && pipeline.PauseFlag()) {
        pipeline.angelOKButtonClick(); // the day's messages
    }
    pipeline.Update();
    ASSERT_EQ(pipeline.IndexFunc(), Funcs::NewQuest) << "the quest alert waits";
    EXPECT_TRUE(pipeline.PauseFlag());
    // WaitingFor describes the open alert by its handlers and text. Checking both makes sure that
    // this is the ended-quest alert with its count of one, and not another pause with the same
    // index.
    EXPECT_NE(pipeline.WaitingFor().find("missionOKButtonClick, missionListButtonClick"), std::string::npos) << pipeline.WaitingFor();
    EXPECT_NE(pipeline.WaitingFor().find(StringExt::FormatText(Text(SystemText::DailyEndMission), {"1"})), std::string::npos)
        << pipeline.WaitingFor();

    // The list is looked at: the alert stays and the pipeline waits for OK.
    pipeline.missionListButtonClick();
    pipeline.missionListClosed();
    // This Update shows that closing the list does not release the pause. The ended quest is still
    // current, because looking at it is not the same as giving it up.
    pipeline.Update();
    EXPECT_EQ(pipeline.IndexFunc(), Funcs::NewQuest);
    EXPECT_TRUE(pipeline.PauseFlag());
    EXPECT_TRUE(Current(Ending));

    pipeline.missionOKButtonClick();
    EXPECT_FALSE(Current(Ending)) << "OK gives up the day's ended quests";
    EXPECT_FALSE(pipeline.PauseFlag());
    pipeline.Update();
    ASSERT_EQ(pipeline.IndexFunc(), Funcs::Save) << "the new-quest alert waits";
    EXPECT_TRUE(pipeline.PauseFlag());
    EXPECT_TRUE(Current(Beginning));
    // The given-up quest is offered again with the new one: the alert counts what began.
    const size_t begun = pc->Quests()->ListCurrent() ? pc->Quests()->ListCurrent()->size() : 0;
    // The number is taken from the player's quests and not fixed at one, so the test holds whether
    // or not the given-up quest was taken on again.
    EXPECT_GE(begun, 1u);
    EXPECT_NE(pipeline.WaitingFor().find(StringExt::FormatText(Text(SystemText::DailyBegMission), {std::to_string(begun)})),
              std::string::npos)
        << pipeline.WaitingFor();
    // This alert's OK goes to angelOKButtonClick, unlike the ended-quest alert's
    // missionOKButtonClick. Answering it with the wrong handler is an easy mistake when writing a
    // new test.
    EXPECT_NE(pipeline.WaitingFor().find("angelOKButtonClick, missionListButtonClick"), std::string::npos) << pipeline.WaitingFor();

    pipeline.angelOKButtonClick();
    EXPECT_FALSE(pipeline.PauseFlag());
    // One Update runs the save and what follows it. No tap is needed because this player, healthy
    // and at home on an ordinary day, gets the local save and not the server alert.
    pipeline.Update();
    EXPECT_FALSE(WorldData::IsDailyAngel()) << "on to the save (without a game-system object it ends at once) and the day's end";
}

// On the root's stand-in: the quest phase asks one alert with the day's count and its two buttons in
// their order, each calling its handler by name on the pipeline's object.
TEST_F(DailyAngelQuestTest, TheQuestPhaseAsksAnAlertWithItsButtonsInTheirOrder)
{
    testing::RootServicesSpy root;
    DailyAngel& pipeline = Fresh();
    pipeline.Start();
    pipeline.Update();
    while (pipeline.IndexFunc() == Funcs::CancelQuest && pipeline.PauseFlag()) {
        pipeline.angelOKButtonClick();
    }
    pipeline.Update();
    ASSERT_EQ(pipeline.IndexFunc(), Funcs::NewQuest);
    const std::vector<testing::RootServicesSpy::Call> alerts = root.Of("AddAlertPanel");
    // The day's messages were asked through the angel panel and do not count here, so exactly one
    // alert means that the quest phase asked once and nothing before it did.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].number, static_cast<int32_t>(RootServices::AlertType::Normal));
    EXPECT_NE(alerts[0].text.find(StringExt::FormatText(Text(SystemText::DailyEndMission), {"1"})), std::string::npos)
        << alerts[0].text;
    // The size is asserted before the buttons are indexed, as reading past the end would be
    // undefined. The order matters because answering an alert with its first button has to mean
    // OK.
    ASSERT_EQ(alerts[0].buttons.size(), 2u);
    EXPECT_EQ(alerts[0].buttons[0].ButtonText, Text(SystemText::OK));
    EXPECT_EQ(alerts[0].buttons[0].MethodName, std::optional<std::string>("missionOKButtonClick"));
    EXPECT_EQ(alerts[0].buttons[1].ButtonText, Text(SystemText::ButtonList));
    EXPECT_EQ(alerts[0].buttons[1].MethodName, std::optional<std::string>("missionListButtonClick"));
    for (const AlertButton& button : alerts[0].buttons) {
        // A button names its handler as text and the object to call it on. Both must be right for
        // a tap to reach this pipeline and not another DailyAngel, such as the fixture's.
        EXPECT_EQ(button.MethodObject.Get(), &pipeline.GetGameObject());
        EXPECT_FALSE(button.IsClose);
        EXPECT_EQ(button.ButtonImage, AtlasImage::button_foot_green);
    }
}

} // namespace
} // namespace kingdom::daily_angel_test
