// PvpPreparePanel: between two arena battles: the run so far, the next opponent and the payment for the next battle with an arena ticket and an optional boost ticket.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/ItemData.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class ItemInfoDrawer;
class UserArenaData;
class WeaponInfoDrawer;

// Fields: those of AbstractPanel and "WinningObject", "WinningCountLabel", "WinningBonusLabel",
// "NowPointLabel", "EnemyNameLabel", "EnemyPowerLabel", "AttributeQualityLabel", "WeaponInfo" (the
// opponent's weapon), "TicketButtonMask", "ComplimentaryButtonMask", "PreferentialButtonMask"
// (paths from the panel's object) and "TicketInfo", "ComplimentaryInfo", "PreferentialInfo"
// ([paths of ItemInfoDrawer objects]).
class PvpPreparePanel : public AbstractPanel {
public:
    using UseTicketDelegate = std::function<void(int32_t ticket, int32_t complimentary, int32_t preferential,
                                                 int32_t experience)>;

    static constexpr uint32_t TicketItemId = 4700;
    static constexpr uint32_t PreferentialItemId = 4701;
    static constexpr uint32_t ComplimentaryItemId = 4702;
    static constexpr uint32_t ExperienceItemId = 4703;
    // The arena's ticket shop.
    static constexpr uint32_t TicketShopId = 104;

    std::string_view TypeName() const override { return "PvpPreparePanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(std::shared_ptr<UserArenaData> arenaData, UseTicketDelegate useTicketDelegate,
                    CloseDelegate closeDelegate);
    // A black mask that does nothing when tapped.
    void addMaskCollider() override;
    using AbstractPanel::addMaskCollider;
    void Close() override;
    // Leaving after a win asks first.
    void CloseButtonClick() override;

    // ---- Template handlers ----
    void TicketButtonClick();
    void ComplimentaryButtonClick();
    void PreferentialButtonClick();
    void FightButtonClick();
    void closeOkButtonClick();

    // The chosen payment's mark and the opponent's power.
    void updatePaymentInfo();
    // Every ticket drawer with the player's counts; also the ticket shop's close callback.
    void updateItemInfo();
    // Pays when the player owns enough, else opens the ticket shop.
    void useTicket(int32_t ticket, int32_t complimentary, int32_t preferential, int32_t experience);

    // The opponent's power, tripled while the complimentary ticket is chosen.
    int32_t enemyPower() const;
    // The experience ticket while the player owns one, else the arena ticket, with the player's count.
    static ItemData ticketItem();
    // The player's stock of an arena ticket.
    static int32_t countTicket(uint32_t itemId);
    // The win bonus above the base 100, never below 0.
    static int32_t WinningBonus(const UserArenaData& arenaData);

    bool IsUseComplimentary() const { return isUseComplimentary; }
    bool IsUsePreferential() const { return isUsePreferential; }
    engine::UILabel* WinningCountLabel() const;
    engine::UILabel* WinningBonusLabel() const;
    engine::UILabel* NowPointLabel() const;
    engine::UILabel* EnemyNameLabel() const;
    engine::UILabel* EnemyPowerLabel() const;
    engine::UILabel* AttributeQualityLabel() const;
    engine::GameObject* WinningObject() const;
    engine::GameObject* TicketButtonMask() const;
    engine::GameObject* ComplimentaryButtonMask() const;
    engine::GameObject* PreferentialButtonMask() const;
    WeaponInfoDrawer* WeaponInfo() const;
    std::vector<ItemInfoDrawer*> TicketInfo() const { return drawers(ticketInfoPaths); }
    std::vector<ItemInfoDrawer*> ComplimentaryInfo() const { return drawers(complimentaryInfoPaths); }
    std::vector<ItemInfoDrawer*> PreferentialInfo() const { return drawers(preferentialInfoPaths); }

protected:
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    engine::UILabel* label(const std::string& path) const;
    std::vector<ItemInfoDrawer*> drawers(const std::vector<std::string>& paths) const;
    void showAttributeQuality();

    std::string winningObjectPath, winningCountLabelPath, winningBonusLabelPath, nowPointLabelPath;
    std::string enemyNameLabelPath, enemyPowerLabelPath, attributeQualityLabelPath, weaponInfoPath;
    std::string ticketButtonMaskPath, complimentaryButtonMaskPath, preferentialButtonMaskPath;
    std::vector<std::string> ticketInfoPaths, complimentaryInfoPaths, preferentialInfoPaths;
    UseTicketDelegate useTicketDelegate;
    std::shared_ptr<UserArenaData> arenaData;
    bool isUseComplimentary = false;
    bool isUsePreferential = false;
    WorldPauseHold pause;
};

} // namespace kingdom
