// ShopBuyPreviewConfirmPanel: the preview's look, sex and costume, the model loads and the views hidden under the dialog's sub panels; the root's opener.
#include "ui/screens/items_shops/shops/ShopBuyPreviewConfirmPanel.h"

#include "core/util/WidgetUtility.h"
#include "field/actors/ImuModel.h"
#include "master/Master.h"
#include "master/MasterCostume.h"
#include "master/MasterItem.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/AppearanceData.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/items_shops/common/InteriorModelDrawer.h"
#include "ui/screens/items_shops/shops/ShopBuyConfirmPanel.h"

namespace kingdom {

// Initialize decides whether the article is shown on a person, on an Imu or as an interior piece,
// settles sex, child flag, look and accessory, and starts the load. costume() turns item, sex and
// child into a costume id and caches it, so those must be set before its first call and the cache
// dropped when the sex changes. The drawers report back through modelLoaded or
// interiorModelLoaded, which leave the drawers alone while a sub panel is open; subPanelChanged
// brings them back later. The ambient light belongs to the whole scene and is borrowed from
// Initialize until Close.
void ShopBuyPreviewConfirmPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    ShopBuyConfirmPanel::ReadFields(fields);
    engine::Fields::Read(fields, "SexChangeButton", sexChangeButtonPath);
    engine::Fields::Read(fields, "HumanModelDrawer", humanDrawerPath);
    engine::Fields::Read(fields, "AnimalModelDrawer", animalDrawerPath);
    engine::Fields::Read(fields, "InteriorModelDrawer", interiorDrawerPath);
}

bool ShopBuyPreviewConfirmPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built once and shared by all panels of this type, which is why the lambda gets its panel as
    // a parameter. A name the table doesn't handle goes on to the base class.
    static const engine::MessageTable<ShopBuyPreviewConfirmPanel> table{
        {"SexChangeButtonClick", [](ShopBuyPreviewConfirmPanel& p, const std::any&) { p.SexChangeButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || ShopBuyConfirmPanel::HandleMessage(name, argument);
}

// Null when the path finds no object or the object lacks the component. The same holds for the
// three drawer getters below, so test their results before use.
engine::UIButton* ShopBuyPreviewConfirmPanel::SexChangeButton() const
{
    engine::GameObject* o = partAt(sexChangeButtonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

HumanModelDrawer* ShopBuyPreviewConfirmPanel::HumanDrawer() const
{
    engine::GameObject* o = partAt(humanDrawerPath);
    return o ? o->GetComponent<HumanModelDrawer>() : nullptr;
}

AnimalModelDrawer* ShopBuyPreviewConfirmPanel::AnimalDrawer() const
{
    engine::GameObject* o = partAt(animalDrawerPath);
    return o ? o->GetComponent<AnimalModelDrawer>() : nullptr;
}

InteriorModelDrawer* ShopBuyPreviewConfirmPanel::InteriorDrawer() const
{
    engine::GameObject* o = partAt(interiorDrawerPath);
    return o ? o->GetComponent<InteriorModelDrawer>() : nullptr;
}

const MasterItem* ShopBuyPreviewConfirmPanel::item() const { return Shop() ? Shop()->Item() : nullptr; }

uint32_t ShopBuyPreviewConfirmPanel::PeopleCostumeId(ProfileData::SexCode sex, bool child)
{
    const bool male = sex == ProfileData::SexCode::Male;
    if (child) {
        return male ? 3 : 4;
    }
    return male ? 1 : 2;
}

const MasterCostume* ShopBuyPreviewConfirmPanel::costume()
{
    // An empty optional means not worked out yet, while a stored 0 means the item has no costume,
    // so a miss is remembered too. An interior item, for instance, stores 0 and returns null
    // without a table lookup.
    if (!cacheCostume) {
        const MasterItem* row = item();
        uint32_t id = 0;
        if (row && row->IsCostume()) {
            // A costume article picks its row by sex alone; the child flag counts only for an
            // accessory's plain body.
            id = CostumeData::GetItemCostumeId(row, sex);
        } else if (row && row->IsAccessory()) {
            id = row->IsImuOnly() ? ImuCostumeId : PeopleCostumeId(sex, child);
        }
        cacheCostume = id;
    }
    return *cacheCostume != 0 ? Master::GetCostumeRecord(*cacheCostume) : nullptr;
}

ProfileData::SexCode ShopBuyPreviewConfirmPanel::getSexCode(const MasterItem& row) const
{
    // The first match wins: Imu-only gives no sex, then DisableFemale gives male even for a female
    // player, then DisableMale gives female. Only an article without these limits takes the
    // player's own sex.
    if (row.IsImuOnly()) {
        return ProfileData::SexCode::Unknown;
    }
    if (row.TestFlag(MasterItem::Flags::DisableFemale)) {
        return ProfileData::SexCode::Male;
    }
    if (row.TestFlag(MasterItem::Flags::DisableMale)) {
        return ProfileData::SexCode::Female;
    }
    const HumanData* player = playerData();
    return player ? player->Sex() : ProfileData::SexCode::Unknown;
}

bool ShopBuyPreviewConfirmPanel::isEnableSexChange()
{
    // This call fills the costume cache, so sex and child must already hold their final values.
    const MasterCostume* shown = costume();
    const MasterItem* row = item();
    return shown && shown->IsHuman() && !shown->IsBaby() && row && !row->TestFlag(MasterItem::Flags::DisableFemale) &&
           !row->TestFlag(MasterItem::Flags::DisableMale);
}

void ShopBuyPreviewConfirmPanel::Initialize(const MasterShop* row, CloseDelegate closeDelegate, BuyDelegate buyDelegate)
{
    // The base gets the row first because item() below reads it back through Shop().
    ShopBuyConfirmPanel::Initialize(row, std::move(closeDelegate), std::move(buyDelegate));
    // Taken only once: a second Initialize would otherwise remember the white set below as the
    // scene's own light.
    if (!ambientTaken) {
        orgAmbientColor = engine::RenderSettings::AmbientLight;
        ambientTaken = true;
    }
    engine::RenderSettings::AmbientLight = engine::Color::White();
    child = false;
    const MasterItem* shown = item();
    // Without an item no view is chosen and no model loads, but the light is already white, so
    // Close still has to run to put it back.
    if (!shown) {
        return;
    }
    engine::UIButton* sexButton = SexChangeButton();
    const auto watchSubPanel = [this] {
        subPanelOpen.Add(Listener<bool>::Bind(this, &ShopBuyPreviewConfirmPanel::subPanelChanged), true);
    };
    if (shown->IsCostume() || shown->IsAccessory()) {
        ViewPortType type = ViewPortType::Animal;
        if (!shown->IsImuOnly()) {
            const HumanData* player = playerData();
            // Babies never count as children here. A children-only article always shows a child;
            // one for children and adults follows the player, so an adult sees it on an adult and
            // a child on a child. Without a player it is shown on an adult.
            child = shown->IsChild() && !shown->IsBaby() && (!shown->IsAdult() || (player && player->IsChild()));
            // The look is drawn once per Initialize and kept, so switching the sex reloads the
            // model with the same appearance object. An Imu-only article leaves it unset.
            appearance = AppearanceData::CreateRandom();
            type = ViewPortType::Human;
        }
        // Must come after child and before isEnableSexChange, which caches the costume worked out
        // from both.
        sex = getSexCode(*shown);
        accessory = std::make_shared<AccessoryData>();
        accessory->SetEquip(shown);
        if (sexButton) {
            sexButton->GetGameObject().SetActive(isEnableSexChange());
        }
        selectViewPort(type);
        watchSubPanel();
        loadModel();
    } else if (shown->IsInterior()) {
        if (sexButton) {
            sexButton->GetGameObject().SetActive(false);
        }
        selectViewPort(ViewPortType::Interior);
        watchSubPanel();
        if (InteriorModelDrawer* drawer = InteriorDrawer()) {
            drawer->RemoveModel();
            // The callback holds a Ref instead of a bare this and tests it, because the load may
            // end after the panel is gone.
            const engine::Ref<ShopBuyPreviewConfirmPanel> self(this);
            drawer->Initialize(Master::GetInteriorRecord(shown->Id()), [self](InteriorModelDrawer*) {
                if (ShopBuyPreviewConfirmPanel* p = self.Get()) {
                    p->interiorModelLoaded();
                }
            });
        }
    }
}

void ShopBuyPreviewConfirmPanel::selectViewPort(ViewPortType type)
{
    // At most one of the three objects stays active, and None turns all of them off. This switches
    // the game objects, whereas setDrawersEnabled switches the drawer components; the two states
    // are independent.
    viewPort = type;
    if (HumanModelDrawer* human = HumanDrawer()) {
        human->GetGameObject().SetActive(type == ViewPortType::Human);
    }
    if (AnimalModelDrawer* animal = AnimalDrawer()) {
        animal->GetGameObject().SetActive(type == ViewPortType::Animal);
    }
    if (InteriorModelDrawer* interior = InteriorDrawer()) {
        interior->GetGameObject().SetActive(type == ViewPortType::Interior);
    }
}

void ShopBuyPreviewConfirmPanel::setDrawersEnabled(bool enabled)
{
    if (HumanModelDrawer* human = HumanDrawer()) {
        human->SetEnabled(enabled);
    }
    if (AnimalModelDrawer* animal = AnimalDrawer()) {
        animal->SetEnabled(enabled);
    }
    if (InteriorModelDrawer* interior = InteriorDrawer()) {
        interior->SetEnabled(enabled);
    }
}

// Closing a sub panel enables all three drawers, yet only the chosen view reappears, since
// selectViewPort keeps the other objects inactive.
void ShopBuyPreviewConfirmPanel::subPanelChanged(bool open) { setDrawersEnabled(!open); }

void ShopBuyPreviewConfirmPanel::loadModel()
{
    const MasterCostume* shown = costume();
    if (!shown) {
        return;
    }
    const uint32_t costumeId = shown->Id();
    const engine::Ref<ShopBuyPreviewConfirmPanel> self(this);
    const auto loaded = [self](AnimalModelDrawer*) {
        if (ShopBuyPreviewConfirmPanel* p = self.Get()) {
            p->modelLoaded();
        }
    };
    if (AnimalModelDrawer* animal = AnimalDrawer()) {
        // Each load visits both drawers: the one that suits the costume loads it, the other is
        // emptied and loses its rotation buttons, so no earlier model lingers there.
        if (shown->IsImu()) {
            // Switched off until modelLoaded, so that a second sex change can't start while this
            // model is still loading.
            WidgetUtility::ButtonSetEnabled(SexChangeButton(), false);
            animal->Initialize<ImuModel>(costumeId, accessory, 0, loaded);
            animal->RotationButtonSetActive(true);
        } else {
            animal->RemoveModel();
            animal->RotationButtonSetActive(false);
        }
    }
    if (HumanModelDrawer* human = HumanDrawer()) {
        if (!shown->IsHuman()) {
            human->RemoveModel();
            human->RotationButtonSetActive(false);
        } else {
            WidgetUtility::ButtonSetEnabled(SexChangeButton(), false);
            // The face base and face parts follow the target of the costume row, not the panel's
            // child flag.
            human->Initialize(appearance.get(), costumeId, accessory, MasterCostume::CostumeTargetToFaceBaseType(shown->Target()),
                              MasterCostume::CostumeTargetToFacePartsType(shown->Target()), loaded);
            human->RotationButtonSetActive(true);
        }
    }
}

void ShopBuyPreviewConfirmPanel::modelLoaded()
{
    // A load that ends under an open sub panel must not bring the model up over it. The drawers
    // then wait for subPanelChanged(false).
    if (subPanelOpen.Value() && Enabled()) {
        return;
    }
    if (HumanModelDrawer* human = HumanDrawer()) {
        human->SetEnabled(true);
    }
    if (AnimalModelDrawer* animal = AnimalDrawer()) {
        animal->SetEnabled(true);
    }
    WidgetUtility::ButtonSetEnabled(SexChangeButton(), true);
}

void ShopBuyPreviewConfirmPanel::interiorModelLoaded()
{
    // The same wait as in modelLoaded. Interior pieces have their own callback because there is no
    // sex button to release.
    if (subPanelOpen.Value() && Enabled()) {
        return;
    }
    if (InteriorModelDrawer* interior = InteriorDrawer()) {
        interior->SetEnabled(true);
    }
}

void ShopBuyPreviewConfirmPanel::SexChangeButtonClick()
{
    if (!IsEnableButtons()) {
        return;
    }
    playSE("se_ok");
    // Without this reset costume() would hand loadModel the row of the old sex. For an accessory
    // on a child, male to female moves the id from 3 to 4.
    cacheCostume.reset();
    // Anything other than male becomes male, Unknown included.
    sex = sex == ProfileData::SexCode::Male ? ProfileData::SexCode::Female : ProfileData::SexCode::Male;
    reloadModel();
}

void ShopBuyPreviewConfirmPanel::reloadModel()
{
    // Hides the old model while the new one loads; modelLoaded enables the drawers again.
    if (HumanModelDrawer* human = HumanDrawer()) {
        human->SetEnabled(false);
    }
    if (AnimalModelDrawer* animal = AnimalDrawer()) {
        animal->SetEnabled(false);
    }
    loadModel();
}

void ShopBuyPreviewConfirmPanel::BuyButtonClick()
{
    if (IsEnableButtons()) {
        ShopBuyConfirmPanel::BuyButtonClick();
    }
}

void ShopBuyPreviewConfirmPanel::Close()
{
    // A second Close would write the remembered light over whatever the scene has set since.
    if (isClosed) {
        return;
    }
    // Skipped when Initialize never ran, as orgAmbientColor then holds no colour of the scene.
    if (ambientTaken) {
        engine::RenderSettings::AmbientLight = orgAmbientColor;
    }
    ShopBuyConfirmPanel::Close();
}

engine::GameObject* AbstractRoot::AddShopBuyPreviewConfirmPanel(const MasterShop* shop, AbstractPanel::CloseDelegate closeDelegate,
                                                                std::function<void()> buyDelegate)
{
    // The template names the base type, but the object built under this panel name carries the
    // preview component. Its virtual Initialize takes the call, so the overrides here must keep
    // the base signature.
    return AddPlainPanel<ShopBuyConfirmPanel>("ShopBuyPreviewConfirmPanel", shop, std::move(closeDelegate),
                                              std::move(buyDelegate));
}

} // namespace kingdom
