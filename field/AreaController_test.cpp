// Tests of the area controller: its states, the fishing master's greeting, the save resume, the placing of loaded actors, the seasonal plants and the shipped port scene.
#include "field/AreaController.h"
#include "field/zones/ZoneExit.h"
#include "field/zones/ZoneItemPlaces.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "field/Animal.h"
#include "field/cameras/AreaCamera.h"
#include "field/scenery/AmbientLightDefine.h"
#include "field/Zone.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/kinds/MofuData.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "testing/AnimalTestAccess.h"
#include "testing/FieldFixture.h"
#include "devserver/AssetRoutes.h"
#include "ui/screens/title_hud/dialogs/AnimatorPanel.h"
#include "ui/screens/title_hud/dialogs/FadePanel.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"

namespace kingdom::area_controller_test {
namespace {

using enum AreaName;
using State = AreaController::State;

// An area controller whose actors the tests can adopt.
class TestAreaController : public AreaController {
public:
    // Links both sides as a finished load would: the record points to its actor, and the
    // controller's character list holds it, so erasing the view can be seen in CharactersCount.
    void Adopt(AnimalData& data, Animal* actor)
    {
        data.SetViewObject(actor);
        characters.emplace_back(actor);
    }
};

class AreaStates : public testing::FieldFixture {
protected:
    // Initialize is called here directly, so a test can look at the root, the HUD and the plants
    // before the first frame. Whatever set-up reads, such as the area, the date or the drops, has
    // to be set before this call.
    TestAreaController* MakeController()
    {
        controller = engine::GameObject::Create("AreaController")->AddComponent<TestAreaController>();
        controller->Initialize();
        return controller;
    }
    // Year 192 at the day index, Morning First.
    static int32_t Day(int32_t day) { return (192 * 30 + day) * 16; }
    // Parks the actor at SubspacePosition1, and addCharacterFinished has to move it from there.
    // MakeController must have run first, since the actor is handed to the controller.
    Animal* ActorOf(AnimalData& data)
    {
        Animal* actor = engine::GameObject::Create(data.ViewObjectName())->AddComponent<Animal>();
        actor->GetTransform().SetPosition(GameSystem::SubspacePosition1);
        controller->Adopt(data, actor);
        return actor;
    }

    // Null until MakeController runs, which is how the save test tells its first round from the
    // later ones.
    TestAreaController* controller = nullptr;
};

TEST_F(AreaStates, InitWaitsForTheFadeAndThePauseThenWalkingRunsTheClock)
{
    MakeController();
    ASSERT_NE(controller->Root(), nullptr) << "the UI root template";
    EXPECT_NE(controller->Root()->MainPanel(), nullptr) << "the HUD opens with the root";
    // The pause and the fade are tried one after the other, so each is shown to hold Init by
    // itself.
    WorldData::PauseAllAnimals(WorldData::PauseMode::Menu);
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(controller->CurrentState(), State::Init) << "a pause reason holds it";
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Menu);
    gs->BegFadeOut(0.2f, GameSystem::FadeColor::FadeBlack);
    Frame(0.1f);
    EXPECT_EQ(controller->CurrentState(), State::Init) << "the screen fades";
    gs->BegFadeIn(0.2f, GameSystem::FadeColor::FadeBlack);
    // The fade takes 0.2 s and the loop allows 30 frames of 0.1 s, so a state that never changes
    // fails the assertion below instead of hanging the test.
    for (int i = 0; i < 30 && controller->CurrentState() == State::Init; ++i) {
        Frame(0.1f);
    }
    ASSERT_EQ(controller->CurrentState(), State::Walking);

    const int32_t start = Today().Value();
    // Puts the seconds within the koku back to zero. Without this the frames counted below would
    // cover only what was left of a koku already begun.
    Today().Set(start, 0.0f);
    int frames = 0;
    // At 30 frames a second the limit of 2000 frames is about 66 s, which ends the loop if the
    // clock stands still.
    while (Today().Value() == start && frames < 2000) {
        Frame(1.0f / 30.0f);
        ++frames;
    }
    EXPECT_EQ(Today().Value(), start + 1);
    // The tolerance of 0.05 s is one and a half frames, enough for the koku ending between two
    // frames.
    EXPECT_NEAR(frames / 30.0f, GameDate::KokuSec, 0.05f);
}

// The player's new institution is shown by a white-out: the panels beneath stop drawing at the
// first mark, the player's model is reloaded at the second, and the panels draw again after the end.
TEST_F(AreaStates, AChangeOfThePlayersInstitutionPlaysTheWhiteOutOnce)
{
    MakeController();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(controller->changeCompanyEffect()) << "nothing waits";
    WorldData::EntryChangeCompanyEffect(player);
    WorldData::PauseAllAnimals(WorldData::PauseMode::Menu);
    // The refusal must not lose the entry: the call after the pause succeeds without a second
    // EntryChangeCompanyEffect.
    EXPECT_FALSE(controller->changeCompanyEffect()) << "not while the world is paused";
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Menu);

    // A panel beneath the animation, on the scene's UI root.
    AbstractRoot* root = AbstractRoot::Find();
    ASSERT_NE(root, nullptr);
    engine::GameObject* gauge = root->AddSaveGaugePanel(false);
    ASSERT_NE(gauge, nullptr);
    engine::UIPanel* beneath = gauge->GetComponent<engine::UIPanel>();
    ASSERT_TRUE(beneath && beneath->Enabled());

    ASSERT_TRUE(controller->changeCompanyEffect());
    EXPECT_FALSE(WorldData::IsChangeCompanyEffect()) << "the opener forgets the queue";
    // The Ref turns empty when the panel is destroyed, so the loop below can watch for the end of
    // the animation without touching a dead object.
    engine::Ref<AnimatorPanel> panel(root->FindPanel<AnimatorPanel>());
    ASSERT_TRUE(panel);
    bool hidden = false;
    for (int i = 0; i < 100 && panel; ++i) {
        Frame(0.1f);
        // Kept once seen, because the panel beneath is looked at on each frame and a single hidden
        // frame is enough.
        hidden = hidden || !beneath->Enabled();
    }
    EXPECT_TRUE(hidden) << "the panels beneath stopped drawing at the white screen";
    EXPECT_FALSE(panel) << "the animation ran through both marks to its end";
    EXPECT_FALSE(beneath->Enabled());
    // 21 frames of 0.1 s make 2.1 s, just past the two seconds after which the panels are drawn
    // again.
    for (int i = 0; i < 21; ++i) {
        Frame(0.1f);
    }
    EXPECT_TRUE(beneath->Enabled()) << "drawn again two seconds after the end";
    // With the panels back, a further call finds the queue empty, so the effect does not play
    // twice.
    EXPECT_FALSE(controller->changeCompanyEffect());
}

TEST_F(AreaStates, TheAreasLooseDropsGetTheirObjectsAndTheZonesShowTheirOwn)
{
    // The drops are entered before the controller is made, because the test runs no frame and sees
    // only what set-up itself places.
    WorldData::SetDropData(std::make_shared<DropData>());
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    const GamePoint fixed(area_port1, {2, 0, 3}, {});
    // This point starts with the area alone and is then made random, unlike the fixed ones, which
    // carry a position.
    GamePoint random(area_port1);
    random.Random();
    ASSERT_NE(drops->Drop(nullptr, &fixed, 1200, DropData::Kind::Poo), nullptr);
    ASSERT_NE(drops->Drop(nullptr, &random, 1200, DropData::Kind::Normal), nullptr);
    const GamePoint table(area_port1, {5, 0, 5}, {});
    ASSERT_NE(drops->Drop(nullptr, &table, 1200, DropData::Kind::Food), nullptr);
    MakeController();
    ASSERT_NE(controller->DropItemsParent(), nullptr);
    const std::vector<engine::GameObject*> shown = controller->DropItemsParent()->Children();
    // Three drops lie in the area, but only the one of kind Poo at a fixed point gets an object at
    // set-up.
    ASSERT_EQ(shown.size(), 1u) << "the random one waits for the player's actor, the dish for its table";
    const auto* item = shown.front()->GetComponent<ZoneDropItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Kind(), DropData::Kind::Poo);
    EXPECT_EQ(item->GetTransform().Position(), (engine::Vector3{2, 0, 3}));
}

TEST_F(AreaStates, ThePvpArenaNeverLeavesInitAndItsActorsStartInNone)
{
    // Saved before the controller is made, so that its set-up and its entry into Init already see
    // the arena.
    WorldData::SaveCurrentAreaName(area_pvp_arena);
    MakeController();
    // Five seconds in all. procInit returns at its pvp check on each frame, so worldProc is not
    // reached and the clock's seconds stay at zero.
    for (int i = 0; i < 10; ++i) {
        Frame(0.5f);
    }
    EXPECT_EQ(controller->CurrentState(), State::Init);
    EXPECT_EQ(Today().RunSec(), 0.0f) << "no tick in the arena";
    ASSERT_NE(controller->Root(), nullptr);
    EXPECT_EQ(controller->Root()->MainPanel(), nullptr) << "no HUD in the arena";

    // Without this the player's area would differ from the controller's, and addCharacterFinished
    // would erase the actor instead of giving it a state.
    player->SetNowArea(area_pvp_arena);
    Animal* actor = ActorOf(*player);
    controller->addCharacterFinished(player);
    EXPECT_EQ(actor->CurrentState(), Animal::State::None);
}

TEST_F(AreaStates, ALoadedActorIsPlacedOrErasedWhenItsCreatureLeft)
{
    MakeController();
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<AreaCamera>();
    (void)camera;

    // The player's actor: no stored point yet, so the origin and no turn; it is walking in the area.
    Animal* actor = ActorOf(*player);
    controller->addCharacterFinished(player);
    EXPECT_EQ(actor->GetTransform().Position(), engine::Vector3());
    EXPECT_EQ(actor->GetTransform().EulerAngles(), engine::Vector3());
    EXPECT_EQ(actor->CurrentState(), Animal::State::Area);

    // A fur animal whose model loaded after it went elsewhere goes at once, its object after its delay.
    auto mofu = AnimalData::Create<MofuData>(&Today());
    // The controller stands in another area, so this record fails the area check in
    // addCharacterFinished.
    mofu->SetNowArea(area_port2);
    Animal* gone = ActorOf(*mofu);
    // The Ref reports the actor's destruction as null, where the plain pointer would dangle.
    engine::Ref<Animal> held(gone);
    const int32_t before = controller->CharactersCount();
    controller->addCharacterFinished(mofu.get());
    // The record and the controller's list let go of the actor within the call; the object itself
    // goes only after the delay, which the 0.2 s frame below covers.
    EXPECT_EQ(mofu->ViewObject(), nullptr);
    EXPECT_EQ(controller->CharactersCount(), before - 1);
    Frame(0.2f);
    EXPECT_EQ(held.Get(), nullptr);

    // A record whose actor was already forgotten is left alone.
    controller->addCharacterFinished(mofu.get());
    // Null passes through the base method first and then returns at the first check, so both have
    // to accept it.
    controller->addCharacterFinished(nullptr);
}

TEST_F(AreaStates, AnUnfinishedSaveIsResumedByItsConditionAndInitWaitsWhileSaving)
{
    for (ServerSaveCondition condition : {ServerSaveCondition::AddPointStart, ServerSaveCondition::ServerSaving,
                                          ServerSaveCondition::LocalSaving, ServerSaveCondition::Finished}) {
        SCOPED_TRACE(EnumUtility::ToString(condition));
        // From the second round on, the controller of the round before is destroyed at once, so
        // that two of them do not run in the same frame.
        if (controller) {
            engine::DestroyImmediate(&controller->GetGameObject());
        }
        // Set while no controller of this round exists, so the condition is in place when its Init
        // ends.
        GameSystem::ChangeServerSaveCondition(condition);
        MakeController();
        // With neither a fade nor a pause, saving is the one thing left that holds Init here.
        gs->SetNowSaving(true);
        Frame(0.1f);
        Frame(0.1f);
        EXPECT_EQ(controller->CurrentState(), State::Init);
        gs->SetNowSaving(false);
        // One frame is enough for each condition: procInit resumes the save and changes to Walking
        // in the same call, so a save begun by the resume does not hold Init again.
        Frame(0.1f);
        EXPECT_EQ(controller->CurrentState(), State::Walking);
    }
}

TEST_F(AreaStates, PlantZonesShowTheSeasonOfToday)
{
    // Builds a zone the way the controller looks for it: the Plant tag on the parent and one child
    // for each season name. The children start active, so the switching has to hide the other
    // seasons.
    const auto plant = [](const char* name) {
        engine::GameObject* zone = engine::GameObject::Create(name);
        zone->SetTag("Plant");
        for (std::string_view season : AreaController::SeasonChildNames) {
            engine::GameObject::Create(std::string(season), zone);
        }
        return zone;
    };
    engine::GameObject* first = plant("FlowerBed");
    engine::GameObject* second = plant("Hedge");
    // Lists the active children by name, so a season left on by mistake shows up in the comparison
    // as well as a missing one.
    const auto shown = [](engine::GameObject* zone) {
        std::vector<std::string> names;
        for (engine::GameObject* child : zone->Children()) {
            if (child->ActiveSelf()) {
                names.push_back(child->Name());
            }
        }
        return names;
    };
    // Day(10) is (192 * 30 + 10) * 16 = 92320, with 30 days to the year and 16 koku to the day.
    Today().Set(Day(10), 0.0f); // summer
    MakeController();
    EXPECT_EQ(shown(first), std::vector<std::string>{"Summer"}) << "switched at set-up";
    // The test added no Zone itself, so set-up must have given the plant one.
    EXPECT_NE(first->GetComponent<Zone>(), nullptr);

    Today().Set(Day(18), 0.0f); // autumn
    // Update switches the plants after the state's step whatever the state is, so one frame is
    // enough even while Init still waits.
    Frame(0.1f);
    EXPECT_EQ(shown(first), std::vector<std::string>{"Autumn"});
    EXPECT_EQ(shown(second), std::vector<std::string>{"Autumn"});
}

// The bush has the season children but not the Plant tag. The tag alone makes a plant zone, so its
// children must all stay active in autumn too.
TEST_F(AreaStates, ASceneWithoutPlantsIsUntouched)
{
    engine::GameObject* bush = engine::GameObject::Create("Bush");
    for (std::string_view season : AreaController::SeasonChildNames) {
        engine::GameObject::Create(std::string(season), bush);
    }
    MakeController();
    Today().Set(Day(18), 0.0f);
    Frame(0.1f);
    for (engine::GameObject* child : bush->Children()) {
        EXPECT_TRUE(child->ActiveSelf()) << child->Name();
    }
}

// A fishing master who starts walking where the fish bite is greeted by the HUD, unless a date
// that is not his fishing date here brought him.
TEST_F(AreaStates, TheFishingMasterIsGreetedAtAFishingSpotWhenNoOtherDateBroughtHim)
{
    MakeController();
    ASSERT_NE(controller->Root()->MainPanel(), nullptr);
    engine::GameObject* toast = controller->Root()->MainPanel()->GetGameObject().FindChild("MicroAlertPanel");
    ASSERT_NE(toast, nullptr);
    engine::UILabel* label = toast->FindChild("MessageLabel")->GetComponent<engine::UILabel>();
    ASSERT_NE(label, nullptr);
    const std::string greeting = SystemTextExt::Text(SystemText::FishMasterMessage);
    // An empty greeting would equal the cleared label, and the cases could no longer tell a
    // greeting from silence.
    ASSERT_FALSE(greeting.empty());
    ASSERT_TRUE(AreaData::IsFishingSpot(area_port1)) << "a spring morning at the port's bridge";
    const int32_t morning = Today().Value();
    // ((192 * 30 + 2) * 4 + 3) * 4 = 92204: day index 2, the last of the day's four hours, its
    // first koku.
    const int32_t night = ((192 * 30 + 2) * 4 + 3) * 4;

    using DateType = HumanData::DateType;
    const auto leader = static_cast<uint32_t>(HumanData::humanFlags::DateLeader);
    const auto master = static_cast<uint32_t>(HumanData::Titles::FishMaster);
    // One row of the table: the player's title, date and goal, the time, and whether the greeting
    // is expected. The goal is used only when a date is set.
    struct Case {
        const char* what;
        bool fishMaster;
        std::optional<DateType> date; // none: no date
        AreaName goal;
        int32_t clock;
        bool greeted;
    };
    const Case cases[] = {
        {"no date", true, std::nullopt, unknown, morning, true},
        {"his fishing date here", true, DateType::DateFishing, area_port1, morning, true},
        {"another kind of date", true, DateType::Lover, area_port1, morning, false},
        {"a fishing date bound elsewhere", true, DateType::DateFishing, area_port2, morning, false},
        {"nothing bites at night", true, std::nullopt, unknown, night, false},
        {"no fishing master", false, std::nullopt, unknown, morning, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The toast is hidden and its text cleared, so that a greeting from the case before cannot
        // pass for this one.
        toast->SetActive(false);
        label->SetText("");
        Today().Set(c.clock, 0.0f);
        // Title, action, leader flag and date mode are all put back, because the cases share one
        // player and a date left over would change the next result.
        HumanDataTestAccess::flgT(*player) = c.fishMaster ? master : 0u;
        player->ResetAction();
        player->clrHumanFlags(leader);
        HumanDataTestAccess::dateMode(*player) = 0;
        // A date needs its parts together: the leader flag, the mode, and an action whose goal is
        // the area it is bound for. startWalking looks at the mode and the goal once IsDate holds.
        if (c.date) {
            player->setHumanFlags(leader);
            HumanDataTestAccess::dateMode(*player) = static_cast<uint8_t>(*c.date);
            ASSERT_TRUE(player->setActionData(ActionData::ActionCode::DateLead, c.goal));
            ASSERT_EQ(player->GoalArea(), c.goal);
        }
        // Calls startWalking directly without a frame. From the second case on the controller is
        // already in Walking, and changeState still runs the entry step again.
        controller->changeState(State::Walking);
        EXPECT_EQ(toast->ActiveSelf(), c.greeted);
        EXPECT_EQ(label->Text(), c.greeted ? greeting : "");
    }
}

// The shipped port scene, loaded as the game loads it, reaches Walking and runs the clock.
class PortScene : public testing::FieldFixture {
protected:
    // The scene's name and builder are set before the fixture's own SetUp runs, which is why that
    // call comes last.
    void SetUp() override
    {
        std::ifstream in(devserver::DevBundleSource() / "area_port1" / "area_port1.scene.json");
        ASSERT_TRUE(in) << "the port scene's source";
        // The last argument turns parse exceptions off. Malformed text then gives a discarded
        // value, which the next line turns into a test failure.
        scene = nlohmann::ordered_json::parse(in, nullptr, false);
        ASSERT_FALSE(scene.is_discarded());
        sceneName = "area_port1";
        // The builder reads the parsed scene through this, so the scene is a member and outlives
        // SetUp.
        sceneBuilder = [this](engine::Scene&) { engine::SceneLoader::BuildScene(scene, "area_port1"); };
        testing::FieldFixture::SetUp();
    }
    nlohmann::ordered_json scene;
};

TEST_F(PortScene, GoesFromInitToWalkingAndCompletesAKoku)
{
    ASSERT_TRUE(gs->createAreaConrtoller(area_port1, false));
    AreaController* controller = AreaController::Instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->Field(), nullptr);
    EXPECT_NE(controller->Camera(), nullptr);
    // The optional is checked with an ASSERT, because the next line reads through it.
    ASSERT_TRUE(WorldData::CurrentAreaBounds().has_value()) << "from the field's area_collision";
    EXPECT_EQ(WorldData::CurrentAreaBounds()->Size, engine::Vector3(80, 4, 60));
    EXPECT_EQ(controller->GetFieldObjects(WorldData::Tag::Exit1)->size(), 1u);
    EXPECT_FALSE(controller->mapParts().front()->ActiveSelf()) << "the banner waits for level 3";

    // Entering the area saves the player first; Init waits for that save.
    for (int frame = 0; frame < 60 && controller->CurrentState() == State::Init; ++frame) {
        Frame(1.0f / 30.0f);
    }
    ASSERT_EQ(controller->CurrentState(), State::Walking);
    const int32_t start = Today().Value();
    // The clock is not put back to the start of a koku, so the change comes within one koku at
    // most; 1700 frames are about 56 s.
    for (int frame = 0; frame < 1700 && Today().Value() == start; ++frame) {
        Frame(1.0f / 30.0f);
    }
    EXPECT_EQ(Today().Value(), start + 1);
}

TEST_F(PortScene, ThePortsExitsAreLabelledWithTheAreasTheyLeadTo)
{
    ASSERT_TRUE(gs->createAreaConrtoller(area_port1, false));
    AreaController* controller = AreaController::Instance();
    ASSERT_NE(controller, nullptr);
    std::vector<std::string> labels;
    // Exit1 is read first, so the label checked at the end belongs to the first object with that
    // tag if there is one.
    for (const WorldData::Tag tag : {WorldData::Tag::Exit1, WorldData::Tag::Exit2}) {
        // A tag without objects gives an empty list here, and the check after the loop fails if
        // neither tag had any.
        for (engine::GameObject* object : controller->GetFieldObjects(tag).value_or(std::vector<engine::GameObject*>{})) {
            auto* exit = object->GetComponent<ZoneExit>();
            ASSERT_NE(exit, nullptr);
            labels.push_back(exit->linkAreaNameText());
        }
    }
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front(), "Castle Street");
}

// In the port the player's actor walks into the exit to the town, and the player's area changes.
TEST_F(PortScene, ThePlayerWalkingIntoAnExitChangesTheArea)
{
    ASSERT_TRUE(gs->createAreaConrtoller(area_port1, false));
    Frame(1.0f / 30.0f);
    engine::GameObject* object = engine::GameObject::Create(player->ViewObjectName());
    // The test makes the player's actor by hand. It gets the PC tag and a trigger collider, so
    // that the exit can notice it walking in.
    object->SetTag("PC");
    object->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    Animal* actor = object->AddComponent<Animal>();
    actor->UpdateAnimalData(player);
    // No model loads in this test, so the actor is marked as initialized through the test access.
    AnimalTestAccess::SetInitialized(*actor, true);
    Frame(1.0f / 30.0f);
    // The actor moves half a unit per frame, so it is not carried over the exit in one jump. From
    // 0 to 28 that is at most 57 places, and the walk stops once the area has changed.
    for (float z = 0; z <= 28.0f && player->NowArea() == area_port1; z += 0.5f) {
        actor->GetTransform().SetPosition({0, 0, z});
        Frame(1.0f / 30.0f);
    }
    EXPECT_EQ(player->NowArea(), area_castlestreet);
}

// The port's field camera comes from its template, follows the player's actor, and at the koku
// into the evening tweens the scene's ambient light over its tween time.
TEST_F(PortScene, AfterAnEventWarpTheHudShowsAndHidesWithTheAreaCamera)
{
    // Set before the area is created, so that the HUD and the camera are set up as after an event
    // warp.
    gs->SetEventWarpPlayer();
    ASSERT_TRUE(gs->createAreaConrtoller(area_port1, false));
    AreaController* controller = AreaController::Instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->Camera(), nullptr);
    ASSERT_NE(controller->Root(), nullptr);
    AreaMainPanel* hud = controller->Root()->MainPanel();
    ASSERT_NE(hud, nullptr);
    // The list is taken while the HUD is shown, and the same objects are then looked at after each
    // change of the camera.
    const std::vector<engine::GameObject*> parts = hud->GetGameObject().Children();
    ASSERT_FALSE(parts.empty());
    // No frame runs between the change and the checks, so the HUD has to follow the camera within
    // SetValue itself.
    controller->Camera()->RenderEnable().SetValue(false);
    for (engine::GameObject* part : parts) {
        EXPECT_FALSE(part->ActiveSelf()) << part->Name();
    }
    controller->Camera()->RenderEnable().SetValue(true);
    EXPECT_TRUE(parts.front()->ActiveSelf());

    engine::DestroyImmediate(&hud->GetGameObject());
    controller->Camera()->RenderEnable().SetValue(false); // no listener left behind
}

// Called to an event in another area, the player's HUD hides with the area camera during the
// event and shows again after it; the fade it keeps for its skips shows only while one runs, so
// its full-screen mask covers none of the HUD's buttons afterwards.
TEST_F(PortScene, AfterAnEventWarpTheCamerasReturnLeavesNoFadeOverTheHud)
{
    gs->SetEventWarpPlayer();
    ASSERT_TRUE(gs->createAreaConrtoller(area_port1, false));
    AreaController* controller = AreaController::Instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->Camera(), nullptr);
    AreaMainPanel* hud = controller->Root() ? controller->Root()->MainPanel() : nullptr;
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->Fade(), nullptr);
    // A button's parent deep in the HUD is checked with ActiveInHierarchy, so it counts as hidden
    // when something above it is switched off.
    engine::GameObject* menu = hud->GetGameObject().FindChild("BottomMenu/menu_support");
    ASSERT_NE(menu, nullptr);
    controller->Camera()->RenderEnable().SetValue(false);
    EXPECT_FALSE(menu->ActiveInHierarchy()) << "hidden with the camera";
    controller->Camera()->RenderEnable().SetValue(true);
    EXPECT_TRUE(menu->ActiveInHierarchy());
    EXPECT_FALSE(hud->Fade()->GetGameObject().ActiveInHierarchy()) << "no skip fades";
    // Looks for a full-screen collider above the menu's panel depth. Finding none passes, and so
    // does one that belongs to something other than the HUD's own fade.
    const engine::BoxCollider* cover = engine::BoxCollider::FullScreenAbove(engine::UIPanel::DepthOf(*menu), menu);
    EXPECT_FALSE(cover && cover->GetGameObject().GetComponentInParent<FadePanel>() == hud->Fade())
        << "the HUD's fade covers its menu";

    // A skip's fade still shows while it runs.
    hud->StartFadeOut(nullptr, 1.0f);
    EXPECT_TRUE(hud->Fade()->GetGameObject().ActiveInHierarchy());
}

TEST_F(PortScene, TheFieldCameraFollowsThePlayerAndTweensTheLightIntoTheEvening)
{
    // The weather is fixed before the camera is made, so that the type and light checked at set-up
    // are known.
    SetPlainWeather(WeatherData::WeatherType::Fine);
    // The whole-number division drops the koku within the day: 92325 / 16 * 16 gives 92320, the
    // day's first koku.
    const int32_t dayStart = Today().Value() / 16 * 16;
    // The last koku of the afternoon with half a second left, so the evening begins soon after the
    // clock starts to run.
    Today().Set(dayStart + static_cast<int32_t>(GameDate::Hour::Afternoon) * 4 + 3, GameDate::KokuSec - 0.5f);
    ASSERT_TRUE(gs->createAreaConrtoller(area_port1, false));
    AreaController* controller = AreaController::Instance();
    ASSERT_NE(controller, nullptr);
    AreaCamera* camera = controller->Camera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetGameObject().Name(), "AreaCamera(Clone)");
    EXPECT_EQ(camera->CurrentType(), AreaCamera::Type::Fine);
    // Copied, since the ambient light is a shared setting that the tween changes later.
    const engine::Color fine = engine::RenderSettings::AmbientLight;
    EXPECT_EQ(fine, engine::Color(0.62f, 0.62f, 0.6f, 1.0f)) << "set at once at set-up";
    // The clock stands while the entry's save of the player runs.
    for (int frame = 0; frame < 60 && controller->CurrentState() == AreaController::State::Init; ++frame) {
        Frame(1.0f / 30.0f);
    }
    ASSERT_EQ(controller->CurrentState(), AreaController::State::Walking);

    engine::GameObject* object = engine::GameObject::Create(player->ViewObjectName());
    object->SetTag("PC");
    Animal* actor = object->AddComponent<Animal>();
    actor->UpdateAnimalData(player);
    AnimalTestAccess::SetInitialized(*actor, true);
    // Called by hand as at the end of a load. For the player this also hands the actor to the
    // camera as its target, which the next checks look for.
    controller->addCharacterFinished(player);
    EXPECT_EQ(camera->Target(), object);
    EXPECT_TRUE(camera->CameraEnabled());
    Frame(1.0f / 30.0f);
    // The camera's offset from the actor is 9 up and 11 back, and one frame is enough for it to
    // arrive there.
    EXPECT_EQ(camera->GetGameObject().GetTransform().Position(),
              actor->GetTransform().Position() + engine::Vector3(0, 9, -11));

    // The hour's new weather is drawn at the koku, so the evening's type follows it.
    for (int frame = 0; frame < 30 && camera->CurrentType() == AreaCamera::Type::Fine; ++frame) {
        Frame(1.0f / 30.0f);
    }
    const AreaCamera::Type evening = camera->CurrentType();
    EXPECT_NE(evening, AreaCamera::Type::Fine);
    // The light settings are children named after the camera types, so the evening's type leads to
    // the colour the tween should reach.
    engine::GameObject* setting = camera->GetGameObject().FindChild("LightSettings/" + EnumUtility::ToString(evening));
    ASSERT_NE(setting, nullptr);
    const AmbientLightDefine* target = setting->GetComponent<AmbientLightDefine>();
    ASSERT_NE(target, nullptr);
    // The tween is measured on green alone. If both colours had the same green, the halfway check
    // below could not show any movement.
    ASSERT_NE(target->LightColor().g, fine.g);
    // 75 frames at 30 a second are 2.5 s, half of the tween's 5 s.
    for (int frame = 0; frame < 75; ++frame) {
        Frame(1.0f / 30.0f);
    }
    const float halfway = engine::RenderSettings::AmbientLight.g;
    // The smaller and the larger value bound the check from both sides, so it holds whether the
    // evening is darker or brighter. The margin of 0.01 rules out a tween not begun or already
    // finished.
    EXPECT_GT(halfway, std::min(fine.g, target->LightColor().g) + 0.01f) << "still on its way after 2.5 s";
    EXPECT_LT(halfway, std::max(fine.g, target->LightColor().g) - 0.01f);
    // Another 6 s bring the total to 8.5 s, well past the end of the tween.
    for (int frame = 0; frame < 6 * 30; ++frame) {
        Frame(1.0f / 30.0f);
    }
    EXPECT_NEAR(engine::RenderSettings::AmbientLight.g, target->LightColor().g, 1e-4f) << "there after 5 s";
    EXPECT_NEAR(engine::RenderSettings::AmbientIntensity, target->Intensity(), 1e-4f);
    // The tween and the render settings are static and outlast this test, so both are cleared to
    // keep the evening's light out of the tests that follow.
    AreaCamera::KillTween();
    engine::RenderSettings::Reset();
}

} // namespace
} // namespace kingdom::area_controller_test
