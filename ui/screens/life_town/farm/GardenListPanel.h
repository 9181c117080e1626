// GardenListPanel: the player's plots of a farm as a work list, each row doing the plot's action, with tend-all and harvest-all for premium members; GardenListCell: one plot's row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/ItemData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/framework/root/AbstractMainButton.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
} // namespace engine

namespace kingdom {

class FooterButton;
class GardenListCell;
class GardenListPanel;
class Human;
class LightweightGrid;
class ZoneGarden;
enum class SystemText : int32_t;

// Fields: those of AbstractPanel and {"lightweightGrid", "scrollObject", "microWindowLabel",
// "closeFooterButton", "allCareFooterButton", "allHarvestFooterButton": "<path>"}. The world
// stays paused (Menu) while the panel is open.
class GardenListPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "GardenListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The close callback is not used: the list ends through its close button.
    void Initialize(const std::vector<ZoneGarden*>& gardens, AbstractPanel::CloseDelegate closeDelegate);
    // Does the action of the row's plot; nothing outside the list.
    void ButtonClick(int32_t index);
    // No button answers while harvest-all runs.
    bool isEnableButtons() const override;
    void Close() override;

    // Alert handlers, called by name.
    void useGrowFarmItemButtonClick();
    void growFarmShopButtonClick();
    void finishAlert() {}

    // The footer's premium look and the all-buttons' enabled state.
    void premiumButton();
    void reflesh();
    void allCare();
    void allHarvest();
    // The summed expected harvest of the plots fits the bag; false for no expected harvest at all.
    static bool checkCapacity(const std::vector<ZoneGarden*>& harvestList);
    // A harvest kind: an action other than none, sowing, care and looking.
    static bool IsHarvestAction(SystemText action);

    const std::vector<engine::Ref<ZoneGarden>>& List() const { return list; }
    ZoneGarden* CurrentActionZone() const { return currentActionZone.Get(); }
    engine::GameObject* HarvestPanel() const { return harvestPanel.Get(); }
    int32_t CareCount() const { return careCount; }
    bool AutoHarvestFlag() const { return autoHarvestFlag; }
    LightweightGrid* Grid() const;
    engine::UILabel* MicroWindowLabel() const;
    FooterButton* CloseFooterButton() const;
    FooterButton* AllCareFooterButton() const;
    FooterButton* AllHarvestFooterButton() const;
    GardenListCell* Cell(int32_t index) const;

protected:
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    Human* actor() const;
    // The action of the current plot.
    void runAction();
    void seedSelected(const ItemData& item);
    void harvest(ZoneGarden* zone);
    bool canHarvestAlert(ZoneGarden* zone);
    void showCareAlert(ZoneGarden* zone);
    void okAlert(SystemText message, const char* handler);
    void openPremium();
    engine::Routine autoHarvest(std::vector<engine::Ref<ZoneGarden>> targets);

    std::string gridPath, scrollObjectPath, microWindowPath, closeButtonPath, allCarePath, allHarvestPath;
    std::vector<engine::Ref<ZoneGarden>> list;
    engine::Ref<ZoneGarden> currentActionZone;
    engine::Ref<engine::GameObject> harvestPanel;
    int32_t careCount = 0;
    bool autoHarvestFlag = false;
    WorldPauseHold pause;
};

// Fields: "button" (the base's) and {"buttonLabel", "stickerLabel1", "stickerSprite1",
// "stickerLabel2", "stickerSprite2", "nameLabel", "infoLabel", "nodeBg": "<path>"}.
class GardenListCell : public AbstractMainButton {
public:
    std::string_view TypeName() const override { return "GardenListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Shows the plot in the row; none hides the row's parts.
    void Set(int32_t index, ZoneGarden* data);
    GardenListPanel* parentPanel() const;
    int32_t Index() const { return index; }

    engine::UILabel* ButtonLabel() const { return label(buttonLabelPath); }
    engine::UILabel* StickerLabel1() const { return label(sticker1Path); }
    engine::UILabel* StickerLabel2() const { return label(sticker2Path); }
    engine::UILabel* NameLabel() const { return label(namePath); }
    engine::UILabel* InfoLabel() const { return label(infoPath); }
    engine::UISprite* StickerSprite1() const { return sprite(stickerSprite1Path); }
    engine::UISprite* StickerSprite2() const { return sprite(stickerSprite2Path); }
    engine::GameObject* NodeBg() const;

protected:
    void Awake() override;

private:
    engine::UILabel* label(const std::string& path) const;
    engine::UISprite* sprite(const std::string& path) const;
    void clicked();

    std::string buttonLabelPath, sticker1Path, stickerSprite1Path, sticker2Path, stickerSprite2Path, namePath, infoPath,
        nodeBgPath;
    int32_t index = -1;
};

} // namespace kingdom
