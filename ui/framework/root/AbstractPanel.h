// AbstractPanel: the base of every screen: its stack depth, common parts, click mask, fades, child panel and closing once.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/util/EnumTable.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractWidget.h"

namespace engine {
class GameObject;
class UIPanel;
} // namespace engine

namespace kingdom {

class AnimalData;
class ToggleController;

class AbstractPanel : public AbstractWidget {
public:
#define KINGDOM_ABSTRACT_PANEL_FADE_TYPE(X) X(None, 0) X(FadeOut, 1) X(FadeIn, 2)
    KINGDOM_ENUM_IN_CLASS(FadeType, int32_t, KINGDOM_ABSTRACT_PANEL_FADE_TYPE)
#undef KINGDOM_ABSTRACT_PANEL_FADE_TYPE

    using CloseDelegate = std::function<void()>;
    using FadeFinishDelegate = std::function<void()>;

    std::string_view TypeName() const override { return "AbstractPanel"; }
    // Fields: {"JapaneseObjects": ["<path>", ...], "DebugObjects": ["<path>", ...]} (paths from
    // the panel's object).
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // ---- Virtual operations ----
    bool isEnableButtons() const override;
    virtual void setPanelEnabled(bool enabled);
    // The common set-up every concrete Initialize calls: depth, toggle group, mask, language and
    // debug objects.
    virtual void initialize();
    // The default mask: white, with no click handler.
    virtual void addMaskCollider();
    virtual void setChildPanel(engine::GameObject* panel);
    virtual void profilePanelClosed();
    // Close destroys the scene object.
    virtual bool isDestroy() const { return true; }
    // Runs once: the close callback, removal from the root's stack, then destruction.
    virtual void Close();
    virtual void CloseButtonClick();

    // ---- Properties ----
    engine::UIPanel* Panel() const;
    bool PanelEnabled() const;
    void SetPanelEnabled(bool enabled) { setPanelEnabled(enabled); }
    int32_t panelNo() const { return baseDepth / 10; }
    bool IsInitializedDepth() const { return baseDepth != -1; }
    void SetIsInitializedDepth(bool value) { baseDepth = value ? 0 : -1; }
    int32_t BaseDepth() const { return baseDepth; }
    // The largest depth among the drawing panels under the panel's object, at least 0.
    int32_t MaxDepth() const;
    engine::GameObject* ChildPanel() const { return childPanel.Get(); }
    void SetChildPanel(engine::GameObject* panel) { setChildPanel(panel); }
    FadeType CurrentFade() const { return currentFade; }
    bool IsFade() const { return currentFade != FadeType::None; }
    const CloseDelegate& CloseDelegateRef() const { return closeDelegate; }
    ToggleController* toggleController();
    bool isNowLoading() const;
    bool IsEnableButtons() const { return isEnableButtons(); }
    // No fade, no enabled mask, no loading overlay and no child panel.
    bool IsEnableVirtualJoystick() const;
    bool IsClosed() const { return isClosed; }
    float Alpha() const;

    // ---- Common parts ----
    void addCommonParts(std::optional<std::string> title, bool enableBackGround, bool enableFooter);
    void setHeaderTitle(std::optional<std::string> title);
    engine::GameObject* CommonParts() const { return commonParts.Get(); }

    // ---- Mask collider ----
    void addMaskCollider(const engine::Color& color, std::function<void()> onClick);
    void addMaskColliderWhite(std::function<void()> onClick);
    void addMaskColliderBlack(std::function<void()> onClick);
    void addMaskColliderClear(std::function<void()> onClick);
    void RemoveMaskCollider();
    engine::GameObject* MaskCollider() const { return maskCollider.Get(); }
    engine::Color GetMaskColliderColor() const;
    void SetMaskColliderColor(const engine::Color& color);
    void SetMaskColliderEnabled(bool enabled);
    bool isMaskColliderEnabled() const;

    // ---- Child panel ----
    void openProfilePanel(AnimalData* data);

    // ---- Loading overlay shortcuts (the overlay stays until the panel removes it) ----
    void addNowLoadingPanel();
    void addNowLoadingPanel(const engine::Color& color, const engine::Vector3& iconPosition);
    void removeNowLoadingPanel();
    // Removes the root's overlay when it shows: a panel closing while its model still loads.
    void removeNowLoadingPanelIfShown();

    // ---- Fades of the panel's alpha ----
    void FadeIn(FadeFinishDelegate fadeInFinish, float duration, float endDelay);
    void FadeOut(FadeFinishDelegate fadeOutFinish, float duration, float endDelay);
    void ResetFade();

    // ---- Closing ----
    void SetCloseDelegate(CloseDelegate value) { closeDelegate = std::move(value); }
    // Closes the root's stacked panels from the top down, leaving the bottom-most one.
    void CloseAll();

protected:
    void Update() override;
    void initializeDepth();
    void initializeToggle();
    void updateFade();

    // The panel's alpha (its own drawing panel's).
    void setAlpha(float value);

    bool isClosed = false;

private:
    void fadeFinished();
    void applyLanguageAndDebugObjects();

    std::vector<std::string> japaneseObjectPaths;
    std::vector<std::string> debugObjectPaths;
    int32_t baseDepth = -1;
    engine::Ref<engine::GameObject> commonParts;
    engine::Ref<engine::GameObject> maskCollider;
    engine::Ref<engine::GameObject> childPanel;
    FadeType currentFade = FadeType::None;
    FadeFinishDelegate fadeOutFinishDelegate;
    FadeFinishDelegate fadeInFinishDelegate;
    float fadeDuration = 0;
    float endDelay = 0;
    CloseDelegate closeDelegate;
    float fallbackAlpha = 1.0f; // the alpha of a panel without a drawing panel of its own
    engine::Ref<ToggleController> _toggleController;
    bool toggleLooked = false;
};

} // namespace kingdom
