// Tests of the engine-change question: a first start counts as the previous engine's bundles, and storing ends the question.
#include "core/system/EngineChange.h"

#include <gtest/gtest.h>

#include "platform/engine/PlayerPrefs.h"

namespace kingdom {
namespace {

class EngineChangeTest : public ::testing::Test {
protected:
    void SetUp() override { engine::PlayerPrefs::Reset(); }
    void TearDown() override { engine::PlayerPrefs::Reset(); }
};

TEST_F(EngineChangeTest, AFirstStartAsksOnceAndStoringTheRunningVersionEndsTheQuestion)
{
    EXPECT_TRUE(EngineChange::IsChangeEngine(false)) << "no stored version: the previous engine's bundles";
    EXPECT_TRUE(EngineChange::IsChangeEngine(false)) << "asking without storing changes nothing";
    EXPECT_TRUE(EngineChange::IsChangeEngine(true));
    EXPECT_EQ(engine::PlayerPrefs::GetString(EngineChange::EngineVersionForAssetBundle),
              EngineChange::knownEngineVersions.front());
    EXPECT_FALSE(EngineChange::IsChangeEngine(false));
    EXPECT_FALSE(EngineChange::IsChangeEngine(true));
}

TEST_F(EngineChangeTest, AnEmptyStoredVersionIsNoChange)
{
    engine::PlayerPrefs::SetString(std::string(EngineChange::EngineVersionForAssetBundle), "");
    EXPECT_FALSE(EngineChange::IsChangeEngine(true));
    EXPECT_EQ(engine::PlayerPrefs::GetString(EngineChange::EngineVersionForAssetBundle, "untouched"), "");
}

} // namespace
} // namespace kingdom
