// Tests of a citizen reference: its two saved forms and how it resolves to the citizen.
#include "people/being/ManID.h"

#include <gtest/gtest.h>

#include "people/kinds/LadaData.h"
#include "testing/RecordFileFixture.h"
#include "testing/WorldFixture.h"

namespace kingdom::man_id_test {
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
} // namespace kingdom::man_id_test

namespace kingdom::man_id_test {
namespace {

class ManIDResolve : public testing::WorldFixture {};

TEST_F(ManIDResolve, AReferenceFollowsARecreatedRecordAndClearsForGoodWhenTheCitizenIsGone)
{
    std::shared_ptr<HumanData> first = AddCitizen("Pia");
    const uint32_t id = first->ManId();
    ManID ref(first);
    EXPECT_EQ(ref.Data(), first);

    // The record is replaced by a new one under the same id (a reload).
    WorldData::RemoveAnimal(first);
    first.reset();
    auto again = std::make_shared<HumanData>(id);
    WorldData::AddAnimal(again);
    // The registry keeps an entry it holds; a reload rebuilds it from the creatures.
    WorldData::Companys()->CleanupListHuman();
    EXPECT_EQ(ref.Data(), again);
    EXPECT_EQ(ref.Who(), id);

    // A reference by id alone finds the record too.
    EXPECT_EQ(ManID(id).Data(), again);

    // Once the citizen is nowhere, the reference names nobody, even if the id comes back.
    WorldData::RemoveAnimal(again);
    again.reset();
    EXPECT_EQ(ref.Data(), nullptr);
    EXPECT_EQ(ref.Who(), 0u);
    auto third = std::make_shared<HumanData>(id);
    WorldData::AddAnimal(third);
    EXPECT_EQ(ref.Data(), nullptr);
    EXPECT_EQ(ManID().Data(), nullptr);
}

TEST_F(ManIDResolve, ABeingThatIsNoCitizenIsNotResolved)
{
    auto lada = AddBeing<LadaData>();
    ManID ref(lada->AnimalId());
    EXPECT_EQ(ref.Data(), nullptr);
    EXPECT_EQ(ref.Who(), 0u);
}

} // namespace
} // namespace kingdom::man_id_test
