// LoginbonusData: the check and claim requests, their answers and the card's rows.
#include "server/features/LoginbonusData.h"

#include <algorithm>

#include "core/system/GameSystem.h"
#include "core/util/IntegerText.h"
#include "master/Master.h"
#include "platform/codec/Json.h"
#include "server/features/OfflineData.h"
#include "server/features/PremiumData.h"

namespace kingdom {

namespace {

// Runs the login-bonus screen's talk with "gift.php" and picks the card's rows from the master
// table. A request goes out through webRequest, its answer comes back to checkAnswer or
// offlineAnswer, and both file the row in the response map under the mode that asked. A check
// whose row has the right type sends its claim by itself. An entry leaves the request map on
// success and stays after a failure, which is what the error and warning queries read. Row dates
// are compared as text against one timestamp taken when a list starts.
DateTime loginbonusNow() { return GameSystem::CorrectedNow(); }

// The bonus row of an answer; none for an empty answer or one the row reader refuses.
std::optional<MasterLoginbonus> answerRow(const HttpRequest* answered)
{
    // The row reader is reached only with a non-empty object, so a caller that gets a row back may
    // dereference Response() without testing it again.
    const HttpRequest::JsonValue* answer = answered ? answered->Response() : nullptr;
    if (!answer || !answer->is_object() || answer->empty()) {
        return std::nullopt;
    }
    return MasterLoginbonus::FromJson(*answer);
}

} // namespace

// The shared cell holds this object's address and handlers keep only a weak reference to it. The
// address stays right because the class cannot be copied.
LoginbonusData::LoginbonusData() : self(std::make_shared<LoginbonusData*>(this)) {}

LoginbonusData::~LoginbonusData()
{
    *self = nullptr;
}

void LoginbonusData::webRequest(GiftMode mode)
{
    // One request per mode at a time: a second call is dropped while the first runs. A finished
    // entry, such as a failed check, does not block and is replaced below, so a retry works.
    if (const auto held = request.find(mode); held != request.end() && held->second && !held->second->IsFinished()) {
        return;
    }
    std::weak_ptr<LoginbonusData*> weak = self;
    // Wraps a handler so that it runs only if the object still exists; otherwise the answer is
    // dropped without touching any member.
    auto on = [weak](auto handler) {
        return [weak, handler](HttpRequest* answered) {
            if (const auto owner = weak.lock(); owner && *owner) {
                handler(**owner, answered);
            }
        };
    };
    HttpRequest::SuccessDelegate success;
    HttpRequest::ErrorDelegate error;
    switch (mode) {
    case GiftMode::MonthlyCheck:
    case GiftMode::ShortCheck:
        success = on([mode](LoginbonusData& data, HttpRequest* answered) { data.checkAnswer(mode, answered); });
        break;
    case GiftMode::MonthlyGet:
    case GiftMode::ShortGet:
        // A claim's answer is not read. The row to show is still stored under the check's mode, so
        // only the claim's entry has to go.
        success = on([mode](LoginbonusData& data, HttpRequest*) { data.request.erase(mode); });
        break;
    case GiftMode::OfflineCheck:
    case GiftMode::OfflineFinal:
        // The time is unknown until the answer comes, so the old value must not survive: until
        // then the caravan counts as finished and the gem price is 0.
        leftOfflineMinute = 0;
        success = on([mode](LoginbonusData& data, HttpRequest* answered) { data.offlineAnswer(mode, answered); });
        error = on([](LoginbonusData& data, HttpRequest*) { data.offlineError(); });
        break;
    default:
        // The remaining modes are not sent from here, and both maps stay as they were.
        return;
    }
    // Drops the previous answer of this mode, so that an empty or failed answer leaves no row
    // instead of the old one.
    response.erase(mode);
    request[mode] = HttpRequest::Make<BonusRequest>(mode, std::move(success), std::move(error));
}

void LoginbonusData::checkAnswer(GiftMode mode, HttpRequest* answered)
{
    if (std::optional<MasterLoginbonus> row = answerRow(answered)) {
        // The type is read before the row is moved into the map, because the tests below still
        // need it.
        const MasterLoginbonus::TypeLogin type = row->Type();
        response.insert_or_assign(mode, std::move(*row));
        // The monthly check is claimed for a monthly or a premium row, the short check for a short
        // row only. A row of another type is stored but not claimed.
        if (mode == GiftMode::MonthlyCheck && (type == MasterLoginbonus::TypeLogin::Monthly || type == MasterLoginbonus::TypeLogin::Premium)) {
            webRequest(GiftMode::MonthlyGet);
        } else if (mode == GiftMode::ShortCheck && type == MasterLoginbonus::TypeLogin::Short) {
            webRequest(GiftMode::ShortGet);
        }
    }
    // The check's entry goes even when the answer held no row. The claim sent above has its own
    // key and is not affected.
    request.erase(mode);
}

void LoginbonusData::offlineAnswer(GiftMode mode, HttpRequest* answered)
{
    // Starts from "checked, nothing running"; the caravan is entered again below only if the
    // answer names one. An empty answer therefore ends the caravan's state.
    OfflineData::UpdateOfflineChecked(0, {});
    if (std::optional<MasterLoginbonus> row = answerRow(answered)) {
        const bool offline = row->Type() == MasterLoginbonus::TypeLogin::Offline;
        response.insert_or_assign(mode, std::move(*row));
        const HttpRequest::JsonValue& answer = *answered->Response();
        const std::optional<std::string> date = engine::Json::GetString(answer, "ContinueOfflineDate");
        if (offline && date) {
            const std::optional<uint64_t> id = IntegerText::Unsigned(engine::Json::GetString(answer, "ContinueOfflineId"), 4);
            if (id && *id != 0) {
                OfflineData::UpdateOfflineChecked(static_cast<uint32_t>(*id), *date);
            }
            const DateTime now = loginbonusNow();
            const DateTime finish = GameSystem::DateString2Time(*date, now);
            // Whole minutes, rounded down: 179 seconds left give 2. A finish that has passed
            // leaves the 0 set by webRequest.
            if (now < finish) {
                leftOfflineMinute = static_cast<int32_t>((finish - now).Ticks() / TimeSpan::TicksPerMinute);
            }
            // A caravan the server still reports as running must not look finished, since below 1
            // means finished: 59 seconds give 0 and are raised to 1.
            leftOfflineMinute = std::max(leftOfflineMinute, 1);
        }
    }
    request.erase(mode);
}

void LoginbonusData::offlineError()
{
    // The entry is not erased, so IsErrorOffline can still find the failed request.
    OfflineData::UpdateOfflineChecked(0, {});
}

std::optional<MasterLoginbonus> LoginbonusData::storedRow(GiftMode mode) const
{
    const auto found = response.find(mode);
    return found != response.end() ? std::optional<MasterLoginbonus>(found->second) : std::nullopt;
}

std::optional<MasterLoginbonus> LoginbonusData::OfflineGift() const
{
    std::optional<MasterLoginbonus> row = storedRow(GiftMode::OfflineFinal);
    return row ? row : storedRow(GiftMode::OfflineCheck);
}

const BonusRequest* LoginbonusData::pick(GiftMode check, GiftMode followUp) const
{
    // The check comes first. Once it succeeds its entry is gone, and the claim's state is reported
    // instead.
    for (const GiftMode mode : {check, followUp}) {
        if (const auto found = request.find(mode); found != request.end() && found->second) {
            return found->second.get();
        }
    }
    return nullptr;
}

bool LoginbonusData::isError(GiftMode check, GiftMode followUp) const
{
    const BonusRequest* held = pick(check, followUp);
    return held && held->IsError();
}

bool LoginbonusData::isWarning(GiftMode check, GiftMode followUp) const
{
    const BonusRequest* held = pick(check, followUp);
    return held && held->WarningComment() && !held->WarningComment()->empty();
}

LoginbonusData::Rows LoginbonusData::ListMonthly()
{
    curMonth = loginbonusNow().Month();
    return pickupList(MasterLoginbonus::TypeLogin::Monthly);
}

bool LoginbonusData::testDay(const MasterLoginbonus& row, MasterLoginbonus::TypeLogin type)
{
    // The period includes its start and excludes its end. Text comparison gives the order in time
    // because the dates run from year to second with fixed widths.
    if (row.Type() != type || !(row.BegDate() <= strToday && strToday < row.EndDate())) {
        return false;
    }
    // Day 0 marks the header: it sets title and period outright and is not listed. Day rows read
    // after it can only widen that period.
    if (row.Day() == 0) {
        title = row.Message();
        begDate = row.BegDate();
        endDate = row.EndDate();
        return false;
    }
    begDate = begDate.empty() ? row.BegDate() : std::min(begDate, row.BegDate());
    endDate = endDate.empty() ? row.EndDate() : std::max(endDate, row.EndDate());
    return true;
}

LoginbonusData::Rows LoginbonusData::pickupList(MasterLoginbonus::TypeLogin type)
{
    title.reset();
    // The time is taken once, so that the whole list is judged by the same moment.
    strToday = GameSystem::Date2String(loginbonusNow());
    const auto collect = [this](MasterLoginbonus::TypeLogin kind) {
        Rows rows;
        for (const auto& row : Master::Loginbonus()) {
            if (row && testDay(*row, kind)) {
                rows.push_back(row);
            }
        }
        return rows;
    };
    Rows rows;
    if (type == MasterLoginbonus::TypeLogin::Monthly && PremiumData::IsPremium()) {
        rows = collect(MasterLoginbonus::TypeLogin::Premium);
    }
    // Reached by non-members, by the other cards, and by members whose premium card has no day row
    // now. The two cards are not mixed.
    if (rows.empty()) {
        rows = collect(type);
    }
    // Stable, so rows of the same day keep their order in the master table.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Day() < b->Day(); });
    return rows;
}

std::optional<std::string> LoginbonusData::GetOfflineTimeText() const
{
    if (leftOfflineMinute < 1) {
        return std::nullopt;
    }
    return OfflineData::MakeLeftTime(leftOfflineMinute);
}

void LoginbonusData::Clean()
{
    strToday.clear();
    curMonth = 0;
    begDate.clear();
    endDate.clear();
    title.reset();
    request.clear();
    response.clear();
}

} // namespace kingdom
