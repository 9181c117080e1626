// PremiumData: the end date taken from answers, the remaining time and the ticket reports.
#include "server/features/PremiumData.h"

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "platform/codec/Json.h"
#include "server/features/PremiumRequest.h"

namespace kingdom {

namespace {
// Keeps a single end date for the whole program and measures it against the server-corrected
// clock. UpdatePremium moves the end and drops the kept report. Buy makes a report, and one that
// finally fails comes back through KeepFailedTicket to wait for RetryPendingTicket. All of this is
// static state, so it lasts until ResetClassState clears it.
DateTime PremiumNow() { return GameSystem::CorrectedNow(); }
} // namespace

bool PremiumData::UpdatePremium(const nlohmann::ordered_json& json)
{
    std::optional<std::string> text = engine::Json::GetString(json, "premium");
    if (!text || text->empty()) {
        return false;
    }
    endPremium = GameSystem::DateString2Time(*text, PremiumNow());
    request.reset();
    return true;
}

std::string PremiumData::LimitDateText()
{
    const std::string date = GameSystem::Date2String(endPremium);
    const GameSystem* system = GameSystem::Instance();
    const std::string shown = system ? system->ChangeFormatDateStringJST2EST(date, false) : date;
    return StringExt::FormatText(SystemTextExt::GetText(SystemText::RealDateFormat).value_or(""), {shown});
}

bool PremiumData::IsPremium()
{
    return PremiumNow() < endPremium;
}

TimeSpan PremiumData::RemainTimeSpan()
{
    // One reading of the clock serves both the test and the subtraction, so the span cannot come
    // out negative.
    const DateTime now = PremiumNow();
    if (endPremium.Year() > 2014 && now < endPremium) {
        return endPremium - now;
    }
    return TimeSpan::Zero();
}

void PremiumData::Buy(uint32_t what, int32_t count)
{
    if (count < 1) {
        return;
    }
    request = HttpRequest::Make<PremiumRequest>(what, count, BuyRetryCount);
}

void PremiumData::RetryPendingTicket()
{
    if (!pendingTicket) {
        return;
    }
    const Ticket ticket = *pendingTicket;
    // Cleared before Buy, so that a ticket kept by a new failure is not wiped by this reset.
    pendingTicket.reset();
    Buy(ticket.what, ticket.count);
}

void PremiumData::ResetClassState()
{
    endPremium = DateTime::MinValue();
    request.reset();
    pendingTicket.reset();
}

} // namespace kingdom
