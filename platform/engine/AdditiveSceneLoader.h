// AdditiveSceneLoader: adds the objects of another scene to the open scene, completed in a later frame.
#pragma once

#include <string>

namespace engine {

// The request is kept by a small loader object in the persistent scene, so it survives a scene
// change; in the next frame the scene's objects are built as roots of the active scene and
// awoken together, and the loader object goes away. The scene is read from its resource
// "Scenes/<name>".
class AdditiveSceneLoader {
public:
    // False (and a log entry) when there is no runtime or no scene resource of that name.
    static bool LoadSceneAdditive(const std::string& sceneName);
    // Requests not yet completed.
    static int PendingCount();
};

} // namespace engine
