// WeaponFusionBaseSelectPanel: the weapons that can still gain a level, the choice with its swap in place, and the way on to the materials.
#include "ui/screens/items_shops/weapons/WeaponFusionBaseSelectPanel.h"

#include <algorithm>

#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "ui/framework/TutorialData.h"
#include "ui/screens/items_shops/common/WeaponInfoDrawer.h"
#include "ui/screens/items_shops/weapons/WeaponFusionPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Lets the user pick the weapon that fusion will raise, as one step inside an enclosing
// WeaponFusionPanel. A tap reaches SelectCell, which stores the choice, shows it in the drawer,
// updates the list and has the parent drop its chosen materials; the two buttons then ask the
// parent to move to the next or previous state. When a drawer exists, its weapon counts as the
// choice, and the stored one is the fallback. Parts are looked up by path at each use and may be
// null. Filter and sort are static, shared by all panels of this class.
template <class T>
T* fusionBasePart(const engine::GameObject& root, const std::string& path)
{
    engine::GameObject* o = path.empty() ? nullptr : root.FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

} // namespace

// Sets the shared sort, so each new panel starts from the attack order, while the filter keeps
// what an earlier panel left.
WeaponFusionBaseSelectPanel::WeaponFusionBaseSelectPanel() { SetCacheSortType(SortType::Weapon_AttackOrder); }

void WeaponFusionBaseSelectPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    WeaponListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "SelectedWeaponInfo", selectedWeaponInfoPath);
    engine::Fields::Read(fields, "DecisionButton", decisionButtonPath);
}

bool WeaponFusionBaseSelectPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<WeaponFusionBaseSelectPanel> table{
        {"DecisionButtonClick", [](WeaponFusionBaseSelectPanel& p, const std::any&) { p.DecisionButtonClick(); }},
        {"BackButtonClick", [](WeaponFusionBaseSelectPanel& p, const std::any&) { p.BackButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || WeaponListPanel::HandleMessage(name, argument);
}

void WeaponFusionBaseSelectPanel::ResetClassState()
{
    fusionFilterType = FilterType::All;
    fusionSortType = SortType::Weapon_AttackOrder;
}

// The search begins at the object above this one. Without a parent it gives null, and the callers
// then skip the step that concerns the fusion panel.
WeaponFusionPanel* WeaponFusionBaseSelectPanel::ParentPanel() const
{
    engine::GameObject* above = GetGameObject().Parent();
    return above ? above->GetComponentInParent<WeaponFusionPanel>() : nullptr;
}

WeaponInfoDrawer* WeaponFusionBaseSelectPanel::SelectedWeaponInfo() const
{
    return fusionBasePart<WeaponInfoDrawer>(GetGameObject(), selectedWeaponInfoPath);
}

engine::UIButton* WeaponFusionBaseSelectPanel::DecisionButton() const { return fusionBasePart<engine::UIButton>(GetGameObject(), decisionButtonPath); }

void WeaponFusionBaseSelectPanel::SetSelected(const WeaponData& weapon)
{
    selected = weapon;
    if (WeaponInfoDrawer* drawer = SelectedWeaponInfo()) {
        drawer->Initialize(selected);
    }
}

bool WeaponFusionBaseSelectPanel::isActiveDecisionButton() const
{
    const WeaponInfoDrawer* drawer = SelectedWeaponInfo();
    return drawer ? drawer->Data().IsExist() : selected.IsExist();
}

// The first enabling does the whole set-up. Later ones only refresh the list, so the choice and
// the tab survive a trip to the other steps.
void WeaponFusionBaseSelectPanel::OnEnable()
{
    if (!setUp) {
        setUp = true;
        initialize();
        return;
    }
    RefleshCellList();
}

void WeaponFusionBaseSelectPanel::initialize()
{
    // Cleared before the list's own set-up, because getWeaponList leaves out the chosen weapon.
    SetSelected(WeaponData::None());
    changeTab(WeaponAttribute::Slash, false);
    SetIsInitializedDepth(true);
    WeaponListPanel::initialize();
}

void WeaponFusionBaseSelectPanel::Update()
{
    WeaponListPanel::Update();
    // Evaluated at each update, so code that changes the choice does not have to touch the button.
    WidgetUtility::ButtonSetEnabled(DecisionButton(), isActiveDecisionButton());
}

std::vector<WeaponData> WeaponFusionBaseSelectPanel::getWeaponList()
{
    std::vector<WeaponData> weapons = WeaponListPanel::getWeaponList();
    if (weapons.empty()) {
        return weapons;
    }
    const uint32_t chosen = SelectedWeaponId();
    // The chosen weapon is already in the drawer, so it is not listed twice. A weapon at level 9
    // of 10 stays, one at 10 of 10 goes. With nothing chosen, the id compared is 0.
    std::erase_if(weapons, [chosen](const WeaponData& w) { return w.WeaponId() == chosen || w.Level() >= w.LevelMax(); });
    return weapons;
}

void WeaponFusionBaseSelectPanel::SelectCell(const WeaponData& data)
{
    if (list.empty()) {
        return;
    }
    const WeaponInfoDrawer* drawer = SelectedWeaponInfo();
    // A copy, since SetSelected refills the drawer and the previous weapon is still needed for the
    // list.
    const WeaponData shown = drawer ? drawer->Data() : selected;
    // The list is rebuilt when nothing was chosen, or when the previous weapon has another
    // attribute and so does not belong in this tab.
    if (!shown.IsExist() || (data.IsExist() && data.Attribute() != shown.Attribute())) {
        SetSelected(data);
        RefleshCellList();
    } else {
        // Within one attribute the two weapons trade places: with A chosen and B, C listed,
        // tapping C leaves B, A, without sorting again. If the tapped weapon is not listed, the
        // choice stays.
        const auto entry = std::find_if(list.begin(), list.end(), [&](const WeaponData& w) { return WeaponDataEqu(w, data); });
        if (entry != list.end()) {
            // Must come before the entry is overwritten, because data may refer to that very
            // entry.
            SetSelected(data);
            *entry = shown;
            RefleshCell();
        }
    }
    // The materials were chosen for the weapon chosen before.
    if (WeaponFusionPanel* parent = ParentPanel()) {
        parent->ClearSelectedList();
    }
}

void WeaponFusionBaseSelectPanel::DecisionButtonClick()
{
    // Checked again here, since the handler can be reached by message whatever the button's state.
    if (!isActiveDecisionButton()) {
        return;
    }
    playSE("se_ok");
    if (WeaponFusionPanel* parent = ParentPanel()) {
        parent->ChangeNextState();
    }
    if (const std::shared_ptr<TutorialData>& tutorial = WorldData::TutorialInfo()) {
        tutorial->Panel(playerData(), TutorialData::ID::SelectShard, nullptr, true);
    }
}

void WeaponFusionBaseSelectPanel::BackButtonClick()
{
    playSE("se_cancel");
    if (WeaponFusionPanel* parent = ParentPanel()) {
        parent->ChangePrevState();
    }
}

} // namespace kingdom
