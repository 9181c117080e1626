// ProfilePanel: the profile's set-up, its texts, equipment refreshes, the refresh after screens stacked above, its buttons and the return of lent costumes; the root's opener.
#include "ui/screens/characters/profile/ProfilePanel.h"

#include "battle/SkillData.h"
#include "battle/WinLossRecord.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "core/util/WidgetUtility.h"
#include "field/AbstractController.h"
#include "field/DungeonController.h"
#include "master/MasterAccessory.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/ImuData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "talk/TalkCondition.h"
#include "ui/framework/controls/ToggleController.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/AnimalInfoDrawer.h"
#include "ui/screens/characters/models/AnimalModelDrawer.h"
#include "ui/screens/characters/create/CharacterCustomizeButton.h"
#include "ui/screens/items_shops/Loan.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/common/SkillInfoDrawer.h"
#include "ui/screens/items_shops/common/WeaponInfoDrawer.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "ui/screens/title_hud/widgets/ParamDrawer.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Shows one creature's profile and keeps it current while other screens open and close above it.
// Initialize binds the creature, draws texts, model and equipment, and wires the buttons; the
// reflesh methods then redraw one part each, so a callback can renew just what its screen changed.
// Update compares the root's panel count with the count taken at set-up and runs one full refresh
// when it returns to that value. Button and load callbacks hold a Ref to the panel and test it
// before use. At the end, the root picks a panel template by the kind of creature.
constexpr std::string_view profileLabelNames[] = {
#define KINGDOM_PROFILE_PANEL_LABEL_NAME(name) #name,
    KINGDOM_PROFILE_PANEL_LABELS(KINGDOM_PROFILE_PANEL_LABEL_NAME)
#undef KINGDOM_PROFILE_PANEL_LABEL_NAME
};

std::string profileText(SystemText id) { return SystemTextExt::Text(id); }

} // namespace

void ProfilePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    // Names and paths are paired by index, and GetLabel uses the Label value as that same index.
    // Label, the name list and labelPaths must therefore keep one order and one length, or texts
    // land in the wrong widgets.
    for (size_t i = 0; i < labelPaths.size(); ++i) {
        engine::Fields::Read(fields, profileLabelNames[i], labelPaths[i]);
    }
    engine::Fields::Read(fields, "FamilyTreeButton", familyTreeButtonPath);
    engine::Fields::Read(fields, "WeaponSkillObjects", weaponSkillObjectPaths);
    engine::Fields::Read(fields, "ParamDrawers", paramDrawerPaths);
    engine::Fields::Read(fields, "WeaponInfo", weaponInfoPath);
    engine::Fields::Read(fields, "SkillInfos", skillInfoPaths);
    engine::Fields::Read(fields, "CostumeInfo", costumeInfoPath);
    engine::Fields::Read(fields, "AccessoryInfos", accessoryInfoPaths);
    engine::Fields::Read(fields, "EnchantInfos", enchantInfoPaths);
    engine::Fields::Read(fields, "EnchantButton", enchantButtonPath);
    engine::Fields::Read(fields, "costumeReturnButton", costumeReturnButtonPath);
    engine::Fields::Read(fields, "characterCustomizeButton", customizeButtonPath);
    engine::Fields::Read(fields, "modelViewObject", modelViewObjectPath);
}

bool ProfilePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built once on the first message and shared by all panels, which is why the handlers take the
    // panel as a parameter and capture nothing.
    static const engine::MessageTable<ProfilePanel> table{
        {"Tab1ButtonClick", [](ProfilePanel& p, const std::any&) { p.Tab1ButtonClick(); }},
        {"Tab2ButtonClick", [](ProfilePanel& p, const std::any&) { p.Tab2ButtonClick(); }},
        {"Tab3ButtonClick", [](ProfilePanel& p, const std::any&) { p.Tab3ButtonClick(); }},
        {"Tab4ButtonClick", [](ProfilePanel& p, const std::any&) { p.Tab4ButtonClick(); }},
        {"FamilyTreeButtonClick", [](ProfilePanel& p, const std::any&) { p.FamilyTreeButtonClick(); }},
        {"WeaponChangeButtonClick", [](ProfilePanel& p, const std::any&) { p.WeaponChangeButtonClick(); }},
        {"SkillSetButtonClick", [](ProfilePanel& p, const std::any&) { p.SkillSetButtonClick(); }},
    };
    // The base class sees a message only when the table did not handle it.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// ---- Parts ----

engine::GameObject* ProfilePanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

template <class T>
T* ProfilePanel::part(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<T>() : nullptr;
}

// Gives null for an index outside the configured paths, so a template may list fewer widgets than
// the loops over skills, accessories, enchants or parameters ask for. With two paths, indices 0
// and 1 are looked up and 2 gives null.
template <class T>
T* ProfilePanel::partAt(const std::vector<std::string>& paths, int32_t index) const
{
    return index >= 0 && index < static_cast<int32_t>(paths.size()) ? part<T>(paths[static_cast<size_t>(index)])
                                                                    : nullptr;
}

engine::UILabel* ProfilePanel::GetLabel(Label which) const { return part<engine::UILabel>(labelPaths[static_cast<size_t>(which)]); }

// Paths that find no object are dropped, so a position in the result need not match the position
// in weaponSkillObjectPaths.
std::vector<engine::GameObject*> ProfilePanel::WeaponSkillObjects() const
{
    std::vector<engine::GameObject*> list;
    for (const std::string& path : weaponSkillObjectPaths) {
        if (engine::GameObject* o = child(path)) {
            list.push_back(o);
        }
    }
    return list;
}

// This drawer and the model drawer sit on the panel's own object, so they have no path among the
// fields.
AnimalInfoDrawer* ProfilePanel::InfoDrawer() const { return GetGameObject().GetComponent<AnimalInfoDrawer>(); }
AnimalModelDrawer* ProfilePanel::ModelDrawer() const { return GetGameObject().GetComponent<AnimalModelDrawer>(); }
ParamDrawer* ProfilePanel::ParamDrawerAt(int32_t index) const { return partAt<ParamDrawer>(paramDrawerPaths, index); }
WeaponInfoDrawer* ProfilePanel::WeaponInfo() const { return part<WeaponInfoDrawer>(weaponInfoPath); }
SkillInfoDrawer* ProfilePanel::SkillInfoAt(int32_t slot) const { return partAt<SkillInfoDrawer>(skillInfoPaths, slot); }
ItemInfoDrawer* ProfilePanel::CostumeInfo() const { return part<ItemInfoDrawer>(costumeInfoPath); }
ItemInfoDrawer* ProfilePanel::AccessoryInfoAt(int32_t offset) const { return partAt<ItemInfoDrawer>(accessoryInfoPaths, offset); }
ItemInfoDrawer* ProfilePanel::EnchantInfoAt(int32_t slot) const { return partAt<ItemInfoDrawer>(enchantInfoPaths, slot); }
FooterButton* ProfilePanel::EnchantButton() const { return part<FooterButton>(enchantButtonPath); }
FooterButton* ProfilePanel::CostumeReturnButton() const { return part<FooterButton>(costumeReturnButtonPath); }
CharacterCustomizeButton* ProfilePanel::CustomizeButton() const { return part<CharacterCustomizeButton>(customizeButtonPath); }

// ---- Set-up ----

void ProfilePanel::Initialize(AnimalData* ad, CloseDelegate closeDelegate, FamilyTreeDelegate familyTree, int32_t tabId)
{
    addCommonParts(profileText(SystemText::TitleProfileDetails), true, true);
    initialize();
    AbstractRoot* root = Root();
    // Baseline for Update: any other count later means that panels were added or removed since
    // this moment.
    m_PanelCount = root ? root->PanelCount() : 0;
    m_ModelReload = false;
    SetCloseDelegate(std::move(closeDelegate));
    data = ad;
    familyTreeDelegate = std::move(familyTree);

    if (data) {
        // The lookup must come before the family tree and customize rules below, since both read
        // profile. It is made for humans only.
        if (data->IsHuman()) {
            profile = WorldData::FindProfile(data->AnimalId());
        }
        initializeProfile(data);
        startModel(false);
        refleshWeaponInfo();
        refleshCostumeInfo();
        refleshAccessoryInfo();
        refleshEnchantInfo();
        refleshParam();

        // The player's own button needs a marriage or known parents to be shown; for any other
        // creature it stays visible.
        if (engine::GameObject* treeButton = FamilyTreeButton()) {
            bool shown = true;
            if (data->IsPlayer()) {
                shown = profile && (profile->IsMarriaged() || profile->Parents().has_value());
            }
            treeButton->SetActive(shown);
        }
        // Weapon and skill changes belong to the player and are hidden in a dungeon.
        const bool weaponSkill = data->IsPlayer() && !AbstractController::IsDungeon();
        for (engine::GameObject* o : WeaponSkillObjects()) {
            o->SetActive(weaponSkill);
        }

        // Customizing takes two callbacks. The first switches the model drawer off; the second
        // redraws what may have been changed and reloads the model, which also decides whether the
        // drawer is switched on again.
        if (CharacterCustomizeButton* customize = CustomizeButton()) {
            const engine::Ref<ProfilePanel> self = this;
            customize->Set(
                data,
                [self] {
                    if (self && self->ModelDrawer()) {
                        self->ModelDrawer()->SetEnabled(false);
                    }
                },
                [self] {
                    if (!self) {
                        return;
                    }
                    // Clothes and accessories may have changed, and with them the list of lent
                    // items, so the return button is judged again too.
                    self->refleshCostumeInfo();
                    self->refleshAccessoryInfo();
                    self->updateReturnButton();
                    self->startModel(true);
                });
            if (engine::UIButton* button = customize->Button()) {
                WidgetUtility::ButtonSetEnabled(button, isCostumeChangeButtonEnable(data));
            }
        }
        if (FooterButton* enchant = EnchantButton()) {
            enchant->SetActive(true);
            // The button stays visible but disabled when the rule fails. A creature for which
            // GetHuman gives null is refused by the rule's first check.
            enchant->SetEnable(isCustomizeButtonEnable(data->GetHuman()));
            const engine::Ref<ProfilePanel> self = this;
            enchant->SetButtonEvent(this, [self] {
                if (self) {
                    self->enchantButtonClick();
                }
            });
        }
        if (ToggleController* tabs = toggleController()) {
            tabs->SetActiveToggle(tabId);
        }
        // The player has no use for giving costumes back to himself, so the button is hidden for
        // him; for others it is enabled while Loan lists something to collect.
        if (FooterButton* giveBack = CostumeReturnButton()) {
            giveBack->SetActive(!data->IsPlayer());
            const engine::Ref<ProfilePanel> self = this;
            giveBack->SetButtonEvent(this, [self] {
                if (self) {
                    self->costumeReturn();
                }
            });
            updateReturnButton();
        }
    }
    // The hold is taken only if the profile mode is not already on, so a profile opened under that
    // mode adds none of its own. Close releases it.
    if (!WorldData::IsProfile()) {
        pause.Hold(WorldData::PauseMode::Profile);
    }
}

// Loads the creature's model behind a loading panel. Without a drawer or a creature it returns
// before that panel goes up, as no callback would come to take it down.
void ProfilePanel::startModel(bool reload)
{
    AnimalModelDrawer* drawer = ModelDrawer();
    if (!drawer || !data) {
        return;
    }
    // Goes up before the load starts, so that the loaded callback finds it there to remove
    // whenever it comes.
    addNowLoadingPanel();
    const engine::Ref<ProfilePanel> self = this;
    auto loaded = [self](AnimalModelDrawer*) {
        if (self) {
            self->removeNowLoadingPanel();
        }
    };
    if (!reload) {
        drawer->Initialize(data, std::move(loaded));
        return;
    }
    // The customize callback may have left the drawer disabled. It is switched on only if the
    // model's view is visible in the hierarchy, so a reload behind another tab shows no model; a
    // view that is not found counts as visible. The old model is removed before the new one is
    // requested.
    engine::GameObject* view = child(modelViewObjectPath);
    drawer->SetEnabled(!view || view->ActiveInHierarchy());
    drawer->RemoveModel();
    drawer->Initialize(data, std::move(loaded));
}

// ---- Rules ----

bool ProfilePanel::isCustomizeButtonEnable(AnimalData* target) const
{
    // The rule reads the panel's own profile as well as the target, so it fits only the creature
    // this panel was opened for.
    if (!target || !profile || !profile->IsLiving()) {
        return false;
    }
    // The target must pass the friendship check with the player, and no talk may be running.
    if (!TalkCondition::ChkYouFriendRel3(WorldData::PlayerData(), target) || WorldData::IsTalk()) {
        return false;
    }
    // No controller at all counts as not allowed, just like a dungeon.
    AbstractController* controller = AbstractController::GetInstance();
    return controller && !dynamic_cast<DungeonController*>(controller);
}

bool ProfilePanel::isCostumeChangeButtonEnable(AnimalData* creature) const
{
    if (!creature) {
        return false;
    }
    // Humans share the enchant button's rule. An imu has no friendship check; it must be alive and
    // owned by the player instead. A creature that is neither ends at the null test and gets
    // false.
    if (creature->IsHuman()) {
        return isCustomizeButtonEnable(creature);
    }
    ImuData* imu = creature->GetImu();
    if (!imu || !imu->IsLiving() || !imu->IsOwner(WorldData::PlayerData()) || WorldData::IsTalk()) {
        return false;
    }
    AbstractController* controller = AbstractController::GetInstance();
    return controller && !dynamic_cast<DungeonController*>(controller);
}

engine::Color ProfilePanel::toCollectColor(bool gave, bool canCollect) const
{
    // The player's own items keep the default colour. For others an item needs both flags: one
    // that was given but cannot be collected now gets the warning colour, and so does one that was
    // not given.
    if ((data && data->IsPlayer()) || (gave && canCollect)) {
        return AbstractRoot::DefaultTextColor;
    }
    return AbstractRoot::WarningTextColor;
}

std::string ProfilePanel::concatByCommas(const std::string& first, const std::string& second)
{
    // An empty side adds no comma, which lets TalentsText start from an empty string: "" and "A"
    // give "A", then "A" and "B" give "A,B".
    if (first.empty()) {
        return second;
    }
    if (second.empty()) {
        return first;
    }
    return StringExt::FormatText("{0},{1}", {first, second});
}

std::string ProfilePanel::TalentsText(const std::array<bool, 6>& talents)
{
    // Matched by position with the flags passed in from initializeProfile, which end with
    // IsAgriculture for TalentFarm. Reordering one list without the other would name the wrong
    // talents.
    static constexpr SystemText texts[] = {SystemText::TalentAgility, SystemText::TalentStrength,
                                           SystemText::TalentSpirit,  SystemText::TalentCharisma,
                                           SystemText::TalentLucky,   SystemText::TalentFarm};
    std::string joined;
    for (size_t i = 0; i < talents.size(); ++i) {
        if (talents[i]) {
            joined = concatByCommas(joined, profileText(texts[i]));
        }
    }
    return joined.empty() ? profileText(SystemText::None) : joined;
}

std::string ProfilePanel::MatchText(int32_t wins, int32_t losses)
{
    // Each number is followed by its word, so 3 wins and 1 loss give "3", the Win text, "1" and
    // the Lose text with nothing between them.
    return StringExt::FormatText("{0}{1}{2}{3}", {std::to_string(wins), profileText(SystemText::Win),
                                                   std::to_string(losses), profileText(SystemText::Lose)});
}

// ---- Texts ----

void ProfilePanel::initializeProfile(AnimalData* creature)
{
    if (AnimalInfoDrawer* info = InfoDrawer()) {
        info->Initialize(creature);
    }
    // An unbound label is skipped and a missing text empties the label, so redrawing leaves no old
    // text behind.
    const auto set = [this](Label which, const std::optional<std::string>& text) {
        if (engine::UILabel* l = GetLabel(which)) {
            l->SetText(text.value_or(""));
        }
    };
    HumanData* man = creature ? creature->GetHuman() : nullptr;
    // Lover can be non-null only if man is, so the lines below may use man once lover has been
    // tested.
    const std::shared_ptr<HumanData> lover = man ? man->GetAllLover() : nullptr;
    set(Label::LoversTitleLabel, lover ? man->LoversLabel() : profileText(SystemText::FriendRankFreshLover));
    set(Label::LoversNameLabel, lover ? lover->AutoNameLong() : profileText(SystemText::None));

    // Keeps two cases apart: a creature that is not human leaves the label empty, while a human
    // without a title in the group gets that group's own "none" text.
    const auto title = [man](HumanData::TitleGroup group, SystemText none) -> std::optional<std::string> {
        if (!man) {
            return std::nullopt;
        }
        const std::optional<std::string> text = man->TitleStringGroup(group);
        return text ? text : profileText(none);
    };
    set(Label::RepresentativeFightLabel, title(HumanData::TitleGroup::Fight, SystemText::RepresentativeFightNone));
    set(Label::RepresentativeJobLabel, title(HumanData::TitleGroup::Job, SystemText::RepresentativeJobNone));
    set(Label::RepresentativeTempleLabel, title(HumanData::TitleGroup::Temple, SystemText::RepresentativeTempleNone));
    set(Label::RepresentativeOtherLabel, title(HumanData::TitleGroup::Other, SystemText::RepresentativeOtherNone));

    // A human without a record is shown as 0 wins and 0 losses; a creature that is not human
    // leaves the label empty. The finished score goes into the year or total format as its single
    // argument.
    const auto match = [man](const WinLossRecord* record, SystemText format) -> std::optional<std::string> {
        if (!man) {
            return std::nullopt;
        }
        const std::string text = MatchText(record ? record->Win() : 0, record ? record->Loss() : 0);
        return StringExt::FormatText(profileText(format), {text});
    };
    set(Label::MatchPointLocalLabel, match(man ? man->MatchPointLocal() : nullptr, SystemText::YearMatchLabelFormat));
    set(Label::MatchPointTotalLabel, match(man ? man->MatchPointTotal() : nullptr, SystemText::TotalMatchLabelFormat));

    set(Label::StatusDateLabel, man ? man->StrStatusDate() : std::nullopt);
    set(Label::StatusMatchLabel, man ? man->StrStatusMatch() : std::nullopt);
    set(Label::StatusMarriageLabel, man ? man->StrStatusMarriage() : std::nullopt);
    set(Label::StatusFuneralLabel, man ? man->StrStatusFuneral() : std::nullopt);
    set(Label::StatusHappyLabel, man ? man->StrStatusHappy() : std::nullopt);
    set(Label::StatusSmellLabel, man ? man->StrStatusSmell() : std::nullopt);
    set(Label::StatusHungryLabel, man ? man->StrStatusHungry() : std::nullopt);
    set(Label::StatusTiredLabel, man ? man->StrStatusTired() : std::nullopt);

    set(Label::TalentsLabel,
        man ? std::optional<std::string>(TalentsText({man->IsAgility(), man->IsStrength(), man->IsSpirit(),
                                                       man->IsCharisma(), man->IsLucky(), man->IsAgriculture()}))
            : std::nullopt);

    // The pet message appears only for an imu owned by the player; for everyone else the label is
    // emptied.
    ImuData* imu = creature ? creature->GetImu() : nullptr;
    set(Label::PetLabel, imu && imu->IsOwner(WorldData::PlayerData())
                             ? std::optional<std::string>(StringExt::FormatText(
                                   profileText(SystemText::ProfilePetMessage), {profileText(SystemText::Imu)}))
                             : std::nullopt);
}

// ---- Equipment ----

void ProfilePanel::refleshWeaponInfo()
{
    if (WeaponInfoDrawer* drawer = WeaponInfo(); drawer && data) {
        drawer->Initialize(data->Weapon());
    }
    // Skills are redrawn together with the weapon, so the weapon screen's callback renews both,
    // while the skill screen's callback needs the skills alone. The call stands outside the null
    // test because the method checks data itself.
    refleshSkillInfos();
}

void ProfilePanel::refleshSkillInfos()
{
    if (!data) {
        return;
    }
    for (int32_t slot = 0; slot < skillSlotCount; ++slot) {
        if (SkillInfoDrawer* drawer = SkillInfoAt(slot)) {
            const auto skillSlot = static_cast<SkillSlot>(slot);
            // The slot value that stands for None is drawn with an empty SkillData and never asked
            // of the creature.
            drawer->Initialize(skillSlot == SkillSlot::None ? SkillData() : data->GetActiveSkill(skillSlot), false);
        }
    }
}

// The caller must pass a drawer that is not null. A colour is applied only to an item that exists;
// for an empty slot the "nothing equipped" text is written after Initialize, so that it is the
// text that remains.
void ProfilePanel::showItem(ItemInfoDrawer* drawer, const ItemData& item, std::optional<engine::Color> color) const
{
    drawer->Initialize(item);
    if (item.IsExist()) {
        if (color) {
            drawer->SetNameLabelColor(*color);
        }
    } else if (engine::UILabel* name = drawer->NameLabel()) {
        name->SetText(profileText(SystemText::EquipNone));
    }
}

void ProfilePanel::refleshCostumeInfo()
{
    ItemInfoDrawer* drawer = CostumeInfo();
    if (!drawer || !data) {
        return;
    }
    // Id 0 means that no costume is worn and becomes an empty ItemData, which showItem draws as
    // "nothing equipped".
    const uint32_t id = data->CurrentCostumeItemId();
    showItem(drawer, id != 0 ? ItemData(id, 1) : ItemData(),
             toCollectColor(data->IsGaveCostume(), Loan::CheckRemoveCostume(data)));
}

void ProfilePanel::refleshAccessoryInfo()
{
    if (!data) {
        return;
    }
    for (int32_t offset = 0; offset < accessoryCount; ++offset) {
        ItemInfoDrawer* drawer = AccessoryInfoAt(offset);
        if (!drawer) {
            continue;
        }
        // The widget's position decides the accessory type, so the order of the paths in the
        // fields must follow ParseOffset. A position without a type is drawn as an empty slot.
        const AccessoryType type = AccessoryTypeExt::ParseOffset(offset);
        const uint32_t id = type == AccessoryType::None ? 0 : data->GetCurrentAccessory(type);
        // Stays unset for types outside the four cases, and showItem then leaves the name colour
        // as the drawer made it. Each case pairs the gave flag and the Loan check of the same body
        // part.
        std::optional<engine::Color> color;
        switch (type) {
        case AccessoryType::Glass:
            color = toCollectColor(data->IsGaveGlass(), Loan::CheckRemoveGlass(data));
            break;
        case AccessoryType::Shoulder:
            color = toCollectColor(data->IsGaveShoulder(), Loan::CheckRemoveShoulder(data));
            break;
        case AccessoryType::Head:
            color = toCollectColor(data->IsGaveHead(), Loan::CheckRemoveHead(data));
            break;
        case AccessoryType::Hip:
            color = toCollectColor(data->IsGaveHip(), Loan::CheckRemoveHip(data));
            break;
        default:
            break;
        }
        showItem(drawer, id != 0 ? ItemData(id, 1) : ItemData(), color);
    }
}

void ProfilePanel::refleshEnchantInfo()
{
    if (!data) {
        return;
    }
    // Slots from the limit upward are hidden: with a limit of 2, slots 0 and 1 are drawn and slot
    // 2 onward is switched off.
    const int32_t limit = data->LimitEquipEnchant();
    for (int32_t slot = 0; slot < enchantCount; ++slot) {
        ItemInfoDrawer* drawer = EnchantInfoAt(slot);
        if (!drawer) {
            continue;
        }
        if (slot >= limit) {
            drawer->GetGameObject().SetActive(false);
            continue;
        }
        // Needed because an earlier pass may have hidden this slot under a lower limit.
        drawer->GetGameObject().SetActive(true);
        const ItemData enchant = data->GetEquipEnchant(slot);
        drawer->Initialize(enchant);
        if (!enchant.IsExist()) {
            if (engine::UILabel* name = drawer->EnchantNameLabel()) {
                name->SetText(profileText(SystemText::EquipNone));
            }
        }
    }
}

void ProfilePanel::refleshParam()
{
    if (!data) {
        return;
    }
    // The loop index doubles as the ParamCode, so the drawers must be listed in the order of that
    // enum.
    for (int32_t i = 0; i < paramCount; ++i) {
        if (ParamDrawer* drawer = ParamDrawerAt(i)) {
            const auto code = static_cast<AnimalData::ParamCode>(i);
            drawer->Initialize(data->GetParam(code), data->ParamBoost(code));
        }
    }
}

void ProfilePanel::updateReturnButton()
{
    // Enabled as long as Loan lists at least one item for the creature, so it has to be judged
    // again after every change of clothes.
    if (FooterButton* giveBack = CostumeReturnButton()) {
        giveBack->SetEnable(!Loan::GetItemList(data).empty());
    }
}

// ---- The refresh after screens stacked above ----

void ProfilePanel::Update()
{
    AbstractPanel::Update();
    if (isClosed) {
        return;
    }
    AbstractRoot* root = Root();
    // While the count differs, the flag is merely raised again each frame; the refresh waits until
    // the count is back at the baseline. With a baseline of 3, a screen opened above makes it 4
    // and sets the flag, and the first frame back at 3 clears it and refreshes once.
    if (root && root->PanelCount() != m_PanelCount) {
        m_ModelReload = true;
    } else if (m_ModelReload) {
        // Cleared before the refresh, so that the next frame does not run it again.
        m_ModelReload = false;
        fullRefresh();
    }
}

// Redraws equipment, parameters and model, but not the profile texts, which familyTreeClosed
// renews for itself.
void ProfilePanel::fullRefresh()
{
    ++fullRefreshCount;
    refleshWeaponInfo();
    refleshCostumeInfo();
    refleshAccessoryInfo();
    refleshParam();
    refleshEnchantInfo();
    if (AnimalModelDrawer* drawer = ModelDrawer(); drawer && data) {
        // As in startModel, the loading panel is raised before the request and taken down by its
        // callback.
        addNowLoadingPanel();
        const engine::Ref<ProfilePanel> self = this;
        drawer->ReloadModel(data, [self](AnimalModelDrawer*) {
            if (self) {
                self->removeNowLoadingPanel();
            }
        });
    }
    updateReturnButton();
}

// ---- Buttons ----

void ProfilePanel::tabButtonClick(TabId tab)
{
    playSE("se_tab");
    if (ToggleController* tabs = toggleController()) {
        tabs->SetActiveToggle(static_cast<int>(tab));
    }
}

void ProfilePanel::FamilyTreeButtonClick()
{
    if (isClosed) {
        return;
    }
    playSE("se_ok");
    // A delegate means that the opener handles the family tree itself: it is called and this panel
    // closes, with no second tree opened. It is moved into a local and the member cleared first,
    // so it can run no more than once and does not depend on the panel's member while running.
    if (familyTreeDelegate) {
        FamilyTreeDelegate recentre = std::move(familyTreeDelegate);
        familyTreeDelegate = nullptr;
        recentre();
        Close();
        return;
    }
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    const engine::Ref<ProfilePanel> self = this;
    // Without a delegate the tree opens above this panel, which stays open and is told when the
    // tree closes.
    root->AddFamilyTreePanel(profile, [self] {
        if (self) {
            self->familyTreeClosed();
        }
    });
    // The model is switched off while the tree lies above; familyTreeClosed switches it on again.
    if (AnimalModelDrawer* drawer = ModelDrawer()) {
        drawer->SetEnabled(false);
    }
}

void ProfilePanel::familyTreeClosed()
{
    if (AnimalModelDrawer* drawer = ModelDrawer()) {
        drawer->SetEnabled(true);
    }
    // The texts must be drawn again here, because the refresh that Update runs leaves them alone.
    initializeProfile(data);
}

void ProfilePanel::WeaponChangeButtonClick()
{
    playSE("se_ok");
    if (AbstractRoot* root = Root()) {
        const engine::Ref<ProfilePanel> self = this;
        root->AddWeaponChangeListPanel([self] {
            if (self) {
                self->refleshWeaponInfo();
            }
        });
    }
}

void ProfilePanel::SkillSetButtonClick()
{
    playSE("se_ok");
    if (AbstractRoot* root = Root()) {
        const engine::Ref<ProfilePanel> self = this;
        root->AddSkillSetPanel([self] {
            if (self) {
                self->refleshSkillInfos();
            }
        });
    }
}

void ProfilePanel::enchantButtonClick()
{
    if (AbstractRoot* root = Root()) {
        const engine::Ref<ProfilePanel> self = this;
        // Enchants can alter the parameters, so the callback redraws both.
        root->AddEnchantChangeListPanel(data, 0, [self] {
            if (self) {
                self->refleshParam();
                self->refleshEnchantInfo();
            }
        });
    }
}

// Asks before anything is taken back. No only plays a sound; Yes leads to costumeReturnDecided.
void ProfilePanel::costumeReturn()
{
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    const engine::Ref<ProfilePanel> self = this;
    std::vector<AlertPanel::ButtonParam> buttons;
    buttons.emplace_back(profileText(SystemText::No), [] { playSE("se_cancel"); }, true, AtlasImage::button_foot_green,
                         false, true);
    buttons.emplace_back(
        profileText(SystemText::Yes),
        [self] {
            if (self) {
                self->costumeReturnDecided();
            }
        },
        true, AtlasImage::button_foot_green, false, true);
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, profileText(SystemText::AllRentalCostumeReturnConfirmation),
                        std::move(buttons), std::nullopt, true);
}

void ProfilePanel::costumeReturnDecided()
{
    playSE("se_ok");
    // The collection comes first, since the button state and the result text below are both read
    // from the list it leaves. It is already done if no root is found to show the result.
    Loan::ToCollectFromNPC(data, nullptr);
    updateReturnButton();
    // Only a lent item still worn makes the return incomplete; the creature's own clothes do not.
    const bool remains = !Loan::GetItemList(data).empty();
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    const engine::Ref<ProfilePanel> self = this;
    root->AddAlertPanel(AbstractRoot::AlertType::Normal,
                        profileText(remains ? SystemText::RentedCostumesCouldNotCollected
                                            : SystemText::AllRentalCostumeReturnResult),
                        AlertPanel::ButtonParam(
                            profileText(SystemText::Close),
                            [self] {
                                playSE("se_ok");
                                if (self) {
                                    // Raising the flag by hand makes Update run the full refresh
                                    // once the panel count is at its baseline, so the creature is
                                    // redrawn in its remaining clothes after the message is
                                    // dismissed.
                                    self->m_ModelReload = true;
                                }
                            },
                            true, AtlasImage::button_foot_green, false, true),
                        std::nullopt, true);
}

void ProfilePanel::Close()
{
    // A second call does nothing, so the loading panel and the pause are given up once.
    if (isClosed) {
        return;
    }
    // The panel may close before its model has loaded, when the callback has not yet removed the
    // loading panel.
    removeNowLoadingPanelIfShown();
    pause.Release();
    AbstractPanel::Close();
}

// Chooses the template by kind. No template, for null or a creature that is neither human nor imu,
// means that it has no profile screen.
std::optional<std::string> AbstractRoot::ProfilePanelTemplate(const AnimalData* ad)
{
    if (!ad) {
        return std::nullopt;
    }
    if (ad->IsHuman()) {
        return "ProfilePanel";
    }
    if (ad->IsImu()) {
        return "AnimalProfilePanel";
    }
    return std::nullopt;
}

engine::GameObject* AbstractRoot::AddProfilePanel(AnimalData* ad, AbstractPanel::CloseDelegate closeDelegate,
                                                  std::function<void()> familyTreeDelegate, int32_t tabId)
{
    const std::optional<std::string> path = ProfilePanelTemplate(ad);
    // Callers get null when no panel was opened, and neither delegate is called or kept in that
    // case.
    if (!path) {
        return nullptr;
    }
    return AddPlainPanel<ProfilePanel>(*path, ad, std::move(closeDelegate), std::move(familyTreeDelegate), tabId);
}

} // namespace kingdom
