// Tests of date reservations: the saved record, the partner lookup and the copies a citizen keeps.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/CoupleDate.h"
#include "people/citizen/HumanData.h"
#include "testing/WorldFixture.h"

namespace kingdom::couple_date_test {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes SaveDate(const CoupleDate& date)
{
    return SavedRecord(date);
}

std::shared_ptr<CoupleDate> LoadDate(Bytes bytes)
{
    SaveManagerTestAccess::OpenRead(std::move(bytes));
    std::shared_ptr<CoupleDate> date = CoupleDate::Load5792();
    EXPECT_TRUE(SaveManager::Dispose());
    return date;
}

TEST(CoupleDateTest, ReservationSavesPartnerPartOfDayAndArea)
{
    const CoupleDate date(0x2Au, GameDate::Hour::Afternoon, static_cast<AreaName>(0x0105));
    const Bytes bytes = SaveDate(date);
    EXPECT_EQ(bytes, (Bytes{0x2A, 0x00, 0x00, 0x00, 0x01, 0x05, 0x01}));

    const std::shared_ptr<CoupleDate> back = LoadDate(bytes);
    EXPECT_EQ(back->Who(), 0x2Au);
    EXPECT_EQ(back->When(), GameDate::Hour::Afternoon);
    EXPECT_EQ(static_cast<int32_t>(back->Rendezvous()), 0x0105);
}

// Without a partner only the id is written; the reader leaves part of the day and area at 0 and
// does not read past the id.
TEST(CoupleDateTest, ReservationWithoutPartnerIsTheIdAlone)
{
    const CoupleDate date(0u, GameDate::Hour::Night, static_cast<AreaName>(0x0105));
    EXPECT_EQ(SaveDate(date), (Bytes{0, 0, 0, 0}));

    SaveManagerTestAccess::OpenRead(Bytes{0, 0, 0, 0, 0xEE});
    const std::shared_ptr<CoupleDate> back = CoupleDate::Load5792();
    EXPECT_EQ(back->Who(), 0u);
    EXPECT_EQ(back->When(), GameDate::Hour::Morning);
    EXPECT_EQ(back->Rendezvous(), AreaName::unknown);
    EXPECT_EQ(SaveManager::ReadByte(), 0xEE);
    SaveManager::Reset();
}

class CoupleDateWorldTest : public testing::WorldFixture {};

// A partner who has left the world is still named by id, but no longer found.
TEST_F(CoupleDateWorldTest, PartnerIsFoundByIdUntilTheRecordIsGone)
{
    std::shared_ptr<HumanData> partner = AddCitizen("Bo");
    const uint32_t id = partner->ManId();
    const CoupleDate date(id, GameDate::Hour::Evening, AreaName::unknown);
    EXPECT_EQ(date.Data(), partner);

    const CoupleDate fresh(id, GameDate::Hour::Evening, AreaName::unknown);
    WorldData::Reset();
    WorldData::SetSaveData(std::make_shared<SaveInfo>());
    WorldData::SetCompanys(std::make_shared<CompanyData>());
    partner.reset();
    EXPECT_EQ(fresh.Who(), id);
    EXPECT_EQ(fresh.Data(), nullptr);
}

// The citizen keeps its own copy: changing the reservation given changes nothing in the record,
// and clearing the reservation leaves none.
TEST_F(CoupleDateWorldTest, CitizenStoresACopyOfTheReservation)
{
    std::shared_ptr<HumanData> man = AddCitizen("Cy");
    std::shared_ptr<HumanData> partner = AddCitizen("Di");
    CoupleDate given(partner, GameDate::Hour::Afternoon, static_cast<AreaName>(0x0105));
    man->SetTodayDate(&given);
    given = CoupleDate(0u, GameDate::Hour::Night, AreaName::unknown);

    ASSERT_NE(man->TodayDate(), nullptr);
    EXPECT_EQ(man->TodayDateWho(), partner->ManId());
    EXPECT_EQ(static_cast<int32_t>(man->TodayDateRendezvous()), 0x0105);
    EXPECT_EQ(man->GetActiveCouple(), partner);

    man->SetTodayDate(nullptr);
    EXPECT_EQ(man->TodayDate(), nullptr);
    EXPECT_EQ(man->TodayDateWho(), 0u);
    EXPECT_EQ(man->GetActiveCouple(), nullptr);
}

} // namespace
} // namespace kingdom::couple_date_test
