// CharacterSlotProfilePanel: set-up by mode, the model shown and hidden around the panels it opens, the customise buttons and their results, and the weapon of the citizen wearing the slot; the root's opener.
#include "ui/screens/characters/slots/CharacterSlotProfilePanel.h"

#include <algorithm>
#include <utility>

#include "battle/WeaponData.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "master/ItemType.h"
#include "master/Master.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/AppearanceData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "server/features/PremiumData.h"
#include "server/user/User.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/slots/CharacterSlotCostumeChangePanel.h"
#include "ui/screens/characters/slots/CharacterSlotInfoDrawer.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/items_shops/common/WeaponInfoDrawer.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using DressingModes = CharacterSlotCostumeChangePanel::Modes;

// A callback that reaches the panel through a weak handle and calls the member with its arguments.
template <class F>
auto callback(CharacterSlotProfilePanel* panel, F member)
{
    const engine::Ref<CharacterSlotProfilePanel> self = panel;
    // The generic arguments let one helper serve callbacks without parameters as well as those
    // passing an item or a weapon id. The member must accept exactly what the caller passes, or
    // the code will not compile.
    return [self, member](auto&&... args) {
        if (CharacterSlotProfilePanel* p = self.Get()) {
            (p->*member)(std::forward<decltype(args)>(args)...);
        }
    };
}

} // namespace

void CharacterSlotProfilePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    // The first three fields are lists of object paths, one for each mode; the last three are
    // single paths. Initialize switches the objects by these lists.
    engine::Fields::Read(fields, "NormalObjects", normalObjectPaths);
    engine::Fields::Read(fields, "CustomizeObjects", customizeObjectPaths);
    engine::Fields::Read(fields, "LimitedEventObjects", limitedEventObjectPaths);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
    engine::Fields::Read(fields, "MessageObject", messageObjectPath);
    engine::Fields::Read(fields, "DecisionButton", decisionButtonPath);
}

bool CharacterSlotProfilePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    using Self = CharacterSlotProfilePanel;
    // The table is static and shared, so each entry receives the panel it acts on. The keys are
    // the message names sent by the buttons, so renaming one here cuts its button off.
    static const engine::MessageTable<Self> table{
        {"DecisionButtonClick", [](Self& p, const std::any&) { p.DecisionButtonClick(); }},
        {"PersonalityChangeButtonClick", [](Self& p, const std::any&) { p.PersonalityChangeButtonClick(); }},
        {"HairStyleChangeButtonClick", [](Self& p, const std::any&) { p.HairStyleChangeButtonClick(); }},
        {"HairColorChangeButtonClick", [](Self& p, const std::any&) { p.HairColorChangeButtonClick(); }},
        {"CostumeChangeButtonClick", [](Self& p, const std::any&) { p.CostumeChangeButtonClick(); }},
        {"GlassChangeButtonClick", [](Self& p, const std::any&) { p.GlassChangeButtonClick(); }},
        {"ShoulderChangeButtonClick", [](Self& p, const std::any&) { p.ShoulderChangeButtonClick(); }},
        {"HeadChangeButtonClick", [](Self& p, const std::any&) { p.HeadChangeButtonClick(); }},
        {"HipChangeButtonClick", [](Self& p, const std::any&) { p.HipChangeButtonClick(); }},
        {"EnchantChangeButtonClick", [](Self& p, const std::any&) { p.EnchantChangeButtonClick(); }},
        {"WeaponSelectButtonClick", [](Self& p, const std::any&) { p.WeaponSelectButtonClick(); }},
    };
    // The base class sees a message only if the table has no entry for its name.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// ---- Parts ----

engine::GameObject* CharacterSlotProfilePanel::child(const std::string& path) const
{
    // An empty path gives null instead of a search, so a layout may leave parts out; callers test
    // the result.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* CharacterSlotProfilePanel::MessageLabel() const
{
    engine::GameObject* o = child(messageLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::GameObject* CharacterSlotProfilePanel::MessageObject() const { return child(messageObjectPath); }

engine::GameObject* CharacterSlotProfilePanel::DecisionButton() const { return child(decisionButtonPath); }

CharacterSlotInfoDrawer* CharacterSlotProfilePanel::infoDrawer()
{
    // The flag, not the reference, records that the search was made, so a missing component is
    // looked for one time as well. A drawer added after the first call would not be found.
    if (!infoDrawerLooked) {
        infoDrawerLooked = true;
        cacheInfoDrawer = GetGameObject().GetComponent<CharacterSlotInfoDrawer>();
    }
    return cacheInfoDrawer.Get();
}

WeaponInfoDrawer* CharacterSlotProfilePanel::weaponInfoDrawer()
{
    // As with infoDrawer(), a failed search is remembered too. A null result makes
    // RefleshInfoDrawer skip the weapon.
    if (!weaponInfoDrawerLooked) {
        weaponInfoDrawerLooked = true;
        cacheWeaponInfoDrawer = GetGameObject().GetComponent<WeaponInfoDrawer>();
    }
    return cacheWeaponInfoDrawer.Get();
}

HumanModelDrawer* CharacterSlotProfilePanel::modelDrawer()
{
    // As with the other two drawers, one search is made. Without a model drawer the panel still
    // works, as the model methods then do nothing to it.
    if (!modelDrawerLooked) {
        modelDrawerLooked = true;
        cacheModelDrawer = GetGameObject().GetComponent<HumanModelDrawer>();
    }
    return cacheModelDrawer.Get();
}

// ---- Properties of the record ----

std::shared_ptr<HumanData> CharacterSlotProfilePanel::wrapHumanData() const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // The citizen is looked up by slot number on each call and not kept, so the result follows the
    // save. It is null when there is no save, and callers have to allow for a slot without a
    // wearer.
    return info ? info->GetSlotWrapHuman(slotNo) : nullptr;
}

// This is the costume's own id, used for the model and the costume record. The id of the item in
// the bag is CostumeItemId(), which the costume list works with; the two should not be mixed.
uint32_t CharacterSlotProfilePanel::costumeId() const { return slotPC ? slotPC->CostumeId() : 0; }

std::shared_ptr<AccessoryData> CharacterSlotProfilePanel::accessory() const { return slotPC ? slotPC->Accessory() : nullptr; }

const MasterCostume* CharacterSlotProfilePanel::costume() const { return Master::GetCostumeRecord(costumeId()); }

uint32_t CharacterSlotProfilePanel::currentAccessory(AccessoryType type) const
{
    // An id of 0 means that nothing is worn at that place; without a record, that is the answer
    // too.
    return slotPC ? slotPC->GetCurrentAccessory(type) : 0;
}

// ---- Opening ----

void CharacterSlotProfilePanel::Initialize(Modes panelMode, std::shared_ptr<SlotPC> slot, int32_t number,
                                           std::optional<std::string> message, DecisionDelegate decision,
                                           CloseDelegate closeDelegate)
{
    // The delegates, the record, the number and the mode are stored before anything is drawn,
    // because the loading of the model, the info drawer and the weapon lookup below read them.
    decisionDelegate = std::move(decision);
    SetCloseDelegate(std::move(closeDelegate));
    slotPC = std::move(slot);
    slotNo = number;
    mode = panelMode;
    initialize();
    addCommonParts(SystemTextExt::Text(SystemText::CharacterSlot), true, true);
    reloadModel();
    RefleshInfoDrawer();
    if (engine::UILabel* label = MessageLabel()) {
        // The message and its frame are treated apart: nullopt clears the text and hides the
        // frame, while an empty string would leave an empty frame visible.
        label->SetText(message.value_or(""));
    }
    if (engine::GameObject* frame = MessageObject()) {
        frame->SetActive(message.has_value());
    }
    // Each group of objects belongs to one mode and is active in that mode alone. In Customize
    // mode the customise objects are switched on and the other two groups off. An object listed in
    // two groups would keep the state set by the later one.
    const std::pair<const std::vector<std::string>*, Modes> groups[] = {
        {&normalObjectPaths, Modes::Normal}, {&customizeObjectPaths, Modes::Customize}, {&limitedEventObjectPaths, Modes::LimitedEvent}};
    for (const auto& [paths, groupMode] : groups) {
        for (const std::string& path : *paths) {
            if (engine::GameObject* o = child(path)) {
                o->SetActive(groupMode == mode);
            }
        }
    }
    if (engine::GameObject* button = DecisionButton()) {
        // Without a decision callback there is nothing to decide, so the button is hidden. The
        // read-only slot list opens the panel this way; arranging mode passes its overwrite
        // callback.
        button->SetActive(static_cast<bool>(decisionDelegate));
    }
}

// ---- The model ----

void CharacterSlotProfilePanel::setModelEnabled(bool enabled)
{
    if (HumanModelDrawer* drawer = modelDrawer()) {
        drawer->SetEnabled(enabled);
    }
}

void CharacterSlotProfilePanel::showLoadedModel()
{
    HumanModelDrawer* drawer = modelDrawer();
    // A model that is still loading is left hidden here; modelLoaded() shows it when it is ready.
    if (drawer && drawer->IsLoadedModel()) {
        drawer->SetEnabled(true);
    }
}

void CharacterSlotProfilePanel::reloadModel()
{
    // The old model is hidden first, so that it is not seen with the former looks while the new
    // one loads.
    setModelEnabled(false);
    loadModel();
    // The check keeps a second loading panel from being stacked on the first when a reload starts
    // during a load.
    if (!isNowLoading()) {
        addNowLoadingPanel();
    }
    if (CharacterSlotInfoDrawer* info = infoDrawer()) {
        // Only the costume part of the info is redrawn here; a change of the whole record goes
        // through RefleshInfoDrawer.
        info->RefleshCostumeInfo();
    }
}

void CharacterSlotProfilePanel::loadModel()
{
    HumanModelDrawer* drawer = modelDrawer();
    // Without a record there are no looks to load, so the drawer is left as it is.
    if (!drawer || !slotPC) {
        return;
    }
    // The local shared pointer keeps the looks alive during the call, since the drawer is given
    // the bare pointer.
    const std::shared_ptr<AppearanceData> looks = slotPC->Appearance();
    const engine::Ref<CharacterSlotProfilePanel> self = this;
    // Loading may finish after the panel is gone, so the callback goes through the weak handle.
    // The model is shown from modelLoaded() and not here.
    drawer->Initialize(looks.get(), costumeId(), accessory(), slotPC->GetFaceBaseType(), slotPC->GetFacePartsType(),
                       [self](AnimalModelDrawer*) {
                           if (CharacterSlotProfilePanel* p = self.Get()) {
                               p->modelLoaded();
                           }
                       });
}

void CharacterSlotProfilePanel::modelLoaded()
{
    // This is the common end of a load, whether begun by reloadModel or by hairChangeFinished. The
    // loading panel is removed only if it is shown, because the second way does not put one up.
    setModelEnabled(true);
    removeNowLoadingPanelIfShown();
}

void CharacterSlotProfilePanel::reloadAccessoryModel()
{
    if (HumanModelDrawer* drawer = modelDrawer()) {
        // An accessory is exchanged on the existing model, with the costume's record passed along,
        // so there is no full reload and no loading panel.
        drawer->LoadAccessoryModel(costume(), accessory());
    }
    if (CharacterSlotInfoDrawer* info = infoDrawer()) {
        info->RefleshAccessoryInfo();
    }
}

void CharacterSlotProfilePanel::RefleshInfoDrawer()
{
    if (CharacterSlotInfoDrawer* info = infoDrawer()) {
        info->Initialize(slotPC);
    }
    // The weapon is not part of the record: it comes from the citizen wearing the slot. Without a
    // wearer the drawer is given the empty weapon.
    if (WeaponInfoDrawer* weapon = weaponInfoDrawer()) {
        const std::shared_ptr<HumanData> wearer = wrapHumanData();
        weapon->Initialize(wearer ? wearer->Weapon() : WeaponData::None());
    }
}

// ---- Buttons ----

void CharacterSlotProfilePanel::DecisionButtonClick()
{
    playSE("se_ok");
    // The callback is moved out and the member set to null before the call, so a second click
    // cannot decide twice.
    if (decisionDelegate) {
        DecisionDelegate decision = std::move(decisionDelegate);
        decisionDelegate = nullptr;
        // The decision runs before the panel closes. The slot list uses it to open its confirming
        // alert, and it gets the slot number from here.
        decision(slotNo);
    }
    Close();
}

bool CharacterSlotProfilePanel::beginCustomize(bool needPremium)
{
    playSE("se_ok");
    // The model is hidden before another panel opens. Whoever ends that panel has to show it
    // again, so each customise button passes a callback that leads back to showing or loading the
    // model.
    setModelEnabled(false);
    // Hair style, hair colour, costume and the accessories ask for premium; personality and
    // enchant do not. A citizen without premium gets the premium panel instead, and the false
    // result makes the caller stop.
    if (needPremium && !PremiumData::IsPremium()) {
        if (AbstractRoot* root = Root()) {
            root->AddPremiumPanel(PremiumPanel::Mode::Induction, callback(this, &CharacterSlotProfilePanel::premiumPanelClosed));
        }
        return false;
    }
    return true;
}

// The button's action does not go on after the premium panel; the model comes back and the button
// has to be pressed again.
void CharacterSlotProfilePanel::premiumPanelClosed() { setModelEnabled(true); }

void CharacterSlotProfilePanel::PersonalityChangeButtonClick()
{
    if (!beginCustomize(false)) {
        return;
    }
    // The first personality item in the master's rows is passed on. Null rows are skipped, and the
    // pointer stays null if there is no such item.
    const MasterItem* item = nullptr;
    for (const auto& row : Master::Item()) {
        if (row && row->Type() == ItemType::Personality) {
            item = row.get();
            break;
        }
    }
    if (AbstractRoot* root = Root()) {
        // The slot number is passed along with the player, so the change panel knows that a stored
        // character is concerned.
        root->AddPersonalityChangePanel(item, WorldData::PlayerData(), slotNo,
                                        callback(this, &CharacterSlotProfilePanel::personalityChangeFinished));
    }
}

void CharacterSlotProfilePanel::personalityChangeFinished()
{
    // A personality does not alter the looks, so the hidden model is simply shown again and the
    // texts are redrawn.
    setModelEnabled(true);
    RefleshInfoDrawer();
}

void CharacterSlotProfilePanel::HairStyleChangeButtonClick()
{
    if (!beginCustomize(true)) {
        return;
    }
    if (AbstractRoot* root = Root()) {
        root->AddHairChangePanel(WorldData::PlayerData(), nullptr, slotNo,
                                 callback(this, &CharacterSlotProfilePanel::hairChangeFinished));
    }
}

// The looks may have changed, so the model is loaded anew. It has been hidden since beginCustomize
// and appears again in modelLoaded(). Unlike reloadModel, this puts up no loading panel and does
// not redraw the costume.
void CharacterSlotProfilePanel::hairChangeFinished() { loadModel(); }

void CharacterSlotProfilePanel::openDressingList(int32_t listMode, const ItemData& worn,
                                                 std::function<void(const ItemData&)> use)
{
    if (AbstractRoot* root = Root()) {
        // The list mode travels as a plain integer and is turned back into the list's own enum
        // here. Picking an item calls use; closing the list calls selectHairColorClosed for
        // costumes and accessories too, in spite of its name.
        root->AddCharacterSlotCostumeChangePanel(static_cast<DressingModes>(listMode), slotPC, worn, std::move(use),
                                                 callback(this, &CharacterSlotProfilePanel::selectHairColorClosed));
    }
}

void CharacterSlotProfilePanel::HairColorChangeButtonClick()
{
    if (beginCustomize(true)) {
        // A hair colour has no item that is worn, so the list is given the empty item as the
        // current one.
        openDressingList(static_cast<int32_t>(DressingModes::HairColor), ItemData::None(),
                         callback(this, &CharacterSlotProfilePanel::selectedHairColor));
    }
}

void CharacterSlotProfilePanel::CostumeChangeButtonClick()
{
    if (beginCustomize(true)) {
        // The worn costume is given as an item with a count of 1. Without a record its id is 0.
        openDressingList(static_cast<int32_t>(DressingModes::Costume), ItemData(slotPC ? slotPC->CostumeItemId() : 0, 1),
                         callback(this, &CharacterSlotProfilePanel::selectedCostume));
    }
}

void CharacterSlotProfilePanel::GlassChangeButtonClick() { accessoryChangeButtonClick(static_cast<int32_t>(DressingModes::Glass)); }
void CharacterSlotProfilePanel::ShoulderChangeButtonClick()
{
    accessoryChangeButtonClick(static_cast<int32_t>(DressingModes::Shoulder));
}
void CharacterSlotProfilePanel::HeadChangeButtonClick() { accessoryChangeButtonClick(static_cast<int32_t>(DressingModes::Head)); }
void CharacterSlotProfilePanel::HipChangeButtonClick() { accessoryChangeButtonClick(static_cast<int32_t>(DressingModes::Hip)); }

void CharacterSlotProfilePanel::accessoryChangeButtonClick(int32_t listMode)
{
    if (!beginCustomize(true)) {
        return;
    }
    const DressingModes dressing = static_cast<DressingModes>(listMode);
    const AccessoryType type = CharacterSlotCostumeChangePanel::accessoryType(dressing);
    const engine::Ref<CharacterSlotProfilePanel> self = this;
    // The type is worked out once and captured with the weak handle, so one callback serves the
    // four places and the result is stored where the list was opened for.
    openDressingList(listMode, ItemData(currentAccessory(type), 1), [self, type](const ItemData& item) {
        if (CharacterSlotProfilePanel* p = self.Get()) {
            p->selectedAccessory(type, item);
        }
    });
}

void CharacterSlotProfilePanel::EnchantChangeButtonClick()
{
    if (!beginCustomize(false)) {
        return;
    }
    if (AbstractRoot* root = Root()) {
        // The slot number says whose enchant is changed. Premium is not asked for, as
        // beginCustomize is called with false.
        root->AddEnchantChangeListPanel(nullptr, slotNo, callback(this, &CharacterSlotProfilePanel::enchantChangeFinished));
    }
}

// ---- Results of the dressing lists ----

void CharacterSlotProfilePanel::saveAndReload()
{
    // The change is saved before the reload starts, so the save does not wait for the model.
    WorldData::SavePC(false, true);
    reloadModel();
}

// If a pick has started a reload that is not finished yet, the model stays hidden until it is
// loaded. If nothing was picked, the old model is still loaded and comes back at once.
void CharacterSlotProfilePanel::selectHairColorClosed() { showLoadedModel(); }

void CharacterSlotProfilePanel::selectedHairColor(const ItemData& item)
{
    const std::shared_ptr<AppearanceData> looks = slotPC ? slotPC->Appearance() : nullptr;
    // The colour is the item's effect value turned into an integer, and this number is what the
    // record stores and what is compared with the present colour.
    const int32_t color = EngineUtility::TruncToInt(item.EffectValue());
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    HumanData* player = WorldData::PlayerData();
    // The dye is spent only once the record has taken the colour, so a refused change keeps it.
    if (item.IsExist() && item.IsDye() && looks && color != looks->CustomHairColor() && info && player &&
        info->SetSlotHairColor(slotNo, color)) {
        player->AddItem(item.Id(), -1);
        saveAndReload();
        return;
    }
    // Reached when nothing changed: no dye, the same colour as before, or a change the save
    // refused. Nothing is spent or saved, and the model is shown as it was.
    setModelEnabled(true);
}

void CharacterSlotProfilePanel::selectedCostume(const ItemData& item)
{
    // Picking the costume already worn is no change. The model is shown again without saving,
    // loading or taking an item.
    if (!slotPC || item.Id() == slotPC->CostumeItemId()) {
        setModelEnabled(true);
        return;
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    HumanData* player = WorldData::PlayerData();
    // An item that does not exist is the choice to wear nothing, written as costume 0; it costs
    // the player nothing.
    if (info && !item.IsExist()) {
        info->SetSlotCostume(slotNo, 0);
    } else if (info && player && item.IsCostume() && player->IsHaveItem(item.Id())) {
        // The costume is given up only once the record wears it, so a refused one stays in the bag.
        if (info->SetSlotCostume(slotNo, item.Id())) {
            player->AddItem(item.Id(), -1);
        }
    }
    // This also runs when the record refused the costume. The reload then brings the hidden model
    // back in its old costume.
    saveAndReload();
}

// These four fix the type and share one method, so a change to the rules for accessories belongs
// in selectedAccessory.
void CharacterSlotProfilePanel::selectedGlass(const ItemData& item) { selectedAccessory(AccessoryType::Glass, item); }
void CharacterSlotProfilePanel::selectedShoulder(const ItemData& item) { selectedAccessory(AccessoryType::Shoulder, item); }
void CharacterSlotProfilePanel::selectedHead(const ItemData& item) { selectedAccessory(AccessoryType::Head, item); }
void CharacterSlotProfilePanel::selectedHip(const ItemData& item) { selectedAccessory(AccessoryType::Hip, item); }

void CharacterSlotProfilePanel::selectedAccessory(AccessoryType type, const ItemData& item)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    HumanData* player = WorldData::PlayerData();
    // Saving and redrawing happen only if the pick differs from what is worn. If the worn
    // accessory has id 7 and 7 is picked, the model is merely shown again.
    if (info && item.Id() != currentAccessory(type)) {
        if (!item.IsExist()) {
            info->SetSlotAccessory(slotNo, type, 0);
        } else if (player && player->IsHaveItem(item.Id()) && info->SetSlotAccessory(slotNo, type, item.Id())) {
            player->AddItem(item.Id(), -1);
        }
        WorldData::SavePC(false, true);
        reloadAccessoryModel();
    }
    // Shown on each way out, changed or not, because beginCustomize hid the model and no full load
    // follows that would show it.
    setModelEnabled(true);
}

void CharacterSlotProfilePanel::enchantChangeFinished()
{
    if (slotPC) {
        slotPC->SetEnchant(slotPC->Enchant().get());
    }
    if (CharacterSlotInfoDrawer* info = infoDrawer()) {
        info->RefleshEnchantInfo();
    }
    RefleshInfoDrawer();
    setModelEnabled(true);
}

// ---- The weapon of the citizen wearing the slot ----

void CharacterSlotProfilePanel::WeaponSelectButtonClick()
{
    const std::shared_ptr<HumanData> wearer = wrapHumanData();
    AbstractRoot* root = Root();
    // Without a wearer there is nobody to arm, so the button does nothing, not even a sound, and
    // the model stays visible.
    if (!wearer || !root) {
        return;
    }
    playSE("se_ok");
    root->AddCharacterSlotWeaponChangeListPanel(slotPC, slotNo, wearer->Weapon(),
                                                callback(this, &CharacterSlotProfilePanel::weaponSelected),
                                                callback(this, &CharacterSlotProfilePanel::weaponChangeClosed));
    // This button does not go through beginCustomize, so there is no premium check, and the model
    // is hidden here. weaponChangeClosed shows it again.
    setModelEnabled(false);
}

void CharacterSlotProfilePanel::weaponSelected(uint32_t weaponId)
{
    const std::shared_ptr<HumanData> wearer = wrapHumanData();
    const User::WeaponList& owned = User::Weapon();
    // The owned list can be null, and id 0 stands for no choice. In both cases the wearer keeps
    // the present weapon.
    if (wearer && owned && weaponId != 0) {
        const auto found =
            std::find_if(owned->begin(), owned->end(), [weaponId](const WeaponData& w) { return w.WeaponId() == weaponId; });
        // The weapon must be found among the player's own before the old ones are removed, so an
        // unknown id cannot leave the wearer unarmed.
        if (found != owned->end()) {
            wearer->RemoveWeaponAll();
            // The wearer gets a clone, so the entry in the player's own list stays there as a
            // separate weapon.
            wearer->AddWeapon(WeaponData::Clone(*found));
        }
    }
    RefleshInfoDrawer();
}

void CharacterSlotProfilePanel::weaponChangeClosed() { setModelEnabled(true); }

// ---- Closing ----

void CharacterSlotProfilePanel::alertCloseButtonClick()
{
    AbstractPanel::alertCloseButtonClick();
    // Once the alert is answered, the model is switched on again.
    setModelEnabled(true);
}

void CharacterSlotProfilePanel::Close()
{
    if (isClosed) {
        return;
    }
    // The panel may be closed while the model is still loading. The loading panel is removed here,
    // because after the close the weak handle may no longer reach modelLoaded(), which would
    // otherwise do it.
    removeNowLoadingPanelIfShown();
    AbstractPanel::Close();
}

engine::GameObject* AbstractRoot::AddCharacterSlotProfilePanel(CharacterSlotProfilePanel::Modes mode,
                                                               std::shared_ptr<SlotPC> slotPC, int32_t slotNo,
                                                               std::optional<std::string> message,
                                                               CharacterSlotProfilePanel::DecisionDelegate decisionDelegate,
                                                               AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<CharacterSlotProfilePanel>("CharacterSlotProfilePanel", mode, std::move(slotPC), slotNo,
                                                    std::move(message), std::move(decisionDelegate),
                                                    std::move(closeDelegate));
}

} // namespace kingdom
