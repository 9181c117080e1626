// Tests of the premium tickets, the gem packs and their lookups on the server-corrected clock.
#include "master/MasterPremium.h"

#include <gtest/gtest.h>

#include "core/util/DateTime.h"
#include "master/Master.h"
#include "master/MasterGem.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"
#include "platform/engine/DeviceClock.h"
#include "testing/GameFixture.h"

namespace kingdom::master_premium_test {
namespace {

// Builds table rows as JSON and checks the lookups on Master against a clock held at one instant.
// Ids are turned into text because a row whose values are not JSON strings is refused. The premium
// test first asks with an empty table, then adds five rows that each probe one date or id case;
// the gem test follows one pack from lookup to cache entry.
engine::JsonValue PremiumRow(uint32_t id, uint32_t ticket, const char* beg, const char* end)
{
    return {{"premium_id", std::to_string(id)}, {"ticket_id", std::to_string(ticket)}, {"beg_active", beg},
            {"end_active", end}};
}

class MasterPremiumTest : public ::testing::Test {
protected:
    // The fixture member is built before this runs and destroyed after TearDown, so both
    // Initialize calls happen while it exists.
    void SetUp() override
    {
        Master::Initialize();
        // This instant equals the end date of ticket 4422 below, which makes that row test the
        // excluded upper bound.
        engine::DeviceClock::SetFixed(DateTime(2024, 3, 10, 12, 0, 0).Ticks());
    }
    void TearDown() override { Master::Initialize(); }
    testing::GameFixture game;
};

TEST_F(MasterPremiumTest, TicketsWithinTheirDatesAndThePremiumTicket)
{
    // With an empty table only the premium ticket item counts.
    EXPECT_TRUE(Master::IsPremium(MasterPremium::PremiumTicketId));
    // The literal pins the item id itself, so a changed constant shows up here.
    EXPECT_TRUE(Master::IsPremium(4420));
    EXPECT_FALSE(Master::IsPremium(4421));
    EXPECT_FALSE(Master::IsPremium(0));

    // Ticket 4421 is inside its dates, 4422 ends at this very second, 4423 and 4424 lack one date,
    // and the last row is in date but carries ticket 0.
    const engine::JsonValue rows[] = {
        PremiumRow(1, 4421, "2024-03-01 00:00:00", "2024-04-01 00:00:00"),
        PremiumRow(2, 4422, "2024-01-01 00:00:00", "2024-03-10 12:00:00"), // ended now
        PremiumRow(3, 4423, "", "2099-01-01 00:00:00"),
        PremiumRow(4, 4424, "2024-01-01 00:00:00", ""),
        PremiumRow(5, 0, "2024-01-01 00:00:00", "2099-01-01 00:00:00"),
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Premium, row));
    }
    EXPECT_TRUE(Master::IsPremium(4421));
    // Id 0 must fail although row 5 is active and holds it.
    for (uint32_t id : {4422u, 4423u, 4424u, 0u}) {
        EXPECT_FALSE(Master::IsPremium(id)) << id;
    }
    EXPECT_TRUE(Master::IsPremium(4420));

    ASSERT_NE(Master::GetPremiumRecord(3u), nullptr);
    EXPECT_EQ(Master::GetPremiumRecord(3u)->TicketId(), 4423u);
    EXPECT_EQ(Master::GetPremiumRecord(9u), nullptr);
    EXPECT_EQ(Master::GetPremiumRecordAll(nullptr), std::nullopt);
    // The filter sees dates only, so row 5 with ticket 0 counts beside row 1; index 1 also checks
    // that the order of adding is kept.
    const auto active = Master::GetPremiumRecordAll([](const MasterPremium& p) { return p.IsActiveDate(); });
    ASSERT_TRUE(active);
    ASSERT_EQ(active->size(), 2u);
    EXPECT_EQ((*active)[1]->PremiumId(), 5u);
    EXPECT_EQ(Master::GetPremiumRecord(Master::PremiumPredicate()), nullptr);
    // Tickets 4423 and 4424 both match, and the first one, premium id 3, is returned.
    EXPECT_EQ(Master::GetPremiumRecord([](const MasterPremium& p) { return p.TicketId() > 4422; })->PremiumId(), 3u);
}

TEST_F(MasterPremiumTest, GemPacksByExactProductId)
{
    EXPECT_EQ(Master::GetGemRecord({}), nullptr);
    EXPECT_TRUE(Master::IsTableLoaded(Master::Type::Gem)); // the empty lookup preloads the table
    const engine::JsonValue pack = {{"id", "1"},          {"android_id", "gem_pack_100"}, {"price", "0.99"},
                                    {"gem", "100"},       {"name", "Pouch"},              {"description", "d"},
                                    {"ver", "2"},         {"date", "2024-01-01 00:00:00"}};
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Gem, pack));
    EXPECT_EQ(Master::GetGemRecord(""), nullptr);
    // The product id is matched with its letter case.
    EXPECT_EQ(Master::GetGemRecord("GEM_PACK_100"), nullptr);
    const MasterGem* gem = Master::GetGemRecord("gem_pack_100");
    ASSERT_NE(gem, nullptr);
    EXPECT_DOUBLE_EQ(gem->Price(), 0.99);
    EXPECT_EQ(gem->Gem(), 100);
    EXPECT_EQ(gem->Version(), 2);

    // The product id is cached as "item_id"; a price that does not read is 0.
    const engine::SerialObject entry = gem->GetObjectData();
    EXPECT_TRUE(entry.members.contains("item_id"));
    EXPECT_FALSE(entry.members.contains("android_id"));
    EXPECT_EQ(entry.members.at("price"), engine::SerialValue(0.99));
    engine::JsonValue cheap = pack;
    cheap["price"] = "free";
    EXPECT_DOUBLE_EQ(MasterGem::FromJson(cheap)->Price(), 0.0);
    // A price that does not parse still gives a pack, but a row without the key is refused.
    cheap.erase("price");
    EXPECT_FALSE(MasterGem::FromJson(cheap).has_value());
}

} // namespace
} // namespace kingdom::master_premium_test
