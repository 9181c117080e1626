// DungeonScreen: what the dungeon controller asks of the dungeon scene's root and its main panel (panels, status and boost drawers, title, step gauge, fades, numbers).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/framework/controls/AtlasImage.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace kingdom {

// The dungeon root implements it over its main panel; tests use a stand-in.
class DungeonScreen {
public:
    virtual ~DungeonScreen() = default;

    // ---- The root ----

    virtual void SetMainCamera(engine::Camera* camera) = 0;
    // Adds and initializes the main dungeon panel.
    virtual void AddMainPanel() = 0;
    // Whether the main panel exists.
    virtual bool HasMainPanel() const = 0;
    // Opens the first result panel.
    virtual void AddResultExpPanel() = 0;

    // ---- The main panel (nothing without one) ----

    virtual void ShowMainPanel() = 0;
    virtual void HideMainPanel() = 0;
    virtual void InitializeStatusDrawer() = 0;
    virtual void UpdateBoostDrawers() = 0;
    virtual void TapIconEnabled(bool enabled) = 0;
    virtual void ShowAutoExploreObject() = 0;
    virtual void HideAutoExploreObject() = 0;
    virtual void SetTitleLabelText(const std::string& text) = 0;
    // The step gauge shows now of max.
    virtual void SetStepGauge(int32_t now, int32_t max, bool animate) = 0;
    virtual void ShowMicroAlert(const std::string& text) = 0;
    virtual void StartFadeOut(std::function<void()> done) = 0;
    virtual void StartFadeIn(std::function<void()> done) = 0;
    virtual void EndFade() = 0;
    // The number over a member's name plate, or the miss image when the value is 0, after the delay.
    virtual void AddDamageCell(engine::Transform* target, int32_t value, int32_t memberNo, AtlasImage missImage,
                               float delay) = 0;
    // A mark above a member's name plate (the encounter mark).
    virtual void ShowMemberMark(int32_t memberNo, AtlasImage mark) = 0;
};

} // namespace kingdom
