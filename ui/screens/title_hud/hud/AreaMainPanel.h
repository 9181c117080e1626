// AreaMainPanel: the field HUD: points, movement indicators, mission blink, badges, bottom menu, the time skip's fade and the input gate of the field's buttons.
#pragma once

#include <any>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "people/being/AnimalData.h"
#include "platform/engine/Object.h"
#include "ui/framework/controls/AtlasImage.h"
#include "ui/framework/observables/ActionPropaty.h"
#include "ui/framework/root/AbstractPanel.h"
#include "world/registry/WorldData.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
} // namespace engine

namespace kingdom {

class AbstractController;
class Animal;
class HandItemDrawer;
class AnimalData;
class NamePlateCell;
class PlayerNamePlateCell;
class Zone;
class ZoneCell;
class AreaController;
class AreaMainPanelCutInAnimation;
class ItemData;
class AreaRoot;
class FadePanel;
class MainButton;
class FooterButton;
class ParamDrawer;
namespace WidgetLayout {
class ViewModel;
}
class SimpleProfileDrawer;
class VirtualJoyStick;

class AreaMainPanel : public AbstractPanel {
public:
    static constexpr float mailCheckInterval = 0.5f;
    static constexpr int32_t WarningPoint = 99999;

    std::string_view TypeName() const override { return "AreaMainPanel"; }
    // Fields: paths from the panel's object: "ExplorePointLabel", "JobOrSchoolPointLabel",
    // "JobOrSchoolIcon", "AreaNameLabel", "AutoMoveObject", "DateMoveObject", "AutoCollectObject",
    // "MissionProgress", "FadePanel", "BottomMenuObject", "BottomMenuArrow", "ZoomBackGround",
    // "MicroAlertPanel", "SimpleProfileDrawer", "ItemGetObject" (the item-get strip with its cut-in animation and, at
    // "NameLabel" below it, the item's name), "LevelUpObject" (the level-up strip with its cut-in animation),
    // "LevelUpDrawers" (a list of ParamDrawer paths by parameter code, "" for none), "changeBaitButton",
    // "fishingVm" (the side panel's layout) and "FishingObject" (the side panel's item drawer, with
    // "NameLabel" and "NumLabel"), "GameModeObject" and "InteriorModeObject" (lists), and the fifteen menu buttons (each object
    // named after its icon, as the button names itself) "menuShop",
    // "menuNotice", "menuFriend", "menuQuest", "menuGiftbox", "menuCharacter", "menuFast",
    // "menuWarp", "menuLottery", "menuEvent", "menuSetting", "menuCombat", "menuKingdom",
    // "menuSupport" and "menuGuide".
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize();
    // The panel base's gate and a running world; when open, one background citizen steps.
    bool isEnableButtons() const override;
    bool isEnableGameModeButtons() const;
    // The HUD puts no mask behind itself.
    void addMaskCollider() override {}
    using AbstractPanel::addMaskCollider;

    AreaRoot* areaRoot() const;
    static AreaController* areaController();
    static AbstractController* abstractController();

    // The bottom menu's buttons, in the order of MenuNames.
    enum class Menu {
        Shop, Notice, Friend, Quest, Giftbox, Character, Fast, Warp, Lottery, Event, Setting, Combat, Kingdom,
        Support, Guide
    };
    static constexpr int MenuCount = 15;
    static constexpr std::array<std::string_view, MenuCount> MenuNames{
        "menuShop",  "menuNotice",  "menuFriend", "menuQuest",   "menuGiftbox",
        "menuCharacter", "menuFast", "menuWarp",  "menuLottery", "menuEvent",
        "menuSetting", "menuCombat", "menuKingdom", "menuSupport", "menuGuide"};
    MainButton* MenuButton(Menu which) const;
    // Warping is unlocked once the player has completed quest 212.
    static bool IsWarpUnlocked();

    // The on-screen joystick ("JoyStick", a path from the panel's object); null without one.
    VirtualJoyStick* JoyStick() const;
    // ---- Name plates and zone markers (AreaMainPanelPlates.cpp) ----
    // Fields: "PlayerNamePlate", "NamePlateCellsParent", "NamePlateCellTemplate",
    // "ZoneCellsParent", "ZoneCellTemplate": paths from the panel's object.
    NamePlateCell* AddNamePlateCell(AnimalData* data);
    void RemoveNamePlateCell(NamePlateCell* cell);
    // The first plate bearing the creature's view-object name; null without one.
    NamePlateCell* FindNamePlate(const AnimalData* data) const;
    // Queues the line on the plate of the creature with that id; nothing without one.
    void AddSpeakMessage(uint32_t who, int32_t talkId);
    void SetNamePlatesActive(bool isActive);
    std::vector<NamePlateCell*> NamePlates() const;
    PlayerNamePlateCell* PlayerNamePlate() const;
    bool isEnableActionButton() const;
    // The action key: presses the last button of the player plate's ordered menu; the double tap
    // of the field presses it.
    void ActionButtonClick();
    ZoneCell* AddZoneCell(Zone* zone, AtlasImage icon, const std::optional<std::string>& name);
    // The help button: every marker not held shows for a while.
    void ZoneInfoButtonClick();
    void ShowZoneInfo(WorldData::Tag tag);
    void ZoneInfoHide(WorldData::Tag tag);
    void ShowZoneFarmInfo(int32_t blockNo);
    void ZoneFarmInfoHide(int32_t blockNo);

    void MissionButtonClick();
    // The gift box; its closing refreshes the new-mail mark.
    void GiftButtonClick();
    void WarpMoveButtonClick();
    void AutoMoveButtonClick();

    void StartMisisonProgressAnimation();
    // The toast line; nothing without one.
    void ShowMicroAlert(const std::string& message);
    void RefleshButton();
    void MenuDetailsButtonClick();
    void ZoomButtonClick();
    void SaveButtonClick();
    // Stops the player's automatic movement and gathering; without the gate only gathering stops.
    void AutoMoveCancelButtonClick();
    void HandItemButtonClick();
    void ItemBagButtonClick();
    // The caravan gauge: the caravan counter, or the time left of a caravan under way.
    void OfflineActionButtonClick();
    void CalendarButtonClick();
    void JobOrSchoolPointButtonClick();
    void ExplorePointButtonClick();
    void PremiumButtonClick();

    // The small profile of a tapped being; false without a drawer.
    bool ShowSimpleProfile(Animal* target);
    SimpleProfileDrawer* ProfileDrawer() const;
    HandItemDrawer* HandItemDrawerObject() const;
    void HideSimpleProfile();
    // The drawer of the player's held item: shown only while the player holds one.
    bool ShowHandItem();
    void HideHandItem();
    bool IsShowHandItem() const;

    // The boost banner: a quick save when it has slid in, and once it closes, with warping
    // unlocked, the offer to jump to the Fomos area.
    void StartBoostAnimation();
    void moveFomosConfirmYesButtonClick();

    // The item-get strip slides in from the left with the item.
    void ShowItemGet(const ItemData& item);
    AreaMainPanelCutInAnimation* ItemGetAnimation() const;

    // ---- The level-up cut-in and the fishing side panel ----
    static constexpr float levelUpTimerMax = 2.0f;
    // The level-up gauges follow the player's parameters; with isAnimation a change slides the
    // level-up strip in from the right.
    void UpdateLevelUp(bool isAnimation);
    AreaMainPanelCutInAnimation* LevelUpAnimation() const;
    // The level-up gauge of a parameter; null when the template has none.
    ParamDrawer* LevelUpDrawer(AnimalData::ParamCode code) const;
    WidgetLayout::ViewModel* FishingViewModel() const;
    engine::GameObject* FishingObject() const;
    // The change button of the side panel: the staff list at a fairy spot, the bait list at a fishing spot.
    void ChangeBaitButtonClick();
    // The side panel's choice: an item held becomes the equipped bait or staff.
    void EquipPanelItemSelected(const ItemData& item);
    // Which kind of spot the side panel serves: Fishing, FeyCollect or Untagged (none).
    ActionPropaty<WorldData::Tag> equipPanelZone{WorldData::Tag::Untagged};

    // The time skip's black screen.
    void StartFadeOut(FadeFinishDelegate fadeFinishDelegate, float duration);
    void StartFadeIn(FadeFinishDelegate fadeFinishDelegate, float duration);
    void EndFade();
    void ResetFadePanel();

    static bool IsShowBottomMenuDetails() { return isShowBottomMenuDetails; }
    FadePanel* Fade() const;
    float MissionProgressTimer() const { return missionProgressTimer; }

    ActionPropaty<bool> run{true};
    ActionPropaty<int32_t> explorePoint;
    ActionPropaty<bool> adultFlag;
    ActionPropaty<int32_t> jobOrSchoolPoint;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    engine::UILabel* label(const std::string& path) const;
    engine::UISprite* sprite(const std::string& path) const;
    static void setActive(engine::GameObject* object, bool active);

    void runListener(bool running);
    void explorePointListener(int32_t value);
    void adultFlagListener(bool adult);
    void jobOrSchoolPointListener(int32_t value);
    void areaCameraLink(bool enabled);
    void setPointLabel(const std::string& path, int32_t value) const;

    void updateParameters();
    void updateAutoMoveIndicators();
    void updateMissionProgress();
    void checkBadges();
    void applyBottomMenu();
    void refleshZoomFace();
    void wireMenuButtons();
    void boostClosed();

    void setupEquipPanelButton();
    void setupEquipPanelView();
    void setupLevelUp();
    void updateEquipPanel();
    void updateLevelUpTimer();
    void equipPanelZoneListener(WorldData::Tag zone);
    void equipPanelSlideIn(bool enabled);
    // The item's widgets in a drawer object: its name and count.
    static void showItem(engine::GameObject* drawer, const ItemData& item);
    std::string levelUpPath, changeBaitButtonPath, fishingVmPath, fishingObjectPath;
    std::vector<std::string> levelUpDrawerPaths;
    float levelUpTimer = 0;
    int32_t oldFishingItemCount = 0;
    engine::Ref<engine::UILabel> header;
    Listener<WorldData::Tag> equipPanelZoneHandle;
    Listener<bool> fishingEnabledHandle;

    std::string explorePointLabelPath, jobOrSchoolPointLabelPath, jobOrSchoolIconPath, areaNameLabelPath;
    std::string autoMovePath, dateMovePath, autoCollectPath, missionProgressPath, fadePanelPath;
    std::string microAlertPath, itemGetPath, simpleProfilePath;
    std::string handItemDrawerPath;
    std::string bottomMenuPath, bottomMenuArrowPath, zoomBackGroundPath;
    std::vector<std::string> gameModePaths, interiorModePaths;
    std::array<std::string, MenuCount> menuPaths;
    std::string joyStickPath;

    // Name plates and zone markers.
    void readPlateFields(const nlohmann::ordered_json& fields);
    void updateNamePlates();
    std::vector<ZoneCell*> zoneCells() const;
    std::string playerNamePlatePath, namePlateCellsParentPath, namePlateCellTemplatePath;
    std::string zoneCellsParentPath, zoneCellTemplatePath;
    std::vector<engine::Ref<NamePlateCell>> namePlates;

    static inline bool isShowBottomMenuDetails = true;
    float missionProgressTimer = 0;
    float mailCheckTimer = mailCheckInterval;
    bool cameraLinked = false;
    Listener<bool> runHandle, cameraHandle;
    Listener<int32_t> exploreHandle, jobOrSchoolHandle;
    Listener<bool> adultHandle;
};

} // namespace kingdom
