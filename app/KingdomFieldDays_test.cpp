// The field's run of whole days, as the long tests and the year benchmark live them: a small kingdom whose old lovers marry lives its days with each wedding played as an event scene, and a run whose clock a save that never finishes holds ends with what held it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/system/GameSystem.h"
#include "events/scripts/EventData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "testing/KingdomField.h"
#include "testing/SmallKingdom.h"
#include "world/calendar/DailyAngel.h"
#include "world/registry/WorldData.h"

namespace kingdom::kingdom_field_days_test {
namespace {

constexpr uint32_t Seed = 4711;

std::set<uint32_t> MarriedCitizens()
{
    std::set<uint32_t> married;
    for (const auto& [id, animal] : WorldData::DictAnimals()) {
        const HumanData* man = animal ? animal->GetHuman() : nullptr;
        if (man && man->IsLiving() && man->IsMarriaged()) {
            married.insert(man->ManId());
        }
    }
    return married;
}

TEST(KingdomFieldDays, TheDaysPassWithTheWeddingsPlayedAsEventScenes)
{
    constexpr int32_t Days = 10;
    testing::KingdomField field(8, Seed, "lived-test");
    testing::AddOldLovers(2);
    const std::set<uint32_t> before = MarriedCitizens();
    const int64_t start = testing::KingdomField::DayIndex();
    int32_t weddingFrames = 0;
    int32_t answerRounds = 0;
    const testing::KingdomField::Lived lived = field.LiveDays(Days, {[&] { ++answerRounds; }, [&] {
                                                                       const EventData* scene =
                                                                           engine::GameObject::FindObjectOfType<EventData>();
                                                                       weddingFrames += scene && scene->EventID == EventLabel::MarriagePartA;
                                                                   }});
    ASSERT_FALSE(lived.Stopped()) << "random seed " << Seed << "; " << lived.hold;
    EXPECT_EQ(lived.days, Days);
    EXPECT_EQ(testing::KingdomField::DayIndex(), start + Days);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<DailyAngel>(), nullptr) << "the last day change ended";
    EXPECT_FALSE(GameSystem::Instance()->IsNowSaving());
    EXPECT_GT(answerRounds, Days * testing::KingdomField::PeriodsPerDay) << "the brackets enclose every frame's answers";
    // A wedding scene stands for a few seconds of the app's frames, not one period's frame.
    EXPECT_GT(weddingFrames, 30) << "random seed " << Seed;
    int32_t newlyMarried = 0;
    for (const uint32_t id : MarriedCitizens()) {
        newlyMarried += !before.count(id);
    }
    EXPECT_GE(newlyMarried, 2) << "random seed " << Seed << ": a couple of the lovers married";
}

TEST(KingdomFieldDays, AClockHeldByASaveThatNeverFinishesEndsTheRunWithTheHold)
{
    testing::KingdomField field(8, Seed, "held-test");
    const int64_t start = testing::KingdomField::DayIndex();
    // A save that never finishes: the game is saving at every frame.
    const auto saving = [] { GameSystem::Instance()->SetNowSaving(true); };
    saving();
    const testing::KingdomField::Lived lived = field.LiveDays(2, {nullptr, saving});
    EXPECT_TRUE(lived.Stopped());
    EXPECT_EQ(lived.days, 0);
    EXPECT_EQ(testing::KingdomField::DayIndex(), start) << "the clock stood";
    EXPECT_EQ(lived.hold.rfind("the clock stopped after 0 of 2 days: clock ", 0), 0u) << lived.hold;
    EXPECT_NE(lived.hold.find(", saving"), std::string::npos) << lived.hold;

    // Once the save lets go, the same field lives its days.
    GameSystem::Instance()->SetNowSaving(false);
    const testing::KingdomField::Lived after = field.LiveDays(1);
    EXPECT_FALSE(after.Stopped()) << after.hold;
    EXPECT_EQ(after.days, 1);
}

} // namespace
} // namespace kingdom::kingdom_field_days_test
