// AccountData: the player's online account (name and password, stored as "ws_account") and its time-skip counter.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/DateTime.h"
#include "platform/codec/ObjectSerializer.h"
#include "server/http/RequestParams.h"

namespace kingdom {

class SaveSkipRequest;

// The skip counter: the skips left recover by one per full 30 minutes since the begin time up to
// 24; items can raise them up to 48. Every change is reported to the server with a "skip.php"
// request. Only the name and the password are stored; the rest lives for the run.
class AccountData {
public:
    static constexpr std::string_view NameKey = "user_name";
    static constexpr std::string_view PassKey = "user_pass";
    static constexpr std::string_view IdKey = "user_id";
    static constexpr std::string_view CryptKey = "crypt_key";
    static constexpr std::string_view SerialTypeName = "AccountData";

    static constexpr int32_t LimitSkipCount = 48;
    static constexpr int32_t SkipCountFull = 24;
    static constexpr int32_t RicoverIntervalMin = 30;
    static constexpr int32_t RicoverIntervalSec = 1800;

    // Skips left and begin time from the arguments (begSkip as "yyyy-MM-dd HH:mm:ss"); without a
    // begin text the old account's begin time and the larger of the two counts; without an old
    // account the server-corrected now.
    AccountData(std::string name, std::string pass, int32_t left, const std::optional<std::string>& begSkip,
                const AccountData* old);

    const std::string& UserName() const { return user_name; }
    void SetUserName(std::string value) { user_name = std::move(value); }
    const std::string& UserPass() const { return user_pass; }
    void SetUserPass(std::string value) { user_pass = std::move(value); }
    const std::string& Nickname() const { return eventNickname; }
    void SetNickname(std::string value) { eventNickname = std::move(value); }
    bool IsStaff() const { return isStaff; }
    void SetIsStaff(bool value) { isStaff = value; }
    uint32_t UserNumber() const { return user_number; }
    const std::string& OneTimePass() const { return oneTimePass; }
    const std::string& LobiName() const { return lobi_name; }
    const std::string& LobiEid() const { return lobi_eid; }
    const std::string& LobiIv() const { return lobi_iv; }
    const std::string& LobiCipher() const { return lobi_cipher; }

    // {"user_id": number, "crypt_key": login key} when both are known, else
    // {"user_name": name, "user_pass": password}.
    RequestParams MakeParam() const;
    // After a rename.
    void ChangeAccount(std::string name, std::string pass);
    // Keeps the user number and the login key for the run (they are never stored).
    bool UpdateCrypt(uint32_t uid, std::string cryptCode);

    // ---- Skip counter ----

    // Spends skips while some are left; true when it did.
    bool DecSkipCount(int32_t dec);
    // Adds skips (up to 48) while the count is known and below 24; true when it did.
    bool AddSkipCount(int32_t add);
    // The server's count and begin time, ignored while a skip report is unfinished.
    void UpdateSkipEnviron(const std::optional<std::string>& begTime, int32_t leftCount);
    // Seconds until the next recovery (0 when none is pending, without a login or a queue).
    int32_t GetLeftSkipSec();
    // The count after the recovery up to now.
    int32_t GetLeftSkipCount();
    // Adds "skip_date" and "skip_count" once after every change.
    void MakeParamHttp(RequestParams& parameters);
    // No skip report is unfinished.
    bool isFinishCommunicationSkipCount() const;

    // Run-time state, for tests and the screens.
    int32_t CurLeftSkip() const { return curLeftSkip; }
    const DateTime& SkipBegTime() const { return skipBegTime; }
    bool IsChangeSkip() const { return changeSkip; }
    const std::vector<std::shared_ptr<SaveSkipRequest>>& ReqSaveSkips() const { return reqSaveSkips; }

private:
    friend struct engine::SerialTraits<AccountData>;
    // A read "ws_account": the stored pair, every run-time field at its default.
    AccountData() = default;

    void saveSkipCount(bool changeTime);
    int32_t updateLeftSkipCount();

    std::string user_name;
    uint32_t user_number = 0;
    std::string user_pass;
    std::string oneTimePass;
    std::string lobi_name;
    std::string lobi_eid;
    std::string lobi_iv;
    std::string lobi_cipher;
    std::string eventNickname;
    bool isStaff = false;
    bool changeSkip = false;
    DateTime skipBegTime;
    int32_t curLeftSkip = 0;
    std::vector<std::shared_ptr<SaveSkipRequest>> reqSaveSkips;
};

} // namespace kingdom

namespace engine {

// "ws_account" holds an object of type "AccountData" with the text members user_name and user_pass.
template <>
struct SerialTraits<kingdom::AccountData> {
    static SerialValue To(const kingdom::AccountData& account);
    static std::optional<kingdom::AccountData> From(const SerialValue& value);
};

} // namespace engine
