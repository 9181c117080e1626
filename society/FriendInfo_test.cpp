// Tests of relations: the saved form, impression and rank changes, the daily fading, the marks, the noted looks and the rank labels.
#include "society/FriendInfo.h"

#include <gtest/gtest.h>

#include "people/looks/AppearanceData.h"
#include "society/FriendData.h"
#include "people/kinds/MofuData.h"
#include "testing/RecordFileFixture.h"
#include "testing/WorldFixture.h"

namespace kingdom::friend_info_test {
namespace {

using Bytes = std::vector<uint8_t>;

// An id, a rank, an impression, marks, three look bytes and two four-byte look ids make up the
// full record, while a relation to id 0 is cut to the id alone. There is no length or version in
// front, so the reader decides by the id how much follows.
TEST(FriendInfoRecord, AFullRecordIsTwentyBytesAndAnEmptyOneFour)
{
    // Numbers are stored low byte first: 7 is the id, 3 the rank, FE FF gives 0xFFFE = -2, 00 40
    // gives 0x4000, then come the bytes 2, 3 and 0 for hair, hair colour and beard, 88 13 00 00
    // gives 0x1388 = 5000 and 61 09 00 00 gives 0x0961 = 2401.
    const Bytes full{7, 0, 0, 0, 3, 0xFE, 0xFF, 0x00, 0x40, 2, 3, 0, 0x88, 0x13, 0, 0, 0x61, 0x09, 0, 0};
    SaveManagerTestAccess::OpenRead(full);
    const FriendInfo info = FriendInfo::Load5792();
    EXPECT_TRUE(SaveManager::Dispose());
    EXPECT_EQ(info.Who(), 7u);
    EXPECT_EQ(info.Rank(), FriendRank::Friends);
    EXPECT_EQ(info.Impression(), -2);
    EXPECT_EQ(info.UserMark(), 0x4000);
    EXPECT_EQ(info.Hair(), 2);
    EXPECT_EQ(info.HairCol(), 3);
    EXPECT_EQ(info.Beard(), 0);
    EXPECT_EQ(info.Costume(), 5000u);
    EXPECT_EQ(info.Glass(), 2401u);

    SaveManagerTestAccess::OpenWrite();
    // Both records go into the same output one after the other, so the bytes compared below must
    // be the twenty of the full one followed by four zeros, with nothing between them.
    info.Save5792();
    FriendInfo::None().Save5792();
    const Bytes written = SaveManagerTestAccess::Written();
    Bytes expected = full;
    expected.insert(expected.end(), {0, 0, 0, 0});
    EXPECT_EQ(written, expected);

    // An empty record reads back from its four bytes, and the reader stops there.
    SaveManagerTestAccess::OpenRead({0, 0, 0, 0, 9});
    const FriendInfo empty = FriendInfo::Load5792();
    EXPECT_FALSE(empty.IsExist());
    EXPECT_EQ(empty.Rank(), FriendRank::Unknown);
    // The 9 stands for whatever is saved next. A reader that took twenty bytes for an empty record
    // would swallow it and misalign everything after it.
    EXPECT_EQ(SaveManager::ReadByte(), 9);
    SaveManager::Reset();
}

TEST(FriendInfoRecord, RanksAndSortValuesOfNewRelations)
{
    EXPECT_EQ(FriendInfo(5).Rank(), FriendRank::Acquaintance);
    EXPECT_EQ(FriendInfo(0u).Rank(), FriendRank::Unknown);
    EXPECT_EQ(FriendInfo(5).SortValue(), 60000);
    EXPECT_EQ(FriendInfo(5), FriendInfo(5));
}

// A relation of that rank and impression, read from its saved form.
FriendInfo Relation(FriendRank rank, int16_t impression, uint16_t marks = 0)
{
    // A new relation is saved and bytes 4 to 8 are patched, so a test can start from any rank,
    // impression and marks without using the setters it is about to check. The id must not be 0,
    // because that record has only four bytes and the indexes below would run past its end.
    SaveManagerTestAccess::OpenWrite();
    FriendInfo(7).Save5792();
    Bytes bytes = SaveManagerTestAccess::Written();
    SaveManager::Reset();
    bytes[4] = static_cast<uint8_t>(rank);
    // The low byte goes first and the masks keep the bit pattern of a negative value: -900 is
    // 0xFC7C, stored as 7C FC.
    bytes[5] = static_cast<uint8_t>(impression & 0xFF);
    bytes[6] = static_cast<uint8_t>((impression >> 8) & 0xFF);
    bytes[7] = static_cast<uint8_t>(marks & 0xFF);
    bytes[8] = static_cast<uint8_t>(marks >> 8);
    SaveManagerTestAccess::OpenRead(bytes);
    FriendInfo info = FriendInfo::Load5792();
    SaveManager::Reset();
    return info;
}

TEST(FriendInfoChanges, TheImpressionIsClampedInThirtyTwoBitsAndMarksTheTalk)
{
    struct Case {
        int16_t start;
        int32_t add;
        int32_t result;
    };
    // The first row would already wrap in sixteen bits, where 40000 becomes -25536. In the last
    // two rows even a 32-bit sum overflows, and the result must still be the bound on the side of
    // the amount, 30000 or -30000.
    const Case cases[] = {{0, 40000, 30000}, {20000, -70000, -30000}, {5, -5, 0}, {-100, 30, -70},
                          {30000, INT32_MAX, 30000}, {-30000, INT32_MIN, -30000}};
    for (const Case& c : cases) {
        FriendInfo info = Relation(FriendRank::Friends, c.start);
        EXPECT_EQ(info.AddImpression(c.add), c.result) << c.start << " + " << c.add;
        EXPECT_EQ(info.Impression(), c.result);
        // The talk is marked even where the impression could not move, as in the rows that start
        // at a bound.
        EXPECT_TRUE(info.IsAlreadyTalk());
    }
}

TEST(FriendInfoChanges, TheDailyFadingSoftensTheHostileLadderOnlyOutOfTheNegative)
{
    struct Case {
        FriendRank rank;
        int16_t impression;
        FriendRank rankAfter;
        int16_t impressionAfter;
    };
    // The impression keeps nine tenths, cut towards zero: -15 gives -13.5 and so -13, and -1 gives
    // 0. A hostile rank drops one step when the faded value is no longer negative, so Rival at -1
    // softens while Rival at -15 stays. The other ranks keep their place whatever the sign, as
    // Fiance at -200 shows.
    const Case cases[] = {
        {FriendRank::Rival, -1, FriendRank::Disagreeable, 0},
        {FriendRank::Rival, -15, FriendRank::Rival, -13},
        {FriendRank::Disagreeable, 15, FriendRank::DontLike, 13},
        {FriendRank::DontLike, 1, FriendRank::Acquaintance, 0},
        {FriendRank::Acquaintance, 30000, FriendRank::Acquaintance, 27000},
        {FriendRank::Fiance, -200, FriendRank::Fiance, -180},
        {FriendRank::Husband, 100, FriendRank::Husband, 90},
    };
    // The sum is 0xE205. Fading takes away 0x8000, 0x4000 and 0x0200, which leaves 0x2005: the bit
    // 0x2000 and the low byte survive the day.
    const uint16_t marks = 0x8000 | 0x4000 | 0x2000 | 0x0200 | 0x0005;
    for (const Case& c : cases) {
        FriendInfo info = Relation(c.rank, c.impression, marks);
        info.ToZero();
        EXPECT_EQ(info.Rank(), c.rankAfter) << static_cast<int>(c.rank) << " " << c.impression;
        EXPECT_EQ(info.Impression(), c.impressionAfter) << static_cast<int>(c.rank) << " " << c.impression;
        EXPECT_EQ(info.UserMark(), 0x2005) << "only the greeting, talk and gift marks clear";
    }
}

TEST(FriendInfoChanges, RankChangesKeepTheirLadders)
{
    using R = FriendRank;
    FriendInfo fiance = Relation(R::Fiance, 500);
    // Neither call may act on a fiancé: the first would lower the rank, and the second would start
    // the impression over from 0.
    fiance.SetLover();
    fiance.SetFiance();
    EXPECT_EQ(fiance.Rank(), R::Fiance);
    EXPECT_EQ(fiance.Impression(), 500) << "a fiancé stays as he is";
    FriendInfo spouse = Relation(R::Husband, 500);
    spouse.SetLover();
    EXPECT_EQ(spouse.Rank(), R::Husband);
    FriendInfo rival = Relation(R::Rival, -900);
    // Marriage needs no rank in between, even from Rival, and it wipes the old impression instead
    // of carrying -900 into the new rank.
    rival.SetHusband();
    EXPECT_EQ(rival.Rank(), R::Husband);
    EXPECT_EQ(rival.Impression(), 0);

    // StepupLove climbs one step from the rank just below, to 9, 10 or 11 only.
    struct Step {
        R from;
        R next;
        R result;
    };
    // Both conditions matter. FreshLover to KissLover skips a step and is refused; OldLover to
    // Fiance and BestFriend to FreshLover are refused because their targets, 12 and 8, lie outside
    // 9 to 11.
    const Step steps[] = {{R::FreshLover, R::HandLover, R::HandLover}, {R::Acquaintance, R::HandLover, R::Acquaintance},
                          {R::HandLover, R::KissLover, R::KissLover},   {R::FreshLover, R::KissLover, R::FreshLover},
                          {R::KissLover, R::OldLover, R::OldLover},     {R::OldLover, R::Fiance, R::OldLover},
                          {R::BestFriend, R::FreshLover, R::BestFriend}};
    for (const Step& s : steps) {
        FriendInfo info = Relation(s.from, 400);
        info.StepupLove(s.next);
        EXPECT_EQ(info.Rank(), s.result) << static_cast<int>(s.from) << " to " << static_cast<int>(s.next);
        // A step that is taken starts the new rank at 0, while a refused one must leave the 400
        // untouched.
        EXPECT_EQ(info.Impression(), s.result == s.from ? 400 : 0);
    }

    FriendInfo friends = Relation(R::Friends, 300);
    // The first argument is the rank the relation must have now, the second the one it gets. A
    // change to the same rank and a change from a rank it does not have both return false and keep
    // the 300.
    EXPECT_FALSE(friends.ChangeFriendRank(R::Friends, R::Friends));
    EXPECT_FALSE(friends.ChangeFriendRank(R::GoodFriend, R::BestFriend));
    EXPECT_EQ(friends.Impression(), 300);
    EXPECT_TRUE(friends.ChangeFriendRank(R::Friends, R::GoodFriend));
    EXPECT_EQ(friends.Rank(), R::GoodFriend);
    EXPECT_EQ(friends.Impression(), 0);

    FriendInfo lover = Relation(R::KissLover, 300);
    EXPECT_FALSE(Relation(R::Fiance, 1).ChangeLoverToBestFriend());
    // Unlike a climb, falling back to BestFriend keeps the impression. A fiancé is refused here
    // and has to go through CancelFiance.
    EXPECT_TRUE(lover.ChangeLoverToBestFriend());
    EXPECT_EQ(lover.Rank(), R::BestFriend);
    EXPECT_EQ(lover.Impression(), 300);
    FriendInfo engaged = Relation(R::Fiance, 70);
    engaged.CancelFiance();
    EXPECT_EQ(engaged.Rank(), R::OldLover);
    EXPECT_EQ(engaged.Impression(), 70);
    // CancelFiance left the relation at OldLover, which still counts as a lover, so the first
    // ClearLover succeeds. The second finds an Acquaintance and reports that there was nothing to
    // clear.
    EXPECT_TRUE(engaged.ClearLover());
    EXPECT_EQ(engaged.Rank(), R::Acquaintance);
    EXPECT_FALSE(engaged.ClearLover());
}

TEST(FriendInfoChanges, RankTestsAndSortValues)
{
    using R = FriendRank;
    // The value is rank * 60000 + impression, so relations sort by rank first. With impressions
    // held to 30000 either way, Acquaintance at its best gives 90000 and Friends at its worst 3 *
    // 60000 - 30000 = 150000.
    EXPECT_EQ(Relation(R::Husband, 30000).SortValue(), 13 * 60000 + 30000);
    EXPECT_EQ(Relation(R::Acquaintance, -30000).SortValue(), 30000);
    EXPECT_LT(Relation(R::Acquaintance, 30000).SortValue(), Relation(R::Friends, -30000).SortValue());
    for (int r = 0; r <= 13; ++r) {
        const FriendInfo info = Relation(static_cast<R>(r), 0);
        // Below 7 the hostile ranks are the even ones, 0, 2, 4 and 6, interleaved with the
        // friendly odd ones. A plain comparison of rank numbers would therefore count Rival as
        // above a friend, which is why the tests below also exclude the hostile group.
        const bool hostile = r < 7 && r % 2 == 0;
        EXPECT_EQ(info.testOtherGroup(), hostile) << r;
        EXPECT_EQ(info.IsOverAcquaintance(), !hostile) << r;
        EXPECT_EQ(info.IsOverFriend(), r >= 3 && !hostile) << r;
        EXPECT_EQ(info.IsOverGoodFriend(), r >= 5 && !hostile) << r;
        // Fiance (12) and Husband (13) are outside the lover range, and IsLover1_3 also leaves out
        // OldLover (11).
        EXPECT_EQ(info.IsLover(), r >= 8 && r <= 11) << r;
        EXPECT_EQ(info.IsLover1_3(), r >= 8 && r <= 10) << r;
    }
}

TEST(FriendInfoChanges, MarksSetOnceAndTheKnownFactsOnlyByTrue)
{
    FriendInfo info = Relation(FriendRank::Friends, 0, 0x0042);
    EXPECT_EQ(info.Fusen(), 0x42);
    EXPECT_TRUE(info.SayAutoHello());
    // The return value tells whether the mark was newly set, so a second greeting is refused until
    // ResetAutoHello clears it.
    EXPECT_FALSE(info.SayAutoHello());
    info.ResetAutoHello();
    EXPECT_TRUE(info.SayAutoHello());

    info.SetIsKnownKitoku(true);
    info.SetIsKnownKitoku(false);
    EXPECT_TRUE(info.IsKnownKitoku()) << "assigning false leaves the mark";
    info.SetIsKnownPregnancy(true);
    info.SetIsKnownBornLeft5(true);
    // One reset clears the pregnancy and birth marks together but leaves the Kitoku mark, which
    // shares the same word. Since assigning false does nothing to these marks, the reset is the
    // way to remove them.
    info.ResetPregnancyReportFlag();
    EXPECT_FALSE(info.IsKnownPregnancy());
    EXPECT_FALSE(info.IsKnownBornLeft5());
    EXPECT_TRUE(info.IsKnownKitoku());
    info.SetIsIntroduce(true);
    EXPECT_TRUE(info.IsIntroduce());
    info.SetIsIntroduce(false);
    EXPECT_FALSE(info.IsIntroduce());
    // The low byte holds the Fusen value, and none of the mark changes above may spill into it.
    EXPECT_EQ(info.Fusen(), 0x42);
}

// A relation finds the other person through the world's registries, so the citizen has to be
// entered in them and not merely created.
class FriendInfoLooks : public testing::WorldFixture {
protected:
    // A citizen with looks of its own.
    std::shared_ptr<HumanData> AddLookingCitizen(const std::string& name)
    {
        auto man = AnimalData::Create<HumanData>(Info().Today().get());
        auto looks = std::make_shared<AppearanceData>(1, 0, 0, 0, 0, 2);
        auto prof = std::make_shared<ProfileData>(man->ManId(), 0, name, GameDate(Today() - 16 * 30 * 7),
                                                  ProfileData::SexCode::Female, looks);
        // The citizen and the profile table hold the same profile, so a change of hair made
        // through the citizen is also seen by a lookup by id.
        man->SetProfile(prof);
        WorldData::DicProfiles().insert_or_assign(man->ManId(), prof);
        WorldData::AddAnimal(man);
        WorldData::Companys()->AddListHuman(man);
        return man;
    }
};

TEST_F(FriendInfoLooks, ARelationNotesACitizensLooksAndSeesThemChange)
{
    auto other = AddLookingCitizen("Other");
    ASSERT_NE(other->Appearance(), nullptr);
    const FriendInfo info(std::static_pointer_cast<AnimalData>(other));
    EXPECT_EQ(info.Hair(), other->HairStyle());
    EXPECT_FALSE(info.IsChangeHairStyle());
    EXPECT_FALSE(info.IsChangeCostume());
    EXPECT_FALSE(info.IsChangeGlass());
    // Picks a style that is sure to differ from the noted one: 2 when that is 1, otherwise 1. The
    // relation keeps its old note, and the comparison with the living citizen then shows the
    // change.
    other->Profile()->ChangeHairStyle(info.Hair() == 1 ? 2 : 1);
    EXPECT_TRUE(info.IsChangeHairStyle());
    EXPECT_TRUE(FriendInfo(other->ManId()).IsExist());
    EXPECT_FALSE(FriendInfo(other->ManId()).IsChangeHairStyle()) << "a relation made by id notes the looks too";

    // A being that is no citizen is not noted, and one not found has no changes.
    auto mofu = AddBeing<MofuData>();
    const FriendInfo pet(std::static_pointer_cast<AnimalData>(mofu));
    EXPECT_EQ(pet.Hair(), 0);
    EXPECT_FALSE(pet.IsChangeHairStyle());
    EXPECT_FALSE(FriendInfo(9999).IsChangeCostume());
    EXPECT_FALSE(FriendInfo(other->ManId()).IsCanEngagement());
}

TEST_F(FriendInfoLooks, TheOldRecordNotesAFullCopyOfTheLooks)
{
    auto other = AddLookingCitizen("Other");
    FriendData old(other->ManId(), FriendRank::Friends, 50, 0, nullptr, 0, 0);
    old.UpdateAppearanceTalkEnd();
    ASSERT_NE(old.Appearance(), nullptr);
    // If the record shared the citizen's own object, a later change of looks would alter the note
    // as well and could not be detected.
    EXPECT_NE(old.Appearance(), other->Appearance()) << "a copy, not the citizen's own";
    EXPECT_EQ(old.Appearance()->HairStyle(), other->HairStyle());

    // The conversion takes the noted looks and runs no note of its own.
    const FriendInfo info(old);
    EXPECT_EQ(info.Hair(), other->HairStyle());
    EXPECT_EQ(info.Impression(), 50);
    EXPECT_EQ(info.Rank(), FriendRank::Friends);
}

TEST_F(FriendInfoLooks, RankLabelsOutsideTheRanksAreNone)
{
    // 14 is one past Husband, the highest rank, and -1 is one below the lowest, so both edges of
    // the label range are covered.
    EXPECT_EQ(FriendRankExt::GetLabel(14), std::nullopt);
    EXPECT_EQ(FriendRankExt::GetLabel(-1), std::nullopt);
    EXPECT_EQ(FriendRankExt::GetLabel(FriendRank::Rival), "Rival");
    EXPECT_EQ(Relation(FriendRank::Husband, 0).MyLabel(), "Spouse");
}

} // namespace
} // namespace kingdom::friend_info_test
