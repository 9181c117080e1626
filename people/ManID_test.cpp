// Tests of the two saved forms of a citizen reference.
#include "people/ManID.h"

#include <gtest/gtest.h>

#include "testing/RecordFileFixture.h"

namespace kingdom {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(ManIDRecord, OwnFormIsTheIdAloneAndTheWritersFormHasAPresenceByte)
{
    SaveManagerTestAccess::OpenWrite();
    ManID(5).Save5792();
    SaveManager::Write(ManID(5));
    EXPECT_EQ(SaveManagerTestAccess::Written(), (Bytes{5, 0, 0, 0, 1, 5, 0, 0, 0}));

    // The own form reads an id of 0 as a reference to nobody; the writer's form as none.
    SaveManagerTestAccess::OpenRead({0, 0, 0, 0, 1, 0, 0, 0, 0, 9, 1, 0, 0});
    EXPECT_EQ(ManID::Load5792().Who(), 0u);
    EXPECT_FALSE(SaveManager::ReadManID().has_value());
    EXPECT_EQ(ManID::Load5792().Who(), 265u) << "9, 1, 0, 0 little-endian";
    EXPECT_TRUE(SaveManager::Dispose());
    SaveManager::Reset();
}

} // namespace
} // namespace kingdom
