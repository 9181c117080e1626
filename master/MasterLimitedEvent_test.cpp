// Tests of the limited events: the current-event lookup after re-downloads, holding period versus active dates, and the regular event.
#include "master/MasterLimitedEvent.h"

#include <gtest/gtest.h>

#include "core/util/DateTime.h"
#include "master/Master.h"
#include "platform/codec/Json.h"
#include "platform/engine/DeviceClock.h"
#include "testing/GameFixture.h"

namespace kingdom::master_limited_event_test {
namespace {

engine::JsonValue EventRow(uint32_t id, const char* type, const char* beg, const char* period, const char* end)
{
    return {{"event_id", std::to_string(id)},
            {"name", "Event " + std::to_string(id)},
            {"type", type},
            {"description", "d"},
            {"beg_date", beg},
            {"period_date", period},
            {"end_date", end},
            {"url", "u"},
            {"banner", "b"},
            {"date", "2024-01-01 00:00:00"}};
}

class MasterLimitedEventTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Master::Initialize();
        engine::DeviceClock::SetFixed(DateTime(2024, 3, 10, 12, 0, 0).Ticks());
    }
    void TearDown() override { Master::Initialize(); }

    static void Download(uint32_t id)
    {
        EXPECT_TRUE(Master::AddJsonRecord(Master::Type::LimitedEvent,
                                          EventRow(id, "Dungeon", "2024-03-01 00:00:00", "2024-03-20 00:00:00",
                                                   "2024-04-01 00:00:00")));
    }

    testing::GameFixture game;
};

// Two events run at once: the one earlier in the table is the current one, and a re-download moves
// an event behind the other.
TEST_F(MasterLimitedEventTest, TheCurrentEventAfterReDownloads)
{
    Download(1);
    Download(2);
    ASSERT_NE(Master::GetLimitedEventRecord(), nullptr);
    EXPECT_EQ(Master::GetLimitedEventRecord()->EventId(), 1u);
    Download(2); // the other again: the order stays
    EXPECT_EQ(Master::GetLimitedEventRecord()->EventId(), 1u);
    Download(1); // the first again: now behind the other
    EXPECT_EQ(Master::GetLimitedEventRecord()->EventId(), 2u);
    EXPECT_EQ(Master::LimitedEvent().size(), 2u);

    // An ended event is skipped in favour of a later running one.
    EXPECT_TRUE(Master::AddJsonRecord(Master::Type::LimitedEvent, EventRow(2, "PvP", "2024-01-01 00:00:00",
                                                                           "2024-01-02 00:00:00", "2024-02-01 00:00:00")));
    EXPECT_EQ(Master::GetLimitedEventRecord()->EventId(), 1u);
}

TEST_F(MasterLimitedEventTest, HoldingPeriodAndActiveDates)
{
    struct Case {
        const char* period;
        const char* end;
        bool holding;
        bool active;
    };
    const Case cases[] = {
        {"2024-03-20 00:00:00", "2024-04-01 00:00:00", true, true},
        {"2024-03-10 12:00:00", "2024-04-01 00:00:00", false, true}, // the period ended now
        {"2024-03-20 00:00:00", "2024-03-10 12:00:00", true, false},
        {"", "2024-04-01 00:00:00", false, true},
        {"2024-03-20 00:00:00", "", true, false},
    };
    for (const Case& c : cases) {
        const auto row = MasterLimitedEvent::FromJson(EventRow(1, "Job", "2024-03-01 00:00:00", c.period, c.end));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->IsHoldingPeriod(), c.holding) << c.period << " / " << c.end;
        EXPECT_EQ(row->IsActiveDate(), c.active) << c.period << " / " << c.end;
        EXPECT_TRUE(row->IsJob());
    }
}

TEST(MasterLimitedEventRow, RegularEventFields)
{
    engine::JsonValue pvp = EventRow(1, "PvP", "a", "b", "c");
    pvp["banner2"] = "";
    pvp["url2"] = "u2";
    const auto typed = MasterLimitedEvent::FromJson(pvp);
    ASSERT_TRUE(typed);
    EXPECT_TRUE(typed->IsPvp());
    EXPECT_FALSE(typed->IsRegularEventOnly());
    EXPECT_FALSE(typed->IsRegularEventExist()); // its own banner does not count
    EXPECT_EQ(typed->Url2(), std::optional<std::string>("u2"));
    EXPECT_EQ(typed->Description2(), std::nullopt);

    // A row of no known type describes only its regular event, in its plain fields.
    for (const char* type : {"Unknown", "Festival"}) {
        const auto regular = MasterLimitedEvent::FromJson(EventRow(2, type, "a", "b", "c"));
        ASSERT_TRUE(regular);
        EXPECT_TRUE(regular->IsRegularEventOnly()) << type;
        EXPECT_TRUE(regular->IsRegularEventExist()) << type;
        EXPECT_EQ(regular->Banner2(), std::optional<std::string>("b"));
        EXPECT_EQ(regular->EndDate2(), std::optional<std::string>("c"));
    }
    // A cached row without its type text is Unknown.
    EXPECT_EQ(MasterLimitedEvent(3, "a", "b").Type(), LimitedEventType::Unknown);
}

} // namespace
} // namespace kingdom::master_limited_event_test
