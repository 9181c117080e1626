// Tests of the names of beings and actors, the profile-help texts, markers, scheduled events and speech.
#include "people/being/AnimalData.h"

#include <gtest/gtest.h>

#include "events/ScheduleSystem.h"
#include "people/kinds/DragonData.h"
#include "people/kinds/ImuData.h"
#include "people/kinds/LadaData.h"
#include "people/kinds/MofuData.h"
#include "people/kinds/MonsterData.h"
#include "people/kinds/StewardData.h"
#include "testing/WorldFixture.h"

namespace kingdom::animal_data_names_test {
namespace {

// Checks small lookups on beings of several kinds, built by the shared world fixture. AddBeing and
// AddCitizen supply the subjects, Info() says which id is the player, and the expected values are
// names, marker numbers, fullness or areas. Some tests also use state that belongs to no single
// being, namely the flag for making initial data and the AnimalData change flag, so they set or
// clear it themselves before relying on it.
class AnimalNamesTest : public testing::WorldFixture {};

TEST_F(AnimalNamesTest, ActorNamesUseThePlayerOrTheTribeAndTheId)
{
    // The id handed out is one above the number set here, so 56 gives the mofu 57, and the 8 below
    // gives the citizen 9.
    Info().SetNextAnimalId(56);
    auto mofu = AddBeing<MofuData>();
    ASSERT_EQ(mofu->AnimalId(), 57u);
    EXPECT_EQ(mofu->ViewObjectName(), "Mofu_57");
    Info().SetNextAnimalId(8);
    auto player = AddCitizen("Ina");
    Info().SetPlayerId(player->AnimalId());
    EXPECT_EQ(player->ViewObjectName(), "Player_9");
    // While initial data is being made even the player is named by its tribe. The flag belongs to
    // WorldData and not to the being, so it is put back before the last check.
    WorldData::SetIsMakingInitialData(true);
    EXPECT_EQ(player->ViewObjectName(), "Human_9");
    WorldData::SetIsMakingInitialData(false);
    EXPECT_EQ(mofu->ShadowName(), "shadow_S");
}

TEST_F(AnimalNamesTest, InitialNamesAndProfileTextsComeFromTheShippedProfileHelp)
{
    auto lada = AddBeing<LadaData>();
    EXPECT_EQ(lada->getInitialName(3), "Maple") << "name03";
    EXPECT_EQ(lada->getInitialName(0), "Daisy");
    // An index beyond the names on file gives an empty optional, not a default name.
    EXPECT_FALSE(lada->getInitialName(99).has_value());
    EXPECT_TRUE(lada->EasyProfileHelp().has_value());
    EXPECT_EQ(lada->EasyProfileJob(), "Lada");
    auto dragon = AddBeing<DragonData>();
    EXPECT_EQ(dragon->getInitialName(1), "Fango");

    // A steward's object is chosen by its home area; without one there is none.
    auto steward = AddBeing<StewardData>();
    EXPECT_EQ(steward->HomeArea(), AreaName::unknown);
    EXPECT_EQ(steward->jsonProfileHelp(), nullptr);
    EXPECT_FALSE(steward->EasyProfileHelp().has_value());

    // A being whose tribe was cleared has no entry.
    lada->SetTribe(AnimalData::TribeCode::Unknown);
    EXPECT_FALSE(lada->EasyProfileJob().has_value());
}

TEST_F(AnimalNamesTest, TheMarkerIsClampedAndMarksOnlyAChange)
{
    auto imu = AddBeing<ImuData>();
    struct Case {
        int32_t write;
        int32_t stored;
    };
    for (const Case c : {Case{12, 8}, Case{-1, 0}, Case{5, 5}}) {
        imu->SetMarker(c.write);
        EXPECT_EQ(imu->Marker(), c.stored);
    }
    // The loop leaves the marker at 5. With the change flag cleared here, writing 5 again must not
    // raise it, while writing 6 must.
    AnimalData::ChangeCancel(false);
    imu->SetMarker(5);
    EXPECT_FALSE(AnimalData::IsChanged());
    imu->SetMarker(6);
    EXPECT_TRUE(AnimalData::IsChanged());
    EXPECT_EQ(imu->MarkerName(), "marker_6");
    // Death takes precedence over the number: a killed citizen gets the dead marker name whatever
    // its stored marker is.
    auto man = AddCitizen("Jo");
    man->Profile()->Kill(*Info().Today());
    EXPECT_EQ(man->MarkerName(), "marker_dead");
}

TEST_F(AnimalNamesTest, ACitizenLeavingAnEventEatsUntilFull)
{
    auto man = AddCitizen("Kit");
    auto player = AddCitizen("Lu");
    Info().SetPlayerId(player->AnimalId());
    auto lada = AddBeing<LadaData>();
    // The three pointers have different types, so each is cast to the base class to form one list.
    for (AnimalData* mob : {static_cast<AnimalData*>(man.get()), static_cast<AnimalData*>(player.get()),
                            static_cast<AnimalData*>(lada.get())}) {
        AnimalDataTestAccess::SetHungry(*mob, 12);
        mob->SetcurEvent(ScheduleSystem::EventLabel::Critical);
        // Going from an event to Unknown is what triggers the meal. Only the citizen who is not
        // the player gains, from 12 to 15; the player and the lada stay at 12.
        mob->SetcurEvent(ScheduleSystem::EventLabel::Unknown);
    }
    EXPECT_EQ(man->Hungry(), 15);
    EXPECT_EQ(player->Hungry(), 12);
    EXPECT_EQ(lada->Hungry(), 12);

    AnimalDataTestAccess::SetHungry(*man, 3);
    man->SetcurEvent(ScheduleSystem::EventLabel::Unknown); // it was in no event
    EXPECT_EQ(man->Hungry(), 3);
    // The same transition works through SetCurrentEvent. From 3 the fullness ends at 10, so one
    // meal does not have to reach 15.
    man->SetCurrentEvent(ScheduleSystem::EventLabel::Funeral);
    man->SetCurrentEvent(ScheduleSystem::EventLabel::Unknown);
    EXPECT_EQ(man->Hungry(), 10);
    EXPECT_EQ(man->CurrentEvent(), ScheduleSystem::EventLabel::Unknown);
}

TEST_F(AnimalNamesTest, OnlyLivingCitizensImusAndStewardsSpeak)
{
    EXPECT_TRUE(AddCitizen("Mo")->IsPossibleSpeak());
    EXPECT_TRUE(AddBeing<ImuData>()->IsPossibleSpeak());
    EXPECT_TRUE(AddBeing<StewardData>()->IsPossibleSpeak());
    EXPECT_FALSE(AddBeing<MofuData>()->IsPossibleSpeak());
    EXPECT_FALSE(AddBeing<MonsterData>()->IsPossibleSpeak());
    // Kill needs a day, taken from the world's calendar, and the citizen object stays usable
    // afterwards.
    auto dead = AddCitizen("Ned");
    dead->Profile()->Kill(*Info().Today());
    EXPECT_FALSE(dead->IsPossibleSpeak());
    EXPECT_FALSE(AddCitizen("Oz", 0, -3)->IsPossibleSpeak()) << "an unborn citizen is not living yet";
}

TEST_F(AnimalNamesTest, ArrivalTestsCompareTheCurrentArea)
{
    auto lada = AddBeing<LadaData>();
    EXPECT_FALSE(lada->IsArrivedRanch());
    MoveTo(*lada, AreaName::area_ranch2);
    EXPECT_TRUE(lada->IsArrivedRanch());
    EXPECT_TRUE(lada->IsMilkArea());
    MoveTo(*lada, AreaName::area_classroom);
    EXPECT_TRUE(lada->IsArrivedClassroom());
    // A being without a point has no area, so NowArea must answer unknown instead of reading
    // through the null pointer.
    AnimalDataTestAccess::SetNowPoint(*lada, nullptr);
    EXPECT_EQ(lada->NowArea(), AreaName::unknown);
}

} // namespace
} // namespace kingdom::animal_data_names_test
