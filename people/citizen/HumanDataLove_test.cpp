// Tests of love, engagement and marriage: partner lookups and relation tests, charm, love-step thresholds, rank changes and the move into the household of marriage.
#include "people/citizen/HumanData.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/storage/SaveManager.h"
#include "economy/EnchantData.h"
#include "economy/ItemData.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/family/BloodDataTestTree.h"
#include "people/citizen/CoupleDate.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/citizen/NativeAbility.h"
#include "people/profile/PersonalityData.h"
#include "society/EarnedPoints.h"
#include "society/HappyData.h"
#include "testing/MasterRows.h"
#include "world/AchievementData.h"

namespace kingdom::human_data_love_test {
namespace {

using Access = HumanDataTestAccess;
using Being = AnimalDataTestAccess;
using Rank = FriendRank;
using G = HumanData::Group;
using Kind = AchievementData::Kind;

// Grown citizens of the people, each in a household of its own unless said otherwise.
class LoveTest : public testing::KinTree {
protected:
    // The base fixture sets up first because everything below builds on it. The last argument of
    // each Adult call is repeated as the household number in House, so he is of household 1, she
    // of 2, other of 3 and pal of 4. Many tests rely on these numbers.
    void SetUp() override
    {
        KinTree::SetUp();
        Info().Today()->Set(Today() + 16, 0.0f); // achievements count once the kingdom has started
        he = Adult("He", M, 9, 1);
        she = Adult("She", F, 9, 2);
        other = Adult("Other", F, 9, 3);
        pal = Adult("Pal", M, 9, 4);
        House(1, Id(he));
        House(2, Id(she));
        House(3, Id(other));
        House(4, Id(pal));
    }

    // Joins the person to the people, which the engagement tests need as a starting point. The age
    // is not checked, so a test can also make a child here, and the household must be made
    // separately with House.
    std::shared_ptr<HumanData> Adult(const std::string& name, Sex sex, uint8_t age, uint32_t family)
    {
        auto man = Person(name, sex, age, family);
        man->SetCompany(G::People);
        return man;
    }

    // Builds one side of a relation only. The impression is added to a new record, so the number
    // given is the number the record holds: Record(other, Rank::GoodFriend, 5) reads back as 5.
    static FriendInfo Record(const std::shared_ptr<HumanData>& who, Rank rank, int32_t impression = 0)
    {
        FriendInfo info(who->ManId());
        info.setRank(rank);
        info.AddImpression(impression);
        return info;
    }

    // Replaces the whole list of one citizen and leaves the other side alone. An empty list given
    // here is not the same as a missing one, which tests set up by passing std::nullopt to
    // SetFriends directly.
    static void Relations(HumanData& man, std::vector<FriendInfo> list) { Being::SetFriends(man, std::move(list)); }

    static Rank RankOf(const std::shared_ptr<HumanData>& man, const std::shared_ptr<HumanData>& who)
    {
        return man->FindFriendRank(who->ManId());
    }

    // Returns the ids in list order, so tests can see whether a change of rank also moved the
    // record. A missing list gives the same empty result as an empty one.
    static std::vector<uint32_t> Order(const HumanData& man)
    {
        std::vector<uint32_t> ids;
        // value_or returns a vector of its own, which the loop keeps alive until it ends.
        for (const FriendInfo& info : man.ListFriends().value_or(std::vector<FriendInfo>{})) {
            ids.push_back(info.Who());
        }
        return ids;
    }

    // The two share household 1: he leads it, she is his wife.
    void Wed(const std::shared_ptr<HumanData>& man, const std::shared_ptr<HumanData>& wife)
    {
        // Overwrites whichever household stands first in the list, so this works only while
        // household 1 is at the front. Its name is "He" whoever is passed.
        WorldData::ListFamilys().front() = MakeFamily(1, "He", Id(man), Id(wife));
        // Only the wife's profile is moved. The man must belong to household 1 already, which is
        // why the tests wed he and nobody else. Her former household stays in the list.
        wife->Profile()->SetNewPerson(1);
    }

    // There is one player id at a time, so naming a new player unseats the last. Several tests
    // make pal the player just to be sure that he is not.
    void MakePlayer(const std::shared_ptr<HumanData>& man) { Info().SetPlayerId(Id(man)); }

    // The next save of the citizen must be a full one.
    static bool FullSaveAsked(const HumanData& man)
    {
        return man.chkBasicFlags(AnimalData::animalFlags::NeedSaveBattle);
    }

    // Clears the mark that earlier set-up may have left, so that a later FullSaveAsked shows only
    // what the call under test did.
    static void ForgetFullSave(std::initializer_list<HumanData*> list)
    {
        for (HumanData* man : list) {
            man->clrBasicFlags(static_cast<uint32_t>(AnimalData::animalFlags::NeedSaveBattle));
        }
    }

    static bool Completed(Kind kind) { return WorldData::Achievement()->IsCompleted(kind); }

    std::shared_ptr<HumanData> he, she, other, pal;
};

TEST_F(LoveTest, LoversAndFiances)
{
    EXPECT_FALSE(he->IsLover(she.get())) << "no friend list";
    EXPECT_EQ(he->GetLover(), nullptr);
    // These four ranks are the ones that count as love. Fiance is a rank apart, so IsFiance stays
    // false through the whole loop.
    for (FriendRank rank : {FriendRank::FreshLover, FriendRank::HandLover, FriendRank::KissLover, FriendRank::OldLover}) {
        Relations(*he, {Record(she, rank)});
        EXPECT_TRUE(he->IsLover(she.get())) << EnumUtility::GetName(rank);
        EXPECT_EQ(he->GetLover(), she);
        EXPECT_FALSE(he->IsFiance(she.get()));
    }
    // The two lookups differ: IsLover also compares the sexes, while GetLover goes by the rank in
    // the record alone. Pal's KissLover record therefore fails the first and satisfies the second.
    Relations(*he, {Record(she, FriendRank::BestFriend), Record(pal, FriendRank::KissLover)});
    EXPECT_FALSE(he->IsLover(she.get()));
    EXPECT_FALSE(he->IsLover(pal.get())) << "not of the opposite sex";
    EXPECT_EQ(he->GetLover(), pal) << "the first lover record, whatever the sex";
    EXPECT_TRUE(he->IsBestFriend(she.get()));
    EXPECT_FALSE(he->IsBestFriend(nullptr));

    // Being engaged does not hide another lover: GetLover passes over the Fiance record and finds
    // the FreshLover behind it.
    Relations(*he, {Record(she, FriendRank::Fiance), Record(other, FriendRank::FreshLover)});
    EXPECT_TRUE(he->IsFiance(she.get()));
    EXPECT_FALSE(he->IsLover(she.get()));
    EXPECT_EQ(he->GetFiance(), she);
    EXPECT_EQ(he->GetLover(), other);
    EXPECT_FALSE(he->IsHusband(she.get()));
}

// Marriage is read from the shared household here, not from a record: she has been given no friend
// list, yet she->IsHusband(he) holds. IsOldLover, in contrast, still answers from the record after
// the wedding.
TEST_F(LoveTest, AMarriedCitizenHasNoLover)
{
    Wed(he, she);
    Relations(*he, {Record(other, FriendRank::OldLover), Record(she, FriendRank::Husband)});
    EXPECT_TRUE(he->IsHusband(she.get()));
    EXPECT_TRUE(she->IsHusband(he.get()));
    EXPECT_FALSE(he->IsHusband(other.get()));
    EXPECT_FALSE(he->IsHusband(nullptr));
    EXPECT_EQ(he->GetLover(), nullptr) << "an old lover record remains";
    EXPECT_FALSE(he->IsLover(other.get()));
    EXPECT_TRUE(he->IsOldLover(other.get()));
}

// Each rank in the table satisfies at most one of the five tests, so they are exact matches and
// not "at least this close": a BestFriend is not also a GoodFriend or a Friend. DontLike satisfies
// none.
TEST_F(LoveTest, RecordRanks)
{
    struct Case {
        FriendRank rank;
        bool best, rival, good, friends, acquaintance;
    };
    const Case cases[] = {
        {FriendRank::BestFriend, true, false, false, false, false},
        {FriendRank::Rival, false, true, false, false, false},
        {FriendRank::GoodFriend, false, false, true, false, false},
        {FriendRank::Friends, false, false, false, true, false},
        {FriendRank::Acquaintance, false, false, false, false, true},
        {FriendRank::DontLike, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        Relations(*he, {Record(pal, c.rank)});
        const std::string name(EnumUtility::GetName(c.rank));
        EXPECT_EQ(he->IsBestFriend(pal.get()), c.best) << name;
        EXPECT_EQ(he->IsRival(pal.get()), c.rival) << name;
        EXPECT_EQ(he->IsGoodFriend(pal.get()), c.good) << name;
        EXPECT_EQ(he->IsFriend(pal.get()), c.friends) << name;
        EXPECT_EQ(he->IsAcquaintance(pal.get()), c.acquaintance) << name;
    }
}

TEST_F(LoveTest, PartnersAreTheSpouseThenTheFianceThenTheLover)
{
    EXPECT_EQ(he->GetAllLover(), nullptr);
    EXPECT_EQ(he->LoversLabel(), std::nullopt);
    // The best friend stands first in the list but is passed over, since only partner ranks count.
    Relations(*he, {Record(pal, Rank::BestFriend), Record(other, Rank::OldLover)});
    EXPECT_EQ(he->GetAllLover(), other);
    EXPECT_EQ(he->GetOldLover(), other);
    EXPECT_EQ(he->LoversLabel(), FriendRankExt::GetLabel(Rank::OldLover));
    EXPECT_FALSE(he->IsEngaged());

    Relations(*he, {Record(she, Rank::Fiance), Record(other, Rank::HandLover)});
    EXPECT_EQ(he->GetAllLover(), she);
    EXPECT_TRUE(he->IsEngaged());
    EXPECT_EQ(he->GetOldLover(), nullptr);
    EXPECT_EQ(he->LoversLabel(), FriendRankExt::GetLabel(Rank::Fiance));

    // The list is left as it was, with she still recorded as Fiance. The spouse found through the
    // household outranks that record.
    Wed(he, other);
    EXPECT_EQ(he->GetAllLover(), other) << "the spouse comes first";
}

TEST_F(LoveTest, WhoMayLoveAndWhoMayGetEngaged)
{
    EXPECT_TRUE(he->IsCanLover()) << "no friend list yet";
    Relations(*he, {});
    EXPECT_TRUE(he->IsCanLover());
    Relations(*he, {Record(she, Rank::BestFriend)});
    EXPECT_TRUE(he->IsCanLover());
    // One lover record is enough to block a new love, while the BestFriend record just before did
    // not.
    Relations(*he, {Record(she, Rank::FreshLover)});
    EXPECT_FALSE(he->IsCanLover());
    // Age 4 is too young for both questions, whatever the records say; the boy has none.
    auto boy = Adult("Boy", M, 4, 5);
    EXPECT_FALSE(boy->IsCanLover());
    EXPECT_FALSE(boy->IsCanEngagement());

    // He still holds the FreshLover record here, so a current love does not stand in the way of an
    // engagement.
    EXPECT_TRUE(he->IsCanEngagement());
    // Pal is single and old enough, so the group alone makes the difference. SetCompany overwrites
    // the group that Adult gave him.
    for (G group : {G::Temple, G::Traveler}) {
        pal->SetCompany(group);
        EXPECT_FALSE(pal->IsCanEngagement()) << EnumUtility::GetName(group);
    }
    // The wedding bars both sides, although no record was changed for either of them.
    Wed(he, she);
    EXPECT_FALSE(he->IsCanEngagement());
    EXPECT_FALSE(she->IsCanEngagement());
}

// Two citizens become lovers without a scene, unless one of the refusals holds.
TEST_F(LoveTest, ASilentCouple)
{
    EXPECT_FALSE(he->MakeSilentCouple(nullptr));
    EXPECT_FALSE(he->MakeSilentCouple(pal.get())) << "same sex";
    MakePlayer(other);
    EXPECT_FALSE(he->MakeSilentCouple(other.get())) << "the player is never paired";
    // Id 0 leaves nobody as the player. Without this, other would still be refused when pal is
    // paired with her further down.
    Info().SetPlayerId(0);
    he->SetCompany(G::Royal);
    EXPECT_FALSE(he->MakeSilentCouple(she.get())) << "a royal takes no first-generation citizen";
    // Back to the people, so that the next call differs from the refused one only in his group.
    he->SetCompany(G::People);
    // One call writes both sides, and neither needs an earlier record of the other. SetLover, by
    // comparison, changes only the caller's side and refuses when there is no record.
    ASSERT_TRUE(he->MakeSilentCouple(she.get()));
    EXPECT_EQ(RankOf(he, she), Rank::FreshLover);
    EXPECT_EQ(RankOf(she, he), Rank::FreshLover);
    // The refusal comes from the partner's side: other is free, but he gained a FreshLover record
    // a moment ago.
    EXPECT_FALSE(other->MakeSilentCouple(he.get())) << "he has a lover now";
    EXPECT_FALSE(he->IsNewPeople());
    pal->SetCompany(G::Traveler);
    ASSERT_TRUE(pal->MakeSilentCouple(other.get()));
    EXPECT_TRUE(pal->IsNewPeople()) << "a paired traveller becomes a new citizen";
    // Only the traveller is marked as new; his partner was already one of the people.
    EXPECT_FALSE(other->IsNewPeople());
}

TEST_F(LoveTest, TheTopGoodFriendOfTheOppositeSex)
{
    // Each record ahead of the right one fails for a single reason: she has the wrong rank, pal is
    // of the same sex and late is dead. Only other is left.
    auto late = Adult("Late", F, 9, 6);
    Kill(late);
    Relations(*he, {Record(she, Rank::BestFriend), Record(pal, Rank::GoodFriend), Record(late, Rank::GoodFriend),
                    Record(other, Rank::GoodFriend, 5)});
    const FriendInfo top = he->GetTopGoodFriendIsei();
    EXPECT_EQ(top.Who(), Id(other));
    EXPECT_EQ(top.Impression(), 5);
    // With no candidate the result is a record that does not exist, not a null pointer, so callers
    // must ask IsExist before using it.
    Relations(*he, {Record(pal, Rank::GoodFriend)});
    EXPECT_FALSE(he->GetTopGoodFriendIsei().IsExist());
}

// The charm a woman of 13 has in the eyes of a man of 10.
class CharmTest : public LoveTest {
protected:
    // Item number of a charm stone that exists only for these tests. The same number must be used
    // in the master row and in the equipment.
    static constexpr uint32_t CharmStone = 9101;

    // The stone's row goes in after Master::Initialize, and TearDown initializes the master again,
    // so the two calls enclose the extra item. The value 12.5 is a fraction on purpose of the
    // check: a worn stone raises the charm from 145 to 157, so 12 points count.
    void SetUp() override
    {
        LoveTest::SetUp();
        Master::Initialize();
        Master::AddItemRecord(testing::ReadRow<MasterItem>(
            {{"item_id", std::to_string(CharmStone)}, {"type", "BoostCharm"}, {"attribute", "Sphere"}, {"effect_value", "12.5"}}));
        // The observer matters as much as the observed: his age and personality enter the sum, so
        // changing them shifts the 145 expected in the tests below.
        me = Adult("Me", M, 10, 7);
        Personality(*me, 2, 1, 3);
    }
    void TearDown() override
    {
        Master::Initialize();
        LoveTest::TearDown();
    }

    // Takes plain numbers and casts them to ranks without a range check, so callers must pass
    // values the enum has. The order is positive, diligence, gentle.
    static void Personality(HumanData& man, int positive, int diligence, int gentle)
    {
        using R = PersonalityData::Rank;
        Access::personality(man) =
            std::make_shared<PersonalityData>(static_cast<R>(positive), static_cast<R>(diligence), static_cast<R>(gentle));
    }

    // Personality 0,1,1 (63 with mine), levels summing to 300 (+15), 30000 job points over three
    // years (+9), money 15000 (+22), the charisma talent (+20) and a bad smell (-20).
    std::shared_ptr<HumanData> Partner(uint8_t age = 13)
    {
        // Counting up first gives each partner a name and household of her own, starting with
        // "You1" in household 21. That keeps them clear of households 1 to 4 and of the number 7
        // used for me.
        ++made;
        auto you = Adult("You" + std::to_string(made), F, age, 20 + made);
        House(20 + made, Id(you));
        Personality(*you, 0, 1, 1);
        // Each parameter gets level 100, which is how the levels come to 300 in all.
        for (AnimalData::ParamCode code : AnimalData::ParamCodes) {
            Being::SetParam(*you, code, AnimalData::Param(100, 150, 0, 0, 0));
        }
        // Each ResetLocal closes a year: two of them bring Year() to 3, so 30000 points average
        // 10000 a year.
        EarnedPoints points(0, 30000);
        points.ResetLocal();
        points.ResetLocal();
        Access::jobPoint(*you) = points;
        Access::money(*you) = 15000;
        // Naming the same talent twice is what enables it. Two different ones leave no talent
        // enabled, as a case further down shows.
        Access::talentsData(*you) = std::make_shared<NativeAbility>(NativeAbility::Talent::Charisma, NativeAbility::Talent::Charisma);
        Access::mySmell(*you) = static_cast<uint8_t>(HumanData::Smell::Bad);
        return you;
    }

    std::shared_ptr<HumanData> me;
    // Number of partners made so far in this test, from which Partner derives names and household
    // numbers.
    int made = 0;
};

TEST_F(CharmTest, TheWorkedExample)
{
    auto you = Partner();
    // Guards the premise of the job term: if the count of years were not 3, the average and so the
    // total would be different.
    ASSERT_EQ(Access::jobPoint(*you)->Year(), 3);
    // The terms listed at Partner come to 63 + 15 + 9 + 22 + 20 - 20 = 109. The other 36 belong to
    // the small gap in age, 13 against 10.
    EXPECT_EQ(me->CalcCharmYou(you.get()), 145);
    // At 43 the 36 points for closeness in age are gone and 4 more are taken off, which leaves
    // 105. Everything else about this partner is the same.
    EXPECT_EQ(me->CalcCharmYou(Partner(43).get()), 145 - 36 - 4) << "33 years apart";
    // Nobody to look at counts as no charm, so callers may pass null.
    EXPECT_EQ(me->CalcCharmYou(nullptr), 0);

    // A non-player's next step from FreshLover counts the charm: 155 + 145 reaches 300.
    Relations(*me, {Record(you, Rank::FreshLover, 155)});
    EXPECT_TRUE(me->TestLoveNextStep(you.get(), true));
    // One point less gives 154 + 145 = 299, which misses the 300 and fixes the limit exactly.
    Relations(*me, {Record(you, Rank::FreshLover, 154)});
    EXPECT_FALSE(me->TestLoveNextStep(you.get(), true));
}

// Each case changes one property of a fresh partner worth 145, so the difference from 145 is the
// effect of that property alone.
TEST_F(CharmTest, EachTermChangesTheSum)
{
    // The change is applied to a finished partner, and charm is the whole sum expected afterwards,
    // not the difference.
    struct Case {
        const char* what;
        std::function<void(HumanData&)> change;
        int32_t charm;
    };
    // The smell counts -50 when hellish, -20 when bad and 0 when there is none: 145 - 30 = 115 and
    // 145 + 20 = 165. Not each term falls to zero without its source: no money still leaves 10 of
    // the 22 points (133), and no job record leaves 5 of the 9 (141).
    const Case cases[] = {
        {"a hellish smell", [](HumanData& y) { Access::mySmell(y) = static_cast<uint8_t>(HumanData::Smell::Hell); }, 115},
        {"no smell", [](HumanData& y) { Access::mySmell(y) = 0; }, 165},
        {"another talent", [](HumanData& y) {
             // An enabled talent other than charisma is worth 10 instead of 20, hence 135.
             Access::talentsData(y) = std::make_shared<NativeAbility>(NativeAbility::Talent::Lucky, NativeAbility::Talent::Lucky);
         }, 135},
        {"no talent enabled", [](HumanData& y) {
             // The two talents differ, so neither is enabled and the whole 20 points are lost:
             // 125.
             Access::talentsData(y) = std::make_shared<NativeAbility>(NativeAbility::Talent::Lucky, NativeAbility::Talent::Agility);
         }, 125},
        {"the Vosk child", [](HumanData& y) { Access::flgT(y) = static_cast<uint32_t>(HumanData::Titles::VoskChild); }, 165},
        {"the dragon slayer", [](HumanData& y) { Access::flgT(y) = static_cast<uint32_t>(HumanData::Titles::DragonSlayer); }, 151},
        {"no money", [](HumanData& y) { Access::money(y) = 0; }, 133},
        {"no job record", [](HumanData& y) { Access::jobPoint(y).reset(); }, 141},
        {"a charm stone worn", [](HumanData& y) {
             // The stone counts through the equipment set the citizen wears. Its 12.5 adds 12, so
             // 145 becomes 157.
             auto set = std::make_shared<EnchantData>(1);
             set->SetEquips(std::vector<EnchantData::EquipData>{{ItemData(CharmStone, 1), false}});
             Being::SetEnchant(y, set);
         }, 157},
        // Damaged records: the divisors stay positive.
        {"negative money", [](HumanData& y) { Access::money(y) = -5000; }, 133},
        {"a negative job average", [](HumanData& y) { Access::jobPoint(y) = EarnedPoints(0, -10000); }, 141},
    };
    for (const Case& c : cases) {
        // A new partner for each case keeps the changes from adding up.
        auto you = Partner();
        c.change(*you);
        EXPECT_EQ(me->CalcCharmYou(you.get()), c.charm) << c.what;
    }
}

// The boost belongs to the player as a person being looked at: 145 + 30 = 175 for her, while
// another partner with the same properties stays at 145.
TEST_F(CharmTest, ThePlayersCharmBoostWhileItLasts)
{
    auto you = Partner();
    MakePlayer(you);
    ASSERT_TRUE(Info().AddBoostCharmPC(30));
    EXPECT_EQ(me->CalcCharmYou(you.get()), 175);
    EXPECT_EQ(me->CalcCharmYou(Partner().get()), 145) << "only the player's charm";
    // The boost runs down by calls of DecBoostCharmPC, and after four of them nothing of the 30 is
    // left.
    for (int period = 0; period < 4; ++period) {
        Info().DecBoostCharmPC();
    }
    EXPECT_EQ(me->CalcCharmYou(you.get()), 145) << "worn off";
}

TEST_F(CharmTest, HomesOfTheResidenceQuarters)
{
    // With gentleness 3 the homes add nothing; with gentleness 1 each missing point counts.
    Personality(*me, 2, 1, 1);
    auto you = Partner();
    // Measured and not written as 145, because the change of personality just above also alters
    // the personality term. Only the difference made by the home is under test.
    const int32_t base = me->CalcCharmYou(you.get());
    struct Case {
        AreaName home;
        int32_t add;
    };
    for (const Case& c : {Case{AreaName::area_residence1, 20}, Case{AreaName::area_residence2, 12},
                          Case{AreaName::area_residence3, 16}, Case{AreaName::area_residence4, 10},
                          Case{AreaName::area_residence1_1F, 0}}) {
        // The home is changed on the household, so the charm must be read anew after each move.
        // The last home adds 0, which also shows that the bonus of an earlier home does not
        // linger.
        you->Familys()->ChangeHome(c.home);
        EXPECT_EQ(me->CalcCharmYou(you.get()), base + c.add) << EnumUtility::GetName(c.home);
    }
}

TEST_F(LoveTest, LoveStepThresholds)
{
    // up is passed on as the second argument of TestLoveNextStep; other and player are the
    // thresholds for an ordinary citizen and for the player. True does not always mean warmer: for
    // DontLike and Disagreeable it goes with a negative threshold. Acquaintance appears twice
    // because it can go either way.
    struct Case {
        Rank rank;
        bool up;
        int32_t other, player;
    };
    const Case cases[] = {
        {Rank::Acquaintance, true, 300, 200}, {Rank::Acquaintance, false, -100, -200}, {Rank::DontLike, true, -100, -200},
        {Rank::Friends, true, 300, 200},      {Rank::Disagreeable, true, -100, -300},  {Rank::GoodFriend, true, 600, 500},
        {Rank::FreshLover, true, 300, 200},   {Rank::HandLover, true, 500, 400},       {Rank::KissLover, true, 400, 300},
        {Rank::OldLover, true, 700, 600},
    };
    for (bool player : {false, true}) {
        // Making pal the player is the way to have he count as an ordinary citizen in the first
        // round.
        MakePlayer(player ? he : pal);
        // An ordinary citizen's impression is raised by the charm before it is compared, the
        // player's is not. The charm is therefore taken off the recorded impression below, so that
        // the sum lands exactly on the threshold.
        const int32_t charm = player ? 0 : he->CalcCharmYou(she.get());
        for (const Case& c : cases) {
            const int32_t threshold = player ? c.player : c.other;
            // One point nearer to zero is always the failing side. A threshold of 300 is missed at
            // 299, as it must be reached from below, and one of -100 is missed at -99, as it must
            // be reached from above.
            const int32_t shortOf = threshold > 0 ? threshold - 1 : threshold + 1;
            const std::string name = std::string(EnumUtility::GetName(c.rank)) + (player ? " player" : " other");
            Relations(*he, {Record(she, c.rank, threshold - charm)});
            EXPECT_TRUE(he->TestLoveNextStep(she.get(), c.up)) << name;
            Relations(*he, {Record(she, c.rank, shortOf - charm)});
            EXPECT_FALSE(he->TestLoveNextStep(she.get(), c.up)) << name;
        }
        // These ranks have no next step by impression, so even 30000 does not open one. Engagement
        // and marriage go through SetFiance and SetHusband.
        for (Rank rank : {Rank::BestFriend, Rank::Rival, Rank::Fiance, Rank::Husband}) {
            Relations(*he, {Record(she, rank, 30000)});
            EXPECT_FALSE(he->TestLoveNextStep(she.get(), true)) << EnumUtility::GetName(rank);
        }
    }
    Relations(*he, {});
    EXPECT_FALSE(he->TestLoveNextStep(she.get(), true)) << "no record";
}

TEST_F(LoveTest, LowImpression)
{
    MakePlayer(pal);
    // Here the charm works against the record: for an ordinary citizen an impression is low while
    // it is less than 150 above the charm. In TestLoveNextStep the same charm is added in favour
    // of the step.
    const int32_t charm = he->CalcCharmYou(she.get());
    Relations(*he, {Record(she, Rank::Friends, charm + 149)});
    EXPECT_TRUE(he->TestLowImpression(she.get()));
    Relations(*he, {Record(she, Rank::Friends, charm + 150)});
    EXPECT_FALSE(he->TestLowImpression(she.get()));
    // For the player the charm drops out and the limit is a plain 100: 99 is low, 100 is not.
    MakePlayer(he);
    Relations(*he, {Record(she, Rank::Friends, 99)});
    EXPECT_TRUE(he->TestLowImpression(she.get()));
    Relations(*he, {Record(she, Rank::Friends, 100)});
    EXPECT_FALSE(he->TestLowImpression(she.get()));
    Relations(*he, {});
    // A missing record is not a low impression, so false can also mean that the two do not know
    // each other.
    EXPECT_FALSE(he->TestLowImpression(she.get())) << "no record";
}

TEST_F(LoveTest, SetLoverLeavesEveryOtherLoverBrokenHearted)
{
    auto first = Adult("First", F, 9, 5);
    House(5, Id(first));
    // He must be the player for the FirstLover achievement expected below.
    MakePlayer(he);
    Relations(*he, {Record(first, Rank::KissLover, 40), Record(other, Rank::FreshLover, 30), Record(she, Rank::Friends, 20)});
    ForgetFullSave({he.get(), she.get(), other.get()});
    // The new lover's record moves to the front with its impression back at zero, and each former
    // lover falls to Acquaintance. Compare lover2friend, SetFiance and SetHusband, which leave
    // former lovers as BestFriend.
    ASSERT_TRUE(he->SetLover(she.get()));
    // She was last and is now first; the other two keep their order behind her.
    EXPECT_EQ(Order(*he), (std::vector<uint32_t>{Id(she), Id(first), Id(other)}));
    EXPECT_EQ(RankOf(he, she), Rank::FreshLover);
    EXPECT_EQ(he->FindFriend(Id(she)).Impression(), 0);
    EXPECT_EQ(RankOf(he, first), Rank::Acquaintance);
    EXPECT_EQ(RankOf(he, other), Rank::Acquaintance);
    // The broken heart is counted on the citizen who was left, not on the one who left.
    EXPECT_EQ(first->CountBrokenHeart(), 1);
    EXPECT_EQ(other->CountBrokenHeart(), 1);
    EXPECT_EQ(he->CountBrokenHeart(), 0);
    EXPECT_EQ(she->ListFriendsCount(), 0) << "only this side changes";
    EXPECT_TRUE(Completed(Kind::FirstLover));
    EXPECT_TRUE(FullSaveAsked(*he));
    EXPECT_TRUE(FullSaveAsked(*she));
    // A broken heart alone does not ask for a full save. Only the two who became a couple are
    // marked.
    EXPECT_FALSE(FullSaveAsked(*other));
}

TEST_F(LoveTest, SetLoverRefusals)
{
    // The number 1 is the household of he, which makes the two kin.
    auto sister = Adult("Sister", F, 9, 1);
    struct Case {
        const char* what;
        std::vector<FriendInfo> list;
        std::shared_ptr<HumanData> man;
    };
    const Case cases[] = {
        {"engaged", {Record(other, Rank::Fiance), Record(she, Rank::Friends)}, she},
        {"already lovers", {Record(she, Rank::FreshLover)}, she},
        {"no record", {Record(other, Rank::Friends)}, she},
        {"the same sex", {Record(pal, Rank::BestFriend)}, pal},
        {"kin", {Record(sister, Rank::BestFriend)}, sister},
        {"no man", {Record(she, Rank::Friends)}, nullptr},
    };
    // Each refusal must leave the list as it was, so the ranks are compared with those the case
    // started from. A refusal that came after some records were changed would show up here.
    for (const Case& c : cases) {
        Relations(*he, c.list);
        EXPECT_FALSE(he->SetLover(c.man.get())) << c.what;
        for (const FriendInfo& before : c.list) {
            EXPECT_EQ(he->FindFriendRank(before.Who()), before.Rank()) << c.what;
        }
    }
    Relations(*he, {});
    EXPECT_FALSE(he->SetLover(she.get())) << "an empty list";
    // The wedding comes last because it would make the cases above fail for the wrong reason.
    Wed(he, other);
    Relations(*he, {Record(she, Rank::Friends)});
    EXPECT_FALSE(he->SetLover(she.get())) << "married";
    EXPECT_EQ(RankOf(he, she), Rank::Friends);
}

TEST_F(LoveTest, StepupLoveClimbsOneRankAtATime)
{
    Relations(*she, {Record(he, Rank::FreshLover)});
    Relations(*he, {Record(she, Rank::FreshLover, 500)});
    // Resets the shared change mark, so that IsChanged afterwards tells about the next call alone.
    // It has to be repeated before each such check.
    AnimalData::ChangeCancel(false);
    // The next rank after FreshLover is HandLover; a jump to KissLover is refused even with an
    // impression of 500, and nothing is marked as changed.
    EXPECT_FALSE(he->StepupLove(she.get(), Rank::KissLover)) << "two steps";
    EXPECT_EQ(RankOf(he, she), Rank::FreshLover);
    EXPECT_FALSE(AnimalData::IsChanged());
    ForgetFullSave({he.get(), she.get()});
    ASSERT_TRUE(he->StepupLove(she.get(), Rank::HandLover));
    EXPECT_FALSE(FullSaveAsked(*he)) << "a step needs no full save";
    EXPECT_EQ(RankOf(he, she), Rank::HandLover);
    // The impression starts from zero again at each step, so the next threshold has to be earned
    // anew.
    EXPECT_EQ(he->FindFriend(Id(she)).Impression(), 0);
    EXPECT_TRUE(AnimalData::IsChanged());
    EXPECT_EQ(RankOf(she, he), Rank::FreshLover) << "only this side";

    Relations(*he, {Record(she, Rank::OldLover)});
    AnimalData::ChangeCancel(false);
    EXPECT_FALSE(he->StepupLove(she.get(), Rank::Fiance)) << "engagement has its own way";
    EXPECT_EQ(RankOf(he, she), Rank::OldLover);
    EXPECT_FALSE(AnimalData::IsChanged());

    // Neither may be engaged to anybody, nor married.
    Relations(*he, {Record(she, Rank::KissLover)});
    // The engagement to pal blocks her even though her record of he is a proper KissLover.
    Relations(*she, {Record(pal, Rank::Fiance), Record(he, Rank::KissLover)});
    EXPECT_FALSE(he->StepupLove(she.get(), Rank::OldLover));
    Relations(*she, {Record(he, Rank::KissLover)});
    // Replaces the list set just before: with no list her engagements cannot be looked up, and the
    // step is refused.
    Being::SetFriends(*she, std::nullopt);
    EXPECT_FALSE(he->StepupLove(she.get(), Rank::OldLover)) << "her list is missing";
    // Her list is in order again, so the refusal that follows can only come from his marriage.
    Relations(*she, {Record(he, Rank::KissLover)});
    Wed(he, other);
    EXPECT_FALSE(he->StepupLove(she.get(), Rank::OldLover));
    EXPECT_EQ(RankOf(he, she), Rank::KissLover);
}

TEST_F(LoveTest, ChangeFriendRankTowardThePlayer)
{
    MakePlayer(she);
    // Starting from zero makes the happiness afterwards equal to the effect of the one change of
    // rank.
    Being::SetHappy(*he, 0);
    // Down: neither re-sorted nor counted.
    Relations(*he, {Record(pal, Rank::Acquaintance, 10), Record(she, Rank::BestFriend, 90)});
    ASSERT_TRUE(he->ChangeFriendRank(she.get(), Rank::BestFriend, Rank::GoodFriend));
    EXPECT_EQ(Order(*he), (std::vector<uint32_t>{Id(pal), Id(she)}));
    EXPECT_EQ(RankOf(he, she), Rank::GoodFriend);
    EXPECT_EQ(he->FindFriend(Id(she)).Impression(), 0);
    EXPECT_FALSE(Completed(Kind::CloseFriend));
    EXPECT_EQ(he->Happy(), HappyData::Value(HappyData::Type::DownFriend));

    // Up toward the player: the achievement and the sort.
    Being::SetHappy(*he, 0);
    Relations(*he, {Record(pal, Rank::Friends), Record(she, Rank::Acquaintance)});
    // Unlike StepupLove, this may skip ranks: Acquaintance goes straight to GoodFriend. The old
    // rank is passed in and must match the record.
    ASSERT_TRUE(he->ChangeFriendRank(she.get(), Rank::Acquaintance, Rank::GoodFriend));
    EXPECT_EQ(Order(*he), (std::vector<uint32_t>{Id(she), Id(pal)}));
    EXPECT_TRUE(Completed(Kind::CloseFriend));
    EXPECT_EQ(he->Happy(), HappyData::Value(HappyData::Type::UpFriend));
    ASSERT_TRUE(he->ChangeFriendRank(she.get(), Rank::GoodFriend, Rank::BestFriend));
    EXPECT_TRUE(Completed(Kind::BestFriend));
    // The count is taken before the change, since earlier steps in this test may already have
    // added to it; only the increase by one is checked.
    const int32_t friends = WorldData::Achievement()->CurrentCount(AchievementData::Condition::Friend);
    Relations(*he, {Record(she, Rank::Acquaintance)});
    ASSERT_TRUE(he->ChangeFriendRank(she.get(), Rank::Acquaintance, Rank::Friends));
    EXPECT_EQ(WorldData::Achievement()->CurrentCount(AchievementData::Condition::Friend), friends + 1);

    // Up toward anybody else: no sort.
    Relations(*he, {Record(she, Rank::Friends), Record(pal, Rank::Acquaintance)});
    // The same kind of climb as before, but pal is not the player, so his record stays in second
    // place.
    ASSERT_TRUE(he->ChangeFriendRank(pal.get(), Rank::Acquaintance, Rank::BestFriend));
    EXPECT_EQ(Order(*he), (std::vector<uint32_t>{Id(she), Id(pal)}));

    // Pal is a BestFriend by now, so the old rank given is out of date and the call is refused.
    EXPECT_FALSE(he->ChangeFriendRank(pal.get(), Rank::Friends, Rank::GoodFriend)) << "not the rank now";
    EXPECT_FALSE(he->ChangeFriendRank(pal.get(), Rank::BestFriend, Rank::BestFriend));
    EXPECT_FALSE(he->ChangeFriendRank(other.get(), Rank::Unknown, Rank::Friends)) << "no record";
    EXPECT_FALSE(he->ChangeFriendRank(nullptr, Rank::Friends, Rank::GoodFriend));
}

TEST_F(LoveTest, Lover2FriendEndsTheLoveAndTheirDates)
{
    // Dates are kept by each citizen for himself and name the partner, so one meeting needs a
    // record on both sides. Here his is for today and hers for tomorrow, which shows that both
    // days are searched.
    const CoupleDate withHer(Id(she), GameDate::Hour::Evening, AreaName::area_waterfall);
    const CoupleDate withHim(Id(he), GameDate::Hour::Evening, AreaName::area_waterfall);
    const CoupleDate withPal(Id(pal), GameDate::Hour::Morning, AreaName::area_waterfall);
    he->SetTodayDate(&withHer);
    he->SetTomorrowDate(&withPal);
    she->SetTomorrowDate(&withHim);
    Being::SetHappy(*he, 0);
    Relations(*he, {Record(she, Rank::KissLover, 70)});
    // The second argument asks for the broken heart to be counted, and here it falls on the caller
    // himself. His happiness takes two effects, one for the heart and one for the lost rank.
    ASSERT_TRUE(he->Lover2Friend(she.get(), true));
    EXPECT_EQ(RankOf(he, she), Rank::Acquaintance);
    EXPECT_EQ(he->FindFriend(Id(she)).Impression(), 0);
    EXPECT_EQ(he->CountBrokenHeart(), 1);
    EXPECT_EQ(he->TodayDate(), nullptr);
    ASSERT_NE(he->TomorrowDate(), nullptr) << "a date with somebody else stays";
    EXPECT_EQ(he->TomorrowDate()->Who(), Id(pal));
    EXPECT_EQ(she->TomorrowDate(), nullptr);
    EXPECT_EQ(he->Happy(), HappyData::Value(HappyData::Type::BrokenHeart) + HappyData::Value(HappyData::Type::DownFriend));

    // No lover record: false, but the broken heart asked for still counts.
    EXPECT_FALSE(he->Lover2Friend(she.get(), true));
    // The return value reports only whether a lover record was ended. The count rises from 1 to 2
    // although the record is already an Acquaintance, so a caller repeating the call adds another
    // broken heart.
    EXPECT_EQ(he->CountBrokenHeart(), 2);
    EXPECT_FALSE(he->Lover2Friend(she.get(), false));
    EXPECT_EQ(he->CountBrokenHeart(), 2);
}

TEST_F(LoveTest, ClearLoverStopsAtAPartnerWhoLovesBack)
{
    auto third = Adult("Third", F, 9, 5);
    // Other is a lover in his list but only has he as a friend, so she is the one who does not
    // love back.
    Relations(*other, {Record(he, Rank::Friends)});
    Relations(*she, {Record(he, Rank::KissLover, 9)});
    Relations(*third, {Record(he, Rank::FreshLover)});
    Relations(*he, {Record(other, Rank::OldLover), Record(she, Rank::HandLover), Record(third, Rank::FreshLover)});
    // The list is walked in order. Other is lowered on his side and the walk goes on; she loves
    // back, so both sides are lowered and it ends there with true. Third, who also loves him, is
    // never reached.
    EXPECT_TRUE(he->ClearLover());
    EXPECT_EQ(RankOf(he, other), Rank::Acquaintance);
    EXPECT_EQ(RankOf(he, she), Rank::Acquaintance);
    EXPECT_EQ(RankOf(she, he), Rank::Acquaintance);
    EXPECT_EQ(she->FindFriend(Id(he)).Impression(), 0);
    EXPECT_EQ(RankOf(he, third), Rank::FreshLover) << "the walk stopped";
    EXPECT_EQ(RankOf(other, he), Rank::Friends);

    Relations(*he, {Record(other, Rank::OldLover)});
    AnimalData::ChangeCancel(false);
    // False does not mean that nothing happened: his record of other was lowered and the change
    // mark is set. It means only that no partner returned the love.
    EXPECT_FALSE(he->ClearLover()) << "nobody loved back";
    EXPECT_EQ(RankOf(he, other), Rank::Acquaintance);
    EXPECT_TRUE(AnimalData::IsChanged());
}

TEST_F(LoveTest, Lover2friendKeepsTheImpression)
{
    Relations(*he, {Record(she, Rank::Fiance), Record(other, Rank::HandLover, 44), Record(pal, Rank::Friends)});
    // Not the same as Lover2Friend: this one takes no partner, makes the lover a BestFriend, keeps
    // the impression of 44 and leaves the fiance alone. The broken heart goes to the one who was
    // left.
    he->lover2friend();
    EXPECT_EQ(RankOf(he, she), Rank::Fiance);
    EXPECT_EQ(RankOf(he, other), Rank::BestFriend);
    EXPECT_EQ(he->FindFriend(Id(other)).Impression(), 44);
    EXPECT_EQ(RankOf(he, pal), Rank::Friends);
    EXPECT_EQ(other->CountBrokenHeart(), 1);
    EXPECT_EQ(she->CountBrokenHeart(), 0);
}

TEST_F(LoveTest, EngagementEndsAndIsRestored)
{
    Relations(*he, {Record(she, Rank::Fiance, 12), Record(other, Rank::Friends)});
    AnimalData::ChangeCancel(false);
    // With null the call ends an engagement instead of restoring one: the fiance becomes an
    // OldLover. A second call finds no fiance and returns false.
    ASSERT_TRUE(he->RecoverFiance(nullptr));
    EXPECT_EQ(RankOf(he, she), Rank::OldLover);
    EXPECT_TRUE(AnimalData::IsChanged());
    EXPECT_FALSE(he->RecoverFiance(nullptr)) << "no fiance";

    // Her side stayed engaged: his is restored, and his other lover becomes a friend.
    Relations(*she, {Record(he, Rank::Fiance)});
    Relations(*he, {Record(she, Rank::OldLover, 12), Record(other, Rank::FreshLover)});
    // His OldLover record is raised again to match her side. Since he is engaged once more, his
    // other love ends as it does in SetFiance, with a broken heart for her.
    ASSERT_TRUE(he->RecoverFiance(she.get()));
    EXPECT_EQ(RankOf(he, she), Rank::Fiance);
    EXPECT_EQ(RankOf(he, other), Rank::BestFriend);
    EXPECT_EQ(other->CountBrokenHeart(), 1);
    EXPECT_EQ(RankOf(she, he), Rank::Fiance);

    // A priestess may not marry; a missing record is made but stays an acquaintance.
    pal->SetCompany(G::Temple);
    EXPECT_FALSE(he->RecoverFiance(pal.get()));
    auto woman = Adult("Woman", F, 9, 8);
    woman->SetCompany(G::Temple);
    EXPECT_FALSE(he->RecoverFiance(woman.get()));
    EXPECT_EQ(RankOf(he, woman), Rank::Acquaintance);

    // CancelFiance marks the records changed.
    AnimalData::ChangeCancel(false);
    // He is still engaged from the restoration above, as the refused calls in between did not
    // touch that record.
    EXPECT_TRUE(he->CancelFiance());
    EXPECT_EQ(RankOf(he, she), Rank::OldLover);
    EXPECT_TRUE(AnimalData::IsChanged());
}

TEST_F(LoveTest, SetFianceEngagesBothSides)
{
    // She is the player while he makes the call, so the achievement counts from the partner's side
    // too.
    MakePlayer(she);
    Relations(*he, {Record(she, Rank::OldLover, 9), Record(other, Rank::KissLover)});
    // Her side is only at KissLover, so the two ranks need not be equal. A BestFriend on her side
    // is not enough, as the refusals below show.
    Relations(*she, {Record(he, Rank::KissLover, 9)});
    ForgetFullSave({he.get(), she.get()});
    // One call engages both and sets the impression to zero. His other lover becomes a BestFriend
    // and is left with a broken heart.
    ASSERT_TRUE(he->SetFiance(she.get()));
    EXPECT_EQ(RankOf(he, she), Rank::Fiance);
    EXPECT_EQ(RankOf(she, he), Rank::Fiance);
    EXPECT_EQ(he->FindFriend(Id(she)).Impression(), 0);
    EXPECT_EQ(RankOf(he, other), Rank::BestFriend);
    EXPECT_EQ(other->CountBrokenHeart(), 1);
    EXPECT_TRUE(he->IsEngaged());
    EXPECT_TRUE(Completed(Kind::FirstFiance));
    EXPECT_TRUE(FullSaveAsked(*he));
    EXPECT_TRUE(FullSaveAsked(*she));
    EXPECT_FALSE(he->SetFiance(she.get())) << "already engaged";
}

TEST_F(LoveTest, SetFianceRefusals)
{
    using Ptr = std::shared_ptr<HumanData>;
    // Each setup spoils one condition of a couple that is otherwise ready, OldLover on both sides
    // and each in a household of their own.
    struct Case {
        const char* what;
        std::function<void(const Ptr& man, const Ptr& woman)> setup;
    };
    const Case cases[] = {
        {"she is only his best friend", [](const Ptr& m, const Ptr& w) { Relations(*w, {Record(m, Rank::BestFriend)}); }},
        {"she keeps no record of him", [this](const Ptr&, const Ptr& w) { Relations(*w, {Record(pal, Rank::Friends)}); }},
        {"she is engaged to another", [this](const Ptr& m, const Ptr& w) {
             Relations(*w, {Record(pal, Rank::Fiance), Record(m, Rank::OldLover)});
         }},
        {"her list is empty", [](const Ptr&, const Ptr& w) { Relations(*w, {}); }},
        {"she serves the temple", [](const Ptr&, const Ptr& w) { w->SetCompany(G::Temple); }},
        {"he has no institution", [](const Ptr& m, const Ptr&) { m->SetCompany(G::Unknown); }},
        {"he is married", [this](const Ptr& m, const Ptr&) {
             // A marriage needs the household and both profiles to agree, so the two are moved
             // into household 60 after it is made.
             auto wife = Adult("Wife", F, 9, 0);
             House(60, Id(m), Id(wife));
             m->Profile()->SetNewPerson(60);
             wife->Profile()->SetNewPerson(60);
         }},
    };
    // Each case takes two numbers, 40 and 41, then 42 and 43, up to 52 and 53. They stay clear of
    // household 60 used for the marriage.
    uint32_t family = 40;
    for (const Case& c : cases) {
        auto man = Adult("Man", M, 9, family);
        auto woman = Adult("Woman", F, 9, family + 1);
        House(family, Id(man));
        House(family + 1, Id(woman));
        family += 2;
        Relations(*man, {Record(woman, Rank::OldLover)});
        Relations(*woman, {Record(man, Rank::OldLover)});
        // Must come after the records are set, since several setups replace the woman's list or
        // the group.
        c.setup(man, woman);
        EXPECT_FALSE(man->SetFiance(woman.get())) << c.what;
        // His rank must be unchanged. Hers is only checked not to be Fiance, because the setup may
        // have given her another rank or no record at all.
        EXPECT_EQ(RankOf(man, woman), Rank::OldLover) << c.what;
        EXPECT_NE(RankOf(woman, man), Rank::Fiance) << c.what;
    }
}

TEST_F(LoveTest, SetHusbandMarriesTwoFiances)
{
    auto first = Adult("First", F, 9, 5);
    Relations(*he, {Record(she, Rank::Fiance), Record(first, Rank::FreshLover)});
    Relations(*she, {Record(he, Rank::Fiance), Record(pal, Rank::Friends)});
    Being::SetHappy(*he, 0);
    Being::SetHappy(*she, 0);
    // Turns both Fiance records into Husband, whichever of the two is the man. It does not move
    // anybody into a household; that is the task of Marriage.
    ASSERT_TRUE(he->SetHusband(she.get(), true));
    EXPECT_EQ(RankOf(he, she), Rank::Husband);
    EXPECT_EQ(RankOf(she, he), Rank::Husband);
    EXPECT_EQ(RankOf(he, first), Rank::BestFriend);
    EXPECT_EQ(first->CountBrokenHeart(), 1);
    // The happiness is that of the wedding alone: ending his love for first costs him nothing
    // here.
    EXPECT_EQ(he->Happy(), HappyData::Value(HappyData::Type::Marry));
    EXPECT_EQ(she->Happy(), HappyData::Value(HappyData::Type::Marry));
}

TEST_F(LoveTest, SetHusbandForgetsThePregnancyNewsBetweenTheTwo)
{
    // Sets both pieces of news on a record, so that the test can tell which records were cleared.
    auto known = [](const std::shared_ptr<HumanData>& who, Rank rank) {
        FriendInfo info = Record(who, rank);
        info.SetIsKnownPregnancy(true);
        info.SetIsKnownBornLeft5(true);
        return info;
    };
    Relations(*he, {known(she, Rank::Fiance), known(other, Rank::Friends)});
    Relations(*she, {known(he, Rank::Fiance)});
    // Only the two records that the couple hold of each other are cleared. What he knows about
    // other stays, though it is in the same list.
    ASSERT_TRUE(he->SetHusband(she.get(), true));
    EXPECT_FALSE(he->FindFriend(Id(she)).IsKnownPregnancy());
    EXPECT_FALSE(he->FindFriend(Id(she)).IsKnownBornLeft5());
    EXPECT_FALSE(she->FindFriend(Id(he)).IsKnownPregnancy());
    EXPECT_FALSE(she->FindFriend(Id(he)).IsKnownBornLeft5());
    EXPECT_TRUE(he->FindFriend(Id(other)).IsKnownPregnancy()) << "news about others stays";
}

TEST_F(LoveTest, SetHusbandNeedsEachOthersFirstRecord)
{
    Relations(*he, {Record(she, Rank::Fiance)});
    // She has a Fiance record of him, but in second place behind pal. The first engagement found
    // in her list decides, so the wedding is refused.
    Relations(*she, {Record(pal, Rank::Fiance), Record(he, Rank::Fiance)});
    EXPECT_FALSE(he->SetHusband(she.get(), false)) << "her first record names another";
    Relations(*she, {Record(he, Rank::OldLover)});
    EXPECT_FALSE(he->SetHusband(she.get(), false)) << "she is not engaged";
    Being::SetFriends(*she, std::nullopt);
    EXPECT_FALSE(he->SetHusband(she.get(), false));
    EXPECT_EQ(RankOf(he, she), Rank::Fiance);

    // Two of one household are barred by kinship only when asked.
    Relations(*she, {Record(he, Rank::Fiance)});
    // Puts her into his household, which makes them kin for the test asked for by the second
    // argument. With false the same pair may marry.
    she->Profile()->SetNewPerson(1);
    EXPECT_FALSE(he->SetHusband(she.get(), true));
    EXPECT_TRUE(he->SetHusband(she.get(), false));
}

TEST_F(LoveTest, MarriageIntoHouseholdZeroChangesNothing)
{
    // Household 0 stands for none. The call must return before it changes anything: he stays in
    // household 1, his level stays 0 and no household is deleted.
    EXPECT_FALSE(he->Marriage(0));
    EXPECT_EQ(he->FamilyId(), 1u);
    EXPECT_EQ(Access::aloneCheckLevel(*he), 0);
    EXPECT_TRUE(WorldData::ListDelFamilys().empty());
}

// Two singles become lovers, climb to old lovers, get engaged and marry into a new household;
// the bride, who had left home alone, gives up her one-person household.
TEST_F(LoveTest, TwoSinglesMarry)
{
    // The parents are made with family number 0 and lead households 10 and 11, where their
    // children already belong. That is what gives groom and bride a parents' home.
    auto father = Adult("Father", M, 30, 0);
    auto groom = Adult("Groom", M, 10, 10);
    auto mother = Adult("Mother", F, 30, 0);
    auto bride = Adult("Bride", F, 9, 11);
    House(10, Id(father), 0, {Id(groom)});
    House(11, Id(mother), 0, {Id(bride)});
    // The bride moves on to household 12, which holds her alone, while 11 is remembered as her
    // parents' home. This is the starting point for the case where a household has to be given up.
    House(12, Id(bride));
    MarryInto(bride, 12);
    ASSERT_EQ(bride->ParentsHomeId(), 11u);

    // The first impression also creates the record as an Acquaintance, which ChangeFriendRank
    // below needs as its old rank.
    groom->AddImpression(bride.get(), 10);
    bride->AddImpression(groom.get(), 10);
    // ChangeFriendRank and SetLover change only the caller's side, so both directions have to be
    // run.
    for (const auto& [a, b] : {std::pair{groom, bride}, std::pair{bride, groom}}) {
        ASSERT_TRUE(a->ChangeFriendRank(b.get(), Rank::Acquaintance, Rank::GoodFriend));
        ASSERT_TRUE(a->SetLover(b.get()));
    }
    for (Rank next : {Rank::HandLover, Rank::KissLover, Rank::OldLover}) {
        for (const auto& [a, b] : {std::pair{groom, bride}, std::pair{bride, groom}}) {
            // Each step begins at an impression of zero, so 15 points are added a day until the
            // threshold is met. The limit of 100 days ends the loop if it never is.
            for (int day = 0; day < 100 && !a->TestLoveNextStep(b.get(), true); ++day) {
                a->AddImpression(b.get(), 15);
            }
            ASSERT_TRUE(a->StepupLove(b.get(), next)) << EnumUtility::GetName(next);
        }
    }
    // These two calls write both sides, so one partner makes them for the couple. The engagement
    // has to come first, as SetHusband accepts only two fiances.
    ASSERT_TRUE(groom->SetFiance(bride.get()));
    ASSERT_TRUE(groom->SetHusband(bride.get(), true));

    auto family = FamilyData::CreateMarried("Groom", AreaName::area_residence1_1F, Id(groom), Id(bride), Info().Today().get());
    ASSERT_NE(family, nullptr);
    // The new household is put into the list by hand before Marriage, which is given only its
    // number.
    WorldData::ListFamilys().push_back(family);
    // Held here before the wedding, because the household leaves the list when the bride moves out
    // and could not be found afterwards.
    const std::shared_ptr<FamilyData> left = WorldData::FindFamily(12);
    ASSERT_TRUE(groom->Marriage(family->FamilyId()));
    ASSERT_TRUE(bride->Marriage(family->FamilyId()));
    // Exactly one household is given up, the bride's own. The parents' households 10 and 11 still
    // have members and stay.
    EXPECT_EQ(WorldData::ListDelFamilys(), WorldData::FamilyList{left});
    EXPECT_EQ(groom->FamilyId(), family->FamilyId());
    // The household he left becomes his parents' home. For the bride the same rule alone would
    // give 12, so her 11 shows that she passed through her parents' home.
    EXPECT_EQ(groom->ParentsHomeId(), 10u);
    EXPECT_EQ(bride->ParentsHomeId(), 11u) << "back home first, then married out";
    EXPECT_EQ(Access::aloneCheckLevel(*bride), 1);
    EXPECT_TRUE(groom->IsHusband(bride.get()));
    EXPECT_EQ(bride->GetAllLover(), groom);

    // After a save and a load the ranks and the households are the same.
    for (const auto& [man, partner] : {std::pair{groom, bride}, std::pair{bride, groom}}) {
        // Written and read in the same order, first the citizen and then the profile, since both
        // share one run of bytes.
        SaveManagerTestAccess::OpenWrite();
        ASSERT_TRUE(man->Save5792());
        man->Profile()->Save5792();
        const std::vector<uint8_t> bytes = SaveManagerTestAccess::Written();
        SaveManagerTestAccess::OpenRead(bytes);
        const std::shared_ptr<AnimalData> loaded = AnimalData::Load5792();
        const std::shared_ptr<ProfileData> prof = ProfileData::Load5792();
        // Closes the read before the checks, so that a failed ASSERT, which leaves the test at
        // once, does not leave it open.
        SaveManager::Reset();
        ASSERT_NE(loaded, nullptr);
        ASSERT_NE(prof, nullptr);
        // The rank is saved with the citizen, the two household numbers with the profile, which is
        // why both parts must be loaded to compare them.
        EXPECT_EQ(loaded->FindFriendRank(partner->ManId()), Rank::Husband);
        EXPECT_EQ(prof->CurrentFamilyId(), man->FamilyId());
        EXPECT_EQ(prof->OldFamilyId(), man->ParentsHomeId());
    }
}

} // namespace
} // namespace kingdom::human_data_love_test
