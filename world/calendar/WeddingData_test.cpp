// Tests of the wedding calendar: wedding days, booking and cancelling, the daily clean-up, the free-day list and "ws_wedding".
#include "world/calendar/WeddingData.h"

#include <gtest/gtest.h>

#include "core/resources/ResourceLoad.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "talk/TelopData.h"
#include "testing/RecordFileFixture.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom::wedding_data_test {
namespace {

using Sex = ProfileData::SexCode;
using Bytes = std::vector<uint8_t>;

// Every test starts on year 200, day 2, with fresh calendar records. Day 2 revises to wedding day
// 3 and a first booking takes the one after it, so bookings run 5, 6, 7, 8 and so on; the expected
// dates below rest on that.
class WeddingDataTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        testing::WorldFixture::SetUp();
        WorldData::resetCalendarRecords();
        SetToday(200, 2);
    }
    void TearDown() override
    {
        // The calendar goes before the base fixture tears the world down, the reverse of SetUp().
        WorldData::resetCalendarRecords();
        testing::WorldFixture::TearDown();
    }

    // Moves the date only. Tests that want the daily clean-up call CleanupOldWedding() themselves
    // afterwards, so a past booking can still be listed.
    void SetToday(int32_t year, int32_t day)
    {
        Info().Today()->Set(GameDate(year, day, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    }

    // Looked up on each call, so no reference is held across resetCalendarRecords().
    WeddingData& Calendar() { return *WorldData::WeddingSchedules(); }

    // An engaged couple: each holds a Fiance relation toward the other.
    std::pair<std::shared_ptr<HumanData>, std::shared_ptr<HumanData>> Couple(const std::string& name)
    {
        // The M and F suffixes give the partners distinct names; the ticker test searches for
        // "EF", the bride of couple E.
        auto man = AddCitizen(name + "M", 0, 30 * 20, Sex::Male);
        auto woman = AddCitizen(name + "F", 0, 30 * 20, Sex::Female);
        Engage(*man, *woman);
        return {man, woman};
    }

    // The relation is stored once per side, so both lists are written. Each list handed over holds
    // just this one entry.
    static void Engage(HumanData& a, HumanData& b)
    {
        FriendInfo ab(b.ManId());
        ab.setRank(FriendRank::Fiance);
        FriendInfo ba(a.ManId());
        ba.setRank(FriendRank::Fiance);
        AnimalDataTestAccess::SetFriends(a, std::vector<FriendInfo>{ab});
        AnimalDataTestAccess::SetFriends(b, std::vector<FriendInfo>{ba});
    }

    // One direction only: a's rank toward b says nothing about b's toward a. Unknown stands for
    // both a missing list and a missing entry, so a test that expects OldLover also proves the
    // entry was kept.
    static FriendRank RankToward(const HumanData& a, const HumanData& b)
    {
        for (const FriendInfo& info : a.ListFriends().value_or(std::vector<FriendInfo>{})) {
            if (info.Who() == b.ManId()) {
                return info.Rank();
            }
        }
        return FriendRank::Unknown;
    }

    // Year first, then the 0-based day, in list order, so comparing the result checks the order of
    // the bookings as well as their dates. Entries must not be null; blank bookings are fine, as
    // they keep their date.
    static std::vector<std::pair<int32_t, int32_t>> Dates(const WeddingData::InfoList& list)
    {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const auto& info : list) {
            out.emplace_back(info->Year(), info->Day());
        }
        return out;
    }
};

TEST_F(WeddingDataTest, RevisingMovesOntoTheNextWeddingDayAndPastTheLastIntoTheNextYear)
{
    struct Case {
        int32_t day, year, day2;
    };
    // A wedding day stays put (3, 27), a day in a gap moves up (9 to 11), and anything past 27
    // becomes day 3 of the next year. Day -1 is accepted and lands on 3.
    const Case cases[] = {{-1, 200, 3}, {0, 200, 3}, {3, 200, 3}, {4, 200, 5}, {9, 200, 11}, {17, 200, 20},
                          {24, 200, 27}, {27, 200, 27}, {28, 201, 3}, {29, 201, 3}};
    for (const Case& c : cases) {
        const WeddingData::MarryDay date(200, c.day);
        EXPECT_EQ(date.Year(), c.year) << "day " << c.day;
        EXPECT_EQ(date.Day(), c.day2) << "day " << c.day;
    }
    EXPECT_EQ(WeddingData::MarryDay::CountWeddingDays, 14);

    WeddingData::MarryDay walk(200, 0);
    std::vector<int32_t> days;
    // Each day is recorded before stepping, so 15 rounds give the fourteen days of year 200 and
    // then day 3 of 201. The last step leaves the walk on day 5 of 201.
    for (int i = 0; i < 15; ++i) {
        days.push_back(walk.Day());
        walk.Next();
    }
    EXPECT_EQ(days, (std::vector<int32_t>{3, 5, 6, 7, 8, 11, 13, 14, 15, 16, 20, 22, 23, 27, 3}));
    EXPECT_EQ(walk.Year(), 201);
}

TEST_F(WeddingDataTest, DateTestsTreatTodayAsFutureAndNeverSeeTomorrowAcrossTheYearEnd)
{
    SetToday(200, 5);
    WeddingData::MarryDay today(200, 5);
    EXPECT_TRUE(today.IsToday());
    EXPECT_TRUE(today.IsFuture());
    EXPECT_FALSE(today.IsTomorrow());
    WeddingData::MarryDay yesterday(200, 3);
    EXPECT_FALSE(yesterday.IsFuture());
    EXPECT_TRUE(WeddingData::MarryDay(200, 6).IsTomorrow());
    // The constructor revises day 29 of 199 to day 3 of 200, so this comparison is decided by the
    // day within one year, not by the year.
    EXPECT_TRUE(WeddingData::MarryDay(199, 29).IsBefore(today));

    SetToday(200, 29);
    const WeddingData::MarryDay newYear(201, 0); // revised to day 3 of 201
    EXPECT_TRUE(newYear.IsFuture());
    EXPECT_FALSE(newYear.IsTomorrow());
    WeddingData::MarryDay firstDay(0, 0);
    // ChangeDate() skips revision, which is how the date can sit on day 0 of 201; the constructor
    // would have moved it to day 3.
    firstDay.ChangeDate(201, 0);
    EXPECT_FALSE(firstDay.IsTomorrow()) << "day 0 of the next year is not 'tomorrow' of day 29";
}

TEST_F(WeddingDataTest, FirstBookingGoesOnTheSecondWeddingDayCountedFromToday)
{
    struct Case {
        int32_t today, year, day;
    };
    // Today is revised onto a wedding day and the booking takes the next one. Today 4 gives 5,
    // then 6; today 27 stays 27, then 201/3; today 28 already revises to 201/3, so the booking
    // falls on 201/5.
    const Case cases[] = {{0, 200, 5}, {2, 200, 5}, {3, 200, 5}, {4, 200, 6}, {16, 200, 20},
                          {23, 200, 27}, {27, 201, 3}, {28, 201, 5}, {29, 201, 5}};
    for (const Case& c : cases) {
        // Without the reset, each booking would follow the one of the previous case instead of
        // being counted from today.
        WorldData::resetCalendarRecords();
        SetToday(200, c.today);
        auto [man, woman] = Couple("T" + std::to_string(c.today));
        auto info = Calendar().SetWedding(man.get(), woman.get());
        ASSERT_NE(info, nullptr) << "today " << c.today;
        EXPECT_EQ(info->Year(), c.year) << "today " << c.today;
        EXPECT_EQ(info->Day(), c.day) << "today " << c.today;
        EXPECT_FALSE(info->IsToday());
    }
}

TEST_F(WeddingDataTest, BookingsFollowEachOtherAndTheManIsTheGroom)
{
    auto [a, b] = Couple("A");
    auto [c, d] = Couple("C");
    // A new calendar starts out marked changed, so the mark is cleared first; otherwise the check
    // after the booking would prove nothing.
    Calendar().SetIsChanged(false);
    auto first = Calendar().SetWedding(b.get(), a.get());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Calendar().IsChanged());
    EXPECT_EQ(first->Male(), a) << "the man is the groom whichever side he is given on";
    EXPECT_EQ(first->Female(), b);
    auto second = Calendar().SetWedding(c.get(), d.get());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Male(), c);
    EXPECT_EQ(Dates(Calendar().Bookings()), (std::vector<std::pair<int32_t, int32_t>>{{200, 5}, {200, 6}}));

    // A citizen is in one booking at most; null partners book nothing.
    auto e = AddCitizen("E", 0, 30 * 20, Sex::Female);
    // One booked partner is enough for a refusal, on either side: here the groom a, next the bride
    // d, while e is free both times.
    EXPECT_EQ(Calendar().SetWedding(a.get(), e.get()), nullptr);
    EXPECT_EQ(Calendar().SetWedding(e.get(), d.get()), nullptr);
    EXPECT_EQ(Calendar().SetWedding(nullptr, e.get()), nullptr);
    EXPECT_EQ(Calendar().Bookings().size(), 2u);

    EXPECT_EQ(Calendar().Find(a.get()), first);
    EXPECT_EQ(Calendar().Find(d.get()), second);
    EXPECT_EQ(Calendar().Find(e.get()), nullptr);
    EXPECT_EQ(Calendar().Find(nullptr), nullptr);
    EXPECT_EQ(Calendar().TestMarryDay(200, 6), second);
    EXPECT_EQ(Calendar().TestMarryDay(200, 7), nullptr);
    // The text counts days from 1, so stored day 5 reads as Day 6.
    EXPECT_EQ(first->StrDate(), "Year 200, Day 6");
}

TEST_F(WeddingDataTest, MoreThanTwentyTwoBookingsRefuseNonPlayerPairsButNotThePlayer)
{
    // The limit is tested against the bookings already held: the 23rd pair meets 22 and is
    // accepted, the next meets 23 and is refused.
    for (int i = 0; i < 23; ++i) {
        auto [m, f] = Couple("N" + std::to_string(i));
        ASSERT_NE(Calendar().SetWedding(m.get(), f.get()), nullptr) << "booking " << i;
    }
    auto [m, f] = Couple("Late");
    EXPECT_EQ(Calendar().SetWedding(m.get(), f.get()), nullptr);

    // The same pair is now accepted with only the player id changed, so one partner being the
    // player lifts the limit, and the earlier refusal left neither of them booked.
    HumanData::SetPlayerId(f->ManId());
    auto booked = Calendar().SetWedding(m.get(), f.get());
    ASSERT_NE(booked, nullptr);
    EXPECT_EQ(Calendar().Bookings().size(), 24u);
    // Thirteen wedding days are left in year 200 from day 5 on; the 24th booking is the eleventh
    // wedding day of year 201.
    EXPECT_EQ(booked->Year(), 201);
    EXPECT_EQ(booked->Day(), 20);
}

TEST_F(WeddingDataTest, TodayTomorrowAndNearFindTheirBookings)
{
    auto [a, b] = Couple("A");
    auto [c, d] = Couple("C");
    auto first = Calendar().SetWedding(a.get(), b.get());   // day 5
    auto second = Calendar().SetWedding(c.get(), d.get());  // day 6
    // Today is day 2, and neither day 2 nor day 3 holds a booking. Near() has no such bound and
    // finds day 5.
    EXPECT_EQ(Calendar().Today(), nullptr);
    EXPECT_EQ(Calendar().Tomorrow(), nullptr);
    EXPECT_EQ(Calendar().Near(), first);

    SetToday(200, 4);
    EXPECT_EQ(Calendar().Tomorrow(), first);
    EXPECT_TRUE(a->IsTomorrowWedding());
    EXPECT_TRUE(b->IsTomorrowWedding());
    EXPECT_FALSE(c->IsTomorrowWedding());
    EXPECT_FALSE(a->IsTodayWedding());

    SetToday(200, 5);
    EXPECT_EQ(Calendar().Today(), first);
    EXPECT_EQ(Calendar().Tomorrow(), second);
    EXPECT_TRUE(a->IsTodayWedding());
    EXPECT_TRUE(d->IsTomorrowWedding());

    // No clean-up has run, so the day-5 booking is still first in the list; Near() has to skip it
    // as past.
    SetToday(200, 6);
    EXPECT_EQ(Calendar().Near(), second);
    EXPECT_FALSE(a->IsTodayWedding());
    EXPECT_TRUE(c->IsTodayWedding());
}

TEST_F(WeddingDataTest, TomorrowNeverReachesAcrossTheYearEnd)
{
    // Day 27 is the last wedding day and is never booked for today itself, so the wedding goes to
    // day 3 of 201.
    SetToday(200, 27);
    auto [a, b] = Couple("A");
    auto booked = Calendar().SetWedding(a.get(), b.get());
    ASSERT_NE(booked, nullptr);
    EXPECT_EQ(booked->Year(), 201);
    EXPECT_EQ(booked->Day(), 3);
    for (int32_t day : {28, 29}) {
        SetToday(200, day);
        EXPECT_EQ(Calendar().Tomorrow(), nullptr) << "day " << day;
        EXPECT_FALSE(a->IsTomorrowWedding());
    }
    // Only now do the years match and the days differ by one, which is what Tomorrow() requires.
    SetToday(201, 2);
    EXPECT_EQ(Calendar().Tomorrow(), booked);
}

TEST_F(WeddingDataTest, CancellingBlanksTheBookingAndTheCleanUpMovesTheLaterOnesForward)
{
    auto [a, b] = Couple("A");
    auto [c, d] = Couple("C");
    auto [e, f] = Couple("E");
    auto [g, h] = Couple("G");
    Calendar().SetWedding(a.get(), b.get()); // 5
    Calendar().SetWedding(c.get(), d.get()); // 6
    Calendar().SetWedding(e.get(), f.get()); // 7
    Calendar().SetWedding(g.get(), h.get()); // 8

    Calendar().SetIsChanged(false);
    // The return value is false even though the cancellation works, so callers can't use it to
    // tell success; the effects are checked instead.
    EXPECT_FALSE(Calendar().CancelWedding(c.get(), d.get()));
    EXPECT_TRUE(Calendar().IsChanged());
    EXPECT_EQ(RankToward(*c, *d), FriendRank::OldLover);
    EXPECT_EQ(RankToward(*d, *c), FriendRank::OldLover);
    ASSERT_EQ(Calendar().Bookings().size(), 4u) << "the blank booking stays listed";
    // The blank entry keeps its place and date between the others, so the later bookings don't
    // move until the clean-up.
    EXPECT_EQ(Calendar().Bookings()[1]->Male(), nullptr);
    EXPECT_EQ(Calendar().Find(c.get()), nullptr);

    SetToday(200, 3);
    // The blank day-6 entry is dropped and the rest close up: E goes from 7 to 6 and G from 8 to
    // 7, while A, ahead of the gap, stays on 5.
    Calendar().CleanupOldWedding();
    EXPECT_EQ(Dates(Calendar().Bookings()), (std::vector<std::pair<int32_t, int32_t>>{{200, 5}, {200, 6}, {200, 7}}));
    EXPECT_EQ(Calendar().Bookings()[1]->Male(), e);
    EXPECT_EQ(Calendar().Bookings()[2]->Male(), g);
    EXPECT_EQ(RankToward(*e, *f), FriendRank::Fiance) << "moved couples stay engaged";
}

TEST_F(WeddingDataTest, TheCleanUpDropsPastAndBrokenBookingsAndEndsThoseEngagements)
{
    auto [a, b] = Couple("A");
    auto [c, d] = Couple("C");
    auto [e, f] = Couple("E");
    Calendar().SetWedding(a.get(), b.get()); // 5
    Calendar().SetWedding(c.get(), d.get()); // 6
    Calendar().SetWedding(e.get(), f.get()); // 7

    // Nothing to do: the calendar stays untouched.
    Calendar().SetIsChanged(false);
    // With no past or broken booking, the clean-up must not raise the mark.
    Calendar().CleanupOldWedding();
    EXPECT_FALSE(Calendar().IsChanged());

    // The bride of the day-6 wedding leaves the world; the day-5 wedding is over.
    WorldData::RemoveAnimal(d);
    // Drops the test's own reference too. From here on d is null and must not be dereferenced.
    d.reset();
    // The two bookings go for different reasons: day 5 is past, while day 6 is today and goes only
    // because its bride no longer resolves.
    SetToday(200, 6);
    Calendar().CleanupOldWedding();
    EXPECT_TRUE(Calendar().IsChanged());
    EXPECT_EQ(RankToward(*a, *b), FriendRank::OldLover);
    EXPECT_EQ(RankToward(*b, *a), FriendRank::OldLover);
    ASSERT_EQ(Calendar().Bookings().size(), 1u);
    EXPECT_EQ(Calendar().Bookings()[0]->Male(), e);
    EXPECT_EQ(Calendar().Bookings()[0]->Day(), 7) << "the first booking never moves";
    EXPECT_EQ(RankToward(*e, *f), FriendRank::Fiance);
    // RankToward() can't be used, as d is null by now, so the groom's whole list is searched for a
    // remaining Fiance.
    for (const FriendInfo& info : c->ListFriends().value()) {
        EXPECT_NE(info.Rank(), FriendRank::Fiance) << "the groom left alone is no longer engaged";
    }
}

// With the texts loaded: a moved wedding of the player's is told on the news ticker.
class WeddingTickerTest : public WeddingDataTest {
protected:
    void SetUp() override
    {
        WeddingDataTest::SetUp();
        // The ticker line is built from loaded texts, which the plain fixture doesn't set up.
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
        WorldData::TelopMessages()->EnableTelop();
    }
    void TearDown() override
    {
        ResourceLoad::Unload();
        // The player id belongs to the class, not to a test object, so it would otherwise carry
        // over into later tests.
        HumanData::SetPlayerId(0);
        WeddingDataTest::TearDown();
    }

    // As a member it is built before SetUp() and destroyed after TearDown(), so it outlives the
    // game object created there.
    engine::Runtime runtime;
};

TEST_F(WeddingTickerTest, OnlyThePlayersMovedWeddingIsTold)
{
    auto [a, b] = Couple("A");
    auto [c, d] = Couple("C");
    auto [e, f] = Couple("E");
    auto [g, h] = Couple("G");
    // The player is the bride here, so the news must not depend on the groom being the player.
    HumanData::SetPlayerId(f->ManId());
    Calendar().SetWedding(a.get(), b.get()); // 5
    Calendar().SetWedding(c.get(), d.get()); // 6
    Calendar().SetWedding(e.get(), f.get()); // 7
    Calendar().SetWedding(g.get(), h.get()); // 8
    Calendar().CancelWedding(c.get(), d.get());
    SetToday(200, 3);
    // Two weddings move, E from 7 to 6 and G from 8 to 7, but one message is expected.
    Calendar().CleanupOldWedding();
    ASSERT_EQ(Dates(Calendar().Bookings()), (std::vector<std::pair<int32_t, int32_t>>{{200, 5}, {200, 6}, {200, 7}}));
    const std::shared_ptr<TelopData>& telop = WorldData::TelopMessages();
    ASSERT_EQ(telop->Count(), 1) << "the other couple's move is not news";
    // A missing message becomes an empty string, so the searches below fail with a readable result
    // instead of an exception.
    const std::string line = telop->GetLastMessage().value_or("");
    EXPECT_NE(line.find("EF"), std::string::npos) << line;
    EXPECT_NE(line.find("200"), std::string::npos) << line;
    EXPECT_NE(line.find("7"), std::string::npos) << "day 6 is told as the seventh: " << line;
}

TEST_F(WeddingDataTest, ANewBookingTrimsTheBlankBookingsAtTheEnd)
{
    auto [a, b] = Couple("A");
    auto [c, d] = Couple("C");
    auto [e, f] = Couple("E");
    Calendar().SetWedding(a.get(), b.get()); // 5
    Calendar().SetWedding(c.get(), d.get()); // 6
    Calendar().CancelWedding(c.get(), d.get());
    // The blank entry on day 6 is last in the list, so it is trimmed before the date is chosen.
    // The last booking is then day 5 and the new pair gets 6; without the trim it would get 7.
    auto booked = Calendar().SetWedding(e.get(), f.get());
    ASSERT_NE(booked, nullptr);
    EXPECT_EQ(Dates(Calendar().Bookings()), (std::vector<std::pair<int32_t, int32_t>>{{200, 5}, {200, 6}}));
    EXPECT_EQ(Calendar().Bookings()[1], booked);
}

TEST_F(WeddingDataTest, TheReservedListShowsTheBookingsThenFreeDaysUpToFourteen)
{
    auto empty = Calendar().ReservedList();
    // Free days start where a first booking would go, on day 5 and not 3. Year 200 supplies
    // thirteen and day 3 of 201 makes the fourteenth.
    EXPECT_EQ(Dates(empty), (std::vector<std::pair<int32_t, int32_t>>{{200, 5}, {200, 6}, {200, 7}, {200, 8},
                                                                      {200, 11}, {200, 13}, {200, 14}, {200, 15},
                                                                      {200, 16}, {200, 20}, {200, 22}, {200, 23},
                                                                      {200, 27}, {201, 3}}));
    for (const auto& info : empty) {
        // The ids are checked rather than Male() and Female(), which are also null for a partner
        // who has left the world.
        EXPECT_EQ(info->MaleId(), std::nullopt);
        EXPECT_EQ(info->FemaleId(), std::nullopt);
    }
    EXPECT_TRUE(Calendar().Bookings().empty()) << "the list is a new one";

    auto [a, b] = Couple("A");
    auto booked = Calendar().SetWedding(a.get(), b.get());
    auto list = Calendar().ReservedList();
    ASSERT_EQ(list.size(), 14u);
    // The list is new but its booked entries are the calendar's own objects, so changing one
    // through the list changes the booking.
    EXPECT_EQ(list[0], booked);
    EXPECT_EQ(list[1]->Day(), 6);

    // With these there are 14 bookings, the last on 201/3. The list is already at its usual
    // length, yet one free day, 201/5, is still added.
    for (int i = 0; i < 13; ++i) {
        auto [m, f] = Couple("N" + std::to_string(i));
        Calendar().SetWedding(m.get(), f.get());
    }
    auto full = Calendar().ReservedList();
    ASSERT_EQ(full.size(), 15u) << "one free day always follows";
    EXPECT_EQ(full.back()->Year(), 201);
    EXPECT_EQ(full.back()->Day(), 5);
}

TEST_F(WeddingDataTest, TheRecordRoundTripsByteForByte)
{
    auto [a, b] = Couple("A");
    auto [c, d] = Couple("C");
    Calendar().SetWedding(a.get(), b.get()); // 200/5
    Calendar().SetWedding(c.get(), d.get()); // 200/6
    // Naming one partner is enough: the whole booking is blanked, so both presence bytes of the
    // second entry are 0 below.
    Calendar().CancelWedding(c.get(), nullptr);

    // Low byte first: 200 becomes C8 00 00 00.
    auto le32 = [](Bytes& out, uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
        }
    };
    // The 16-bit count, then 19 bytes for the full booking (1 + 8 + 5 + 5) and 11 for the blank
    // one (1 + 8 + 1 + 1), 32 in all.
    Bytes expected{2, 0};
    expected.push_back(1);
    le32(expected, 5);
    le32(expected, 200);
    expected.push_back(1);
    le32(expected, a->ManId());
    expected.push_back(1);
    le32(expected, b->ManId());
    expected.push_back(1);
    le32(expected, 6);
    le32(expected, 200);
    expected.push_back(0);
    expected.push_back(0);

    const Bytes saved = SavedRecord(Calendar());
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(ResaveRecord<WeddingData>(saved), saved);

    SaveManagerTestAccess::OpenRead(saved);
    auto loaded = WeddingData::Load5792();
    SaveManager::Reset();
    EXPECT_FALSE(loaded->IsChanged());
    ASSERT_EQ(loaded->Bookings().size(), 2u);
    // Only the id is stored; the groom is found again because he is still in the world.
    EXPECT_EQ(loaded->Bookings()[0]->Male(), a);
    EXPECT_EQ(loaded->Bookings()[1]->MaleId(), std::nullopt);

    // Stored dates are kept as they are (not revised), and an id of 0 reads as none.
    Bytes odd{1, 0, 1};
    // Day 4 is no wedding day. Had loading revised the date, it would come back as 5.
    le32(odd, 4);
    le32(odd, 210);
    odd.push_back(1);
    le32(odd, 0);
    odd.push_back(0);
    SaveManagerTestAccess::OpenRead(odd);
    auto kept = WeddingData::Load5792();
    SaveManager::Reset();
    ASSERT_EQ(kept->Bookings().size(), 1u);
    EXPECT_EQ(kept->Bookings()[0]->Day(), 4);
    EXPECT_EQ(kept->Bookings()[0]->Year(), 210);
    EXPECT_EQ(kept->Bookings()[0]->MaleId(), std::nullopt);

    // An empty calendar is just its two count bytes.
    EXPECT_EQ(SavedRecord(WeddingData()), (Bytes{0, 0}));
    EXPECT_TRUE(WeddingData().IsChanged()) << "a new world's calendar is to be written";
}

} // namespace
} // namespace kingdom::wedding_data_test
