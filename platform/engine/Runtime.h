// The frame loop: owns the scenes and their objects and steps one frame at a time.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class AsyncOperation;
class Component;
class GameObject;
class PhysicsWorld;
class PreparedScene;
class Scene;

// Destroys an object (a scene object with its children and components, or one component) at the end
// of the frame, or once delay scaled seconds have passed. Handles read null after that.
void Destroy(Object* object, float delay = 0.0f);
// Destroys at once; for tear-down code that cannot wait for the frame's end.
void DestroyImmediate(Object* object);

class Runtime {
public:
    // Fills a newly created scene: objects made with GameObject::Create land in it.
    using SceneBuilder = std::function<void(Scene&)>;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The one runtime that exists, or null.
    static Runtime* Current();

    // One frame: time advance, first-frame starts, the fixed steps, the physics step with its trigger messages,
    // updates, delayed calls, routines, late updates, then the frame's destructions and a
    // requested scene change.
    void Step(float deltaSeconds);

    // Scenes come from registered builders first, then from the loaded asset bundles (through the
    // scene loader's bundle provider), else from the resource "Scenes/<name>".
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    static void UnregisterScene(const std::string& name);
    static bool SceneExists(const std::string& name);
    // The scene exists and its data, when it is data, is not refused (it is read whole to tell).
    static bool SceneLoadable(const std::string& name);
    // Replaces the active scene now (for boot); false, with the active scene kept, when no scene of
    // that name exists or its data is refused.
    bool LoadSceneNow(const std::string& name);
    // Replaces the active scene at the end of the current frame (a refused scene keeps it).
    void LoadScene(const std::string& name);
    bool IsSceneChangePending() const { return !pendingScene.empty(); }
    // Starts loading a scene over the next frames (see AsyncOperation); the scene's data is taken
    // now, so a bundle unloaded after this call does not disturb the load. Null (and a log entry)
    // when no scene of that name exists or its data is refused.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Asynchronous loads not activated yet.
    size_t PendingAsyncLoads() const { return asyncLoads.size(); }
    // Builds the scene's objects (builder, bundle or resource, found now) as roots of the active
    // scene at the end of the current frame, after any scene change of that frame, awoken
    // together; the active scene stays the active scene. False (logged) when no scene of that
    // name exists.
    bool LoadSceneAdditive(const std::string& name);
    Scene& ActiveScene() { return *activeScene; }
    Scene& PersistentScene() { return *persistentScene; }
    void AddSceneLoadedListener(std::function<void(Scene&)> listener);

    // Application pause and resume (the device sent the app to the background or back).
    void SetApplicationPause(bool paused);
    bool IsApplicationPaused() const { return applicationPaused; }
    // Tells every component that the application quits; the runtime stays usable until destroyed.
    void Quit();

    // The screen's overlay pass: once a frame, after the late updates, every drawer whose owner is
    // active and enabled runs, in the order added; engine::GUI takes its draws. A drawer goes with
    // its owner.
    void AddOverlayDrawer(Component& owner, std::function<void()> draw);

    // Objects created while a batch is open are awoken together when it closes, as a loaded scene
    // or an instantiated template is awoken only once it is whole.
    void BeginBatch();
    void EndBatch();

    // The components the frame's update pass calls, destroyed ones left out: what a frame walks.
    size_t UpdaterCount() const;

    // The physics step's world: every collider attached since the runtime began.
    PhysicsWorld& GetPhysicsWorld() { return *physics; }

    // Counts changes that can change what a search of the scenes finds: a component attached or
    // destroyed, an object activated or deactivated, moved to another parent or scene, or destroyed.
    // Two searches with the same count between them find the same. The count goes on across
    // runtimes, so that it never repeats in a process.
    uint64_t HierarchyVersion() const { return hierarchyVersion; }

    // The search behind GameObject::FindObjectOfType: the first component of the type, in the
    // order of a walk of the loaded scenes, among the live components of every class that matches
    // (tells a component of the type). Only components on active objects unless includeInactive.
    Component* FindFirstOfType(const std::type_info& type, bool (*matches)(const Component&), bool includeInactive);
    // Every such component, in that order.
    std::vector<Component*> FindAllOfType(const std::type_info& type, bool (*matches)(const Component&),
                                          bool includeInactive);

private:
    friend class Component;
    friend class GameObject;
    friend void Destroy(Object*, float);
    friend void DestroyImmediate(Object*);

    struct RoutineEntry {
        RoutineId id;
        Ref<Component> owner;
        std::unique_ptr<Routine> routine;
        int64_t startFrame = 0;
        bool stopped = false;
    };
    struct InvokeEntry {
        Ref<Component> owner;
        double at = 0;
        float rate = 0;
        std::function<void()> call;
        bool cancelled = false;
    };
    struct DelayedDestroy {
        Ref<Object> target;
        double at = 0;
    };
    // What a scene is built from: a registered builder, else its description already read whole (so
    // a refused one never unloads the scene before it).
    struct SceneSource {
        SceneBuilder builder;
        std::shared_ptr<PreparedScene> prepared;
    };
    struct AsyncLoad {
        std::shared_ptr<AsyncOperation> operation;
        std::shared_ptr<SceneSource> source;
        int64_t requestFrame = 0;
    };
    struct OverlayDrawer {
        Ref<Component> owner;
        std::function<void()> draw;
    };

    // The live components of one class (by its class slot), in the order attached; destroyed ones
    // drop out lazily.
    struct TypeBucket {
        bool seen = false; // a component of the class was attached in this runtime
        std::vector<Ref<Component>> members;
        // Searches that could not yet tell whether this class matches: it had no live component.
        std::vector<size_t> untold;
    };
    // One searched type: the classes that match it.
    struct TypeSearch {
        bool (*matches)(const Component&) = nullptr;
        std::vector<size_t> buckets;
    };

    // Called by scene objects and components.
    void OnComponentAttached(Component& component);
    void HierarchyChanged() { ++hierarchyVersion; }
    void IndexComponent(Component& component);
    size_t SearchFor(const std::type_info& type, bool (*matches)(const Component&));
    // Calls visit with each live component of a searched type that a walk of the loaded scenes
    // would meet (on an active object unless includeInactive), in no particular order.
    void ForEachOfSearch(size_t search, bool includeInactive, const std::function<void(Component&)>& visit);
    void ActivateTree(GameObject& root);   // the object became active in the hierarchy
    void DeactivateTree(GameObject& root); // it stopped being active
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component& owner);
    void AddInvoke(Component& owner, std::function<void()> call, float delay, float rate);
    void CancelInvokes(const Component& owner);
    bool HasInvokes(const Component& owner) const;

    void RequestDestroy(Object& object, float delay);
    void DestroyNow(Object& object);
    void Teardown(GameObject& object);
    void TeardownComponent(Component& component);
    void FlushDestroys();
    void SweepRoutines();
    static std::shared_ptr<SceneSource> FindScene(const std::string& name);
    void ActivateScene(const std::string& name, const SceneSource& source);
    void BuildFromSource(const SceneSource& source);
    void StepAsyncLoads();
    void RunOverlayPass();

    std::unique_ptr<PhysicsWorld> physics;
    std::unique_ptr<Scene> activeScene;
    std::unique_ptr<Scene> persistentScene;
    std::vector<Ref<Component>> liveComponents; // creation order
    // The frame's callbacks, each over the components that have it, in creation order: those not
    // started yet, and those whose class overrides FixedUpdate, Update or LateUpdate.
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Component>> fixedUpdaters;
    std::vector<Ref<Component>> updaters;
    std::vector<Ref<Component>> lateUpdaters;
    bool componentsDestroyed = false; // since the lists were last swept
    static inline uint64_t hierarchyVersion = 0;
    std::vector<TypeBucket> typeBuckets;
    std::vector<TypeSearch> typeSearches;
    std::unordered_map<std::type_index, size_t> searchOfType;
    std::vector<Ref<Component>> batchAwaken;
    int batchDepth = 0;
    std::vector<std::unique_ptr<RoutineEntry>> routines;
    bool steppingRoutines = false;
    uint64_t nextRoutineId = 1;
    std::vector<InvokeEntry> invokes;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<DelayedDestroy> delayedDestroys;
    std::string pendingScene;
    std::deque<AsyncLoad> asyncLoads;
    std::vector<std::pair<std::string, std::shared_ptr<SceneSource>>> additiveLoads;
    std::vector<OverlayDrawer> overlayDrawers;
    std::vector<std::function<void(Scene&)>> sceneLoadedListeners;
    uint64_t nextCreationOrder = 1;
    bool applicationPaused = false;
};

} // namespace engine
