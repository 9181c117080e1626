// GameSystem: full-screen fades, their routines, and the overlay drawing of the fade, the loading picture and its icon.
#include "core/system/GameSystem.h"

#include <algorithm>
#include <limits>

#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "field/cameras/AreaCamera.h"
#include "field/AreaController.h"
#include "platform/engine/GUI.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Time.h"

namespace kingdom {

// Covers the whole screen with black or white, one frame at a time, and shows the loading picture
// over a full black cover. The begin methods set the colour and isFade at once and start a
// routine; the routines move fadeAlpha and fadeMode, and drawOverlay reads the result. isFade
// stays set from the start of a fade-out until a fade-in ends, and LoadScene only stores a name in
// stockScene meanwhile, so a fade-in has to deal with that name.
void GameSystem::loadFadeTextures()
{
    fadeTexture = ResourceLoad::Texture("white");
    for (int i = 0; i < loadingIconFrameCount; ++i) {
        loadingIconTexture[static_cast<size_t>(i)] = ResourceLoad::Texture("icon_loading" + std::to_string(i + 1));
    }
    loadingIconTextureTimer = 0;
}

// The seconds become a picture index that wraps round: with 8 pictures a second and 3 pictures,
// 0.5 s would give 4, and 4 % 3 = 1. A count too large for int is held at the maximum first,
// because converting it would be undefined.
int GameSystem::LoadingIconFrame() const
{
    const float scaled = loadingIconTextureTimer * loadingIconFramesPerSecond;
    constexpr int most = std::numeric_limits<int>::max();
    const int whole = scaled >= static_cast<float>(most) ? most : static_cast<int>(scaled);
    return whole % loadingIconFrameCount;
}

void GameSystem::BegFadeOut(float fadeTime, FadeColor color)
{
    fadeColor = color;
    // Set before the routine starts, so a LoadScene call from now on is stored instead of starting
    // a scene change beside the fade.
    isFade = true;
    StartCoroutine(fadeOutRoutine(fadeTime));
}

void GameSystem::BegFadeIn(float fadeTime, FadeColor color)
{
    fadeColor = color;
    isFade = true;
    StartCoroutine(fadeInRoutine(fadeTime, false));
}

engine::Routine GameSystem::waitRunningFade()
{
    // Fades never overlap; a held fade-out does not hold the next one back.
    while (fadeMode == FadeMode::FadeIn || fadeMode == FadeMode::FadeOut) {
        co_await engine::NextFrame{};
    }
}

engine::Routine GameSystem::fadeOutRoutine(float fadeTime)
{
    co_await waitRunningFade();
    fadeMode = FadeMode::FadeOut;
    // A screen already covered skips the ramp and no frame passes. Otherwise alpha follows the
    // time: 0.1 s into a 0.4 s fade gives 0.25.
    if (fadeAlpha < 1.0f && fadeTime > 0.0f) {
        for (float t = 0; t <= fadeTime; t += engine::Time::DeltaTime()) {
            fadeAlpha = std::clamp(t / fadeTime, 0.0f, 1.0f);
            co_await engine::NextFrame{};
        }
    }
    // The screen stays covered until a fade-in ends: isFade stays set.
    fadeAlpha = 1.0f;
    fadeMode = FadeMode::FadeOutEnd;
}

engine::Routine GameSystem::fadeInRoutine(float fadeTime, bool abortCheck)
{
    co_await waitRunningFade();
    if (isEventWarpPlayerFlag) {
        // A scripted event that moves the player takes over the screen as it is.
        isEventWarpPlayerFlag = false;
        // With isFade cleared, drawOverlay draws nothing, whatever fadeAlpha still holds.
        isFade = false;
        fadeMode = FadeMode::None;
        if (AreaController* controller = AreaController::Instance()) {
            if (AreaCamera* camera = controller->Camera()) {
                camera->SetCameraEnabled(false);
            }
        }
        co_return;
    }
    fadeMode = FadeMode::FadeIn;
    if (fadeTime > 0.0f) {
        for (float t = 0; t <= fadeTime && (!abortCheck || !stockScene); t += engine::Time::DeltaTime()) {
            fadeAlpha = 1.0f - std::clamp(t / fadeTime, 0.0f, 1.0f);
            co_await engine::NextFrame{};
        }
    }
    if (abortCheck && stockScene) {
        // Back to full cover: the change routine loads the scene asked for meanwhile.
        fadeAlpha = 1.0f;
        // In this mode the next fade-out does not wait, and with alpha at 1 it skips its ramp too.
        fadeMode = FadeMode::FadeOutEnd;
        co_return;
    }
    fadeAlpha = 0.0f;
    // Cleared before the LoadScene call below, which would otherwise only store the name again.
    isFade = false;
    fadeMode = FadeMode::None;
    if (!abortCheck && stockScene) {
        // The copy is needed: LoadScene takes a view and resets stockScene before it builds its
        // own string.
        const std::string next = *stockScene;
        LoadScene(next, 0.5f, false);
    }
}

void GameSystem::drawOverlay()
{
    if (Instance() != this || !isFade) {
        return;
    }
    const int screenWidth = engine::Screen::Width();
    const int screenHeight = engine::Screen::Height();
    const float c = fadeColor == FadeColor::FadeWhite ? 1.0f : 0.0f;
    engine::GUI::SetColor(engine::Color(c, c, c, fadeAlpha));
    engine::GUI::DrawTexture(
        engine::Rect{0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)}, fadeTexture.get());

    if (!isLoadingGameScene() || fadeColor != FadeColor::FadeBlack || fadeAlpha < 1.0f) {
        return;
    }
    // Loaded at the first draw that needs it and then kept; after a failed load the next draw
    // tries again.
    if (!nowLoadingTexture) {
        nowLoadingTexture = ResourceLoad::Texture(LanguageSettings::GetResourceFileName("", "now_loading", ""));
        if (!nowLoadingTexture) {
            return;
        }
    }
    // The pictures are drawn in their own colours over the black.
    engine::GUI::SetColor(engine::Color::White());
    const float halfWidth = static_cast<float>(screenWidth / 2);
    const float halfHeight = static_cast<float>(screenHeight / 2);
    const float pictureWidth = static_cast<float>(nowLoadingTexture->Width());
    const float pictureHeight = static_cast<float>(nowLoadingTexture->Height());
    // One scale fits the picture to the screen width and keeps its proportions: 1280x720 on a
    // 1920x1440 screen gives 1.5, so 1920x1080 with its top at 720 - 540 = 180.
    const float d = static_cast<float>(screenWidth) / pictureWidth;
    engine::GUI::DrawTexture(engine::Rect{halfWidth - d * pictureWidth * 0.5f, halfHeight - d * pictureHeight * 0.5f,
                                          d * pictureWidth, d * pictureHeight},
                             nowLoadingTexture.get());

    if (!isLoadingSceneAsset) {
        return;
    }
    const engine::Texture2D* icon = loadingIconTexture[static_cast<size_t>(LoadingIconFrame())].get();
    if (!icon) {
        return;
    }
    const float iconWidth = static_cast<float>(icon->Width());
    const float iconHeight = static_cast<float>(icon->Height());
    // The icon shares the picture's scale, but the 100 pixels it sits below the centre are not
    // scaled.
    engine::GUI::DrawTexture(engine::Rect{halfWidth - d * iconWidth * 0.5f, halfHeight - d * iconHeight * 0.5f + 100.0f,
                                          d * iconWidth, d * iconHeight},
                             icon);
}

} // namespace kingdom
