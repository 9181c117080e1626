// The frame loop and the lifecycle of scene objects and components.
#include "platform/engine/Runtime.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Hierarchy.h"
#include "platform/engine/Input.h"
#include "platform/engine/PhysicsWorld.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ScreenCapture.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {
// Runs the engine frame by frame and takes objects and components through waking, starting,
// enabling, disabling and destruction. Step fixes the order: Start, fixed update with physics,
// update, delayed calls, routines, late update, drawing, then destruction and scene loads at the
// end. Callbacks may attach, stop or destroy things while a list is being walked, so the lists
// hold references that turn null, removals are mostly marked first and swept later, and loops stop
// at a count taken beforehand. Scene building goes through batches, which hold back waking until
// the whole scene stands.
Runtime* current = nullptr;

// A function-local static is built on first use, so scenes can be registered before a runtime
// exists, even from static initializers. The builders are shared by successive runtimes.
std::map<std::string, Runtime::SceneBuilder>& SceneBuilders()
{
    static std::map<std::string, Runtime::SceneBuilder> builders;
    return builders;
}

constexpr int MaxDestroyPasses = 64;
// The progress at which a scene load waits for its activation.
constexpr float LoadedProgress = 0.9f;
} // namespace

Runtime::Runtime()
{
    if (current) {
        Debug::LogError("a second engine runtime was created while one exists");
    }
    // The newest runtime takes over even after the error above; the destructor therefore clears
    // the pointer only if it still refers to itself.
    current = this;
    HierarchyChanged();
    Time::Reset();
    Screen::Reset();
    QualitySettings::Reset();
    GUI::Reset();
    ScreenCapture::Reset();
    physics = std::make_unique<PhysicsWorld>();
    activeScene = std::make_unique<Scene>("");
    persistentScene = std::make_unique<Scene>("DontDestroyOnLoad");
}

Runtime::~Runtime()
{
    // Tear every object down with its callbacks while the runtime still answers.
    for (Scene* scene : {activeScene.get(), persistentScene.get()}) {
        // The roots are read anew each time round, because OnDestroy callbacks can add or remove
        // roots while the scene empties.
        while (!scene->roots.empty()) {
            DestroyNow(*scene->roots.back());
        }
    }
    routines.clear();
    invokes.clear();
    asyncLoads.clear();
    additiveLoads.clear();
    overlayDrawers.clear();
    GUI::Reset();
    HierarchyChanged();
    if (current == this) {
        current = nullptr;
    }
}

Runtime* Runtime::Current() { return current; }

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) { SceneBuilders()[name] = std::move(builder); }

void Runtime::UnregisterScene(const std::string& name) { SceneBuilders().erase(name); }

// Asks only whether the name is known somewhere. SceneLoadable goes further and prepares the
// scene's description, so it can be false for a scene that exists but is refused.
bool Runtime::SceneExists(const std::string& name)
{
    return SceneBuilders().count(name) != 0 || SceneLoader::BundleSceneExists(name) ||
           SceneLoader::SceneResourceExists(name);
}

bool Runtime::SceneLoadable(const std::string& name) { return FindScene(name) != nullptr; }

void Runtime::AddSceneLoadedListener(std::function<void(Scene&)> listener)
{
    sceneLoadedListeners.push_back(std::move(listener));
}

// ---- frame ---------------------------------------------------------------------------------

void Runtime::Step(float deltaSeconds)
{
    Time::Advance(deltaSeconds);
    DeviceClock::FrameStep(deltaSeconds);
    Input::BeginFrame();
    // Components attached during the frame wait for the next one.
    const size_t unstartedCount = unstarted.size();
    // Counts are taken before the first callback. Callbacks may append to these lists and move
    // their storage, which is why the loops below use indices instead of iterators.
    const size_t fixedCount = fixedUpdaters.size();
    const size_t updateCount = updaters.size();
    const size_t lateCount = lateUpdaters.size();
    const auto runPhase = [](std::vector<Ref<Component>>& list, size_t count, void (Component::*callback)()) {
        for (size_t i = 0; i < count && i < list.size(); ++i) {
            Component* c = list[i].Get();
            // The started flag keeps out a component that became active after this frame's Start
            // pass; its first update has to wait until Start has run.
            if (c && c->started && !c->IsDestroyRequested() && c->IsActiveAndEnabled()) {
                (c->*callback)();
            }
        }
    };

    // Start runs once, just before a component's first update.
    for (size_t i = 0; i < unstartedCount && i < unstarted.size(); ++i) {
        Component* c = unstarted[i].Get();
        // A component that is inactive or disabled here stays in the list, so its Start comes in
        // the first frame whose Start pass finds it active.
        if (c && !c->started && !c->IsDestroyRequested() && c->IsActiveAndEnabled()) {
            c->started = true;
            c->Start();
        }
    }
    runPhase(fixedUpdaters, fixedCount, &Component::FixedUpdate);
    // Physics moves once per frame, after the fixed updates and before the updates, so Update sees
    // this frame's physics result.
    physics->Step();
    runPhase(updaters, updateCount, &Component::Update);

    // Delayed calls whose time has come; calls added now wait for a later frame.
    const size_t invokeCount = invokes.size();
    for (size_t i = 0; i < invokeCount && i < invokes.size(); ++i) {
        InvokeEntry& e = invokes[i];
        // Only destruction or cancelling ends a delayed call; unlike a routine, it still runs
        // while its owner is disabled.
        if (e.cancelled || !e.owner || e.owner->IsDestroyRequested()) {
            e.cancelled = true;
            continue;
        }
        if (Time::GetTime() < e.at) {
            continue;
        }
        // Copied because the call may add further invokes, which can move the vector's storage and
        // leave e dangling. For the same reason e is updated before the call and not touched after
        // it.
        std::function<void()> call = e.call;
        if (e.rate > 0.0f) {
            // The next time is counted from the planned time, not from now. With at = 1.0 and rate
            // = 0.5, a call that runs at 1.2 is next due at 1.5. At most one call per entry runs
            // in a frame, so a long frame is caught up over the following ones.
            e.at += e.rate;
        } else {
            e.cancelled = true;
        }
        call();
    }
    std::erase_if(invokes, [](const InvokeEntry& e) { return e.cancelled; });

    // Routines, except those started in this frame (they ran up to their first wait already).
    steppingRoutines = true;
    const size_t routineCount = routines.size();
    for (size_t i = 0; i < routineCount && i < routines.size(); ++i) {
        // Entries live on the heap, so this reference survives when the body starts another
        // routine and the vector grows. The stepping flag keeps sweeps from removing entries
        // meanwhile.
        RoutineEntry& e = *routines[i];
        if (e.stopped || e.startFrame == Time::FrameCount()) {
            continue;
        }
        Component* owner = e.owner.Get();
        if (!owner || owner->IsDestroyRequested() || !owner->IsActiveAndEnabled()) {
            // An inactive owner ends its routine for good; enabling the owner again does not
            // continue it.
            e.stopped = true;
            continue;
        }
        if (!e.routine->Step()) {
            e.stopped = true;
        }
    }
    steppingRoutines = false;
    SweepRoutines();

    runPhase(lateUpdaters, lateCount, &Component::LateUpdate);
    Camera::RenderAll();
    RunOverlayPass();

    // Destructions whose delay ran out join this frame's.
    for (auto& d : delayedDestroys) {
        if (d.target && Time::GetTime() >= d.at) {
            RequestDestroy(*d.target, 0.0f);
            // Dropping the reference marks the entry as handled, so the erase below removes it
            // together with entries whose object is already gone.
            d.target.Reset();
        }
    }
    std::erase_if(delayedDestroys, [](const DelayedDestroy& d) { return !d.target; });
    FlushDestroys();

    StepAsyncLoads();
    if (!pendingScene.empty()) {
        // Moved out and cleared first, so that a LoadScene made by the new scene's own callbacks
        // is kept for the next frame. Several requests in one frame leave only the last name.
        std::string name = std::move(pendingScene);
        pendingScene.clear();
        LoadSceneNow(name);
    }
    if (!additiveLoads.empty()) {
        // Runs after the scene switch, so builders add to the new active scene. Additive loads
        // requested during this building wait for the next frame.
        auto loads = std::move(additiveLoads);
        additiveLoads.clear();
        for (const auto& load : loads) {
            BuildFromSource(*load.second);
        }
    }
    std::erase_if(unstarted, [](const Ref<Component>& r) { return !r || r->started; });
    // Dead references are removed only here, after the phases: erasing during a phase would shift
    // the indices and skip components.
    if (componentsDestroyed) {
        componentsDestroyed = false;
        for (auto* list : {&liveComponents, &fixedUpdaters, &updaters, &lateUpdaters}) {
            std::erase_if(*list, [](const Ref<Component>& r) { return !r; });
        }
    }
}

// Counts live references, because dead ones stay in the list until the end of the frame. Inactive
// components are included.
size_t Runtime::UpdaterCount() const
{
    const auto live = [](const Ref<Component>& r) { return r.Get() != nullptr; };
    return static_cast<size_t>(std::count_if(updaters.begin(), updaters.end(), live));
}

// ---- scenes --------------------------------------------------------------------------------

void Runtime::LoadScene(const std::string& name) { pendingScene = name; }

// Looks for a registered builder first, then a bundle scene, then a scene resource. A bundle scene
// that is found but refused gives null without trying the resource. The builder is copied, so
// unregistering it later does not affect a load already waiting.
std::shared_ptr<Runtime::SceneSource> Runtime::FindScene(const std::string& name)
{
    auto source = std::make_shared<SceneSource>();
    if (auto it = SceneBuilders().find(name); it != SceneBuilders().end()) {
        source->builder = it->second;
        return source;
    }
    // The bundle's description is read when the load starts: the load keeps what it read after the
    // bundle is unloaded.
    if (auto bundled = SceneLoader::LoadBundleScene(name)) {
        source->prepared = SceneLoader::PrepareScene(*bundled, "the bundle scene '" + name + "'");
        return source->prepared ? source : nullptr;
    }
    if (!SceneLoader::SceneResourceExists(name)) {
        return nullptr;
    }
    if (auto data = SceneLoader::LoadSceneResource(name)) {
        source->prepared = SceneLoader::PrepareScene(*data, "Scenes/" + name);
    }
    return source->prepared ? source : nullptr;
}

bool Runtime::LoadSceneNow(const std::string& name)
{
    std::shared_ptr<SceneSource> source = FindScene(name);
    // The source is resolved before anything is torn down, so a failed load leaves the current
    // scene running.
    if (!source) {
        Debug::LogError("scene '" + name + "' could not be loaded: it does not exist or was refused");
        return false;
    }
    ActivateScene(name, *source);
    return true;
}

// The old scene is emptied with its callbacks and the destroy queue is flushed before the new
// scene takes its place; the persistent scene is left alone. Listeners run after the new
// components' Awake and OnEnable but before their Start, which waits for a later Step.
void Runtime::ActivateScene(const std::string& name, const SceneSource& source)
{
    while (!activeScene->roots.empty()) {
        DestroyNow(*activeScene->roots.back());
    }
    FlushDestroys();
    activeScene = std::make_unique<Scene>(name);
    HierarchyChanged();
    BuildFromSource(source);
    Time::MarkLevelLoad();
    // Iterates over a copy, since a listener may register another one and move the original
    // vector's storage.
    auto listeners = sceneLoadedListeners;
    for (auto& listener : listeners) {
        listener(*activeScene);
    }
}

void Runtime::BuildFromSource(const SceneSource& source)
{
    // Without the batch, Awake would run as each component is attached and could not find objects
    // built after it.
    BeginBatch();
    if (source.builder) {
        source.builder(*activeScene);
    } else if (source.prepared) {
        SceneLoader::ApplyScene(*source.prepared);
    }
    EndBatch();
}

// True means the scene was found and queued, not that it is built; building happens near the end
// of Step.
bool Runtime::LoadSceneAdditive(const std::string& name)
{
    std::shared_ptr<SceneSource> source = FindScene(name);
    if (!source) {
        Debug::LogError("scene '" + name + "' could not be added: it does not exist or was refused");
        return false;
    }
    additiveLoads.emplace_back(name, std::move(source));
    return true;
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(const std::string& name)
{
    std::shared_ptr<SceneSource> source = FindScene(name);
    if (!source) {
        Debug::LogError("scene '" + name + "' could not be loaded: it does not exist or was refused");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>(name);
    asyncLoads.push_back({operation, std::move(source), Time::FrameCount()});
    return operation;
}

// A load requested during frame 10 is passed over at the end of that frame. At the end of frame 11
// it reaches LoadedProgress and, if activation is allowed, is activated in the same call. One load
// at most is activated per frame, so a second one requested in frame 10 follows in frame 12.
void Runtime::StepAsyncLoads()
{
    // Only the first load in line moves: later ones wait until it has been activated.
    if (asyncLoads.empty()) {
        return;
    }
    AsyncLoad& front = asyncLoads.front();
    AsyncOperation& op = *front.operation;
    if (op.progress < LoadedProgress) {
        if (front.requestFrame == Time::FrameCount()) {
            return; // reading takes until the end of the next frame
        }
        op.progress = LoadedProgress;
    }
    if (!op.allowSceneActivation) {
        return;
    }
    // Taken out of the queue before activation, because the new scene's callbacks may request
    // further loads and change the queue. The done flag is set last, so scene listeners still see
    // the operation as unfinished.
    AsyncLoad load = std::move(front);
    asyncLoads.pop_front();
    ActivateScene(load.operation->sceneName, *load.source);
    load.operation->progress = 1.0f;
    load.operation->done = true;
}

void Runtime::AddOverlayDrawer(Component& owner, std::function<void()> draw)
{
    overlayDrawers.push_back({Ref<Component>(&owner), std::move(draw)});
}

void Runtime::RunOverlayPass()
{
    std::erase_if(overlayDrawers, [](const OverlayDrawer& d) { return !d.owner || d.owner->IsDestroyRequested(); });
    GUI::BeginPass();
    const size_t count = overlayDrawers.size();
    for (size_t i = 0; i < count && i < overlayDrawers.size(); ++i) {
        OverlayDrawer& d = overlayDrawers[i];
        Component* owner = d.owner.Get();
        if (owner && !owner->IsDestroyRequested() && owner->IsActiveAndEnabled()) {
            auto draw = d.draw; // a drawer may add others while it runs
            draw();
        }
    }
    ScreenCapture::OnOverlayPassEnd();
    GUI::EndPass();
}

void Runtime::BeginBatch() { ++batchDepth; }

// Closes one nesting level, and only the outermost one wakes components. All Awake calls come
// before the first OnEnable, so an OnEnable can rely on the other active components of the batch
// being awake.
void Runtime::EndBatch()
{
    if (batchDepth == 0 || --batchDepth > 0) {
        return;
    }
    auto pending = std::move(batchAwaken);
    batchAwaken.clear();
    for (auto& ref : pending) {
        Component* c = ref.Get();
        // Components on inactive objects are left unawoken; ActivateTree wakes them when their
        // object becomes active.
        if (c && !c->awoken && c->GetGameObject().ActiveInHierarchy()) {
            c->awoken = true;
            c->Awake();
        }
    }
    for (auto& ref : pending) {
        Component* c = ref.Get();
        if (c && c->awoken && c->enabled && !c->enableCalled && c->IsActiveAndEnabled()) {
            c->enableCalled = true;
            c->OnEnable();
        }
    }
}

// ---- application ---------------------------------------------------------------------------

void Runtime::SetApplicationPause(bool paused)
{
    applicationPaused = paused;
    // Callbacks may attach or destroy components, so a copy is walked and references that have
    // turned null are skipped.
    auto snapshot = liveComponents;
    for (auto& ref : snapshot) {
        if (Component* c = ref.Get(); c && c->awoken) {
            c->OnApplicationPause(paused);
        }
    }
}

// Only notifies the awoken components; the objects themselves are torn down by the destructor.
void Runtime::Quit()
{
    auto snapshot = liveComponents;
    for (auto& ref : snapshot) {
        if (Component* c = ref.Get(); c && c->awoken) {
            c->OnApplicationQuit();
        }
    }
}

// ---- lifecycle -----------------------------------------------------------------------------

void Runtime::OnComponentAttached(Component& component)
{
    component.creationOrder = nextCreationOrder++;
    liveComponents.emplace_back(&component);
    unstarted.emplace_back(&component);
    if (component.HasPhase(Component::FixedUpdatePhase)) {
        fixedUpdaters.emplace_back(&component);
    }
    if (component.HasPhase(Component::UpdatePhase)) {
        updaters.emplace_back(&component);
    }
    if (component.HasPhase(Component::LateUpdatePhase)) {
        lateUpdaters.emplace_back(&component);
    }
    IndexComponent(component);
    HierarchyChanged();
    if (auto* collider = dynamic_cast<Collider*>(&component)) {
        physics->Add(*collider);
    }
    if (batchDepth > 0) {
        batchAwaken.emplace_back(&component);
        return;
    }
    if (component.GetGameObject().ActiveInHierarchy()) {
        component.awoken = true;
        component.Awake();
        // Checked again after Awake, which may have disabled the component, requested its
        // destruction or already triggered its OnEnable.
        if (component.enabled && !component.enableCalled && component.IsActiveAndEnabled() &&
            !component.IsDestroyRequested()) {
            component.enableCalled = true;
            component.OnEnable();
        }
    }
}

// Collects the components first, because callbacks may change the tree, then wakes all of them
// before enabling the first. Descendants that are inactive themselves are left out.
void Runtime::ActivateTree(GameObject& root)
{
    if (batchDepth > 0) {
        return; // the batch wakes everything once it closes
    }
    std::vector<Ref<Component>> affected;
    root.ForEachDescendant([&](GameObject& o) {
        if (o.ActiveInHierarchy()) {
            for (auto& c : o.components) {
                affected.emplace_back(c.get());
            }
        }
    });
    for (auto& ref : affected) {
        // An earlier Awake may have deactivated this object again, so its state is tested once
        // more.
        if (Component* c = ref.Get(); c && !c->awoken && c->GetGameObject().ActiveInHierarchy()) {
            c->awoken = true;
            c->Awake();
        }
    }
    for (auto& ref : affected) {
        if (Component* c = ref.Get(); c && c->awoken) {
            EnableComponent(*c);
        }
    }
}

void Runtime::DeactivateTree(GameObject& root)
{
    std::vector<Ref<Component>> affected;
    root.ForEachDescendant([&](GameObject& o) {
        for (auto& c : o.components) {
            affected.emplace_back(c.get());
        }
    });
    for (auto& ref : affected) {
        if (Component* c = ref.Get()) {
            DisableComponent(*c);
        }
    }
}

// The enableCalled flag pairs the callbacks: OnEnable does not repeat until DisableComponent has
// cleared the flag, and OnDisable runs only after an OnEnable.
void Runtime::EnableComponent(Component& c)
{
    if (c.enabled && !c.enableCalled && c.IsActiveAndEnabled() && !c.IsDestroyRequested()) {
        c.enableCalled = true;
        c.OnEnable();
    }
}

void Runtime::DisableComponent(Component& c)
{
    if (c.enableCalled) {
        c.enableCalled = false;
        StopRoutinesOf(c);
        c.OnDisable();
    }
}

// ---- components by type -------------------------------------------------------------------

void Runtime::IndexComponent(Component& component)
{
    const uint32_t slot = component.ClassSlot();
    if (slot >= typeBuckets.size()) {
        // Slots may arrive in any order: slot 5 with three buckets grows the list to six, and the
        // gaps stay unseen.
        typeBuckets.resize(slot + 1);
    }
    TypeBucket& bucket = typeBuckets[slot];
    if (!bucket.seen) {
        // A class not seen before in this runtime: every search made so far learns about it.
        bucket.seen = true;
        bucket.untold.clear();
        for (size_t s = 0; s < typeSearches.size(); ++s) {
            bucket.untold.push_back(s);
        }
    }
    for (size_t s : bucket.untold) {
        if (typeSearches[s].matches(component)) {
            typeSearches[s].buckets.push_back(slot);
        }
    }
    bucket.untold.clear();
    // Dead entries are dropped just before the vector would have to grow. With 8 places full and 3
    // of them dead, the new member becomes the sixth and no storage is allocated.
    if (bucket.members.size() == bucket.members.capacity()) {
        std::erase_if(bucket.members, [](const Ref<Component>& r) { return !r; });
    }
    bucket.members.emplace_back(&component);
}

size_t Runtime::SearchFor(const std::type_info& type, bool (*matches)(const Component&))
{
    // The index handed out is the current size, so the new search must be the next one pushed.
    // Later calls for the same type return it at once.
    auto [it, added] = searchOfType.try_emplace(std::type_index(type), typeSearches.size());
    if (!added) {
        return it->second;
    }
    TypeSearch search;
    search.matches = matches;
    for (size_t b = 0; b < typeBuckets.size(); ++b) {
        TypeBucket& bucket = typeBuckets[b];
        if (!bucket.seen) {
            continue; // told when its first component comes
        }
        const auto live = std::find_if(bucket.members.begin(), bucket.members.end(),
                                       [](const Ref<Component>& r) { return static_cast<bool>(r); });
        if (live == bucket.members.end()) {
            // With no live member left there is nothing to test the matcher on, so the question is
            // kept for the next component of this class.
            bucket.untold.push_back(it->second);
        } else if (matches(**live)) {
            // One live member decides for the whole bucket, which relies on a slot holding
            // components of a single class.
            search.buckets.push_back(b);
        }
    }
    typeSearches.push_back(std::move(search));
    return it->second;
}

// The visitor must not attach components, since that could move the lists being walked; the two
// finders below only compare or collect. Disabled components on active objects are visited even
// without includeInactive.
void Runtime::ForEachOfSearch(size_t search, bool includeInactive, const std::function<void(Component&)>& visit)
{
    for (size_t b : typeSearches[search].buckets) {
        bool dead = false;
        for (const Ref<Component>& ref : typeBuckets[b].members) {
            Component* c = ref.Get();
            if (!c) {
                dead = true;
                continue;
            }
            if (c->IsDestroyRequested() || (!includeInactive && !c->GetGameObject().ActiveInHierarchy()) ||
                !Hierarchy::InLoadedScene(c->GetGameObject())) {
                continue;
            }
            visit(*c);
        }
        if (dead) {
            std::erase_if(typeBuckets[b].members, [](const Ref<Component>& r) { return !r; });
        }
    }
}

// Buckets follow the order of attachment, not of the hierarchy, so all matches are compared to
// find the earliest in walk order. Null when nothing matches.
Component* Runtime::FindFirstOfType(const std::type_info& type, bool (*matches)(const Component&), bool includeInactive)
{
    Component* best = nullptr;
    ForEachOfSearch(SearchFor(type, matches), includeInactive, [&](Component& c) {
        if (!best || Hierarchy::WalkOrderLess(c, *best)) {
            best = &c;
        }
    });
    return best;
}

std::vector<Component*> Runtime::FindAllOfType(const std::type_info& type, bool (*matches)(const Component&),
                                               bool includeInactive)
{
    std::vector<Component*> found;
    ForEachOfSearch(SearchFor(type, matches), includeInactive, [&](Component& c) { found.push_back(&c); });
    std::stable_sort(found.begin(), found.end(),
                     [](const Component* a, const Component* b) { return Hierarchy::WalkOrderLess(*a, *b); });
    return found;
}

// ---- routines and delayed calls ------------------------------------------------------------

RoutineId Runtime::StartRoutine(Component& owner, Routine routine)
{
    if (!routine.Valid() || !owner.IsActiveAndEnabled() || owner.IsDestroyRequested()) {
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = RoutineId{nextRoutineId++};
    entry->owner = Ref<Component>(&owner);
    entry->routine = std::make_unique<Routine>(std::move(routine));
    entry->startFrame = Time::FrameCount();
    RoutineId id = entry->id;
    // Kept in the list before it runs so that the body can stop itself.
    RoutineEntry* raw = entry.get();
    routines.push_back(std::move(entry));
    if (!raw->routine->Begin()) {
        raw->stopped = true;
    }
    if (!steppingRoutines) {
        SweepRoutines();
    }
    return id;
}

// Only marks the entry, so a routine can stop itself: its body runs on to its next wait and is not
// resumed after that. An unknown id changes nothing.
void Runtime::StopRoutine(RoutineId id)
{
    for (auto& e : routines) {
        if (e->id == id) {
            e->stopped = true;
        }
    }
}

void Runtime::StopRoutinesOf(const Component& owner)
{
    for (auto& e : routines) {
        if (e->owner.RawPointer() == &owner) {
            e->stopped = true;
        }
    }
}

void Runtime::SweepRoutines()
{
    // A routine may be sweeping itself from inside its own body: leave those for later.
    if (steppingRoutines) {
        return;
    }
    std::vector<std::unique_ptr<RoutineEntry>> dead;
    std::vector<std::unique_ptr<RoutineEntry>> keep;
    keep.reserve(routines.size());
    for (auto& e : routines) {
        (e->stopped ? dead : keep).push_back(std::move(e));
    }
    // While entries are being moved the list holds null pointers, so the survivors must be back in
    // place before a destructor can call StopRoutine or StartRoutine.
    routines = std::move(keep);
    // Destroying a routine frame runs its locals' destructors, which may touch the runtime.
    dead.clear();
}

// Negative delays count as 0, and a rate of 0 or less means a single call. At time 4, delay 1 and
// rate 2 give calls due at 5, 7, 9. A zero delay added in Update is due in the same frame.
void Runtime::AddInvoke(Component& owner, std::function<void()> call, float delay, float rate)
{
    InvokeEntry e;
    e.owner = Ref<Component>(&owner);
    e.at = Time::GetTime() + std::max(delay, 0.0f);
    e.rate = rate;
    e.call = std::move(call);
    invokes.push_back(std::move(e));
}

void Runtime::CancelInvokes(const Component& owner)
{
    for (auto& e : invokes) {
        if (e.owner.RawPointer() == &owner) {
            // Only marked, because this can be called from a delayed call while Step walks the
            // list; Step erases the entry afterwards.
            e.cancelled = true;
        }
    }
}

// A single call is marked cancelled before it runs, so asking from inside it does not count that
// call itself.
bool Runtime::HasInvokes(const Component& owner) const
{
    return std::any_of(invokes.begin(), invokes.end(),
                       [&](const InvokeEntry& e) { return !e.cancelled && e.owner.RawPointer() == &owner; });
}

// ---- destruction ---------------------------------------------------------------------------

void Runtime::RequestDestroy(Object& object, float delay)
{
    if (object.destroyRequested) {
        return;
    }
    if (delay > 0.0f) {
        // The destroy flag stays unset while the delay runs, so the object keeps working and an
        // earlier request still takes effect. A delay of 2 requested at time 10 is met in the
        // first frame at time 12 or later.
        delayedDestroys.push_back({Ref<Object>(&object), Time::GetTime() + delay});
        return;
    }
    // Marked at once, so the frame loop skips the object, but it is freed only when the queue is
    // flushed.
    object.destroyRequested = true;
    destroyQueue.emplace_back(&object);
    HierarchyChanged();
}

void Runtime::FlushDestroys()
{
    // Callbacks of destroyed objects may destroy more: repeat until the queue is empty.
    for (int pass = 0; pass < MaxDestroyPasses && !destroyQueue.empty(); ++pass) {
        auto queue = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& ref : queue) {
            // Null when an object earlier in the queue took this one with it, for instance a
            // parent its child.
            if (Object* o = ref.Get()) {
                DestroyNow(*o);
            }
        }
    }
    if (!destroyQueue.empty()) {
        Debug::LogError("destruction did not settle: objects kept destroying others");
        destroyQueue.clear();
    }
}

void Runtime::TeardownComponent(Component& c)
{
    c.destroyRequested = true;
    componentsDestroyed = true;
    HierarchyChanged();
    DisableComponent(c);
    // DisableComponent stops routines only if OnEnable had run, so they are stopped here as well.
    StopRoutinesOf(c);
    CancelInvokes(c);
    if (c.awoken) {
        // Cleared before the callback so that a nested teardown cannot run OnDestroy twice; a
        // component that was never awoken gets no OnDestroy.
        c.awoken = false;
        c.OnDestroy();
    }
}

// Runs the callbacks of an object before those of its children and frees nothing itself. Indices
// are used because callbacks may change both lists.
void Runtime::Teardown(GameObject& object)
{
    object.destroyRequested = true;
    for (size_t i = 0; i < object.components.size(); ++i) {
        TeardownComponent(*object.components[i]);
    }
    for (size_t i = 0; i < object.children.size(); ++i) {
        Teardown(*object.children[i]);
    }
}

// Callbacks run while the object is still attached to its parent or scene; only then is it taken
// out of the owning list and freed.
void Runtime::DestroyNow(Object& object)
{
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        Ref<GameObject> alive(go);
        Teardown(*go);
        // A callback may have destroyed this very object through DestroyImmediate, and then go
        // must not be touched again.
        if (!alive) {
            return;
        }
        auto& siblings = go->parent ? go->parent->children : go->scene->roots;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == go; });
        if (it != siblings.end()) {
            // Ownership is taken out of the list first, so destructors see siblings without a
            // half-destroyed entry. Outside the routine phase, the sweep destroys the stopped
            // routines' frames before the object their locals may refer to.
            std::unique_ptr<GameObject> owned = std::move(*it);
            siblings.erase(it);
            HierarchyChanged();
            SweepRoutines();
            owned.reset();
        }
        return;
    }
    if (auto* c = dynamic_cast<Component*>(&object)) {
        Ref<Component> alive(c);
        TeardownComponent(*c);
        if (!alive) {
            return;
        }
        auto& list = c->owner->components;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
        if (it != list.end()) {
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
            SweepRoutines();
            owned.reset();
        }
    }
}

// Does nothing for null or without a runtime. The object stays valid until the end of the frame,
// whereas DestroyImmediate runs the callbacks and frees it before returning.
void Destroy(Object* object, float delay)
{
    if (object && current) {
        current->RequestDestroy(*object, delay);
    }
}

void DestroyImmediate(Object* object)
{
    if (object && current) {
        current->DestroyNow(*object);
    }
}

} // namespace engine
