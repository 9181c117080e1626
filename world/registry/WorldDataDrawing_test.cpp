// Tests of the frame tick and the drawing queue: the waits by crowd, the battle batch and the priority draw, the passers-through of a crowded scene, the area entry, the pause and the delayed work.
#include "world/registry/WorldData.h"

#include <vector>

#include <gtest/gtest.h>

#include "behaviour/ActionData.h"
#include "field/Animal.h"
#include "field/AreaController.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/kinds/MofuData.h"
#include "platform/engine/GameObject.h"
#include "testing/AnimalTestAccess.h"
#include "testing/FieldFixture.h"
#include "world/AchievementData.h"
#include "world/areas/LinkAreaData.h"

namespace kingdom::world_data_drawing_test {
namespace {

using enum AreaName;
using Flags = HumanData::humanFlags;

// An area controller whose number of actors the test sets.
class CrowdController : public AreaController {
public:
    void Fill(int32_t count)
    {
        while (CharactersCount() > count) {
            characters.pop_back();
        }
        while (CharactersCount() < count) {
            characters.emplace_back(engine::GameObject::Create("Extra")->AddComponent<Animal>());
        }
    }
};

class DrawingQueue : public testing::FieldFixture {
protected:
    // One frame of 1/64 s, exact in binary: 7 frames pass 0.1 s, 16 make 0.25 s.
    static constexpr float Step = 1.0f / 64.0f;

    void SetUp() override
    {
        testing::FieldFixture::SetUp();
        controller = engine::GameObject::Create(std::string(AbstractController::ControllerObjectName))->AddComponent<CrowdController>();
        WorldData::ResetWaitDraw();
    }

    // A being of the player's area, waiting in the queue.
    template <class T>
    static std::shared_ptr<T> Queue(std::shared_ptr<T> mob)
    {
        if (mob->NowArea() != area_port1) {
            mob->SetNowArea(area_port1);
        }
        WorldData::AppendCurrentAreaAnimals(mob);
        EXPECT_TRUE(WorldData::IsDelayDrawing(mob.get()));
        return mob;
    }
    std::shared_ptr<AnimalData> QueuedMofu()
    {
        std::shared_ptr<AnimalData> mofu = AnimalData::Create<MofuData>(&Today());
        WorldData::AddAnimal(mofu);
        return Queue(mofu);
    }
    static std::shared_ptr<HumanData> QueuedCitizen(const std::string& name)
    {
        return Queue(testing::AddKingdomCitizen(name, 20, ProfileData::SexCode::Female));
    }
    // Frames at the crowd until the queue shrinks; the frame count, or 0 within the limit.
    int Until(int32_t actors, int limit)
    {
        const int32_t before = WorldData::ListDelayViewCount();
        for (int frame = 1; frame <= limit; ++frame) {
            controller->Fill(actors);
            WorldData::TickFrame(Step);
            if (WorldData::ListDelayViewCount() < before) {
                return frame;
            }
        }
        return 0;
    }

    CrowdController* controller = nullptr;
};

// The wait between two draws grows with the crowd; above 150 actors nothing is drawn by the timer.
TEST_F(DrawingQueue, TheWaitGrowsWithTheCrowd)
{
    struct Case {
        int32_t actors;
        int frames;
    };
    for (const Case c : {Case{19, 7}, Case{20, 16}, Case{39, 16}, Case{40, 32}, Case{59, 32}, Case{60, 64}, Case{150, 64}}) {
        SCOPED_TRACE(c.actors);
        WorldData::ResetWaitDraw();
        QueuedMofu();
        QueuedMofu();
        Until(c.actors, 200); // the timer starts from a draw
        EXPECT_EQ(Until(c.actors, 200), c.frames);
        EXPECT_EQ(WorldData::DelayLoadTimer(), 0.0f);
    }
    WorldData::ResetWaitDraw();
    QueuedMofu();
    EXPECT_EQ(Until(151, 300), 0) << "a hard stop above 150";
}

// A priority creature is taken on the next frame whatever the timer and the crowd; the timer
// restarts from it.
TEST_F(DrawingQueue, APriorityCreatureIsDrawnOnTheNextFrame)
{
    auto waiting = QueuedMofu();
    for (int i = 0; i < 40; ++i) {
        controller->Fill(151);
        WorldData::TickFrame(Step);
    }
    EXPECT_GT(WorldData::DelayLoadTimer(), 0.5f);
    auto mother = QueuedCitizen("Mia");
    mother->setHumanFlags(static_cast<uint32_t>(Flags::HaveBaby));
    ASSERT_TRUE(ActionData::TestPreference(mother.get(), false));
    controller->Fill(151);
    WorldData::TickFrame(Step);
    EXPECT_FALSE(WorldData::IsDelayDrawing(mother.get()));
    EXPECT_TRUE(WorldData::IsDelayDrawing(waiting.get()));
    EXPECT_EQ(WorldData::DelayLoadTimer(), 0.0f);
}

// Creatures a battle needs are all drawn in one call before anything else.
TEST_F(DrawingQueue, TheBattleBatchIsDrawnAtOnce)
{
    std::vector<std::shared_ptr<AnimalData>> queued;
    for (int i = 0; i < 5; ++i) {
        queued.push_back(QueuedMofu());
    }
    EXPECT_FALSE(WorldData::CancelDelayForBattle(WorldData::FindAnimal(WorldData::PlayerData()->ManId())));
    for (int i : {3, 1, 4}) {
        EXPECT_TRUE(WorldData::CancelDelayForBattle(queued[static_cast<size_t>(i)]));
    }
    EXPECT_TRUE(WorldData::CancelDelayForBattle(queued[1])) << "listed once";
    controller->Fill(100);
    WorldData::TickFrame(Step);
    EXPECT_FALSE(WorldData::ListBattleFast().has_value());
    ASSERT_TRUE(WorldData::ListDelayViewMember().has_value());
    EXPECT_EQ(*WorldData::ListDelayViewMember(), (WorldData::AnimalList{queued[0], queued[2]}));
}

// With 30 actors a citizen walking through is moved one area on instead of being drawn; one
// whose way on leads nowhere is drawn.
TEST_F(DrawingQueue, ACrowdedScenePassesTheWalkersOn)
{
    constexpr AreaName goal = area_castletown_1_1_1F;
    const int32_t hops = LinkAreaData::getDistance(area_port1, goal);
    ASSERT_GT(hops, 1);
    auto walker = QueuedCitizen("Wes");
    walker->remakeMoveAction(goal);
    ASSERT_EQ(walker->GoalArea(), goal);
    ASSERT_FALSE(ActionData::TestPreference(walker.get(), false));
    EXPECT_EQ(Until(30, 20), 16);
    EXPECT_FALSE(WorldData::IsDelayDrawing(walker.get()));
    EXPECT_NE(walker->NowArea(), area_port1);
    EXPECT_EQ(LinkAreaData::getDistance(walker->NowArea(), goal), hops - 1) << "one area on its way";

    auto lost = QueuedCitizen("Lou");
    lost->remakeMoveAction(dungeon_challenge1); // no way leads there
    ASSERT_EQ(lost->GoalArea(), dungeon_challenge1);
    EXPECT_EQ(Until(30, 20), 16) << "drawn, not left at the head of the queue";
    EXPECT_EQ(lost->NowArea(), area_port1);

    auto idle = QueuedCitizen("Ida");
    EXPECT_EQ(Until(30, 20), 16);
    EXPECT_EQ(idle->NowArea(), area_port1);
}

// Entering an area draws up to six actors at once, counting those already present.
TEST_F(DrawingQueue, EnteringAnAreaDrawsUpToSixAtOnce)
{
    // Citizens only, which stay in the port once drawn (a drawn fur animal heads for its ranch).
    for (const auto& mob : WorldData::GetAreaAnimals(area_port1)) {
        if (!mob->IsPlayer()) {
            mob->SetNowArea(area_farm1);
        }
    }
    for (int i = 0; i < 6; ++i) {
        QueuedCitizen("Queued" + std::to_string(i));
    }
    controller->Fill(2);
    auto list = WorldData::AreaJumpPlayer(area_port1);
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->size(), WorldData::GetAreaAnimals(area_port1).size());
    const int32_t inArea = static_cast<int32_t>(list->size()) - 1; // the player is never queued
    EXPECT_EQ(WorldData::ListDelayViewCount(), inArea - 4);

    controller->Fill(6);
    WorldData::AreaJumpPlayer(area_port1);
    EXPECT_EQ(WorldData::ListDelayViewCount(), inArea);
    EXPECT_FALSE(WorldData::AreaJumpPlayer(unknown).has_value());
}

// While the world is paused the tick counts frames and draws a priority creature, but no timed
// draw and no delayed work.
TEST_F(DrawingQueue, APauseKeepsOnlyTheFrameCountAndThePriorityDraw)
{
    auto waiting = QueuedMofu();
    WorldData::PushJobHousePC(area_castletown_1_1_1F);
    WorldData::PauseAllAnimals(WorldData::PauseMode::Menu);
    for (int i = 0; i < 70; ++i) {
        controller->Fill(0);
        WorldData::TickFrame(Step);
    }
    EXPECT_EQ(WorldData::FrameCount(), 64);
    EXPECT_TRUE(WorldData::IsDelayDrawing(waiting.get()));
    EXPECT_EQ(WorldData::NewJobHouse(), area_castletown_1_1_1F);
    auto mother = QueuedCitizen("Mia");
    mother->setHumanFlags(static_cast<uint32_t>(Flags::HaveBaby));
    WorldData::TickFrame(Step);
    EXPECT_FALSE(WorldData::IsDelayDrawing(mother.get()));

    WorldData::ResumeAllAnimals(WorldData::PauseMode::Menu);
    WorldData::TickFrame(Step);
    EXPECT_EQ(WorldData::NewJobHouse(), unknown) << "offered once the pause is over";
}

// The boss achievement waits for the player shown outside a dungeon, and for frames on which the
// call of his dungeon party does not apply.
TEST_F(DrawingQueue, TheBossAchievementWaitsForThePlayerInTheField)
{
    constexpr auto kind = AchievementData::Kind::FitstBossKillCD2Final;
    AchievementData& achievement = *WorldData::Achievement();
    WorldData::SetIsVolgo25F(true);
    WorldData::TickFrame(Step);
    EXPECT_FALSE(achievement.IsCompleted(kind)) << "the player is not shown";

    Animal* actor = engine::GameObject::Create("Player")->AddComponent<Animal>();
    AnimalTestAccess::SetInitialized(*actor, true);
    player->SetViewObject(actor);
    ASSERT_TRUE(player->IsView());
    auto leader = testing::AddKingdomCitizen("Lee", 20, ProfileData::SexCode::Male);
    HumanDataTestAccess::dungeonLeader(*player) = ManID(leader->ManId());
    ASSERT_TRUE(player->IsDungeonMember());
    for (int i = 0; i < 3; ++i) {
        WorldData::TickFrame(Step);
    }
    EXPECT_FALSE(achievement.IsCompleted(kind)) << "a dungeon party member in the daytime";
    EXPECT_TRUE(WorldData::IsVolgo25F());

    HumanDataTestAccess::dungeonLeader(*player).reset();
    player->setBasicFlags(static_cast<uint32_t>(AnimalData::animalFlags::Dungeon));
    WorldData::TickFrame(Step);
    EXPECT_FALSE(achievement.IsCompleted(kind)) << "still in the dungeon";
    player->clrBasicFlags(static_cast<uint32_t>(AnimalData::animalFlags::Dungeon));
    WorldData::TickFrame(Step);
    EXPECT_TRUE(achievement.IsCompleted(kind));
    EXPECT_FALSE(WorldData::IsVolgo25F());
}

// The player counts as drawn in a dungeon area without an actor; a shown player restarts the timer.
TEST_F(DrawingQueue, ThePlayerIsDrawnInADungeonWithoutAnActor)
{
    EXPECT_FALSE(WorldData::TestFinishedDrawPC()) << "the player waits for his actor";
    player->SetNowArea(dungeon_1);
    EXPECT_TRUE(WorldData::TestFinishedDrawPC());
    player->SetNowArea(area_port1);
    WorldData::ResetWaitDraw();
    QueuedMofu();
    WorldData::TickFrame(Step);
    EXPECT_GT(WorldData::DelayLoadTimer(), 0.0f);
    Animal* actor = engine::GameObject::Create("Player")->AddComponent<Animal>();
    AnimalTestAccess::SetInitialized(*actor, true);
    player->SetViewObject(actor);
    EXPECT_TRUE(WorldData::TestFinishedDrawPC());
    EXPECT_EQ(WorldData::DelayLoadTimer(), 0.0f);
}

} // namespace
} // namespace kingdom::world_data_drawing_test
