// FaceChangePanel: a citizen's (or a stored character's) skin, eyebrows, eyes and mouth changed on a live preview for one face change item.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "people/looks/AppearanceData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace kingdom {

class AccessoryData;
class FooterButton;
class HumanModelDrawer;
class SaveInfo;

namespace UI::CharacterCustomize {
class CustomizeListBase;
class ChangeEyebrowList;
class ChangeEyesList;
class ChangeMouthList;
class ChangeSkinColorList;
} // namespace UI::CharacterCustomize

// Fields: those of AbstractPanel and the paths {"skinColorChangeList", "eyebrowChangeList",
// "eyesChangeList", "mouthChangeList", "decisionButton", "closeFooterButton"} from the panel's object;
// the preview is the HumanModelDrawer on the panel's own object. Every part is required.
class FaceChangePanel : public AbstractPanel {
public:
    // What the preview redraws.
    static constexpr int32_t UpdateNone = 0;
    static constexpr int32_t UpdateFaceParts = 1;
    static constexpr int32_t UpdateSkin = 2;
    // The face change item; its name is the title and one is spent per change.
    static constexpr uint32_t FaceChangeItemId = 2501;

    std::string_view TypeName() const override { return "FaceChangePanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // slotNo 0 edits the target citizen; any other number edits that stored character's looks.
    void Initialize(HumanData* user, HumanData* target, int32_t slotNo, CloseDelegate closeDelegate);

    bool isEnableButtons() const override;
    // Any of the four choices stands away from its start.
    bool isFaceChange() const;
    bool isCloseButtonEnable() const;
    bool isSlot() const { return slotNo != 0; }

    // Applies the changed parts (to the slot's record in slot mode), spends one face change item,
    // saves the player and closes; without a change nothing, without the item only the close.
    void DecisionButtonClick();
    // Without a change the panel closes; with one the change is taken back and the panel stays.
    void CloseButtonClick() override;
    void ExpressionChangeButtonClick();
    void changeExpression(HumanData::Expression expression);
    void Close() override;
    void setEnabledModel(bool enabled);

    // ---- Properties ----
    HumanModelDrawer* Drawer() const { return drawer.Get(); }
    FooterButton* DecisionButton() const { return decisionButton.Get(); }
    FooterButton* CloseFooterButton() const { return closeFooterButton.Get(); }
    UI::CharacterCustomize::ChangeSkinColorList* SkinColorChangeList() const { return skinColorChangeList.Get(); }
    UI::CharacterCustomize::ChangeEyebrowList* EyebrowChangeList() const { return eyebrowChangeList.Get(); }
    UI::CharacterCustomize::ChangeEyesList* EyesChangeList() const { return eyesChangeList.Get(); }
    UI::CharacterCustomize::ChangeMouthList* MouthChangeList() const { return mouthChangeList.Get(); }
    const AppearanceData& Appearance() const { return appearance; }
    HumanData::Expression CurrentExpression() const { return currentExpression; }
    int32_t SlotNo() const { return slotNo; }

private:
    template <class T>
    T* part(const std::string& path) const;
    // The source values of the mode.
    uint32_t sourceCostumeId() const;
    ProfileData::FacePartsType sourceFacePartsType() const;
    // The four selectors, skin first; null where missing.
    std::array<UI::CharacterCustomize::CustomizeListBase*, 4> lists() const;
    void updateFaceModel(int32_t flags);
    // Writes one moved part into the target, or into the slot's record in slot mode.
    void applyPart(const UI::CharacterCustomize::CustomizeListBase* list, int32_t value,
                   bool (HumanData::*onTarget)(int32_t), bool (SaveInfo::*onSlot)(int32_t, int32_t));
    void updateButtons();
    void modelLoaded();

    std::string skinPath, eyebrowPath, eyesPath, mouthPath, decisionPath, closePath;
    engine::Ref<UI::CharacterCustomize::ChangeSkinColorList> skinColorChangeList;
    engine::Ref<UI::CharacterCustomize::ChangeEyebrowList> eyebrowChangeList;
    engine::Ref<UI::CharacterCustomize::ChangeEyesList> eyesChangeList;
    engine::Ref<UI::CharacterCustomize::ChangeMouthList> mouthChangeList;
    engine::Ref<FooterButton> decisionButton;
    engine::Ref<FooterButton> closeFooterButton;
    engine::Ref<HumanModelDrawer> drawer;
    HumanData* user = nullptr;
    HumanData* target = nullptr;
    int32_t slotNo = 0;
    std::shared_ptr<AccessoryData> accessory;
    ProfileData::FaceBaseType faceBaseType{};
    AppearanceData originalAppearance;
    AppearanceData appearance;
    bool updateFaceModelFlag = true;
    HumanData::Expression currentExpression = HumanData::Expression::Normal;
    WorldPauseHold pause;
};

} // namespace kingdom
