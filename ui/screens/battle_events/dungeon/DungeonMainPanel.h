// DungeonMainPanel: the dungeon scene's heads-up panel: the party's status and boosts, the stage title and step gauge, taps that walk, the menu, the shortcut items, automatic exploration, numbers, toasts and fades.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/PartyManager.h"
#include "economy/ItemData.h"
#include "master/MasterTrap.h"
#include "platform/engine/Object.h"
#include "ui/framework/controls/AtlasImage.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class GameObject;
class Transform;
class UIGrid;
class UILabel;
} // namespace engine

namespace kingdom {

class DungeonBoostDrawer;
class DungeonController;
class DungeonRoot;
class DungeonStatusDrawer;
class FadePanel;
class HumanData;
class ItemInfoDrawer;
class MicroAlertPanel;
class SliderGauge;

// Fields (paths from the panel's object): "MainPanel", "StatusDrawer": [3 paths], "TitleLabel",
// "StepGauge", "TapIcon", "BoostDrawerGrid", "BoostDrawers": [6 paths], "MenuPanel",
// "MicroAlertPanel", "FadePanel", "HealSingleItemInfo", "HealAllItemInfo", "TrapAvoidItemInfo",
// "DamageCellsParent", "Ally1DamageCellsParent", "Ally2DamageCellsParent", "Ally3DamageCellsParent",
// "AutoExploreObject", "AutoExploreButton".
class DungeonMainPanel : public AbstractPanel {
public:
    static constexpr int32_t statusDrawerCount = 3;
    static constexpr int32_t boostDrawerCount = 6;
    // The least distance between numbers of one member stacked upwards.
    static constexpr int32_t damageCellSpacingMin = 70;
    static constexpr uint32_t healItemShopNo = 107;

    std::string_view TypeName() const override { return "DungeonMainPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;
    // The heads-up panel puts no mask behind itself.
    void addMaskCollider() override {}

    // ---- What the dungeon controller asks (through the root) ----
    void Initialize();
    void ShowAutoExploreObject();
    void HideAutoExploreObject();
    void SetTitleLabelText(const std::string& text);
    void ShowMainPanel();
    void HideMainPanel();
    void TapIconEnabled(bool enabled);
    void InitializeStatusDrawer();
    void UpdateBoostDrawers();
    void SetStepGauge(int32_t now, int32_t max, bool animate);
    void ShowMicroAlert(const std::string& message);
    void StartFadeOut(FadeFinishDelegate fadeFinishDelegate);
    void StartFadeIn(FadeFinishDelegate fadeFinishDelegate);
    void EndFade();
    void AddDamageCell(engine::Transform* target, int32_t value, int32_t memberNo, AtlasImage missImage, float delay);

    // ---- Buttons of the template ----
    void ScreenButtonClick();
    void MenuButtonClick();
    void MenuCloseButtonClick();
    void ConfigButtonClick();
    void HealItemButtonClick();
    void BoostItemButtonClick();
    void UseHealSingleItemButtonClick();
    void UseHealAllItemButtonClick();
    void UseTrapAvoidItemButtonClick();
    void AutoExploreButtonClick();

    // ---- Using items ----
    void useHealItem(const ItemData& item);
    void useBoostItem(const ItemData& item);
    void premiumPanelClosed() {}

    // ---- Parts ----
    engine::GameObject* MainPanelObject() const { return child(mainPanelPath); }
    DungeonStatusDrawer* StatusDrawer(int32_t index) const;
    DungeonBoostDrawer* BoostDrawer(int32_t index) const;
    engine::UILabel* TitleLabel() const;
    SliderGauge* StepGauge() const;
    engine::GameObject* TapIcon() const { return child(tapIconPath); }
    engine::GameObject* MenuPanel() const { return child(menuPanelPath); }
    MicroAlertPanel* MicroAlert() const;
    FadePanel* Fade() const;
    ItemInfoDrawer* HealSingleItemInfo() const { return drawer(healSingleItemInfoPath); }
    ItemInfoDrawer* HealAllItemInfo() const { return drawer(healAllItemInfoPath); }
    ItemInfoDrawer* TrapAvoidItemInfo() const { return drawer(trapAvoidItemInfoPath); }
    engine::GameObject* AutoExploreObject() const { return child(autoExploreObjectPath); }
    engine::GameObject* AutoExploreButton() const { return child(autoExploreButtonPath); }
    // The numbers shown so far whose objects are still there.
    std::vector<engine::GameObject*> DamageCells() const;

    // ---- The shortcut rules, for the tests ----
    // The heal items of the bag for the range, cheapest for the target first.
    static std::vector<ItemData> healCandidates(const HumanData& player, TrapRange range,
                                                const PartyManager::PartyData::PartyMember& target);
    // The active member below full HP with the lowest HP percentage (the first on a tie).
    static const PartyManager::PartyData::PartyMember* healAllTarget(const DungeonController& dungeon);
    // The trap-avoid items of the bag, the smallest count first and unlimited last.
    static std::vector<ItemData> trapAvoidCandidates(const HumanData& player);

private:
    engine::GameObject* child(const std::string& path) const;
    ItemInfoDrawer* drawer(const std::string& path) const;
    DungeonController* dungeon() const;
    bool isIdle() const;
    void updateAutoExploreButton();
    void refleshShortcutItems();
    void showShortcut(ItemInfoDrawer* info, const ItemData& item);
    // The drawer's item while the player still holds it; otherwise the shortcuts are filled again.
    std::optional<ItemData> heldShortcutItem(ItemInfoDrawer* info);
    void useHealShortcut(ItemInfoDrawer* info);
    void closeMenu();

    std::string mainPanelPath, titleLabelPath, stepGaugePath, tapIconPath, boostDrawerGridPath, menuPanelPath;
    std::vector<std::string> statusDrawerPaths, boostDrawerPaths;
    std::string microAlertPanelPath, fadePanelPath;
    std::string healSingleItemInfoPath, healAllItemInfoPath, trapAvoidItemInfoPath;
    std::string damageCellsParentPath;
    std::array<std::string, 3> allyDamageCellsParentPaths;
    std::string autoExploreObjectPath, autoExploreButtonPath;
    std::vector<engine::Ref<engine::GameObject>> damageCells;
};

} // namespace kingdom
