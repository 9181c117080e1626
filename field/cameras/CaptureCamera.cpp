// CaptureCamera: its set-up under a parent, the arming one frame after the request and the read of the drawn frame.
#include "field/cameras/CaptureCamera.h"

#include "core/util/BehaviourExtensions.h"
#include "core/util/EngineUtility.h"
#include "core/util/SceneObjectExtensions.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Texture2D.h"

namespace kingdom {

namespace {

// Takes one picture of a single layer with a temporary camera. Create builds a centre object with
// the camera under it and calls Capture; setData then gives the camera a render texture and arms
// the read one frame later. The camera's rendered listener copies the drawn frame, hands it over
// and destroys the object. OnDestroy releases the texture and runs the final callback, which also
// takes the centre object away.
constexpr engine::Color background{0.6901961f, 0.8392157f, 0.7764706f, 1.0f};

} // namespace

CaptureCamera* CaptureCamera::Create(engine::GameObject* parent, int layer, int textureSize, Callback callback,
                                     std::function<void()> finallyCallback)
{
    // Usable only while both callbacks still belong to Create, so every call to it stands before
    // they are moved into Capture.
    auto fail = [&]() -> CaptureCamera* {
        if (callback) {
            callback(nullptr);
        }
        if (finallyCallback) {
            finallyCallback();
        }
        return nullptr;
    };
    // The size is checked before rounding; since the limit 1024 is itself a power of two, an
    // accepted size cannot round up past it.
    if (!callback || textureSize < 1 || textureSize > MaxTextureSize || !parent || !finallyCallback) {
        return fail();
    }
    engine::Transform* center = SceneObjectExtensions::CreateSceneObject<engine::Transform>(parent, "CaptureCameraCenter");
    if (!center) {
        return fail();
    }
    center->SetLocalPosition({0.0f, 0.0f, 0.0f});
    // The camera is a child of the centre, so this turn swings it 15 degrees around the subject
    // instead of turning it on the spot.
    center->SetLocalEulerAngles({0.0f, 15.0f, 0.0f});
    engine::Camera* camera = SceneObjectExtensions::CreateSceneObject<engine::Camera, CaptureCamera>(center, "CaptureCamera");
    CaptureCamera* capture = camera ? camera->GetGameObject().GetComponent<CaptureCamera>() : nullptr;
    if (!capture) {
        engine::Destroy(&center->GetGameObject());
        return fail();
    }
    // Comes after the camera has been created below the centre, so that the camera object gets the
    // layer as well.
    EngineUtility::SetLayer(&center->GetGameObject(), layer);
    camera->GetTransform().SetLocalPosition({0.0f, 0.02f, 5.0f});
    camera->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    // With five degrees at five units the view is about 0.44 units across, and the clip planes at
    // 4 and 6 keep only what lies within one unit before or behind the centre.
    camera->FieldOfView = 5.0f;
    camera->NearClipPlane = 4.0f;
    camera->FarClipPlane = 6.0f;
    // Shifting by a negative amount or by 32 and more is undefined, so a layer outside 0..31 gives
    // an empty mask and the picture shows just the background.
    camera->CullingMask = layer >= 0 && layer < 32 ? 1u << layer : 0u;
    camera->ClearFlags = engine::CameraClearFlags::SolidColor;
    camera->BackgroundColor = background;
    camera->Depth = -10.0f;
    // The centre may be destroyed before the final callback runs, for example together with the
    // parent, so the callback holds a reference that can turn empty and not a plain pointer.
    engine::Ref<engine::GameObject> centerObject(&center->GetGameObject());
    capture->Capture(textureSize, std::move(callback), [finallyCallback = std::move(finallyCallback), centerObject] {
        finallyCallback();
        if (engine::GameObject* o = centerObject.Get()) {
            engine::Destroy(o);
        }
    });
    return capture;
}

int CaptureCamera::NextPowerOfTwo(int size)
{
    if (size <= 0) {
        return size;
    }
    int power = 1;
    // For 100 the value doubles from 1 to 128. The second condition ends the doubling at 1 << 30,
    // so the shift cannot overflow an int; larger sizes get that value.
    while (power < size && power <= (1 << 29)) {
        power <<= 1;
    }
    return power;
}

// Stores the request and tries to arm it. Before Awake has run, setData returns with the flag
// still set, and Awake arms the request later.
void CaptureCamera::Capture(int size, Callback onCaptured, std::function<void()> onFinally)
{
    callback = std::move(onCaptured);
    finallyCallback = std::move(onFinally);
    setDataFlag = true;
    textureSize = NextPowerOfTwo(size);
    setData();
}

void CaptureCamera::Awake()
{
    targetCam = GetGameObject().GetComponent<engine::Camera>();
    initFlag = true;
    if (engine::Camera* camera = targetCam.Get()) {
        camera->AddRenderedListener(*this, [this] { rendered(); });
    }
    setData();
}

void CaptureCamera::setData()
{
    if (!initFlag || !setDataFlag) {
        return;
    }
    // Cleared first, so that one request arms one capture even though both Awake and Capture call
    // this method.
    setDataFlag = false;
    engine::Camera* camera = targetCam.Get();
    // Capture can be called without going through Create, so its values are checked again: a size
    // of 1025 has become 2048 here and is refused. The capture callback is not called on this
    // path; a final callback, if given, runs from OnDestroy.
    if (!camera || textureSize < 1 || textureSize > MaxTextureSize || !callback || !finallyCallback || cancel) {
        engine::Destroy(&GetGameObject());
        return;
    }
    auto texture = std::make_shared<engine::RenderTexture>(textureSize, textureSize, 2, engine::RenderTextureFormat::ARGB32,
                                                           engine::RenderTextureReadWrite::Default);
    texture->antiAliasing = 8;
    texture->autoGenerateMips = false;
    texture->anisoLevel = 4;
    texture->filterMode = engine::FilterMode::Bilinear;
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    texture->Create();
    camera->TargetTexture = texture;
    targetTexture = texture;
    // The camera draws into the texture at once, but rendered() ignores frames until renderTexture
    // is set, so the frame of the request is not taken.
    BehaviourExtensions::WaitFewFramesAndRun(this, 1, [this, texture] { renderTexture = texture; });
}

void CaptureCamera::rendered()
{
    // Tested before the armed state, so a cancelled capture ends with the next drawn frame whether
    // or not it was armed.
    if (cancel) {
        engine::Destroy(&GetGameObject());
        return;
    }
    if (!renderTexture) {
        return;
    }
    auto picture = std::make_shared<engine::Texture2D>(textureSize, textureSize);
    renderTexture->ReadPixels(*picture, textureSize, textureSize);
    // What was drawn may have left any alpha in the texture, so each pixel is made opaque.
    for (int y = 0; y < textureSize; ++y) {
        for (int x = 0; x < textureSize; ++x) {
            engine::Color c = picture->GetPixel(x, y);
            c.a = 1.0f;
            picture->SetPixel(x, y, c);
        }
    }
    picture->Apply();
    Callback take = callback;
    // Disarmed before the callback runs, so that another drawn frame cannot hand over a second
    // picture. The local copy keeps the function alive if the callback replaces the stored one.
    renderTexture.reset();
    if (take) {
        take(std::move(picture));
    }
    engine::Destroy(&GetGameObject());
}

void CaptureCamera::OnDestroy()
{
    if (targetTexture) {
        targetTexture->Release();
        targetTexture.reset();
    }
    renderTexture.reset();
    // Moved out and set to null before the call, as a moved-from function has no defined content;
    // this way it runs at most once, and after the textures are let go.
    if (auto finish = std::move(finallyCallback)) {
        finallyCallback = nullptr;
        finish();
    }
}

} // namespace kingdom
