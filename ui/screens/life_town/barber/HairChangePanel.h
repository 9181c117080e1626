// HairChangePanel: a barber re-styles a citizen's (or a stored character's) hair style and beard on a live preview.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "economy/ItemData.h"
#include "people/looks/AppearanceData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace kingdom {

class AccessoryData;
class AnimalModelDrawer;
class FooterButton;
class HumanModel;
class HumanModelDrawer;

namespace UI::CharacterCustomize {
class ChangeBeardList;
class ChangeHairStyleList;
} // namespace UI::CharacterCustomize

// Fields: those of AbstractPanel and the paths {"hairStyleChangeList", "beardChangeList", "decisionButton",
// "closeFooterButton"} from the panel's object; the preview is the HumanModelDrawer on the panel's own
// object. Every part is required.
class HairChangePanel : public AbstractPanel {
public:
    // The barber kit: its name is the title, and a citizen's styling spends the one in the barber's hand.
    static constexpr uint32_t BarberKitItemId = 2500;
    // The hair catalog: styles from CatalogHairStyle on need one.
    static constexpr uint32_t HairCatalogItemId = 2502;
    static constexpr int32_t CatalogHairStyle = 8;
    // The trade shop that sells the catalog, and the currency it takes.
    static constexpr uint32_t CatalogShopId = 212;
    static constexpr uint32_t CatalogShopCurrency = 3200;

    std::string_view TypeName() const override { return "HairChangePanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // slotNo 0 styles the target citizen; any other number styles that stored character (target none).
    void Initialize(HumanData* user, HumanData* target, int32_t slotNo, CloseDelegate closeDelegate);

    bool isEnableButtons() const override;
    bool isSlot() const { return slotNo != 0; }
    bool isChild() const;
    bool isEnableBeard() const;
    bool isCloseButtonEnable() const;
    // Only the player's own styling (or a slot's) waits for a real change; a barber's work is always ready.
    bool isChanged() const;
    int32_t currentBeard() const { return isEnableBeard() ? appearance.CurrentBeard() : 0; }
    void setCurrentBeard(int32_t value) { appearance.SetCurrentBeard(value); }

    void DecisionButtonClick();
    void finished();
    void updateDecisionButton();
    void setEnabledModel(bool enabled);
    void modelLoaded(AnimalModelDrawer* drawer);
    void hairCatalogUsed(const ItemData& item);
    void hairCatalogClosed();
    void alertCloseButtonClick() override;
    void hairCatalogShopButtonClick();
    void Close() override;

    // ---- Properties ----
    HumanModelDrawer* Drawer() const { return humanModelDrawer.Get(); }
    HumanModel* model() const;
    FooterButton* DecisionButton() const { return decisionButton.Get(); }
    FooterButton* CloseFooterButton() const { return closeFooterButton.Get(); }
    UI::CharacterCustomize::ChangeHairStyleList* HairStyleChangeList() const { return hairStyleChangeList.Get(); }
    UI::CharacterCustomize::ChangeBeardList* BeardChangeList() const { return beardChangeList.Get(); }
    const AppearanceData& Appearance() const { return appearance; }
    engine::GameObject* ConfirmPanel() const { return confirmPanel.Get(); }
    int32_t SlotNo() const { return slotNo; }

private:
    template <class T>
    T* part(const std::string& path) const;
    uint32_t costumeId() const;
    // Whether the shortage alert's Shop could open a shop; nothing opens otherwise.
    bool openCatalogShop();

    std::string hairStylePath, beardPath, decisionPath, closePath;
    engine::Ref<UI::CharacterCustomize::ChangeHairStyleList> hairStyleChangeList;
    engine::Ref<UI::CharacterCustomize::ChangeBeardList> beardChangeList;
    engine::Ref<FooterButton> decisionButton;
    engine::Ref<FooterButton> closeFooterButton;
    engine::Ref<HumanModelDrawer> humanModelDrawer;
    HumanData* user = nullptr;
    HumanData* target = nullptr;
    int32_t slotNo = 0;
    std::shared_ptr<AccessoryData> accessory;
    ProfileData::FaceBaseType faceBaseType{};
    ProfileData::FacePartsType facePartsType{};
    std::shared_ptr<AppearanceData> originalAppearance;
    AppearanceData appearance;
    engine::Ref<engine::GameObject> confirmPanel;
    WorldPauseHold pause;
};

} // namespace kingdom
