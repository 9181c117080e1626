// Tests of the bird zones (appearance by season and part of the day, sounds, hiding while paused, the ground birds' flight) and of the star flowers' draw.
#include "field/zones/ZoneBird.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/util/EnumUtility.h"
#include "field/AreaController.h"
#include "field/actors/Human.h"
#include "field/scenery/Ambient.h"
#include "field/scenery/RandomAnimatorParameter.h"
#include "field/zones/ZoneFixture.h"
#include "field/zones/ZoneKinds.h"
#include "field/zones/ZoneStarFlower.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Collider.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Random.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/BoxCollider.h"
#include "testing/CreatureActors.h"
#include "world/areas/AmbientData.h"

namespace kingdom {

// Lets an emitter's clip count as arrived without a sound bundle.
class AmbientTestAccess {
public:
    static void Arrive(Ambient& ambient) { ambient.loaded(); }
};

namespace {

using Tag = WorldData::Tag;
using Season = GameDate::Season;
using Hour = GameDate::Hour;

// The birds' animation: idle, "hit" starts the flight, which ends in a held state.
nlohmann::ordered_json BirdAnimator()
{
    // The states form a one-way chain: "hit" leads from Idle to BirdAway, which plays for 0.5 s
    // without looping and passes to Gone. Gone loops with neither a trigger nor a next state, so
    // the animator rests there and a test can still read the outcome later. Layer and state name
    // together must spell ZoneBird2::birdAwayState, "Base Layer.BirdAway". In the nested braces
    // the outer pair makes the JSON array and the inner pair the object, so removing one changes
    // the shape.
    return {{"layers",
             {{{"name", "Base Layer"},
               {"default", "Idle"},
               {"states",
                {{{"name", "Idle"}, {"length", 1.0}, {"loop", true}, {"triggers", {{"hit", "BirdAway"}}}},
                 {{"name", "BirdAway"}, {"length", 0.5}, {"loop", false}, {"next", "Gone"}},
                 {{"name", "Gone"}, {"length", 1.0}, {"loop", true}}}}}}}};
}

// Tests set the calendar with At() before they create a flock, because the appearance draw reads
// season and hour in the flock's first frame.
class Birds : public testing::ZoneFixture {
protected:
    void SetUp() override
    {
        ZoneFixture::SetUp();
        // With a fixed seed the chance draws repeat from run to run, so the loops that create
        // flocks until one stays do not depend on luck.
        engine::Random::InitState(7);
        AmbientData::Reset();
    }
    void TearDown() override
    {
        // The pause lives in WorldData, outside the fixture, so it is lifted here in case a test
        // ends while the world is still paused.
        WorldData::ResumeAllAnimals();
        AmbientData::Reset();
        ZoneFixture::TearDown();
    }
    // The first day of the season at that part of the day.
    static void At(Season season, Hour hour)
    {
        // Walks days 1 to 30 with the hour kept fixed and takes the first whose season matches, so
        // no test has to know how days map to seasons.
        for (int32_t day = 1; day <= 30; ++day) {
            const GameDate date(193, day, hour, GameDate::Koku::First);
            if (date.ValueSeason4() == season) {
                Today().Set(date.Value(), 0);
                return;
            }
        }
        // FAIL returns from this helper alone: the calling test is marked failed but runs on with
        // the date it had before.
        FAIL() << "no such season";
    }
    // A bird object with a renderer, an animator, a random-animation component and a trigger box.
    template <class T = ZoneBird>
    T* Flock(Tag tag, const engine::Vector3& at = {})
    {
        engine::GameObject* object = engine::GameObject::Create(std::string(WorldData::TagToString(tag)));
        object->SetTag(WorldData::TagToString(tag));
        object->GetTransform().SetPosition(at);
        object->AddComponent<engine::Renderer>();
        object->AddComponent<engine::Animator>()->ReadFields(BirdAnimator());
        object->AddComponent<RandomAnimatorParameter>();
        // The box is 2 units wide while the tests that need separate flocks place them 10 apart,
        // so a creature standing in one flock does not touch the next. It is not made a trigger
        // here; the ground-bird test checks that it has become one.
        object->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
        // Attach chooses the component by tag, so the cast gives null when that component is not a
        // T. Bird3 can be asked for as ZoneBird2 or as its base ZoneBird.
        return dynamic_cast<T*>(ZoneKinds::Attach(*object, tag));
    }
    // How many of n new flocks of the tag stay for the visit.
    int Shown(Tag tag, int n)
    {
        std::vector<ZoneBird*> flocks;
        for (int i = 0; i < n; ++i) {
            flocks.push_back(Flock(tag, {static_cast<float>(i) * 10, 0, 0}));
        }
        // One frame runs the zones' initialize, where the draw is made. A flock that loses it is
        // made inactive but still exists, which is why the raw pointers can be read afterwards.
        Frame(0.1f);
        int shown = 0;
        for (ZoneBird* flock : flocks) {
            shown += flock->GetGameObject().ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
    // Every sound of the zone counts as arrived (after a frame, so that each emitter has begun).
    void ArriveAll(ZoneBird& zone)
    {
        Frame(0.01f);
        // Goes through the child objects and not through AmbientList(), because an index whose
        // emitter is still loading holds no emitter there.
        for (engine::GameObject* child : zone.GetGameObject().Children()) {
            if (Ambient* ambient = child->GetComponent<Ambient>()) {
                AmbientTestAccess::Arrive(*ambient);
            }
        }
    }
};

TEST_F(Birds, TheTableDecidesWhenEachFlockMayAppear)
{
    struct Case {
        Tag tag;
        Season season;
        Hour hour;
        bool may;
    };
    const Case cases[] = {
        {Tag::Bird1, Season::Summer, Hour::Morning, false}, {Tag::Bird1, Season::Spring, Hour::Morning, true},
        {Tag::Bird1, Season::Winter, Hour::Afternoon, false}, {Tag::Bird2, Season::Summer, Hour::Night, false},
        {Tag::Bird2, Season::Summer, Hour::Afternoon, true}, {Tag::Bird2, Season::Autumn, Hour::Evening, false},
        {Tag::Bird3, Season::Winter, Hour::Morning, true},   {Tag::Bird3, Season::Spring, Hour::Evening, false},
    };
    for (const Case& c : cases) {
        At(c.season, c.hour);
        // Flocks of earlier cases stay in the scene, but Shown counts just the 40 it creates
        // itself. A permitted row must give 1 to 39 active flocks, which tells a chance from both
        // "never" and "certain"; a forbidden row must give exactly 0.
        const int shown = Shown(c.tag, 40);
        if (c.may) {
            EXPECT_GT(shown, 0) << WorldData::TagToString(c.tag) << " " << EnumUtility::GetName(c.season);
            EXPECT_LT(shown, 40) << "a chance, not a certainty";
        } else {
            EXPECT_EQ(shown, 0) << WorldData::TagToString(c.tag) << " " << EnumUtility::GetName(c.season) << " "
                                << EnumUtility::GetName(c.hour);
        }
    }
}

TEST_F(Birds, ShownBirdsHideAndFallSilentWhileTheWorldIsPaused)
{
    At(Season::Spring, Hour::Afternoon);
    ZoneBird* flock = nullptr;
    // A permitted flock still stays by chance, so new ones are tried one at a time until the first
    // is active after its frame. If all 20 lose, flock is null and the ASSERT below ends the test.
    for (int i = 0; i < 20 && !flock; ++i) {
        ZoneBird* next = Flock(Tag::Bird2);
        Frame(0.1f);
        flock = next->GetGameObject().ActiveSelf() ? next : nullptr;
    }
    ASSERT_NE(flock, nullptr);
    ASSERT_FALSE(flock->AmbientList().empty()) << "bird2's sounds";
    EXPECT_FALSE(flock->isLoaded()) << "still loading";
    ArriveAll(*flock);
    ASSERT_TRUE(flock->isLoaded());
    engine::Renderer* renderer = flock->mRenderer();
    // Visibility is applied in the per-frame step, so the renderer is checked after a further
    // frame; the same holds after the pause and the resume below.
    Frame(0.1f);
    EXPECT_TRUE(renderer->Enabled());

    WorldData::PauseAllAnimals(WorldData::PauseMode::Menu);
    Frame(0.1f);
    EXPECT_FALSE(renderer->Enabled());
    // The entries can be dereferenced because isLoaded() was asserted above; before that an index
    // may hold no emitter.
    for (const auto& [key, ambient] : flock->AmbientList()) {
        EXPECT_TRUE(ambient->Mute()) << key;
    }
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Menu);
    Frame(0.1f);
    EXPECT_TRUE(renderer->Enabled());
    for (const auto& [key, ambient] : flock->AmbientList()) {
        EXPECT_FALSE(ambient->Mute()) << key;
    }

    // The sound asked for plays alone once every sound is there.
    flock->Play(0);
    // Play() merely stores the index in orderSeId. The next update carries it over to nowSeId and
    // enables that emitter, so without this frame both checks would come too early.
    Frame(0.1f);
    EXPECT_EQ(flock->NowSeId(), 0);
    EXPECT_TRUE(flock->AmbientList().at(0)->IsAmbientEnable());
}

TEST_F(Birds, AFlockWithoutSoundsIsSilentAndCountsAsLoaded)
{
    namespace fs = std::filesystem;
    // The process id in the folder name keeps test processes that run side by side from writing
    // into each other's files.
    const fs::path root = fs::temp_directory_path() / ("birds_" + std::to_string(::getpid()));
    fs::create_directories(root / "Text");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the resource root is pointed at the folder.
    std::ofstream(root / "Text" / "AmbientData.txt") << R"({"zone": {}})";
    engine::Resources::SetRoot(root.string());
    ResourceLoad::Unload();
    At(Season::Winter, Hour::Morning);
    ZoneBird* flock = nullptr;
    for (int i = 0; i < 60 && !flock; ++i) {
        ZoneBird* next = Flock(Tag::Bird1);
        Frame(0.1f);
        flock = next->GetGameObject().ActiveSelf() ? next : nullptr;
    }
    // The clean-up stands before the first ASSERT because a failed one returns from the test at
    // once, and would leave the folder and the changed root to the tests that follow.
    engine::Resources::SetRoot("");
    ResourceLoad::Unload();
    fs::remove_all(root);
    ASSERT_NE(flock, nullptr);
    EXPECT_TRUE(flock->AmbientList().empty());
    EXPECT_TRUE(flock->isLoaded());
    EXPECT_TRUE(flock->mRenderer()->Enabled());
}

TEST_F(Birds, GroundBirdsFlyFromACreatureOnlyOnceTheirSoundsAreThere)
{
    At(Season::Summer, Hour::Morning);
    ZoneBird2* birds = nullptr;
    for (int i = 0; i < 20 && !birds; ++i) {
        auto* next = Flock<ZoneBird2>(Tag::Bird3, {0, 0, static_cast<float>(i) * 10});
        Frame(0.1f);
        birds = next->GetGameObject().ActiveSelf() ? next : nullptr;
    }
    ASSERT_NE(birds, nullptr);
    ASSERT_GE(birds->AmbientList().size(), 2u) << "bird3's song and flutter";
    engine::NavMeshAgent* agent = birds->mAgent();
    ASSERT_NE(agent, nullptr);
    // Flock() adds no agent, so the agent and its two settings come from the zone's side and not
    // from the fixture.
    EXPECT_FLOAT_EQ(agent->BaseOffset(), -0.01f);
    EXPECT_FALSE(agent->AutoBraking());
    EXPECT_TRUE(birds->mCollider()->IsTrigger());

    // A creature walks in while the sounds load: nothing.
    const engine::Vector3 at = birds->GetTransform().Position();
    testing::ShowActor<Human>(*player, at);
    Frame(0.1f);
    EXPECT_FALSE(birds->IsHit());

    // Still standing there once they are loaded: they fly, with the flutter alone.
    ArriveAll(*birds);
    // The creature entered while the sounds were loading, so its entry had no effect.
    // OnTriggerStay runs the same check as OnTriggerEnter, which lets the birds react now; with
    // the entry alone they would sit on until someone else walked in.
    Frame(0.1f);
    ASSERT_TRUE(birds->IsHit());
    EXPECT_FALSE(agent->Enabled());
    EXPECT_TRUE(birds->mRandomAnimatorParameter()->StopRandomAnimator());
    EXPECT_EQ(birds->OrderSeId(), birds->SoundOfRunningAway());
    // Allows up to 30 frames of 0.1 s, thus 3 s for a flight of 0.5 s, and stops as soon as the
    // object is inactive.
    for (int i = 0; i < 30 && birds->GetGameObject().ActiveSelf(); ++i) {
        Frame(0.1f);
    }
    EXPECT_FALSE(birds->GetGameObject().ActiveSelf()) << "gone once the flight has played";
    EXPECT_TRUE(birds->mAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Gone"));
}

TEST_F(Birds, WithoutAFlutterSoundGroundBirdsNeverFlyAndOtherTagsLeave)
{
    At(Season::Summer, Hour::Morning);
    ZoneBird2* birds = nullptr;
    for (int i = 0; i < 20 && !birds; ++i) {
        auto* next = Flock<ZoneBird2>(Tag::Bird3, {0, 0, static_cast<float>(i) * 10});
        Frame(0.1f);
        birds = next->GetGameObject().ActiveSelf() ? next : nullptr;
    }
    ASSERT_NE(birds, nullptr);
    // Indices count from 0, so the size is the first one without an emitter: with two sounds at 0
    // and 1 the flutter is asked for at 2. The birds must then stay although everything has loaded
    // and a creature stands among them.
    birds->SetSoundOfRunningAway(static_cast<int32_t>(birds->AmbientList().size()));
    ArriveAll(*birds);
    testing::ShowActor<Human>(*player, birds->GetTransform().Position());
    // Several frames pass with the creature inside, so that the check made on staying gets
    // repeated chances to start a flight.
    for (int i = 0; i < 5; ++i) {
        Frame(0.1f);
    }
    EXPECT_FALSE(birds->IsHit());

    engine::GameObject* odd = engine::GameObject::Create("odd");
    odd->SetTag("Bird1");
    // The component is added by hand because Attach would choose it by tag; this is how a
    // ground-bird component comes to sit under Bird1.
    odd->AddComponent<ZoneBird2>();
    Frame(0.1f);
    EXPECT_FALSE(odd->ActiveSelf()) << "ground birds only under the tag Bird3";
}

// ---- A morning on the meadow ----

// The shipped meadow test scene: a spring morning shows no afternoon birds, and ground birds fly from a walker.
TEST_F(Birds, OnASpringMorningTheGroundBirdsFlyFromAWalker)
{
    At(Season::Spring, Hour::Morning);
    const auto scene = engine::SceneLoader::LoadSceneResource("area_birds_test");
    ASSERT_TRUE(scene);
    for (const auto& object : (*scene)["objects"]) {
        engine::SceneLoader::Create(object);
    }
    auto* controller = engine::GameObject::Find("AreaController")->AddComponent<AreaController>();
    controller->Initialize();
    // Gathered before their first frame, while every flock is still active.
    const auto birdsOf = [](Tag tag) {
        std::vector<engine::Ref<ZoneBird>> zones;
        for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(WorldData::TagToString(tag))) {
            // The lookup by base type also finds a ZoneBird2, so one helper serves both tags and
            // the cast further down tells them apart.
            zones.emplace_back(object->GetComponent<ZoneBird>());
        }
        return zones;
    };
    const std::vector<engine::Ref<ZoneBird>> hedge = birdsOf(Tag::Bird2);
    const std::vector<engine::Ref<ZoneBird>> all = birdsOf(Tag::Bird3);
    ASSERT_EQ(hedge.size(), 1u);
    ASSERT_EQ(all.size(), 4u);
    Frame(0.1f);
    EXPECT_FALSE(hedge[0]->GetGameObject().ActiveSelf()) << "Bird2 comes in the afternoon and evening";
    std::vector<ZoneBird2*> ground;
    for (const engine::Ref<ZoneBird>& zone : all) {
        auto* birds = dynamic_cast<ZoneBird2*>(zone.Get());
        ASSERT_NE(birds, nullptr) << "the scene's own ground-bird component";
        if (birds->GetGameObject().ActiveSelf()) {
            ground.push_back(birds);
        }
    }
    // At a chance of one half, all four flocks would stay away once in 16 draws; the fixed seed
    // keeps the result the same in each run.
    ASSERT_FALSE(ground.empty()) << "half the ground flocks come on a morning";
    for (ZoneBird2* birds : ground) {
        ArriveAll(*birds);
    }
    Frame(0.1f);

    std::shared_ptr<HumanData> walker = testing::AddKingdomCitizen("Walker", 30, ProfileData::SexCode::Male);
    walker->SetNowArea(WorldData::LoadCurrentAreaName());
    testing::ShowActor<Human>(*walker, ground[0]->GetTransform().Position());
    Frame(0.1f);
    EXPECT_TRUE(ground[0]->IsHit());
    for (size_t i = 1; i < ground.size(); ++i) {
        EXPECT_FALSE(ground[i]->IsHit()) << "the others stay";
    }
    // The Ref turns false if the object is destroyed, so the loop can end without touching a dead
    // pointer. The ASSERT after it then proves that a flown flock is made inactive and not
    // destroyed.
    const engine::Ref<ZoneBird2> flown(ground[0]);
    for (int i = 0; i < 40 && flown && flown->GetGameObject().ActiveSelf(); ++i) {
        Frame(0.1f);
    }
    ASSERT_TRUE(flown);
    EXPECT_FALSE(flown->GetGameObject().ActiveSelf()) << "gone after the flight";
}

// ---- Star flowers ----

nlohmann::ordered_json FlowerAnimator()
{
    // Idle branches by trigger into a hit or a miss light of 0.5 s, each followed by its own
    // looping end state. No state leads back to Idle, so an outcome once shown stays.
    return {{"layers",
             {{{"name", "Base Layer"},
               {"default", "Idle"},
               {"states",
                {{{"name", "Idle"},
                  {"length", 1.0},
                  {"loop", true},
                  {"triggers", {{"hit", "flower_light_hit"}, {"miss", "flower_light_miss"}}}},
                 {{"name", "flower_light_hit"}, {"length", 0.5}, {"next", "flower_light_hit_end"}},
                 {{"name", "flower_light_hit_end"}, {"length", 1.0}, {"loop", true}},
                 {{"name", "flower_light_miss"}, {"length", 0.5}, {"next", "flower_light_miss_end"}},
                 {{"name", "flower_light_miss_end"}, {"length", 1.0}, {"loop", true}}}}}}}};
}

class StarFlowers : public testing::ZoneFixture {
protected:
    ZoneStarFlower* Flower(float x)
    {
        engine::GameObject* object = engine::GameObject::Create("StarFlower");
        object->SetTag("StarFlower");
        object->GetTransform().SetPosition({x, 0, 0});
        object->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        object->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
        // The animator sits on the child "light", not on the flower object that carries the tag
        // and the colliders.
        engine::GameObject::Create("light", object)->AddComponent<engine::Animator>()->ReadFields(FlowerAnimator());
        return dynamic_cast<ZoneStarFlower*>(ZoneKinds::Attach(*object, WorldData::Tag::StarFlower));
    }
};

TEST_F(StarFlowers, OneInTwentyHitsAMissVanishesAndAHitWaitsForTheGathering)
{
    engine::Random::InitState(11);
    std::vector<engine::Ref<ZoneStarFlower>> flowers;
    // 200 draws at one in twenty give about 10 hits, so the limits of 1 to 29 leave wide room on
    // both sides.
    for (int i = 0; i < 200; ++i) {
        flowers.emplace_back(Flower(static_cast<float>(i) * 5));
    }
    Frame(0.1f);
    int hits = 0;
    ZoneStarFlower* hit = nullptr;
    for (const auto& flower : flowers) {
        ASSERT_TRUE(flower->IsIdle());
        // The draw is called directly, without a creature, so each flower draws exactly once in
        // this loop.
        flower->Lottery();
        EXPECT_FALSE(flower->IsIdle());
        if (flower->IsHit()) {
            ++hits;
            hit = flower.Get();
        }
    }
    EXPECT_GT(hits, 0);
    EXPECT_LT(hits, 30) << "about one in twenty";
    ASSERT_NE(hit, nullptr);
    const ZoneStarFlower::states before = hit->State();
    hit->Lottery();
    EXPECT_EQ(hit->State(), before) << "no second draw";
    Frame(0.01f);
    // The sphere goes with the draw while the box remains, so the two colliders are not
    // interchangeable when a flower is set up.
    EXPECT_EQ(hit->GetGameObject().GetComponent<engine::SphereCollider>(), nullptr) << "drawn once";
    EXPECT_NE(hit->GetGameObject().GetComponent<engine::BoxCollider>(), nullptr);

    // Ten frames of 0.2 s make 2 s, well beyond the 0.5 s light of a miss.
    for (int i = 0; i < 10; ++i) {
        Frame(0.2f);
    }
    int left = 0;
    for (const auto& flower : flowers) {
        // A Ref counts as false once its object is destroyed. Misses are destroyed, unlike bird
        // flocks, which are merely made inactive.
        left += flower ? 1 : 0;
    }
    EXPECT_EQ(left, hits) << "the misses lit up and went; the hits wait";
    EXPECT_FALSE(hit->IsAnimation());
    hit->StartAnimation();
    // Taken before the frames run, because the raw pointer hit must not be used once the flower is
    // gone.
    const engine::Ref<ZoneStarFlower> gathered(hit);
    for (int i = 0; i < 10; ++i) {
        Frame(0.2f);
    }
    EXPECT_FALSE(gathered) << "gone after its light";
}

TEST_F(StarFlowers, ACreatureSteppingInDrawsOnce)
{
    const engine::Ref<ZoneStarFlower> flower(Flower(0));
    Frame(0.1f);
    Animal* actor = testing::ShowActor<Human>(*player, {0, 0, 0});
    Frame(0.1f);
    // Just 0.1 s has passed since the creature stepped in, less than the 0.5 s light, so the
    // flower still exists whether the draw hit or missed.
    ASSERT_TRUE(flower);
    EXPECT_FALSE(flower->IsIdle());
    EXPECT_FALSE(actor->IsStayZone(flower.Get())) << "the flower is left at once";
}

} // namespace
} // namespace kingdom
