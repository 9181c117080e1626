// Tests of the event script runner: loading a script, the frame step with its waits, the slot lookups with the double-cast rule, the end of an event with its outcomes, and every shipped script.
#include "events/scripts/EventData.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumExt.h"
#include "core/util/EnumUtility.h"
#include "events/scripts/EventDataTestAccess.h"
#include "events/scripts/ExpansionEvent.h"
#include "events/staging/EventActor.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneLoader.h"
#include "server/features/PremiumData.h"
#include "testing/FieldFixture.h"
#include "testing/SmallKingdom.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/hud/EventPanel.h"
#include "world/areas/AreaData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::event_data_test {
namespace {

using Label = ScheduleSystem::EventLabel;
using Keys = EventData::Keys;
using waitCond = EventData::waitCond;
using Json = nlohmann::ordered_json;

// Frame length in seconds, and the unit in which the expected times below are counted. Ten frames
// make one second, so a check after Frame(Step) and Frames(2.8f) stands at about 2.9 s.
constexpr float Step = 0.1f;

// A field scene with an event panel and a resource folder of its own for the scripts.
class EventRunner : public testing::FieldFixture {
protected:
    // The base fixture comes first because the event panel is added to the root object that must
    // exist by then. The shipped Text tree is copied into a temporary folder before the resource
    // root is switched there, so Script can write files beside the shipped texts without changing
    // them.
    void SetUp() override
    {
        FieldFixture::SetUp();
        engine::GameObject* opened = AbstractRoot::Find()->AddEventPanel();
        ASSERT_NE(opened, nullptr) << "the event panel's template";
        panel = opened->GetComponent<EventPanel>();
        // mkdtemp replaces the six X characters in place, which is why it gets a writable string.
        // After the call pattern holds the name of the folder really created, and root is taken
        // from it.
        std::string pattern = (std::filesystem::temp_directory_path() / "kingdom-scripts-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        std::filesystem::copy(std::filesystem::path(engine::Resources::BuiltInRoot()) / "Text", root / "Text",
                              std::filesystem::copy_options::recursive);
        engine::Resources::SetRoot(root.string());
        engine::GameObject::Create("Loader")->AddComponent<ResourceLoad>();
        // Membership is static state that outlives a test. It is cleared here and again in
        // TearDown, so that a membership set by one test does not choose the script of the next.
        PremiumData::CleanCache();
    }

    // Saving is finished first, while the fixture and the folder still stand. The folder goes
    // last, and remove_all gets an error code so that a failed removal neither throws nor fails
    // the test.
    void TearDown() override
    {
        FinishSaving();
        PremiumData::CleanCache();
        engine::Resources::SetRoot("");
        FieldFixture::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // The file name carries the language suffix and Scene is given the name without it:
    // Script("tap_en", ...) belongs to Scene("tap", ...). The stream is a temporary, so the file
    // is written and closed by the end of the statement, before a scene can load it.
    void Script(const std::string& file, const std::string& text)
    {
        std::filesystem::create_directories(root / "Text" / "Events");
        std::ofstream(root / "Text" / "Events" / (file + ".txt")) << text;
    }

    // A scene of the script with the clips (name, length) and slots (role, priority).
    EventData* Scene(const std::string& script, const std::vector<std::pair<std::string, float>>& clips,
                     const std::vector<std::pair<std::string, int>>& slots = {{"Player", 0}},
                     Label label = Label::evtTest)
    {
        Json clipList = Json::array();
        for (const auto& [name, length] : clips) {
            clipList.push_back({{"name", name}, {"length", length}});
        }
        Json paths = Json::array();
        Json slotObjects = Json::array();
        for (size_t i = 0; i < slots.size(); ++i) {
            // The slot's name and its path must agree, since the runner's Actor3 list finds the
            // slot through "Actors/Slot0" and so on. Position in the list is what scripts refer
            // to: the first slot is Actor00, the second Actor01.
            const std::string name = "Slot" + std::to_string(i);
            paths.push_back("Actors/" + name);
            slotObjects.push_back(
                {{"name", name},
                 {"components",
                  Json::array({{{"type", "EventActor"},
                                {"fields",
                                 {{"EventId", std::string(EnumUtility::GetName(label))},
                                  {"Actors", slots[i].first},
                                  {"PriorityConflict", slots[i].second}}}}})}});
        }
        // The label goes to the runner here and to the slots above, so both name the same event.
        // The paths in Actor3 are relative to evtUnit, whose child Actors holds the slot objects.
        const Json description = {
            {"name", "evtUnit"},
            {"components",
             Json::array({{{"type", "Animation"}, {"fields", {{"clips", clipList}}}},
                          {{"type", "EventData"},
                           {"fields",
                            {{"EventID", std::string(EnumUtility::GetName(label))},
                             {"ScriptFileName", script},
                             {"Actor3", paths},
                             {"Cameras", Json::array()}}}}})},
            {"children", Json::array({{{"name", "Actors"}, {"children", slotObjects}}, {{"name", "MarkerA"}}})}};
        // If the description can't be built, runner becomes empty and null is returned, which the
        // tests catch with ASSERT_NE. A second call in one test points runner at the new scene but
        // does not remove the old one.
        engine::GameObject* made = engine::SceneLoader::Create(description);
        runner = made ? made->GetComponent<EventData>() : nullptr;
        return runner.Get();
    }

    // Adding 0.1f repeatedly drifts a little, and a sum just below the limit would give one frame
    // too many. The slack of 1e-4 prevents that: Frames(0.4f) runs at t = 0, 0.1, 0.2 and 0.3 and
    // stops near 0.4, which makes four frames.
    void Frames(float seconds)
    {
        for (float t = 0; t < seconds - 1e-4f; t += Step) {
            Frame(Step);
        }
    }
    // Number of blocks still waiting to run. It is 0 for an emptied list, but also when the runner
    // is gone or its list was dropped, so a test that needs the event alive has to check runner as
    // well.
    size_t Left() const { return runner && runner->ListScript() ? runner->ListScript()->size() : 0; }
    // Reads through runner without a check, so it may be called only while the scene exists.
    engine::Animation* Timeline() const { return runner->AnimationData(); }

    std::filesystem::path root;
    EventPanel* panel = nullptr;
    // A reference that tests false once the scene is destroyed. That is why the checks for an
    // ended event read "!runner || runner->IsEnded()": by then the scene may be gone already.
    engine::Ref<EventData> runner;
};

// ---- Loading ----

TEST_F(EventRunner, BlocksPlayInTheOrderOfTheirNumbersAndALaterKeyReplacesAnEarlierOne)
{
    // The blocks stand in the file as 10, 2, 100. Sorting the keys as text would give 10, 100, 2,
    // so the expected 2, 10, 100 proves that they are compared as numbers. Block 10 names Wait
    // twice, and the later "2" wins.
    Script("order_en", R"({"10": {"Speak": "b", "Wait": "1", "Wait": "2"}, "2": {"Speak": "a", "Bogus": "x"},
                           "100": {"Speak": "c"}})");
    Script("other_en", R"({"1": {"Speak": "z"}})");
    ASSERT_NE(Scene("order", {}), nullptr);
    ASSERT_TRUE(runner->ListScript());
    EXPECT_EQ(runner->BlockValue(), (std::vector<int32_t>{2, 10, 100}));
    const auto& blocks = *runner->ListScript();
    EXPECT_EQ(blocks[0].at(Keys::Speak), "a");
    EXPECT_EQ(blocks[0].size(), 1u) << "a key that is no member is left out, not taken as Target";
    EXPECT_EQ(blocks[1].at(Keys::Wait), "2");
    EXPECT_EQ(blocks[2].at(Keys::Speak), "c");

    // The other script has one block numbered 1. Were it loaded in place of the first or merged
    // into it, a 1 would appear in BlockValue.
    runner->initialyze("other");
    EXPECT_EQ(runner->BlockValue(), (std::vector<int32_t>{2, 10, 100})) << "a second load changes nothing";
    EXPECT_EQ(runner->ListScript()->size(), 3u);
}

TEST_F(EventRunner, APremiumPlayerGetsTheExtendedScriptOnlyWhereOneExists)
{
    Script("plain_en", R"({"1": {"Speak": "plain"}})");
    Script("both_en", R"({"1": {"Speak": "plain"}})");
    Script("both_ex_en", R"({"1": {"Speak": "extended"}})");
    // Builds a new scene for each question, because the choice between the plain and the extended
    // script is made while loading. A script that did not load gives "none", which shows as a
    // mismatch instead of a crash.
    const auto firstSpeak = [this](const std::string& name) {
        EventData* e = Scene(name, {});
        return e && e->ListScript() ? e->ListScript()->front().at(Keys::Speak) : std::string("none");
    };
    EXPECT_EQ(firstSpeak("both"), "plain") << "no membership";
    // The end date lies far ahead, so the membership holds on whatever day the test runs.
    ASSERT_TRUE(PremiumData::UpdatePremium(Json{{"premium", "2999-01-01 00:00:00"}}));
    ASSERT_TRUE(PremiumData::IsPremium());
    EXPECT_EQ(firstSpeak("both"), "extended");
    EXPECT_EQ(firstSpeak("plain"), "plain") << "no \"_ex\" variant";
}

TEST_F(EventRunner, AScriptNotInTheFormatIsRefusedWholeAndTheEventEndsAtOnce)
{
    // The three bad files start with a valid block 1, so a loader that kept what it had read
    // before the error would be noticed. Their faults are a block key that is no number, a block
    // that is an array, and a value that is a number instead of a string. The last case has no
    // text and its file is not written.
    const std::pair<const char*, const char*> cases[] = {
        {"noint_en", R"({"1": {"Speak": "a"}, "two": {"Speak": "b"}})"},
        {"noobject_en", R"({"1": {"Speak": "a"}, "2": ["Speak"]})"},
        {"nostring_en", R"({"1": {"Speak": "a"}, "2": {"Wait": 1.5}})"},
        {"missing", nullptr},
    };
    for (const auto& [file, text] : cases) {
        SCOPED_TRACE(file);
        if (text) {
            Script(file, text);
        }
        std::string name(file);
        // "noint_en" becomes "noint". In "missing" the suffix is not found, rfind returns npos,
        // and substr then keeps the whole name.
        name = name.substr(0, name.rfind("_en"));
        ASSERT_NE(Scene(name, {{"Clip", 5.0f}}), nullptr);
        EXPECT_FALSE(runner->ListScript()) << "nothing of it is kept";
        // Gives the event up to 30 frames, or 3 s, to end. runner is tested before IsEnded because
        // the scene can vanish during the loop.
        for (int i = 0; i < 30 && runner && !runner->IsEnded(); ++i) {
            Frame(Step); // the previous case's fade-in holds the frames first
        }
        EXPECT_TRUE(!runner || runner->IsEnded());
        EXPECT_FALSE(WorldData::IsEventPause()) << "the world goes on";
        Frame(Step);
        EXPECT_FALSE(runner) << "the scene is gone";
    }
}

// ---- The frame step ----

TEST_F(EventRunner, AScriptWithoutWaitsRunsInTheFirstFrameAndTheEventEndsASecondAfterTheTimelineStops)
{
    // No block has a Wait, so nothing holds the script between blocks and the three of them run in
    // one frame.
    Script("nowait_en", R"({"1": {"Play": "Clip"}, "2": {"Speak": "a"}, "3": {"Target": "System"}})");
    ASSERT_NE(Scene("nowait", {{"Clip", 2.0f}}), nullptr);
    EXPECT_EQ(Left(), 3u) << "nothing before the first frame";
    Frame(Step);
    EXPECT_EQ(Left(), 0u);
    EXPECT_TRUE(WorldData::IsEventPause());
    // The clip lasts 2 s and the event ends 1 s after it, at about 3 s. The first frame and these
    // 2.8 s reach 2.9 s, just before the end, and the 0.4 s below reach 3.3 s, just after it.
    Frames(2.8f);
    ASSERT_TRUE(runner);
    EXPECT_FALSE(runner->IsEnded()) << "the clip stopped at 2 s";
    Frames(0.4f);
    EXPECT_TRUE(!runner || runner->IsEnded());
    EXPECT_FALSE(WorldData::IsEventPause());
}

TEST_F(EventRunner, NothingAdvancesWhileTheScreenIsFading)
{
    Script("fade_en", R"({"1": {"Play": "Clip", "Wait": "0.5"}, "2": {"Speak": "a", "Wait": "20"}})");
    ASSERT_NE(Scene("fade", {{"Clip", 30.0f}}), nullptr);
    gs->BegFadeIn(1.0f, GameSystem::FadeColor::FadeBlack);
    Frame(Step);
    EXPECT_EQ(Left(), 1u) << "the first block runs on the black screen";
    // A frame's step sees the alpha the fade left at the end of the frame before.
    float alpha = gs->FadeAlpha();
    float wait = runner->WaitTimer();
    int fading = 0;
    // Each turn runs a frame and then compares it with the alpha and the wait noted before that
    // frame; updating them first would compare the wait with itself. The limit of 60 frames stops
    // the loop if the fade does not finish.
    for (int frames = 0; alpha != 0.0f && frames < 60; ++frames) {
        Frame(Step);
        // Strictly between 0 and 1, because a fully black screen does not hold the script: the
        // first block has just run on one.
        if (alpha > 0.0f && alpha < 1.0f) {
            ++fading;
            EXPECT_EQ(runner->WaitTimer(), wait) << "alpha " << alpha;
        }
        wait = runner->WaitTimer();
        alpha = gs->FadeAlpha();
    }
    ASSERT_EQ(alpha, 0.0f);
    // Guards against a pass without a test. A fade of 1 s gives about ten frames of partial alpha,
    // and had there been none, the comparison in the loop would not have run.
    EXPECT_GT(fading, 5);
    EXPECT_EQ(Left(), 1u);
    // 0.6 s is more than the whole wait of 0.5 s, so the second block must have run by then. Its
    // own wait of 20 s keeps the event going.
    Frames(0.6f);
    EXPECT_EQ(Left(), 0u) << "the wait runs on once the fade is over";
}

TEST_F(EventRunner, ATapDuringATimedWaitRunsTheNextBlockInTheSameFrame)
{
    Script("tap_en", R"({"1": {"Play": "Clip", "Wait": "3"}, "2": {"Wait": "2"}, "3": {"Speak": "a"}})");
    ASSERT_NE(Scene("tap", {{"Clip", 30.0f}}), nullptr);
    Frame(Step);
    EXPECT_EQ(Left(), 2u);
    Frames(1.0f);
    EXPECT_EQ(Left(), 2u);
    // The click is only noted here; its effect shows in the next frame. About 1.1 s of the 3 s
    // wait have passed, so without the tap block 2 would not be due.
    panel->ScreenButtonClick();
    Frame(Step);
    EXPECT_EQ(Left(), 1u);
    // The frame that starts a wait takes nothing off it. If it did, the timer would show 1.9 here.
    EXPECT_NEAR(runner->WaitTimer(), 2.0f, 1e-5f) << "the new wait starts whole";
}

TEST_F(EventRunner, PauseWithAZeroWaitStopsTheTimelineOnTheNextFrameAndWaitsForATap)
{
    Script("pause_en", R"({"1": {"Play": "Clip", "Function": "pause", "Wait": "0"}, "2": {"Wait": "1"}})");
    ASSERT_NE(Scene("pause", {{"Clip", 30.0f}}), nullptr);
    Frame(Step);
    // The zero is not a wait that is over at once. Together with pause it puts the runner into the
    // key condition with the timer at PauseZeroWait, and the next block comes with the tap.
    EXPECT_EQ(runner->Condition(), waitCond::key);
    EXPECT_FLOAT_EQ(runner->WaitTimer(), EventData::PauseZeroWait);
    EXPECT_TRUE(Timeline()->IsPlaying());
    Frame(Step);
    EXPECT_FALSE(Timeline()->IsPlaying()) << "stopped on the next frame";
    EXPECT_TRUE(runner->IsWaitTouch());
    // Three seconds is well over the one second after which a stopped timeline ended the event in
    // the test without waits, so here it must be the key condition that keeps the event open.
    Frames(3.0f);
    ASSERT_TRUE(runner);
    EXPECT_FALSE(runner->IsEnded()) << "a stopped timeline under key does not end the event";
    EXPECT_EQ(Left(), 1u);
    panel->ScreenButtonClick();
    Frame(Step);
    EXPECT_EQ(Left(), 0u);
    EXPECT_TRUE(Timeline()->IsPlaying());
    EXPECT_GT(Timeline()->GetState("Clip")->Time, 0.05f) << "the clip goes on where it stopped";
}

TEST_F(EventRunner, ASceneWaitWithoutSceneBindsToTheCurrentClipAndATapPlaysTheNext)
{
    // Block 1 waits for a scene but names none, so the runner takes the clip it has just played,
    // A, as the scene to wait for. The tap starts block 2, which plays B and needs no further
    // frame to pass its own gate.
    Script("scene_en", R"({"1": {"Play": "A", "Wait": "scene"}, "2": {"Scene": "B", "Wait": "1"}})");
    ASSERT_NE(Scene("scene", {{"A", 30.0f}, {"B", 30.0f}}), nullptr);
    Frame(Step);
    EXPECT_EQ(runner->Condition(), waitCond::scene);
    EXPECT_EQ(runner->WaitScene(), "A");
    Frames(2.0f);
    EXPECT_EQ(Left(), 1u);
    panel->ScreenButtonClick();
    Frame(Step);
    EXPECT_EQ(runner->CurrentScene(), "B");
    EXPECT_EQ(Left(), 0u) << "B's gate holds in the same frame";
}

TEST_F(EventRunner, AFailingNeedSkipsTheBlockAndTheNextRunsInTheSameFrame)
{
    // The scene casts one slot, so Actor00 is there and Actor01 is not. Block 1 fails. Block 2
    // asks for two things, Actor00 present and slot 01 lacking, and both hold, so it runs and
    // leaves block 3. A timer of 5 or 4 would mean that the wrong block ran.
    Script("need_en", R"({"1": {"Play": "Clip", "Need": "Actor01", "Wait": "5"},
                          "2": {"Need": "Actor00,Lack01", "Wait": "2"}, "3": {"Need": "Lack00", "Wait": "4"}})");
    ASSERT_NE(Scene("need", {{"Clip", 30.0f}}), nullptr);
    Frame(Step);
    EXPECT_EQ(Left(), 1u);
    EXPECT_NEAR(runner->WaitTimer(), 2.0f, 1e-5f);
    EXPECT_FALSE(Timeline()->IsPlaying()) << "nothing of a skipped block happens";
}

TEST_F(EventRunner, ATapStartsTheChainSkipThatCutsTimedWaitsUntilAnotherFunction)
{
    // Frame 1 runs block 1, which allows the chain skip. The tap starts it and brings block 2,
    // leaving two blocks. In the next frame the wait of block 2 is cut and block 3 runs; its kill
    // is another function, so both flags fall and its own 3 s wait counts in full.
    Script("chain_en", R"({"1": {"Play": "Clip", "Function": "chainskip", "Wait": "3"}, "2": {"Wait": "3"},
                           "3": {"Function": "kill", "Wait": "3"}, "4": {"Wait": "1"}})");
    ASSERT_NE(Scene("chain", {{"Clip", 60.0f}}), nullptr);
    Frame(Step);
    EXPECT_TRUE(EventData::ExEvent().ChainskipEnable);
    panel->ScreenButtonClick();
    Frame(Step);
    EXPECT_TRUE(EventData::ExEvent().Chainskiping);
    EXPECT_EQ(Left(), 2u);
    Frame(Step);
    EXPECT_EQ(Left(), 1u) << "the next wait is cut short without a tap";
    EXPECT_FALSE(EventData::ExEvent().ChainskipEnable);
    EXPECT_FALSE(EventData::ExEvent().Chainskiping);
    Frame(Step);
    EXPECT_EQ(Left(), 1u) << "a function other than chainskip ended it";
}

// ---- Slots ----

TEST_F(EventRunner, OfTwoSlotsCastingOneCitizenTheLowerPriorityIsDisabledAndOnEqualValuesTheLater)
{
    Script("cast_en", R"({"1": {"Play": "Clip", "Wait": "10"}})");
    struct Case {
        int first, second;
        bool firstKept, secondKept;
    };
    // The cases cover the first slot losing, the second losing, and a tie. With equal values the
    // slot later in the list gives way, so 3 against 3 keeps the first.
    for (const Case c : {Case{1, 2, false, true}, Case{2, 1, true, false}, Case{3, 3, true, false}}) {
        SCOPED_TRACE(std::to_string(c.first) + " " + std::to_string(c.second));
        ASSERT_NE(Scene("cast", {{"Clip", 30.0f}}, {{"Player", c.first}, {"Player", c.second}}), nullptr);
        Frame(Step);
        EXPECT_EQ(runner->getActors("Actor00") != nullptr, c.firstKept);
        EXPECT_EQ(runner->getActors("Actor01") != nullptr, c.secondKept);
        // The scene is destroyed and given a frame to go, so the next case can cast the same
        // player without a leftover scene in the way.
        engine::Destroy(&runner->GetGameObject());
        Frame(Step);
    }
}

TEST_F(EventRunner, ScriptNamesNameSlotsWithAtLeastTwoDigits)
{
    Script("names_en", R"({"1": {"Play": "Clip", "Wait": "10"}})");
    ASSERT_NE(Scene("names", {{"Clip", 30.0f}}, {{"Empty", 0}, {"Player", 0}, {"Empty", 0}, {"Empty", 0}, {"Empty", 0}}),
              nullptr);
    Frame(Step);
    // Of the five slots only slot 1 is cast. Actor1 fails for having one digit although it would
    // mean that slot, while Actor001 reaches it. Actor99 lies beyond the list, Actor00 is a slot
    // without a cast, ActorXY has no number and Acto01 lacks the full prefix.
    const std::pair<const char*, bool> cases[] = {{"Actor1", false}, {"Actor01", true}, {"Actor001", true},
                                                   {"Actor99", false}, {"Actor00", false}, {"ActorXY", false},
                                                   {"Acto01", false}};
    for (const auto& [name, cast] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(runner->getActors(name) == player, cast);
        EXPECT_EQ(runner->findViewActorObject(name) != nullptr, cast);
    }
    EXPECT_EQ(runner->GetActorHuman("Actor01"), player);
    EXPECT_EQ(runner->countActors(), 1);
    EXPECT_EQ(player->CurrentEvent(), Label::evtTest) << "the cast is marked for the event";
    // The scene is destroyed without eventEnd, so this shows that the mark is taken off the player
    // even when the event does not finish.
    engine::Destroy(&runner->GetGameObject());
    Frame(Step);
    EXPECT_EQ(player->CurrentEvent(), Label::Unknown) << "and the mark goes with the scene";
}

// ---- The end ----

class EventEnd : public EventRunner {
protected:
    // A scene of the label with four empty slots cast by hand: three citizens and the player.
    EventData* CastScene(Label label)
    {
        // A wait of 60 s under a clip of 90 s: within the test the event can't end by itself, so
        // what changes comes from the test's own call of eventEnd or analyzeEnd.
        Script("end_en", R"({"1": {"Play": "Clip", "Wait": "60"}})");
        if (!Scene("end", {{"Clip", 90.0f}}, {{"Empty", 0}, {"Empty", 0}, {"Empty", 0}, {"Empty", 0}}, label)) {
            return nullptr;
        }
        Frame(Step);
        for (const char* name : {"Ann", "Ben", "Cid"}) {
            others.push_back(testing::AddKingdomCitizen(name, 30, ProfileData::SexCode::Female));
        }
        // The citizens take slots 0 to 2 and the player slot 3. others holds the citizens in slot
        // order and leaves the player out, so loops over it test the citizens alone.
        for (size_t i = 0; i < 3; ++i) {
            EventDataTestAccess::Cast(*runner->Actor3[i], *others[i]);
        }
        EventDataTestAccess::Cast(*runner->Actor3[3], *player);
        return runner.Get();
    }
    std::vector<std::shared_ptr<HumanData>> others;
};

TEST_F(EventEnd, ADinnerMakesTheThreeCitizensFonderOfEachOtherButNotOfThePlayerAndClearsTheirTalkMarks)
{
    ASSERT_NE(CastScene(Label::Dinner), nullptr);
    // Impressions have a direction, so the table keeps i toward j and j toward i apart. The
    // diagonal is filled too but not compared.
    std::vector<std::vector<int32_t>> before(3, std::vector<int32_t>(3));
    for (size_t i = 0; i < 3; ++i) {
        for (size_t j = 0; j < 3; ++j) {
            before[i][j] = others[i]->ImpressionYou(others[j].get());
        }
        // Without a talk mark beforehand, the later check that the marks are cleared would prove
        // nothing.
        others[i]->ResetImpression(player); // marks a talk of today toward the player
    }
    const int32_t playerBefore = player->ImpressionYou(others[0].get());
    runner->eventEnd("", "");
    for (size_t i = 0; i < 3; ++i) {
        for (size_t j = 0; j < 3; ++j) {
            if (i != j) {
                EXPECT_GT(others[i]->ImpressionYou(others[j].get()), before[i][j]) << i << " toward " << j;
            }
        }
        EXPECT_EQ(others[i]->ImpressionYou(player), 0) << "nothing toward the player";
        EXPECT_FALSE(others[i]->IsAlreadyTalk(player, false)) << "talk marks cleared";
    }
    EXPECT_EQ(player->ImpressionYou(others[0].get()), playerBefore) << "the player gains nothing";
}

TEST_F(EventEnd, ACriticalEventWithoutARecordedDeadOnlySetsTheCastsHappiness)
{
    ASSERT_NE(CastScene(Label::Critical), nullptr);
    // With no recorded dead the event has nobody to take, so the cast must all live on. The
    // happiness of -127 applies to the player as well as to the citizens.
    WorldData::SaveData()->SetTomorrowDead(std::nullopt);
    runner->eventEnd("", "");
    for (const auto& man : others) {
        EXPECT_EQ(man->Happy(), -127);
        EXPECT_TRUE(man->IsLiving());
    }
    EXPECT_EQ(player->Happy(), -127);
}

TEST_F(EventEnd, AdmissionHandsOnSwapStudentWhateverItsBlocksPanel)
{
    ASSERT_NE(CastScene(Label::Admission), nullptr);
    // analyzeEnd returns true for a block that ends the event. For Admission the label decides the
    // panel, so the block's own "vote" is not handed on.
    EXPECT_TRUE(runner->analyzeEnd(EventData::Block{{Keys::Panel, "vote"}}));
    EXPECT_EQ(EventDataTestAccess::EndPanel(*runner), "swapStudent");
    EXPECT_EQ(EventDataTestAccess::EndNext(*runner), "");
}

TEST_F(EventEnd, AStalledTimelineHandsOnNothingAndClearsTheEventMusic)
{
    // The second block waits 30 s but the clip lasts 1.5 s. One second after the clip stops, at
    // about 2.5 s, the event ends through the timeline and not the script, and the 3.1 s run here
    // are enough to see it.
    Script("stall_en", R"({"1": {"Play": "Clip"}, "2": {"Speak": "a", "Wait": "30"}})");
    ASSERT_NE(Scene("stall", {{"Clip", 1.5f}}, {{"Player", 0}}, Label::MarriagePartA), nullptr);
    AreaData::eventBGM = "bgm_wedding";
    Frame(Step);
    EXPECT_TRUE(WorldData::IsBattlePause());
    Frames(3.0f);
    ASSERT_TRUE(!runner || runner->IsEnded());
    EXPECT_FALSE(AreaData::eventBGM);
    EXPECT_FALSE(WorldData::IsBattlePause()) << "a first part ending this way releases WaitBattle";
    EXPECT_FALSE(WorldData::IsEventPause());
}

TEST_F(EventEnd, EndNextAndPanelHandOnTheirValuesAndTheEventIsForgotten)
{
    ASSERT_NE(CastScene(Label::evtTest), nullptr);
    WorldData::SaveData()->AddEventList("evtTest", nullptr, nullptr);
    // A block with neither Next nor Panel does not end the event, so the runner still has its
    // state for the call below.
    EXPECT_FALSE(runner->analyzeEnd(EventData::Block{{Keys::Speak, "a"}}));
    EXPECT_TRUE(runner->analyzeEnd(EventData::Block{{Keys::Next, "StarDayPartB"}}));
    EXPECT_EQ(EventDataTestAccess::EndNext(*runner), "StarDayPartB");
    // Either an absent list or an empty one counts as forgotten.
    EXPECT_FALSE(WorldData::SaveData()->ListEvents() && !WorldData::SaveData()->ListEvents()->empty());
    EXPECT_EQ(player->CurrentEvent(), Label::Unknown);
    EXPECT_FALSE(runner->ListScript());
}

TEST_F(EventEnd, BornThenTheEndOfBornBringEachBabyOnce)
{
    std::shared_ptr<HumanData> mother = testing::AddKingdomCitizen("Mum", 25, ProfileData::SexCode::Female);
    std::shared_ptr<HumanData> father = testing::AddKingdomCitizen("Dad", 27, ProfileData::SexCode::Male);
    std::shared_ptr<FamilyData> home =
        FamilyData::CreateMarried("Mums", AreaName::unknown, mother->ManId(), father->ManId(), &Today());
    ASSERT_NE(home, nullptr);
    WorldData::ListFamilys().push_back(home);
    mother->Profile()->SetMarriage(home->FamilyId());
    father->Profile()->SetMarriage(home->FamilyId());
    std::shared_ptr<HumanData> baby = testing::AddKingdomCitizen("Bea", 0, ProfileData::SexCode::Female, home->FamilyId());
    ASSERT_TRUE(home->AddChild(baby->ManId()));
    baby->SetIsHide(true);
    // Today's birth is recorded under the mother's id, not the baby's. The baby is found through
    // the family as her hidden child, which is why the marriage, AddChild and the hiding have to
    // be in place first.
    WorldData::SaveData()->SetTodayBorn(ManID(mother->ManId()));
    ASSERT_EQ(mother->GetTodayBabys(true).size(), 1u) << "the hidden child of today's mother";

    Script("born_en", R"({"1": {"Play": "Clip", "Function": "born", "Wait": "30"}})");
    ASSERT_NE(Scene("born", {{"Clip", 60.0f}}, {{"Player", 0}}, Label::Born), nullptr);
    Frame(Step);
    EXPECT_FALSE(baby->IsHide()) << "born by the function";
    baby->SetIsHide(true); // were the end to bring it again, it would show again
    runner->eventEnd("", "");
    EXPECT_TRUE(baby->IsHide()) << "the end does not bring it a second time";
}

// ---- Every shipped script ----

TEST(ShippedEventScripts, EveryScriptLoadsAndNamesOnlyKeysAndWaits)
{
    const std::vector<std::string> scripts = engine::Resources::ListUnder("Text/Events");
    // An empty list would let the loop below pass without testing a script.
    ASSERT_FALSE(scripts.empty());
    for (const std::string& path : scripts) {
        SCOPED_TRACE(path);
        const std::optional<Json> json = engine::Resources::LoadJson(path);
        ASSERT_TRUE(json && json->is_object()) << "not a JSON object";
        for (auto block = json->begin(); block != json->end(); ++block) {
            SCOPED_TRACE("block " + block.key());
            // The round trip through a number catches more than text: "07" comes back as "7", and
            // "2x" is read as 2, so both fail.
            EXPECT_EQ(std::to_string(std::stol(block.key())), block.key()) << "a block number";
            ASSERT_TRUE(block.value().is_object());
            for (auto member = block.value().begin(); member != block.value().end(); ++member) {
                bool named = false;
                // The loader drops an unknown key silently, as "Bogus" shows above, so a misspelt
                // key in a shipped script would go unnoticed without this search.
                for (const EnumItem& item : EnumUtility::Items<Keys>()) {
                    named = named || item.name == member.key();
                }
                EXPECT_TRUE(named) << "key " << member.key();
                ASSERT_TRUE(member.value().is_string()) << "key " << member.key();
                if (member.key() == "Wait") {
                    const std::string wait = member.value().get<std::string>();
                    float seconds = 0;
                    // A wait is either a number of seconds or the name of a wait condition.
                    bool known = EngineUtility::TryParseFloat(wait, seconds);
                    for (const EnumItem& item : EnumUtility::Items<waitCond>()) {
                        known = known || item.name == wait;
                    }
                    EXPECT_TRUE(known) << "wait " << wait;
                }
                const std::string value = member.value().get<std::string>();
                if (member.key() == "Need") {
                    // Splits the value at its commas. "Actor00,Lack01" gives the parts at 0 to 6
                    // and 8 to 13, then start becomes 15 and the loop ends. Using <= lets the
                    // empty part after a trailing comma reach the check too.
                    for (size_t start = 0; start <= value.size();) {
                        const size_t comma = std::min(value.find(',', start), value.size());
                        const std::string element = value.substr(start, comma - start);
                        EventData::needCond nc{};
                        EXPECT_TRUE(element.starts_with("Actor") || element.starts_with("Lack") ||
                                    EnumExt::TryParse(element, nc))
                            << "condition " << element;
                        start = comma + 1;
                    }
                }
                EventData::EffectVal effect{};
                // Written as "not this key, or the value parses", so that other keys pass without
                // a look at their value.
                EXPECT_TRUE(member.key() != "Effect" || EnumExt::TryParse(value, effect)) << "effect " << value;
                EventData::funcCond function{};
                EXPECT_TRUE(member.key() != "Function" || EnumExt::TryParse(value, function)) << "function " << value;
            }
        }
    }
}

} // namespace
} // namespace kingdom::event_data_test
