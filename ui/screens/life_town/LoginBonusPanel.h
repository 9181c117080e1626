// LoginBonusPanel: the day's login bonuses in a fixed order (the monthly card, the short card, the caravan report), each asked of the server once per bonus day.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "master/MasterLoginbonus.h"
#include "server/features/BonusRequest.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace kingdom {

class LoginbonusData;
class LoginBonusStampPanel;
class LoginBonusOfflineActionPanel;

class LoginBonusPanel : public AbstractPanel {
public:
    using FinishedDelegate = std::function<void(std::shared_ptr<LoginbonusData>)>;
    using TypeLogin = MasterLoginbonus::TypeLogin;

    std::string_view TypeName() const override { return "LoginBonusPanel"; }
    // Fields: those of AbstractPanel and {"MonthlyPanel", "ShortPanel", "OfflineActionPanel"} (paths
    // of the sub-panels' objects).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Pauses the world for the login bonus and starts with the monthly card.
    void Initialize(bool isForceEndOfflineAction, FinishedDelegate finishedDelegate);
    // Monthly, Short, Offline, then the panel closes; the sub-panels call it when they close.
    void ChangeNextType();
    // Releases the pause, hands the answers to the finished callback once, and saves the player
    // afterwards when a bonus was shown.
    void Close() override;
    // The controller has no mask of its own: the cards bring theirs.
    void addMaskCollider() override {}
    using AbstractPanel::addMaskCollider;

    const std::shared_ptr<LoginbonusData>& Data() const { return loginBonusData; }
    TypeLogin CurrentType() const { return currentType; }
    bool IsCommunication() const { return isCommunication; }

    LoginBonusStampPanel* MonthlyPanel() const;
    LoginBonusStampPanel* ShortPanel() const;
    LoginBonusOfflineActionPanel* OfflineActionPanel() const;

protected:
    void Update() override;

private:
    void changeType(TypeLogin type);
    // The answer of the kind being checked: shown, skipped, or waited for.
    void examine();
    void examineCard(bool error, bool warning, bool gift, BonusRequest::GiftMode mode);
    void examineOffline();
    // Whether the check of that kind has been sent and not yet answered with success.
    bool isOutstanding(BonusRequest::GiftMode mode) const;
    void moveOn();
    void requestSuccess();
    void requestError();
    void hideSubPanels();
    engine::GameObject* child(const std::string& path) const;

    std::string monthlyPanelPath;
    std::string shortPanelPath;
    std::string offlineActionPanelPath;
    std::shared_ptr<LoginbonusData> loginBonusData;
    TypeLogin currentType = TypeLogin::Monthly;
    bool isCommunication = false;
    bool flagSave = false;
    bool isForceEndOfflineAction = false;
    FinishedDelegate finishedDelegate;
    WorldPauseHold pause;
};

} // namespace kingdom
