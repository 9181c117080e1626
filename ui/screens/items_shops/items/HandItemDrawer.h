// HandItemDrawer: the sliding display of the player's hand item with its actions: use, put down, put back into the bag, equip for fatigue recovery, or the interior mode for an interior item.
#pragma once

#include <string>

#include "economy/ItemData.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractWidget.h"
#include "ui/screens/items_shops/common/ItemUtility.h"

namespace engine {
class GameObject;
class Tweener;
class UIButton;
class UIGrid;
} // namespace engine

namespace kingdom {

class AbstractController;
class ItemInfoDrawer;

class HandItemDrawer : public AbstractWidget {
public:
    std::string_view TypeName() const override { return "HandItemDrawer"; }
    // Fields: "itemInfoDrawer" (the drawer's own object when absent), "grid",
    // "FatigueRecoveryEquipButton", "UseButton", "interiorModeButton", "RemoveButton", "PutButton"
    // (paths from the drawer's object; each may be absent).
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Rebuilds the contents and slides in.
    void Show();
    // Slides out; the end of the slide deactivates the object.
    void Hide();
    void AnimationFinished();
    // Rebuilds the contents from the player's hand item.
    void Reflesh();

    void FatigueRecoveryEquipButtonClick(const ItemUtility::ItemUsedDelegate& usedDelegate);
    void UseButtonClick(const ItemUtility::ItemUsedDelegate& usedDelegate);
    void RemoveButtonClick();
    // putDone runs once the item goes down in the field (after the question's Yes when it asks).
    void PutButtonClick(const ItemUtility::ItemPutDelegate& putDone);
    void CloseButtonClick();

    // The panel opened by the last use is still open.
    bool IsShowPanel() const { return static_cast<bool>(showPanel); }
    bool IsShow() const { return isShow; }
    const ItemData& Item() const { return item; }
    // The interior placement controller while that mode runs, else the area controller.
    static AbstractController* controller();

    ItemInfoDrawer* InfoDrawer() const;
    engine::UIButton* FatigueRecoveryEquipButton() const { return button(fatigueRecoveryEquipButtonPath); }
    engine::UIButton* UseButton() const { return button(useButtonPath); }
    engine::GameObject* InteriorModeButton() const { return child(interiorModeButtonPath); }
    engine::UIButton* RemoveButton() const { return button(removeButtonPath); }
    engine::UIButton* PutButton() const { return button(putButtonPath); }

protected:
    void Update() override;

private:
    engine::GameObject* child(const std::string& path) const;
    engine::UIButton* button(const std::string& path) const;
    engine::Tweener* tweenPosition() const;
    static void setShown(engine::UIButton* button, bool shown);

    std::string itemInfoDrawerPath, gridPath, fatigueRecoveryEquipButtonPath, useButtonPath, interiorModeButtonPath,
        removeButtonPath, putButtonPath;
    engine::Ref<engine::GameObject> showPanel;
    ItemData item;
    bool isShow = false;
};

} // namespace kingdom
