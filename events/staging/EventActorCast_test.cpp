// Tests of casting: the slots' filters, the role finders with their shared casts, the event's household questions and the crowd lists.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "behaviour/ActionData.h"
#include "core/util/EnumUtility.h"
#include "events/schedule/EventCheck.h"
#include "events/scripts/EventData.h"
#include "events/scripts/EventDataTestAccess.h"
#include "events/staging/EventActor.h"
#include "people/kinds/DragonData.h"
#include "people/family/FamilyData.h"
#include "people/family/HouseLeader.h"
#include "society/CompanyKnight.h"
#include "society/CompanyTemple.h"
#include "society/KingData.h"
#include "platform/engine/SceneLoader.h"
#include "testing/FieldFixture.h"
#include "testing/WorldFixture.h"

namespace kingdom::event_actor_cast_test {
namespace {

using Label = ScheduleSystem::EventLabel;
using Role = EventActor::ActorsVal;
using Sex = ProfileData::SexCode;
using HumanPtr = std::shared_ptr<HumanData>;
using HumanList = EventActor::HumanList;
using IdList = std::vector<uint32_t>;
using Json = nlohmann::ordered_json;

// Each test builds citizens with the static helpers, puts them into a scene with Scene, then
// starts and reads the slots with Cast or CastIds. The runner member holds the newest scene, so
// Slot, Cast and CastIds refer to that scene and a second Scene call in a test redirects them.
class EventCastTest : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        // The lists and casts are compared as shared pointers, so the player is taken through
        // shared_from_this to share its existing ownership. A new shared_ptr on the raw object
        // would start a second owner and delete it twice.
        pc = std::static_pointer_cast<HumanData>(player->shared_from_this());
    }
    void TearDown() override
    {
        FinishSaving();
        FieldFixture::TearDown();
    }

    // An event scene of the label whose slots (direct children "Slot0", ...) have those fields.
    EventData* Scene(Label label, const std::vector<Json>& slotFields)
    {
        // The names in paths and in children are built from the same index, so Actor3[i] resolves
        // to the slot made from slotFields[i]. A test can therefore address its slots by their
        // position in the list it passed.
        Json paths = Json::array();
        Json children = Json::array();
        const std::string name(EnumUtility::GetName(label));
        for (size_t i = 0; i < slotFields.size(); ++i) {
            Json fields = slotFields[i];
            // Written after the test's own fields are copied, so the slot carries the scene's
            // label even if the test gave another EventId.
            fields["EventId"] = name;
            paths.push_back("Slot" + std::to_string(i));
            children.push_back({{"name", "Slot" + std::to_string(i)},
                                {"components", Json::array({{{"type", "EventActor"}, {"fields", fields}}})}});
        }
        const Json description = {
            {"name", "evtCast"},
            {"components",
             Json::array({{{"type", "EventData"},
                           {"fields", {{"EventID", name}, {"ScriptFileName", "evtTest"}, {"Actor3", paths}}}}})},
            {"children", children}};
        engine::GameObject* made = engine::SceneLoader::Create(description);
        // A failed creation leaves runner empty and makes Scene return null. The tests ignore the
        // result and go on through runner, so a bad description shows up there.
        runner = made ? made->GetComponent<EventData>() : nullptr;
        return runner.Get();
    }
    EventActor* Slot(size_t i) const { return runner->Actor3[i].Get(); }
    // The slot's cast as if it had started.
    AnimalData* Cast(size_t i)
    {
        // The slot is enabled by hand before the read, because the cast happens on the first
        // AnimalData() call and not in Scene. Until a test calls this, a slot has not taken part
        // in the event.
        EventActor* slot = Slot(i);
        EventDataTestAccess::Enable(*slot);
        return slot->AnimalData();
    }
    uint32_t CastId(size_t i)
    {
        AnimalData* cast = Cast(i);
        return cast ? cast->AnimalId() : 0;
    }
    // The ids cast by every slot of the scene, 0 for none; started first unless already live.
    IdList CastIds(bool start = true)
    {
        // Slots are read in order, and a cast that one slot stores under a shared key is there for
        // the slots after it. Passing start = false reads without enabling again, which a test
        // needs once the runner has taken a slot out: starting it again would hide that.
        IdList ids;
        for (size_t i = 0; i < runner->Actor3.size(); ++i) {
            AnimalData* cast = start ? Cast(i) : Slot(i)->AnimalData();
            ids.push_back(cast ? cast->AnimalId() : 0);
        }
        return ids;
    }

    // A citizen born into the household familyId; with NoBirthHome (heads of households) born
    // into none that still stands, with 0 heading a household of its own.
    static constexpr uint32_t NoBirthHome = 9999;
    static HumanPtr Citizen(const std::string& name, uint8_t age, Sex sex, uint32_t familyId = 0)
    {
        return testing::AddKingdomCitizen(name, age, sex, familyId);
    }
    static HumanPtr Head(const std::string& name, uint8_t age, Sex sex) { return Citizen(name, age, sex, NoBirthHome); }
    // A household at home in the area; leader and partner (when given) are married.
    static std::shared_ptr<FamilyData> Home(const HumanPtr& leader, const HumanPtr& partner, AreaName area)
    {
        // The two factories take their arguments in different orders: the married one has name and
        // area before the ids, the other has the leader's id first.
        std::shared_ptr<FamilyData> family =
            partner ? FamilyData::CreateMarried("House", area, leader->ManId(), partner->ManId(), nullptr)
                    : FamilyData::Create(leader->ManId(), "House", area);
        WorldData::ListFamilys().push_back(family);
        // The link runs both ways: the family holds the ids and each profile holds the family's
        // id. The leader is given it without a partner too, so a person living alone also has a
        // household on record.
        leader->Profile()->SetMarriage(family->FamilyId());
        if (partner) {
            partner->Profile()->SetMarriage(family->FamilyId());
        }
        return family;
    }
    // A child born into the household.
    static HumanPtr Child(const std::string& name, uint8_t age, Sex sex, const std::shared_ptr<FamilyData>& family)
    {
        HumanPtr child = Citizen(name, age, sex, family->FamilyId());
        // The birth household in the profile and the family's own list of children are separate
        // records, and both are filled here. It is an EXPECT because an ASSERT can't be used in a
        // function that returns a value.
        EXPECT_TRUE(family->AddChild(child->ManId()));
        return child;
    }
    static void MoveTo(AnimalData& mob, AreaName area) { AnimalDataTestAccess::SetNowPoint(mob, std::make_shared<GamePoint>(area)); }
    static void Critical(const HumanPtr& man) { man->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::Dangerously)); }
    static void GaveBirth(const HumanPtr& man) { man->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::HaveBaby)); }
    // An ASSERT in a helper returns from the helper alone. After a failed crowning the test is
    // marked failed but still runs its remaining lines.
    static void Crown(const HumanPtr& man) { ASSERT_TRUE(WorldData::SaveData()->KingData()->Chain().NewGeneration(man->ManId())); }
    static void Kill(const HumanPtr& man) { man->Profile()->Kill(GameDate(Today().Value())); }
    static IdList Ids(const HumanList& list)
    {
        IdList ids;
        for (const HumanPtr& man : list) {
            // A null entry becomes 0, so a gap in a list shows as a difference in the comparison
            // instead of a crash.
            ids.push_back(man ? man->ManId() : 0);
        }
        return ids;
    }
    // The list is a fresh copy, so functions that reorder or empty their argument in place don't
    // disturb the list the test compares against.
    static std::shared_ptr<HumanList> List(const HumanList& list) { return std::make_shared<HumanList>(list); }

    HumanPtr pc;
    engine::Ref<EventData> runner;
};

// ---- Filters ----

TEST_F(EventCastTest, AChildRefusedByTheSlotIsNeverAskedForAgain)
{
    const HumanPtr child = Citizen("Kid", 3, Sex::Female);
    const HumanPtr adult = Citizen("Ann", 20, Sex::Female);
    ASSERT_TRUE(child->IsChild());
    Scene(Label::Picnic1, {{{"Actors", "Picnic"}, {"EnableChild", false}}});
    // The list is put straight into the runner's store under the role's key, where the finder
    // reads it. ActorIndex is left at 0, so the one entry is the candidate.
    runner->SetCacheListActors("Picnic", List({child}));
    EXPECT_EQ(Cast(0), nullptr);
    EXPECT_FALSE(Slot(0)->IsEnable());
    runner->SetCacheListActors("Picnic", List({adult}));
    EXPECT_EQ(Slot(0)->AnimalData(), nullptr) << "a refusal is final for the scene";

    // A new scene has its own store and its own slots, so neither the list nor the refusal above
    // carries over. Finding nobody differs from refusing somebody: the slot stays enabled and asks
    // again on the next read.
    Scene(Label::Picnic1, {{{"Actors", "Picnic"}}});
    EXPECT_EQ(Cast(0), nullptr) << "nothing stored under Picnic: the slot stays live";
    EXPECT_TRUE(Slot(0)->IsEnable());
    runner->SetCacheListActors("Picnic", List({adult}));
    EXPECT_EQ(Slot(0)->AnimalData(), adult.get()) << "the finder runs again until it finds somebody";
}

TEST_F(EventCastTest, TheCriticallyIllPlayOnlyTheirOwnRolesOutsideTheEventsThatTakeAnyone)
{
    const HumanPtr dying = Citizen("Old", 60, Sex::Male);
    Critical(dying);
    // The critically ill man is also named as tomorrow's dead, which makes him the one the Kitoku
    // role finds. That role accepts him in spite of his state.
    WorldData::SaveData()->SetTomorrowDead(ManID(dying));
    Scene(Label::Critical, {{{"Actors", "Kitoku"}}});
    EXPECT_EQ(Cast(0), dying.get());

    // DebugMaleNPC is a role with no tie to illness, so the outcome here depends on the label
    // alone. The same man is refused in evtTest and Festival1 and taken in Assembly, AssemblyPartD
    // and Dinner.
    const struct {
        Label label;
        bool accepted;
    } cases[] = {{Label::evtTest, false}, {Label::Festival1, false}, {Label::Assembly, true},
                 {Label::AssemblyPartD, true}, {Label::Dinner, true}};
    for (const auto& c : cases) {
        Scene(c.label, {{{"Actors", "DebugMaleNPC"}}});
        EXPECT_EQ(Cast(0), c.accepted ? dying.get() : nullptr) << EnumUtility::GetName(c.label);
    }
}

TEST_F(EventCastTest, ACriticallyIllMonarchIsReplacedByTheSpouseOutsideTheKingEvents)
{
    const HumanPtr king = Head("King", 40, Sex::Male);
    const HumanPtr queen = Head("Queen", 38, Sex::Female);
    Home(king, queen, AreaName::area_castletown_1_1_1F);
    Crown(king);
    Critical(king);
    Scene(Label::evtTest, {{{"Actors", "King"}}, {{"Actors", "KingHusband"}}});
    EXPECT_EQ(CastIds(), (IdList{queen->ManId(), queen->ManId()}));
    Scene(Label::NewYear, {{{"Actors", "King"}}});
    EXPECT_EQ(Cast(0), king.get()) << "a king event takes the monarch as he is";

    // The widow gets no household, so there is no spouse to stand in for her. Crowning her adds a
    // new generation, which makes her the monarch the King role now finds.
    const HumanPtr widow = Head("Widow", 50, Sex::Female);
    Crown(widow);
    Critical(widow);
    Scene(Label::evtTest, {{{"Actors", "King"}}});
    EXPECT_EQ(Cast(0), nullptr);
    EXPECT_FALSE(Slot(0)->IsEnable()) << "without a spouse the slot refuses";
}

// The table varies role and label separately, since neither decides alone. A Knight who gave birth
// is accepted in KnightCup1, KnightNewYear and KnightYearEnd but refused in NewYear and Admission,
// while a Student is refused in StarDay and accepted in Festival1.
TEST_F(EventCastTest, AMotherOfTodayPlaysOnlyTheRolesAndEventsThatAllowIt)
{
    const HumanPtr mother = Citizen("Mum", 25, Sex::Female);
    GaveBirth(mother);
    const struct {
        const char* role;
        Label label;
        bool accepted;
    } cases[] = {
        {"Pregnant", Label::evtTest, true},       {"President", Label::evtTest, true},
        {"Student", Label::evtTest, false},       {"Student", Label::Festival1, true},
        {"Student", Label::StarDay, false},       {"Knight", Label::evtTest, false},
        {"Knight", Label::KnightCup1, true},      {"Knight", Label::KnightNewYear, true},
        {"Knight", Label::NewYear, false},
        {"Knight", Label::KnightYearEnd, true},   {"Knight", Label::Admission, false},
        {"MemberDiet", Label::Contest, true},     {"Guest", Label::Contest, false},
    };
    for (const auto& c : cases) {
        Scene(c.label, {{{"Actors", c.role}}});
        // The mother is set as the slot's cast directly, without running a finder. The following
        // read then tests the filter by itself, for roles whose finder would not have picked her.
        EventDataTestAccess::Cast(*Slot(0), *mother);
        EXPECT_EQ(Slot(0)->AnimalData(), c.accepted ? mother.get() : nullptr) << c.role << " in " << EnumUtility::GetName(c.label);
    }
}

TEST_F(EventCastTest, TwoKnightSlotsMayCastOneKnightAndTheRunnerKeepsOne)
{
    const HumanPtr ill = Citizen("K0", 30, Sex::Male);
    const HumanPtr k1 = Citizen("K1", 28, Sex::Male);
    const HumanPtr k2 = Citizen("K2", 26, Sex::Male);
    Critical(ill);
    CompanyKnight& knights = *WorldData::Companys()->Knights;
    // The list of knights is optional, so it is created empty before ids are added to it.
    knights.ListKnightsId().emplace();
    for (const HumanPtr& k : {ill, k1, k2}) {
        knights.ListKnightsId()->emplace_back(ManID(k));
    }
    Scene(Label::evtTest, {{{"Actors", "Knight"}, {"ActorIndex", 0}, {"PriorityConflict", 1}},
                           {{"Actors", "Knight"}, {"ActorIndex", 1}, {"PriorityConflict", 5}},
                           {{"Actors", "Knight"}, {"ActorIndex", 2}}});
    // Index 0 stands for the leader and skips the critically ill K0, which gives K1. Indexes 1 and
    // 2 count in the full list of K0, K1, K2 and give K1 and K2, so the first two slots hold the
    // same man.
    EXPECT_EQ(CastIds(), (IdList{k1->ManId(), k1->ManId(), k2->ManId()})) << "the event leader is the first fit knight";
    // Besides its answer, this call settles the double cast: priority 1 loses to priority 5, so
    // slot 0 goes out. Slot 2 has the default priority 0 but keeps K2, because no other slot
    // claims him.
    EXPECT_FALSE(runner->checkLoadingAll());
    EXPECT_EQ(CastIds(false), (IdList{0, k1->ManId(), k2->ManId()})) << "the lower priority gives way";
}

// ---- Finders ----

TEST_F(EventCastTest, TheTemplePostsFollowTheSlotsSexAndAreSharedEvenWhenVacant)
{
    const HumanPtr apprentice = Citizen("PriestS", 20, Sex::Male);
    // One post is filled and its counterpart stays vacant. The slot without a sex casts nobody,
    // the male one gets the apprentice, and the female one looks up the vacant post and finds
    // none.
    WorldData::Companys()->Temples->DicMembers()[static_cast<size_t>(CompanyTemple::TempleRank::PriestSlave)] = ManID(apprentice);
    Scene(Label::evtTest, {{{"Actors", "Slave"}}, {{"Actors", "Slave"}, {"Sex", "Male"}}, {{"Actors", "Slave"}, {"Sex", "Female"}}});
    EXPECT_EQ(CastIds(), (IdList{0, apprentice->ManId(), 0}));
    EXPECT_TRUE(runner->IsCacheActors("(SlavePriest)"));
    EXPECT_TRUE(runner->IsCacheActors("(SlaveMiko)")) << "a vacant post is remembered too";
    // No slot asked for the master's post, so nothing is remembered for it. This shows that a key
    // is stored by a request for that post and not for the whole temple at once.
    EXPECT_FALSE(runner->IsCacheActors("(MasterPriest)"));
}

TEST_F(EventCastTest, ADragonSlotBringsTheHiddenDragonIntoTheArea)
{
    ASSERT_TRUE(WorldData::SaveData()->CreateDragon());
    const std::shared_ptr<DragonData> dragon = WorldData::SaveData()->DragonData();
    dragon->SetIsHide(true);
    Scene(Label::DragonBattle1, {{{"Actors", "Dragon"}}});
    // The checks after this line depend on it: reading the cast is what reveals the dragon and
    // puts it into the area's list of animals.
    EXPECT_EQ(Cast(0), dragon.get());
    EXPECT_FALSE(dragon->IsHide());
    const auto& area = WorldData::CurrentAreaAnimals();
    EXPECT_NE(std::find(area.begin(), area.end(), dragon), area.end());
}

TEST_F(EventCastTest, TheLeadingEntrantIsLeftOutOfTheFarmerFestivalWhenSheIsTheMonarch)
{
    const HumanPtr queen = Citizen("Queen", 30, Sex::Female);
    const HumanPtr other = Citizen("Belle", 20, Sex::Female);
    const HumanPtr man = Citizen("Beau", 20, Sex::Male);
    Crown(queen);
    // The contest as its record stores it: one man (2 votes), two women (Queen 5, Belle 1).
    std::vector<uint8_t> bytes{0x01};
    // An entry is nine bytes, with the id and the votes stored low byte first. An id of 0x0102,
    // for example, is written as 02 01 00 00. Only the lowest byte of the votes is filled, so a
    // count here must stay below 256.
    const auto entry = [&bytes](const HumanPtr& who, uint8_t votes) {
        const uint32_t id = who->ManId();
        bytes.insert(bytes.end(), {0x01, static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id >> 16),
                                   static_cast<uint8_t>(id >> 24), votes, 0, 0, 0});
    };
    entry(man, 2);
    bytes.push_back(0x02);
    entry(queen, 5);
    entry(other, 1);
    SaveManagerTestAccess::OpenRead(bytes);
    std::shared_ptr<VoskConData> contest = VoskConData::Load5792();
    // The reader is reset before the assertion, because a failed ASSERT leaves the test at once
    // and would otherwise leave the byte buffer open for later tests.
    SaveManager::Reset();
    ASSERT_NE(contest, nullptr);
    *WorldData::SaveData()->Contest() = *contest;

    Scene(Label::FarmerFestival, {{{"Actors", "TopMiss"}}, {{"Actors", "TopMr"}}, {{"Actors", "Miss"}, {"ActorIndex", 1}}});
    // The queen leads with 5 votes but is left out of TopMiss, and the slot stays empty instead of
    // passing to Belle. Miss with index 1 still gives Belle, so the queen keeps position 0 in the
    // list of entrants.
    EXPECT_EQ(CastIds(), (IdList{0, man->ManId(), other->ManId()}));
    Scene(Label::Contest, {{{"Actors", "TopMiss"}}, {{"Actors", "Mr"}, {"ActorIndex", 1}}});
    // In Contest the same queen is accepted as the leader. Mr with index 1 is empty because one
    // man entered, and an index past the end gives nobody.
    EXPECT_EQ(CastIds(), (IdList{queen->ManId(), 0}));
}

// ---- The event's household ----

TEST_F(EventCastTest, TheHouseholdIsScannedOnceAndDinnerKeepsTheIllTheExpectingAndTheDead)
{
    const AreaName home = AreaName::area_port1;
    const HumanPtr leader = Head("Ma", 40, Sex::Female);
    const HumanPtr husband = Head("Pa", 42, Sex::Male);
    const std::shared_ptr<FamilyData> family = Home(leader, husband, home);
    const HumanPtr ill = Child("Ill", 15, Sex::Male, family);
    const HumanPtr expecting = Child("Eve", 17, Sex::Female, family);
    const HumanPtr dead = Child("Gran", 70, Sex::Female, family);
    Critical(ill);
    GaveBirth(expecting);

    Scene(Label::evtTest, {});
    // Before the first scan there is no stored household, and asking for it doesn't start one.
    // GetHomeMember returns the list only after ScanFamilyHome has built it.
    EXPECT_EQ(runner->GetHomeMember(), nullptr);
    EXPECT_FALSE(runner->IsTodayFuneralFamily());
    const std::shared_ptr<HumanList> first = runner->ScanFamilyHome(home);
    // The order is leader, partner, then children. Outside Dinner the ill son and the daughter who
    // gave birth are left out. The third person is still alive at this point, which is why she is
    // in the list.
    EXPECT_EQ(Ids(*first), (IdList{leader->ManId(), husband->ManId(), dead->ManId()}));
    // She dies after the list was stored, and the second scan must return the very same pointer. A
    // rebuilt list with equal contents would fail this check.
    Kill(dead);
    EXPECT_EQ(runner->ScanFamilyHome(home), first) << "the same stored list";
    EXPECT_EQ(Ids(*first).back(), dead->ManId()) << "who died since is still in it";
    EXPECT_EQ(runner->GetHomeMember(), first) << "the event's area is area_port1";
    EXPECT_EQ(runner->ScanHouseLeader(), leader);
    EXPECT_EQ(runner->ScanHouseHusband(true), husband);
    EXPECT_EQ(Ids(runner->scanFamilyMember().value()), (IdList{dead->ManId()}));

    // The day's dead is set in two steps: the first call names her as tomorrow's dead, and the
    // second, with no successor, moves her on to today. The assertion below confirms the shift
    // before the test relies on it.
    WorldData::SaveData()->SetTomorrowDead(ManID(dead));
    WorldData::SaveData()->SetTomorrowDead(std::nullopt);
    ASSERT_EQ(WorldData::SaveData()->TodayDead(), ManID(dead));
    Scene(Label::Dinner, {});
    EXPECT_EQ(Ids(*runner->ScanFamilyHome(home)), (IdList{leader->ManId(), husband->ManId(), ill->ManId(), expecting->ManId(), dead->ManId()}));
    EXPECT_TRUE(runner->IsTodayFuneralFamily());
    EXPECT_TRUE(runner->isTodayFunnel(dead.get()));
    EXPECT_FALSE(runner->isTodayFunnel(leader.get()));
}

TEST_F(EventCastTest, WhetherThePlayerIsCastIsAnsweredOnce)
{
    Scene(Label::evtTest, {{{"Actors", "DebugFemaleNPC"}}, {{"Actors", "Player"}}});
    // The first question fixes the answer for the scene. It is asked before the Player slot
    // starts, so it stays spectator even after that slot has cast the player.
    EXPECT_EQ(runner->testPlayersEvent(), EventData::eventPcFlag::spectator) << "no slot has started";
    Cast(1);
    EXPECT_EQ(runner->testPlayersEvent(), EventData::eventPcFlag::spectator);

    Scene(Label::evtTest, {{{"Actors", "Player"}}});
    Cast(0);
    EXPECT_EQ(runner->testPlayersEvent(), EventData::eventPcFlag::called);
    // The reverse case: the player was cast before the first question, so the answer called
    // remains although the slot has since gone out of the scene.
    Slot(0)->SetDisableAnimal();
    EXPECT_EQ(runner->testPlayersEvent(), EventData::eventPcFlag::called);
}

// ---- Lists ----

TEST_F(EventCastTest, ThePlayerOrAHousemateComesToTheFront)
{
    std::vector<HumanPtr> s;
    for (int i = 0; i < 7; ++i) {
        s.push_back(Head("S" + std::to_string(i), 10, Sex::Male));
    }
    // In a list of five the player moves from position 4 to position 1, and those in between shift
    // back by one. At position 2 of five nothing moves, and a list of four is returned as it was.
    auto list = EventActor::swapStudentPC(List({s[0], s[1], s[2], s[3], pc}));
    EXPECT_EQ(Ids(*list), Ids({s[0], pc, s[1], s[2], s[3]}));
    EXPECT_EQ(Ids(*EventActor::swapStudentPC(List({s[0], s[1], pc, s[2], s[3]}))), Ids({s[0], s[1], pc, s[2], s[3]}));
    EXPECT_EQ(Ids(*EventActor::swapStudentPC(List({s[0], s[1], s[2], s[3]}))), Ids({s[0], s[1], s[2], s[3]}));

    const HumanPtr mate = Head("Mate", 10, Sex::Female);
    // The player and Mate head two separate households in the same area. Sharing the area is
    // enough to count as a housemate, so the seven others are given homes in another area to keep
    // them from matching.
    Home(pc, nullptr, AreaName::area_castletown_1_2_1F);
    Home(mate, nullptr, AreaName::area_castletown_1_2_1F);
    for (const HumanPtr& other : s) {
        Home(other, nullptr, AreaName::area_castletown_1_3_1F);
    }
    // Without the player in the list the housemate is brought forward: from position 6 to position
    // 2 in a list of seven. In the next list, of six, Mate already stands at position 2 and the
    // order is kept.
    list = EventActor::swapStudentPC(List({s[0], s[1], s[2], s[3], s[4], s[5], mate}));
    EXPECT_EQ(Ids(*list), Ids({s[0], s[1], mate, s[2], s[3], s[4], s[5]}));
    list = EventActor::swapStudentPC(List({s[0], s[1], mate, s[2], s[3], s[4]}));
    EXPECT_EQ(Ids(*list), Ids({s[0], s[1], mate, s[2], s[3], s[4]}));
}

TEST_F(EventCastTest, AddingGuestsStopsAtTen)
{
    HumanList people;
    for (int i = 0; i < 13; ++i) {
        people.push_back(Citizen("G" + std::to_string(i), 20, Sex::Male));
    }
    auto list = List(HumanList(people.begin(), people.begin() + 7));
    // Seven are present and six are offered, which leaves room for three. G7, G8 and G9 are
    // dropped and G10 to G12 are appended, giving ten.
    EventActor::addGuest(list, HumanList(people.begin() + 7, people.end()));
    IdList expected = Ids(HumanList(people.begin(), people.begin() + 7));
    for (int i = 10; i < 13; ++i) {
        expected.push_back(people[static_cast<size_t>(i)]->ManId());
    }
    EXPECT_EQ(Ids(*list), expected) << "the surplus leaves from the front of the added";
    EventActor::addGuest(list, {people[0]});
    EXPECT_EQ(list->size(), 10u);
    EXPECT_EQ(EventActor::addGuest(nullptr, people), nullptr);
}

TEST_F(EventCastTest, ContestGuestsAreTheDaysDealOfSingleAdultsBeforeTheMarriedAndStudents)
{
    HumanList singles;
    for (int i = 0; i < 12; ++i) {
        singles.push_back(Citizen("Single" + std::to_string(i), 20, Sex::Male));
    }
    // The couple and the pupil exist to show that they are not used: twelve singles and the player
    // already make up the thirteen guests expected below.
    const HumanPtr wife = Head("Wife", 30, Sex::Female);
    const HumanPtr husband = Head("Husband", 30, Sex::Male);
    Home(husband, wife, AreaName::area_castletown_1_2_1F);
    const HumanPtr student = Citizen("Pupil", 5, Sex::Male);
    student->Profile()->SetIsAdmission(true);
    ASSERT_TRUE(student->IsStudent());
    Scene(Label::Contest, {{{"Actors", "Guest"}, {"ActorIndex", 0}}, {{"Actors", "Guest"}, {"ActorIndex", 20}}});
    EXPECT_EQ(Cast(0), pc.get()) << "the player in the event's area comes first";
    EXPECT_EQ(Cast(1), nullptr);
    const std::shared_ptr<HumanList> guests = runner->GetCacheListActors("Guest");
    ASSERT_NE(guests, nullptr);
    ASSERT_EQ(guests->size(), 13u) << "12 singles need no married guests and no students";
    const GameDate& today = Today();
    const uint32_t deal = static_cast<uint32_t>(today.ValueYear() + today.ValueDay());
    // The order is by (id + year + day) modulo 16, so it changes with the day. With a sum of 5, id
    // 11 gives 0 and comes before id 10, which gives 15. The loop starts at 2 because the player
    // at position 0 stands outside the deal, and equal remainders are allowed.
    for (size_t i = 2; i < guests->size(); ++i) {
        EXPECT_LE(((*guests)[i - 1]->ManId() + deal) % 16u, ((*guests)[i]->ManId() + deal) % 16u);
    }

    Scene(Label::ContestPartB, {{{"Actors", "Guest"}, {"ActorIndex", -1}}});
    EXPECT_EQ(Cast(0), nullptr);
    EXPECT_EQ(runner->GetCacheListActors("Guest"), nullptr) << "a negative index stores nothing";
    Scene(Label::Harvest, {{{"Actors", "Guest"}}});
    EXPECT_EQ(Cast(0), nullptr);
    Scene(Label::Festival1, {{{"Actors", "Guest"}}});
    EXPECT_EQ(Cast(0), nullptr) << "without fishing results no guests";
}

TEST_F(EventCastTest, TheCupsSpectatorsAreDealtWithThePlayerAndTheFightersKinFirst)
{
    const HumanPtr fighter = Head("Fighter", 25, Sex::Male);
    const HumanPtr stranger = Head("Stranger", 30, Sex::Male);
    const HumanPtr other = Head("Other", 31, Sex::Female);
    const HumanPtr sister = Head("Sister", 22, Sex::Female);
    Home(fighter, nullptr, AreaName::area_castletown_1_2_1F);
    Home(sister, nullptr, AreaName::area_castletown_1_2_1F);
    const auto small = List({stranger, pc, other});
    // The comparison is of pointers: a list this small comes back as the same object, with the
    // player still in the middle.
    EXPECT_EQ(EventActor::shuffleList(small, {fighter}), small) << "three spectators stay as they are";
    EXPECT_EQ(Ids(*small), Ids({stranger, pc, other}));

    auto crowd = List({stranger, other, sister, pc});
    const std::shared_ptr<HumanList> dealt = EventActor::shuffleList(crowd, {fighter});
    EXPECT_EQ(Ids(*dealt), Ids({pc, sister, stranger, other})) << "the player, then who shares the fighter's home";
    // Above three spectators the result is a new list and the entries are taken out of the old
    // one, so a caller must go on with the returned list.
    EXPECT_TRUE(crowd->empty());
}

TEST_F(EventCastTest, OnlookersStopAtTwentyInTheSecondPassButNotInTheFirst)
{
    // The lambda makes citizens standing in one area, with or without a free walk as their current
    // action. These two properties decide which pass takes them: the first takes those in the
    // event's area, the second fills up with free walkers from elsewhere.
    const auto crowd = [](int count, AreaName area, bool freeWalk) {
        HumanList made;
        for (int i = 0; i < count; ++i) {
            HumanPtr man = Citizen("C" + std::to_string(i), 20, Sex::Male);
            MoveTo(*man, area);
            if (freeWalk) {
                AnimalDataTestAccess::SetActionData(
                    *man, std::make_shared<ActionData>(ActionData::ActionCode::FreeRandom, man.get(), AreaName::unknown));
            }
            made.push_back(std::move(man));
        }
        return made;
    };
    const HumanList near = crowd(5, AreaName::area_port1, false);
    const HumanList far = crowd(30, AreaName::area_castletown_1_1_1F, true);
    Scene(Label::DailyAngel, {{{"Actors", "GayaGuest"}, {"ActorIndex", 19}}, {{"Actors", "GayaGuest"}, {"ActorIndex", 20}}});
    // Five from the first pass are followed by free walkers, so index 19 is far[14]. The second
    // pass stops at twenty people, which leaves index 20 empty although thirty walkers were
    // available.
    EXPECT_EQ(CastId(0), far[14]->ManId());
    EXPECT_EQ(CastId(1), 0u);
    const std::shared_ptr<HumanList> onlookers = runner->GetCacheListActors("GayaGuest");
    ASSERT_NE(onlookers, nullptr);
    EXPECT_EQ(onlookers->size(), 20u);
    EXPECT_EQ(Ids(HumanList(onlookers->begin(), onlookers->begin() + 5)), Ids(near)) << "the player is a principal";

    // Now 25 people stand in the event's area, and the first pass takes them without a limit.
    // Index 24 is the last of them, and the second pass adds no walker because twenty is already
    // exceeded.
    const HumanList more = crowd(20, AreaName::area_port1, false);
    Scene(Label::DailyAngel, {{{"Actors", "GayaGuest"}, {"ActorIndex", 24}}});
    EXPECT_EQ(CastId(0), more.back()->ManId());
    EXPECT_EQ(runner->GetCacheListActors("GayaGuest")->size(), 25u) << "the first pass stays whole";
}

// The bereaved: a dead man's wife and young son at home, his married daughter with her husband and
// child living apart, and his friend.
TEST_F(EventCastTest, TheBereavedLivingApartAreFollowedByTheirSpousesAndChildren)
{
    const HumanPtr dead = Head("Old", 70, Sex::Male);
    const HumanPtr widow = Head("Widow", 66, Sex::Female);
    const std::shared_ptr<FamilyData> home = Home(dead, widow, AreaName::area_castletown_1_1_1F);
    const HumanPtr son = Child("Son", 12, Sex::Male, home);
    const HumanPtr daughter = Child("Daughter", 40, Sex::Female, home);
    const HumanPtr inLaw = Head("InLaw", 42, Sex::Male);
    // The daughter is born into the dead man's household, but this marriage gives her a home in
    // another area. That puts her among the bereaved living apart while she remains his child.
    const std::shared_ptr<FamilyData> apart = Home(inLaw, daughter, AreaName::area_castletown_1_2_1F);
    const HumanPtr grandchild = Child("Grandchild", 8, Sex::Female, apart);
    const HumanPtr priest = Citizen("Priest", 50, Sex::Male);
    WorldData::Companys()->Temples->DicMembers()[static_cast<size_t>(CompanyTemple::TempleRank::PriestMaster)] = ManID(priest);
    Kill(dead);
    WorldData::SaveData()->SetTomorrowDead(ManID(dead));
    WorldData::SaveData()->SetTomorrowDead(std::nullopt);

    Scene(Label::Funeral, {{{"Actors", "BekkyoIzoku"}, {"ActorIndex", 0}},
                           {{"Actors", "BekkyoIzoku"}, {"ActorIndex", 1}},
                           {{"Actors", "BekkyoIzoku"}, {"ActorIndex", 2}},
                           {{"Actors", "BekkyoIzoku"}, {"ActorIndex", 3}},
                           {{"Actors", "DokyoIzoku"}, {"ActorIndex", 0}},
                           {{"Actors", "DokyoIzoku"}, {"ActorIndex", 1}},
                           {{"Actors", "DokyoIzoku"}, {"ActorIndex", 2}},
                           {{"Actors", "Mosyu"}},
                           {{"Actors", "MasterPriest"}}});
    // The chief mourner is taken from the same rule the slot uses, so the test doesn't fix who it
    // must be. The assertion protects the ManId() call below from a null result.
    const HumanPtr mourner = WorldData::ScanMosyu(Label::Funeral);
    ASSERT_NE(mourner, nullptr);
    // Each living-apart child is followed by spouse and child: daughter, in-law, grandchild. The
    // widow and the son fill the list at home. The slot after each group is empty, which proves
    // that nobody else was added and that the dead man is not among them.
    EXPECT_EQ(CastIds(), (IdList{daughter->ManId(), inLaw->ManId(), grandchild->ManId(), 0, widow->ManId(), son->ManId(), 0,
                                 mourner->ManId(), priest->ManId()}));
}

// A small kingdom cast by one template per role family: the royal household and the king's
// family at dinner, the officiants of a birth on its critical night.
TEST_F(EventCastTest, TheRoyalHouseholdAndTheOfficiantsCastTheExpectedCitizens)
{
    const HumanPtr king = Head("King", 45, Sex::Male);
    const HumanPtr queen = Head("Queen", 43, Sex::Female);
    const std::shared_ptr<FamilyData> palace = Home(king, queen, AreaName::area_castletown_1_1_1F);
    const HumanPtr heir = Child("Heir", 22, Sex::Male, palace);
    const HumanPtr princess = Child("Princess", 10, Sex::Female, palace);
    const HumanPtr heirWife = Head("HeirWife", 21, Sex::Female);
    // The heir moves out into a household of his own, yet he must still count as the king's
    // successor and family. The assertion on GetPrince checks this before any slot is cast.
    Home(heir, heirWife, AreaName::area_castletown_1_2_1F);
    Crown(king);
    ASSERT_EQ(WorldData::GetPrince(), heir);

    Scene(Label::Dinner, {{{"Actors", "Royal"}, {"ActorIndex", 0}},
                          {{"Actors", "Royal"}, {"ActorIndex", 1}},
                          {{"Actors", "Royal"}, {"ActorIndex", 2}},
                          {{"Actors", "Royal"}, {"ActorIndex", 3}},
                          {{"Actors", "KingFamily"}, {"ActorIndex", 0}},
                          {{"Actors", "KingFamily"}, {"ActorIndex", 1}},
                          {{"Actors", "KingFamily"}, {"ActorIndex", 2}},
                          {{"Actors", "Prince"}}});
    // Royal gives the heir, the princess, the queen and then the heir's wife. KingFamily lists the
    // king's children alone, the princess before the heir, and is empty at index 2.
    EXPECT_EQ(CastIds(), (IdList{heir->ManId(), princess->ManId(), queen->ManId(), heirWife->ManId(), princess->ManId(),
                                 heir->ManId(), 0, heir->ManId()}));

    const HumanPtr priest = Citizen("PriestM", 50, Sex::Male);
    const HumanPtr miko = Citizen("MikoM", 45, Sex::Female);
    auto& posts = WorldData::Companys()->Temples->DicMembers();
    posts[static_cast<size_t>(CompanyTemple::TempleRank::PriestMaster)] = ManID(priest);
    posts[static_cast<size_t>(CompanyTemple::TempleRank::MikoMaster)] = ManID(miko);
    // The holder of the MikoMaster post is marked as having given birth today, so she can't be
    // cast for the post she holds. The priest's post is unaffected.
    WorldData::SaveData()->SetTodayBorn(ManID(miko));
    Scene(Label::Critical, {{{"Actors", "MasterPriest"}}, {{"Actors", "MasterMiko"}}});
    EXPECT_EQ(CastId(0), priest->ManId());
    EXPECT_EQ(CastId(1), EventCheck::FindTemple5143(false, miko->ManId())->ManId())
        << "the mother of today is no officiant of her own birth";
    // The check above compares with the search the role relies on, and would also pass if both
    // returned the mother. This line rules that out.
    EXPECT_NE(CastId(1), miko->ManId());
}

} // namespace
} // namespace kingdom::event_actor_cast_test
