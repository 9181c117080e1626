// Tests of the scene controller: the world tick, the creature loop, the music, the actor factory and the field's looks.
#include "field/AbstractController.h"

#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"
#include "field/Animal.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/kinds/MofuData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "testing/FieldFixture.h"
#include "testing/SmallKingdom.h"
#include "app/UiHelper.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "field/cameras/LookAtCamera.h"
#include "platform/engine/Camera.h"
#include "world/areas/MapPartsData.h"
#include "world/save/SaveInfo.h"

namespace kingdom::abstract_controller_test {
namespace {

using enum AreaName;
using Tag = WorldData::Tag;

// A controller that runs the world tick once a frame with the frame time, and lets the tests set
// the panel callback and adopt actors.
class TickController : public AbstractController {
public:
    std::string_view TypeName() const override { return "TickController"; }
    void SetNoneEventCallback(std::function<bool()> callback) { noneEventCallback = std::move(callback); }
    // Joins a record and an actor by hand, in both directions: the record points to its actor and
    // the controller lists it. A test can then erase an actor without going through the factory.
    void Adopt(AnimalData& data, Animal* actor)
    {
        data.SetViewObject(actor);
        characters.emplace_back(actor);
    }
    // Set to false, frames still run for the other objects, but the clock and the creatures stand
    // still.
    bool ticking = true;

protected:
    void Update() override
    {
        if (ticking) {
            worldProc(engine::Time::DeltaTime());
        }
    }
};

// The fixture's field scene with a ticking controller.
class FieldTick : public testing::FieldFixture {
public:
    // Year 192, day index 19 (the star day), Morning First.
    static constexpr int32_t StarDayMorning = 92464;

    // Objects that the controller is to find by tag have to exist before this call, so the tests
    // create them first.
    TickController* MakeController()
    {
        controller = engine::GameObject::Create("AreaController")->AddComponent<TickController>();
        controller->Initialize();
        return controller;
    }

    TickController* controller = nullptr;
};

// One warm-up frame of 0.1 s, then the condition, then one more frame of 0.1 s.
struct TickCase {
    const char* name;
    std::function<void(FieldTick&, GameSystem&)> condition;
    // The three numbers are read after both frames: 0.2 means that both frames counted, 0.1 that
    // the second was held back, and 0 that the gate reset the timer.
    float runSec;
    float npcSec;
    float panelTimer;
};

TEST_F(FieldTick, EachGateKeepsOrResetsItsTimers)
{
    const std::vector<TickCase> cases = {
        {"nothing in the way", [](FieldTick&, GameSystem&) {}, 0.2f, 0.2f, 0.2f},
        {"the pause flag resets npcSec", [](FieldTick&, GameSystem& g) { g.SetIsPause(true); }, 0.1f, 0.0f, 0.1f},
        {"a pause reason resets the panel timer",
         [](FieldTick&, GameSystem& g) {
             // The pause flag is taken back in the next line, because with it set the tick would
             // end at the earlier gate, and npcSec would be reset in place of the panel timer.
             WorldData::PauseAllAnimals(WorldData::PauseMode::Menu);
             g.SetIsPause(false);
         },
         0.1f, 0.1f, 0.0f},
        {"saving changes neither", [](FieldTick&, GameSystem& g) { g.SetNowSaving(true); }, 0.1f, 0.1f, 0.1f},
        {"a stopped world stands", [](FieldTick&, GameSystem&) { WorldData::SetStopWorldFlag(true); }, 0.1f, 0.1f,
         0.1f},
        {"a time skip stands", [](FieldTick&, GameSystem&) { WorldData::SetIsSkipping(true); }, 0.1f, 0.1f, 0.1f},
        // Last: the screen stays faded out.
        {"fading changes neither",
         [](FieldTick&, GameSystem& g) { g.BegFadeOut(1.0f, GameSystem::FadeColor::FadeBlack); }, 0.1f, 0.1f, 0.1f},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one kingdom, so the date and the flags are put back before each of them.
        Today().Set(GameDate::beginDateValue, 0.0f);
        WorldData::ResumeAllAnimals(WorldData::PauseMode::None);
        gs->SetIsPause(false);
        gs->SetNowSaving(false);
        WorldData::SetStopWorldFlag(false);
        WorldData::SetIsSkipping(false);
        if (controller) {
            // Two controllers would both tick the one clock and double its seconds, so the old one
            // has to be gone at once and not at the end of a frame.
            engine::DestroyImmediate(&controller->GetGameObject());
        }
        MakeController();
        // Brings all three numbers to 0.1, so that a timer left alone can be told from one that
        // was reset.
        Frame(0.1f);
        c.condition(*this, *gs);
        Frame(0.1f);
        EXPECT_EQ(Today().Value(), GameDate::beginDateValue);
        EXPECT_FLOAT_EQ(Today().RunSec(), c.runSec);
        EXPECT_FLOAT_EQ(controller->NpcSec(), c.npcSec);
        EXPECT_FLOAT_EQ(controller->PanelEnableTimer(), c.panelTimer);
        gs->SetNowSaving(false);
    }
}

TEST_F(FieldTick, OneFrameCompletesAtMostOneKokuAndAGhostRunsFiveTimesAsFast)
{
    MakeController();
    // A period lasts 56.25 s, so this single frame is longer than one.
    Frame(60.0f);
    EXPECT_EQ(Today().Value(), GameDate::beginDateValue + 1);
    EXPECT_EQ(Today().RunSec(), 0.0f) << "the excess is dropped";

    MakeGhost();
    ASSERT_TRUE(player->IsDeadViewPC());
    // 11 s at five times the speed are 55 s, just short of the 56.25 s of a period; the next 0.25
    // s add the missing 1.25 s.
    Frame(11.0f);
    EXPECT_EQ(Today().Value(), GameDate::beginDateValue + 1);
    EXPECT_FLOAT_EQ(Today().RunSec(), 55.0f);
    Frame(0.25f);
    EXPECT_EQ(Today().Value(), GameDate::beginDateValue + 2) << "11.25 s make a ghost's koku";
}

TEST_F(FieldTick, TheHalfSecondJobsAlternateFromTheStrandedCitizens)
{
    MakeController();
    EXPECT_EQ(controller->BackMode(), AbstractController::backNPC::BusyArea);
    std::vector<AbstractController::backNPC> seen;
    for (int job = 0; job < 4; ++job) {
        Frame(0.25f);
        // Before the first job the mode is still the initial BusyArea, and later it is the one the
        // previous job left.
        EXPECT_EQ(controller->BackMode(), seen.empty() ? AbstractController::backNPC::BusyArea : seen.back())
            << "a quarter second runs no job";
        // The second quarter second completes the half second, so exactly one job runs and the
        // timer returns to 0.
        Frame(0.25f);
        seen.push_back(controller->BackMode());
        EXPECT_EQ(controller->NpcSec(), 0.0f);
    }
    using B = AbstractController::backNPC;
    // The mode shows the job that comes next, so the first change to Dungeon means that the
    // citizens' job, EscapeNPC, has just run.
    EXPECT_EQ(seen, (std::vector<B>{B::Dungeon, B::BusyArea, B::Dungeon, B::BusyArea}));
}

TEST_F(FieldTick, InFomosTheClockStandsAndTheEndedBoostOpensOneAlert)
{
    WorldData::SaveCurrentAreaName(area_fomos);
    WorldData::InitBoostCom(GameSystem::Date2String(GameSystem::CorrectedNow().AddMinutes(30)));
    ASSERT_TRUE(WorldData::IsBoost());
    MakeController();
    // 90 s in all, more than one period, so a running clock could not go unnoticed.
    for (int i = 0; i < 3; ++i) {
        Frame(30.0f);
    }
    EXPECT_EQ(Today().Value(), GameDate::beginDateValue);
    EXPECT_EQ(Today().RunSec(), 0.0f);
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr) << "the boost still runs";

    // Without an end time there is no boost, and the next frame reaches the alert.
    WorldData::InitBoostCom(std::nullopt);
    for (int i = 0; i < 3; ++i) {
        Frame(30.0f);
    }
    EXPECT_EQ(Today().Value(), GameDate::beginDateValue);
    EXPECT_EQ(Today().RunSec(), 0.0f);
    ASSERT_NE(AbstractRoot::Find(), nullptr);
    EXPECT_EQ(AbstractRoot::Find()->FindPanels<AlertPanel>().size(), 1u) << "its pause keeps it single";
    EXPECT_TRUE(WorldData::IsAlert());
}

TEST_F(FieldTick, AnIllTravellerPausesTheGameWithTheGoBackAlert)
{
    // The gate needs both the traveller's group and the critical condition; either alone would let
    // the clock run.
    HumanDataTestAccess::hcg(*player) = static_cast<uint8_t>(HumanData::Group::Traveler);
    player->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::Dangerously));
    MakeController();
    Frame(1.0f);
    EXPECT_EQ(Today().RunSec(), 0.0f);
    EXPECT_TRUE(gs->IsPause());
    EXPECT_NE(testing::UiHelper::TopAlert(), nullptr);
}

TEST_F(FieldTick, PanelsAreOfferedOnlyWhenTheCallbackIsSetAndDeclines)
{
    MakeController();
    int asked = 0;
    bool answer = true;
    // The callback answers true for "something is in the way"; false lets the panels be offered.
    controller->SetNoneEventCallback([&] {
        ++asked;
        return answer;
    });
    Frame(0.5f);
    // The timer now stands at exactly 1 s. The delay has to be exceeded and not just reached, so
    // the callback is first asked in the third frame.
    Frame(0.5f);
    EXPECT_EQ(asked, 0) << "not before a second has passed";
    Frame(0.5f);
    EXPECT_EQ(asked, 1);
    answer = false;
    Frame(0.1f);
    EXPECT_EQ(asked, 2);
    // Three frames of 0.5 s and one of 0.1 s. Asking the callback costs no time as long as the
    // game is not paused.
    EXPECT_FLOAT_EQ(Today().RunSec(), 1.6f) << "the clock runs on";
}

// A kingdom day at 1/30 s frames: 16 periods later the date is one day on, each part of the day
// drew the weather anew and the map parts follow the new day.
TEST_F(FieldTick, MapItemsTurnToTheMainCameraAboutTheirUpright)
{
    engine::GameObject* fieldObject = engine::GameObject::Create("Field");
    fieldObject->SetTag("Field");
    engine::GameObject* sign = engine::GameObject::Create("sign");
    sign->SetTag("MapItem");
    sign->GetTransform().SetPosition({0, 1, 0});
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    camera->GetTransform().SetPosition({10, 8, 0});
    MakeController();
    // The test did not add this component itself; the controller gave it to the object tagged
    // MapItem.
    auto* billboard = sign->GetComponent<LookAtCamera>();
    ASSERT_NE(billboard, nullptr);
    Frame(1.0f / 30.0f);
    const engine::Vector3 forward = sign->GetTransform().Forward();
    // The camera is 10 away along x and 7 higher. With the height ignored, the direction is
    // exactly the x axis.
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f) << "only turned about the vertical axis";
    // Without FreezeY it looks straight at the camera; a null camera changes nothing.
    billboard->FreezeY = false;
    billboard->SetTarget(nullptr);
    Frame(1.0f / 30.0f);
    // With the height included, the upward part is 7 / sqrt(149), about 0.57.
    EXPECT_GT(sign->GetTransform().Forward().y, 0.5f);
    EXPECT_EQ(billboard->Target(), &camera->GetTransform());
}

TEST_F(FieldTick, ADayOfFramesStepsTheCalendarWeatherAndMapParts)
{
    engine::GameObject* fieldObject = engine::GameObject::Create("Field");
    fieldObject->SetTag("Field");
    for (const char* variant : {"fine", "cloudy", "night"}) {
        // Stand-alone children of the field object, one for each background that can be shown; the
        // end of the test expects a single one of them to be active.
        engine::GameObject::Create(variant, fieldObject);
    }
    engine::GameObject* stall = engine::GameObject::Create("parts_harvest_stall");
    stall->SetTag("MapParts");
    WorldData::initWeathers();
    // Year 192, day index 25 (the 26th day), Morning First; the stall shows on the 27th and 28th.
    const int32_t start = (192 * 30 + 25) * 16;
    Today().Set(start, 0.0f);
    MakeController();
    // Day index 25 is the 26th day, one day too early for the stall.
    EXPECT_FALSE(stall->ActiveSelf());

    int drawn = 0;
    GameDate::Hour hour = Today().ValueHour();
    // Clears what the set-up left behind, so that the loop counts its own draws only.
    WorldData::SetChangedWeather(false);
    const bool done = [&] {
        // A day is 16 times 56.25 s, or 900 s, which takes about 27000 frames. The limit lets a
        // clock that stands still fail the test instead of running it forever.
        for (int frame = 0; frame < 30000; ++frame) {
            Frame(1.0f / 30.0f);
            if (Today().ValueHour() != hour) {
                hour = Today().ValueHour();
                drawn += WorldData::IsChangedWeather() ? 1 : 0;
                // Cleared after each part of the day, so that one draw is not counted again at the
                // next change.
                WorldData::SetChangedWeather(false);
            }
            if (Today().Value() == start + 16) {
                return true;
            }
        }
        return false;
    }();
    ASSERT_TRUE(done);
    // The day counts from 0, so 26 is the 27th, the first day on which the stall shows.
    EXPECT_EQ(Today().ValueDay(), 26);
    EXPECT_EQ(drawn, 4) << "one draw per part of the day";
    EXPECT_TRUE(stall->ActiveSelf());
    const WeatherData::Background shown = controller->CurrentFieldBG();
    ASSERT_NE(shown, WeatherData::Background::Unknown);
    std::string shownName = EnumUtility::ToString(shown);
    // The children's names begin with a small letter and the enum's with a capital. The cast
    // matters because tolower is undefined for negative char values.
    shownName[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(shownName[0])));
    for (engine::GameObject* child : fieldObject->Children()) {
        EXPECT_EQ(child->ActiveSelf(), child->Name() == shownName) << child->Name();
    }
}

// ---- The creature loop ----

class CreatureLoop : public ::testing::Test {
protected:
    void SetUp() override { testing::StartEmptyKingdom(7); }
    void TearDown() override { WorldData::Reset(); }
    // A creature is created with the date of the saved kingdom, so the kingdom from SetUp has to
    // exist first.
    std::shared_ptr<AnimalData> Mofu() { return AnimalData::Create<MofuData>(WorldData::SaveData()->Today().get()); }
};

TEST_F(CreatureLoop, ChangesDuringTheLoopSkipNobodyAndStepNobodyTwice)
{
    struct Case {
        const char* name;
        // What the step of the creature at index 2 (the second stepped) does to the list.
        std::function<void(WorldData::AnimalList&, const std::shared_ptr<AnimalData>& extra)> change;
        // The loop runs from the end, so 3 comes first. A creature removed before its turn is
        // missing, and so is the newcomer, which waits for the next frame.
        std::vector<size_t> stepped; // indexes into the original four, then 4 for the newcomer
    };
    // When index 2 removes itself, {0, 1, 3} is left; 3 is already stepped at place 2, so the loop
    // goes on with 1. When it removes 0, {1, 2, 3} is left and 1 is the last one to step.
    const std::vector<Case> cases = {
        {"removes itself", [](WorldData::AnimalList& l, const auto&) { l.erase(l.begin() + 2); }, {3, 2, 1, 0}},
        {"removes an earlier one", [](WorldData::AnimalList& l, const auto&) { l.erase(l.begin()); }, {3, 2, 1}},
        {"removes a later one, already stepped", [](WorldData::AnimalList& l, const auto&) { l.pop_back(); },
         {3, 2, 1, 0}},
        {"adds one", [](WorldData::AnimalList& l, const auto& extra) { l.push_back(extra); }, {3, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Five creatures, of which the list takes the first four; the fifth is the newcomer. This
        // vector also keeps the removed ones alive, so their ids can still be read for the
        // comparison.
        std::vector<std::shared_ptr<AnimalData>> beings{Mofu(), Mofu(), Mofu(), Mofu(), Mofu()};
        WorldData::AnimalList list(beings.begin(), beings.begin() + 4);
        std::vector<uint32_t> order;
        bool changed = false;
        const auto step = [&](AnimalData& mob) {
            order.push_back(mob.AnimalId());
            // The change is made once per case. The same step function serves the second pass
            // below, which must find the list at rest.
            if (!changed && mob.AnimalId() == beings[2]->AnimalId()) {
                changed = true;
                c.change(list, beings[4]);
            }
        };
        AbstractController::stepAreaAnimals(list, [] { return false; }, step);
        std::vector<uint32_t> expected;
        // Turns the indexes into ids, since places in the list shift with the change while ids
        // stay.
        for (size_t index : c.stepped) {
            expected.push_back(beings[index]->AnimalId());
        }
        EXPECT_EQ(order, expected);

        order.clear();
        // A fresh call remembers nothing of the first one, so each creature still in the list is
        // due again.
        AbstractController::stepAreaAnimals(list, [] { return false; }, step);
        EXPECT_EQ(order.size(), list.size()) << "the next frame steps everyone once";
        // Only the case that adds a creature ends with five; the newcomer stands last and is
        // therefore stepped first.
        if (list.size() == 5) {
            EXPECT_EQ(order.front(), beings[4]->AnimalId()) << "the newcomer is stepped the next frame";
        }
    }
}

TEST_F(CreatureLoop, APauseStopsTheLoopBeforeTheNextCreature)
{
    WorldData::AnimalList list{Mofu(), Mofu(), Mofu()};
    int steps = 0;
    bool paused = false;
    AbstractController::stepAreaAnimals(
        list, [&] { return paused; },
        [&](AnimalData&) {
            ++steps;
            // Set during the first step, so the question before the second creature already
            // answers true and two of the three are left out.
            paused = true;
        });
    EXPECT_EQ(steps, 1);
}

// ---- Music ----

TEST_F(FieldTick, TheAreaMusicFollowsTheFirstRuleThatHolds)
{
    using W = WeatherData::WeatherType;
    struct Row {
        const char* name;
        std::function<void(FieldTick&)> setup;
        std::string music;
    };
    // Twelve periods after the start are three parts of the day of four periods each.
    const int32_t night = GameDate::beginDateValue + 12;
    // The rows stand in the order of the rules. The first one also makes the player a ghost, which
    // shows that the event music wins over the ghost's.
    const std::vector<Row> rows = {
        {"the event music first", [](FieldTick& t) { AreaData::eventBGM = "bgm_wedding"; t.MakeGhost(); },
         "bgm_wedding"},
        {"a ghost", [](FieldTick& t) { t.MakeGhost(); }, "bgm_ghost"},
        {"a date",
         [](FieldTick& t) { t.player->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::DateLeader)); },
         "bgm_datemove"},
        {"the challenge tower in the rain",
         [](FieldTick&) {
             WorldData::SaveCurrentAreaName(dungeon_challenge1);
             // The weather counts here too, so the tower has a row for rain and one for any other
             // case.
             SetPlainWeather(W::Rain);
         },
         "bgm_dragondungeon_rainday"},
        {"the challenge tower otherwise",
         [](FieldTick&) {
             WorldData::SaveCurrentAreaName(dungeon_challenge1);
             SetPlainWeather(W::Cloudy);
         },
         "bgm_dungeon"},
        {"outdoors on the star day", [](FieldTick&) { Today().Set(StarDayMorning, 0.0f); }, "bgm_starday"},
        {"outdoors in snow", [](FieldTick&) { SetPlainWeather(W::Snow); }, "bgm_snowday"},
        {"outdoors in rain", [](FieldTick&) { SetPlainWeather(W::Rain); }, "bgm_rainday"},
        {"outdoors in clouds", [](FieldTick&) { SetPlainWeather(W::Cloudy); }, "bgm_cloudday"},
        {"the gramophone", [](FieldTick& t) { t.controller->SetOverwriteBgmGramophone("bgm_waltz"); }, "bgm_waltz"},
        {"at night", [night](FieldTick&) { Today().Set(night, 0.0f); }, "bgm_town_night"},
        {"by day", [](FieldTick&) {}, "bgm_town"},
    };
    MakeController();
    controller->ticking = false;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AreaData::eventBGM.reset();
        // Takes back MakeGhost from an earlier row; a player still dead would get the ghost music
        // in the rows that follow.
        HumanDataTestAccess::deadPlayer(*player).reset();
        player->clrHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::DateLeader));
        // The plain case: an outdoor area by day in fine weather, with no event, date or
        // gramophone. Each row then changes what its own rule needs.
        WorldData::SaveCurrentAreaName(area_port1);
        SetPlainWeather(W::Fine);
        Today().Set(GameDate::beginDateValue, 0.0f);
        controller->SetOverwriteBgmGramophone("");
        row.setup(*this);
        EXPECT_EQ(controller->CurrentAreaBGM(), row.music);
    }

    // The last row changed nothing, so the plain case still holds here and the town music is the
    // one to load.
    controller->playAreaBGM();
    EXPECT_EQ(gs->AudioManager()->LoadingBgmName(), "bgm_town");
}

// ---- Actors and tagged objects ----

TEST_F(FieldTick, TheFactoryAndTheRegistryAnswerNothingForNothing)
{
    // Initialize is not called on this one, so it has no registry yet and the answer is nullopt.
    // Once built, the registry answers with an empty list for a tag that no object carries.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<TickController>();
    EXPECT_EQ(bare->GetFieldObjects(Tag::Bed), std::nullopt) << "before the registry is built";
    engine::DestroyImmediate(&bare->GetGameObject());

    MakeController();
    const std::optional<std::vector<engine::GameObject*>> beds = controller->GetFieldObjects(Tag::Bed);
    ASSERT_TRUE(beds.has_value());
    EXPECT_TRUE(beds->empty());
    EXPECT_EQ(controller->GetFieldObject(Tag::Bed), nullptr);
    EXPECT_EQ(controller->Field(), nullptr);
    EXPECT_EQ(controller->Camera(), nullptr);

    // A creature without a known tribe has no actor to be made from, and neither has a null
    // record; both give null and leave the count at 0.
    auto stray = AnimalData::Create<MofuData>(&Today());
    stray->SetTribe(AnimalData::TribeCode::Unknown);
    EXPECT_EQ(controller->AddCharacter(stray.get()), nullptr);
    EXPECT_EQ(controller->AddCharacter(nullptr), nullptr);
    EXPECT_EQ(controller->CharactersCount(), 0);

    EXPECT_EQ(AbstractController::GetLinkAreaName(unknown), unknown) << "no neighbours";
    EXPECT_NE(AbstractController::GetLinkAreaName(area_port1), unknown);
}

TEST_F(FieldTick, AnErasedActorGoesWithItsDelayAndTheRecordForgetsIt)
{
    MakeController();
    controller->ticking = false;
    auto mofu = AnimalData::Create<MofuData>(&Today());
    Animal* actor = engine::GameObject::Create("Mofu")->AddComponent<Animal>();
    controller->Adopt(*mofu, actor);
    // Shows whether the actor still exists without keeping it alive, which a plain pointer could
    // not tell after the destruction.
    engine::Ref<Animal> held(actor);
    EXPECT_EQ(controller->CharactersCount(), 1);

    controller->EraseAnimalView(mofu.get(), true);
    // The record and the controller let go of the actor at once, while the object itself stays for
    // a short delay that the 0.2 s frame outlasts.
    EXPECT_EQ(mofu->ViewObject(), nullptr);
    EXPECT_EQ(controller->CharactersCount(), 0);
    EXPECT_NE(held.Get(), nullptr) << "after its delay";
    Frame(0.2f);
    EXPECT_EQ(held.Get(), nullptr);

    // A record without an actor only leaves the drawing queue.
    WorldData::ResetWaitDraw();
    WorldData::AppendCurrentAreaAnimals(mofu);
    ASSERT_EQ(WorldData::ListDelayViewCount(), 1);
    // The record lost its actor above, so this second erase takes the other path and has just the
    // queue entry to remove.
    controller->EraseAnimalView(mofu.get(), true);
    EXPECT_EQ(WorldData::ListDelayViewCount(), 0);
}

} // namespace
} // namespace kingdom::abstract_controller_test
