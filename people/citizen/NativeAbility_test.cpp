// Tests of talents: active pairs, random draws, inheritance, the text form and the saved record.
#include "people/citizen/NativeAbility.h"

#include <gtest/gtest.h>

#include "testing/WorldFixture.h"

namespace kingdom::native_ability_test {
namespace {

using Bytes = std::vector<uint8_t>;
using T = NativeAbility::Talent;

// Checks that a talent counts only when both parents' values agree, then follows pairs through
// random draws, inheritance, text and the saved record. The draws are repeated in loops because a
// single one proves little. Values past the six talents appear throughout: they must survive
// reading and saving, yet activate nothing.
class NativeAbilityTest : public testing::WorldFixture {};

TEST_F(NativeAbilityTest, ATalentIsActiveOnlyWhenBothValuesAgree)
{
    const NativeAbility charisma(T::Charisma, T::Charisma);
    EXPECT_TRUE(charisma.IsCharisma());
    EXPECT_TRUE(charisma.IsEnable());
    EXPECT_FALSE(charisma.IsLucky());
    const NativeAbility mixed(T::Charisma, T::Lucky);
    EXPECT_FALSE(mixed.IsEnable());
    EXPECT_FALSE(mixed.IsCharisma());
    EXPECT_FALSE(mixed.IsLucky());
    // The two values are equal here, so only the bound, 6 not being below Limit, keeps the pair
    // inactive.
    EXPECT_FALSE(NativeAbility(T::Limit, T::Limit).IsEnable()) << "values past the talents are no talent";
}

TEST_F(NativeAbilityTest, DrawsWithoutAnActiveTalentBreakEqualPairs)
{
    bool sawActive = false;
    // With a chance of one in six per draw, 300 plain draws without an active pair are practically
    // impossible, so sawActive does not make the test flaky.
    for (int i = 0; i < 300; ++i) {
        const NativeAbility any(false);
        EXPECT_LT(static_cast<int>(any.talentMama()), 6);
        EXPECT_LT(static_cast<int>(any.talentPapa()), 6);
        sawActive = sawActive || any.IsEnable();
        const NativeAbility none(true);
        EXPECT_FALSE(none.IsEnable());
        EXPECT_LT(static_cast<int>(none.talentMama()), 6) << "Agriculture wraps to Agility";
    }
    EXPECT_TRUE(sawActive) << "about one in six plain draws is active";
}

TEST_F(NativeAbilityTest, ParentsWhoShareATalentAlwaysPassItOn)
{
    const NativeAbility mother(T::Lucky, T::Lucky);
    const NativeAbility father(T::Lucky, T::Lucky);
    for (int i = 0; i < 50; ++i) {
        // RandomTalent may pick either value, but both are Lucky, so the child's pair is Lucky
        // whichever way the draws fall.
        EXPECT_TRUE(NativeAbility(mother.RandomTalent(), father.RandomTalent()).IsLucky());
    }
    // A stored value past the talents has no fortune text.
    EXPECT_EQ(NativeAbility(T::Limit, T::Limit).GetFortuneString(), std::nullopt);
}

TEST_F(NativeAbilityTest, TextFormAndItsReader)
{
    const NativeAbility talent(T::Spirit, T::Agriculture);
    EXPECT_EQ(talent.ToSaveString(), "2,5");
    const std::optional<NativeAbility> back = NativeAbility::FromSaveString("2,5");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->talentMama(), T::Spirit);
    EXPECT_EQ(back->talentPapa(), T::Agriculture);
    // The texts fail in different ways: too few parts, a part that is no number, 256 just past a
    // byte, and an empty first part.
    for (const char* bad : {"", "2", "2,x", "2,256", ",5"}) {
        EXPECT_FALSE(NativeAbility::FromSaveString(bad).has_value()) << bad;
    }
    // 9 names no talent but fits a byte, and the reader checks only the latter.
    EXPECT_EQ(NativeAbility::FromSaveString("9,9")->ToSaveString(), "9,9") << "kept as read";
}

TEST_F(NativeAbilityTest, RecordKeepsMotherThenFatherAsTheyAre)
{
    SaveManagerTestAccess::OpenWrite();
    NativeAbility(T::Spirit, T::Agriculture).Save5792();
    EXPECT_EQ(SaveManagerTestAccess::Written(), (Bytes{2, 5}));
    SaveManager::Reset();
    // Two different values, so that a swap of mother and father would show too.
    EXPECT_EQ(ResaveRecord<NativeAbility>({6, 7}), (Bytes{6, 7})) << "values beyond the talents load unchanged";
}

} // namespace
} // namespace kingdom::native_ability_test
