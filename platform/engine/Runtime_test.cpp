// Frame order, lifecycle callbacks, destruction, routines, delayed calls and scene changes.
#include "platform/engine/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/GUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Time.h"

namespace engine::runtime_test {
namespace {

// One sixtieth has no exact binary form, so a sum of these steps can land slightly off a round
// time. The tests that wait for a deadline leave a margin around it, and the routine test that
// names exact frames steps by 0.25 instead.
constexpr float Frame = 1.0f / 60.0f;

// Records every callback it receives, in order, into a shared log.
class Spy : public Component {
public:
    // The log is borrowed and may be null, in which case the spy still counts its updates but
    // records nothing. A log that is given must outlive the component, because OnDisable and
    // OnDestroy write to it during tear-down.
    explicit Spy(std::vector<std::string>* log = nullptr, std::string id = "spy") : log(log), id(std::move(id)) {}
    std::string_view TypeName() const override { return "Spy"; }
    bool HandleMessage(std::string_view name, const std::any& arg) override
    {
        // The table is static, so it is built once and shared by all spies; its handler takes the
        // receiving spy as a parameter instead of capturing one. An empty argument records
        // "ping:", and a string "x" records "ping:x". The cast needs exactly std::string: an any
        // holding a const char* would throw std::bad_any_cast.
        static const MessageTable<Spy> table{
            {"ping", [](Spy& s, const std::any& a) { s.Record("ping:" + (a.has_value() ? std::any_cast<std::string>(a) : "")); }},
        };
        // A name the table does not know goes on to the base class, whose answer becomes the
        // result. That is how an unknown name can still be reported as unhandled to the sender.
        return table.Dispatch(*this, name, arg) || Component::HandleMessage(name, arg);
    }
    void Record(const std::string& what)
    {
        if (log) {
            log->push_back(id + "." + what);
        }
    }
    // Counted apart from the log, so that a spy made without a log can still be checked.
    int updates = 0;

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override
    {
        ++updates;
        Record("Update");
    }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool p) override { Record(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Record("Quit"); }

private:
    std::vector<std::string>* log;
    std::string id;
};

class RuntimeTest : public ::testing::Test {
protected:
    // Scene registrations are static and would otherwise carry over from one test to the next in
    // the same process. Both names are removed after each test of the fixture, whether or not it
    // registered them, and also when a fatal assertion ended the test early. The runtime member is
    // still alive at this point.
    void TearDown() override
    {
        Runtime::UnregisterScene("Next");
        Runtime::UnregisterScene("Other");
    }
    std::vector<std::string> log; // outlives the runtime, whose tear-down still records
    Runtime runtime;
};

// Awake and OnEnable run inside AddComponent, before any frame. Start waits for the first step,
// where it precedes Update, and the second step shows that it does not run again.
TEST_F(RuntimeTest, CallbacksRunInLifecycleOrder)
{
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Spy>(&log);
    EXPECT_EQ(log, (std::vector<std::string>{"spy.Awake", "spy.OnEnable"}));
    log.clear();
    runtime.Step(Frame);
    EXPECT_EQ(log, (std::vector<std::string>{"spy.Start", "spy.Update", "spy.LateUpdate"}));
    log.clear();
    runtime.Step(Frame);
    EXPECT_EQ(log, (std::vector<std::string>{"spy.Update", "spy.LateUpdate"}));
}

TEST_F(RuntimeTest, UpdatesFollowCreationOrderAndNewcomersWaitForNextFrame)
{
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    // The components are attached in the opposite order to their objects: b was created after a,
    // yet its spy comes first. The expected order therefore follows the components' creation, not
    // the objects' creation or their place in the scene.
    b->AddComponent<Spy>(&log, "first");
    a->AddComponent<Spy>(&log, "second");
    log.clear();
    runtime.Step(Frame);
    std::vector<std::string> updates;
    for (auto& e : log) {
        if (e.ends_with(".Update")) {
            updates.push_back(e);
        }
    }
    EXPECT_EQ(updates, (std::vector<std::string>{"first.Update", "second.Update"}));
}

TEST_F(RuntimeTest, StartRunsJustBeforeTheFirstUpdateEvenWhenEnabledLater)
{
    GameObject* o = GameObject::Create("o");
    Spy* spy = o->AddComponent<Spy>(&log);
    // Awake and OnEnable have already run by now, but Start has not. Disabling here leaves the
    // component unstarted through two whole frames, which shows that Start is tied to the first
    // frame in which the component is enabled and not to the first frame after creation.
    spy->SetEnabled(false);
    runtime.Step(Frame);
    runtime.Step(Frame);
    EXPECT_EQ(spy->updates, 0);
    log.clear();
    // OnEnable runs inside this call, before the step; Start, Update and LateUpdate then follow
    // within that one step.
    spy->SetEnabled(true);
    runtime.Step(Frame);
    EXPECT_EQ(log, (std::vector<std::string>{"spy.OnEnable", "spy.Start", "spy.Update", "spy.LateUpdate"}));
}

// A component added under an inactive parent gets no callback at all, not even Awake, until the
// parent is activated. Awake and OnEnable then run inside SetActive, without waiting for a step.
TEST_F(RuntimeTest, InactiveObjectsAwakeOnFirstActivation)
{
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Spy>(&log);
    runtime.Step(Frame);
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"spy.Awake", "spy.OnEnable"}));
    log.clear();
    parent->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"spy.OnDisable"}));
    // Switching the parent off changes what the child is in the hierarchy but leaves the child's
    // own flag set. That flag is what lets the child come back when the parent is activated again.
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
}

TEST_F(RuntimeTest, DestroyedObjectIsGoneAtTheEndOfTheFrameAndItsRefReadsNull)
{
    GameObject* o = GameObject::Create("doomed");
    GameObject* child = GameObject::Create("child", o);
    // The spy sits on the child, so its tear-down entries show that destroying the parent takes
    // the children and their components along.
    Spy* spy = child->AddComponent<Spy>(&log);
    Ref<GameObject> ref(o);
    Ref<Spy> spyRef(spy);
    runtime.Step(Frame);
    log.clear();

    Destroy(o);
    EXPECT_TRUE(ref); // still there until the frame ends
    EXPECT_TRUE(ref->IsDestroyRequested());
    runtime.Step(Frame);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(spyRef);
    // A handle to a destroyed object reads null but still counts as assigned, which tells it apart
    // from a handle that was never set.
    EXPECT_TRUE(spyRef.IsAssigned());
    // The rest of the frame still runs for it; the tear-down comes at its end.
    EXPECT_EQ(log, (std::vector<std::string>{"spy.Update", "spy.LateUpdate", "spy.OnDisable", "spy.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("doomed"), nullptr);
    EXPECT_EQ(runtime.ActiveScene().RootCount(), 0u);
}

// Half a second is 30 frames. After 29 steps about 0.483 s have passed and the object must still
// exist; two more steps reach about 0.517 s, so a rounding error in the summed time cannot decide
// the result.
TEST_F(RuntimeTest, DestroyAfterDelayWaitsForScaledTime)
{
    GameObject* o = GameObject::Create("later");
    Ref<GameObject> ref(o);
    Destroy(o, 0.5f);
    for (int i = 0; i < 29; ++i) {
        runtime.Step(Frame);
    }
    EXPECT_TRUE(ref);
    runtime.Step(Frame);
    runtime.Step(Frame);
    EXPECT_FALSE(ref);
}

TEST_F(RuntimeTest, DestroyingOneComponentKeepsTheObject)
{
    GameObject* o = GameObject::Create("o");
    Spy* spy = o->AddComponent<Spy>(&log);
    Destroy(spy);
    // The lookup skips the component as soon as its destruction is requested, although it stays
    // attached until the frame ends. After the step the raw pointer dangles, so the test asks the
    // object and no longer touches the spy.
    EXPECT_EQ(o->GetComponent<Spy>(), nullptr); // hidden from lookups at once
    runtime.Step(Frame);
    EXPECT_TRUE(o->AllComponents().empty());
    EXPECT_NE(GameObject::Find("o"), nullptr);
}

// No step runs here: the pause, resume and quit callbacks arrive inside the calls themselves, and
// they reach a component whose Start has not run yet.
TEST_F(RuntimeTest, ApplicationPauseAndQuitReachEveryComponent)
{
    GameObject::Create("o")->AddComponent<Spy>(&log);
    log.clear();
    runtime.SetApplicationPause(true);
    runtime.SetApplicationPause(false);
    runtime.Quit();
    EXPECT_EQ(log, (std::vector<std::string>{"spy.Pause", "spy.Resume", "spy.Quit"}));
}

// ---- routines ----

class Walker : public Component {
public:
    std::vector<std::string> trace;
    Routine Walk()
    {
        trace.push_back("begin");
        co_await NextFrame{};
        trace.push_back("frame " + std::to_string(Time::FrameCount()));
        co_await WaitFrames{3};
        trace.push_back("frame " + std::to_string(Time::FrameCount()));
        co_await WaitSeconds{0.5f};
        trace.push_back("frame " + std::to_string(Time::FrameCount()));
        // Awaiting another routine runs it at once up to its first wait, so "inner" is recorded in
        // the same frame as the line before. When the inner routine ends, the outer one goes on in
        // that same frame, without a further frame of delay.
        co_await Inner();
        trace.push_back("after inner " + std::to_string(Time::FrameCount()));
    }
    Routine Inner()
    {
        trace.push_back("inner");
        co_await NextFrame{};
        trace.push_back("inner done " + std::to_string(Time::FrameCount()));
    }
    // This routine has no end of its own and lives until it is stopped or its owner is disabled or
    // destroyed. The wait inside the loop is what hands control back; without it StartCoroutine
    // would not return.
    Routine Forever()
    {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    int ticks = 0;
};

TEST_F(RuntimeTest, RoutineWaitsResumeInTheRightFrames)
{
    Walker* w = GameObject::Create("w")->AddComponent<Walker>();
    w->StartCoroutine(w->Walk());
    // StartCoroutine runs the body up to its first wait before it returns, so "begin" is there
    // before any step.
    EXPECT_EQ(w->trace, (std::vector<std::string>{"begin"}));
    for (int i = 0; i < 20; ++i) {
        runtime.Step(0.25f); // exact in binary, so the half second ends on frame 6
    }
    // NextFrame resumes in frame 1, and three frames later it is frame 4. Half a second at 0.25 s
    // a step takes two more frames, to frame 6, where Inner starts; its own NextFrame ends in
    // frame 7. The remaining steps add nothing.
    EXPECT_EQ(w->trace, (std::vector<std::string>{"begin", "frame 1", "frame 4", "frame 6", "inner",
                                                  "inner done 7", "after inner 7"}));
}

TEST_F(RuntimeTest, RoutineStopsWithItsOwner)
{
    GameObject* o = GameObject::Create("w");
    Walker* w = o->AddComponent<Walker>();
    w->StartCoroutine(w->Forever());
    runtime.Step(Frame);
    // One tick comes from StartCoroutine itself and one from the step.
    EXPECT_EQ(w->ticks, 2);
    w->SetEnabled(false);
    runtime.Step(Frame);
    w->SetEnabled(true);
    runtime.Step(Frame);
    EXPECT_EQ(w->ticks, 2); // disabling stopped it for good

    RoutineId id = w->StartCoroutine(w->Forever());
    runtime.Step(Frame);
    // A newly started routine ticks once at the start and once in the step, taking the count from
    // 2 to 4.
    EXPECT_EQ(w->ticks, 4);
    w->StopCoroutine(id);
    runtime.Step(Frame);
    EXPECT_EQ(w->ticks, 4);

    // The routine is still waiting when its owner goes. The second step runs after the tear-down,
    // so it would show a routine being resumed on a destroyed component. The pointer w must not be
    // used from there on.
    w->StartCoroutine(w->Forever());
    Destroy(o);
    runtime.Step(Frame);
    runtime.Step(Frame);
    EXPECT_EQ(Runtime::Current()->ActiveScene().RootCount(), 0u);
}

TEST_F(RuntimeTest, WaitSecondsFollowsTheTimeScale)
{
    Walker* w = GameObject::Create("w")->AddComponent<Walker>();
    bool done = false;
    struct Local {
        // The flag is a parameter, so the reference is kept in the coroutine's own frame. The
        // captures of a lambda coroutine would stay in the lambda object, which would then have to
        // outlive the wait. The referenced bool must still outlive the routine.
        static Routine Wait(bool& flag)
        {
            co_await WaitSeconds{1.0f};
            flag = true;
        }
    };
    Time::SetTimeScale(0.5f);
    w->StartCoroutine(Local::Wait(done));
    // At half speed 60 frames give 0.5 s of scaled time, so the one-second wait is still open. The
    // 61 frames after that bring the total to 121, or about 1.008 s, one frame past the deadline.
    for (int i = 0; i < 60; ++i) {
        runtime.Step(Frame);
    }
    EXPECT_FALSE(done);
    for (int i = 0; i < 61; ++i) {
        runtime.Step(Frame);
    }
    EXPECT_TRUE(done);
}

TEST_F(RuntimeTest, DelayedCallsFireOnceOrRepeatUntilCancelled)
{
    GameObject* o = GameObject::Create("o");
    Spy* spy = o->AddComponent<Spy>(&log);
    int once = 0, repeated = 0;
    spy->Invoke([&] { ++once; }, 0.1f);
    spy->InvokeRepeating([&] { ++repeated; }, 0.0f, 0.25f);
    // A call by name goes through the message handlers with no argument, hence the entry
    // "spy.ping:" with nothing after the colon.
    spy->Invoke("ping", 0.05f);
    // Fifty frames are about 0.83 s: past the repeat at 0.75 s and short of the one at 1 s, so the
    // expected count does not hang on rounding.
    for (int i = 0; i < 50; ++i) {
        runtime.Step(Frame);
    }
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 4); // at 0, 0.25, 0.5 and 0.75 s
    EXPECT_NE(std::find(log.begin(), log.end(), "spy.ping:"), log.end());
    spy->CancelInvoke();
    EXPECT_FALSE(spy->IsInvoking());
    // These 60 frames carry the time to about 1.83 s, past the repeats that would have come at 1,
    // 1.25, 1.5 and 1.75 s. A call that survived the cancelling would show up in the count.
    for (int i = 0; i < 60; ++i) {
        runtime.Step(Frame);
    }
    EXPECT_EQ(repeated, 4);
}

// ---- scenes, hierarchy, searches, messages ----

TEST_F(RuntimeTest, PersistentObjectsSurviveASceneChange)
{
    Runtime::RegisterScene("Next", [](Scene&) { GameObject::Create("fresh"); });
    GameObject* keep = GameObject::Create("keep");
    keep->AddComponent<Spy>(&log, "keep");
    keep->DontDestroyOnLoad();
    GameObject::Create("drop")->AddComponent<Spy>(&log, "drop");
    log.clear();

    runtime.LoadScene("Next");
    EXPECT_NE(GameObject::Find("drop"), nullptr); // the change waits for the frame's end
    runtime.Step(Frame);
    EXPECT_EQ(runtime.ActiveScene().Name(), "Next");
    EXPECT_EQ(GameObject::Find("drop"), nullptr);
    EXPECT_NE(GameObject::Find("keep"), nullptr);
    EXPECT_NE(GameObject::Find("fresh"), nullptr);
    // The log shows that the dropped object went through a proper tear-down with its callbacks,
    // while the kept one received no OnDestroy.
    EXPECT_NE(std::find(log.begin(), log.end(), "drop.OnDestroy"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "keep.OnDestroy"), log.end());
}

TEST_F(RuntimeTest, LoadingAnUnknownSceneKeepsTheCurrentOne)
{
    GameObject::Create("stay");
    EXPECT_FALSE(runtime.LoadSceneNow("NoSuchScene"));
    EXPECT_NE(GameObject::Find("stay"), nullptr);
}

TEST_F(RuntimeTest, AsyncLoadWaitsAtNinetyPercentUntilActivationIsAllowed)
{
    Runtime::RegisterScene("Next", [](Scene&) { GameObject::Create("fresh"); });
    GameObject::Create("old");
    auto op = runtime.LoadSceneAsync("Next");
    ASSERT_NE(op, nullptr);
    // The hold is set before the first step, since a load that is allowed to activate could
    // replace the scene in a coming frame. Progress then stops at 0.9, and the old scene, with its
    // objects, stays active for as long as the hold lasts.
    op->SetAllowSceneActivation(false);
    EXPECT_EQ(op->Progress(), 0.0f);

    runtime.Step(Frame);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    for (int i = 0; i < 5; ++i) {
        runtime.Step(Frame);
    }
    // Held: the old scene stays on screen.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_NE(GameObject::Find("old"), nullptr);
    EXPECT_EQ(runtime.PendingAsyncLoads(), 1u);

    op->SetAllowSceneActivation(true);
    EXPECT_EQ(GameObject::Find("fresh"), nullptr); // activation waits for the frame's end
    runtime.Step(Frame);
    // The operation is shared, so the caller's handle can still be read after the runtime has
    // dropped the finished load from its queue.
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(runtime.ActiveScene().Name(), "Next");
    EXPECT_EQ(GameObject::Find("old"), nullptr);
    EXPECT_NE(GameObject::Find("fresh"), nullptr);
    EXPECT_EQ(runtime.PendingAsyncLoads(), 0u);
}

TEST_F(RuntimeTest, AsyncLoadsActivateInRequestOrderAndUnknownScenesGiveNull)
{
    Runtime::RegisterScene("Next", [](Scene&) { GameObject::Create("next"); });
    Runtime::RegisterScene("Other", [](Scene&) { GameObject::Create("other"); });
    EXPECT_EQ(runtime.LoadSceneAsync("NoSuchScene"), nullptr);

    auto first = runtime.LoadSceneAsync("Next");
    auto second = runtime.LoadSceneAsync("Other");
    // Only the first load is held. The loads form a queue, so the second makes no progress behind
    // it although nothing holds the second itself.
    first->SetAllowSceneActivation(false);
    runtime.Step(Frame);
    runtime.Step(Frame);
    // The second is free to go but waits behind the held first one.
    EXPECT_FALSE(second->IsDone());
    EXPECT_EQ(second->Progress(), 0.0f);
    first->SetAllowSceneActivation(true);
    // One step activates the first load and leaves the second for the next, so "Next" is the
    // active scene for a whole frame before "Other" replaces it.
    runtime.Step(Frame);
    EXPECT_TRUE(first->IsDone());
    EXPECT_EQ(runtime.ActiveScene().Name(), "Next");
    runtime.Step(Frame);
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(runtime.ActiveScene().Name(), "Other");
    EXPECT_NE(GameObject::Find("other"), nullptr);
}

TEST_F(RuntimeTest, AdditiveLoadsJoinTheActiveSceneAtTheFrameEndEvenAfterAChange)
{
    Runtime::RegisterScene("Next", [](Scene&) { GameObject::Create("next"); });
    Runtime::RegisterScene("Other", [](Scene&) { GameObject::Create("extra")->AddComponent<Spy>(nullptr); });
    EXPECT_FALSE(runtime.LoadSceneAdditive("NoSuchScene"));
    // The additive load is requested before the scene change but is built after it. In the order
    // of the requests, "extra" would join the old scene and be destroyed along with it.
    ASSERT_TRUE(runtime.LoadSceneAdditive("Other"));
    runtime.LoadScene("Next");
    EXPECT_EQ(GameObject::Find("extra"), nullptr);
    runtime.Step(Frame);
    EXPECT_EQ(runtime.ActiveScene().Name(), "Next");
    EXPECT_NE(GameObject::Find("next"), nullptr);
    GameObject* extra = GameObject::Find("extra");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->GetScene(), &runtime.ActiveScene());
    runtime.Step(Frame);
    // The object was made at the end of the previous frame, after the updates, so this second step
    // gives it its first update.
    EXPECT_EQ(extra->GetComponent<Spy>()->updates, 1);
}

// Draws one marker a frame while active and enabled.
class OverlaySpy : public Component {
public:
    explicit OverlaySpy(int* drawn) : drawn(drawn) {}
    std::string_view TypeName() const override { return "OverlaySpy"; }

protected:
    void Awake() override
    {
        // Registering in Awake adds the drawer once in the component's life; in OnEnable, each
        // reactivation would add another. Capturing this is sound because the runtime ties the
        // drawer to its owner. The texture is a member, so it is still there when the recorded
        // draws are read after the pass.
        Runtime::Current()->AddOverlayDrawer(*this, [this] {
            ++*drawn;
            GUI::SetColor(Color(0, 0, 0, 0.5f));
            GUI::DrawTexture(Rect{1, 2, 3, 4}, &texture);
        });
    }

private:
    int* drawn;
    Texture2D texture{2, 2};
};

TEST_F(RuntimeTest, OverlayPassRunsOncePerFrameForActiveOwnersOnly)
{
    int drawn = 0;
    GameObject* o = GameObject::Create("overlay");
    o->AddComponent<OverlaySpy>(&drawn);
    runtime.Step(Frame);
    EXPECT_EQ(drawn, 1);
    ASSERT_EQ(GUI::Drawn().size(), 1u);
    EXPECT_EQ(GUI::Drawn()[0].rect, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(GUI::Drawn()[0].color, Color(0, 0, 0, 0.5f));

    o->SetActive(false);
    runtime.Step(Frame);
    EXPECT_EQ(drawn, 1);
    EXPECT_TRUE(GUI::Drawn().empty()); // each pass starts empty

    o->SetActive(true);
    Destroy(o);
    runtime.Step(Frame); // still drawn in the frame of the request, gone at its end
    // One draw in the first frame, none while inactive, one more after reactivation. A drawer
    // registered a second time on reactivation would make this 3.
    EXPECT_EQ(drawn, 2);
    runtime.Step(Frame);
    EXPECT_EQ(drawn, 2);
    EXPECT_TRUE(GUI::Drawn().empty());
    // Outside the pass nothing is taken.
    Texture2D loose(1, 1);
    GUI::DrawTexture(Rect{}, &loose);
    EXPECT_TRUE(GUI::Drawn().empty());
}

// The tree is Root with A and the inactive Hidden below it, B under A, and Inner under Hidden. A
// leading slash ties the path to a root object, so "/A/B" finds nothing, while "A/B" may begin at
// any depth. Inner is active itself but is skipped because its parent is not.
TEST_F(RuntimeTest, FindsByNamePathAndTagSkippingInactiveObjects)
{
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root);
    GameObject* b = GameObject::Create("B", a);
    b->SetTag("Player");
    GameObject* hidden = GameObject::Create("Hidden", root);
    hidden->SetActive(false);
    GameObject::Create("Inner", hidden);

    EXPECT_EQ(GameObject::Find("B"), b);
    EXPECT_EQ(GameObject::Find("Root/A/B"), b);
    EXPECT_EQ(GameObject::Find("/Root/A/B"), b);
    EXPECT_EQ(GameObject::Find("/A/B"), nullptr);
    EXPECT_EQ(GameObject::Find("A/B"), b);
    EXPECT_EQ(GameObject::Find("Inner"), nullptr);
    EXPECT_NE(root->FindChild("Hidden/Inner"), nullptr); // child lookup sees inactive ones
    EXPECT_EQ(root->FindChildByName("B"), b);
    EXPECT_EQ(GameObject::FindWithTag("Player"), b);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Untagged").size(), 2u); // Root and A; Hidden is inactive
}

TEST_F(RuntimeTest, ReparentingKeepsTheWorldPlacement)
{
    GameObject* p = GameObject::Create("p");
    p->GetTransform().SetPosition({10, 0, 0});
    p->GetTransform().SetEulerAngles({0, 90, 0});
    GameObject* c = GameObject::Create("c");
    c->GetTransform().SetPosition({10, 0, 5});
    // The parent stands at x = 10, turned 90 degrees about y, and the child lies 5 along world z
    // from it. Keeping the world position means undoing that turn in the local one: the offset (0,
    // 0, 5) becomes (-5, 0, 0).
    c->SetParent(p);
    Vector3 world = c->GetTransform().Position();
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.z, 5, 1e-4);
    Vector3 local = c->GetTransform().LocalPosition();
    EXPECT_NEAR(local.x, -5, 1e-4); // turned a quarter: world +z is local -x
    EXPECT_NEAR(local.z, 0, 1e-4);
    c->SetParent(nullptr);
    EXPECT_EQ(c->Parent(), nullptr);
    // Without a parent the child is a root of the scene again, next to p.
    EXPECT_EQ(runtime.ActiveScene().RootCount(), 2u);
}

TEST_F(RuntimeTest, SendMessageReachesNamedHandlersAndReportsUnknownNames)
{
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Spy>(&log);
    log.clear();
    EXPECT_TRUE(o->SendMessage("ping", std::string("x")));
    EXPECT_FALSE(o->SendMessage("noSuchHandler"));
    EXPECT_EQ(log, (std::vector<std::string>{"spy.ping:x"}));
}

// Overrides Update only, where the class below it cannot see it; its subclass inherits it.
class Strider : public Component {
public:
    explicit Strider(std::vector<std::string>* log, std::string id) : log(log), id(std::move(id)) {}

protected:
    // The override is protected, so code outside the class cannot name it to find out whether it
    // exists. The phase check has to count such a callback as present, or the class would silently
    // get no updates.
    void Update() override { log->push_back(id + ".Update"); }

private:
    std::vector<std::string>* log;
    std::string id;
};
// Declares no Update of its own, so its updates arrive only if inherited overrides are counted
// too.
class Runner final : public Strider {
public:
    using Strider::Strider;
};
// Overrides LateUpdate in its public part.
class Closer final : public Component {
public:
    explicit Closer(std::vector<std::string>* log) : log(log) {}
    void LateUpdate() override { log->push_back("closer.LateUpdate"); }

private:
    std::vector<std::string>* log;
};
class Still final : public Component {};

TEST_F(RuntimeTest, EachFrameCallbackReachesTheClassesThatHaveItInCreationOrder)
{
    // The mask limits the comparison to the three per-frame callbacks, so other bits that PhasesOf
    // may report do not matter here.
    constexpr int frame = Component::FixedUpdatePhase | Component::UpdatePhase | Component::LateUpdatePhase;
    EXPECT_EQ(Component::PhasesOf<Still>() & frame, 0) << "nothing to call each frame";
    EXPECT_EQ(Component::PhasesOf<Closer>() & frame, Component::LateUpdatePhase);
    EXPECT_NE(Component::PhasesOf<Runner>() & Component::UpdatePhase, 0) << "an override it cannot see counts";
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Runner>(&log, "runner");
    Still* still = o->AddComponent<Still>();
    o->AddComponent<Closer>(&log);
    o->AddComponent<Spy>(&log);
    o->AddComponent<Strider>(&log, "strider");
    log.clear();
    runtime.Step(Frame);
    // The passes run one after another over all components, not component by component: the start
    // comes before any update, and all updates before any late update. Within a pass the order is
    // that of attachment, so strider updates after spy although it shares its Update with runner.
    EXPECT_EQ(log, (std::vector<std::string>{"spy.Start", "runner.Update", "spy.Update", "strider.Update",
                                             "closer.LateUpdate", "spy.LateUpdate"}));
    // One destroyed between the others leaves their order.
    Destroy(still);
    log.clear();
    runtime.Step(Frame);
    EXPECT_EQ(log, (std::vector<std::string>{"runner.Update", "spy.Update", "strider.Update", "closer.LateUpdate",
                                             "spy.LateUpdate"}));
}

TEST_F(RuntimeTest, ReceivesAsksTheHandlerTablesWithoutRunningAHandler)
{
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Spy>(&log);
    log.clear();
    EXPECT_TRUE(o->Receives("ping"));
    EXPECT_FALSE(o->Receives("noSuchHandler"));
    EXPECT_TRUE(log.empty()) << "a question runs no handler";
}

// This test stands outside the fixture, whose own runtime would live through the whole body, while
// here Current() must turn null between runs. The log and the handle are declared outside the
// inner block so that they can be read after the runtime is gone.
TEST(RuntimeLifetime, ShuttingDownDestroysEverythingAndAllowsANewRuntime)
{
    std::vector<std::string> log;
    for (int run = 0; run < 3; ++run) {
        Ref<GameObject> ref;
        {
            Runtime rt;
            EXPECT_EQ(Runtime::Current(), &rt);
            GameObject* o = GameObject::Create("o");
            o->AddComponent<Spy>(&log);
            o->DontDestroyOnLoad();
            ref = o;
            rt.Step(Frame);
            // The frame count is read through a static call, yet it is 1 in all three runs, so a
            // new runtime starts it afresh.
            EXPECT_EQ(Time::FrameCount(), 1);
        }
        EXPECT_FALSE(ref);
        EXPECT_EQ(Runtime::Current(), nullptr);
        // The object was kept across scene changes, but the end of the runtime destroys it as
        // well, with its callbacks.
        EXPECT_EQ(log.back(), "spy.OnDestroy");
    }
}

} // namespace
} // namespace engine::runtime_test
