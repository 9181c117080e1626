// Tests of the citizen's status labels: near-family funerals, the night-only tomorrow funeral, happiness, smell and hunger.
#include "people/citizen/HumanData.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "people/family/BloodDataTestTree.h"
#include "people/citizen/HumanDataTestAccess.h"

namespace kingdom::human_data_labels_test {
namespace {

using Hour = GameDate::Hour;

// Grandparents (household 1) with two daughters, each married into a household of her own with a
// son: the sons are cousins.
class HumanDataLabels : public testing::KinTree {
protected:
    // The last argument of Person matches the household whose child the person is: 1 for the
    // daughters, 2 and 3 for the sons, 0 for those without parents in the tree.
    void SetUp() override
    {
        KinTree::SetUp();
        grandpa = Person("Grandpa", M, 60, 0);
        grandma = Person("Grandma", F, 58, 0);
        auntA = Person("Ada", F, 35, 1);
        auntB = Person("Bea", F, 33, 1);
        House(1, Id(grandpa), Id(grandma), {Id(auntA), Id(auntB)});
        uncleA = Person("Abe", M, 36, 0);
        uncleB = Person("Bob", M, 34, 0);
        cousinA = Person("Cal", M, 10, 2);
        cousinB = Person("Dan", M, 9, 3);
        House(2, Id(uncleA), Id(auntA), {Id(cousinA)});
        House(3, Id(uncleB), Id(auntB), {Id(cousinB)});
        // The daughters stand as children in household 1 and as wives in 2 and 3, so they are
        // moved once all three households exist.
        MarryInto(auntA, 2);
        MarryInto(auntB, 3);
    }
    // The citizen died today.
    void DiedToday(const std::shared_ptr<HumanData>& man)
    {
        // The second call puts nobody in tomorrow's place, which moves the citizen set by the
        // first call on to today's, where isTodayFuneral finds him.
        Info().SetTomorrowDead(ManID(man));
        Info().SetTomorrowDead(std::nullopt);
    }
    // Year, day and koku stay fixed, so a test that changes the hour changes nothing else the
    // labels could depend on.
    void SetHour(Hour hour) { Info().Today()->Set(GameDate(GameDate::BeginYear, 5, hour, GameDate::Koku::First).Value(), 0); }

    std::shared_ptr<HumanData> grandpa, grandma, auntA, auntB, uncleA, uncleB, cousinA, cousinB;
};

TEST_F(HumanDataLabels, ACousinsFuneralIsNoNearFamilysUnlessTheyShareAHome)
{
    DiedToday(cousinB);
    // Cal must be alive here, or the dead label would answer before the funeral test is reached.
    ASSERT_TRUE(cousinA->IsLiving());
    EXPECT_FALSE(cousinA->isTodayFuneral()) << "cousins";
    EXPECT_TRUE(auntB->isTodayFuneral()) << "her son";
    EXPECT_TRUE(auntA->isTodayFuneral()) << "her nephew";
    EXPECT_TRUE(grandpa->isTodayFuneral()) << "his grandson";
    EXPECT_EQ(cousinA->StrStatusFuneral(), std::nullopt);
    EXPECT_EQ(auntA->StrStatusFuneral(), SystemTextExt::GetText(SystemText::FuneralTodayLabel));

    // Household 3 moves into Cal's home area. The two boys are still cousins, so the changed
    // answer below can only come from the shared home.
    for (const auto& family : WorldData::ListFamilys()) {
        if (family->FamilyId() == 3) {
            family->ChangeHome(cousinA->HomeArea());
        }
    }
    EXPECT_TRUE(cousinA->isTodayFuneral()) << "one home";
}

TEST_F(HumanDataLabels, TheFuneralLabelsByStateAndTheTomorrowOneOnlyAtNight)
{
    // Grandpa is only due to die tomorrow. His wife is near family at every hour, so the loop
    // isolates the night condition: three hours give no label, the fourth does.
    Info().SetTomorrowDead(ManID(grandpa));
    for (const Hour hour : {Hour::Morning, Hour::Afternoon, Hour::Evening, Hour::Night}) {
        SetHour(hour);
        EXPECT_EQ(grandma->StrStatusFuneral(),
                  hour == Hour::Night ? SystemTextExt::GetText(SystemText::FuneralTomorrowLabel) : std::nullopt)
            << static_cast<int>(hour);
    }
    // Morning keeps the night label out of the way. From here each step adds a stronger state on
    // top of the last without removing it, so each expected label also proves its priority: motyu
    // days, then critical condition, then death.
    SetHour(Hour::Morning);
    HumanDataTestAccess::leftMotyuDays(*cousinA) = 2;
    EXPECT_EQ(cousinA->StrStatusFuneral(), SystemTextExt::GetText(SystemText::MotyuLabel));
    cousinA->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::Dangerously));
    EXPECT_EQ(cousinA->StrStatusFuneral(), SystemTextExt::GetText(SystemText::CriticalConditionLabel));
    Kill(cousinA);
    EXPECT_EQ(cousinA->StrStatusFuneral(), SystemTextExt::GetText(SystemText::DeadLabel));
}

TEST_F(HumanDataLabels, HappinessSmellAndHungerByThresholds)
{
    // Each bound is tested from both sides: 95 is still unlabelled, 96 is the first happy value,
    // and the negative side mirrors it.
    const struct {
        int8_t happy;
        std::optional<SystemText> label;
    } happiness[] = {{-96, SystemText::UnhappyLabel}, {-95, std::nullopt}, {95, std::nullopt}, {96, SystemText::HappyLabel}};
    for (const auto& c : happiness) {
        AnimalDataTestAccess::SetHappy(*cousinA, c.happy);
        EXPECT_EQ(cousinA->StrStatusHappy(), c.label ? SystemTextExt::GetText(*c.label) : std::nullopt) << int{c.happy};
    }
    // Both marks are set at once while the number is still 96 from the last row, so the very
    // unhappy label has to win over a happy mark and a happy number.
    cousinA->setBasicFlags(static_cast<uint32_t>(AnimalData::animalFlags::MaxHappy));
    cousinA->setBasicFlags(static_cast<uint32_t>(AnimalData::animalFlags::MinHappy));
    EXPECT_EQ(cousinA->StrStatusHappy(), SystemTextExt::GetText(SystemText::VeryUnhappyLabel)) << "the unhappy mark first";

    const SystemText smells[] = {SystemText::GoodSmellLabel, SystemText::BadSmellLabel, SystemText::HellSmellLabel};
    EXPECT_EQ(cousinA->StrStatusSmell(), std::nullopt);
    // Levels 1 to 3 pick their label at level - 1; level 0, the starting state, was checked just
    // above to have none.
    for (uint8_t level = 1; level <= 3; ++level) {
        HumanDataTestAccess::mySmell(*cousinA) = level;
        EXPECT_EQ(cousinA->StrStatusSmell(), SystemTextExt::GetText(smells[level - 1]));
    }

    // Hunger is labelled up to 1 and fullness from 12 on; 2 and 11 are the outer values of the
    // unlabelled range between them.
    const struct {
        uint8_t fullness;
        std::optional<SystemText> label;
    } hunger[] = {{1, SystemText::HungryLabel}, {2, std::nullopt}, {11, std::nullopt}, {12, SystemText::FullyFedLabel}};
    for (const auto& c : hunger) {
        AnimalDataTestAccess::SetHungry(*cousinA, c.fullness);
        EXPECT_EQ(cousinA->StrStatusHungry(), c.label ? SystemTextExt::GetText(*c.label) : std::nullopt) << int{c.fullness};
    }
    EXPECT_EQ(cousinA->StrStatusTired(), std::nullopt);
}

TEST_F(HumanDataLabels, TheLabelsHaveTheirTexts)
{
    // The tests above compare a label with GetText of the same id, which would also pass if both
    // sides had no text. This one asks that the texts really exist.
    for (const SystemText id : {SystemText::NewMarryLabel, SystemText::TodayDateLabel, SystemText::HungryLabel,
                                SystemText::MotyuLabel, SystemText::CharacterSelect}) {
        EXPECT_NE(SystemTextExt::GetText(id).value_or(""), "") << static_cast<int>(id);
    }
}

} // namespace
} // namespace kingdom::human_data_labels_test
