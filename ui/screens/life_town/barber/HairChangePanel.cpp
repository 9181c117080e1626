// HairChangePanel: the source by mode, the two rows on the preview, the hair catalog's charge and its shop, and applying the style; the root's opener.
#include "ui/screens/life_town/barber/HairChangePanel.h"

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "field/actors/Human.h"
#include "field/models/HumanModel.h"
#include "master/Master.h"
#include "master/MasterGacha.h"
#include "master/MasterItem.h"
#include "master/MasterShop.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "ui/framework/lists/CharacterCustomizeList.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/characters/models/WidgetViewport.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace CC = UI::CharacterCustomize;

// Lets the player restyle the hair and beard of a person or of a character slot, working on a copy
// of the appearance that is shown on a preview model. `Initialize` resolves the widgets and takes
// the copy, the two lists edit the copy and the model, and `DecisionButtonClick` either applies
// the result at once or first opens a catalogue confirmation, an alert or a shop. All applying
// goes through `finished`, which writes to the slot or the person, saves and closes.
// `confirmPanel` marks that something covers the panel: it blocks a second decision, and the
// preview stays hidden until a close handler clears it.
void HairChangePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "hairStyleChangeList", hairStylePath);
    engine::Fields::Read(fields, "beardChangeList", beardPath);
    engine::Fields::Read(fields, "decisionButton", decisionPath);
    engine::Fields::Read(fields, "closeFooterButton", closePath);
}

bool HairChangePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The alert in `DecisionButtonClick` addresses its buttons by these strings, so a name changed
    // here must change there too. Names not in the table go on to the base panel.
    static const engine::MessageTable<HairChangePanel> table{
        {"DecisionButtonClick", [](HairChangePanel& p, const std::any&) { p.DecisionButtonClick(); }},
        {"alertCloseButtonClick", [](HairChangePanel& p, const std::any&) { p.alertCloseButtonClick(); }},
        {"hairCatalogShopButtonClick", [](HairChangePanel& p, const std::any&) { p.hairCatalogShopButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

template <class T>
T* HairChangePanel::part(const std::string& path) const
{
    // An empty path, a missing object and a missing component all give null, which `Initialize`
    // treats as a reason to close.
    engine::GameObject* object = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return object ? object->GetComponent<T>() : nullptr;
}

// A slot's costume comes from the save and a person's from the room costume; 0 stands for no save
// or no target.
uint32_t HairChangePanel::costumeId() const
{
    if (isSlot()) {
        const std::shared_ptr<SaveInfo>& save = WorldData::SaveData();
        return save ? save->GetSlotCostumeId(slotNo) : 0;
    }
    return target ? target->RoomCostumeId() : 0;
}

bool HairChangePanel::isChild() const
{
    if (isSlot()) {
        const std::shared_ptr<SaveInfo>& save = WorldData::SaveData();
        const std::shared_ptr<SlotPC> pc = save ? save->GetSlotPC(slotNo) : nullptr;
        return pc && pc->IsChild();
    }
    return target && target->IsChild();
}

// Only adult males can have their beard changed. This decides both whether the beard list is shown
// and whether its callback may touch the appearance.
bool HairChangePanel::isEnableBeard() const
{
    if (isSlot()) {
        const std::shared_ptr<SaveInfo>& save = WorldData::SaveData();
        const std::shared_ptr<SlotPC> pc = save ? save->GetSlotPC(slotNo) : nullptr;
        return pc && pc->IsMale() && pc->IsAdult();
    }
    return target && target->IsMale() && target->IsAdult();
}

// When another person is being styled, the close button is off and the only footer way out is to
// decide. `isChanged` returns true in that case, so the decision button is on even with nothing
// altered.
bool HairChangePanel::isCloseButtonEnable() const { return isSlot() || (target && target->IsPlayer()); }

bool HairChangePanel::isChanged() const
{
    // A change is demanded only for a slot or when the player styles itself; in every other case
    // the current look may be confirmed as it is.
    if (!isSlot() && !(user && user->IsPlayer() && target && target->IsPlayer())) {
        return true;
    }
    const CC::ChangeHairStyleList* hair = hairStyleChangeList.Get();
    const CC::ChangeBeardList* beard = beardChangeList.Get();
    return (hair && hair->IsChange()) || (beard && beard->IsChange());
}

bool HairChangePanel::isEnableButtons() const
{
    const HumanModelDrawer* d = humanModelDrawer.Get();
    // Input waits for the preview to load, but a panel without a drawer is not held back by it.
    return AbstractPanel::isEnableButtons() && (!d || d->IsLoadedModel());
}

HumanModel* HairChangePanel::model() const
{
    const HumanModelDrawer* d = humanModelDrawer.Get();
    return d ? d->GetHumanModel() : nullptr;
}

void HairChangePanel::Initialize(HumanData* barber, HumanData* styled, int32_t slot, CloseDelegate closeDelegate)
{
    initialize();
    const MasterItem* kit = Master::GetItemRecord(BarberKitItemId);
    addCommonParts(kit ? kit->Name().value_or(" ") : std::string(" "), true, true);
    // Taken before the checks below, so the early exit must go through `Close`, which releases it.
    pause.Hold(WorldData::PauseMode::Etc);
    user = barber;
    target = styled;
    slotNo = slot;
    SetCloseDelegate(std::move(closeDelegate));
    humanModelDrawer = GetGameObject().GetComponent<HumanModelDrawer>();
    hairStyleChangeList = part<CC::ChangeHairStyleList>(hairStylePath);
    beardChangeList = part<CC::ChangeBeardList>(beardPath);
    decisionButton = part<FooterButton>(decisionPath);
    closeFooterButton = part<FooterButton>(closePath);
    const std::shared_ptr<SaveInfo>& save = WorldData::SaveData();
    if (isSlot()) {
        originalAppearance = save ? save->GetSlotAppearance(slotNo) : nullptr;
    } else {
        originalAppearance = target ? target->Appearance() : nullptr;
    }
    // The barber is required even in slot mode, so callers must pass one there too.
    if (!hairStyleChangeList || !beardChangeList || !decisionButton || !closeFooterButton || !humanModelDrawer ||
        !originalAppearance || !user) {
        Close();
        return;
    }
    // Choices alter this copy only; leaving without deciding therefore keeps the old look.
    appearance = *originalAppearance;
    if (isSlot()) {
        // `save` needs no check here: in slot mode an appearance was found above, which is
        // possible only with a save. The same holds for `target` in the other branch.
        faceBaseType = save->GetSlotFaceBaseType(slotNo);
        facePartsType = save->GetSlotFacePartsType(slotNo);
        const std::shared_ptr<SlotPC> pc = save->GetSlotPC(slotNo);
        accessory = pc ? pc->Accessory() : nullptr;
    } else {
        faceBaseType = target->GetFaceBaseType();
        facePartsType = target->GetFacePartsType();
        accessory = target->Accessory();
    }

    WidgetViewport* viewport = humanModelDrawer->ModelViewport();
    // A child gets its own camera, and it must be set before the depth range is worked out from it
    // below.
    if (viewport && isChild()) {
        viewport->CameraDirection = engine::Vector3(0.0f, 1.2f, 7.6f);
        viewport->CameraFieldOfView = 5.0f;
    }
    // The callbacks hold a reference that is checked at each call, not a bare `this`, as they can
    // arrive when the panel is gone.
    const engine::Ref<HairChangePanel> self(this);
    humanModelDrawer->Initialize(&appearance, costumeId(), accessory, faceBaseType, facePartsType,
                                 [self](AnimalModelDrawer* drawer) {
                                     if (HairChangePanel* p = self.Get()) {
                                         p->modelLoaded(drawer);
                                     }
                                 });
    if (viewport) {
        // The preview stands at the camera's distance; a narrow depth range keeps the scene behind it out.
        viewport->NearFarSetting = true;
        // With the child camera's distance of 7.6 the range is 5.6 to 9.6. Changing the distance
        // after this point would leave the figure outside or off-centre in its range.
        viewport->Near = viewport->CameraDirection.z - 2.0f;
        viewport->Far = viewport->CameraDirection.z + 2.0f;
    }
    addNowLoadingPanel();

    const CC::Mode mode = isSlot() ? CC::Mode::CharacterSlot : CC::Mode::Normal;
    hairStyleChangeList->Initialize(
        this, originalAppearance->HairStyle(),
        [self](const CC::ChangeHairStyleData* choice, bool, bool) {
            HairChangePanel* p = self.Get();
            if (!p || !choice) {
                return;
            }
            // Stored before the model is looked up, so a choice made without a loaded model still
            // counts when applied.
            p->appearance.SetHairStyle(choice->Id);
            if (HumanModel* m = p->model()) {
                m->LoadHairPrefab(p->costumeId(), p->appearance.HairStyle());
                // The newly loaded hair needs the custom colour set again.
                m->SetHairColor(p->appearance.CustomHairColor());
            }
            p->updateDecisionButton();
        },
        mode);
    beardChangeList->Initialize(
        this, originalAppearance->CurrentBeard(),
        [self](const CC::ChangeBeardData* choice, bool, bool) {
            HairChangePanel* p = self.Get();
            // The list is hidden for anyone who cannot have a beard, but it still exists and can
            // call back, so the rule is checked here as well.
            if (!p || !choice || !p->isEnableBeard()) {
                return;
            }
            p->setCurrentBeard(choice->Id);
            if (HumanModel* m = p->model()) {
                m->SetBeard(p->currentBeard(), p->appearance.CustomHairColor());
            }
            p->updateDecisionButton();
        },
        mode);
    beardChangeList->GetGameObject().SetActive(isEnableBeard());

    decisionButton->SetButtonEvent(this, [self] {
        if (HairChangePanel* p = self.Get()) {
            p->DecisionButtonClick();
        }
    });
    closeFooterButton->SetButtonEvent(this, [self] {
        if (HairChangePanel* p = self.Get()) {
            p->CloseButtonClick();
        }
    });
    closeFooterButton->SetEnable(isCloseButtonEnable());
    updateDecisionButton();
}

void HairChangePanel::modelLoaded(AnimalModelDrawer*) { removeNowLoadingPanel(); }

void HairChangePanel::updateDecisionButton()
{
    // Runs after every choice, so going back to the original style and beard turns the button off
    // again where a change is required.
    if (FooterButton* decision = decisionButton.Get()) {
        decision->SetEnable(isChanged());
    }
}

void HairChangePanel::setEnabledModel(bool enabled)
{
    if (HumanModelDrawer* d = humanModelDrawer.Get()) {
        d->SetEnabled(enabled);
    }
}

void HairChangePanel::DecisionButtonClick()
{
    if (isClosed) {
        return;
    }
    playSE("se_ok");
    // A second press while the alert, confirmation or shop is open must not open another or apply
    // the style behind it.
    if (confirmPanel) {
        return;
    }
    const CC::ChangeHairStyleList* hair = hairStyleChangeList.Get();
    // A catalogue is needed only for a newly chosen catalogue style. Someone who already wears one
    // and alters just the beard has no hair change, so it is applied without charge.
    if (appearance.HairStyle() < CatalogHairStyle || !hair || !hair->IsChange()) {
        finished();
        return;
    }
    AbstractRoot* root = AbstractRoot::Find();
    HumanData* player = WorldData::PlayerData();
    if (!root || !player) {
        return;
    }
    engine::GameObject* opened = nullptr;
    // Without a catalogue the alert offers Back or the shop; with one, the player is asked to
    // confirm using it, and nothing is taken before that.
    if (player->CountItem(HairCatalogItemId) <= 0) {
        const MasterItem* catalog = Master::GetItemRecord(HairCatalogItemId);
        const std::string name = catalog ? catalog->Name().value_or("") : std::string();
        opened = root->AddSmallAlertPanel(
            StringExt::FormatText(SystemTextExt::Text(SystemText::DontHaveFormat2), {name}),
            AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Back), &GetGameObject(), "alertCloseButtonClick",
                                    true, AtlasImage::button_foot_green, false, true),
            AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Shop), &GetGameObject(),
                                    "hairCatalogShopButtonClick", true, AtlasImage::button_foot_red, false, true));
    } else {
        const ItemData catalog(HairCatalogItemId, 1);
        const engine::Ref<HairChangePanel> self(this);
        opened = root->AddItemUseConfirmPanel(
            catalog,
            [self](const ItemData& item) {
                if (HairChangePanel* p = self.Get()) {
                    p->hairCatalogUsed(item);
                }
            },
            std::nullopt, catalog.UseButtonText(), std::nullopt,
            [self] {
                if (HairChangePanel* p = self.Get()) {
                    p->hairCatalogClosed();
                }
            },
            catalog.UseConfirmText(), nullptr);
    }
    confirmPanel = opened;
    setEnabledModel(false);
}

void HairChangePanel::hairCatalogUsed(const ItemData&)
{
    if (isClosed) {
        return;
    }
    if (HumanData* player = WorldData::PlayerData()) {
        // The catalogue is taken from the player, whoever holds the kit, and before `finished`, so
        // that the save made there already has the lower count.
        player->AddItem(HairCatalogItemId, -1);
    }
    finished();
}

// Shared by the use confirmation and the shop when they close. The closed check matters because
// using the catalogue closes this panel, and a close callback may still follow.
void HairChangePanel::hairCatalogClosed()
{
    if (isClosed) {
        return;
    }
    confirmPanel = nullptr;
    if (CC::ChangeHairStyleList* hair = hairStyleChangeList.Get()) {
        // Here the hair list is set to its choice 0, whereas `alertCloseButtonClick` leaves the
        // current choice alone. The button is refreshed afterwards because the choice may now
        // equal the original.
        hair->Selected(0);
    }
    updateDecisionButton();
    setEnabledModel(true);
}

void HairChangePanel::alertCloseButtonClick()
{
    AbstractPanel::alertCloseButtonClick();
    // Clearing this lets the decision button work again; the chosen style is kept, so pressing it
    // repeats the question.
    confirmPanel = nullptr;
    setEnabledModel(true);
}

// Returns true only when a shop panel really opened. On false, `confirmPanel` is unchanged and the
// caller has to restore the preview.
bool HairChangePanel::openCatalogShop()
{
    AbstractRoot* root = AbstractRoot::Find();
    if (!root) {
        return false;
    }
    const engine::Ref<HairChangePanel> self(this);
    const auto closed = [self] {
        if (HairChangePanel* p = self.Get()) {
            p->hairCatalogClosed();
        }
    };
    engine::GameObject* shop = nullptr;
    // The fixed shop wins whenever it has records. The lottery's shop is looked for only when
    // there are none, not when opening the first one fails.
    if (!Master::GetShopRecords(CatalogShopId).empty()) {
        shop = root->AddTradeShopListPanel(CatalogShopCurrency, closed, CatalogShopId);
    } else if (const MasterGacha* gacha = Master::GetGachaRecord([](const MasterGacha& g) {
                   return g.IsActiveDate() && g.Type() == MasterGacha::GachaType::Amber2;
               })) {
        shop = root->AddTradeShopListPanel(gacha->ItemId(), closed, gacha->Lottery1Id());
    }
    if (!shop) {
        return false;
    }
    // The shop takes the alert's place as the covering panel, so decisions stay blocked and the
    // preview hidden until its close callback runs.
    confirmPanel = shop;
    playSE("se_ok");
    return true;
}

void HairChangePanel::hairCatalogShopButtonClick()
{
    // Without a shop to show, nothing else would bring the hidden preview back: act as Back.
    if (!openCatalogShop()) {
        alertCloseButtonClick();
    }
}

// The single place where the choice becomes permanent. A slot gets its values written into the
// save and costs no kit; a person is changed directly and may use one up.
void HairChangePanel::finished()
{
    if (isClosed) {
        return;
    }
    if (isSlot()) {
        if (const std::shared_ptr<SaveInfo>& save = WorldData::SaveData()) {
            save->SetSlotHairStyle(slotNo, appearance.HairStyle());
            save->SetSlotBeard(slotNo, appearance.CurrentBeard());
        }
        WorldData::SetDisableSimleSavePC();
    } else if (target) {
        Human* actor = target->HumanObject();
        // The change stands left of the `&&` so that it happens even for a person without an actor
        // on the field. With the operands swapped, such a person would keep the old style. The
        // beard below follows the same order.
        if (target->ChangeHairStyle(appearance.HairStyle()) && actor) {
            actor->UpdateHairStyle();
        }
        if (target->ChangeBeard(appearance.CurrentBeard()) && actor) {
            actor->UpdateBeard();
        }
        // The kit is charged to the one who styles, not the one styled, and only if a barber item
        // is in hand. The actor is then refreshed, since the item it shows may be used up.
        if (user && user->HandItemType() == ItemType::Barber) {
            user->AddItem(user->HandItemId(), -1);
            if (Human* barber = user->HumanObject()) {
                barber->UpdateHandItem();
            }
        }
    }
    // Saved after all changes and charges, so the new look and the spent items are stored
    // together.
    WorldData::SavePC(true, false);
    playSE("se_hairdo");
    Close();
}

void HairChangePanel::Close()
{
    if (isClosed) {
        return;
    }
    // This also runs from the failed start in `Initialize`, where the drawer may be missing.
    if (HumanModelDrawer* d = humanModelDrawer.Get()) {
        d->RemoveModel();
    }
    pause.Release();
    AbstractPanel::Close();
}

// The arguments keep the order of `Initialize`: first the one who cuts, then the one who is
// styled, then the slot.
engine::GameObject* AbstractRoot::AddHairChangePanel(HumanData* user, HumanData* target, int32_t slotNo,
                                                     AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<HairChangePanel>("HairChangePanel", user, target, slotNo, std::move(closeDelegate));
}

} // namespace kingdom
