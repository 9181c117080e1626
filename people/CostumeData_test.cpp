// Tests of the costume record and the job keys of titles.
#include "people/CostumeData.h"

#include <gtest/gtest.h>

#include "people/JobTitle.h"
#include "testing/RecordFileFixture.h"

namespace kingdom {
namespace {

using J = JobTitle::Index;
using K = CostumeData::keyJob;

// Runs each title number through getKeyJob; several titles may share one key, as King and
// BeforeKing both give king.
TEST(CostumeDataKeys, JobKeysOfTitles)
{
    // The bare numbers 12 and 200 check the fallback: both must give people, the same key that
    // Chairperson and Rada get.
    const std::vector<std::pair<uint8_t, K>> cases = {
        {static_cast<uint8_t>(J::King), K::king},         {static_cast<uint8_t>(J::BeforeKing), K::king},
        {static_cast<uint8_t>(J::KingChildOld), K::royal}, {static_cast<uint8_t>(J::KnightLight), K::knight},
        {static_cast<uint8_t>(J::StrikerHonorary), K::striker}, {static_cast<uint8_t>(J::Gunner), K::gunner},
        {static_cast<uint8_t>(J::FarmerAdmin), K::farmer}, {static_cast<uint8_t>(J::Miko), K::temple},
        {static_cast<uint8_t>(J::Toddler), K::child},      {static_cast<uint8_t>(J::Traveler), K::traveler},
        {static_cast<uint8_t>(J::Chairperson), K::people}, {static_cast<uint8_t>(J::Rada), K::people},
        {12, K::people},                                   {200, K::people},
    };
    for (const auto& [title, key] : cases) {
        // The cast makes a failure print the title as a number, since a uint8_t would be streamed
        // as a character.
        EXPECT_EQ(CostumeData::getKeyJob(title), key) << static_cast<int>(title);
    }
}

TEST(CostumeDataRecord, TheWornItemAsOneUint32BehindAPresenceByte)
{
    // 5000 is 0x1388, so with the low byte first the record is 88 13 00 00. Resaving the bare
    // record adds no presence byte.
    EXPECT_EQ(ResaveRecord<CostumeData>({0x88, 0x13, 0, 0}), (std::vector<uint8_t>{0x88, 0x13, 0, 0}));
    SaveManagerTestAccess::OpenWrite();
    SaveManager::Write(std::make_shared<CostumeData>(5000));
    SaveManager::Write(std::shared_ptr<CostumeData>());
    // The leading 1 announces the record that follows, and the null pointer after it leaves just
    // the final 0.
    EXPECT_EQ(SaveManagerTestAccess::Written(), (std::vector<uint8_t>{1, 0x88, 0x13, 0, 0, 0}));
    SaveManagerTestAccess::OpenRead({1, 0x88, 0x13, 0, 0, 0});
    auto worn = SaveManager::ReadCostumeData();
    // A null result must stop the test here, because the next line dereferences it.
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->Current(), 5000u);
    EXPECT_EQ(SaveManager::ReadCostumeData(), nullptr);
    SaveManager::Reset();
}

} // namespace
} // namespace kingdom
