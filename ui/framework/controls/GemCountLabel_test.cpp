// Tests of the gem label: the first reading, a rise counted towards the gem achievement, a drop, the format.
#include "ui/framework/controls/GemCountLabel.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/UILabel.h"
#include "server/account/TovikGem.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom::gem_count_label_test {
namespace {

// Changes the cached gem balance, steps the runtime and compares three results: the label's text,
// the stored Gem counter and the number of callback calls. The fixture puts the UILabel and the
// GemCountLabel on one object. World data and gem cache are reached through static calls, so both
// are reset before and after a test to keep balances from leaking into the next.
class GemCountLabelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WorldData::Reset();
        TovikGem::ResetGemCache();
        engine::GameObject* o = engine::GameObject::Create("Gems");
        label = o->AddComponent<engine::UILabel>();
        gems = o->AddComponent<GemCountLabel>();
    }
    void TearDown() override
    {
        TovikGem::ResetGemCache();
        WorldData::Reset();
    }
    // The stored counter (adding nothing reads it).
    int32_t GemCounter() const { return WorldData::Achievement()->UpdateCount(AchievementData::Condition::Gem, 0); }

    engine::Runtime runtime;
    engine::UILabel* label = nullptr;
    GemCountLabel* gems = nullptr;
};

TEST_F(GemCountLabelTest, FirstReadingCountsNothingARiseCountsADropOnlyReports)
{
    TovikGem::ChangeLimitBuy7744(100);
    int changes = 0;
    EXPECT_FALSE(gems->isInitialized());
    // The balance of 100 is only the starting point here: it is neither counted as a rise from
    // zero nor reported to the callback.
    gems->Initialize(std::nullopt, [&changes] { ++changes; });
    EXPECT_TRUE(gems->isInitialized());
    EXPECT_EQ(label->Text(), "100");
    EXPECT_EQ(GemCounter(), 0);
    EXPECT_EQ(changes, 0);

    runtime.Step(0.1f);
    EXPECT_EQ(changes, 0); // unchanged balance

    TovikGem::ChangeLimitBuy7744(130);
    runtime.Step(0.1f);
    EXPECT_EQ(label->Text(), "130");
    // 130 - 100 = 30, so the counter takes the difference and not the new balance.
    EXPECT_EQ(GemCounter(), 30);
    EXPECT_EQ(changes, 1);

    TovikGem::ChangeLimitBuy7744(120);
    runtime.Step(0.1f);
    EXPECT_EQ(label->Text(), "120");
    // The drop of 10 is shown and reported but not taken off the counter.
    EXPECT_EQ(GemCounter(), 30);
    EXPECT_EQ(changes, 2);
}

TEST_F(GemCountLabelTest, AFormatHoldsTheBalance)
{
    TovikGem::ChangeLimitBuy7744(7);
    gems->Initialize("x{0} gems", nullptr);
    EXPECT_EQ(label->Text(), "x7 gems");
}

} // namespace
} // namespace kingdom::gem_count_label_test
