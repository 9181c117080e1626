// FaceChangePanel: the sources by mode, the four selectors on the preview, taking a change back, and applying it for one item; the root's opener.
#include "ui/screens/characters/looks/FaceChangePanel.h"

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "field/Animal.h"
#include "field/actors/Human.h"
#include "field/models/HumanModel.h"
#include "master/Master.h"
#include "master/MasterCostume.h"
#include "master/MasterItem.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "ui/framework/lists/CharacterCustomizeList.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/characters/models/WidgetViewport.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace CC = UI::CharacterCustomize;

// Lets a player try new skin, eyebrows, eyes and mouth on a live model and pay for the result.
// ReadFields stores the child paths, which Initialize resolves, so it has to run first. Initialize
// copies the looks of the target, or of a save slot when slotNo is not 0, into a working copy. A
// selector's choice changes that copy, redraws the model and refreshes the footer buttons. The
// real looks stay as they are until DecisionButtonClick writes the moved parts, spends the item
// and saves, while CloseButtonClick first takes a pending change back.
void FaceChangePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "skinColorChangeList", skinPath);
    engine::Fields::Read(fields, "eyebrowChangeList", eyebrowPath);
    engine::Fields::Read(fields, "eyesChangeList", eyesPath);
    engine::Fields::Read(fields, "mouthChangeList", mouthPath);
    engine::Fields::Read(fields, "decisionButton", decisionPath);
    engine::Fields::Read(fields, "closeFooterButton", closePath);
}

bool FaceChangePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built once and shared by every panel of this type, so the handlers capture nothing and get
    // the panel as an argument.
    static const engine::MessageTable<FaceChangePanel> table{
        {"DecisionButtonClick", [](FaceChangePanel& p, const std::any&) { p.DecisionButtonClick(); }},
        {"CloseButtonClick", [](FaceChangePanel& p, const std::any&) { p.CloseButtonClick(); }},
        {"ExpressionChangeButtonClick", [](FaceChangePanel& p, const std::any&) { p.ExpressionChangeButtonClick(); }},
    };
    // The panel's own names are tried first; the base sees a message only when the table does not
    // take it.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// The path is relative to the panel's own object. An unset path, a missing child and a child
// without the component all give null, and Initialize then closes the panel.
template <class T>
T* FaceChangePanel::part(const std::string& path) const
{
    engine::GameObject* object = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return object ? object->GetComponent<T>() : nullptr;
}

// Slot mode reads the stored character even though target is set as well. Without a save or a
// target the answer is 0.
uint32_t FaceChangePanel::sourceCostumeId() const
{
    if (isSlot()) {
        const std::shared_ptr<SaveInfo>& save = WorldData::SaveData();
        return save ? save->GetSlotCostumeId(slotNo) : 0;
    }
    return target ? target->RoomCostumeId() : 0;
}

ProfileData::FacePartsType FaceChangePanel::sourceFacePartsType() const
{
    if (isSlot()) {
        const std::shared_ptr<SaveInfo>& save = WorldData::SaveData();
        return save ? save->GetSlotFacePartsType(slotNo) : ProfileData::FacePartsType{};
    }
    return target ? target->GetFacePartsType() : ProfileData::FacePartsType{};
}

void FaceChangePanel::Initialize(HumanData* payer, HumanData* changed, int32_t slot, CloseDelegate closeDelegate)
{
    initialize();
    // The title is the item's name; a missing record or an item without a name gives a single
    // space instead.
    const MasterItem* item = Master::GetItemRecord(FaceChangeItemId);
    addCommonParts(item ? item->Name().value_or(" ") : std::string(" "), true, true);
    // Held before the checks below, because their early Close releases it again.
    pause.Hold(WorldData::PauseMode::Etc);
    // Both people are plain pointers that the panel does not own, so they have to outlive it.
    // slotNo must be stored before the first isSlot() below.
    user = payer;
    target = changed;
    slotNo = slot;
    SetCloseDelegate(std::move(closeDelegate));
    drawer = GetGameObject().GetComponent<HumanModelDrawer>();
    skinColorChangeList = part<CC::ChangeSkinColorList>(skinPath);
    eyebrowChangeList = part<CC::ChangeEyebrowList>(eyebrowPath);
    eyesChangeList = part<CC::ChangeEyesList>(eyesPath);
    mouthChangeList = part<CC::ChangeMouthList>(mouthPath);
    decisionButton = part<FooterButton>(decisionPath);
    closeFooterButton = part<FooterButton>(closePath);
    const std::shared_ptr<SaveInfo>& save = WorldData::SaveData();
    // The slot's record is needed just for the accessory; if it is null the preview goes without
    // one and the panel still opens.
    const std::shared_ptr<SlotPC> slotPC = isSlot() && save ? save->GetSlotPC(slotNo) : nullptr;
    const std::shared_ptr<AppearanceData> source =
        isSlot() ? (save ? save->GetSlotAppearance(slotNo) : nullptr) : (target ? target->Appearance() : nullptr);
    // The target is required in slot mode too, since the child framing and the face base are read
    // from it. In slot mode a source that is not null also proves that save is set, which the
    // plain save-> calls below rely on.
    if (!skinColorChangeList || !eyebrowChangeList || !eyesChangeList || !mouthChangeList || !decisionButton ||
        !closeFooterButton || !drawer || !target || !source) {
        Close();
        return;
    }
    // Two copies: the original gives the selectors their starting values, the other one takes the
    // choices. Neither writes back to the source.
    originalAppearance = *source;
    appearance = originalAppearance;
    faceBaseType = isSlot() ? save->GetSlotFaceBaseType(slotNo) : target->GetFaceBaseType();
    accessory = isSlot() ? (slotPC ? slotPC->Accessory() : nullptr) : target->Accessory();

    // A child gets its own camera direction and field of view; for others the viewport keeps its
    // values.
    if (target->IsChild()) {
        if (WidgetViewport* viewport = drawer->ModelViewport()) {
            viewport->CameraDirection = engine::Vector3(0.0f, 1.2f, 7.6f);
            viewport->CameraFieldOfView = 5.0f;
        }
    }
    // The callbacks below can run after the panel is gone, so they hold a Ref and test it instead
    // of capturing this.
    const engine::Ref<FaceChangePanel> self(this);
    // Put up before the drawer starts. If the model were ready at once, modelLoaded would
    // otherwise run first and the loading panel would stay.
    addNowLoadingPanel();
    // The drawer is given the address of the working copy, not of the stored looks.
    drawer->Initialize(&appearance, sourceCostumeId(), accessory, faceBaseType, sourceFacePartsType(),
                       [self](AnimalModelDrawer*) {
                           if (FaceChangePanel* p = self.Get()) {
                               p->modelLoaded();
                           }
                       });

    // Makes the callback for one selector. The choice parameter is generic because each list has
    // its own choice type, of which just the Id is used. The value must be stored before the
    // redraw, which reads appearance. With eyebrow 3, one step forward arrives as Id 4, is stored,
    // and the face parts are redrawn.
    const auto handler = [self](auto apply, int32_t flags) {
        return [self, apply, flags](const auto* choice, bool, bool) {
            FaceChangePanel* p = self.Get();
            if (!p || !choice) {
                return;
            }
            apply(p->appearance, choice->Id);
            p->updateFaceModel(flags);
            p->updateButtons();
        };
    };
    // Skin asks for UpdateSkin because it recolours the body and the face base; the other three
    // redraw the face parts alone.
    skinColorChangeList->Initialize(
        this, originalAppearance.SkinColor(),
        handler([](AppearanceData& a, int32_t v) { a.SetSkinColor(v); }, UpdateSkin));
    eyebrowChangeList->Initialize(
        this, originalAppearance.EyeBrow(),
        handler([](AppearanceData& a, int32_t v) { a.SetEyeBrow(v); }, UpdateFaceParts));
    eyesChangeList->Initialize(this, originalAppearance.Eyes(),
                               handler([](AppearanceData& a, int32_t v) { a.SetEyes(v); }, UpdateFaceParts));
    mouthChangeList->Initialize(this, originalAppearance.Mouth(),
                                handler([](AppearanceData& a, int32_t v) { a.SetMouth(v); }, UpdateFaceParts));

    decisionButton->SetButtonEvent(this, [self] {
        if (FaceChangePanel* p = self.Get()) {
            p->DecisionButtonClick();
        }
    });
    closeFooterButton->SetButtonEvent(this, [self] {
        if (FaceChangePanel* p = self.Get()) {
            p->CloseButtonClick();
        }
    });
    // Set once, since neither slotNo nor target changes afterwards; updateButtons touches just the
    // label of this button.
    closeFooterButton->SetEnable(isCloseButtonEnable());
    // Nothing has moved yet, so this starts with the decision disabled and the label on Close.
    updateButtons();
}

void FaceChangePanel::modelLoaded() { removeNowLoadingPanel(); }

// A panel without a drawer does not wait for a model. A skin step can make this false again until
// the new body texture has arrived.
bool FaceChangePanel::isEnableButtons() const
{
    const HumanModelDrawer* d = drawer.Get();
    return (!d || d->IsLoadedModel()) && AbstractPanel::isEnableButtons();
}

// The order matters: CloseButtonClick takes index 0 for the skin and the rest for face parts.
std::array<CC::CustomizeListBase*, 4> FaceChangePanel::lists() const
{
    return {skinColorChangeList.Get(), eyebrowChangeList.Get(), eyesChangeList.Get(), mouthChangeList.Get()};
}

// Asks the selectors instead of comparing the two copies, so a part moved and moved back counts as
// unchanged.
bool FaceChangePanel::isFaceChange() const
{
    for (const CC::CustomizeListBase* list : lists()) {
        if (list && list->IsChange()) {
            return true;
        }
    }
    return false;
}

// A stored character or the player himself may be left unchanged. For another citizen, or without
// a target, the close button stays disabled.
bool FaceChangePanel::isCloseButtonEnable() const { return isSlot() || (target && target->IsPlayer()); }

void FaceChangePanel::updateButtons()
{
    const bool changed = isFaceChange();
    if (FooterButton* decision = decisionButton.Get()) {
        decision->SetEnable(changed);
    }
    if (FooterButton* close = closeFooterButton.Get()) {
        close->SetLabel(SystemTextExt::Text(changed ? SystemText::Revoke : SystemText::Close));
    }
}

// The flags are bits, so 1 | 2 = 3 redraws the face parts and the skin in one call. Nothing
// happens before the model exists or while CloseButtonClick holds updateFaceModelFlag down.
void FaceChangePanel::updateFaceModel(int32_t flags)
{
    HumanModelDrawer* d = drawer.Get();
    HumanModel* model = d ? d->GetHumanModel() : nullptr;
    if (!model || !updateFaceModelFlag) {
        return;
    }
    if (flags & UpdateFaceParts) {
        model->SetFacePartsTexture(&appearance, sourceFacePartsType(), currentExpression, currentExpression,
                                   currentExpression);
    }
    if (flags & UpdateSkin) {
        // The body texture's name comes from the costume, so without a costume record the body is
        // left alone and just the face base is recoloured. Texture "tex_people" with skin 2 gives
        // "tex_people_3".
        if (const MasterCostume* costume = Master::GetCostumeRecord(sourceCostumeId())) {
            model->LoadBodyTexture(HumanModel::GetBodyTextureName(costume->TextureName(), appearance.SkinColor()));
        }
        // The target's own face base (baby, elder or normal), Normal without a profile.
        model->SetFaceBaseTexture(target ? target->GetFaceBaseType() : ProfileData::FaceBaseType::Normal,
                                  appearance.SkinColor());
    }
}

void FaceChangePanel::ExpressionChangeButtonClick()
{
    if (!isEnableButtons()) {
        return;
    }
    // Steps through 0, 1, 2 and back to 0, as (2 + 1) % 3 = 0.
    const int32_t next = (static_cast<int32_t>(currentExpression) + 1) % 3;
    changeExpression(static_cast<HumanData::Expression>(next));
    playSE("se_switch");
}

// Has no button check of its own, so CloseButtonClick can use it directly. The skin does not
// depend on the expression and is not redrawn.
void FaceChangePanel::changeExpression(HumanData::Expression expression)
{
    currentExpression = expression;
    updateFaceModel(UpdateFaceParts);
}

// An unmoved part is skipped, so a value changed elsewhere while the panel was open is not
// overwritten by the old one. Outside slot mode target must not be null, which DecisionButtonClick
// checks beforehand.
void FaceChangePanel::applyPart(const CC::CustomizeListBase* list, int32_t value, bool (HumanData::*onTarget)(int32_t),
                                bool (SaveInfo::*onSlot)(int32_t, int32_t))
{
    if (!list || !list->IsChange()) {
        return;
    }
    if (!isSlot()) {
        (target->*onTarget)(value);
    } else if (const std::shared_ptr<SaveInfo>& save = WorldData::SaveData()) {
        (save.get()->*onSlot)(slotNo, value);
    }
}

void FaceChangePanel::DecisionButtonClick()
{
    // The message table can bring a press here past the disabled button, so the change is tested
    // again. The isClosed test keeps a second press from paying twice.
    if (isClosed || !isFaceChange()) {
        return;
    }
    playSE("se_ok");
    // The change is paid with one item; without it nothing is applied.
    if (!user || !target || user->CountItem(FaceChangeItemId) <= 0) {
        Close();
        return;
    }
    applyPart(skinColorChangeList.Get(), appearance.SkinColor(), &HumanData::ChangeSkinColor, &SaveInfo::SetSlotSkinColor);
    applyPart(eyebrowChangeList.Get(), appearance.EyeBrow(), &HumanData::ChangeEyebrow, &SaveInfo::SetSlotEyebrow);
    applyPart(eyesChangeList.Get(), appearance.Eyes(), &HumanData::ChangeEyes, &SaveInfo::SetSlotEyes);
    applyPart(mouthChangeList.Get(), appearance.Mouth(), &HumanData::ChangeMouth, &SaveInfo::SetSlotMouth);
    // In slot mode the target's own looks were not touched, so the figure in the field needs no
    // reload.
    if (!isSlot() && target->IsView()) {
        if (Animal* actor = target->ViewObject()) {
            actor->ReloadModel();
            // The hand item is refreshed after the reload, and just for an actor that really is a
            // Human.
            if (Human* human = dynamic_cast<Human*>(actor)) {
                human->UpdateHandItem();
            }
        }
    }
    // Taken after the parts are written and before SavePC, so the new looks and the spent item go
    // into the same save.
    user->AddItem(FaceChangeItemId, -1);
    WorldData::SetDisableSimleSavePC();
    WorldData::SavePC(true, false);
    Close();
}

void FaceChangePanel::CloseButtonClick()
{
    if (!isFaceChange()) {
        AbstractPanel::CloseButtonClick();
        return;
    }
    // Each Reset below comes back through the selector's callback, which restores appearance and
    // the button states. Holding the redraw down turns up to four redraws into one.
    updateFaceModelFlag = false;
    const std::array<CC::CustomizeListBase*, 4> all = lists();
    bool skinChanged = false;
    bool partsChanged = false;
    // Noted before the resets, because afterwards IsChange no longer tells which parts had moved.
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i] && all[i]->IsChange()) {
            (i == 0 ? skinChanged : partsChanged) = true;
        }
    }
    for (CC::CustomizeListBase* list : all) {
        if (list) {
            list->Reset();
        }
    }
    updateFaceModelFlag = true;
    // Skin and eyes moved give 2 | 1 = 3, the mouth alone gives 0 | 1 = 1. The flag has to be up
    // again by now, or this call and the one in changeExpression would do nothing.
    updateFaceModel((skinChanged ? UpdateSkin : UpdateNone) | (partsChanged ? UpdateFaceParts : UpdateNone));
    if (currentExpression != HumanData::Expression::Normal) {
        changeExpression(HumanData::Expression::Normal);
    }
    playSE("se_cancel");
}

void FaceChangePanel::setEnabledModel(bool enabled)
{
    if (HumanModelDrawer* d = drawer.Get()) {
        d->SetEnabled(enabled);
    }
}

void FaceChangePanel::Close()
{
    // A second call must not remove the model or release the pause again.
    if (isClosed) {
        return;
    }
    // The drawer can be null here, when Initialize gave up because a part was missing.
    if (HumanModelDrawer* d = drawer.Get()) {
        d->RemoveModel();
    }
    pause.Release();
    AbstractPanel::Close();
}

// The arguments after the name are those of FaceChangePanel::Initialize, in the same order.
// Initialize may close the panel at once, so a caller that needs it open should ask IsClosed.
engine::GameObject* AbstractRoot::AddFaceChangePanel(HumanData* user, HumanData* target, int32_t slotNo,
                                                     AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<FaceChangePanel>("FaceChangePanel", user, target, slotNo, std::move(closeDelegate));
}

} // namespace kingdom
