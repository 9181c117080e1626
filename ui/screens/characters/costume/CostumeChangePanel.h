// CostumeChangePanel: the costume change screen's rules: who may wear what, the list offered, the model
// shown and the item moves of dressing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/ItemData.h"
#include "master/MasterItem.h"
#include "ui/framework/lists/SortType.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/screens/characters/looks/HairAndFaceChange.h"

namespace engine {
class UIButton;
class UILabel;
} // namespace engine

namespace kingdom {

class AccessoryData;
class AnimalData;
class AnimalModelDrawer;
class CoordinateData;
class FooterButton;
class Filter;
class HumanModelDrawer;
class ItemSelectListObject;

// Fields: those of AbstractPanel and the paths {"itemSelectListObject", "humanModelDrawer",
// "animalModelDrawer", "changeButton", "changeButtonLabel", "RecordFooterButton", "ToWearFooterButton",
// "backFooterButton", "decisionFooterButton"} from the panel's object. The item list's own parts are
// its descendants named "Grid", "MicroWindow", "ScrollObject", "FilterPullDown", "SortPullDown",
// "Filter", "Sort" and "SortAndFilter".
class CostumeChangePanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "CostumeChangePanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Dresses the being: nothing without the change button, its label or the record footer.
    void Initialize(AnimalData* animal, CloseDelegate closeDelegate);
    bool isEnableButtons() const override;
    bool CanButtonClick() const;
    // The choice differs from what the being wears.
    bool isChanged() const;
    bool isChangedCostume() const;
    bool IsSelected(const ItemData& item) const;
    // A tap on a stack: chosen, or taken off when it was chosen already.
    void select(const ItemData& item);
    // Switches between the costume page and the hair and face page.
    void ChangeButtonClick();
    void RecordButtonClick();
    void WearButtonClick();
    void DecisionButtonClick();
    // Dresses the being with the choice, saves the player when something changed, and closes.
    void apply();
    void alertCloseButtonClick() override;
    // Redraws the preview's face parts with the hair and face page's looks and expression.
    void UpdateFacePartsTexture();
    // Takes a saved outfit as the choice; false for a non-human, no outfit or no accessory part.
    bool setCoordinate(const std::shared_ptr<CoordinateData>& cd);
    void SetHeaderTitle(const std::string& text) { setHeaderTitle(text); }
    // Redraws the shown list rows.
    void RefleshCellList();
    // The hair and face page on the panel's object; null when the layout lacks it.
    HairAndFaceChange* SubPanel() const;
    // The filter pull-down's types for the being: without hip and wedding items for a non-human.
    static std::vector<FilterType> FilterTypes(const AnimalData* animal);

    // ---- Properties ----
    AnimalData* Target() const { return animalTarget; }
    uint32_t TmpCostumeItemId() const { return tmpCostumeItemId; }
    uint32_t TmpCostumeId() const { return tmpCostumeId; }
    const std::shared_ptr<AccessoryData>& WorkingAccessory() const { return accessory; }
    const std::string& ModelMotionName() const { return modelMotionName; }
    bool IsLoading() const { return loadingFlag; }
    HairAndFaceChange::ChangePanelType Page() const { return page; }
    ItemSelectListObject* ItemList() const;
    FooterButton* DecisionFooter() const;
    FooterButton* RecordFooter() const;
    FooterButton* WearFooter() const;
    engine::UIButton* ChangeButton() const;
    engine::UILabel* ChangeButtonLabel() const;

protected:
    void Update() override;
    void OnDestroy() override;

public:
    // Whether the being may wear the costume or accessory item. Citizens follow their costume and
    // accessory rules, and no one but the player wears a licence costume from here; imus wear only
    // glasses, shoulder items and non-charged head items their item flags allow. Ownership is not
    // tested. False for any other item or being.
    static bool IsCanEquip(const AnimalData* animal, const ItemData& item);

    // The costumes and accessories of the player's bag the target may wear, joined by one of each
    // item the target wears that is the player's, sorted by item id.
    static std::vector<ItemData> makeCostumeList(const AnimalData* target);
    // The costume model shown for the target wearing cosItemId (0: none) on the page: a citizen's
    // room costume on the face page, its field costume without situations on the costume page, its
    // default costume when either is missing; an imu's costume for the item; else the worn view.
    static uint32_t getCostumeId(const AnimalData* animal, uint32_t cosItemId, HairAndFaceChange::ChangePanelType mode);
    // Dresses the target for real from the player's bag (the player gets back what was his). A
    // citizen other than the player is marked as given the item. False, nothing changed, when refused.
    static bool setCostume(AnimalData* animal, uint32_t id);
    static bool setAccessory(AnimalData* animal, AccessoryType aType, uint32_t id);

private:
    template <class T>
    T* part(const std::string& path) const;
    void setLoading(bool flag);
    void setEnabledModel(bool enabled);
    void loadModel(uint32_t cosId, std::function<void()> act, bool panelChange);
    void loadAccessory();
    void updateNode(engine::GameObject* node, int index);
    void bindList();
    void setPageTexts();
    void testEquipCostume(std::function<void()> set, std::function<void()> noset);

    std::string listPath, humanDrawerPath, animalDrawerPath, changeButtonPath, changeLabelPath, recordPath, wearPath,
        backPath, decisionPath;
    AnimalData* animalTarget = nullptr;
    std::shared_ptr<AccessoryData> accessory;
    uint32_t tmpCostumeItemId = 0;
    uint32_t tmpCostumeId = 0;
    std::optional<uint32_t> oldCosId;
    std::string modelMotionName;
    bool loadingFlag = false;
    std::shared_ptr<Filter> filter;
    HairAndFaceChange::ChangePanelType page = HairAndFaceChange::ChangePanelType::Costume;
};

} // namespace kingdom
