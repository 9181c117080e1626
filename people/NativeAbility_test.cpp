// Tests of the talent record: stored bytes load as they are.
#include "people/NativeAbility.h"

#include <gtest/gtest.h>

#include "testing/RecordFileFixture.h"

namespace kingdom {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(NativeAbilityRecord, MotherThenFatherAsTheyAre)
{
    SaveManagerTestAccess::OpenWrite();
    NativeAbility(NativeAbility::Talent::Spirit, NativeAbility::Talent::Agriculture).Save5792();
    EXPECT_EQ(SaveManagerTestAccess::Written(), (Bytes{2, 5}));
    SaveManager::Reset();
    EXPECT_EQ(ResaveRecord<NativeAbility>({6, 7}), (Bytes{6, 7})) << "values beyond the talents load unchanged";
}

} // namespace
} // namespace kingdom
