// WorldData: the online account, its skip counter, the common request parameters and the boost dates.
#include "world/WorldData.h"

#include <algorithm>
#include <charconv>

#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "core/util/DateTime.h"
#include "server/account/AccountData.h"
#include "server/account/LoginRequest.h"
#include "server/http/HttpSystem.h"

namespace kingdom {

namespace {

// Both dates are file-level state behind the static boost methods. They hold none until
// InitBoostCom or UpdateBoostCom sets them, and resetAccount clears them together with the
// account.
std::optional<DateTime> boostLimitDate;
std::optional<DateTime> boostUpdateDate;

// A server date text; none for null, empty, the zero date or an unreadable text.
std::optional<DateTime> boostDate(const std::optional<std::string>& text)
{
    if (!text || text->empty() || *text == "0000-00-00 00:00:00") {
        return std::nullopt;
    }
    // The minimum date is passed as the fallback, so getting it back marks a text that could not
    // be read.
    const DateTime value = GameSystem::DateString2Time(*text, DateTime::MinValue());
    if (value == DateTime::MinValue()) {
        return std::nullopt;
    }
    return value;
}

// The queue is reached through the game-system object and is null while that object does not
// exist, so callers test it before reading the user number or key.
HttpSystem* requestQueue()
{
    GameSystem* system = GameSystem::Instance();
    return system ? system->HttpManager() : nullptr;
}

} // namespace

// Reads the file only while no account is in memory. A failed read leaves accountData null, so the
// next call tries the file again.
std::optional<RequestParams> WorldData::LoadLocalAccount()
{
    if (!accountData) {
        FileSystem* files = FileSystem::Current();
        if (!files) {
            return std::nullopt;
        }
        std::optional<AccountData> stored = files->ReadCryptoObj<AccountData>(FileNameAccount, true);
        if (!stored) {
            return std::nullopt;
        }
        accountData = std::make_shared<AccountData>(std::move(*stored));
    }
    return accountData->MakeParam();
}

// Builds a temporary account just to get its parameters; accountData and the stored file stay as
// they are.
RequestParams WorldData::LoadGuestAccount()
{
    return AccountData(std::string(LoginRequest::AnonymousName), LoginRequest::AnonymousPass(), -1, std::nullopt,
                       nullptr)
        .MakeParam();
}

bool WorldData::SaveAccount(const std::string& name, const std::string& pass, int32_t left,
                            const std::optional<std::string>& nickname, bool isStaff,
                            const std::optional<std::string>& begSkip)
{
    // The current record, or null, goes into the constructor, so the new one has to be built
    // before accountData is replaced.
    auto account = std::make_shared<AccountData>(name, pass, left, begSkip, accountData.get());
    account->SetNickname(nickname.value_or(""));
    account->SetIsStaff(isStaff);
    // The new account counts in memory before it is written: on a false result the session already
    // uses it although it was not stored.
    accountData = account;
    FileSystem* files = FileSystem::Current();
    return files && files->WriteCryptoObj(FileNameAccount, *account);
}

void WorldData::ChangeAccount(const std::string& name, const std::string& pass)
{
    if (!accountData) {
        return;
    }
    // Changes the shared record in place, so whoever holds the same pointer sees the new name and
    // password at once.
    accountData->ChangeAccount(name, pass);
    if (FileSystem* files = FileSystem::Current()) {
        files->WriteCryptoObj(FileNameAccount, *accountData);
    }
}

// Changes the record in memory without writing the file; does nothing without an account.
void WorldData::UpdateSkipEnviron(const std::optional<std::string>& begTime, int32_t leftCount)
{
    if (accountData) {
        accountData->UpdateSkipEnviron(begTime, leftCount);
    }
}

RequestParams WorldData::MakeSkipParam()
{
    RequestParams params;
    HttpSystem* queue = requestQueue();
    // Both keys are entered even without a queue, then with none as their value.
    params["user_id"] = queue ? queue->UserNumberOnServer() : std::nullopt;
    params["crypt_key"] = queue ? queue->CryptKeyOnServer() : std::nullopt;
    if (accountData) {
        accountData->MakeParamHttp(params);
    }
    return params;
}

std::optional<std::string> WorldData::MyAccountName()
{
    if (!accountData) {
        return std::nullopt;
    }
    return accountData->UserName();
}

uint32_t WorldData::MyAccountNumber()
{
    HttpSystem* queue = requestQueue();
    if (!queue || !queue->UserNumberOnServer()) {
        return 0;
    }
    const std::string& text = *queue->UserNumberOnServer();
    uint32_t number = 0;
    // The whole text has to be a number that fits 32 bits: "12a", "-1", an empty text and
    // "4294967296" all give 0, the same answer as having no number.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        return 0;
    }
    return number;
}

int32_t WorldData::GetLeftSkipCount()
{
    return accountData ? accountData->GetLeftSkipCount() : 0;
}

int32_t WorldData::GetLeftSkipSec()
{
    return accountData ? accountData->GetLeftSkipSec() : 0;
}

// A text that gives no date also clears an earlier one, and LeftBoost then returns 0.
void WorldData::InitBoostCom(const std::optional<std::string>& text)
{
    boostLimitDate = boostDate(text);
}

void WorldData::UpdateBoostCom(const std::optional<std::string>& text)
{
    boostUpdateDate = boostDate(text);
}

std::optional<DateTime> WorldData::BoostLimitDate()
{
    return boostLimitDate;
}

std::optional<DateTime> WorldData::BoostUpdateDate()
{
    return boostUpdateDate;
}

float WorldData::LeftBoost()
{
    const GameSystem* system = GameSystem::Instance();
    if (!boostLimitDate || !system) {
        return 0.0f;
    }
    // Negative once the limit date has passed, which the next test turns into 0.
    const double left = (*boostLimitDate - system->GetNowDateTime()).TotalSeconds();
    if (left <= 0.0) {
        return 0.0f;
    }
    // The share of limitBoost still left, capped at 1: half of limitBoost gives 0.5, twice
    // limitBoost gives 1.
    return static_cast<float>(std::min(left, static_cast<double>(limitBoost))) / static_cast<float>(limitBoost);
}

// Clears memory only. The stored file remains, so a later LoadLocalAccount can bring the account
// back.
void WorldData::resetAccount()
{
    accountData.reset();
    boostLimitDate.reset();
    boostUpdateDate.reset();
}

} // namespace kingdom
