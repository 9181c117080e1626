// AbstractRoot: the short dialogs run through alerts: the entry desks, resignation, the arena out of period, the day's backlog and the login-bonus chain (putting the held item down is beside HandItemDrawer).
#include <memory>
#include <utility>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/MasterLoginbonus.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "server/account/TovikGem.h"
#include "server/account/TovikKPI.h"
#include "server/features/LoginbonusData.h"
#include "server/features/NotificateData.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/framework/root/AlertButton.h"
#include "world/BackLogData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Answers false when there is no save info or no current date, so the desks then behave as in an
// ordinary year.
bool isDDCupYear()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() && info->Today()->IsDDCupYear();
}

// Turns the plain player pointer into shared ownership, which AddChoiceEntry and AddCandidate are
// called with. The cast is needed because shared_from_this yields a pointer to a base type; it is
// valid because the object was reached as a HumanData. Without a player the result is null.
std::shared_ptr<HumanData> sharedPlayer()
{
    HumanData* player = WorldData::PlayerData();
    return player ? std::static_pointer_cast<HumanData>(player->shared_from_this()) : nullptr;
}

// A closing button of these dialogs that calls a callback.
AlertButton callButton(SystemText label, std::function<void()> action)
{
    // The button carries the function itself, so it needs no entry in the message table, unlike
    // the named buttons built in receiptAlert.
    return AlertButton(SystemTextExt::Text(label), std::move(action), true, AtlasImage::button_foot_green, false, true);
}

void playCancel() { AbstractRoot::playSE("se_cancel"); }

} // namespace

// Maps handler names to member calls and returns what the dispatch reports. The desk buttons name
// their handlers with the same strings, so renaming a key here means changing the string given to
// receiptAlert too.
bool AbstractRoot::handleDialogMessage(std::string_view name, const std::any& argument)
{
    // Built once, on the first call, and shared by all roots. That works because the entries
    // capture nothing and receive the root as a parameter.
    static const engine::MessageTable<AbstractRoot> table{
        {"knightEntryButtonClick", [](AbstractRoot& r, const std::any&) { r.knightEntryButtonClick(); }},
        {"gunnerEntryButtonClick", [](AbstractRoot& r, const std::any&) { r.gunnerEntryButtonClick(); }},
        {"gunnerRankingButtonClick", [](AbstractRoot& r, const std::any&) { r.gunnerRankingButtonClick(); }},
        {"showGunnerRanking", [](AbstractRoot& r, const std::any&) { r.showGunnerRanking(); }},
        {"receiptCloseButtonClick", [](AbstractRoot& r, const std::any&) { r.receiptCloseButtonClick(); }},
        {"okHandItemPut", [](AbstractRoot& r, const std::any&) { r.okHandItemPut(); }},
        {"cancelHandItemPut", [](AbstractRoot& r, const std::any&) { r.cancelHandItemPut(); }},
        {"outOfLimitPvP", [](AbstractRoot& r, const std::any&) { r.outOfLimitPvP(); }},
        {"cleanLoginBonusData", [](AbstractRoot& r, const std::any&) { r.cleanLoginBonusData(); }},
    };
    return table.Dispatch(*this, name, argument);
}

// ---- Entry desks ----

engine::GameObject* AbstractRoot::receiptAlert(AlertType type, SystemText title, SystemText message, bool withEntry,
                                               std::optional<std::pair<SystemText, std::string>> second)
{
    std::vector<AlertButton> buttons;
    const auto named = [this](SystemText label, std::string handler) {
        return AlertButton(SystemTextExt::Text(label), &GetGameObject(), std::move(handler), true,
                                       AtlasImage::button_foot_green, false, true);
    };
    // Close is added first on every desk alert. With the pair Entry and "knightEntryButtonClick"
    // the list becomes Close, Entry.
    buttons.push_back(named(SystemText::Close, "receiptCloseButtonClick"));
    // Both conditions must hold: a pair passed with a false flag is ignored, and a true flag
    // without a pair still gives Close alone.
    if (withEntry && second) {
        buttons.push_back(named(second->first, second->second));
    }
    return AddAlertPanel(type, SystemTextExt::Text(message), std::move(buttons), SystemTextExt::Text(title), true);
}

// The first matching state decides the alert, so the order of the tests matters. A player who has
// already entered is told so even when the period is over or the places are full. Null means that
// no knight company was available.
engine::GameObject* AbstractRoot::AddKnightReceiptPanel()
{
    using S = SystemText;
    // Tested before the company is looked up, so this answer appears even without company data. It
    // uses the same texts as the ordinary out-of-period case below, in a large alert.
    if (isDDCupYear()) {
        return receiptAlert(AlertType::Large, S::ReceiptKnightOutOfPeriodTitle, S::ReceiptKnightOutOfPeriodMessage,
                            false, std::nullopt);
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const CompanyKnight* knights = companys ? companys->Knights.get() : nullptr;
    if (!knights) {
        return nullptr;
    }
    const HumanData* player = WorldData::PlayerData();
    if (knights->IsChoiceEntry(player)) {
        return receiptAlert(AlertType::Normal, S::ReceiptKnightChoiceEntryTitle, S::ReceiptKnightChoiceEntryMessage,
                            false, std::nullopt);
    }
    if (!CompanyKnight::IsApplicationPeriod()) {
        return receiptAlert(AlertType::Normal, S::ReceiptKnightOutOfPeriodTitle, S::ReceiptKnightOutOfPeriodMessage,
                            false, std::nullopt);
    }
    if (knights->IsChooseFull()) {
        return receiptAlert(AlertType::Large, S::ReceiptKnightFullTitle, S::ReceiptKnightFullMessage, false,
                            std::nullopt);
    }
    // Reached only inside the period with places left, so this last test separates the offer to
    // enter from the explanation that the player does not qualify.
    if (knights->IsApplicationQualification(player)) {
        return receiptAlert(AlertType::Large, S::ReceiptKnightEntryTitle, S::ReceiptKnightEntryMessage, true,
                            std::pair{S::Entry, std::string("knightEntryButtonClick")});
    }
    return receiptAlert(AlertType::Large, S::ReceiptKnightNotQualificationTitle,
                        S::ReceiptKnightNotQualificationMessage, false, std::nullopt);
}

// The state may have changed since the desk alert was opened, so the result of AddChoiceEntry
// decides, not the earlier checks.
void AbstractRoot::knightEntryButtonClick()
{
    playSE("se_ok");
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    CompanyKnight* knights = companys ? companys->Knights.get() : nullptr;
    const std::shared_ptr<HumanData> player = sharedPlayer();
    // A refused entry saves nothing and shows the desk's explanation again.
    if (!knights || !player || !knights->AddChoiceEntry(player)) {
        // Runs the desk's tests again, so the player sees the reason that holds now. If the places
        // filled up meanwhile, the alert for a full company appears.
        AddKnightReceiptPanel();
        return;
    }
    // Saved only after the entry was accepted and before the finishing alert is shown.
    WorldData::SavePC(false, true);
    receiptAlert(AlertType::Normal, SystemText::ReceiptKnightEntryFinishedTitle,
                 SystemText::ReceiptKnightEntryFinishedMessage, false, std::nullopt);
}

// Unlike the knight desk, this one tests candidacy first and the period before the cup year, so an
// open period wins even in a cup year. The return value is null on every path, also when an alert
// or the ranking was opened.
engine::GameObject* AbstractRoot::AddGunnerReceiptPanel()
{
    using S = SystemText;
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const CompanyGunner* gunners = companys ? companys->Gunners.get() : nullptr;
    if (!gunners) {
        return nullptr;
    }
    const HumanData* player = WorldData::PlayerData();
    if (gunners->IsCandidate(player)) {
        showGunnerRanking();
    } else if (gunners->IsApplicationPeriod()) {
        // With no free candidacy left, the ranking replaces the offer, whether or not the player
        // would qualify.
        if (gunners->IsCandidateFull()) {
            showGunnerRanking();
        } else if (gunners->IsApplicationQualification(player, false)) {
            receiptAlert(AlertType::Normal, S::ReceiptGunnerEntryTitle, S::ReceiptGunnerEntryMessage, true,
                         std::pair{S::Entry, std::string("gunnerEntryButtonClick")});
        } else {
            // The flag is true although no entry is offered, because it controls whether the
            // second button appears at all; here that button leads to the ranking.
            receiptAlert(AlertType::Large, S::ReceiptGunnerNotQualificationTitle,
                         S::ReceiptGunnerNotQualificationMessage, true,
                         std::pair{S::Ranking, std::string("gunnerRankingButtonClick")});
        }
    } else if (isDDCupYear()) {
        receiptAlert(AlertType::Large, S::ReceiptGunnerDDCupYearTitle, S::ReceiptGunnerDDCupYearMessage, false,
                     std::nullopt);
    } else {
        showGunnerRanking();
    }
    return nullptr;
}

// AddCandidate signals refusal with a negative number, so 0 already counts as accepted and goes on
// to the save.
void AbstractRoot::gunnerEntryButtonClick()
{
    playSE("se_ok");
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    CompanyGunner* gunners = companys ? companys->Gunners.get() : nullptr;
    const std::shared_ptr<HumanData> player = sharedPlayer();
    // A refused candidacy saves nothing and shows the desk's explanation again.
    if (!gunners || !player || gunners->AddCandidate(player, false) < 0) {
        AddGunnerReceiptPanel();
        return;
    }
    WorldData::SavePC(false, true);
    receiptAlert(AlertType::Normal, SystemText::ReceiptGunnerEntryFinishedTitle,
                 SystemText::ReceiptGunnerEntryFinishedMessage, true,
                 std::pair{SystemText::Ranking, std::string("gunnerRankingButtonClick")});
}

// Used by the Ranking buttons; the sound belongs to the click, which is why the desk calls
// showGunnerRanking directly when it opens the ranking itself.
void AbstractRoot::gunnerRankingButtonClick()
{
    playSE("se_ok");
    showGunnerRanking();
}

void AbstractRoot::showGunnerRanking() { AddGunnerRankingPanel(GunnerRankingMode::Applicant); }

void AbstractRoot::receiptCloseButtonClick() { playSE("se_cancel"); }

// ---- Resignation ----

engine::GameObject* AbstractRoot::AddResignationPanel(HumanData* humanData)
{
    if (!humanData) {
        return nullptr;
    }
    // A non-empty text is the reason why resigning is refused. It is shown as it stands, and the
    // question is never asked.
    const std::string error = humanData->GetResignError();
    if (!error.empty()) {
        return AddAlertPanel(AlertType::Normal, error, callButton(SystemText::Close, playCancel), std::nullopt, true);
    }
    // One dialog serves both directions. With a notice already given, withdraw is true, the
    // question asks about taking it back, and Yes sets the flag to false; without one, Yes sets it
    // to true.
    const bool withdraw = humanData->IsResignationNotices();
    const std::string message = StringExt::FormatText(
        SystemTextExt::Text(withdraw ? SystemText::WithdrawResignationRequest : SystemText::ResignConfirm),
        {humanData->ResignationCompanyText().value_or("")});
    // The dialog can stay open longer than the person or the root exists, so the callback holds
    // neither alive and checks both when Yes is pressed.
    const std::weak_ptr<AnimalData> weak = humanData->weak_from_this();
    const engine::Ref<AbstractRoot> self(this);
    const auto yes = [weak, self, withdraw] {
        // Holding the locked pointer keeps the person alive until the callback ends; human is only
        // a plain pointer into it.
        const std::shared_ptr<AnimalData> held = weak.lock();
        HumanData* human = held ? held->GetHuman() : nullptr;
        AbstractRoot* root = self.Get();
        if (!human || !root) {
            return;
        }
        // Uses the value captured when the question was built, so the change and the closing
        // message match what the player was asked.
        human->SetIsResignationNotices(!withdraw);
        root->AddAlertPanel(AlertType::Normal,
                            SystemTextExt::Text(withdraw ? SystemText::ResignationRequestCancelled
                                          : SystemText::SubmittedResignationRequest),
                            callButton(SystemText::Close, playCancel), std::nullopt, true);
    };
    return AddAlertPanel(AlertType::Normal, message, {callButton(SystemText::No, playCancel), callButton(SystemText::Yes, yes)},
                         std::nullopt, true);
}

// ---- Putting the held item down ----

// ---- The arena outside its period ----

void AbstractRoot::outOfLimitPvP()
{
    // The callback is taken out of the member before it runs, so it is called once and may store a
    // new one without that being wiped afterwards. The member is set to null explicitly because a
    // move alone need not empty it.
    AbstractPanel::CloseDelegate close = std::move(outOfPvPclose);
    outOfPvPclose = nullptr;
    if (close) {
        close();
    }
}

// ---- The day's talk ----

std::string AbstractRoot::JoinBackLog(const std::vector<std::string>& messages)
{
    // Every message is followed by two line breaks, the last one included; an empty list gives an
    // empty string.
    std::string joined;
    for (const std::string& message : messages) {
        joined += message;
        joined += "\n\n";
    }
    return joined;
}

engine::GameObject* AbstractRoot::AddBackLogPanel(const std::string& title, const engine::Color& titleColor,
                                                  const std::string& info1, const std::string& info2)
{
    std::vector<std::string> messages;
    {
        // The texts are copied out and the backlog is disposed of before any panel is opened, so
        // the panels do not depend on it.
        BackLogData backLog;
        for (int32_t i = 0; i < backLog.Count(); ++i) {
            messages.push_back(backLog[i]);
        }
        backLog.Dispose();
    }
    // With nothing to tell, a plain alert replaces the report, and the title, colour and info
    // arguments go unused.
    if (messages.empty()) {
        return AddAlertPanel(AlertType::Normal, SystemTextExt::Text(SystemText::NoTopic),
                             AlertButton(SystemTextExt::Text(SystemText::OK), nullptr, std::nullopt, true,
                                                     AtlasImage::button_foot_green, false, true),
                             std::nullopt, true);
    }
    // The report takes a list of texts, but the whole backlog is passed as a single joined
    // element.
    return AddReportPanel(SystemTextExt::Text(SystemText::TopicTitle), title, titleColor, info1, info2, {JoinBackLog(messages)});
}

// ---- Login bonus and offline actions ----

void AbstractRoot::cleanLoginBonusData()
{
    // Clean acts on the shared object, so other holders of it see the cleaned data too; the reset
    // then drops only this root's share. With nothing held the call does nothing.
    if (loginBonusData) {
        loginBonusData->Clean();
    }
    loginBonusData.reset();
}

// Starts the chain: it drops the previous data, opens the login bonus panel and continues in
// loginBonusPanelClosed with the data that panel delivers. The flag is passed through and is true
// only when forceEndDelegate restarts the chain.
void AbstractRoot::OpenOfflineActionList(bool isForceEndOfflineAction)
{
    cleanLoginBonusData();
    // The callback may come after the root is gone, so it goes through a reference that is checked
    // instead of capturing this.
    const engine::Ref<AbstractRoot> self(this);
    AddLoginBonusPanel(isForceEndOfflineAction, [self](std::shared_ptr<LoginbonusData> data) {
        if (AbstractRoot* root = self.Get()) {
            root->loginBonusPanelClosed(std::move(data));
        }
    });
}

void AbstractRoot::loginBonusPanelClosed(std::shared_ptr<LoginbonusData> data)
{
    if (!data) {
        return;
    }
    // Kept on the root until cleanLoginBonusData releases it, because the panels opened below work
    // on after this method returns.
    loginBonusData = data;
    // Taking the pending charge out and clearing it in one step means it is tried at most once,
    // even if the chain runs again.
    if (const std::optional<ExpressCaravan> express = std::exchange(expressCaravan, std::nullopt)) {
        // Paid only for a caravan the server has ended: a failed final request leaves the gems.
        if (!data->IsErrorOffline() && data->OfflineGift() && TovikGem::SetUse(-express->price, 0, 0)) {
            // Reached only when SetUse succeeded, so a failed payment is neither reported nor
            // cancels the notice. For a price of 30 the gem call receives -30, while the report
            // receives 30.
            TovikKPI::SendExpressCaravan(express->rowId, express->minutes, express->price);
            NotificateData::CancelNoticeCaravan();
        }
    }
    const engine::Ref<AbstractRoot> self(this);
    // A warning or a finished action leads to the list, and closing that list releases the data.
    // Otherwise the action is still running and the remaining time is shown.
    if (data->IsWarningOffline() || data->IsFinishedOfflineAction()) {
        addOfflineActionListPanel([self] {
            if (AbstractRoot* root = self.Get()) {
                root->cleanLoginBonusData();
            }
        });
        return;
    }
    // The data stays held here; the callback passes it to forceEndDelegate, which may start the
    // chain again.
    addOfflineActionRemainTimePanel(data, [self](std::shared_ptr<LoginbonusData> ended) {
        if (AbstractRoot* root = self.Get()) {
            root->forceEndDelegate(std::move(ended));
        }
    });
}

// Only prepares the early end: the price is remembered here and charged later in
// loginBonusPanelClosed, once the new data confirms the end. True means the chain was restarted.
bool AbstractRoot::forceEndDelegate(std::shared_ptr<LoginbonusData> data)
{
    if (!data) {
        return false;
    }
    const int32_t price = data->NeedForceEndGem();
    // Without the gems the caravan goes on; nothing is reported or cancelled.
    if (price < 1 || TovikGem::GetGemCount() < price) {
        return false;
    }
    const std::optional<MasterLoginbonus> gift = data->OfflineGift();
    // Must be filled in before the list is opened: that call cleans the held login bonus data, and
    // the callback it starts consumes this record. Without a gift the row id is 0.
    expressCaravan = ExpressCaravan{price, gift ? gift->Id() : 0, data->LeftOfflineMinute()};
    OpenOfflineActionList(true);
    return true;
}

} // namespace kingdom
