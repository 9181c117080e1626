// AccountData: construction, login parameters, the skip counter's rules and the stored form.
#include "server/account/AccountData.h"

#include <algorithm>

#include "core/system/GameSystem.h"
#include "server/account/SaveSkipRequest.h"
#include "server/http/HttpRequest.h"
#include "server/http/HttpSystem.h"

namespace kingdom {

namespace {

// Keeps a skip count that recovers without a timer: the time since skipBegTime is turned into
// skips when the count or the remaining seconds are asked for. Spending, adding and recovery all
// end in saveSkipCount, which marks the change and creates a report. MakeParamHttp writes the date
// and count into request parameters and clears the mark. Server values enter through
// UpdateSkipEnviron, which gives way while a report is unfinished. Begin times and comparisons
// share this corrected clock.
DateTime Now() { return GameSystem::CorrectedNow(); }

} // namespace

AccountData::AccountData(std::string name, std::string pass, int32_t left, const std::optional<std::string>& begSkip,
                         const AccountData* old)
    : user_name(std::move(name)), user_pass(std::move(pass)), curLeftSkip(left)
{
    if (begSkip && !begSkip->empty()) {
        skipBegTime = GameSystem::DateString2Time(*begSkip, Now());
    } else if (old) {
        // With 5 passed in and 9 in the old account, 9 is kept, and the time already waited still
        // counts towards recovery.
        curLeftSkip = std::max(left, old->curLeftSkip);
        skipBegTime = old->skipBegTime;
    } else {
        skipBegTime = Now();
    }
}

RequestParams AccountData::MakeParam() const
{
    RequestParams params;
    // Both parts are needed; the early return keeps the name and password out of the request once
    // they are known.
    if (user_number != 0 && !oneTimePass.empty()) {
        params[std::string(IdKey)] = std::to_string(user_number);
        params[std::string(CryptKey)] = oneTimePass;
        return params;
    }
    params[std::string(NameKey)] = user_name;
    params[std::string(PassKey)] = user_pass;
    return params;
}

void AccountData::ChangeAccount(std::string name, std::string pass)
{
    user_name = std::move(name);
    user_pass = std::move(pass);
}

bool AccountData::UpdateCrypt(uint32_t uid, std::string cryptCode)
{
    user_number = uid;
    oneTimePass = std::move(cryptCode);
    return true;
}

bool AccountData::DecSkipCount(int32_t dec)
{
    if (curLeftSkip <= 0) {
        return false;
    }
    // Subtracted in 64 bits so that an extreme dec cannot overflow; spending 5 of 3 leaves 0.
    curLeftSkip = std::max(0, static_cast<int32_t>(std::clamp<int64_t>(int64_t{curLeftSkip} - dec, INT32_MIN, INT32_MAX)));
    saveSkipCount(true);
    return true;
}

bool AccountData::AddSkipCount(int32_t add)
{
    if (add == 0 || curLeftSkip < 0 || curLeftSkip >= SkipCountFull) {
        return false;
    }
    // The start must be below 24, but the sum may pass it: 20 plus 40 is cut to 48. A negative add
    // cannot go below 0.
    curLeftSkip = static_cast<int32_t>(std::clamp<int64_t>(int64_t{add} + curLeftSkip, 0, LimitSkipCount));
    saveSkipCount(true);
    return true;
}

void AccountData::UpdateSkipEnviron(const std::optional<std::string>& begTime, int32_t leftCount)
{
    if (leftCount == 0 && curLeftSkip == 0) {
        // Makes the server's 0 differ from the local one, so that its begin time is taken.
        curLeftSkip = -1;
    }
    if (leftCount != curLeftSkip && isFinishCommunicationSkipCount()) {
        curLeftSkip = leftCount;
        const DateTime now = Now();
        skipBegTime = begTime ? GameSystem::DateString2Time(*begTime, now) : now;
        // The values just taken are the server's own, so there is nothing to report back.
        changeSkip = false;
    }
}

int32_t AccountData::GetLeftSkipSec()
{
    GameSystem* system = GameSystem::Instance();
    HttpSystem* queue = system ? system->HttpManager() : nullptr;
    if (!queue || !queue->UserNumberOnServer() || queue->UserNumberOnServer()->empty() ||
        curLeftSkip > SkipCountFull - 1) {
        return 0;
    }
    // Asking for the seconds can also raise the count and create a report, since the recovery is
    // applied on the way.
    return updateLeftSkipCount();
}

int32_t AccountData::GetLeftSkipCount()
{
    updateLeftSkipCount();
    return curLeftSkip;
}

void AccountData::MakeParamHttp(RequestParams& parameters)
{
    if (!changeSkip) {
        return;
    }
    changeSkip = false;
    parameters["skip_date"] = GameSystem::Date2String(skipBegTime);
    parameters["skip_count"] = std::to_string(curLeftSkip);
}

bool AccountData::isFinishCommunicationSkipCount() const
{
    // An empty list counts as finished, and so do null entries.
    return std::all_of(reqSaveSkips.begin(), reqSaveSkips.end(),
                       [](const std::shared_ptr<SaveSkipRequest>& r) { return !r || r->IsFinished(); });
}

void AccountData::saveSkipCount(bool changeTime)
{
    // Restarts the recovery interval. updateLeftSkipCount passes false because it has already set
    // a begin time that preserves a partly elapsed interval.
    if (changeTime) {
        skipBegTime = Now();
    }
    std::erase_if(reqSaveSkips, [](const std::shared_ptr<SaveSkipRequest>& r) { return !r || r->IsFinished(); });
    changeSkip = true;
    // Built on the common parameters, the report carries the new count and clears the mark again.
    reqSaveSkips.push_back(HttpRequest::Make<SaveSkipRequest>(nullptr, nullptr));
}

int32_t AccountData::updateLeftSkipCount()
{
    if (curLeftSkip < 0 || curLeftSkip > SkipCountFull - 1) {
        return 0;
    }
    const DateTime now = Now();
    const double minutes = (now - skipBegTime).TotalMinutes();
    const double intervals = minutes / RicoverIntervalMin;
    // Capped before the cast, because converting a double outside the integer's range is
    // undefined.
    const int64_t n = intervals >= static_cast<double>(INT32_MAX) ? INT32_MAX : static_cast<int64_t>(intervals);
    if (n < 1) {
        // After 12.5 minutes this gives 17.5 * 60 = 1050 seconds.
        return static_cast<int32_t>((RicoverIntervalMin - minutes) * 60);
    }
    int32_t result = 0;
    changeSkip = true;
    const int64_t count = int64_t{curLeftSkip} + n;
    // Recovery stops at 24: 20 left and 5 intervals make 25, which is stored as 24 with no wait
    // remaining.
    if (count > SkipCountFull - 1) {
        curLeftSkip = SkipCountFull;
        skipBegTime = now;
        result = 0;
    } else {
        curLeftSkip = static_cast<int32_t>(count);
        // The remainder carries over. With 3 left and 75 minutes gone, the count becomes 5, 4500 %
        // 1800 leaves 900 seconds, the begin time moves to 15 minutes ago and 900 seconds remain.
        const int64_t seconds = static_cast<int64_t>(minutes * 60) % RicoverIntervalSec;
        skipBegTime = now - TimeSpan(0, 0, 0, seconds);
        result = static_cast<int32_t>(RicoverIntervalSec - seconds);
    }
    saveSkipCount(false);
    return result;
}

} // namespace kingdom

namespace engine {

// The login key, user number and skip state are left out, so a loaded account starts with their
// defaults.
SerialValue SerialTraits<kingdom::AccountData>::To(const kingdom::AccountData& account)
{
    SerialObject object;
    object.type = std::string(kingdom::AccountData::SerialTypeName);
    object.members.insert_or_assign("user_name", SerialValue(account.user_name));
    object.members.insert_or_assign("user_pass", SerialValue(account.user_pass));
    return SerialValue(std::move(object));
}

std::optional<kingdom::AccountData> SerialTraits<kingdom::AccountData>::From(const SerialValue& value)
{
    const auto* object = value.Get<std::shared_ptr<SerialObject>>();
    if (!object || !*object || (*object)->type != kingdom::AccountData::SerialTypeName) {
        return std::nullopt;
    }
    SerialInfo info(**object);
    kingdom::AccountData account;
    account.user_name = info.GetString("user_name");
    account.user_pass = info.GetString("user_pass");
    // Checked once after both reads; a failure discards the whole account rather than returning
    // half of it.
    if (info.Failed()) {
        return std::nullopt;
    }
    return account;
}

} // namespace engine
