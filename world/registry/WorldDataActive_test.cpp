// Tests of the queue of active beings that the background stepping walks through: its order, what it skips, its rebuild and its removals.
#include "world/registry/WorldData.h"

#include <optional>

#include <gtest/gtest.h>

#include "events/ScheduleSystem.h"
#include "field/Animal.h"
#include "people/kinds/MofuData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "testing/AnimalTestAccess.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"

namespace kingdom::world_data_active_test {
namespace {

using enum AreaName;
using Label = ScheduleSystem::EventLabel;

class ActiveQueue : public testing::WorldFixture {
protected:
    std::shared_ptr<HumanData> Citizen(const std::string& name, AreaName area)
    {
        auto man = testing::AddKingdomCitizen(name, 20, ProfileData::SexCode::Female);
        MoveTo(*man, area);
        return man;
    }
};

// The player first, then the player's area, then the rest; the dead, the hidden and those in an
// event are skipped, and an empty queue is rebuilt once more before giving up.
TEST_F(ActiveQueue, TheQueueSkipsTheDeadTheHiddenAndTheBusy)
{
    EXPECT_EQ(WorldData::GetActiveAnimal(), nullptr) << "no player";
    auto away = Citizen("Ava", area_port2);
    auto player = Citizen("Pat", area_port1);
    HumanData::SetPlayerId(player->ManId());
    auto here = Citizen("Hal", area_port1);
    auto dead = Citizen("Dee", area_port1);
    dead->Profile()->Kill(*WorldData::SaveData()->Today());
    ASSERT_FALSE(dead->IsLiving());
    auto hidden = AnimalData::Create<MofuData>(WorldData::SaveData()->Today().get());
    WorldData::AddAnimal(hidden);
    hidden->setBasicFlags(static_cast<uint32_t>(AnimalData::animalFlags::Hide));
    auto busy = Citizen("Bea", area_port1);
    busy->SetcurEvent(Label::Funeral);

    WorldData::SetChangeActiveList(false);
    EXPECT_EQ(WorldData::CountActiveAnimals(), WorldData::AnimalsCount()) << "an empty queue counts everyone";
    EXPECT_EQ(WorldData::GetActiveAnimal().get(), player.get());
    EXPECT_TRUE(WorldData::IsChangeActiveList());
    EXPECT_EQ(WorldData::ListActiveAnimals().front().get(), here.get()) << "the player's area next";
    EXPECT_EQ(WorldData::CountActiveAnimals(), WorldData::AnimalsCount() - 1);
    EXPECT_EQ(WorldData::GetActiveAnimal().get(), here.get());
    EXPECT_EQ(WorldData::GetActiveAnimal().get(), away.get());
    EXPECT_EQ(WorldData::GetActiveAnimal().get(), player.get()) << "rebuilt after the skipped ones";

    player->SetcurEvent(Label::Funeral);
    here->SetcurEvent(Label::Funeral);
    away->SetcurEvent(Label::Funeral);
    EXPECT_EQ(WorldData::GetActiveAnimal(), nullptr) << "nobody qualifies after one rebuild";
    EXPECT_TRUE(WorldData::ListActiveAnimals().empty());
}

// Only a shown being leaves the queue when its own step takes it.
TEST_F(ActiveQueue, ABeingLeavesTheQueueOnlyWhenShown)
{
    std::optional<engine::Runtime> runtime;
    runtime.emplace();
    auto player = Citizen("Pat", area_port1);
    HumanData::SetPlayerId(player->ManId());
    auto here = Citizen("Hal", area_port1);
    ASSERT_EQ(WorldData::GetActiveAnimal().get(), player.get());
    const size_t before = WorldData::ListActiveAnimals().size();
    WorldData::RemoveActiveList(here.get());
    EXPECT_EQ(WorldData::ListActiveAnimals().size(), before);

    Animal* actor = engine::GameObject::Create("Hal")->AddComponent<Animal>();
    AnimalTestAccess::SetInitialized(*actor, true);
    here->SetViewObject(actor);
    WorldData::SetChangeActiveList(false);
    WorldData::RemoveActiveList(here.get());
    EXPECT_EQ(WorldData::ListActiveAnimals().size(), before - 1);
    EXPECT_TRUE(WorldData::IsChangeActiveList());
    WorldData::RemoveActiveList(nullptr);
    here->ClearViewObject();
    runtime.reset();
}

} // namespace
} // namespace kingdom::world_data_active_test
