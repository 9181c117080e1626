// HairAndFaceChange: the rows on the working looks, the model redraws, the indicators, the page cameras and the chain of cost confirmations.
#include "ui/screens/characters/looks/HairAndFaceChange.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "field/models/HumanModel.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "ui/framework/lists/CharacterCustomizeList.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/costume/CostumeChangePanel.h"
#include "ui/screens/characters/looks/HairAndFaceChangeConfirm.h"
#include "ui/screens/characters/looks/HairAndFaceChangeItemCell.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/characters/models/WidgetViewport.h"
#include "core/util/WidgetUtility.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace CC = UI::CharacterCustomize;

// Runs the part of the costume screen where a person's hair, beard, face and skin are changed.
// Initialize copies the looks into a start copy and a working copy; a row's choice goes into the
// working copy, redraws the model and updates the item cells. ChangeListPanel switches between the
// costume and the face group and points the camera. Decision then leads through three
// confirmations, one after the other, before it runs the caller's final action. Child parts are
// found by the paths read here, so the fields must be read before Initialize.
void HairAndFaceChange::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Component::ReadFields(fields);
    const std::pair<const char*, std::string*> paths[] = {
        {"eyebrowChangeList", &eyebrowPath}, {"eyesChangeList", &eyesPath}, {"mouthChangeList", &mouthPath},
        {"skinColorChangeList", &skinPath}, {"hairColorChangeList", &hairColorPath},
        {"hairStyleChangeList", &hairStylePath}, {"beardChangeList", &beardPath},
        {"RotationButtonObject", &rotationPath}, {"CostumeObject", &costumePath}, {"FaceObject", &facePath},
        {"humanModelDrawer", &drawerPath}, {"widgetViewport", &viewportPath}, {"grid", &gridPath},
        {"expressionChangeButton", &expressionPath}, {"hairAndFaceChangeConfirm", &confirmPath},
        {"magicalMakeup", &makeupPath}, {"hairColor", &hairColorCellPath}, {"barberKit", &barberPath},
        {"hairCatalog", &catalogPath}};
    for (const auto& [key, out] : paths) {
        engine::Fields::Read(fields, key, *out);
    }
    if (const nlohmann::ordered_json* list = engine::Fields::List(fields, "changePanelData")) {
        size_t i = 0;
        for (const nlohmann::ordered_json& entry : *list) {
            // Extra entries are ignored, and the first one that is not an object ends the reading,
            // which leaves the remaining places at their defaults.
            if (i >= changePanelData.size() || !entry.is_object()) {
                break;
            }
            // The place in the list is the page's number: ChangeListPanel indexes this array with
            // its ChangePanelType, so the entries must keep the order of that enum.
            ChangePanelData& data = changePanelData[i++];
            engine::Fields::Read(entry, "RotationButtonObjectPosition", data.RotationButtonObjectPosition);
            engine::Fields::Read(entry, "CameraPosition", data.CameraPosition);
            engine::Fields::Read(entry, "CameraAngle", data.CameraAngle);
            engine::Fields::Read(entry, "MaleCameraY", data.MaleCameraY);
            engine::Fields::Read(entry, "FemaleCameraY", data.FemaleCameraY);
            engine::Fields::Read(entry, "Fov", data.Fov);
            engine::Fields::Read(entry, "LeftTop", data.LeftTop);
            engine::Fields::Read(entry, "RightBottom", data.RightBottom);
        }
    }
}

engine::GameObject* HairAndFaceChange::object(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

// Looks the child up anew at every call and keeps nothing. The getters below are built on it and
// can return null at any time, so callers test the result even after Initialize has checked it.
template <class T>
T* HairAndFaceChange::part(const std::string& path) const
{
    engine::GameObject* o = object(path);
    return o ? o->GetComponent<T>() : nullptr;
}

CC::ChangeEyebrowList* HairAndFaceChange::EyebrowList() const { return part<CC::ChangeEyebrowList>(eyebrowPath); }
CC::ChangeEyesList* HairAndFaceChange::EyesList() const { return part<CC::ChangeEyesList>(eyesPath); }
CC::ChangeMouthList* HairAndFaceChange::MouthList() const { return part<CC::ChangeMouthList>(mouthPath); }
CC::ChangeSkinColorList* HairAndFaceChange::SkinColorList() const { return part<CC::ChangeSkinColorList>(skinPath); }
CC::ChangeHairColorList* HairAndFaceChange::HairColorList() const { return part<CC::ChangeHairColorList>(hairColorPath); }
CC::ChangeHairStyleList* HairAndFaceChange::HairStyleList() const { return part<CC::ChangeHairStyleList>(hairStylePath); }
CC::ChangeBeardList* HairAndFaceChange::BeardList() const { return part<CC::ChangeBeardList>(beardPath); }
HairAndFaceChangeItemCell* HairAndFaceChange::MagicalMakeup() const { return part<HairAndFaceChangeItemCell>(makeupPath); }
HairAndFaceChangeItemCell* HairAndFaceChange::HairColorCell() const { return part<HairAndFaceChangeItemCell>(hairColorCellPath); }
HairAndFaceChangeItemCell* HairAndFaceChange::BarberKit() const { return part<HairAndFaceChangeItemCell>(barberPath); }
HairAndFaceChangeItemCell* HairAndFaceChange::HairCatalog() const { return part<HairAndFaceChangeItemCell>(catalogPath); }
HairAndFaceChangeConfirm* HairAndFaceChange::ConfirmPanel() const { return part<HairAndFaceChangeConfirm>(confirmPath); }
HumanModelDrawer* HairAndFaceChange::drawer() const { return part<HumanModelDrawer>(drawerPath); }

// Null before Initialize has succeeded and for an animal that is not human. Most of the page's
// methods use this to step aside.
HumanData* HairAndFaceChange::human() const { return animalTarget ? animalTarget->GetHuman() : nullptr; }

bool HairAndFaceChange::isEnableBeard() const
{
    const HumanData* man = human();
    return man && man->IsMale() && man->IsAdult();
}

// Gives 0 for anyone who cannot wear a beard, whatever value the working looks hold.
int32_t HairAndFaceChange::currentBeard() const { return isEnableBeard() ? appearance.CurrentBeard() : 0; }

void HairAndFaceChange::setCurrentBeard(int32_t value) { appearance.SetCurrentBeard(value); }

// Entries can be null when a row is missing, so each user of the list tests them.
std::vector<CC::CustomizeListBase*> HairAndFaceChange::faceLists() const
{
    return {EyebrowList(), EyesList(), MouthList(), SkinColorList()};
}

std::vector<CC::CustomizeListBase*> HairAndFaceChange::hairStyleLists() const { return {HairStyleList(), BeardList()}; }

// Joins the items of several rows into one list: the whole cost, or with missingOnly what is not
// yet owned. Null rows are skipped, and a null result of the merge becomes an empty list.
std::vector<const MasterItem*> HairAndFaceChange::mergedItems(const std::vector<CC::CustomizeListBase*>& lists, bool missingOnly)
{
    std::vector<std::vector<const MasterItem*>> parts;
    for (const CC::CustomizeListBase* list : lists) {
        if (list) {
            parts.push_back(missingOnly ? list->NotHaveCustomizeItemList() : list->CustomizeItemList(false));
        }
    }
    const std::shared_ptr<std::vector<const MasterItem*>> merged = UiUtility::Item().MasterItemListMarge(&parts);
    return merged ? *merged : std::vector<const MasterItem*>{};
}

void HairAndFaceChange::Initialize(CostumeChangePanel* owner, AnimalData* animal, uint32_t cosId)
{
    HumanModelDrawer* preview = drawer();
    // Checked before anything is stored. After a refused first call human() stays null, so
    // Decision goes straight to its final action and IsChange says no.
    if (!owner || !animal || !object(rotationPath) || !CostumeObject() || !FaceObject() || !preview ||
        !part<WidgetViewport>(viewportPath) || !part<engine::UIGrid>(gridPath) || !ConfirmPanel() ||
        !part<engine::UIButton>(expressionPath)) {
        return;
    }
    animalTarget = animal;
    parentPanel = owner;
    // IsConfirmPanel reads the active state of this object, so it must start hidden.
    ConfirmPanel()->GetGameObject().SetActive(false);
    // An animal, or a person without looks, gets no rows and no expression button, but the costume
    // below is still stored.
    if (HumanData* man = human(); man && man->Appearance()) {
        // The rows start from baseAppearance and write to appearance, so both must be filled
        // before initRows. The person's own looks are not touched here.
        baseAppearance = *man->Appearance();
        appearance = baseAppearance;
        initRows();
        // The button may be pressed after the page is gone; the Ref then gives null and the press
        // does nothing.
        const engine::Ref<HairAndFaceChange> self(this);
        WidgetUtility::SetButtonEvent(part<engine::UIButton>(expressionPath), [self] {
            if (HairAndFaceChange* page = self.Get()) {
                page->ExpressionChangeButtonClick();
            }
        });
    }
    costumeId = cosId;
    // Can be null for an unknown id; UpdateModel then leaves the body texture alone.
    costume = Master::GetCostumeRecord(cosId);
}

void HairAndFaceChange::initRows()
{
    const engine::Ref<HairAndFaceChange> self(this);
    // A row's choice moves: the working looks take it, the model and the indicators follow.
    const auto onChoice = [self](void (AppearanceData::*set)(int32_t), int32_t flags, void (HairAndFaceChange::*refresh)()) {
        return [self, set, flags, refresh](const auto* choice, bool, bool) {
            HairAndFaceChange* page = self.Get();
            if (!page || !choice) {
                return;
            }
            (page->appearance.*set)(choice->Id);
            page->UpdateModel(flags);
            (page->*refresh)();
        };
    };
    CostumeChangePanel* owner = parentPanel.Get();
    if (CC::ChangeEyebrowList* list = EyebrowList()) {
        list->Initialize(owner, baseAppearance.EyeBrow(),
                         onChoice(&AppearanceData::SetEyeBrow, FaceParts, &HairAndFaceChange::refreshFaceIndicator));
    }
    if (CC::ChangeEyesList* list = EyesList()) {
        list->Initialize(owner, baseAppearance.Eyes(),
                         onChoice(&AppearanceData::SetEyes, FaceParts, &HairAndFaceChange::refreshFaceIndicator));
    }
    if (CC::ChangeMouthList* list = MouthList()) {
        list->Initialize(owner, baseAppearance.Mouth(),
                         onChoice(&AppearanceData::SetMouth, FaceParts, &HairAndFaceChange::refreshFaceIndicator));
    }
    if (CC::ChangeSkinColorList* list = SkinColorList()) {
        list->Initialize(owner, baseAppearance.SkinColor(),
                         onChoice(&AppearanceData::SetSkinColor, Skin, &HairAndFaceChange::refreshFaceIndicator));
    }
    // Hair style reports to the hair style indicator, which also covers the beard; hair colour has
    // a cell of its own.
    if (CC::ChangeHairStyleList* list = HairStyleList()) {
        list->Initialize(owner, baseAppearance.HairStyle(),
                         onChoice(&AppearanceData::SetHairStyle, HairStyle, &HairAndFaceChange::refreshHairStyleIndicator),
                         CC::Mode::Normal);
    }
    if (CC::ChangeBeardList* list = BeardList()) {
        // Decided once, when the rows are built. The row is initialized even for someone without a
        // beard, but its callback then changes nothing.
        const bool enabled = isEnableBeard();
        list->Initialize(owner, baseAppearance.CurrentBeard(),
                         [self, enabled](const CC::ChangeBeardData* choice, bool, bool) {
                             HairAndFaceChange* page = self.Get();
                             if (!page || !choice || !enabled) {
                                 return;
                             }
                             page->setCurrentBeard(choice->Id);
                             page->UpdateModel(Beard);
                             page->refreshHairStyleIndicator();
                         },
                         CC::Mode::Normal);
        // Hidden before the grid is laid out again, so that Reposition can close the gap the row
        // leaves.
        list->GetGameObject().SetActive(enabled);
        if (engine::UIGrid* grid = part<engine::UIGrid>(gridPath)) {
            grid->Reposition();
        }
    }
    if (CC::ChangeHairColorList* list = HairColorList()) {
        list->Initialize(owner, baseAppearance.CustomHairColor(),
                         onChoice(&AppearanceData::SetCustomHairColor, HairColor, &HairAndFaceChange::refreshHairColorIndicator));
    }
    // Done after every row is set up, because the hair style indicator reads two rows together.
    refreshFaceIndicator();
    refreshHairColorIndicator();
    refreshHairStyleIndicator();
}

// Four rows share one cell: it is marked as soon as one of them has moved, and further moved rows
// make no difference.
void HairAndFaceChange::refreshFaceIndicator()
{
    HairAndFaceChangeItemCell* cell = MagicalMakeup();
    if (!cell) {
        return;
    }
    const std::vector<CC::CustomizeListBase*> lists = faceLists();
    const bool changed = std::any_of(lists.begin(), lists.end(), [](const CC::CustomizeListBase* l) { return l && l->IsChange(); });
    cell->Set(WorldData::PlayerData(), changed);
}

void HairAndFaceChange::refreshHairColorIndicator()
{
    HairAndFaceChangeItemCell* cell = HairColorCell();
    const CC::ChangeHairColorList* list = HairColorList();
    if (!cell || !list) {
        return;
    }
    const std::vector<const MasterItem*> items = list->CustomizeItemList(false);
    // The cell can show a single item, so an id is passed only when the list has exactly one. With
    // none, or with two, it gets 0.
    const uint32_t id = items.size() == 1 && items.front() ? items.front()->Id() : 0;
    cell->Set(WorldData::PlayerData(), id, list->IsChange());
}

// Hair style and beard may need different items, so their costs are merged first and each of the
// two cells then looks for its own item id in the result.
void HairAndFaceChange::refreshHairStyleIndicator()
{
    const std::vector<const MasterItem*> items = mergedItems(hairStyleLists(), false);
    const auto holds = [&items](uint32_t id) {
        return std::any_of(items.begin(), items.end(), [id](const MasterItem* i) { return i && i->Id() == id; });
    };
    for (HairAndFaceChangeItemCell* cell : {BarberKit(), HairCatalog()}) {
        if (cell) {
            cell->Set(WorldData::PlayerData(), holds(cell->GetItemId()));
        }
    }
}

// Redraws the chosen parts from the working looks; the flags are bits and can be combined. Without
// a human or a loaded model nothing is drawn, but the choice is already stored in appearance.
void HairAndFaceChange::UpdateModel(int32_t flags)
{
    const HumanData* man = human();
    HumanModelDrawer* preview = drawer();
    HumanModel* model = preview ? preview->GetHumanModel() : nullptr;
    if (!man || !model) {
        return;
    }
    if (flags & FaceParts) {
        model->SetFacePartsTexture(&appearance, man->GetFacePartsType(), currentExpression, currentExpression,
                                   currentExpression);
    }
    if (flags & Skin) {
        // The body texture's name needs the costume record; the face base below takes the new skin
        // colour even without one.
        if (costume) {
            model->LoadBodyTexture(HumanModel::GetBodyTextureName(costume->TextureName(), appearance.SkinColor()));
        }
        model->SetFaceBaseTexture(man->GetFaceBaseType(), appearance.SkinColor());
    }
    if (flags & HairStyle) {
        // The colour is set again after the hair is loaded, because a different hair has to take
        // on the chosen colour too.
        model->LoadHairPrefab(costumeId, appearance.HairStyle());
        model->SetHairColor(appearance.CustomHairColor());
    }
    if (flags & HairColor) {
        model->SetHairColor(appearance.CustomHairColor());
    }
    // The beard is drawn in the hair colour, so a new hair colour repaints it as well. A change of
    // hair style alone does not come in here.
    if ((flags & (HairColor | Beard)) && isEnableBeard()) {
        model->SetBeard(currentBeard(), appearance.CustomHairColor());
    }
}

// Shows one of the two groups and sets the camera for it. The costume passed in is also
// remembered, so later skin redraws use the one now worn by the preview.
void HairAndFaceChange::ChangeListPanel(ChangePanelType type, uint32_t cosId)
{
    engine::GameObject* costumeGroup = CostumeObject();
    engine::GameObject* faceGroup = FaceObject();
    // An animal has no face page, so the costume group is shown whatever type was asked for.
    if (!human()) {
        if (costumeGroup) {
            costumeGroup->SetActive(true);
        }
        if (faceGroup) {
            faceGroup->SetActive(false);
        }
        return;
    }
    HumanModelDrawer* preview = drawer();
    if (!preview) {
        return;
    }
    costumeId = cosId;
    costume = Master::GetCostumeRecord(cosId);
    const bool face = type == ChangePanelType::Face;
    if (costumeGroup) {
        // The two groups are always switched as opposites; IsCostumePanel relies on this and looks
        // at the face group alone.
        costumeGroup->SetActive(!face);
    }
    if (faceGroup) {
        faceGroup->SetActive(face);
    }
    WidgetViewport* viewport = part<WidgetViewport>(viewportPath);
    // The groups have been switched by now, so without a camera the page still changes and just
    // the framing is left out.
    if (!viewport || !viewport->CurrentCamera()) {
        return;
    }
    // The type is used directly as an index, so each type needs its place in changePanelData.
    const ChangePanelData& data = changePanelData[static_cast<size_t>(type)];
    if (engine::GameObject* rotation = object(rotationPath)) {
        rotation->GetTransform().SetLocalPosition(data.RotationButtonObjectPosition);
    }
    // The face page takes direction and angle from constants and only the field of view from its
    // entry. It aims at the face, not at the whole model.
    if (face) {
        viewport->CameraDirection = FaceCameraDirection;
        viewport->CameraAngle = FaceCameraAngle;
        viewport->CameraFieldOfView = data.Fov;
        viewport->SetCurrentTarget(preview->ModelFaceTarget());
    } else if (engine::GameObject* model = preview->Model()) {
        // Men and women differ in camera height alone; x and z come from the same CameraPosition.
        const float y = human()->IsMale() ? data.MaleCameraY : data.FemaleCameraY;
        viewport->CameraDirection = engine::Vector3(data.CameraPosition.x, y, data.CameraPosition.z);
        viewport->CameraAngle = data.CameraAngle;
        viewport->CameraFieldOfView = data.Fov;
        viewport->SetCurrentTarget(&model->GetTransform());
    }
    // The two objects mark the corners of the view. An empty or unknown path is passed on as null.
    engine::GameObject* leftTop = object(data.LeftTop);
    engine::GameObject* rightBottom = object(data.RightBottom);
    viewport->InitializeViewport(leftTop ? &leftTop->GetTransform() : nullptr,
                                 rightBottom ? &rightBottom->GetTransform() : nullptr);
    // Comes last, so the camera picks up the direction, angle, field of view and target set above
    // in one go.
    viewport->UpdateCamera();
}

void HairAndFaceChange::ExpressionChangeButtonClick()
{
    CostumeChangePanel* owner = parentPanel.Get();
    // The owning panel decides whether a press counts at the moment; without an owner it is
    // dropped.
    if (!owner || !owner->CanButtonClick()) {
        return;
    }
    const int32_t next = static_cast<int32_t>(currentExpression) + 1;
    // Negative is the last expression, so the step after it goes back to Normal.
    currentExpression = next > static_cast<int32_t>(HumanData::Expression::Negative) ? HumanData::Expression::Normal
                                                                                       : static_cast<HumanData::Expression>(next);
    // The redraw is left to the owner here, while changeExpression redraws the face parts itself.
    owner->UpdateFacePartsTexture();
    AbstractRoot::playSE("se_ok");
}

void HairAndFaceChange::changeExpression(HumanData::Expression expression)
{
    currentExpression = expression;
    UpdateModel(FaceParts);
}

bool HairAndFaceChange::IsChange() const
{
    if (!human()) {
        return false;
    }
    for (const CC::CustomizeListBase* list : faceLists()) {
        if (list && list->IsChange()) {
            return true;
        }
    }
    // The beard row counts just for someone who can wear one; otherwise its place is null and the
    // test below skips it.
    const CC::CustomizeListBase* rows[] = {HairColorList(), HairStyleList(), isEnableBeard() ? BeardList() : nullptr};
    return std::any_of(std::begin(rows), std::end(rows), [](const CC::CustomizeListBase* l) { return l && l->IsChange(); });
}

// A page without a face group counts as the costume page.
bool HairAndFaceChange::IsCostumePanel() const
{
    const engine::GameObject* faceGroup = FaceObject();
    return !faceGroup || !faceGroup->ActiveSelf();
}

bool HairAndFaceChange::IsConfirmPanel() const
{
    const HairAndFaceChangeConfirm* confirm = ConfirmPanel();
    return confirm && confirm->GetGameObject().ActiveSelf();
}

// Starts the chain of confirmations. Without a human or a confirm panel there is nothing to ask,
// so the final action runs at once instead of being lost.
void HairAndFaceChange::Decision(std::function<void()> finalAction)
{
    HairAndFaceChangeConfirm* confirm = ConfirmPanel();
    if (!human() || !confirm) {
        if (finalAction) {
            finalAction();
        }
        return;
    }
    // Shown before the first question is set, and not hidden again by this chain itself.
    confirm->GetGameObject().SetActive(true);
    askGroup(0, std::move(finalAction));
}

// Asks about one group and hands the confirm panel a callback that asks about the next: 0 is the
// face, 1 the hair colour, 2 hair style and beard. The call with group 3 finds no question left
// and runs the final action, so the order is 0, 1, 2, then the action.
void HairAndFaceChange::askGroup(int group, std::function<void()> finalAction)
{
    HairAndFaceChangeConfirm* confirm = ConfirmPanel();
    HumanData* man = human();
    // Tested again at every step, because the parts are looked up anew and time may have passed
    // since the last question.
    if (group > 2 || !confirm || !man) {
        if (finalAction) {
            finalAction();
        }
        return;
    }
    std::vector<CC::CustomizeListBase*> lists;
    HairAndFaceChangeConfirm::ChangeType type = HairAndFaceChangeConfirm::ChangeType::Face;
    if (group == 0) {
        lists = faceLists();
    } else if (group == 1) {
        type = HairAndFaceChangeConfirm::ChangeType::HairColor;
        lists = {HairColorList()};
    } else {
        type = HairAndFaceChangeConfirm::ChangeType::HairStyle;
        lists = hairStyleLists();
    }
    const engine::Ref<HairAndFaceChange> self(this);
    // The callback keeps its own copy of the final action and moves it on when run, hence mutable,
    // so it is meant to be called once. If the page is gone by then, the chain ends without the
    // final action.
    auto next = [self, group, finalAction]() mutable {
        if (HairAndFaceChange* page = self.Get()) {
            page->askGroup(group + 1, std::move(finalAction));
        }
    };
    // A group is passed on even if none of its rows moved. The panel gets the full cost and the
    // missing items separately, along with the address of the working looks.
    confirm->Set(type, man, &appearance, mergedItems(lists, false), mergedItems(lists, true), std::move(next));
}

// Takes the press handler off the expression button when the page goes; the button may itself be
// gone already, hence the test.
void HairAndFaceChange::OnDestroy()
{
    if (engine::UIButton* button = part<engine::UIButton>(expressionPath)) {
        WidgetUtility::SetButtonEvent(button, nullptr);
    }
}

} // namespace kingdom
