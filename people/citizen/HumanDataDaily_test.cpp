// Tests of a citizen's morning reset: arena opponents, the fixed days, school, life days, mourning, dates, the planned dungeon party and the star-day face.
#include "people/citizen/HumanData.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/ItemLabel.h"
#include "master/Master.h"
#include "people/looks/AccessoryData.h"
#include "people/family/BloodDataTestTree.h"
#include "people/citizen/CoupleDate.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/JobTitle.h"
#include "society/CompanyData.h"
#include "testing/MasterRows.h"
#include "world/areas/AreaData.h"

namespace kingdom::human_data_daily_test {
namespace {

using G = HumanData::Group;
using Job = JobTitle::Index;
using Flags = HumanData::humanFlags;
using testing::AddAccessoryRow;
using testing::AddBagItemRow;

constexpr int32_t PeriodsPerDay = 16;
// Has to equal HumanData::starFaces[0], because that is the item updateFaceStar hands out.
constexpr uint32_t StarFace = 2424;
constexpr uint32_t Glasses = 7001;
// Its row differs from that of the glasses by the flags value, and the star-day test relies on the
// mask being passed over for that.
constexpr uint32_t Mask = 7002;

// Builds a small world on top of the kinship fixture, with just the item rows the morning reset
// needs. Tests set the date with Day, create citizens with Adult or Person, and reach private
// fields through HumanDataTestAccess.
class DailyTest : public testing::KinTree {
protected:
    void SetUp() override
    {
        KinTree::SetUp();
        Master::Initialize();
        AddBagItemRow(ItemLabel::WheatSeed, {});
        AddBagItemRow(ItemLabel::Barley, {});
        AddBagItemRow(StarFace, {{"type", "Accessory"}, {"effect_value", "1"}, {"flags", "1024"}});
        AddBagItemRow(Glasses, {{"type", "Accessory"}, {"effect_value", "1"}});
        AddBagItemRow(Mask, {{"type", "Accessory"}, {"effect_value", "1"}, {"flags", "1024"}});
        AddAccessoryRow(1, "Glass");
        // Day 5 is none of the fixed days 0, 4 and 19, so a test that does not choose a date sees
        // no seeds, barley or title change.
        Day(5);
    }

    void TearDown() override
    {
        Master::Initialize();
        KinTree::TearDown();
    }

    // The first period of that day of year 193.
    void Day(int32_t day) { Info().Today()->Set(GameDate(193, day, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0.0f); }

    // An adult of the People group with no household. A life of 400 is far above the limits of 15
    // and 120 days, so the life step takes one day and nothing more unless a test lowers it.
    std::shared_ptr<HumanData> Adult(const std::string& name, uint8_t age = 20, Sex sex = M)
    {
        auto man = Person(name, sex, age, 0);
        man->IsAdult();
        HumanDataTestAccess::life(*man) = 400;
        HumanDataTestAccess::hcg(*man) = static_cast<uint8_t>(G::People);
        return man;
    }

    static void SetFlag(HumanData& man, Flags flag) { man.setHumanFlags(static_cast<uint32_t>(flag)); }
};

TEST_F(DailyTest, AnArenaOpponentIsLeftUntouched)
{
    auto opponent = Adult("Opp");
    opponent->SetIsEnemyPvP(true);
    const CoupleDate date(7, GameDate::Hour::Evening, AreaName::area_castletown_1_1_1F);
    opponent->SetTomorrowDate(&date);
    // Both marks would be cleared by a normal morning, which makes the unchanged flags below a
    // real check of the early return.
    SetFlag(*opponent, Flags::EndPray);
    SetFlag(*opponent, Flags::EndVoteM);
    const uint32_t flags = opponent->PhFlags();

    opponent->ToZeroImpression();
    EXPECT_EQ(opponent->Life(), 400);
    EXPECT_EQ(opponent->PhFlags(), flags);
    // The reservation was not moved: tomorrow's date is still there and today's is still empty.
    ASSERT_NE(opponent->TomorrowDate(), nullptr);
    EXPECT_EQ(opponent->TodayDate(), nullptr);
}

// Runs the same five citizens through days 19, 4, 0 and 1. Day 1 serves as the plain day on which
// no title, barley or seed changes, and the school step is checked on all four.
TEST_F(DailyTest, TheFixedDaysOfTheYear)
{
    struct Case {
        int32_t day;
        const char* what;
    };
    for (const Case& c : {Case{19, "star day"}, Case{4, "barley day"}, Case{0, "new year"}, Case{1, "school day"}}) {
        // Each case gets a new world. The date has to be set after SetUp, which puts it back to
        // day 5.
        WorldFixture::TearDown();
        SetUp();
        Day(c.day);
        auto player = Adult("Pc");
        // The player has to be known before the resets run, since the barley and seed steps ask
        // IsPlayer.
        HumanData::SetPlayerId(player->ManId());
        auto adult = Adult("Ada");
        auto traveller = Adult("Tra");
        HumanDataTestAccess::hcg(*traveller) = static_cast<uint8_t>(G::Traveler);
        for (const auto& man : {player, adult, traveller}) {
            man->AddItem(ItemLabel::WheatSeed, 3);
        }
        adult->SetTitles(static_cast<uint32_t>(HumanData::Titles::VoskChild));
        // Old enough to leave school, with the admission flag set as for a child who has already
        // entered it.
        auto pupil = Person("Pup", M, 6, 0);
        HumanDataTestAccess::hcg(*pupil) = static_cast<uint8_t>(G::School);
        pupil->Profile()->SetIsAdmission(true);
        // Of school age, in no group and without the admission flag, so the reset should make it a
        // student.
        auto toddler = Person("Tod", F, 3, 0);

        for (const auto& man : {player, adult, traveller, pupil, toddler}) {
            man->ToZeroImpression();
        }
        const bool star = c.day == 19, barley = c.day == 4, newYear = c.day == 0;
        EXPECT_EQ(adult->IsVoskChild(), !star) << c.what;
        EXPECT_EQ(adult->CountItem(ItemLabel::Barley), barley ? 1 : 0) << c.what;
        EXPECT_EQ(player->CountItem(ItemLabel::Barley), 0) << c.what;
        // The traveller is passed over for barley but not for the loss of seeds two lines below.
        EXPECT_EQ(traveller->CountItem(ItemLabel::Barley), 0) << c.what;
        EXPECT_EQ(adult->CountItem(ItemLabel::WheatSeed), newYear ? 0 : 3) << c.what;
        EXPECT_EQ(traveller->CountItem(ItemLabel::WheatSeed), newYear ? 0 : 3) << c.what;
        EXPECT_EQ(player->CountItem(ItemLabel::WheatSeed), 3) << c.what;
        // Day 0 is left out of the school step, so the pupil is still in school and the toddler
        // still has no group.
        EXPECT_EQ(pupil->Company(), newYear ? G::School : G::People) << c.what << ": graduation";
        EXPECT_EQ(toddler->Company(), newYear ? G::Unknown : G::School) << c.what << ": admission";
        if (!newYear) {
            EXPECT_EQ(static_cast<Job>(pupil->CurrentJob()), Job::People) << c.what;
            EXPECT_EQ(static_cast<Job>(toddler->CurrentJob()), Job::Student) << c.what;
        }
    }
}

// Each row gives an age, a life and a pregnancy state, and the life expected after a single
// decLife1day.
TEST_F(DailyTest, TheLifeStep)
{
    struct Case {
        const char* what;
        uint8_t age;
        int16_t life;
        bool shortGroup;
        int pregnancy; // 0 none, 1 real, 2 stale mark
        int16_t after;
    };
    // The rows sit on both sides of each limit. For age 25 in a short group, 15 goes to 14 and
    // gains 30, giving 44; 16 goes to 15 and gains nothing. At 26 the bonus is gone. A real
    // pregnancy lifts 39 to 120 but leaves 199 alone, and a stale mark turns 99 into 49 at 27,
    // into 0 at 30 and leaves it at 99 at 24.
    const Case cases[] = {
        {"25, short group, 15 days", 25, 15, true, 0, 44},
        {"26, short group", 26, 15, true, 0, 14},
        {"25, short group, 16 days", 25, 16, true, 0, 15},
        {"25, group not short", 25, 15, false, 0, 14},
        {"real pregnancy, 40 days", 20, 40, false, 1, 120},
        {"real pregnancy, 200 days", 20, 200, false, 1, 199},
        {"stale pregnancy at 27", 27, 100, false, 2, 49},
        {"stale pregnancy at 30", 30, 100, false, 2, 0},
        {"stale pregnancy at 24", 24, 100, false, 2, 99},
    };
    for (const Case& c : cases) {
        WorldFixture::TearDown();
        SetUp();
        auto woman = Adult("Wom", c.age, F);
        HumanDataTestAccess::life(*woman) = c.life;
        // Knight is the group used here as a short institution, People as one that is not.
        HumanDataTestAccess::hcg(*woman) = static_cast<uint8_t>(c.shortGroup ? G::Knight : G::People);
        if (c.pregnancy != 0) {
            auto husband = Adult("Hus", c.age);
            std::vector<uint32_t> children;
            // The unborn child in the household is what separates a real pregnancy from a stale
            // one; the flag on the woman is set in both cases.
            if (c.pregnancy == 1) {
                children.push_back(Id(Person("Unborn", F, 0, 1, -30)));
            }
            House(1, Id(husband), Id(woman), children);
            MarryInto(woman, 1);
            MarryInto(husband, 1);
            SetFlag(*woman, Flags::Pregnant);
        }
        woman->decLife1day();
        EXPECT_EQ(woman->Life(), c.after) << c.what;
        // A stale mark must be gone after the step, while a real one has to survive it.
        EXPECT_EQ(woman->IsPregnancy(), c.pregnancy == 1) << c.what;
    }

    auto child = Person("Kid", M, 4, 0);
    // Ten days is below the limit of 15, so a bonus wrongly given to children would show here.
    HumanDataTestAccess::life(*child) = 10;
    child->decLife1day();
    EXPECT_EQ(child->Life(), 9) << "a child only loses the day";
}

// Tomorrow's dead has a home, a family and a lover; who mourns and how long.
TEST_F(DailyTest, Mourning)
{
    // The great-grandparents' household 1: a son (the grandfather) and a daughter (the great-aunt).
    auto ggf = Person("Ggf", M, 50, 0);
    auto ggm = Person("Ggm", F, 50, 0);
    auto gf = Person("Gf", M, 40, 1);
    auto greatAunt = Person("Ga", F, 38, 1);
    House(1, Id(ggf), Id(ggm), {Id(gf), Id(greatAunt)});
    MarryInto(ggf, 1);
    MarryInto(ggm, 1);
    // The grandfather's household 2: two sons who married out; each has a child.
    auto gm = Person("Gm", F, 40, 0);
    auto dad = Person("Dad", M, 20, 2);
    auto uncle = Person("Unc", M, 19, 2);
    House(2, Id(gf), Id(gm), {Id(dad), Id(uncle)});
    MarryInto(gf, 2);
    MarryInto(gm, 2);
    auto mum = Person("Mum", F, 20, 0);
    auto dead = Person("Dead", M, 7, 3);
    House(3, Id(dad), Id(mum), {Id(dead)});
    MarryInto(dad, 3);
    MarryInto(mum, 3);
    auto aunt = Person("Aun", F, 19, 0);
    auto cousin = Person("Cou", F, 7, 4);
    House(4, Id(uncle), Id(aunt), {Id(cousin)});
    MarryInto(uncle, 4);
    MarryInto(aunt, 4);
    House(5, Id(greatAunt));
    MarryInto(greatAunt, 5);
    // A lodger sharing the dead's home without kinship, and the dead's lover elsewhere.
    auto lodger = Person("Lod", M, 20, 0);
    // The lodger gets the address of household 3 but no blood tie to it, so the 30 days can come
    // only from the shared home. Household 3 must exist before this line.
    House(6, Id(lodger))->ChangeHome(WorldData::FindFamily(3)->HomeArea());
    MarryInto(lodger, 6);
    auto lover = Person("Lov", F, 7, 0);
    House(7, Id(lover));
    MarryInto(lover, 7);
    // The record is put on the lover's side alone, because the relation is asked from the mourner
    // towards the dead.
    FriendInfo record(Id(dead));
    record.setRank(FriendRank::KissLover);
    AnimalDataTestAccess::SetFriends(*lover, std::vector<FriendInfo>{record});
    Info().SetTomorrowDead(ManID(Id(dead)));

    struct Case {
        const char* what;
        std::shared_ptr<HumanData> who;
        uint8_t before;
        uint8_t after;
    };
    // The lover appears three times to cover a new mourning, a longer one already running and a
    // shorter one that is extended. The day passes first: 20 becomes 19 and beats 5, while 4
    // becomes 3 and is raised to 5.
    const Case cases[] = {
        {"a housemate without kinship", lodger, 0, 30},
        {"the grandfather elsewhere", gf, 0, 30},
        {"a cousin elsewhere", cousin, 0, 0},
        {"the great-aunt of the dead", greatAunt, 0, 0},
        {"a lover elsewhere", lover, 0, 5},
        {"20 days left when the death gives 5", lover, 20, 19},
        {"4 days left when the death gives 5", lover, 4, 5},
    };
    for (const Case& c : cases) {
        // Days and happiness are set anew for each row, so the repeated lover does not carry over
        // the result of the row before.
        HumanDataTestAccess::leftMotyuDays(*c.who) = c.before;
        c.who->SetHappy(50);
        c.who->decMotyuCount();
        EXPECT_EQ(c.who->LeftMotyuDays(), c.after) << c.what;
        // Happiness drops to -127 exactly when the mourning grew. For 20 days the comparison is 19
        // > 19, so it stays at 50; for 4 days it is 5 > 3, so it falls.
        EXPECT_EQ(c.who->Happy(), c.after > (c.before > 0 ? c.before - 1 : 0) ? -127 : 50) << c.what;
    }
    Info().SetTomorrowDead(std::nullopt);
    HumanDataTestAccess::leftMotyuDays(*gf) = 3;
    gf->decMotyuCount();
    EXPECT_EQ(gf->LeftMotyuDays(), 2) << "without a death only a day goes";
}

TEST_F(DailyTest, DatesOfTheDay)
{
    auto chaser = Adult("Cha");
    auto leader = Adult("Lea", 20, F);
    // The chaser's reservation was removed; the mark still ends with the day.
    chaser->BeginDateMarkChaser();
    ASSERT_TRUE(chaser->IsDate());
    // The reservation names the leader as partner, which lets the check on TodayDateWho prove that
    // this very date was moved.
    const CoupleDate tomorrow(Id(leader), GameDate::Hour::Afternoon, AreaName::area_castletown_1_1_1F);
    chaser->SetTomorrowDate(&tomorrow);
    chaser->ToZeroImpression();
    // The old mark is gone although a new date is waiting: the reset ends the mark before it
    // shifts the reservations.
    EXPECT_FALSE(chaser->IsDate());
    ASSERT_NE(chaser->TodayDate(), nullptr) << "tomorrow's reservation is today's";
    EXPECT_EQ(chaser->TodayDateWho(), Id(leader));
    EXPECT_EQ(chaser->TomorrowDate(), nullptr);
    EXPECT_EQ(chaser->CountLover(), -1);

    // The leader's mark takes the other branch of the reset and also ends without a reservation
    // behind it.
    leader->BeginDateMarkLeader();
    leader->ToZeroImpression();
    EXPECT_FALSE(leader->IsDateLeader());
}

// Covers CancelTogetherDungeon from the member's side, from the leader's side and as a full clean,
// checking that both ends of a link go together.
TEST_F(DailyTest, LeavingAPlannedDungeonParty)
{
    auto leader = Adult("Lea");
    auto member = Adult("Mem");
    auto other = Adult("Oth");
    // Writes both ends of the link directly, as the method expects to find them. The 7 is just a
    // value other than 0, so that a cleared wantDungeon can be told from a kept one.
    auto join = [](HumanData& lead, std::vector<std::shared_ptr<HumanData>> members) {
        std::vector<std::optional<ManID>> list;
        for (const auto& m : members) {
            list.emplace_back(ManID(m->ManId()));
            HumanDataTestAccess::dungeonLeader(*m) = ManID(lead.ManId());
        }
        HumanDataTestAccess::dungeonMember(lead) = list;
        HumanDataTestAccess::wantDungeon(lead) = 7;
    };
    join(*leader, {member});

    member->CancelTogetherDungeon(other.get(), false);
    EXPECT_TRUE(member->DungeonLeaderId()) << "the leader is somebody else: nothing";
    EXPECT_TRUE(leader->DungeonMember());
    // Without clean, a null man has to leave the party as it is.
    member->CancelTogetherDungeon(nullptr, false);
    EXPECT_TRUE(member->DungeonLeaderId());

    member->CancelTogetherDungeon(leader.get(), false);
    EXPECT_FALSE(member->DungeonLeaderId());
    EXPECT_FALSE(leader->DungeonMember()) << "the last member left";
    EXPECT_EQ(leader->WantDungeon(), 0);

    // From the leader's side, one of two members.
    join(*leader, {member, other});
    leader->CancelTogetherDungeon(member.get(), false);
    EXPECT_FALSE(member->DungeonLeaderId());
    ASSERT_TRUE(leader->DungeonMember());
    // One member is left, so the list survives and the wish for the dungeon stays at 7.
    EXPECT_EQ(leader->DungeonMember()->size(), 1u);
    EXPECT_EQ(leader->WantDungeon(), 7);

    // With clean set no partner is needed, and the list goes even though a member is still in it.
    leader->CancelTogetherDungeon(nullptr, true);
    EXPECT_FALSE(leader->DungeonMember());
    EXPECT_EQ(leader->WantDungeon(), 0);
}

// Two hidden citizens go through the same reset: the baby is turned into a newborn, while the
// pupil must keep its job and just become visible.
TEST_F(DailyTest, ABirthMissedWhileHiddenHappensInTheMorning)
{
    auto baby = Person("Bab", F, 0, 0);
    baby->SetIsHide(true);
    auto pupil = Person("Pup", M, 4, 0);
    pupil->Profile()->SetIsAdmission(true);
    HumanDataTestAccess::hcg(*pupil) = static_cast<uint8_t>(G::School);
    HumanDataTestAccess::jobTitle(*pupil) = std::make_shared<JobTitle>(Job::Student);
    pupil->SetIsHide(true);

    baby->ToZeroImpression();
    pupil->ToZeroImpression();
    EXPECT_FALSE(baby->IsHide());
    EXPECT_EQ(static_cast<Job>(baby->CurrentJob()), Job::Baby) << "born now";
    EXPECT_FALSE(pupil->IsHide());
    EXPECT_EQ(static_cast<Job>(pupil->CurrentJob()), Job::Student) << "a student is only shown";
}

TEST_F(DailyTest, ACitizenLeftInADungeonIsBroughtHome)
{
    auto man = Adult("Dun");
    House(1, Id(man));
    MarryInto(man, 1);
    MoveTo(*man, AreaName::dungeon_challenge1);
    // The reset asks for the dungeon state and not for the area, so the flag is set along with the
    // move.
    man->setBasicFlags(static_cast<uint32_t>(AnimalData::animalFlags::Dungeon));
    man->ToZeroImpression();
    EXPECT_EQ(man->NowArea(), man->HomeArea());

    auto player = Adult("Pc");
    House(2, Id(player));
    MarryInto(player, 2);
    // Apart from this id the player is set up like the first man, so the different result comes
    // from the player check alone.
    HumanData::SetPlayerId(Id(player));
    MoveTo(*player, AreaName::dungeon_challenge1);
    player->setBasicFlags(static_cast<uint32_t>(AnimalData::animalFlags::Dungeon));
    player->ToZeroImpression();
    EXPECT_EQ(player->NowArea(), AreaName::dungeon_challenge1) << "the player stays";
}

// Follows one child through the day before, the star day and the day after; the order matters,
// since each step starts from what the child wore in the last.
TEST_F(DailyTest, StarFacesOnTheStarDay)
{
    auto child = Person("Kid", F, 4, 0);
    // With one pair of glasses and one mask in the bag, the random pick on day 20 has a single
    // candidate, which keeps the result fixed.
    child->AddItem(Glasses, 1);
    child->AddItem(Mask, 1);

    Day(18);
    EXPECT_FALSE(child->updateFaceStar()) << "the day before hands none out";
    EXPECT_EQ(child->GetCurrentAccessory(AccessoryType::Glass), 0u);
    EXPECT_EQ(child->CountItem(StarFace), 0);

    Day(19);
    EXPECT_TRUE(child->updateFaceStar());
    EXPECT_EQ(child->GetCurrentAccessory(AccessoryType::Glass), StarFace);
    EXPECT_FALSE(child->updateFaceStar()) << "already worn";

    Day(20);
    EXPECT_TRUE(child->updateFaceStar());
    EXPECT_EQ(child->GetCurrentAccessory(AccessoryType::Glass), Glasses) << "its own glasses, not the face mask";
    EXPECT_EQ(child->CountItem(StarFace), 0);
    // The star face is neither worn nor held any more, so a second call finds nothing to do and
    // the glasses stay on.
    EXPECT_FALSE(child->updateFaceStar());

    // An adult takes a star face off on the star day too.
    auto adult = Adult("Ada");
    adult->AddItem(StarFace, 1);
    ASSERT_TRUE(adult->SetAccessory(AccessoryType::Glass, StarFace, true));
    Day(19);
    // Being no child, the adult goes to the removing branch even on day 19. It owns no other
    // glasses, so the slot ends up empty.
    EXPECT_TRUE(adult->updateFaceStar());
    EXPECT_EQ(adult->GetCurrentAccessory(AccessoryType::Glass), 0u);
}

} // namespace
} // namespace kingdom::human_data_daily_test
