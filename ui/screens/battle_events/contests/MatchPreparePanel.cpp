// MatchPreparePanel: opening in match or dungeon mode, the weapon shown and changed, the skill board following the weapon's attribute, the header title and closing; the root's opener.
#include "ui/screens/battle_events/contests/MatchPreparePanel.h"

#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/WeaponInfoDrawer.h"
#include "ui/screens/items_shops/items/AmuletChangePanel.h"
#include "ui/screens/items_shops/skills/SkillChangePanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Runs the equipment screen in match or dungeon mode, holding the equip pause while it is open.
// The public Initialize settles mode and title and then calls initialize, which fills the child
// boards. After that Update compares the weapon's attribute and the wanted title with the last
// ones seen and passes on only a change. Child widgets are looked up by path at each use, so
// callers check for null.
void MatchPreparePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "WeaponInfo", weaponInfoPath);
    engine::Fields::Read(fields, "SkillChangePanel", skillChangePanelPath);
    engine::Fields::Read(fields, "AmuletChangePanel", amuletChangePanelPath);
    engine::Fields::Read(fields, "DecisionButtonLabel", decisionButtonLabelPath);
}

bool MatchPreparePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<MatchPreparePanel> table{
        {"WeaponChangeButtonClick", [](MatchPreparePanel& p, const std::any&) { p.WeaponChangeButtonClick(); }},
    };
    // Names not in this table, "CloseButtonClick" among them, go on to the base panel.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

template <class T>
T* MatchPreparePanel::part(const std::string& path) const
{
    // An empty path counts as no widget and is not searched for. A missing object or component
    // gives null as well.
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

WeaponInfoDrawer* MatchPreparePanel::WeaponInfo() const { return part<WeaponInfoDrawer>(weaponInfoPath); }
SkillChangePanel* MatchPreparePanel::SkillChange() const { return part<SkillChangePanel>(skillChangePanelPath); }
AmuletChangePanel* MatchPreparePanel::AmuletChange() const { return part<AmuletChangePanel>(amuletChangePanelPath); }
engine::UILabel* MatchPreparePanel::DecisionButtonLabel() const { return part<engine::UILabel>(decisionButtonLabelPath); }

SystemText MatchPreparePanel::titleSystemText() const
{
    const SkillChangePanel* skills = SkillChange();
    // An open skill list outranks the mode. Update asks again each frame, so the list needs no way
    // to report its opening or closing.
    if (skills && skills->IsOpenList()) {
        return SystemText::SkillSet;
    }
    return dungeonModeFlag ? SystemText::TitleWeaponSetting : SystemText::TitleMatchPrepare;
}

void MatchPreparePanel::Initialize(bool dungeonMode, CloseDelegate closeDelegate)
{
    // The mode must be set first, since titleSystemText reads it. The title is remembered so that
    // the first Update does not set the same header again.
    dungeonModeFlag = dungeonMode;
    existTitleSystemText = titleSystemText();
    addCommonParts(SystemTextExt::Text(existTitleSystemText), true, true);
    initialize();
    SetCloseDelegate(std::move(closeDelegate));
}

void MatchPreparePanel::initialize()
{
    AbstractPanel::initialize();
    pause.Hold(WorldData::PauseMode::Equip);
    const HumanData* player = playerData();
    // Without a player the attribute is None, and the skill board is still initialized with it.
    currentAttribute = player ? player->WeaponAttribute() : WeaponAttribute::None;
    refleshWeaponInfo();
    if (engine::UILabel* label = DecisionButtonLabel()) {
        label->SetText(SystemTextExt::Text(dungeonModeFlag ? SystemText::Back : SystemText::MatchStart));
    }
    if (SkillChangePanel* skills = SkillChange()) {
        // The flag goes in before Initialize, so the board already knows during its own setup that
        // its host takes care of the depth.
        skills->SetIsInitializedDepth(true);
        skills->Initialize(currentAttribute);
    }
    if (AmuletChangePanel* amulet = AmuletChange()) {
        amulet->GetGameObject().SetActive(!dungeonModeFlag);
        // In dungeon mode the amulet board is hidden and also left uninitialized, so nothing may
        // rely on its contents there.
        if (!dungeonModeFlag) {
            amulet->SetIsInitializedDepth(true);
            amulet->Initialize();
        }
    }
}

void MatchPreparePanel::Update()
{
    AbstractPanel::Update();
    if (isClosed) {
        return;
    }
    const HumanData* player = playerData();
    const WeaponAttribute attribute = player ? player->WeaponAttribute() : WeaponAttribute::None;
    // Going from a Slash to a Blow weapon initializes the skills once, as the next frame finds
    // both values equal. A change between two weapons of one attribute leaves the board alone, and
    // the weapon drawer is not refreshed here.
    if (attribute != currentAttribute) {
        currentAttribute = attribute;
        if (SkillChangePanel* skills = SkillChange()) {
            skills->Initialize(currentAttribute);
        }
    }
    const SystemText title = titleSystemText();
    if (title != existTitleSystemText) {
        existTitleSystemText = title;
        setHeaderTitle(SystemTextExt::Text(title));
    }
}

void MatchPreparePanel::refleshWeaponInfo()
{
    WeaponInfoDrawer* info = WeaponInfo();
    const HumanData* player = playerData();
    if (info) {
        // With no player an empty WeaponData is passed, so the drawer does not go on showing an
        // earlier weapon.
        info->Initialize(player ? player->Weapon() : WeaponData());
    }
}

void MatchPreparePanel::WeaponChangeButtonClick()
{
    playSE("se_ok");
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    // The list's callback may run after this panel is gone. It therefore holds a Ref, not the bare
    // pointer, and does nothing when Get gives null.
    const engine::Ref<MatchPreparePanel> self(this);
    root->AddWeaponChangeListPanel([self] {
        if (MatchPreparePanel* p = self.Get()) {
            p->weaponChangeListClosed();
        }
    });
}

void MatchPreparePanel::weaponChangeListClosed() { refleshWeaponInfo(); }

void MatchPreparePanel::Close()
{
    if (isClosed) {
        return;
    }
    // Released before the base close, so whatever that sets off runs without this panel's hold.
    // The check above keeps a repeated Close from reaching the base again.
    pause.Release();
    AbstractPanel::Close();
}

void MatchPreparePanel::OnDestroy()
{
    // Covers a panel destroyed without Close; after a normal Close this is a second release of the
    // same hold.
    pause.Release();
    AbstractPanel::OnDestroy();
}

engine::GameObject* AbstractRoot::AddMatchPreparePanel(bool dungeonMode, AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<MatchPreparePanel>("MatchPreparePanel", dungeonMode, std::move(closeDelegate));
}

} // namespace kingdom
