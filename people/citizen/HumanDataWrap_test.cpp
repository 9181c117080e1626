// Tests of the wrap slot: what a citizen standing for a stored character slot shows.
#include "people/citizen/HumanData.h"

#include <gtest/gtest.h>

#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "testing/WorldFixture.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"

namespace kingdom::human_data_wrap_test {
namespace {

// Checks that a citizen named Hugo answers with the data of a woman named Wren while wrapped to
// her slot, and with his own once the wrap is cleared. The differing name and sex show which of
// the two an answer came from.
class HumanDataWrap : public testing::WorldFixture {
protected:
    // A slot of a woman named Wren; with a job title only when asked.
    static std::shared_ptr<SlotPC> Slot(bool withJob)
    {
        auto prof = std::make_shared<ProfileData>(900, 0, "Wren", GameDate(0), ProfileData::SexCode::Female, nullptr);
        auto job = withJob ? std::make_shared<JobTitle>(JobTitle::Index::KnightHeavy) : nullptr;
        // The slot gets no costume, which is what sends the model and texture names back to the
        // citizen.
        return std::make_shared<SlotPC>(1, job, prof, std::nullopt, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
};

TEST_F(HumanDataWrap, AnEmptySlotStoresNothingAndAnEmptiedOneAnswersFromTheCitizen)
{
    auto man = AddCitizen("Hugo");
    man->SetWrapSlotPC(1);
    EXPECT_EQ(man->WrapSlotNo(), 0) << "slot 1 is empty";
    EXPECT_FALSE(man->IsWrapSlotPC());

    Info().AddSlotPC(1, Slot(false));
    // Has to be called again after the slot is filled, because the first call stored 0 and kept no
    // memory of number 1.
    man->SetWrapSlotPC(1);
    ASSERT_EQ(man->WrapSlotNo(), 1);
    EXPECT_EQ(man->WrapName(), std::optional<std::string>("Wren"));
    EXPECT_FALSE(man->WrapIsMale());
    EXPECT_EQ(man->WrapCompany(), HumanData::Group::Unknown) << "no job title";
    EXPECT_EQ(man->WrapModelName(), man->ModelName()) << "no costume record: the citizen's own model";
    EXPECT_EQ(man->WrapTextureName(), man->TextureName());
    EXPECT_EQ(man->WrapCostumeId(), 0U) << "the slot's costume id";

    Info().AddSlotPC(2, Slot(true));
    // Moves straight from one slot to another, without clearing the wrap in between.
    man->SetWrapSlotPC(2);
    EXPECT_EQ(man->WrapCompany(), HumanData::Group::Knight);
    man->SetWrapSlotPC(0);
    EXPECT_FALSE(man->IsWrapSlotPC());
    EXPECT_EQ(man->WrapName(), std::optional<std::string>("Hugo"));
}

} // namespace
} // namespace kingdom::human_data_wrap_test
