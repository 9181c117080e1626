// WeaponChangeListPanel: the weapon list on which the held weapon is chosen (the chosen one on top), favourites are marked, and the changes are written on closing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/screens/items_shops/weapons/WeaponListPanel.h"

namespace kingdom {

class WeaponChangeListPanel : public WeaponListPanel {
public:
    // Gets the id of the chosen weapon, 0 with none on top.
    using DecisionDelegate = std::function<void(uint32_t weaponId)>;

    WeaponChangeListPanel();

    std::string_view TypeName() const override { return "WeaponChangeListPanel"; }
    // Fields: those of WeaponListPanel and "SelectedWeaponInfo" (the object with the drawer on top).
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Does not pause the world. The given weapon is on top when the user has an equipped weapon;
    // the tab is its attribute (Slash without one).
    void Initialize(const WeaponData& equipWeapon, std::optional<std::string> title, DecisionDelegate decisionDelegate,
                    CloseDelegate closeDelegate);

    FilterType cacheFilterType() const override { return changeFilterType; }
    void SetCacheFilterType(FilterType type) override { changeFilterType = type; }
    SortType cacheSortType() const override { return changeSortType; }
    void SetCacheSortType(SortType type) override { changeSortType = type; }
    void addMaskCollider() override;
    // Leaves out the weapons the characters of the other slots hold and the weapon on top.
    std::vector<WeaponData> getWeaponList() override;
    // Swaps the tapped weapon with the one on top (a new attribute on top rebuilds the list).
    void SelectCell(const WeaponData& data) override;
    // Writes the favourites changed since opening and, after any change, the weapons and the player.
    void Close() override;

    // The character slot the list serves, and whether the weapons of slot i's character are hidden.
    virtual int32_t charaSlotNo() const { return 0; }
    virtual bool testCharaSlot(int32_t i) const { return i != charaSlotNo(); }
    // Sets the user's weapon's favourite mark (not marking it changed) and redraws it.
    virtual void SetFavorite(const WeaponData& data, bool flag);

    // "se_ok"; hands the choice to the decision callback, or equips it; then closes.
    void DecisionButtonClick();

    const WeaponData& Selected() const { return selected; }
    uint32_t selectedWeaponId() const { return selected.IsExist() ? selected.WeaponId() : 0; }
    WeaponInfoDrawer* SelectedWeaponInfo() const;
    bool IsUpdate() const { return isUpdate; }

    static void ResetClassState();

protected:
    WeaponData selected;

private:
    std::string selectedWeaponInfoPath;
    DecisionDelegate decisionDelegate;
    std::vector<uint32_t> favoriteList;
    bool isUpdate = false;

    static inline FilterType changeFilterType = FilterType::All;
    static inline SortType changeSortType = SortType::Weapon_AttackOrder;
};

} // namespace kingdom
