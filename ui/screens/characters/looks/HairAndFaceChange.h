// HairAndFaceChange: the hair and face page of the costume change screen: seven choice rows on working looks, their cost indicators, the page cameras and the cost confirmations at the decision.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "master/MasterCostume.h"
#include "people/looks/AppearanceData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
class UIButton;
class UIGrid;
} // namespace engine

namespace kingdom {

class AnimalData;
class CostumeChangePanel;
class HairAndFaceChangeConfirm;
class HairAndFaceChangeItemCell;
class HumanModelDrawer;
class MasterItem;
class WidgetViewport;

namespace UI::CharacterCustomize {
class ChangeBeardList;
class ChangeEyebrowList;
class ChangeEyesList;
class ChangeHairColorList;
class ChangeHairStyleList;
class ChangeMouthList;
class ChangeSkinColorList;
class CustomizeListBase;
} // namespace UI::CharacterCustomize

// Fields (paths from the page's object): {"eyebrowChangeList", "eyesChangeList", "mouthChangeList",
// "skinColorChangeList", "hairColorChangeList", "hairStyleChangeList", "beardChangeList",
// "RotationButtonObject", "CostumeObject", "FaceObject", "humanModelDrawer", "widgetViewport", "grid",
// "expressionChangeButton", "hairAndFaceChangeConfirm", "magicalMakeup", "hairColor", "barberKit",
// "hairCatalog"} and "changePanelData": one object per page (Costume, Face) of
// {"RotationButtonObjectPosition": [x, y, z], "CameraPosition": [x, y, z], "CameraAngle": [x, y, z],
// "MaleCameraY", "FemaleCameraY", "Fov", "LeftTop": "<path>", "RightBottom": "<path>"}.
class HairAndFaceChange : public engine::Component {
public:
    // The two pages of the costume change screen.
    enum class ChangePanelType : int32_t { Costume = 0, Face = 1 };
    // The model parts a choice redraws.
    enum UpdateFlag : int32_t { None = 0, FaceParts = 1, Skin = 2, HairStyle = 4, HairColor = 8, Beard = 16 };

    struct ChangePanelData {
        engine::Vector3 RotationButtonObjectPosition;
        engine::Vector3 CameraPosition;
        engine::Vector3 CameraAngle;
        float MaleCameraY = 0.0f;
        float FemaleCameraY = 0.0f;
        float Fov = 0.0f;
        std::string LeftTop;
        std::string RightBottom;
    };

    // The face page's camera.
    static constexpr engine::Vector3 FaceCameraDirection{0.0f, 0.0f, 7.3f};
    static constexpr engine::Vector3 FaceCameraAngle{0.0f, 180.0f, 0.0f};

    std::string_view TypeName() const override { return "HairAndFaceChange"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Nothing when a part of the page, the parent or the target is missing.
    void Initialize(CostumeChangePanel* parentPanel, AnimalData* animal, uint32_t costumeId);
    // Shows the page and places the camera on the model.
    void ChangeListPanel(ChangePanelType type, uint32_t costumeId);
    // For a human the three cost confirmations one after the other, then finalAction; else finalAction.
    void Decision(std::function<void()> finalAction);

    bool IsChange() const;
    bool IsCostumePanel() const;
    bool IsConfirmPanel() const;
    // The working looks; null before a human target is set.
    AppearanceData* GetAppearanceData() { return human() ? &appearance : nullptr; }
    const AppearanceData& BaseAppearance() const { return baseAppearance; }
    HumanData::Expression GetExpression() const { return currentExpression; }
    void changeExpression(HumanData::Expression expression);
    void ExpressionChangeButtonClick();
    HairAndFaceChangeConfirm* ConfirmPanel() const;
    // The target as a citizen; null for any other being.
    HumanData* target() const { return human(); }
    bool isEnableBeard() const;
    int32_t currentBeard() const;
    void setCurrentBeard(int32_t value);
    // Redraws the model parts of the flags with the working looks.
    void UpdateModel(int32_t flags);

    // ---- Parts ----
    UI::CharacterCustomize::ChangeEyebrowList* EyebrowList() const;
    UI::CharacterCustomize::ChangeEyesList* EyesList() const;
    UI::CharacterCustomize::ChangeMouthList* MouthList() const;
    UI::CharacterCustomize::ChangeSkinColorList* SkinColorList() const;
    UI::CharacterCustomize::ChangeHairColorList* HairColorList() const;
    UI::CharacterCustomize::ChangeHairStyleList* HairStyleList() const;
    UI::CharacterCustomize::ChangeBeardList* BeardList() const;
    HairAndFaceChangeItemCell* MagicalMakeup() const;
    HairAndFaceChangeItemCell* HairColorCell() const;
    HairAndFaceChangeItemCell* BarberKit() const;
    HairAndFaceChangeItemCell* HairCatalog() const;
    engine::GameObject* CostumeObject() const { return object(costumePath); }
    engine::GameObject* FaceObject() const { return object(facePath); }
    const std::array<ChangePanelData, 2>& PanelData() const { return changePanelData; }

protected:
    void OnDestroy() override;

private:
    template <class T>
    T* part(const std::string& path) const;
    engine::GameObject* object(const std::string& path) const;
    HumanData* human() const;
    HumanModelDrawer* drawer() const;
    std::vector<UI::CharacterCustomize::CustomizeListBase*> faceLists() const;
    std::vector<UI::CharacterCustomize::CustomizeListBase*> hairStyleLists() const;
    // The items the rows need, each once; with missingOnly those the player does not hold.
    static std::vector<const MasterItem*> mergedItems(const std::vector<UI::CharacterCustomize::CustomizeListBase*>& lists,
                                                      bool missingOnly);
    void refreshFaceIndicator();
    void refreshHairColorIndicator();
    void refreshHairStyleIndicator();
    void initRows();
    void askGroup(int group, std::function<void()> finalAction);

    std::string eyebrowPath, eyesPath, mouthPath, skinPath, hairColorPath, hairStylePath, beardPath, rotationPath,
        costumePath, facePath, drawerPath, viewportPath, gridPath, expressionPath, confirmPath, makeupPath,
        hairColorCellPath, barberPath, catalogPath;
    std::array<ChangePanelData, 2> changePanelData{};
    engine::Ref<CostumeChangePanel> parentPanel;
    AnimalData* animalTarget = nullptr;
    uint32_t costumeId = 0;
    const MasterCostume* costume = nullptr;
    AppearanceData baseAppearance;
    AppearanceData appearance;
    HumanData::Expression currentExpression = HumanData::Expression::Normal;
};

} // namespace kingdom
