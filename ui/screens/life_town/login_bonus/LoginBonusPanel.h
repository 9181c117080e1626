// LoginBonusPanel: the day's login bonuses in turn: the monthly (or premium) card, the short card and the returned caravan's report, each asked of the game server first.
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
class LoginBonusOfflineActionPanel;
class LoginBonusStampPanel;

// Holds the LoginBonus pause from Initialize to Close; has no mask of its own: its cards do.
class LoginBonusPanel : public AbstractPanel {
public:
    using FinishedDelegate = std::function<void(std::shared_ptr<LoginbonusData>)>;
    using TypeLogin = MasterLoginbonus::TypeLogin;

    std::string_view TypeName() const override { return "LoginBonusPanel"; }
    // Fields: those of AbstractPanel and "MonthlyPanel", "ShortPanel", "OfflineActionPanel"
    // (paths from the panel's object to the sub-panels).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The world pauses and the monthly check starts; with isForceEndOfflineAction the caravan's
    // check is the final request that ends it now.
    void Initialize(bool isForceEndOfflineAction, FinishedDelegate finishedDelegate);
    // Monthly (or Premium) → Short → Offline → closed.
    void ChangeNextType();
    // Resumes the pause, hands the answers to finishedDelegate once, closes, and saves the player
    // when a bonus was shown.
    void Close() override;
    void addMaskCollider() override {}
    using AbstractPanel::addMaskCollider;

    const std::shared_ptr<LoginbonusData>& Data() const { return loginBonusData; }
    TypeLogin CurrentType() const { return currentType; }
    bool IsCommunication() const { return isCommunication; }
    bool FlagSave() const { return flagSave; }
    bool IsForceEndOfflineAction() const { return isForceEndOfflineAction; }
    LoginBonusStampPanel* MonthlyPanel() const;
    LoginBonusStampPanel* ShortPanel() const;
    LoginBonusOfflineActionPanel* OfflineActionPanel() const;

protected:
    void Update() override;

private:
    void changeType(TypeLogin type);
    // One look at the answer of the current kind's check.
    void examineAnswer();
    void requestSuccess();
    void requestError();
    // Records the kind's check when asked, then the next kind.
    void moveOn(bool record, BonusRequest::GiftMode mode);
    void offlineEffectFinished();
    void offlineEffectClosed();
    engine::GameObject* subPanel(const std::string& path) const;

    std::string monthlyPath;
    std::string shortPath;
    std::string offlinePath;
    std::shared_ptr<LoginbonusData> loginBonusData;
    TypeLogin currentType = TypeLogin::Monthly;
    bool isCommunication = false;
    bool flagSave = false;
    bool isForceEndOfflineAction = false;
    FinishedDelegate finishedDelegate;
    WorldPauseHold pause;
};

} // namespace kingdom
