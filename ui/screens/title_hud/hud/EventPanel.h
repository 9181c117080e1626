// EventPanel: the overlay over a playing scripted event: its message window, the taps the script waits for, its fades and the photo button; it hides the other open panels while it lives.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class GameObject;
class UILabel;
class UIPanel;
} // namespace engine

namespace kingdom {

class EventActor;
class FaceIcon;
class FadePanel;

class EventPanel : public AbstractPanel {
public:
    // Name parts of panels the overlay never hides.
    static const std::vector<std::string> skipHideList;

    std::string_view TypeName() const override { return "EventPanel"; }
    // Fields: {"MessagePanel", "TitleLabel", "MessageLabel", "FadePanel", "TapIcon", "PhotoButton",
    // "faceIcon"}: paths from the panel's object.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize();
    // A clear full-screen mask whose tap is ScreenButtonClick.
    void addMaskCollider() override;
    using AbstractPanel::addMaskCollider;
    // A tap on the screen; ignored while the overlay's fade runs or a photo is taken.
    void ScreenButtonClick();
    // Whether the screen was tapped since the last call; the call clears the mark.
    bool IsTap();
    bool IsFadeWidget() const { return isFadeFlag; }

    // The message window: shown with a message, with its tap icon and photo button, and the
    // speaking actor's face (hidden for none).
    void SetMessage(std::optional<std::string> title, std::optional<std::string> message, EventActor* actor);
    void RemoveMessage() { SetMessage(std::nullopt, std::nullopt, nullptr); }

    // Cover the scene with opaque white or black over 1 s; the colour stays.
    void WhiteOut();
    void BlackOut();
    // Clears the cover over duration seconds.
    void RecoverFade(float duration);
    // Cover with the colour over 1 s, hold 1 s, clear over 1 s.
    void Fade(const engine::Color& color);
    // Saves a screenshot without the button and the tap icon, then flashes white.
    void PhotoButtonClick();

    FaceIcon* faceIcon() const;
    // The panels hidden by the overlay, still to be shown again.
    std::vector<engine::GameObject*> HiddenPanels() const;

    // A fade of the overlay runs.
    bool isFadeFlag = false;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    template <class T>
    T* widget(const std::string& path) const;
    FadePanel* fadePanel() const;
    void hideOtherPanel();
    void restoreHiddenPanels();
    void singleFadeIn(const engine::Color& color, FadeFinishDelegate finish, float duration);
    void setPhotoParts(bool active);

    bool isTap = false;
    bool isShot = false;
    std::optional<std::vector<engine::Ref<engine::GameObject>>> hidePanels;
    std::string messagePanelPath, titleLabelPath, messageLabelPath, fadePanelPath, tapIconPath, photoButtonPath, faceIconPath;
};

} // namespace kingdom
