// Tests of the emotion effects of a conversation: effect names, and nothing shown off screen.
#include "talk/TalkData.h"

#include <gtest/gtest.h>

#include "people/MofuData.h"
#include "testing/WorldFixture.h"

namespace kingdom {
namespace {

class TalkDataTest : public testing::WorldFixture {};

TEST_F(TalkDataTest, EmotionNamesOfTheScreenAndTheField)
{
    EXPECT_EQ(TalkData::GetEmotionName(11, true), "talk_emotion_11");
    EXPECT_EQ(TalkData::GetEmotionName(6, false), "area_emotion_6");
    EXPECT_FALSE(TalkData::GetEmotionName(0, true).has_value());
    EXPECT_FALSE(TalkData::GetEmotionName(0, false).has_value());
}

TEST_F(TalkDataTest, EmotionsNeedABeing)
{
    auto mob = AddBeing<MofuData>();
    // Neither a missing being nor one off screen fails.
    TalkData::AddEmotionEffect(nullptr, 3, false);
    TalkData::AddEmotionEffect(mob.get(), 3, true);
    TalkData::AddEmotionEffect(mob.get(), 0, false);
    EXPECT_FALSE(mob->IsView());
}

} // namespace
} // namespace kingdom
