// LoginbonusData: one run of the login-bonus screen: the checks and claims of "gift.php", their answers, the card's rows, title and period, and the caravan's remaining time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "master/MasterLoginbonus.h"
#include "server/features/BonusRequest.h"

namespace kingdom {

// The answers arrive through the request queue; an answer that comes after the object is gone is
// dropped. Main thread only.
class LoginbonusData {
public:
    using GiftMode = BonusRequest::GiftMode;
    using Rows = std::vector<std::shared_ptr<const MasterLoginbonus>>;

    LoginbonusData();
    ~LoginbonusData();
    LoginbonusData(const LoginbonusData&) = delete;
    LoginbonusData& operator=(const LoginbonusData&) = delete;

    void MonthlyCheckRequest() { webRequest(GiftMode::MonthlyCheck); }
    void ShortCheckRequest() { webRequest(GiftMode::ShortCheck); }
    void OfflineCheckRequest() { webRequest(GiftMode::OfflineCheck); }
    // Collects a caravan finished early with gems.
    void OfflineFinalRequest() { webRequest(GiftMode::OfflineFinal); }

    // The row of the check answer of that kind; none without one.
    std::optional<MasterLoginbonus> MonthlyGift() const { return storedRow(GiftMode::MonthlyCheck); }
    std::optional<MasterLoginbonus> ShortGift() const { return storedRow(GiftMode::ShortCheck); }
    // The OfflineFinal answer's row, else the OfflineCheck answer's.
    std::optional<MasterLoginbonus> OfflineGift() const;

    bool IsErrorMonthly() const { return isError(GiftMode::MonthlyCheck, GiftMode::MonthlyGet); }
    bool IsErrorShort() const { return isError(GiftMode::ShortCheck, GiftMode::ShortGet); }
    bool IsErrorOffline() const { return isError(GiftMode::OfflineCheck, GiftMode::OfflineFinal); }
    bool IsWarningMonthly() const { return isWarning(GiftMode::MonthlyCheck, GiftMode::MonthlyGet); }
    bool IsWarningShort() const { return isWarning(GiftMode::ShortCheck, GiftMode::ShortGet); }
    bool IsWarningOffline() const { return isWarning(GiftMode::OfflineCheck, GiftMode::OfflineFinal); }

    // The card's rows of the kind valid now, by day; the header row sets the title and period.
    // Premium members get the premium card, or the monthly one when it has no row today.
    Rows ListMonthly();
    Rows ListShort() { return pickupList(MasterLoginbonus::TypeLogin::Short); }
    Rows ListOffline() { return pickupList(MasterLoginbonus::TypeLogin::Offline); }

    int32_t CurrentMonth() const { return curMonth; }
    const std::string& BegDate() const { return begDate; }
    const std::string& EndDate() const { return endDate; }
    const std::optional<std::string>& Title() const { return title; }
    const std::string& StrToday() const { return strToday; }

    int32_t LeftOfflineMinute() const { return leftOfflineMinute; }
    bool IsFinishedOfflineAction() const { return leftOfflineMinute < 1; }
    // Gems to finish the caravan at once: one per started hour.
    int32_t NeedForceEndGem() const { return leftOfflineMinute / 60 + (leftOfflineMinute % 60 != 0 ? 1 : 0); }
    // None below a minute, else the remaining time as text.
    std::optional<std::string> GetOfflineTimeText() const;

    // The requests sent and not yet answered with success, by mode.
    const tsl::ordered_map<GiftMode, std::shared_ptr<BonusRequest>>& Requests() const { return request; }
    // Forgets everything but the caravan's remaining time.
    void Clean();

private:
    void webRequest(GiftMode mode);
    void checkAnswer(GiftMode mode, HttpRequest* answered);
    void offlineAnswer(GiftMode mode, HttpRequest* answered);
    void offlineError();
    std::optional<MasterLoginbonus> storedRow(GiftMode mode) const;
    const BonusRequest* pick(GiftMode check, GiftMode followUp) const;
    bool isError(GiftMode check, GiftMode followUp) const;
    bool isWarning(GiftMode check, GiftMode followUp) const;
    Rows pickupList(MasterLoginbonus::TypeLogin type);
    // Whether the row is listed; a header row of the type valid now sets the title and period.
    bool testDay(const MasterLoginbonus& row, MasterLoginbonus::TypeLogin type);

    std::string strToday;
    int32_t curMonth = 0;
    std::string begDate;
    std::string endDate;
    std::optional<std::string> title;
    tsl::ordered_map<GiftMode, std::shared_ptr<BonusRequest>> request;
    tsl::ordered_map<GiftMode, MasterLoginbonus> response;
    int32_t leftOfflineMinute = 0;
    // Reset when the object goes, so that late answers find nobody.
    std::shared_ptr<LoginbonusData*> self;
};

} // namespace kingdom
