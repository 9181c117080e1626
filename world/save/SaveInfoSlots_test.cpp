// Tests of reading and changing the character slots by index, their texts, and the citizen who wears a slot.
#include "world/save/SaveInfo.h"

#include <memory>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/PersonalityData.h"
#include "testing/WorldFixture.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom::save_info_slots_test {
namespace {

// Checks the slot functions of SaveInfo against a small world with a few named citizens. Slots are
// built by hand around the citizens' profiles and put into the record by index, and the tests then
// read and change them through Info(). Where the changed flag matters it is cleared right before
// the call under test, so that its value afterwards comes from that call.
class SaveInfoSlotsTest : public testing::WorldFixture {
protected:
    // Builds a slot from a generation and a profile alone. The rest stays empty, which is why such
    // a slot has no job title and no household of its own.
    std::shared_ptr<SlotPC> Slot(int32_t generation, const std::shared_ptr<ProfileData>& prof)
    {
        return std::make_shared<SlotPC>(generation, nullptr, prof, std::nullopt, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
};

TEST_F(SaveInfoSlotsTest, GenerationTextsAndNames)
{
    auto player = AddCitizen("Pia", 0);
    // The player must be known before the texts are read, since a slot with the player's profile
    // is named differently from the others.
    HumanData::SetPlayerId(player->ManId());
    auto old = AddCitizen("Olaf");
    struct Case {
        int32_t generation;
        bool ofPlayer;
        std::optional<std::string> text;
    };
    // The player's profile wins over the number: generation 4 reads as the current character. For
    // Olaf, 1 is spelled out, 3 is put into the text, and 0 and -1 give none.
    for (const Case& c : {Case{4, true, "Current character"}, Case{1, false, "First generation"},
                          Case{3, false, "Generation 3"}, Case{0, false, std::nullopt}, Case{-1, false, std::nullopt}}) {
        const SlotPC slot(c.generation, nullptr, c.ofPlayer ? player->Profile() : old->Profile(), std::nullopt, nullptr,
                          nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(slot.GenerationText(), c.text) << "generation " << c.generation;
    }
    EXPECT_EQ(SlotPC().GenerationText(), std::nullopt) << "no profile";
    EXPECT_EQ(SlotPC().FullName(), std::nullopt);
    // Without a household of its own the slot borrows the player's family name.
    EXPECT_EQ(Slot(1, old->Profile())->FullName(), "Olaf " + player->FamilyName());
}

TEST_F(SaveInfoSlotsTest, ReadingAndChangingSlotsByIndex)
{
    auto pc = AddCitizen("Pia");
    HumanData::SetPlayerId(pc->ManId());
    Info().AddSlotPC(0, Slot(2, pc->Profile()));
    Info().AddSlotPC(2, Slot(1, AddCitizen("Ada")->Profile()));

    // The current slot is the one at index 0, so its generation 2 is expected here.
    EXPECT_EQ(Info().GetCurrentSlotGenerationValue(), 2);
    EXPECT_EQ(Info().GetCurrentSlotGenerationText(), "Current character");
    EXPECT_EQ(Info().GetSlotGenerationValue(2), 1);
    EXPECT_EQ(Info().GetSlotFullName(2), "Ada " + pc->FamilyName());
    // Both citizens were added with the same default age, so Pia's age can stand for Ada's.
    EXPECT_EQ(Info().GetSlotAge(2), pc->Profile()->Age());
    // Slot 1 was filled with an empty slot, slot 3 was never written.
    for (int32_t index : {1, 3, 4, -1}) {
        EXPECT_EQ(Info().GetSlotGenerationValue(index), 0) << index;
        EXPECT_EQ(Info().GetSlotGenerationText(index), std::nullopt) << index;
        EXPECT_EQ(Info().GetSlotPersonality(index), nullptr) << index;
        // SetSlotAccessory refuses just a null slot, so the false for index 1 also shows that
        // GetSlotPC gives null for the empty filler slot.
        EXPECT_FALSE(Info().SetSlotAccessory(index, AccessoryType::Glass, 77)) << index;
        EXPECT_FALSE(Info().SetSlotHairColor(index, 3)) << index;
    }
    EXPECT_EQ(Info().GetSlotJobLabel(2), std::nullopt) << "no job title";

    Info().SetIsChanged(false);
    EXPECT_TRUE(Info().SetSlotAccessory(2, AccessoryType::Glass, 77));
    EXPECT_TRUE(Info().IsChanged());
    EXPECT_EQ(Info().GetSlotAccessory(2, AccessoryType::Glass), 77u);
    // The item went to slot 2 alone; slot 0 still reads 0.
    EXPECT_EQ(Info().GetSlotAccessory(0, AccessoryType::Glass), 0u);

    // A personality is made on first read; setting an equal one is refused.
    const std::shared_ptr<PersonalityData> made = Info().GetSlotPersonality(2);
    ASSERT_NE(made, nullptr);
    // The same pointer on the second read shows that the personality was kept and not made anew.
    EXPECT_EQ(Info().GetSlotPersonality(2), made);
    Info().SetIsChanged(false);
    // The argument is a separate copy with equal values, so the refusal rests on comparing
    // contents, not addresses.
    EXPECT_FALSE(Info().SetSlotPersonality(2, PersonalityData(*made)));
    EXPECT_FALSE(Info().IsChanged());
    std::shared_ptr<PersonalityData> other;
    // A random personality may happen to equal the first, so up to 50 are drawn until one differs.
    // The null check comes first because `other` is empty on the first pass.
    for (int i = 0; i < 50 && (!other || other->IsEqual(made.get())); ++i) {
        other = PersonalityData::CreateRandom();
    }
    ASSERT_FALSE(other->IsEqual(made.get()));
    EXPECT_TRUE(Info().SetSlotPersonality(2, *other));
    EXPECT_TRUE(Info().IsChanged());
    EXPECT_TRUE(Info().GetSlotPersonality(2)->IsEqual(other.get()));
    EXPECT_NE(Info().GetSlotPersonality(2), other) << "the slot keeps its own copy";
}

TEST_F(SaveInfoSlotsTest, TheWearerOfASlotIsThePlayerOrAnArenaOpponent)
{
    auto pc = AddCitizen("Pia");
    auto npc = AddCitizen("Nils");
    auto rival = AddCitizen("Rita");
    HumanData::SetPlayerId(pc->ManId());
    // The number is written straight into the citizen, without putting on a costume.
    HumanDataTestAccess::wrapSlotNo(*npc) = 2;
    EXPECT_EQ(Info().GetSlotWrapHuman(2), nullptr) << "an ordinary citizen does not count";
    HumanDataTestAccess::wrapSlotNo(*rival) = 2;
    // Nils and Rita now carry the same number 2; the opponent flag alone makes the search pick
    // Rita.
    rival->SetIsEnemyPvP(true);
    HumanDataTestAccess::wrapSlotNo(*pc) = 3;
    EXPECT_EQ(Info().GetSlotWrapHuman(2), rival);
    EXPECT_EQ(Info().GetSlotWrapHuman(3), pc);
    EXPECT_EQ(Info().GetSlotWrapHuman(1), nullptr);
}

} // namespace
} // namespace kingdom::save_info_slots_test
