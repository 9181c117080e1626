// WeaponRecycleListPanel: the recyclable weapons, each given up for its points of the currency item 3202; WeaponRecycleConfirmPanel: the check and confirmation of one exchange.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/framework/root/WorldPauseHold.h"
#include "ui/screens/items_shops/weapons/WeaponChangeListPanel.h"

namespace engine {
class UIButton;
class UILabel;
} // namespace engine

namespace kingdom {

class MasterItem;

class WeaponRecycleListPanel : public WeaponChangeListPanel {
public:
    static constexpr uint32_t currencyId = 3202;

    WeaponRecycleListPanel();

    std::string_view TypeName() const override { return "WeaponRecycleListPanel"; }
    // Fields: those of WeaponChangeListPanel and "CurrencyLabel".
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Pauses the world for the shop and opens on the Slash tab with the favourites hidden.
    void Initialize(CloseDelegate closeDelegate);
    // Shows how many pieces of the currency the player holds.
    void updateCurrency();

    // Always starts without favourites, whatever was picked before.
    FilterType cacheFilterType() const override { return FilterType::Weapon_NotFavorite; }
    void SetCacheFilterType(FilterType type) override { recycleFilterType = type; }
    SortType cacheSortType() const override { return recycleSortType; }
    void SetCacheSortType(SortType type) override { recycleSortType = type; }
    std::vector<FilterType> filterArray() const override;
    void addMaskCollider() override;
    // The change list's rows whose weapon row allows recycling.
    std::vector<WeaponData> getWeaponList() override;
    // Opens the confirmation for the weapon unless one is open.
    void SelectCell(const WeaponData& data) override;
    // Favourites cannot be changed here.
    void SetFavorite(const WeaponData& data, bool flag) override;
    void Close() override;

    // The confirmation's decision: the weapon goes, its points of the currency come into the bag.
    void weaponRecycleStart(const WeaponData& weapon);

    int32_t currencyCount() const;
    const MasterItem* currencyItem();
    std::optional<std::string> currencyName();
    engine::UILabel* CurrencyLabel() const;
    engine::GameObject* ConfirmPanel() const { return confirmPanel.Get(); }

    static void ResetClassState();

private:
    std::string currencyLabelPath;
    const MasterItem* cashCurrencyItem = nullptr;
    engine::Ref<engine::GameObject> confirmPanel;
    WorldPauseHold pause;

    static inline FilterType recycleFilterType = FilterType::All;
    static inline SortType recycleSortType = SortType::Weapon_AttackOrder;
};

class WeaponRecycleConfirmPanel : public AbstractPanel {
public:
    using DecisionDelegate = std::function<void(const WeaponData& weapon)>;

    std::string_view TypeName() const override { return "WeaponRecycleConfirmPanel"; }
    // Fields: those of AbstractPanel and "DecisionButton", "MessageLabel"; a WeaponInfoDrawer on the
    // panel's object shows the weapon.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Shows the weapon, the offer or why it cannot be made, and enables the decision accordingly.
    void Initialize(const WeaponData& weapon, const MasterItem* currency, DecisionDelegate decisionDelegate);
    // The weapon exists, its row allows recycling, it is not equipped and its points fit the bag.
    bool IsCanRecycle() const;
    // Hands the weapon to the decision callback once and closes; nothing unless it can be recycled.
    void DecisionButtonClick();

    engine::UIButton* DecisionButton() const;
    engine::UILabel* MessageLabel() const;
    const WeaponData& Weapon() const { return weapon; }

private:
    std::string decisionButtonPath, messageLabelPath;
    DecisionDelegate decisionDelegate;
    WeaponData weapon;
    const MasterItem* currency = nullptr;
};

} // namespace kingdom
