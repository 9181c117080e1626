// Tests of the actors' trigger contacts: staying zones, the collision history, exits, the dungeon refusals and the entrance correction.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "platform/codec/Json.h"
#include "field/Animal.h"
#include "field/Zone.h"
#include "field/zones/ZoneKinds.h"
#include "master/Master.h"
#include "people/MofuData.h"
#include "people/StewardData.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/BoxCollider.h"
#include "testing/AnimalTestAccess.h"
#include "testing/FieldFixture.h"
#include "testing/UiHelper.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"
#include "world/AreaData.h"

namespace kingdom::animal_contacts_test {
namespace {

using enum AreaName;
using Tag = WorldData::Tag;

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
        actor->UpdateAnimalData(&data);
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
        return ZoneKinds::Attach(*object, EnumUtility::Parse<Tag>(tag));
    }
    // A new adult citizen in the player's area.
    static HumanData* Citizen(size_t serial = 0)
    {
        static const char* const names[] = {"Bea", "Cid", "Dora"};
        std::shared_ptr<HumanData> man =
            testing::AddKingdomCitizen(names[serial % 3], 20, serial % 2 ? ProfileData::SexCode::Male : ProfileData::SexCode::Female);
        man->SetNowArea(area_port1);
        return man.get();
    }
    static void Move(Animal* actor, engine::Vector3 to) { actor->GetTransform().SetPosition(to); }
    void Step() { Frame(0.1f); }
};

TEST_F(Contacts, ACitizenKeepsOnlyItsGoalZoneAndThePlayerKeepsEvery)
{
    HumanData* man = Citizen();
    ASSERT_NE(man, nullptr);
    Animal* actor = ActorOf(*man, {50, 0, 50});
    Animal* me = ActorOf(*player, {-50, 0, -50});
    Zone* chair = ZoneAt("Chair", {0, 0, 0});
    Zone* shelf = ZoneAt("BookShelf", {10, 0, 0});
    Step();

    Move(actor, {0, 0, 0});
    Move(me, {0.5f, 0, 0});
    Step();
    EXPECT_FALSE(actor->IsStayZone(chair)) << "not its goal: no trace";
    EXPECT_EQ(actor->GetZoneCount(), 0);
    EXPECT_TRUE(me->IsStayZone(chair)) << "the player keeps every zone";

    AnimalData::RemainTimer goal;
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
        auto steward = AnimalData::Create<StewardData>(&Today(), area_port1);
        WorldData::AddAnimal(steward);
        Animal* actor = ActorOf(*steward, {0, 0, 0});
        EXPECT_TRUE(actor->ZoneAction(ZoneAt(c.tag, {0, 0, 0}))) << c.tag;
        EXPECT_EQ(steward->CurrentMotion(), c.motion) << c.tag;
    }
    HumanData* man = Citizen();
    Animal* actor = ActorOf(*man, {0, 0, 0});
    EXPECT_TRUE(actor->ZoneAction(ZoneAt("BookShelf", {0, 0, 0})));
    EXPECT_EQ(man->CurrentMotion(), AnimalData::WorkingMotions::None);
}

TEST_F(Contacts, CitizensWhoMeetAreRememberedOnceAndForgottenAfterSeventeenOthers)
{
    HumanData* first = Citizen(0);
    HumanData* second = Citizen(1);
    ASSERT_TRUE(first && second);
    Animal* a = ActorOf(*first, {0, 0, 0});
    Animal* b = ActorOf(*second, {30, 0, 0});
    Step();
    Move(b, {0.5f, 0, 0});
    Step();
    EXPECT_TRUE(a->isAlreadyCollisionAnimal(second));
    EXPECT_TRUE(b->isAlreadyCollisionAnimal(first));
    Move(b, {30, 0, 0});
    Step();
    Move(b, {0.5f, 0, 0});
    Step();
    EXPECT_EQ(a->CollisionHistoryCount(), 1u) << "the second bump finds the first in the history";

    std::vector<std::shared_ptr<MofuData>> others;
    for (int i = 0; i < 16; ++i) {
        others.push_back(AnimalData::Create<MofuData>(&Today()));
        a->addCollisionHistory(others.back().get());
    }
    EXPECT_TRUE(a->isAlreadyCollisionAnimal(second)) << "16 others: still there";
    others.push_back(AnimalData::Create<MofuData>(&Today()));
    a->addCollisionHistory(others.back().get());
    EXPECT_FALSE(a->isAlreadyCollisionAnimal(second)) << "17 others: they may talk again";
    EXPECT_EQ(a->CollisionHistoryCount(), 17u);
    a->addCollisionHistory(others.front().get());
    EXPECT_EQ(a->CollisionHistoryCount(), 17u) << "met again: moved to the end";
}

TEST_F(Contacts, ACitizenOnADateStartsNothingAndIgnoresAnExitRightAfterAppearing)
{
    HumanData* dating = Citizen(0);
    HumanData* other = Citizen(1);
    ASSERT_TRUE(dating && other);
    dating->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::DateLeader));
    Animal* a = ActorOf(*dating, {0, 0, 0});
    Animal* b = ActorOf(*other, {30, 0, 0});
    Zone* exit = ZoneAt("Exit2", {0, 0, 20});
    Step();
    Move(b, {0.5f, 0, 0});
    Step();
    EXPECT_FALSE(a->isAlreadyCollisionAnimal(other)) << "no chance talk on a date";

    ASSERT_LT(a->GuardJumpLoopTimer(), 1.0f);
    Move(a, {0, 0, 20});
    Step();
    EXPECT_FALSE(a->IsStayZone(exit)) << "the exit is dropped within 1 s of appearing";
    EXPECT_EQ(dating->NowArea(), area_port1);
}

TEST_F(Contacts, AFurAnimalInAnExitGoesToAnotherPastureNeverToTheLink)
{
    const AreaData::AreaList& pastures = AreaData::MofuAreas();
    ASSERT_GE(pastures.size(), 2u);
    auto mofu = AnimalData::Create<MofuData>(&Today());
    mofu->SetNowArea(pastures.front());
    engine::GameObject* object = engine::GameObject::Create("Mofu");
    Animal* actor = object->AddComponent<Animal>();
    actor->UpdateAnimalData(mofu.get());
    WorldData::AddAnimal(mofu);
    actor->JumpNextArea(area_port2);
    EXPECT_NE(mofu->NowArea(), pastures.front());
    EXPECT_NE(std::find(pastures.begin(), pastures.end(), mofu->NowArea()), pastures.end());
}

TEST_F(Contacts, AtMidnightThePlayersDungeonEntryIsRefused)
{
    Master::AddDungeonRecord(MasterDungeon::FromJson(engine::JsonValue{{"id", "1"}, {"area", "dungeon_1"}}).value());
    Today().Set(((192 * 30 + 2) * 4 + 3) * 4 + 2, 0.0f); // Night, third period
    ASSERT_TRUE(Today().IsMidNight());
    Animal* me = ActorOf(*player, {0, 0, 0});
    me->JumpNextArea(dungeon_1);
    EXPECT_EQ(player->NowArea(), area_port1);
    EXPECT_TRUE(me->IsDungeonDisablePanelView());
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), SystemTextExt::GetText(SystemText::DungeonCancelNight).value_or("?"));
    EXPECT_EQ(alert->TitleText(), SystemTextExt::GetText(SystemText::DungeonCannotExplore));
}

TEST_F(Contacts, ANonMembersEntryToAPremiumDungeonOffersMembershipAndThenRefuses)
{
    Master::AddDungeonRecord(MasterDungeon::FromJson(engine::JsonValue{{"id", "900"}, {"area", "dungeon_challenge1"}}).value());
    Today().Set(((192 * 30 + 2) * 4 + 0) * 4 + 1, 0.0f); // Morning
    Animal* me = ActorOf(*player, {0, 0, 0});
    me->JumpNextArea(dungeon_challenge1);
    EXPECT_EQ(player->NowArea(), area_port1);
    AbstractRoot* root = AbstractRoot::Find();
    ASSERT_NE(root, nullptr);
    PremiumPanel* offer = root->FindPanel<PremiumPanel>();
    ASSERT_NE(offer, nullptr) << "the membership is offered first";
    EXPECT_TRUE(offer->isInduction());
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr);

    offer->Close();
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr) << "closed without membership: the refusal";
    EXPECT_EQ(alert->TitleText(), SystemTextExt::GetText(SystemText::DungeonCannotExplore));
    EXPECT_TRUE(me->IsDungeonDisablePanelView());
}

TEST_F(Contacts, LeavingThePlayersHomeLeadsBeyondTheFirstAdjoiningEntrance)
{
    player->SetNowArea(area_castletown_1_1_1F);
    ASSERT_TRUE(AreaData::IsHomeArea(area_castletown_1_1_1F));
    Animal* me = ActorOf(*player, {0, 0, 0});
    EXPECT_EQ(me->hoseiEntranceAutoPC(area_castletown_1), area_castlestreet);
    player->SetNowArea(area_port1);
    EXPECT_EQ(me->hoseiEntranceAutoPC(area_port2), area_port2) << "no entrance on the way";
}

TEST_F(Contacts, ChanceTalksStopAtEntrancesFarmTablesAndBusyDays)
{
    HumanData* man = Citizen();
    ASSERT_NE(man, nullptr);
    EXPECT_FALSE(Animal::testDisableAutoTalkNPC(man)) << "not shown";
    Animal* actor = ActorOf(*man, {0, 0, 0});
    EXPECT_FALSE(Animal::testDisableAutoTalkNPC(man));
    actor->SetStayZone(ZoneAt("Entrance1", {40, 0, 0}));
    EXPECT_TRUE(Animal::testDisableAutoTalkNPC(man));
    actor->RemoveStayZone(actor->GetStayZone(Tag::Entrance1));

    struct Case {
        int32_t day, part;
        AreaName area;
        bool disabled;
    };
    const Case cases[] = {
        {24, 1, area_farm1, true},  {24, 2, area_farm1, false}, {4, 1, area_farm8, true},
        {4, 1, area_fountainpark, false}, {7, 0, area_fountainpark, true}, {7, 0, area_farm1, false},
    };
    for (const Case& c : cases) {
        Today().Set(((192 * 30 + c.day) * 4 + c.part) * 4, 0.0f);
        man->SetNowArea(c.area);
        EXPECT_EQ(Animal::testDisableAutoTalkNPC(man), c.disabled) << c.day << " " << c.part;
    }
}

} // namespace
} // namespace kingdom::animal_contacts_test
