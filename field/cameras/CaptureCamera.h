// CaptureCamera: a one-shot camera that draws a layer into a square texture (the face icons) and removes itself.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Camera;
class GameObject;
class RenderTexture;
class Texture2D;
} // namespace engine

namespace kingdom {

class CaptureCamera : public engine::Component {
public:
    using Callback = std::function<void(std::shared_ptr<engine::Texture2D>)>;

    // Largest side of a capture.
    static constexpr int MaxTextureSize = 1024;

    std::string_view TypeName() const override { return "CaptureCamera"; }

    // A camera under the parent, looking back at it from five units in front, that shows only the
    // layer and hands one capture to the callback; the final callback runs once it is gone. On
    // failure (no callback, no final callback, no parent, a size outside 1..1024) the callback gets
    // null, the final callback runs and the answer is null.
    static CaptureCamera* Create(engine::GameObject* parent, int layer, int textureSize, Callback callback,
                                 std::function<void()> finallyCallback);

    // Requests the capture; the size is rounded up to a power of two.
    void Capture(int size, Callback onCaptured, std::function<void()> onFinally);
    // The object goes after the next drawn frame without a capture.
    void Cancel() { cancel = true; }
    bool IsCancelled() const { return cancel; }

    int TextureSize() const { return textureSize; }
    // Rounded up to the next power of two (one stays one; 0 and below are kept).
    static int NextPowerOfTwo(int size);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Arms the capture once the camera is found and a capture is requested.
    void setData();
    void rendered();

    engine::Ref<engine::Camera> targetCam;
    std::shared_ptr<engine::RenderTexture> renderTexture; // armed
    std::shared_ptr<engine::RenderTexture> targetTexture; // the camera's target, released at the end
    int textureSize = 0;
    Callback callback;
    std::function<void()> finallyCallback;
    bool initFlag = false;
    bool setDataFlag = false;
    bool cancel = false;
};

} // namespace kingdom
