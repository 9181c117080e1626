// WeaponChangeListPanel: opening on the weapon held, hiding the other slots' weapons, swapping with the top, favourites, deciding and the writes on closing; the root's opener.
#include "ui/screens/items_shops/weapons/WeaponChangeListPanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "server/user/User.h"
#include "server/user/UserTableWriteRequest.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/WeaponInfoDrawer.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Keeps one weapon on top, in the drawer and in selected, and the others of its tab in list.
// Initialize notes the favourites and the top weapon, getWeaponList filters the rows, SelectCell
// swaps a row with the top, and DecisionButtonClick hands on or equips the choice before it closes
// the panel. Changes are made on the user's weapons at once but written only in Close, where
// isUpdate tells whether there is anything to write. The cached tab and sort order are static and
// shared by all such panels; constructing one sets the sort order back to attack.
WeaponChangeListPanel::WeaponChangeListPanel() { SetCacheSortType(SortType::Weapon_AttackOrder); }

void WeaponChangeListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    WeaponListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "SelectedWeaponInfo", selectedWeaponInfoPath);
}

bool WeaponChangeListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<WeaponChangeListPanel> table{
        {"DecisionButtonClick", [](WeaponChangeListPanel& p, const std::any&) { p.DecisionButtonClick(); }},
    };
    // The panel's own table is tried first; the base class gets only the messages that the table
    // does not take.
    return table.Dispatch(*this, name, argument) || WeaponListPanel::HandleMessage(name, argument);
}

void WeaponChangeListPanel::ResetClassState()
{
    changeFilterType = FilterType::All;
    changeSortType = SortType::Weapon_AttackOrder;
}

WeaponInfoDrawer* WeaponChangeListPanel::SelectedWeaponInfo() const { return part<WeaponInfoDrawer>(selectedWeaponInfoPath); }

void WeaponChangeListPanel::addMaskCollider() { addMaskColliderClear(nullptr); }

void WeaponChangeListPanel::Initialize(const WeaponData& equipWeapon, std::optional<std::string> title,
                                       DecisionDelegate decision, CloseDelegate closeDelegate)
{
    decisionDelegate = std::move(decision);
    SetCloseDelegate(std::move(closeDelegate));
    // Notes which weapons are favourites at opening. Close compares against these ids, so a mark
    // set and removed again causes no write.
    favoriteList.clear();
    if (const User::WeaponList& weapons = User::Weapon()) {
        for (const WeaponData& weapon : *weapons) {
            if (weapon.IsFavorite()) {
                favoriteList.push_back(weapon.WeaponId());
            }
        }
    }
    if (WeaponInfoDrawer* drawer = SelectedWeaponInfo(); drawer && User::EquippedWeapon().IsExist()) {
        drawer->Initialize(equipWeapon);
        selected = equipWeapon;
    }
    // Must follow the assignment of selected, whose attribute gives the tab and which
    // getWeaponList leaves out of the rows.
    changeTab(selected.IsExist() ? selected.Attribute() : WeaponAttribute::Slash, false);
    addCommonParts(std::move(title), true, true);
    WeaponListPanel::initialize();
}

std::vector<WeaponData> WeaponChangeListPanel::getWeaponList()
{
    std::vector<WeaponData> weapons = WeaponListPanel::getWeaponList();
    if (const std::shared_ptr<SaveInfo>& save = WorldData::SaveData()) {
        // The limit itself is included: with a LimitSlot of 3, slots 0 to 3 are looked at.
        for (int32_t i = 0; i <= save->LimitSlot(); ++i) {
            if (!testCharaSlot(i)) {
                continue;
            }
            const std::shared_ptr<HumanData> wearer = save->GetSlotWrapHuman(i);
            // The player's weapon and that of the character served stay in the list; only weapons
            // in other hands are hidden.
            if (!wearer || wearer->IsPlayer() || wearer->WrapSlotNo() == charaSlotNo()) {
                continue;
            }
            const WeaponData held = wearer->Weapon();
            if (held.DefaultMark()) {
                continue;
            }
            std::erase_if(weapons, [&](const WeaponData& w) { return w.WeaponId() == held.WeaponId(); });
        }
    }
    // The top weapon is shown in the drawer, so a row for it would show it twice. SelectCell puts
    // it back into the rows when another takes its place.
    if (selected.IsExist() && !selected.DefaultMark() && !weapons.empty()) {
        std::erase_if(weapons, [&](const WeaponData& w) { return w.WeaponId() == selected.WeaponId(); });
    }
    return weapons;
}

// Within one attribute the two weapons trade places without a new sort: with A on top of B, C, a
// tap on C gives C on top of B, A. With nothing on top, or a top of another attribute, there is no
// fitting weapon to put into the row, so the list is rebuilt instead. An empty list, or a weapon
// not in it, changes nothing.
void WeaponChangeListPanel::SelectCell(const WeaponData& data)
{
    if (list.empty()) {
        return;
    }
    WeaponInfoDrawer* drawer = SelectedWeaponInfo();
    // Has to be a copy: the drawer and selected are overwritten before the old top is stored in
    // the tapped row.
    const WeaponData top = drawer ? drawer->Data() : selected;
    if (!top.IsExist() || (data.IsExist() && data.Attribute() != top.Attribute())) {
        selected = data;
        if (drawer) {
            drawer->Initialize(selected);
        }
        RefleshCellList();
        return;
    }
    const auto entry = std::find_if(list.begin(), list.end(), [&](const WeaponData& w) { return WeaponDataEqu(w, data); });
    if (entry == list.end()) {
        return;
    }
    selected = data;
    if (drawer) {
        drawer->Initialize(selected);
    }
    *entry = top;
    RefleshCell();
}

void WeaponChangeListPanel::DecisionButtonClick()
{
    playSE("se_ok");
    if (decisionDelegate) {
        // Moved out and cleared before the call, so the callback gets the choice at most once and
        // runs from a local, not from the panel's member.
        DecisionDelegate decision = std::move(decisionDelegate);
        decisionDelegate = nullptr;
        decision(selectedWeaponId());
    } else {
        const WeaponData equipped = User::EquippedWeapon();
        const uint32_t chosen = selectedWeaponId();
        // Nothing on top changes nothing: equipping "no weapon" would unequip every weapon.
        const bool same = equipped.IsExist() && equipped.WeaponId() == chosen;
        if (!same && chosen != 0) {
            isUpdate = false;
            if (const User::WeaponList& weapons = User::Weapon()) {
                for (WeaponData& weapon : *weapons) {
                    const bool before = weapon.IsEquipped();
                    // One pass both equips the chosen weapon and unequips the former one. Changing
                    // from A to B alters two marks; isUpdate records that at least one has
                    // changed.
                    weapon.SetEquipped(weapon.WeaponId() == chosen);
                    isUpdate = isUpdate || weapon.IsEquipped() != before;
                }
            }
        }
    }
    Close();
}

// The drawer and the rows hold copies, so the mark is set on the user's weapon first and then
// copied to wherever it is shown. A weapon on top has no row, hence the early return. Unknown
// weapons and marks that already fit are ignored.
void WeaponChangeListPanel::SetFavorite(const WeaponData& data, bool flag)
{
    const User::WeaponList& weapons = User::Weapon();
    if (!weapons) {
        return;
    }
    const auto owned = std::find_if(weapons->begin(), weapons->end(), [&](const WeaponData& w) { return WeaponDataEqu(w, data); });
    if (owned == weapons->end() || owned->IsFavorite() == flag) {
        return;
    }
    owned->SetFavorite(flag);
    const WeaponData updated = *owned;
    if (selected.IsExist() && WeaponDataEqu(selected, updated)) {
        selected = updated;
        if (WeaponInfoDrawer* drawer = SelectedWeaponInfo()) {
            drawer->Initialize(selected);
        }
        return;
    }
    for (WeaponData& row : list) {
        if (WeaponDataEqu(row, updated)) {
            row = updated;
        }
    }
    RefleshCell();
}

void WeaponChangeListPanel::Close()
{
    // A second call must not write the weapons and the player again.
    if (isClosed) {
        return;
    }
    if (const User::WeaponList& weapons = User::Weapon()) {
        for (WeaponData& weapon : *weapons) {
            const bool wasFavorite =
                std::find(favoriteList.begin(), favoriteList.end(), weapon.WeaponId()) != favoriteList.end();
            // If weapon 5 was a favourite at opening and now 7 is instead, both differ from the
            // noted ids and both are marked for saving.
            if (weapon.IsFavorite() != wasFavorite) {
                weapon.RetrySaveMark();
                isUpdate = true;
            }
        }
    }
    if (isUpdate) {
        UserWeaponWriteRequest::SaveWeapon();
        WorldData::SavePC(false, true);
    }
    WeaponListPanel::Close();
}

engine::GameObject* AbstractRoot::AddWeaponChangeListPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    // The null decision callback makes DecisionButtonClick equip the chosen weapon itself.
    return AddPlainPanel<WeaponChangeListPanel>("WeaponChangeListPanel", User::EquippedWeapon(),
                                                SystemTextExt::Text(SystemText::WeaponChange), nullptr,
                                                std::move(closeDelegate));
}

} // namespace kingdom
