// AdditiveSceneLoader: the loader object that builds a requested scene's objects one frame later.
#include "platform/engine/AdditiveSceneLoader.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"

namespace engine {

namespace {
// Turns a request into a temporary object whose component builds the scene at its first update.
// LoadSceneAdditive checks the runtime and the scene resource, raises the shared count and creates
// the object; the component builds, lowers the count and destroys its own object. The done flag
// makes each request leave the count only once, whether through Update or OnDestroy.
int pending = 0;

class AdditiveLoad final : public Component {
public:
    explicit AdditiveLoad(std::string sceneName) : sceneName(std::move(sceneName)) {}
    std::string_view TypeName() const override { return "AdditiveSceneLoad"; }

protected:
    void Update() override
    {
        if (done) {
            return;
        }
        // Set before the object is destroyed, so OnDestroy does not lower the count a second time.
        done = true;
        --pending;
        Runtime* rt = Runtime::Current();
        // The batch lets the scene's objects wake together once all of them are built.
        rt->BeginBatch();
        SceneLoader::BuildSceneFromResource(sceneName);
        rt->EndBatch();
        Destroy(&GetGameObject());
    }
    // Covers a loader destroyed before its first update, whose request would otherwise stay in the
    // count for good.
    void OnDestroy() override
    {
        if (!done) {
            done = true;
            --pending;
        }
    }

private:
    std::string sceneName;
    bool done = false;
};
} // namespace

bool AdditiveSceneLoader::LoadSceneAdditive(const std::string& sceneName)
{
    Runtime* rt = Runtime::Current();
    if (!rt) {
        return false;
    }
    // Checked now because only this call can tell the caller; the later build has nobody to return
    // a result to.
    if (!SceneLoader::SceneResourceExists(sceneName)) {
        Debug::LogError("scene '" + sceneName + "' could not be added: it does not exist");
        return false;
    }
    GameObject* loader = GameObject::Create("AdditiveSceneLoad");
    // Without this, a scene change before the next frame would take the waiting request with it.
    loader->DontDestroyOnLoad();
    ++pending;
    loader->AddComponent<AdditiveLoad>(sceneName);
    return true;
}

int AdditiveSceneLoader::PendingCount() { return pending; }

} // namespace engine
