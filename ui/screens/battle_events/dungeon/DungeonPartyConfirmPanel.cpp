// DungeonPartyConfirmPanel: the member cells, the cost description, the start message and the start or the skip item list.
#include "ui/screens/battle_events/dungeon/DungeonPartyConfirmPanel.h"

#include <nlohmann/json.hpp>

#include "core/media/AssetBundleManager.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "people/being/AnimalData.h"
#include "people/family/BloodData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Texture2D.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyPanel.h"
#include "ui/screens/items_shops/common/WeaponInfoDrawer.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// ---- DungeonPartyConfirmPanel ----

void DungeonPartyConfirmPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "DescriptionLabel", descriptionLabelPath);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
    std::vector<std::string> paths;
    engine::Fields::Read(fields, "ConfirmPartyCells", paths);
    // The copy stops at the shorter of the two lists: with three paths given, cellPaths[3] keeps
    // its old value, and a fifth path is ignored. A cell whose path stays empty is looked up as
    // null and skipped by the loops below.
    for (size_t i = 0; i < cellPaths.size() && i < paths.size(); ++i) {
        cellPaths[i] = paths[i];
    }
}

bool DungeonPartyConfirmPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The table is static, so it is built on the first message and shared by all panels of this
    // class. That is why each handler takes the panel as a parameter and captures nothing.
    static const engine::MessageTable<DungeonPartyConfirmPanel> table{
        {"StartButtonClick", [](DungeonPartyConfirmPanel& p, const std::any&) { p.StartButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// An empty path gives null without a search, and the getters below pass that null on. Callers must
// therefore test what they get, since a template may leave parts out.
engine::GameObject* DungeonPartyConfirmPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* DungeonPartyConfirmPanel::DescriptionLabel() const
{
    engine::GameObject* o = child(descriptionLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* DungeonPartyConfirmPanel::MessageLabel() const
{
    engine::GameObject* o = child(messageLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

DungeonPartyConfirmCell* DungeonPartyConfirmPanel::ConfirmPartyCell(int position) const
{
    // The range is 0 to 3. It is checked before the cast, because -1 as a size_t would become a
    // huge index into cellPaths.
    if (position < 0 || position >= partyCount) {
        return nullptr;
    }
    engine::GameObject* o = child(cellPaths[static_cast<size_t>(position)]);
    return o ? o->GetComponent<DungeonPartyConfirmCell>() : nullptr;
}

// The parent and the members are stored before anything is drawn, because updateMessage at the end
// asks the stored parent whether the run can start.
void DungeonPartyConfirmPanel::Initialize(DungeonPartyPanel* parent, const Members& list)
{
    initialize();
    parentPanel = parent;
    members = list;
    for (int i = 0; i < partyCount; ++i) {
        DungeonPartyConfirmCell* cell = ConfirmPartyCell(i);
        if (!cell) {
            continue;
        }
        // With two members, cells 0 and 1 get their entries while 2 and 3 get null and are hidden.
        // A null entry inside the list hides its cell in the same way.
        const std::shared_ptr<AnimalData> ad = i < static_cast<int>(members.size()) ? members[static_cast<size_t>(i)] : nullptr;
        cell->GetGameObject().SetActive(ad != nullptr);
        if (ad) {
            cell->Initialize(this, ad);
        }
    }
    if (engine::UILabel* description = DescriptionLabel()) {
        const int32_t cost = parent ? parent->StartDungeonCost() : 0;
        // A cost of 3 puts "3" into the description. A cost of 0, or no parent, writes an empty
        // string, so text from an earlier call does not remain.
        description->SetText(cost >= 1 ? StringExt::FormatText(SystemTextExt::Text(SystemText::DungeonPartyUseSkipDescription),
                                                               {std::to_string(cost)})
                                       : std::string());
    }
    updateMessage();
}

void DungeonPartyConfirmPanel::updateMessage()
{
    engine::UILabel* message = MessageLabel();
    const DungeonPartyPanel* parent = parentPanel.Get();
    if (!message || !parent) {
        return;
    }
    // The condition is asked anew on each call, so the message can change from the warning to the
    // normal text after the skip item list closes. Both branches set text and colour, so neither
    // state leaves a trace in the other.
    if (parent->IsCanStartDungeon()) {
        message->SetText(SystemTextExt::Text(SystemText::DungeonPartyComfirm));
        message->SetColor(AbstractRoot::DefaultTextColor);
    } else {
        message->SetText(std::string(AbstractRoot::WarningTextColorHex) +
                         SystemTextExt::Text(SystemText::DungeonPartyUseSkipShortage));
        message->SetColor(AbstractRoot::WarningTextColor);
    }
}

// Only the weapon part of the cells is drawn again; names, types and the message stay as they are.
void DungeonPartyConfirmPanel::RefleshWeaponInfo()
{
    if (members.empty()) {
        return;
    }
    for (int i = 0; i < partyCount; ++i) {
        DungeonPartyConfirmCell* cell = ConfirmPartyCell(i);
        // Initialize hides a cell without clearing its data, so a hidden cell may still hold a
        // member from an earlier call. The active flag tells which cells are in use.
        if (cell && cell->GetGameObject().ActiveSelf()) {
            cell->RefleshWeaponInfo();
        }
    }
}

void DungeonPartyConfirmPanel::OpenProfilePanel(AnimalData* data)
{
    if (DungeonPartyPanel* parent = parentPanel.Get()) {
        parent->OpenProfilePanel(data);
    }
}

void DungeonPartyConfirmPanel::StartButtonClick()
{
    playSE("se_ok");
    DungeonPartyPanel* parent = parentPanel.Get();
    if (!parent) {
        return;
    }
    // The condition is tested again at the click and does not rely on the message shown. The
    // parent is told first and this panel closes afterwards.
    if (parent->IsCanStartDungeon()) {
        parent->ConfirmStartButtonClick();
        Close();
        return;
    }
    // When the start is not possible the panel stays open and offers the skip items. Closing that
    // list only updates the message; the player has to press start again.
    if (AbstractRoot* root = AbstractRoot::Find()) {
        // The list may close after this panel is gone, so the callback holds a Ref and tests it,
        // not a bare this.
        const engine::Ref<DungeonPartyConfirmPanel> self(this);
        root->AddSkipItemListPanel([self] {
            if (DungeonPartyConfirmPanel* p = self.Get()) {
                p->skipListClosed();
            }
        });
    }
}

// ---- DungeonPartyConfirmCell ----

void DungeonPartyConfirmCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "NameLabel", nameLabelPath);
    engine::Fields::Read(fields, "TypeLabel", typeLabelPath);
    engine::Fields::Read(fields, "ImuIcon", imuIconPath);
}

engine::GameObject* DungeonPartyConfirmCell::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* DungeonPartyConfirmCell::NameLabel() const
{
    engine::GameObject* o = child(nameLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* DungeonPartyConfirmCell::TypeLabel() const
{
    engine::GameObject* o = child(typeLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UITexture* DungeonPartyConfirmCell::ImuIcon() const
{
    engine::GameObject* o = child(imuIconPath);
    return o ? o->GetComponent<engine::UITexture>() : nullptr;
}

WeaponInfoDrawer* DungeonPartyConfirmCell::WeaponInfo() const { return GetGameObject().GetComponent<WeaponInfoDrawer>(); }

// The order of the tests decides the label: the player comes first, then pets, and the stored
// character test comes before kinship. A member that is neither player, pet nor human gets an
// empty text.
std::string DungeonPartyConfirmCell::TypeText(const AnimalData* ad)
{
    if (!ad) {
        return {};
    }
    if (ad->IsPlayer()) {
        return SystemTextExt::Text(SystemText::Player);
    }
    if (ad->IsImu()) {
        return SystemTextExt::Text(SystemText::Pet);
    }
    const HumanData* man = ad->GetHuman();
    if (!man) {
        return {};
    }
    if (ad->IsWrapSlotPC()) {
        return SystemTextExt::Text(SystemText::CharacterSlot);
    }
    const HumanData* player = WorldData::PlayerData();
    // The relation is taken from the player's profile to the member's, in that order. Without a
    // player, or without a label for the relation, the text is empty.
    return player ? BloodData::Label(BloodData::GetRelation(player->Profile(), man->Profile())).value_or("") : std::string();
}

void DungeonPartyConfirmCell::Initialize(DungeonPartyConfirmPanel* panel, std::shared_ptr<AnimalData> ad)
{
    parentPanel = panel;
    // The argument is moved from here, so the lines below must read data and not ad.
    // RefleshWeaponInfo also depends on data being set by now.
    data = std::move(ad);
    if (engine::UILabel* name = NameLabel()) {
        name->SetText(data ? data->WrapFullName().value_or("") : std::string());
    }
    if (engine::UILabel* type = TypeLabel()) {
        type->SetText(TypeText(data.get()));
    }
    RefleshWeaponInfo();
    engine::UITexture* icon = ImuIcon();
    GameSystem* system = GameSystem::Instance();
    AssetBundleManager* bundles = system ? system->AssetBundleManager() : nullptr;
    // Name, type and weapon are already drawn at this point, so leaving early costs only the icon.
    if (!icon || !bundles) {
        return;
    }
    const engine::Ref<DungeonPartyConfirmCell> self(this);
    bundles->LoadEtcTexture(
        "icon_imu",
        [self](const std::shared_ptr<engine::Object>& asset) {
            DungeonPartyConfirmCell* c = self.Get();
            engine::UITexture* texture = c ? c->ImuIcon() : nullptr;
            // The cast gives null for a missing asset or one of another type. The icon's object is
            // switched on only after its texture is set; otherwise its active state is left alone.
            if (auto loaded = std::dynamic_pointer_cast<engine::Texture2D>(asset); texture && loaded) {
                texture->SetMainTexture(std::move(loaded));
                texture->GetGameObject().SetActive(true);
            }
        },
        this);
}

void DungeonPartyConfirmCell::RefleshWeaponInfo()
{
    if (WeaponInfoDrawer* weapon = WeaponInfo()) {
        // A cell without a member passes a default WeaponData, so the drawer is still given a
        // value in place of the former one.
        weapon->Initialize(data ? data->Weapon() : WeaponData());
    }
}

void DungeonPartyConfirmCell::OnClick()
{
    AbstractListCell::OnClick();
    if (DungeonPartyConfirmPanel* panel = parentPanel.Get()) {
        panel->OpenProfilePanel(data.get());
    }
}

engine::GameObject* AbstractRoot::AddDungeonPartyConfirmPanel(DungeonPartyPanel* parentPanel,
                                                              const std::vector<std::shared_ptr<AnimalData>>& members,
                                                              bool useSkip)
{
    // Both names lead to the same panel class; useSkip chooses only the template, not the
    // behaviour.
    return AddPlainPanel<DungeonPartyConfirmPanel>(useSkip ? "DungeonPartyConfirmUseSkipPanel" : "DungeonPartyConfirmPanel",
                                                   parentPanel, members);
}

} // namespace kingdom
