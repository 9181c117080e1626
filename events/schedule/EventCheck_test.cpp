// Tests of the event casts: who takes part in each event, in which order, where, and the per-day cache.
#include "events/schedule/EventCheck.h"

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "battle/DragonDropCup.h"
#include "events/ScheduleSystem.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"
#include "society/FriendInfo.h"
#include "society/KingData.h"
#include "testing/WorldFixture.h"
#include "world/calendar/WeddingData.h"

namespace kingdom::event_check_test {
namespace {

using Label = ScheduleSystem::EventLabel;
using HumanPtr = std::shared_ptr<HumanData>;
using Sex = ProfileData::SexCode;
using Rank = CompanyTemple::TempleRank;
using IdList = std::vector<uint32_t>;

// A royal household (king, queen and their grown heir), the four temple posts and the player, all
// adults, on day 5 of the first year.
class EventCheckTest : public testing::WorldFixture {
protected:
    // The people must exist before Home can list their ids, and king and queen get the same
    // marriage id on both profiles. The assertion on PrinceData guards the rest: if this household
    // no longer yields the heir as prince, the setup fails and the test bodies do not run. The
    // player has no family and no temple post here, so a test that wants him in a family event has
    // to connect him itself.
    void SetUp() override
    {
        WorldFixture::SetUp();
        // Day 5 is none of the days 0, 3, 7 and 29 on which a coronation is refused, and Day() - 1
        // is still a day of the same year.
        SetDay(5);
        king = Adult("King", 40, Sex::Male, 1);
        queen = Adult("Queen", 38, Sex::Female, 1);
        heir = Adult("Heir", 18, Sex::Male, 1);
        Home(1, king, queen, {heir}, AreaName::area_castletown_1_1_1F);
        king->Profile()->SetMarriage(1);
        queen->Profile()->SetMarriage(1);
        Crown(king);
        ASSERT_EQ(Info().KingData()->PrinceData(), heir);
        priestMaster = Temple("PriestM", Sex::Male, Rank::PriestMaster);
        priestSlave = Temple("PriestS", Sex::Male, Rank::PriestSlave);
        mikoMaster = Temple("MikoM", Sex::Female, Rank::MikoMaster);
        mikoSlave = Temple("MikoS", Sex::Female, Rank::MikoSlave);
        player = Adult("Player", 25, Sex::Male);
        HumanData::SetPlayerId(player->ManId());
    }

    // The time is reset to the first koku of the morning on each call. The year falls back to the
    // first one, so a test that follows a booking has to pass the booking's year too.
    void SetDay(int32_t day, int32_t year = GameDate::BeginYear)
    {
        Info().Today()->Set(GameDate(year, day, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    }
    int32_t Year() { return Info().Today()->ValueYear(); }
    int32_t Day() { return Info().Today()->ValueDay(); }

    // The age comes from the profile call, not from AddCitizen, which gets 0 here. The family id
    // is only handed to the citizen; the family record itself is made by Home.
    HumanPtr Adult(const std::string& name, int32_t years, Sex sex, uint32_t familyId = 0)
    {
        HumanPtr man = AddCitizen(name, familyId, 0, sex);
        man->Profile()->ImpersonationBirthdayForNewWorld(years, false);
        return man;
    }

    // Membership has two sides that must agree: the group on the person and the seat in
    // DicMembers, indexed by rank. A second call for the same rank replaces the holder of the
    // seat, but leaves the former one in the Temple group.
    HumanPtr Temple(const std::string& name, Sex sex, Rank rank)
    {
        HumanPtr man = Adult(name, 30, sex);
        HumanDataTestAccess::hcg(*man) = static_cast<uint8_t>(HumanData::Group::Temple);
        WorldData::Companys()->Temples->DicMembers()[static_cast<size_t>(rank)] = ManID(man);
        return man;
    }

    // A household at its own home; the children were born into it.
    void Home(uint32_t id, const HumanPtr& leader, const HumanPtr& partner, const std::vector<HumanPtr>& children,
              AreaName area)
    {
        std::vector<uint32_t> ids;
        for (const HumanPtr& child : children) {
            ids.push_back(child->ManId());
        }
        // A missing partner is passed as id 0, while the leader may not be null. The marriage is
        // not set here: a test that needs it calls SetMarriage on both profiles with this id.
        auto family = MakeFamily(id, "House" + std::to_string(id), leader->ManId(), partner ? partner->ManId() : 0, ids);
        family->ChangeHome(area);
        WorldData::ListFamilys().push_back(family);
    }

    static void Critical(const HumanPtr& man) { man->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::Dangerously)); }
    static void Recover(const HumanPtr& man)
    {
        // Clears just the one bit, so other flags of the person survive.
        HumanDataTestAccess::phFlags(*man) &= ~static_cast<uint32_t>(HumanData::humanFlags::Dangerously);
    }

    // The ids come back in cast order and are compared as a vector, so a swapped pair fails a
    // test. A missing list and an empty list both come out as an empty result. EXPECT is used
    // because ASSERT cannot return from a function that has a result.
    IdList Cast(Label label, int32_t day)
    {
        const auto check = EventCheck::CheckEnvironment(label, Year(), day);
        EXPECT_TRUE(check->IsEnable()) << EnumUtility::GetName(label);
        return Ids(check->ListHumans().value_or(EventCheck::HumanList{}));
    }
    IdList Cast(Label label) { return Cast(label, Day()); }
    // Both halves must hold: a disabled check that still carried a list would not count as
    // refused.
    bool Refused(Label label, int32_t day)
    {
        const auto check = EventCheck::CheckEnvironment(label, Year(), day);
        return !check->IsEnable() && !check->ListHumans();
    }

    // A man dying tomorrow (or, with Funeral(), dead today) with his wife and grown son at home.
    void DyingFamily()
    {
        // Wife and son are each tied to him in their own way: the son by family id 3 and as a
        // child of the household, the wife as partner and by the marriage id set on both.
        dying = Adult("Old", 60, Sex::Male, 0);
        wife = Adult("Wife", 58, Sex::Female, 0);
        son = Adult("Son", 30, Sex::Male, 3);
        Home(3, dying, wife, {son}, AreaName::area_castletown_1_3_1F);
        dying->Profile()->SetMarriage(3);
        wife->Profile()->SetMarriage(3);
        Info().SetTomorrowDead(ManID(dying));
    }
    void Funeral()
    {
        // Needs DyingFamily first, since it kills the man stored there. Tomorrow's death is
        // withdrawn before the kill, so that he is dead today and no longer announced for
        // tomorrow.
        Info().SetTomorrowDead(std::nullopt);
        Kill(dying);
    }

    HumanPtr king, queen, heir, priestMaster, priestSlave, mikoMaster, mikoSlave, player;
    HumanPtr dying, wife, son;
};

TEST_F(EventCheckTest, AWeddingTakesTheCoupleThePriestTheirParentsHomesAndFriends)
{
    HumanPtr father = Adult("GroomDad", 50, Sex::Male);
    HumanPtr mother = Adult("GroomMum", 48, Sex::Female);
    HumanPtr groom = Adult("Groom", 20, Sex::Male, 2);
    HumanPtr bride = Adult("Bride", 20, Sex::Female);
    HumanPtr pal = Adult("Pal", 20, Sex::Male);
    // Only the groom has a household; the bride brings no parents, so just two parents appear in
    // the expected cast.
    Home(2, father, mother, {groom}, AreaName::area_castletown_1_2_1F);
    AnimalDataTestAccess::SetFriends(*groom, std::vector<FriendInfo>{FriendInfo(player), FriendInfo(pal)});
    WorldData::SetWeddingSchedules(std::make_shared<WeddingData>());
    // The bride is the first argument, the groom the second. The schedule picks the date, which is
    // why the test reads day and year from the booking instead of fixing them.
    auto booking = WorldData::WeddingSchedules()->SetWedding(bride.get(), groom.get());
    ASSERT_NE(booking, nullptr);
    EXPECT_TRUE(Refused(Label::MarriagePartA, booking->Day() + 1)) << "no wedding that day";
    SetDay(booking->Day(), booking->Year());

    // The player is no good friend of the groom, so only the pal is seated.
    const IdList expected{bride->ManId(), groom->ManId(), priestMaster->ManId(), father->ManId(), mother->ManId(), pal->ManId()};
    EXPECT_EQ(Cast(Label::MarriagePartA), expected);
    EXPECT_EQ(Cast(Label::MarriagePartB), expected);
    const auto check = EventCheck::CheckEnvironment(Label::MarriagePartA, Year(), Day());
    EXPECT_EQ(check->Area(), AreaName::area_altar);
    // The 3 is not the bride's place in the cast, which is index 0; it matches the three leading
    // people, bride, groom and priest, ahead of parents and friend.
    EXPECT_EQ(check->GetProtagonist(bride.get()), 3);
    EXPECT_FALSE(check->IsProtagonistPC());
}

TEST_F(EventCheckTest, TheRoyalHeirsWeddingToAStrikerSuccessorIsCancelledOnItsDayOnce)
{
    HumanPtr head = Adult("Head", 45, Sex::Male);
    HumanPtr successor = Adult("Succ", 18, Sex::Female);
    for (const HumanPtr& man : {head, successor}) {
        HumanDataTestAccess::hcg(*man) = static_cast<uint8_t>(HumanData::Group::Striker);
    }
    // The striker list is optional, so it has to be created before the pair of head and successor
    // can be added.
    WorldData::Companys()->Strikers->ListStrikerId().emplace();
    WorldData::Companys()->Strikers->ListStrikerId()->emplace_back(head->ManId(), successor->ManId());
    WorldData::SetWeddingSchedules(std::make_shared<WeddingData>());
    auto booking = WorldData::WeddingSchedules()->SetWedding(successor.get(), heir.get());
    ASSERT_NE(booking, nullptr);
    // Today is still day 5 here, so the booked day lies ahead and the couple's posts are not yet
    // held against them.
    EXPECT_TRUE(EventCheck::CheckEnvironment(Label::MarriagePartA, booking->Year(), booking->Day())->IsEnable())
        << "only checked on its day";
    // The check just made was enabled and would be kept. Without this clean the next question
    // could return it, and the cancellation would not be seen.
    EventCheck::CleanAllEventCheck();
    SetDay(booking->Day(), booking->Year());

    EXPECT_TRUE(Refused(Label::MarriagePartA, Day()));
    // The refusal has a lasting side effect: it empties the booking itself, so when part B is
    // asked for afterwards there is no couple left.
    EXPECT_FALSE(booking->HasCouple()) << "the booking is blanked for good";
    EXPECT_TRUE(Refused(Label::MarriagePartB, Day()));
}

TEST_F(EventCheckTest, TheDyingHaveThePriestsAndTheBereavedAndThePlayerWhenCriticallyIll)
{
    DyingFamily();
    // The neighbouring days are asked for first; their refusals are not kept, so they cannot
    // disturb the enabled check that follows.
    EXPECT_TRUE(Refused(Label::Critical, Day() + 1)) << "only today";
    EXPECT_TRUE(Refused(Label::Critical, Day() - 1));
    const IdList family{dying->ManId(), priestMaster->ManId(), mikoMaster->ManId(), wife->ManId(), son->ManId()};
    EXPECT_EQ(Cast(Label::Critical), family);
    auto check = EventCheck::CheckEnvironment(Label::Critical, Year(), Day());
    EXPECT_EQ(check->Area(), dying->BedArea());
    EXPECT_FALSE(check->IsProtagonistPC());

    // The cast above is kept for the day, so a changed health flag would go unnoticed without a
    // clean.
    EventCheck::CleanAllEventCheck();
    Critical(player);
    IdList withPlayer = family;
    // The player is no relative of the dying man; his own illness alone adds him, behind the
    // bereaved.
    withPlayer.push_back(player->ManId());
    EXPECT_EQ(Cast(Label::Critical), withPlayer);
    check = EventCheck::CheckEnvironment(Label::Critical, Year(), Day());
    EXPECT_TRUE(check->IsProtagonistPC()) << "though somebody else dies";
    // The two answers are independent: the player flag is true, yet asking for the player himself
    // gives -1. Neither may be derived from the other.
    EXPECT_EQ(check->GetProtagonist(player.get()), -1);
}

TEST_F(EventCheckTest, AFuneralHasTheDeadTheChiefMournerThePriestsAndTheBereaved)
{
    DyingFamily();
    EXPECT_TRUE(Refused(Label::Funeral, Day())) << "nobody died today";
    Funeral();
    // The grown son, not the widow, is chief mourner and moves up to second place; at the deathbed
    // he came last, after his mother.
    EXPECT_EQ(Cast(Label::Funeral),
              (IdList{dying->ManId(), son->ManId(), priestMaster->ManId(), mikoMaster->ManId(), wife->ManId()}));
    const auto check = EventCheck::CheckEnvironment(Label::Funeral, Year(), Day());
    EXPECT_EQ(check->Area(), AreaName::area_catacombe);
    // Four matches the dead man, the son, the priest and the miko; the widow in fifth place is not
    // counted.
    EXPECT_EQ(check->GetProtagonist(son.get()), 4);
}

TEST_F(EventCheckTest, APriestMournerHandsTheRiteToTheApprenticeElseToAFitManOutsideTheTemple)
{
    // The priest master is the dead man's only child; other men stand by.
    HumanPtr dead = Adult("Dead", 70, Sex::Male);
    // This replaces the fixture's priest master, and the seat below is overwritten to match. The
    // former holder stays in the Temple group without a seat.
    priestMaster = Adult("PriestSon", 40, Sex::Male, 5);
    HumanDataTestAccess::hcg(*priestMaster) = static_cast<uint8_t>(HumanData::Group::Temple);
    WorldData::Companys()->Temples->DicMembers()[static_cast<size_t>(Rank::PriestMaster)] = ManID(priestMaster);
    Home(5, dead, nullptr, {priestMaster}, AreaName::area_castletown_1_4_1F);
    dead->Profile()->SetMarriage(5);
    HumanPtr elder = Adult("Elder", 55, Sex::Male);
    HumanPtr younger = Adult("Younger", 35, Sex::Male);
    Info().SetTomorrowDead(ManID(dead));
    Info().SetTomorrowDead(std::nullopt);
    Kill(dead);
    // The whole test rests on the priest being the chief mourner, so it stops here if another
    // person is chosen.
    ASSERT_EQ(WorldData::ScanMosyu(Label::Funeral), priestMaster);

    // Compares only the first four places, because the mourners behind them are not the point. A
    // shorter cast is returned whole, which avoids reading past its end and lets the comparison
    // show what was there. The clean is needed on each call, as the illnesses change between calls
    // while an enabled check would be kept.
    const auto officiants = [&] {
        EventCheck::CleanAllEventCheck();
        const IdList cast = Cast(Label::Funeral);
        return cast.size() < 4 ? cast : IdList(cast.begin(), cast.begin() + 4);
    };
    // The illnesses add up from step to step. With all well the apprentice officiates; with him
    // ill it is the king, aged 40, although the elder is 55; with the king ill too, the elder at
    // 55 comes before the younger man at 35.
    EXPECT_EQ(officiants(), (IdList{dead->ManId(), priestMaster->ManId(), priestSlave->ManId(), mikoMaster->ManId()}));
    Critical(priestSlave);
    EXPECT_EQ(officiants(), (IdList{dead->ManId(), priestMaster->ManId(), king->ManId(), mikoMaster->ManId()}));
    Critical(king);
    EXPECT_EQ(officiants(), (IdList{dead->ManId(), priestMaster->ManId(), elder->ManId(), mikoMaster->ManId()}))
        << "the queen is no man; the eldest fit man outside the temple";
    EXPECT_EQ(EventCheck::FindTemple5143(true, priestMaster->ManId()), elder);
    // The apprentice miko is fit but belongs to the temple, so the search passes her over and
    // finds the queen.
    EXPECT_EQ(EventCheck::FindTemple5143(false, mikoMaster->ManId()), queen);
}

TEST_F(EventCheckTest, ABirthHasTheMotherTheMikoHerHusbandAndTheParents)
{
    HumanPtr mother = Adult("Mum", 25, Sex::Female);
    // The player leads this household, which makes him the husband in the cast and the birth his
    // own event.
    Home(6, player, mother, {}, AreaName::area_castletown_1_2_2F);
    player->Profile()->SetMarriage(6);
    mother->Profile()->SetMarriage(6);
    // The refusal is not kept, so the same question can succeed once the birth is recorded,
    // without a clean.
    EXPECT_TRUE(Refused(Label::Born, Day()));
    Info().SetTodayBorn(ManID(mother));
    EXPECT_EQ(Cast(Label::Born), (IdList{mother->ManId(), mikoMaster->ManId(), player->ManId()}));
    const auto check = EventCheck::CheckEnvironment(Label::Born, Year(), Day());
    // Three matches mother, miko and husband, who here are the whole cast.
    EXPECT_EQ(check->GetProtagonist(mother.get()), 3) << "the husband is the player";
    EXPECT_TRUE(check->IsProtagonistPC());
    EXPECT_EQ(check->Area(), mother->BedArea());
}

TEST_F(EventCheckTest, CoronationsAreCastForACriticalKingTomorrowAndAnUncrownedKingToday)
{
    // Two ways lead to a coronation: a king not yet crowned today, or a critically ill king whose
    // heir is to follow tomorrow. With a healthy king the second is closed.
    EXPECT_TRUE(Refused(Label::Coronation, Day() + 1)) << "the king is well";
    EXPECT_EQ(Cast(Label::Coronation),
              (IdList{king->ManId(), priestMaster->ManId(), mikoMaster->ManId(), queen->ManId(), heir->ManId()}));
    EventCheck::CleanAllEventCheck();
    Critical(king);
    // On the eve the heir takes the leading place and is not listed again behind the queen; the
    // sick king is left out.
    EXPECT_EQ(Cast(Label::Coronation, Day() + 1),
              (IdList{heir->ManId(), priestMaster->ManId(), mikoMaster->ManId(), queen->ManId()}));
    EXPECT_TRUE(Refused(Label::Coronation, Day() + 2)) << "neither today nor tomorrow";
    Info().KingData()->SetCoronation(true);
    // Today's coronation has not been asked for since the last clean, so this refusal comes from
    // the crowned flag and not from a kept check.
    EXPECT_TRUE(Refused(Label::Coronation, Day())) << "already crowned";
    EXPECT_EQ(EventCheck::CheckEnvironment(Label::Coronation, Year(), Day() + 1)->Area(), AreaName::area_thrones);

    // The flag is taken back so that the days below are refused for the day alone; on an ordinary
    // day an uncrowned king is cast even when ill.
    Info().KingData()->SetCoronation(false);
    for (const int32_t holiday : {0, 3, 7, 29}) {
        SetDay(holiday);
        EXPECT_TRUE(Refused(Label::Coronation, holiday)) << holiday;
    }
}

// The king lies critically ill; who else is fit decides whether tomorrow's coronation is held.
TEST_F(EventCheckTest, ACoronationEveThatNobodyCanAttendIsRefused)
{
    // The king's illness is what opens tomorrow's coronation; without it each case would be
    // refused whoever is fit.
    Critical(king);
    struct Case {
        std::vector<HumanPtr> fit;
        std::optional<IdList> cast; // none: refused
    };
    // One fit person is enough: in the second case the apprentice miko stands in for her sick
    // master and is cast alone. In the third both apprentices are fit but stay out, because their
    // masters can serve.
    const std::vector<Case> cases = {
        {{}, std::nullopt},
        {{mikoSlave}, IdList{mikoSlave->ManId()}},
        {{queen, heir, priestMaster, priestSlave, mikoMaster, mikoSlave},
         IdList{heir->ManId(), priestMaster->ManId(), mikoMaster->ManId(), queen->ManId()}},
    };
    for (const Case& c : cases) {
        EventCheck::CleanAllEventCheck();
        // Each of the six is set one way or the other, so no illness from an earlier case carries
        // over.
        for (const HumanPtr& man : {queen, heir, priestMaster, priestSlave, mikoMaster, mikoSlave}) {
            if (std::find(c.fit.begin(), c.fit.end(), man) != c.fit.end()) {
                Recover(man);
            } else {
                Critical(man);
            }
        }
        // The number of fit people, 0, 1 or 6, differs between the cases and so names the one that
        // failed.
        SCOPED_TRACE(c.fit.size());
        if (c.cast) {
            EXPECT_EQ(Cast(Label::Coronation, Day() + 1), *c.cast);
        } else {
            EXPECT_TRUE(Refused(Label::Coronation, Day() + 1));
        }
    }

    // Refused while everybody is ill, then asked again the same day once the heir is well.
    EventCheck::CleanAllEventCheck();
    for (const HumanPtr& man : {queen, heir, priestMaster, priestSlave, mikoMaster, mikoSlave}) {
        Critical(man);
    }
    // There is deliberately no clean after this: the next question must be worked out anew because
    // a refusal is not kept. The heir alone then suffices.
    ASSERT_TRUE(Refused(Label::Coronation, Day() + 1));
    Recover(heir);
    EXPECT_EQ(Cast(Label::Coronation, Day() + 1), IdList{heir->ManId()});
}

// Today a critically ill, uncrowned king is cast alone when nobody else is fit.
TEST_F(EventCheckTest, TodaysCoronationAlwaysHasTheKing)
{
    // The same state would refuse tomorrow's coronation; today the king is listed without regard
    // to his health.
    for (const HumanPtr& man : {king, queen, heir, priestMaster, priestSlave, mikoMaster, mikoSlave}) {
        Critical(man);
    }
    EXPECT_EQ(Cast(Label::Coronation), IdList{king->ManId()});
}

TEST_F(EventCheckTest, NewYearAndTheFarmersFestivalNeedTheirOfficials)
{
    EXPECT_EQ(Cast(Label::NewYear),
              (IdList{king->ManId(), priestMaster->ManId(), mikoMaster->ManId(), queen->ManId(), heir->ManId()}));
    EXPECT_EQ(Cast(Label::FarmerFestival), (IdList{king->ManId(), priestMaster->ManId()}));
    EXPECT_TRUE(Refused(Label::NewYear, Day()) == false);
    // The new year is refused for a date in another year, even though the same label was enabled
    // for today.
    EXPECT_FALSE(EventCheck::CheckEnvironment(Label::NewYear, Year() + 1, 0)->IsEnable()) << "not this year";

    // Both events were enabled above and would be kept, so the clean has to come before the seats
    // are emptied. The king is still there and well, which shows that he alone cannot carry either
    // event.
    EventCheck::CleanAllEventCheck();
    WorldData::Companys()->Temples->DicMembers().fill(std::nullopt);
    EXPECT_TRUE(Refused(Label::NewYear, Day()));
    EXPECT_TRUE(Refused(Label::FarmerFestival, Day()));
}

TEST_F(EventCheckTest, TheKingAlreadyListedAsAKnightBringsTheQueen)
{
    WorldData::Companys()->Knights->ListKnightsId().emplace();
    // The king is the only knight on the list. He must appear once, not once as knight and again
    // as king, and the queen must still follow him.
    WorldData::Companys()->Knights->ListKnightsId()->emplace_back(ManID(king));
    EXPECT_EQ(Cast(Label::KnightNewYear), (IdList{king->ManId(), queen->ManId()}));
    EXPECT_TRUE(EventCheck::CheckEnvironment(Label::KnightNewYear, Year(), Day())->IsProtagonistPC() == false);
}

TEST_F(EventCheckTest, TheAssemblyHasTheKingAndTheCouncilThePresidentsMeetingThePriestInsteadOfTheChair)
{
    EXPECT_TRUE(Refused(Label::Assembly, Day())) << "no council";
    HumanPtr knight = Adult("Knight", 30, Sex::Male);
    // SetCompany changes the person only; the knights' list is filled separately below.
    knight->SetCompany(HumanData::Group::Knight);
    WorldData::Companys()->Knights->ListKnightsId().emplace();
    WorldData::Companys()->Knights->ListKnightsId()->emplace_back(ManID(knight));
    HumanPtr chair = Adult("Chair", 40, Sex::Male);
    chair->SetCompany(HumanData::Group::People);
    const auto council = WorldData::Companys()->Leaders;
    council->SetLeader(chair);
    council->SetSeats(std::vector<ManID>{ManID(knight)});
    // Checked after the seats are set, so that a lost chair shows up here and not as a puzzling
    // difference in the cast.
    ASSERT_EQ(council->Leader(), chair);

    const IdList assembly{king->ManId(), knight->ManId(), chair->ManId()};
    EXPECT_EQ(Cast(Label::Assembly), assembly);
    EXPECT_EQ(Cast(Label::AssemblyPartC), assembly);
    // King and seated council stay as they are; only the last place changes, from the chair to the
    // priest.
    EXPECT_EQ(Cast(Label::President), (IdList{king->ManId(), knight->ManId(), priestMaster->ManId()}));
    EXPECT_EQ(EventCheck::CheckEnvironment(Label::Assembly, Year(), Day())->Area(), AreaName::area_parliament);
}

TEST_F(EventCheckTest, TheContestHasTheMikoAndEveryEntrant)
{
    // Sixteen-year-olds of both sexes are added so that both entrant lists can be filled; the test
    // insists on that below.
    for (int i = 0; i < 3; ++i) {
        Adult("Man" + std::to_string(i), 16, Sex::Male);
        Adult("Woman" + std::to_string(i), 16, Sex::Female);
    }
    EXPECT_TRUE(Refused(Label::Contest, Day())) << "no entrants yet";
    ASSERT_TRUE(Info().InitVoskCon20th());
    IdList expected{mikoMaster->ManId()};
    // The expected cast is read from the lists, men before women, so the test fixes the order
    // without depending on who was chosen.
    for (const auto& list : {Info().ListVoskMembersMale(), Info().ListVoskMembersFemale()}) {
        ASSERT_FALSE(list.empty());
        for (const HumanPtr& m : list) {
            expected.push_back(m->ManId());
        }
    }
    EXPECT_EQ(Cast(Label::Contest), expected);
    const auto check = EventCheck::CheckEnvironment(Label::Contest, Year(), Day());
    // Here the number equals the size of the whole cast, so the entrants count along with the
    // miko.
    EXPECT_EQ(check->GetProtagonist(mikoMaster.get()), static_cast<int32_t>(expected.size()));
    EXPECT_EQ(check->Area(), AreaName::area_arena1);
}

TEST_F(EventCheckTest, AnEnabledCheckIsKeptForTheDayARefusedOneIsMadeAnew)
{
    const auto first = EventCheck::CheckEnvironment(Label::NewYear, Year(), Day());
    EXPECT_EQ(EventCheck::CheckEnvironment(Label::NewYear, Year(), Day()), first);
    // Pointers are compared, not contents. Holding the refused check keeps its object alive, so a
    // new one cannot land at the same address and look equal by chance.
    const auto refused = EventCheck::CheckEnvironment(Label::Funeral, Year(), Day());
    EXPECT_NE(EventCheck::CheckEnvironment(Label::Funeral, Year(), Day()), refused);
    // A refused check can be enabled later in the day.
    DyingFamily();
    Funeral();
    EXPECT_TRUE(EventCheck::CheckEnvironment(Label::Funeral, Year(), Day())->IsEnable());
    EventCheck::CleanAllEventCheck();
    // The first check is still held by the test, so a different pointer proves that the clean
    // dropped the kept one.
    EXPECT_NE(EventCheck::CheckEnvironment(Label::NewYear, Year(), Day()), first);
}

TEST_F(EventCheckTest, TheDailyAngelCastsThePlayerAloneOrNobody)
{
    EXPECT_EQ(Cast(Label::DailyAngel), IdList{player->ManId()});
    const auto check = EventCheck::CheckEnvironment(Label::DailyAngel, Year(), Day());
    EXPECT_EQ(check->SortCode(true), 75998);
    // The king is not in this cast at all and still gets 1, so a positive number does not prove
    // that a person takes part.
    EXPECT_EQ(check->GetProtagonist(king.get()), 1);

    EventCheck::CleanAllEventCheck();
    // Without a player the event is not refused: it stays enabled with nobody in it, so code that
    // uses an enabled cast has to cope with an empty one.
    HumanData::SetPlayerId(0);
    EXPECT_EQ(Cast(Label::DailyAngel), IdList{});
    EXPECT_FALSE(EventCheck::CheckEnvironment(Label::DailyAngel, Year(), Day())->IsProtagonistPC());
}

TEST_F(EventCheckTest, SortCodeRanksAFuneralListingThePlayer)
{
    DyingFamily();
    Funeral();
    // The player attends as the dead man's friend, not as a principal.
    AnimalDataTestAccess::SetFriends(*dying, std::vector<FriendInfo>{FriendInfo(player)});
    // The friendship was added after the death but still counts, since the funeral's cast is first
    // made here.
    const auto check = EventCheck::CheckEnvironment(Label::Funeral, Year(), Day());
    ASSERT_TRUE(check->IsPlayersEvent());
    // Being listed makes it the player's event; leading it is a separate matter, and a friend does
    // not.
    EXPECT_FALSE(check->IsProtagonistPC());
    EXPECT_EQ(check->SortCode(false), 10994);
    EXPECT_EQ(EventCheck::CheckEnvironment(Label::Festival2, Year(), Day())->SortCode(false), 1000 - 22);
}

TEST_F(EventCheckTest, TheSchoolEventsNeedPupilsWhileTheDatesEventsAlwaysHappen)
{
    for (const Label label : {Label::Admission, Label::School, Label::Graduation}) {
        EXPECT_TRUE(Refused(label, Day())) << EnumUtility::GetName(label) << " without pupils";
    }
    // A child of three whose birthday was day 0 enters school this year, with both parents.
    const HumanPtr pa = Adult("Pa", 30, Sex::Male, 7);
    const HumanPtr ma = Adult("Ma", 29, Sex::Female, 7);
    // The third argument is an age in days: three full years plus the days gone this year, which
    // puts the birthday on day 0. The assertion makes sure that this gives the school age before
    // the family is built.
    const HumanPtr kid = AddCitizen("Kid", 7, 3 * ProfileData::DaysOfYear + Day(), Sex::Male);
    kid->Profile()->IncDay();
    ASSERT_EQ(kid->Age(), ProfileData::AgeStudent);
    Home(7, pa, ma, {kid}, AreaName::area_castletown_1_2_1F);
    pa->Profile()->SetMarriage(7);
    ma->Profile()->SetMarriage(7);
    EXPECT_EQ(Cast(Label::Admission), (IdList{kid->ManId(), pa->ManId(), ma->ManId(), priestMaster->ManId()}));
    EXPECT_EQ(EventCheck::CheckEnvironment(Label::Admission, Year(), Day())->Area(), AreaName::area_school);
    // The new pupil opens the admission only; the lessons need somebody already studying.
    EXPECT_TRUE(Refused(Label::School, Day())) << "nobody studies yet";
    // Three of these are enabled even for a day three years ahead; the knights' new year is the
    // counterexample that must stay refused.
    for (const Label label : {Label::LoverDate, Label::TeaTime, Label::BornPartB, Label::KnightNewYear}) {
        const auto check = EventCheck::CheckEnvironment(label, Year() + 3, 17);
        EXPECT_EQ(check->IsEnable(), label != Label::KnightNewYear) << EnumUtility::GetName(label);
    }
}

// The cup's match day casts the priest and the day's pair; only today and tomorrow have a pair,
// and the final brings the king.
TEST_F(EventCheckTest, ACupMatchCastsThePriestAndTheDaysPair)
{
    const HumanPtr a = Adult("FighterA", 25, Sex::Male);
    const HumanPtr b = Adult("FighterB", 26, Sex::Male);
    DragonDropCup& cup = *WorldData::Companys()->DDCup;
    // Matches are found by their index, not by position. Only the first match and the final get
    // the pair, which is why the test moves to day 4 and day 17.
    for (DragonDropCup::tournamentSchedule& match : cup.Schedules()) {
        if (match.curGame == DragonDropCup::Index::FirstMatch1 || match.curGame == DragonDropCup::Index::FinalMatch) {
            match.left = ManID(a);
            match.right = ManID(b);
        }
    }
    SetDay(4);
    const IdList cast = Cast(Label::DragonDropCup1);
    ASSERT_EQ(cast.size(), 3u);
    EXPECT_EQ(cast[0], priestMaster->ManId());
    EXPECT_EQ((IdList{cast[1], cast[2]}), (IdList{a->ManId(), b->ManId()}));
    // Seen from day 4, day 17 is too far ahead for a pair, but the king's part depends on the
    // final alone.
    EXPECT_EQ(Cast(Label::DragonDropCup1, 17), (IdList{priestMaster->ManId(), king->ManId()}))
        << "no pair on a later day, the king at the final";
    // Once day 17 is today the same pair is found, and it stands between priest and king.
    SetDay(17);
    EXPECT_EQ(Cast(Label::DragonDropCup2), (IdList{priestMaster->ManId(), a->ManId(), b->ManId(), king->ManId()}));
    EXPECT_TRUE(Refused(Label::StrikersLeague1, Day())) << "no judge of the league";
}

} // namespace
} // namespace kingdom::event_check_test
