// AsyncOperation: a scene load that runs over frames and waits at 0.9 of its progress until activation is allowed.
#pragma once

#include <string>

namespace engine {

// Made by Runtime::LoadSceneAsync. The runtime reads the scene at the end of the first frame after
// the request (progress 0.9), then replaces the active scene at the end of the first frame in which
// activation is allowed (progress 1, done). Loads activate one after another in request order.
class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName) : sceneName(std::move(sceneName)) {}
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    const std::string& SceneName() const { return sceneName; }
    // 0 when requested, 0.9 once the scene is read and waits for its activation, 1 when done.
    float Progress() const { return progress; }
    bool IsDone() const { return done; }
    // True unless the requester holds the activation back; set it before the load reaches 0.9 to
    // keep the old scene on screen until the new one can be shown at once.
    bool AllowSceneActivation() const { return allowSceneActivation; }
    void SetAllowSceneActivation(bool value) { allowSceneActivation = value; }

private:
    friend class Runtime;
    std::string sceneName;
    float progress = 0.0f;
    bool done = false;
    bool allowSceneActivation = true;
};

} // namespace engine
