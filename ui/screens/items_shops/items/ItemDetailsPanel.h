// ItemDetailsPanel: one article in full; a weapon also in a character's hands in battle stance, with its attack motions in turn and an OK button.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "battle/WeaponData.h"
#include "master/ArticleType.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class Animator;
class GameObject;
class UIButton;
class UIWidget;
} // namespace engine

namespace kingdom {

class AnimalModelDrawer;
class ArticleInfoDrawer;
class HumanModelDrawer;
class SlotPC;

class ItemDetailsPanel : public AbstractPanel {
public:
    // The attack motions the motion button plays in turn, and the stance they return to.
    static constexpr std::string_view Motions[] = {"attack_a", "attack_b", "attack_c"};
    static constexpr std::string_view IdleState = "attack_stand";
    static constexpr int32_t WeaponFrameHeight = 830;

    std::string_view TypeName() const override { return "ItemDetailsPanel"; }
    // Fields: those of AbstractPanel and "viewPort", "humanModelDrawer", "widget", "okButton",
    // "grid" (paths from the panel's object); the article is drawn by the ArticleInfoDrawer on the
    // panel's own object.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Pauses the world for items unless that pause is already held. A weapon is shown in the hands
    // of the slot's character (or of the player); title is not shown.
    void Initialize(uint32_t articleId, ArticleType articleType, int32_t count, std::optional<std::string> title,
                    CloseDelegate closeDelegate, std::function<void()> okDelegate, SlotPC* slotPC);
    // The OK callback, "se_ok", then closes.
    void OkButtonClick();
    // While the model stands idle: the next attack motion and "se_ok".
    void MotionButtonClick();
    // Resumes the item pause if this panel set it, then closes.
    void Close() override;

    // The model arrived: battle stance and the weapon in its hands.
    void loaded(AnimalModelDrawer* modelDrawer);
    void battleAnimation(bool flag);
    bool isIdle() const;
    // The animation layer of the weapon's stance and attribute: one hand 1-3, two hands 4-6, two
    // weapons 7-9, anything else 0.
    int32_t getAnimationLayer() const;
    static int32_t AnimationLayer(WeaponStance stance, WeaponAttribute attribute);
    void animationPlay(std::string_view what);

    ArticleInfoDrawer* InfoDrawer() const;
    HumanModelDrawer* ModelDrawer() const;
    engine::GameObject* ViewPort() const;
    engine::UIWidget* Frame() const;
    engine::GameObject* OkButton() const;
    const WeaponData& Weapon() const { return weapon; }
    int32_t MotionIndex() const { return motionIndex; }
    bool IsPauseStart() const { return pause.IsHeld(); }

private:
    engine::GameObject* child(const std::string& path) const;
    engine::Animator* animator() const;

    std::string viewPortPath, humanModelDrawerPath, widgetPath, okButtonPath, gridPath;
    WorldPauseHold pause;
    std::function<void()> okDelegate;
    WeaponData weapon;
    int32_t motionIndex = 0;
};

} // namespace kingdom
