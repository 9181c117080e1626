// Tests of the citizen status queries: life years, age stages through the profile, flags, money, friends and the player tests.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/citizen/NativeAbility.h"
#include "people/profile/PersonalityData.h"
#include "society/CompanyData.h"
#include "society/CompanyTemple.h"
#include "testing/WorldFixture.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::human_data_status_test {
namespace {

using Access = HumanDataTestAccess;

// Adds nothing to the fixture; it gives these tests their own suite name.
class HumanStatusTest : public testing::WorldFixture {};

// The cases sit on both sides of each limit, so a comparison that is off by one day fails.
TEST_F(HumanStatusTest, LifeYearCountsWholeYearsOfThirtyDays)
{
    struct Case {
        int16_t days;
        int32_t years;
        bool over2;
        bool range2and6;
        bool over6;
    };
    // 90 days are exactly 3 years and the first to pass the over-2 test; 209 days are still 6
    // years and inside the range; 210 days make 7 and leave it.
    const Case cases[] = {
        {-40, 0, false, false, false}, {29, 0, false, false, false}, {30, 1, false, false, false},
        {89, 2, false, false, false},  {90, 3, true, true, false},   {209, 6, true, true, false},
        {210, 7, true, false, true},
    };
    HumanData man(90);
    for (const Case& c : cases) {
        // Adds the day count to a failure message, since the cases share the same checks.
        SCOPED_TRACE(c.days);
        man.SetLife(c.days);
        EXPECT_EQ(man.LifeYear(), c.years);
        EXPECT_EQ(man.IsLifeOver2Year(), c.over2);
        EXPECT_EQ(man.IsLifeRange2and6(), c.range2and6);
        EXPECT_EQ(man.IsLifeOver6Year(), c.over6);
    }
}

// Reading IsAdult of an ungraduated seven-year-old graduates it.
TEST_F(HumanStatusTest, AdultQueryAtSevenSetsGraduation)
{
    std::shared_ptr<HumanData> man = AddCitizen("Ivo", 0, 30 * 7 + 1);
    ASSERT_NE(man->Profile(), nullptr);
    man->IncDay();
    ASSERT_EQ(man->Age(), 7);
    EXPECT_FALSE(man->IsStudent());
    // Called before the query, so that the change seen afterwards can be put down to IsAdult
    // itself.
    ProfileData::ChangeCancel();
    EXPECT_TRUE(man->IsAdult());
    EXPECT_TRUE(ProfileData::IsChanged());
    EXPECT_FALSE(man->IsChild());
}

// On the birthday that makes a person 18, undyed hair turns white and dyed hair stays.
TEST_F(HumanStatusTest, EighteenthBirthdayTurnsUndyedHairWhite)
{
    for (const bool dyed : {false, true}) {
        SCOPED_TRACE(dyed ? "dyed" : "natural");
        std::shared_ptr<HumanData> man = AddCitizen(dyed ? "Jon" : "Kai", 0, 30 * 18 - 1, ProfileData::SexCode::Female);
        // A day is 16 units of the date value, so the birth lies 539 days back. That is 17 full
        // years of thirty days, one day short of 18.
        const GameDate birth(Today() - (30 * 18 - 1) * 16);
        AppearanceData looks(4, 1, 2, 3, 4, 5);
        if (dyed) {
            looks.SetCustomHairColor(20);
        }
        // The new profile holds its own copy of the looks, including the dye if one was set.
        man->SetProfile(std::make_shared<ProfileData>(man->ManId(), 0, "Lia", birth, ProfileData::SexCode::Female,
                                                      std::make_shared<AppearanceData>(looks)));
        man->IncDay(); // 17 years
        ASSERT_EQ(man->Age(), 17);
        // Moving the date by 16 units makes 540 days since birth, so the next IncDay reaches 18.
        Info().Today()->Set(Today() + 16, 0.0f);
        EXPECT_TRUE(man->IncDay());
        EXPECT_EQ(man->Age(), 18);
        EXPECT_EQ(man->CustomHairColor(), dyed ? 20 : AppearanceData::HairColorWhite);
        // The natural colour stays at 4, the first value given to the looks, in both cases: the
        // white shows up in the custom colour.
        EXPECT_EQ(man->OriginalHairColor(), 4);
        EXPECT_EQ(man->CurrentBeard(), 0);
    }
}

// Two girls of the same age get the same wish, and one of them has a place in the temple. The
// difference in the results therefore comes from the apprenticeship alone.
TEST_F(HumanStatusTest, TheWishToMarryLastsOnlyForATempleApprentice)
{
    auto miko = AddCitizen("Mio", 0, 30 * 9, ProfileData::SexCode::Female);
    auto other = AddCitizen("Nia", 0, 30 * 9, ProfileData::SexCode::Female);
    CompanyTemple& temple = *WorldData::Companys()->Temples;
    // The member table is indexed by rank, so writing the id into this slot is enough to make her
    // the apprentice.
    temple.DicMembers()[static_cast<size_t>(CompanyTemple::TempleRank::MikoSlave)] = ManID(miko->ManId());
    EXPECT_EQ(temple.findRank(miko->ManId()), CompanyTemple::TempleRank::MikoSlave);
    // Id 0 stands for nobody and finds no rank, even though other places in the table may be
    // empty.
    EXPECT_EQ(temple.findRank(0), CompanyTemple::TempleRank::Limit);
    EXPECT_TRUE(temple.IsSlave(miko->ManId()));
    EXPECT_TRUE(temple.IsMiko(miko->ManId()));
    EXPECT_FALSE(temple.IsMaster(miko->ManId()));
    EXPECT_EQ(temple.GetMikoSlave(), miko);

    EXPECT_FALSE(miko->IsWantMarryFlag());
    miko->SetIsWantMarryFlag(true);
    other->SetIsWantMarryFlag(true);
    EXPECT_TRUE(miko->IsWantMarryFlag());
    // Called before the read, so that the check below shows that reading the flag is itself a
    // change of the record.
    AnimalData::ChangeCancel(true);
    EXPECT_FALSE(other->IsWantMarryFlag()) << "not an apprentice: the wish is dropped";
    EXPECT_TRUE(AnimalData::IsChanged());
    // Looks at the stored flag directly: the wish was removed, not just hidden by the getter.
    EXPECT_FALSE(other->TestFlag(HumanData::humanFlags::WantMarry));
}

// Rank tests answer false without a personality, even the one for rank 0, so a missing record is
// not mistaken for a low rank.
TEST_F(HumanStatusTest, PersonalityForwardersReadTheRanks)
{
    auto man = AddCitizen("Pip");
    EXPECT_FALSE(man->IsGentle0()) << "no personality: no rank";
    EXPECT_FALSE(man->IsGentleNeg());
    EXPECT_EQ(man->PersonalityLabel(), std::nullopt);
    // The three numbers are the positive, diligent and gentle ranks in that order, as the checks
    // below read them back.
    auto wanted = PersonalityData::FromSaveString("3,1,0");
    ASSERT_TRUE(wanted);
    EXPECT_TRUE(man->SetPersonality(wanted.get()));
    EXPECT_FALSE(man->SetPersonality(wanted.get())) << "the same values change nothing";
    EXPECT_TRUE(man->IsPositive3());
    EXPECT_TRUE(man->IsDiligent1());
    // Rank 1 counts as negative for diligence.
    EXPECT_TRUE(man->IsDiligentNeg());
    EXPECT_TRUE(man->IsGentle0());
    EXPECT_FALSE(man->IsGentlePos());
    EXPECT_EQ(man->PersonalityLabel(), man->Personality()->ToString());
    // Null is refused and reported as no change.
    EXPECT_FALSE(man->SetPersonality(nullptr));
    EXPECT_FALSE(man->IsActionFishing());
}

// Passing false to the striker or migrant setter leaves the flag as it was. Of the three setters
// tried here, the one for the migrant's today flag does clear.
TEST_F(HumanStatusTest, FlagSettersThatOnlyEverSet)
{
    HumanData man(91);
    man.SetIsMarryStriker(true);
    man.SetIsMarryStriker(false);
    EXPECT_TRUE(man.IsMarryStriker());
    // Setting the migrant flag also sets the today flag, which can then be cleared on its own
    // while the migrant flag stays.
    man.SetIsMigrantFlag(true);
    EXPECT_TRUE(man.IsMigrantTodayFlag());
    man.SetIsMigrantFlag(false);
    EXPECT_TRUE(man.IsMigrantFlag());
    man.SetIsMigrantTodayFlag(false);
    EXPECT_TRUE(man.IsMigrantFlag());
    EXPECT_FALSE(man.IsMigrantTodayFlag());

    // The class state is reset before each half, because the change mark is shared by all records
    // and would carry over from the calls above.
    AnimalData::ResetClassState();
    man.SetIsNewPeople(true);
    EXPECT_TRUE(AnimalData::IsChanged());
    AnimalData::ResetClassState();
    // The raw flag setter works without marking a change, unlike SetIsNewPeople above.
    man.setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::DateChaser));
    EXPECT_FALSE(AnimalData::IsChanged());
    EXPECT_TRUE(man.IsDate());
}

// The bounds are 0 and 9999999; values outside are moved to the nearer bound instead of being
// refused.
TEST_F(HumanStatusTest, MoneyStaysWithinItsBounds)
{
    HumanData man(92);
    man.SetMoney(-5);
    EXPECT_EQ(man.Money(), 0);
    man.SetMoney(12345678);
    EXPECT_EQ(man.Money(), 9999999);
    EXPECT_EQ(man.RemainingMaxMoney(), 0);
    AnimalData::ResetClassState();
    // The purse is already full, so 10000000 is clamped to the amount it holds.
    man.SetMoney(10000000);
    EXPECT_FALSE(AnimalData::IsChanged()) << "the clamped value did not change";
}

TEST_F(HumanStatusTest, ThePlayersIncomeIsSharedWithDrawnCitizensUntilItIsUsedUp)
{
    auto player = AddCitizen("Player", 0, 30 * 20);
    // Must come before the gains: sharing depends on IsPlayer, which would otherwise not pick out
    // this citizen.
    Info().SetPlayerId(player->ManId());
    auto other = AddCitizen("Other", 0, 30 * 20);
    auto child = AddCitizen("Child", 0, 30 * 2);
    for (const auto& man : {player, other, child}) {
        man->IncDay();
    }
    Info().Today()->Set(Today() + 16, 0); // the pool is filled only once the kingdom has started

    // Every draw finds the player or the only other adult: eleven draws at most, 2000 each.
    player->AddMoney(50000);
    // The player keeps the whole gain; what the others receive is not taken from it.
    EXPECT_EQ(player->Money(), 50000);
    EXPECT_EQ(child->Money(), 0) << "children are not in the pool";
    // The draws are random, so the test can give only an upper bound of 22000. The remainder check
    // below then shows that money arrived in whole shares.
    EXPECT_LE(other->Money(), 11 * 2000);
    EXPECT_EQ(other->Money() % 2000, 0);

    // A small gain is used up by the first share.
    const int32_t before = other->Money();
    player->SetMoney(0);
    // One gain may draw the player every time and share nothing, so it is repeated up to twenty
    // times. The loop stops at the first change, which is why the difference must be exactly 150.
    for (int i = 0; i < 20 && other->Money() == before; ++i) {
        player->AddMoney(150);
    }
    EXPECT_EQ(other->Money() - before, 150);

    // A citizen's own gain is not shared, and a loss stops at 0.
    other->AddMoney(-10000000);
    EXPECT_EQ(other->Money(), 0);
    child->AddMoney(300);
    EXPECT_EQ(other->Money(), 0);
    EXPECT_EQ(child->Money(), 300);
}

// A second push under the same id replaces the first value. An id that was not pushed reads as 0,
// as does a known id after clearing.
TEST_F(HumanStatusTest, LastYearsTournamentKeysAreRememberedById)
{
    EXPECT_EQ(WorldData::PeekLocalMatchOld(7), 0);
    WorldData::PushLocalMatchOld(7, 70300250);
    WorldData::PushLocalMatchOld(7, 123);
    EXPECT_EQ(WorldData::PeekLocalMatchOld(7), 123);
    EXPECT_EQ(WorldData::PeekLocalMatchOld(8), 0);
    WorldData::ClearLocalMatchOld();
    EXPECT_EQ(WorldData::PeekLocalMatchOld(7), 0);
}

TEST_F(HumanStatusTest, BrokenHeartsStopAt255)
{
    HumanData man(93);
    // Starts one below the limit: the first increment reaches 255 and the second must leave it
    // there.
    Access::brokenHeart(man) = 254;
    man.incBrokenHeart();
    man.incBrokenHeart();
    EXPECT_EQ(man.CountBrokenHeart(), 255);
}

// The player starts at 52 and gains one place per item up to 102. Another citizen keeps 32,
// whatever the bag holds.
TEST_F(HumanStatusTest, FriendListSizeOfThePlayerGrowsWithSlotItems)
{
    std::shared_ptr<HumanData> player = AddCitizen("Mo");
    std::shared_ptr<HumanData> other = AddCitizen("No");
    Info().SetPlayerId(player->ManId());
    EXPECT_EQ(player->limitFriendCount(), 52);
    Access::bagItems(*player) = SaveManager::DictUintInt{{HumanData::FriendListSlotItemId, 10}};
    EXPECT_EQ(player->limitFriendCount(), 62);
    Access::bagItems(*player) = SaveManager::DictUintInt{{HumanData::FriendListSlotItemId, 60}};
    EXPECT_EQ(player->limitFriendCount(), 102);
    // The largest possible count checks that adding the base does not overflow.
    Access::bagItems(*player) = SaveManager::DictUintInt{{HumanData::FriendListSlotItemId, INT32_MAX}};
    EXPECT_EQ(player->limitFriendCount(), 102);
    Access::bagItems(*other) = SaveManager::DictUintInt{{HumanData::FriendListSlotItemId, 60}};
    EXPECT_EQ(other->limitFriendCount(), 32);
}

// Counted while marked for recounting: living others whose own relation to this citizen is
// GoodFriend or higher (a rival counts, a friend does not).
TEST_F(HumanStatusTest, GoodFriendCountIsMadeOnDemand)
{
    std::shared_ptr<HumanData> star = AddCitizen("Ola");
    std::shared_ptr<HumanData> rival = AddCitizen("Pim");
    std::shared_ptr<HumanData> friends = AddCitizen("Quy");
    std::shared_ptr<HumanData> unborn = AddCitizen("Rua", 0, -3);
    auto regard = [&](HumanData& who, FriendRank rank) {
        FriendInfo info(star->ManId());
        info.setRank(rank);
        AnimalDataTestAccess::SetFriends(who, std::vector<FriendInfo>{info});
    };
    regard(*rival, FriendRank::Rival);
    regard(*friends, FriendRank::Friends);
    // Husband would be high enough, but a citizen with negative life is not living and must not
    // count.
    regard(*unborn, FriendRank::Husband);
    // Star's list names star itself; neither that list nor star's own record may add to the count.
    AnimalDataTestAccess::SetFriends(*star, std::vector<FriendInfo>{FriendInfo(star->ManId())});

    star->UpdateCountGoodFriends();
    // The rival would qualify already, so the 0 shows that the count was not made.
    EXPECT_EQ(star->CountLover(), 0) << "not marked for recounting";
    // A negative value is the mark that lets the next call count.
    Access::countLover(*star) = -1;
    star->UpdateCountGoodFriends();
    EXPECT_EQ(star->CountLover(), 1);
    EXPECT_TRUE(rival->TestOverFriend(star.get(), FriendRank::GoodFriend));
    EXPECT_FALSE(friends->TestOverFriend(star.get(), FriendRank::GoodFriend));
    // Null is refused before any rank is compared, so even the Unknown rank gives false.
    EXPECT_FALSE(rival->TestOverFriend(nullptr, FriendRank::Unknown));
}

// First there is no player at all, then each condition is added in turn on the same citizen. The
// order of the steps matters because the flags stay set between the checks.
TEST_F(HumanStatusTest, EnablePlayerNeedsALivingLine)
{
    std::shared_ptr<HumanData> player = AddCitizen("Sam");
    EXPECT_FALSE(HumanData::IsEnablePlayer());
    HumanData::SetPlayerId(player->ManId());
    EXPECT_EQ(HumanData::PlayerId(), player->ManId());
    EXPECT_TRUE(HumanData::IsEnablePlayer());
    player->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::Dangerously));
    EXPECT_TRUE(HumanData::IsEnablePlayer()) << "critically ill, but not a traveller";
    player->SetCompany(HumanData::Group::Traveler);
    EXPECT_FALSE(HumanData::IsEnablePlayer());
    // The illness is taken away first, so that the refusal below does not rest on an ill
    // traveller.
    player->clrHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::Dangerously));
    player->SetDeadEndPcFlag(true);
    EXPECT_FALSE(HumanData::IsEnablePlayer());
}

// Without talents the value passes through unchanged. With the strength talent in both places 7
// becomes 8 and -7 becomes -8, so the boost moves away from zero on either side; agility is
// untouched.
TEST_F(HumanStatusTest, TalentsAndPersonalityForwardToTheirRecords)
{
    HumanData man(94);
    EXPECT_EQ(man.GetExpBoost3S(AnimalData::ParamCode::Strength, 7), 7);
    Access::talentsData(man) = std::make_shared<NativeAbility>(NativeAbility::Talent::Strength, NativeAbility::Talent::Strength);
    EXPECT_EQ(man.GetExpBoost3S(AnimalData::ParamCode::Strength, 7), 8);
    EXPECT_EQ(man.GetExpBoost3S(AnimalData::ParamCode::Strength, -7), -8);
    EXPECT_EQ(man.GetExpBoost3S(AnimalData::ParamCode::Agility, 7), 7);

    // A stored diligence past the table allows no retry instead of reading past it.
    SaveManagerTestAccess::OpenRead({0, 4, 0, 0});
    Access::personality(man) = PersonalityData::Load5792();
    SaveManager::Reset();
    // Stops the test if the value out of range did not survive loading, since the check below
    // would then prove nothing.
    ASSERT_EQ(man.DiligenceValue(), 4);
    EXPECT_FALSE(man.TestRetryCountFarmWork());
    Access::personality(man) = std::make_shared<PersonalityData>(PersonalityData::Rank::Low, PersonalityData::Rank::High,
                                                                 PersonalityData::Rank::Low);
    // Each round asks before it counts, so the counts 0 to 15 allow a retry and 16 is the first to
    // refuse it.
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(man.TestRetryCountFarmWork()) << i;
        man.IncCountFarmWork();
    }
    EXPECT_FALSE(man.TestRetryCountFarmWork());
}

TEST_F(HumanStatusTest, OppositeSex)
{
    std::shared_ptr<HumanData> woman = AddCitizen("Tia", 0, 30 * 8, ProfileData::SexCode::Female);
    std::shared_ptr<HumanData> man = AddCitizen("Udo", 0, 30 * 8, ProfileData::SexCode::Male);
    EXPECT_EQ(woman->Isei(), ProfileData::SexCode::Male);
    EXPECT_EQ(man->Isei(), ProfileData::SexCode::Female);
    // A bare record made from an id alone has no known sex, so it has no opposite either.
    EXPECT_EQ(HumanData(95).Isei(), ProfileData::SexCode::Unknown);
}

} // namespace
} // namespace kingdom::human_data_status_test
