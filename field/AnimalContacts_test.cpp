// Tests of the actors' trigger contacts: staying zones, the collision history, exits, the dungeon refusals and the entrance correction.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "battle/FishingCompetition.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "core/util/EnumUtility.h"
#include "platform/codec/Json.h"
#include "field/Animal.h"
#include "field/Zone.h"
#include "field/zones/ZoneExit.h"
#include "field/zones/ZoneKinds.h"
#include "master/Master.h"
#include "people/kinds/MofuData.h"
#include "people/kinds/StewardData.h"
#include "server/features/PremiumData.h"
#include "society/CompanyData.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/BoxCollider.h"
#include "testing/AnimalTestAccess.h"
#include "testing/FieldFixture.h"
#include "app/UiHelper.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"
#include "world/areas/AreaData.h"

namespace kingdom::animal_contacts_test {
namespace {

using enum AreaName;
using Tag = WorldData::Tag;

// Builds a small scene in which actors and zones are bare trigger colliders, so contacts arise
// from positions alone. Tests place the objects apart, run one Step to settle them, teleport an
// actor with Move and run another Step, in which the overlap is reported. Tests that are not about
// the contact itself skip this and call ZoneAction, JumpNextArea or SetStayZone directly. What
// they check is the actor's stay zones and collision history, the area held by its data, and the
// panels opened on the UI root.
class Contacts : public testing::FieldFixture {
protected:
    // The being's actor: a trigger sphere at the point, shown and initialised.
    Animal* ActorOf(AnimalData& data, engine::Vector3 at)
    {
        engine::GameObject* object = engine::GameObject::Create(data.ViewObjectName());
        object->SetTag(data.IsPlayer() ? "PC" : "NPC");
        object->GetTransform().SetPosition(at);
        object->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
        Animal* actor = object->AddComponent<Animal>();
        // The actor works on the caller's data and does not own it, so the data has to live as
        // long as the actor is used.
        actor->UpdateAnimalData(&data);
        // Set by hand here; Animal::PlayerMove, for one, does nothing on an actor that is not
        // initialised.
        AnimalTestAccess::SetInitialized(*actor, true);
        return actor;
    }
    // A zone of the tag: a trigger box of 2 m at the point.
    static Zone* ZoneAt(const char* tag, engine::Vector3 at)
    {
        engine::GameObject* object = engine::GameObject::Create(tag);
        object->SetTag(tag);
        object->GetTransform().SetPosition(at);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({2, 2, 2});
        // The one string serves as the object's name, as its engine tag and as the enumerator that
        // picks the zone kind, so it must be spelled exactly like a WorldData::Tag value.
        return ZoneKinds::Attach(*object, EnumUtility::Parse<Tag>(tag));
    }
    // A new adult citizen in the player's area.
    static HumanData* Citizen(size_t serial = 0)
    {
        // Serial 0 gives Bea, female, serial 1 gives Cid, male, and serial 2 gives Dora, female.
        // Names repeat from serial 3 on.
        static const char* const names[] = {"Bea", "Cid", "Dora"};
        std::shared_ptr<HumanData> man =
            testing::AddKingdomCitizen(names[serial % 3], 20, serial % 2 ? ProfileData::SexCode::Male : ProfileData::SexCode::Female);
        man->SetNowArea(area_port1);
        // The local shared pointer ends here, so the returned pointer stays valid only through the
        // owner that AddKingdomCitizen registered.
        return man.get();
    }
    // Only the position changes. The contact that follows from it is seen after the next Step, not
    // at once.
    static void Move(Animal* actor, engine::Vector3 to) { actor->GetTransform().SetPosition(to); }
    void Step() { Frame(0.1f); }
};

TEST_F(Contacts, ACitizenKeepsOnlyItsGoalZoneAndThePlayerKeepsEvery)
{
    HumanData* man = Citizen();
    ASSERT_NE(man, nullptr);
    // Both actors start far from the zones and from each other, so the later moves begin new
    // contacts.
    Animal* actor = ActorOf(*man, {50, 0, 50});
    Animal* me = ActorOf(*player, {-50, 0, -50});
    Zone* chair = ZoneAt("Chair", {0, 0, 0});
    Zone* shelf = ZoneAt("BookShelf", {10, 0, 0});
    Step();

    Move(actor, {0, 0, 0});
    // Half a metre off the centre is still inside the box, which reaches 1 m to each side.
    Move(me, {0.5f, 0, 0});
    Step();
    EXPECT_FALSE(actor->IsStayZone(chair)) << "not its goal: no trace";
    EXPECT_EQ(actor->GetZoneCount(), 0);
    EXPECT_TRUE(me->IsStayZone(chair)) << "the player keeps every zone";

    AnimalData::RemainTimer goal;
    // The goal is compared by the zone's game object and has to be set before the citizen arrives,
    // because it decides whether the contact is kept.
    goal.goal = &shelf->GetGameObject();
    man->SetRemainGoal(goal);
    Move(actor, {10, 0, 0});
    Step();
    EXPECT_TRUE(actor->IsStayZone(shelf)) << "its goal's zone";
    EXPECT_EQ(actor->CurrentActionZone(), shelf) << "and its zone action ran";

    Move(me, {-50, 0, -50});
    Step();
    EXPECT_FALSE(me->IsStayZone(chair)) << "left on trigger exit";
}

// ZoneAction is called directly and no frame is stepped, so the actors and furniture piling up at
// the origin never touch each other through triggers.
TEST_F(Contacts, AStewardWorksAtItsFurnitureAndACitizenDoesNot)
{
    struct Case {
        const char* tag;
        AnimalData::WorkingMotions motion;
    };
    for (const Case& c : {Case{"BookShelf", AnimalData::WorkingMotions::WorkTop},
                          Case{"Cabinet", AnimalData::WorkingMotions::WorkTop},
                          Case{"Counter", AnimalData::WorkingMotions::WorkMiddle},
                          Case{"TavernKitchen", AnimalData::WorkingMotions::WorkMiddle}}) {
        // A fresh steward for each piece of furniture, so a motion left over from the previous
        // case cannot make the next one pass.
        auto steward = AnimalData::Create<StewardData>(&Today(), area_port1);
        WorldData::AddAnimal(steward);
        Animal* actor = ActorOf(*steward, {0, 0, 0});
        EXPECT_TRUE(actor->ZoneAction(ZoneAt(c.tag, {0, 0, 0}))) << c.tag;
        EXPECT_EQ(steward->CurrentMotion(), c.motion) << c.tag;
    }
    HumanData* man = Citizen();
    Animal* actor = ActorOf(*man, {0, 0, 0});
    // The action reports success for a citizen too; only the unchanged motion below tells him from
    // a steward. The return value alone therefore doesn't mean that work has begun.
    EXPECT_TRUE(actor->ZoneAction(ZoneAt("BookShelf", {0, 0, 0})));
    EXPECT_EQ(man->CurrentMotion(), AnimalData::WorkingMotions::None);
}

// The history holds at most 17 creatures and drops the oldest first. The test fills it to the
// limit, goes one past it, then adds a creature already in it.
TEST_F(Contacts, CitizensWhoMeetAreRememberedOnceAndForgottenAfterSeventeenOthers)
{
    HumanData* first = Citizen(0);
    HumanData* second = Citizen(1);
    ASSERT_TRUE(first && second);
    Animal* a = ActorOf(*first, {0, 0, 0});
    // 30 m apart, so the first Step records no meeting.
    Animal* b = ActorOf(*second, {30, 0, 0});
    Step();
    Move(b, {0.5f, 0, 0});
    Step();
    // One contact is recorded on both sides, each actor holding the other in its own history.
    EXPECT_TRUE(a->isAlreadyCollisionAnimal(second));
    EXPECT_TRUE(b->isAlreadyCollisionAnimal(first));
    // Parting and returning makes a second, separate contact; standing together would not test the
    // repeat.
    Move(b, {30, 0, 0});
    Step();
    Move(b, {0.5f, 0, 0});
    Step();
    EXPECT_EQ(a->CollisionHistoryCount(), 1u) << "the second bump finds the first in the history";

    // Holding the creatures here keeps them all alive at once, so no two entries can share an
    // address and be taken for the same creature.
    std::vector<std::shared_ptr<MofuData>> others;
    // With the citizen already in the history this makes 1 + 16 = 17 entries, exactly the limit,
    // so nothing has been dropped yet.
    for (int i = 0; i < 16; ++i) {
        others.push_back(AnimalData::Create<MofuData>(&Today()));
        a->addCollisionHistory(others.back().get());
    }
    EXPECT_TRUE(a->isAlreadyCollisionAnimal(second)) << "16 others: still there";
    others.push_back(AnimalData::Create<MofuData>(&Today()));
    // The 18th different creature pushes out the oldest entry, which is the citizen met at the
    // start, and the count stays at 17.
    a->addCollisionHistory(others.back().get());
    EXPECT_FALSE(a->isAlreadyCollisionAnimal(second)) << "17 others: they may talk again";
    EXPECT_EQ(a->CollisionHistoryCount(), 17u);
    // The first of the others is still in the history, so adding it again must neither lengthen
    // the list nor store it twice.
    a->addCollisionHistory(others.front().get());
    EXPECT_EQ(a->CollisionHistoryCount(), 17u) << "met again: moved to the end";
}

TEST_F(Contacts, ACitizenOnADateStartsNothingAndIgnoresAnExitRightAfterAppearing)
{
    HumanData* dating = Citizen(0);
    HumanData* other = Citizen(1);
    ASSERT_TRUE(dating && other);
    // The flag is set before the two meet, since it is the contact itself that must leave no trace
    // in the history.
    dating->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::DateLeader));
    Animal* a = ActorOf(*dating, {0, 0, 0});
    Animal* b = ActorOf(*other, {30, 0, 0});
    // The exit stands 20 m away from the meeting point, so the first half of the test cannot touch
    // it.
    Zone* exit = ZoneAt("Exit2", {0, 0, 20});
    Step();
    Move(b, {0.5f, 0, 0});
    Step();
    EXPECT_FALSE(a->isAlreadyCollisionAnimal(other)) << "no chance talk on a date";

    // Two steps of 0.1 s have run so far. The assertion makes sure that the exit is reached while
    // the timer is still under 1 s; more steps before this point could use up that time.
    ASSERT_LT(a->GuardJumpLoopTimer(), 1.0f);
    Move(a, {0, 0, 20});
    Step();
    EXPECT_FALSE(a->IsStayZone(exit)) << "the exit is dropped within 1 s of appearing";
    EXPECT_EQ(dating->NowArea(), area_port1);
}

// The jump is called directly, so neither a collider nor an exit zone is needed. The area passed
// in plays the part of the exit's link, which a fur animal must ignore.
TEST_F(Contacts, AFurAnimalInAnExitGoesToAnotherPastureNeverToTheLink)
{
    const AreaData::AreaList& pastures = AreaData::MofuAreas();
    // With a single pasture there would be no other one to go to, and the checks below could not
    // hold.
    ASSERT_GE(pastures.size(), 2u);
    auto mofu = AnimalData::Create<MofuData>(&Today());
    mofu->SetNowArea(pastures.front());
    engine::GameObject* object = engine::GameObject::Create("Mofu");
    Animal* actor = object->AddComponent<Animal>();
    actor->UpdateAnimalData(mofu.get());
    WorldData::AddAnimal(mofu);
    actor->JumpNextArea(area_port2);
    EXPECT_NE(mofu->NowArea(), pastures.front());
    // Any pasture other than the first is accepted, so the test does not depend on how the next
    // one is chosen.
    EXPECT_NE(std::find(pastures.begin(), pastures.end(), mofu->NowArea()), pastures.end());
}

TEST_F(Contacts, AtMidnightThePlayersDungeonEntryIsRefused)
{
    Master::AddDungeonRecord(MasterDungeon::FromJson(engine::JsonValue{{"id", "1"}, {"area", "dungeon_1"}}).value());
    // The value counts quarters of a day part: 192 * 30 + 2 = 5762 days, times 4 plus 3 is part
    // 23051, times 4 plus 2 gives 92206.
    Today().Set(((192 * 30 + 2) * 4 + 3) * 4 + 2, 0.0f); // Night, third period
    ASSERT_TRUE(Today().IsMidNight());
    Animal* me = ActorOf(*player, {0, 0, 0});
    me->JumpNextArea(dungeon_1);
    // The refusal leaves the player's area as it was; the flag and the alert below are its only
    // other traces checked here.
    EXPECT_EQ(player->NowArea(), area_port1);
    EXPECT_TRUE(me->IsDungeonDisablePanelView());
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    // If the text is missing the expected message becomes a question mark, so the comparison fails
    // instead of matching an empty message.
    EXPECT_EQ(alert->MessageText(), SystemTextExt::GetText(SystemText::DungeonCancelNight).value_or("?"));
    EXPECT_EQ(alert->TitleText(), SystemTextExt::GetText(SystemText::DungeonCannotExplore));
}

// A player without premium membership walking into a premium dungeon's exit is offered the
// membership and, once that panel closes, told why he cannot enter: once while he stands in the
// exit (also after closing the alert) and again after stepping out and in; as a member with the
// licence he goes in.
TEST_F(Contacts, APremiumDungeonTurnsANonMemberBackOnceAndLetsAMemberIn)
{
    // Membership is class-wide state that outlives a test. It is cleared here as well as at the
    // end, because a failed ASSERT leaves the test before the last line.
    PremiumData::ResetClassState();
    ASSERT_TRUE(AreaData::IsPremiumArea(dungeon_challenge1));
    // The walk sets the dungeon as the player's goal, which the assertion on GoalArea confirms
    // before he touches the exit.
    ASSERT_TRUE(player->setActionData(dungeon_challenge1)) << "the player walks to the dungeon on his own";
    ASSERT_EQ(player->GoalArea(), dungeon_challenge1);
    Animal* me = ActorOf(*player, {0, 0, -30});
    // The cast holds only if the tag Exit1 was attached as a ZoneExit; the link area can be set on
    // that type alone.
    auto* exit = dynamic_cast<ZoneExit*>(ZoneAt("Exit1", {0, 0, 0}));
    ASSERT_NE(exit, nullptr);
    exit->SetLinkAreaName(dungeon_challenge1);
    Step(); // the game-system object starts and reads its master tables
    // Added after the step above, when the tables have already been read.
    Master::AddDungeonRecord(
        MasterDungeon::FromJson(engine::JsonValue{{"id", "9"}, {"area", "dungeon_challenge1"}, {"license", "All"}}).value());
    // Counts alerts still open. A closed panel that the search still returns adds nothing, so the
    // result does not depend on when it is destroyed.
    const auto openAlerts = [] {
        int count = 0;
        for (AlertPanel* alert : AbstractRoot::Find()->FindPanels<AlertPanel>()) {
            count += alert->IsClosed() ? 0 : 1;
        }
        return count;
    };
    // The same count for membership offers, kept apart because the test needs to know which of the
    // two panels is up.
    const auto openOffers = [] {
        int count = 0;
        for (PremiumPanel* offer : AbstractRoot::Find()->FindPanels<PremiumPanel>()) {
            count += offer->IsClosed() ? 0 : 1;
        }
        return count;
    };
    // The membership offer, stood in for several steps, then closed: the caution follows.
    const auto closeTheOffer = [&] {
        // Five frames inside the exit must neither stack a second offer nor bring the caution
        // early.
        for (int i = 0; i < 5; ++i) {
            Step();
        }
        // An ASSERT in a lambda leaves only the lambda, which is why the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(openOffers(), 1);
        EXPECT_EQ(openAlerts(), 0);
        AbstractRoot::Find()->FindPanel<PremiumPanel>()->Close();
        Step();
    };
    const std::string caution = StringExt::FormatText(SystemTextExt::Text(SystemText::PremiumNotMemberInductionCaution),
                                                      {AreaData::GetDungeonLicenseText(dungeon_challenge1)});
    // Proves that the licence text was really filled in; otherwise the later comparison could
    // match two equally unfilled messages.
    ASSERT_NE(caution.find(AreaData::GetDungeonLicenseText(dungeon_challenge1).value_or("?")), std::string::npos);

    Move(me, {0, 0, 0});
    Step();
    EXPECT_EQ(player->NowArea(), area_port1) << "he stays";
    ASSERT_NO_FATAL_FAILURE(closeTheOffer());
    ASSERT_EQ(openAlerts(), 1);
    EXPECT_EQ(testing::UiHelper::TopAlert()->MessageText(), caution);
    EXPECT_EQ(testing::UiHelper::TopAlert()->TitleText(), SystemTextExt::GetText(SystemText::DungeonCannotExplore));
    EXPECT_TRUE(me->IsDungeonDisablePanelView());
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::OK));
    // The player is still inside the exit with the alert dismissed. Half a second of frames shows
    // that the lasting contact does not start the refusal over.
    for (int i = 0; i < 5; ++i) {
        Step();
    }
    EXPECT_EQ(openAlerts(), 0) << "standing in the exit asks no more";
    EXPECT_EQ(openOffers(), 0);
    EXPECT_EQ(player->NowArea(), area_port1);

    // Leaving ends the contact and clears the flag, which is what lets the next entry ask again.
    Move(me, {0, 0, -30});
    Step();
    EXPECT_FALSE(me->IsDungeonDisablePanelView()) << "cleared on leaving the exit";
    Move(me, {0, 0, 0});
    Step();
    ASSERT_NO_FATAL_FAILURE(closeTheOffer());
    EXPECT_EQ(openAlerts(), 1) << "asked again after stepping back in";
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::OK));
    Step();

    // Membership starts while the player still stands in the exit after his second refusal, so he
    // has to step out and in once more to be let through.
    ASSERT_TRUE(PremiumData::UpdatePremium({{"premium", "9999-12-31 00:00:00"}}));
    ASSERT_TRUE(PremiumData::IsPremium());
    Move(me, {0, 0, -30});
    Step();
    Move(me, {0, 0, 0});
    Step();
    EXPECT_EQ(openAlerts(), 0);
    EXPECT_EQ(openOffers(), 0);
    EXPECT_EQ(player->NowArea(), dungeon_challenge1) << "a member goes in";
    PremiumData::ResetClassState();
}

// On the fishing competition's day a player with a catch is kept for the prize-giving: he holds
// the licence, but the dungeon turns him back.
TEST_F(Contacts, APlayerTheScheduleKeepsForAComingEventIsRefusedTheDungeon)
{
    Master::AddDungeonRecord(MasterDungeon::FromJson(engine::JsonValue{{"id", "1"}, {"area", "dungeon_1"}, {"license", "All"}}).value());
    // The date comes before createTodayList, which builds the day's schedule from it.
    Today().Set(GameDate(192, 7, GameDate::Hour::Morning, GameDate::Koku::Second).Value(), 0.0f);
    ASSERT_TRUE(Today().IsFishingCompetition());
    ScheduleSystem* schedule = gs->ScheduleManager();
    ASSERT_NE(schedule, nullptr);
    schedule->createTodayList(Today());
    ASSERT_TRUE(player->IsAdult());
    // The licence is shown to be sufficient, so the refusal below can only come from another rule.
    ASSERT_TRUE(AreaData::TestDungeonLicense(player, dungeon_1, false, false));
    ASSERT_TRUE(WorldData::Companys() && WorldData::Companys()->FishCompe);
    // The entry puts the player among those with a catch. TestReserve right after confirms that
    // the schedule now holds him back.
    WorldData::Companys()->FishCompe->FishRanking().push_back(FishingCompetition::FishInfo{ManID(player->ManId()), 120});
    ASSERT_TRUE(schedule->TestReserve(player, dungeon_1));

    Animal* me = ActorOf(*player, {0, 0, 0});
    me->JumpNextArea(dungeon_1);
    EXPECT_EQ(player->NowArea(), area_port1);
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    // This is a different message from the one given at midnight, so the test also tells which
    // rule refused him.
    EXPECT_EQ(alert->MessageText(), SystemTextExt::GetText(SystemText::DungeonCancelEnter).value_or("?"));
    EXPECT_TRUE(me->IsDungeonDisablePanelView());
}

// Covers the same offer and refusal as the walk through the exit, but by calling the jump
// directly, without zone or frames.
TEST_F(Contacts, ANonMembersEntryToAPremiumDungeonOffersMembershipAndThenRefuses)
{
    Master::AddDungeonRecord(MasterDungeon::FromJson(engine::JsonValue{{"id", "900"}, {"area", "dungeon_challenge1"}}).value());
    // Part 0 of the day gives 5762 * 4 * 4 + 1 = 92193, which keeps the night refusal out of the
    // way.
    Today().Set(((192 * 30 + 2) * 4 + 0) * 4 + 1, 0.0f); // Morning
    Animal* me = ActorOf(*player, {0, 0, 0});
    me->JumpNextArea(dungeon_challenge1);
    EXPECT_EQ(player->NowArea(), area_port1);
    AbstractRoot* root = AbstractRoot::Find();
    ASSERT_NE(root, nullptr);
    PremiumPanel* offer = root->FindPanel<PremiumPanel>();
    ASSERT_NE(offer, nullptr) << "the membership is offered first";
    EXPECT_TRUE(offer->isInduction());
    // While the offer is open no refusal may show; the two panels come one after the other.
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr);

    offer->Close();
    // The alert is looked up straight after Close with no frame between, so closing the offer has
    // to raise it at once.
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr) << "closed without membership: the refusal";
    EXPECT_EQ(alert->TitleText(), SystemTextExt::GetText(SystemText::DungeonCannotExplore));
    EXPECT_TRUE(me->IsDungeonDisablePanelView());
}

TEST_F(Contacts, LeavingThePlayersHomeLeadsBeyondTheFirstAdjoiningEntranceButItsFloorsStayInIt)
{
    // The correction depends on where the player is now as well as on the requested area, so each
    // case sets his area first.
    player->SetNowArea(area_castletown_1_1_1F);
    ASSERT_TRUE(AreaData::IsHomeArea(area_castletown_1_1_1F));
    Animal* me = ActorOf(*player, {0, 0, 0});
    // The requested area is only the entrance next to the house, and the result is the street
    // beyond it.
    EXPECT_EQ(me->hoseiEntranceAutoPC(area_castletown_1), area_castlestreet);
    // The stairs to the house's upper floor and its way down stay in the house.
    EXPECT_EQ(me->hoseiEntranceAutoPC(area_castletown_1_1_2F), area_castletown_1_1_2F) << "up";
    player->SetNowArea(area_castletown_1_1_2F);
    EXPECT_EQ(me->hoseiEntranceAutoPC(area_castletown_1_1_1F), area_castletown_1_1_1F) << "down";
    player->SetNowArea(area_port1);
    // With no entrance between the two areas the requested one comes back unchanged.
    EXPECT_EQ(me->hoseiEntranceAutoPC(area_port2), area_port2) << "no entrance on the way";
}

TEST_F(Contacts, ChanceTalksStopAtEntrancesFarmTablesAndBusyDays)
{
    HumanData* man = Citizen();
    ASSERT_NE(man, nullptr);
    // Without an actor on the field the answer is false, the same as for a shown citizen with
    // nothing in the way.
    EXPECT_FALSE(Animal::testDisableAutoTalkNPC(man)) << "not shown";
    Animal* actor = ActorOf(*man, {0, 0, 0});
    EXPECT_FALSE(Animal::testDisableAutoTalkNPC(man));
    // The zone is set by hand, so its distance of 40 m does not matter.
    actor->SetStayZone(ZoneAt("Entrance1", {40, 0, 0}));
    EXPECT_TRUE(Animal::testDisableAutoTalkNPC(man));
    // Taken away again, or the entrance would make each case below come out as disabled.
    actor->RemoveStayZone(actor->GetStayZone(Tag::Entrance1));

    struct Case {
        int32_t day, part;
        AreaName area;
        bool disabled;
    };
    // The rows work in pairs that differ in one thing. Day 24 at farm 1 changes from part 1 to
    // part 2, while days 4 and 7 keep the part and change only the area.
    const Case cases[] = {
        {24, 1, area_farm1, true},  {24, 2, area_farm1, false}, {4, 1, area_farm8, true},
        {4, 1, area_fountainpark, false}, {7, 0, area_fountainpark, true}, {7, 0, area_farm1, false},
    };
    for (const Case& c : cases) {
        // For day 24, part 1: 5784 * 4 + 1 = 23137, times 4 gives 92548, the first quarter of that
        // part.
        Today().Set(((192 * 30 + c.day) * 4 + c.part) * 4, 0.0f);
        man->SetNowArea(c.area);
        EXPECT_EQ(Animal::testDisableAutoTalkNPC(man), c.disabled) << c.day << " " << c.part;
    }
}

} // namespace
} // namespace kingdom::animal_contacts_test
