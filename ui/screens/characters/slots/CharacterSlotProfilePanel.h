// CharacterSlotProfilePanel: the profile of one stored character: its model and information, a caller's decision, and in Customize mode its personality, looks, clothes and enchantments; the weapon of the citizen wearing it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/EnumTable.h"
#include "economy/ItemData.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/PanelArguments.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class AccessoryData;
class CharacterSlotInfoDrawer;
class HumanData;
class HumanModelDrawer;
class MasterCostume;
class SlotPC;
class WeaponInfoDrawer;
enum class AccessoryType : uint8_t;

// Fields: those of AbstractPanel and "NormalObjects", "CustomizeObjects", "LimitedEventObjects"
// (lists of paths), "MessageLabel", "MessageObject", "DecisionButton" (paths from the panel's
// object); the CharacterSlotInfoDrawer, WeaponInfoDrawer and HumanModelDrawer sit on the panel's
// own object. Every part may be absent.
class CharacterSlotProfilePanel : public AbstractPanel {
public:
    using Modes = CharacterSlotProfileModes;

    // Takes the slot number of the chosen character.
    using DecisionDelegate = std::function<void(int32_t)>;

    std::string_view TypeName() const override { return "CharacterSlotProfilePanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The message frame shows only with a message, the decision button only with a callback.
    void Initialize(Modes mode, std::shared_ptr<SlotPC> slotPC, int32_t slotNo, std::optional<std::string> message,
                    DecisionDelegate decisionDelegate, CloseDelegate closeDelegate);

    // ---- Buttons ----
    // "se_ok"; the decision callback once with the slot number, then the panel closes.
    void DecisionButtonClick();
    void PersonalityChangeButtonClick();
    void HairStyleChangeButtonClick();
    void HairColorChangeButtonClick();
    void CostumeChangeButtonClick();
    void GlassChangeButtonClick();
    void ShoulderChangeButtonClick();
    void HeadChangeButtonClick();
    void HipChangeButtonClick();
    void EnchantChangeButtonClick();
    // Ignored without a citizen wearing the slot.
    void WeaponSelectButtonClick();

    // ---- What the panels it opens call back ----
    void modelLoaded();
    void premiumPanelClosed();
    void personalityChangeFinished();
    void hairChangeFinished();
    void selectedHairColor(const ItemData& item);
    void selectHairColorClosed();
    void selectedCostume(const ItemData& item);
    void selectedGlass(const ItemData& item);
    void selectedShoulder(const ItemData& item);
    void selectedHead(const ItemData& item);
    void selectedHip(const ItemData& item);
    void selectedAccessory(AccessoryType type, const ItemData& item);
    void enchantChangeFinished();
    void weaponSelected(uint32_t weaponId);
    void weaponChangeClosed();

    void alertCloseButtonClick() override;
    void Close() override;

    // The information of the record and the weapon of the citizen wearing the slot.
    void RefleshInfoDrawer();

    // ---- Properties ----
    Modes Mode() const { return mode; }
    bool isNormal() const { return mode == Modes::Normal; }
    bool isCustomize() const { return mode == Modes::Customize; }
    bool isLimitedEvent() const { return mode == Modes::LimitedEvent; }
    int32_t SlotNo() const { return slotNo; }
    const std::shared_ptr<SlotPC>& Slot() const { return slotPC; }
    // The citizen standing for the slot in the field; none when nobody does.
    std::shared_ptr<HumanData> wrapHumanData() const;
    uint32_t costumeId() const;
    std::shared_ptr<AccessoryData> accessory() const;
    const MasterCostume* costume() const;
    uint32_t currentAccessory(AccessoryType type) const;
    bool HasDecisionDelegate() const { return static_cast<bool>(decisionDelegate); }

    engine::UILabel* MessageLabel() const;
    engine::GameObject* MessageObject() const;
    engine::GameObject* DecisionButton() const;
    const std::vector<std::string>& NormalObjectPaths() const { return normalObjectPaths; }
    CharacterSlotInfoDrawer* infoDrawer();
    WeaponInfoDrawer* weaponInfoDrawer();
    HumanModelDrawer* modelDrawer();

private:
    engine::GameObject* child(const std::string& path) const;
    void setModelEnabled(bool enabled);
    // Shows the model again when it has finished loading.
    void showLoadedModel();
    void reloadModel();
    void loadModel();
    void reloadAccessoryModel();
    // "se_ok" and the model hidden; false (with the premium panel opened) without premium.
    bool beginCustomize(bool needPremium);
    void accessoryChangeButtonClick(int32_t listMode);
    void openDressingList(int32_t listMode, const ItemData& worn, std::function<void(const ItemData&)> use);
    void saveAndReload();

    std::vector<std::string> normalObjectPaths, customizeObjectPaths, limitedEventObjectPaths;
    std::string messageLabelPath, messageObjectPath, decisionButtonPath;
    Modes mode = Modes::Normal;
    std::shared_ptr<SlotPC> slotPC;
    int32_t slotNo = 0;
    DecisionDelegate decisionDelegate;
    engine::Ref<CharacterSlotInfoDrawer> cacheInfoDrawer;
    engine::Ref<WeaponInfoDrawer> cacheWeaponInfoDrawer;
    engine::Ref<HumanModelDrawer> cacheModelDrawer;
    bool infoDrawerLooked = false, weaponInfoDrawerLooked = false, modelDrawerLooked = false;
};

} // namespace kingdom
