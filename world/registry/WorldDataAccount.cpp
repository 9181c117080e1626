// WorldData: the online account, its skip counter, the gift-check dates, the common request parameters and the boost dates and grants.
#include "world/registry/WorldData.h"

#include <algorithm>
#include <charconv>

#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "core/util/DateTime.h"
#include "core/util/Utf16.h"
#include "field/AreaController.h"
#include "platform/engine/Debug.h"
#include "server/account/AccountData.h"
#include "server/account/LoginRequest.h"
#include "server/features/BonusRequest.h"
#include "server/features/OfflineData.h"
#include "server/http/HttpSystem.h"
#include "server/world/BoostRequest.h"

namespace kingdom {

namespace {

std::optional<DateTime> boostLimitDate;
std::optional<DateTime> boostUpdateDate;
std::shared_ptr<BoostRequest> reqBoost;

// A server date text; none for null, empty, the zero date or an unreadable text.
std::optional<DateTime> boostDate(const std::optional<std::string>& text)
{
    if (!text || text->empty() || *text == "0000-00-00 00:00:00") {
        return std::nullopt;
    }
    const DateTime value = GameSystem::DateString2Time(*text, DateTime::MinValue());
    if (value == DateTime::MinValue()) {
        return std::nullopt;
    }
    return value;
}

HttpSystem* requestQueue()
{
    GameSystem* system = GameSystem::Instance();
    return system ? system->HttpManager() : nullptr;
}

// A text field of the current account; none without one.
std::optional<std::string> accountText(const std::shared_ptr<AccountData>& account,
                                       const std::string& (AccountData::*field)() const)
{
    if (!account) {
        return std::nullopt;
    }
    return ((*account).*field)();
}

} // namespace

std::optional<WorldData::GiftCheckDates> WorldData::cacheDateGiftCheck;

std::optional<RequestParams> WorldData::LoadLocalAccount()
{
    ResetDateGiftCheck();
    if (!accountData) {
        FileSystem* files = FileSystem::Current();
        if (!files) {
            return std::nullopt;
        }
        std::optional<AccountData> stored = files->ReadCryptoObj<AccountData>(FileNameAccount, true);
        if (!stored) {
            if (files->IsFileExists(FileNameAccount)) {
                engine::Debug::LogError("account: the account file " + std::string(FileNameAccount) +
                                        " is damaged and cannot be read");
            }
            return std::nullopt;
        }
        accountData = std::make_shared<AccountData>(std::move(*stored));
    }
    return accountData->MakeParam();
}

RequestParams WorldData::LoadGuestAccount()
{
    ResetDateGiftCheck();
    return AccountData(std::string(LoginRequest::AnonymousName), LoginRequest::AnonymousPass(), -1, std::nullopt,
                       nullptr)
        .MakeParam();
}

bool WorldData::SaveAccount(const std::string& name, const std::string& pass, int32_t left,
                            const std::optional<std::string>& nickname, bool isStaff,
                            const std::optional<std::string>& begSkip)
{
    ResetDateGiftCheck();
    auto account = std::make_shared<AccountData>(name, pass, left, begSkip, accountData.get());
    account->SetNickname(nickname.value_or(""));
    account->SetIsStaff(isStaff);
    accountData = account;
    FileSystem* files = FileSystem::Current();
    return files && files->WriteCryptoObj(FileNameAccount, *account);
}

bool WorldData::SaveAccount(uint32_t uid, const std::optional<std::string>& cryptCode)
{
    if (uid == 0 || !cryptCode || cryptCode->empty() || !accountData) {
        return false;
    }
    return accountData->UpdateCrypt(uid, *cryptCode);
}

bool WorldData::ChangeAccount(const std::string& name, const std::string& pass)
{
    if (!accountData) {
        return false;
    }
    accountData->ChangeAccount(name, pass);
    FileSystem* files = FileSystem::Current();
    return files && files->WriteCryptoObj(FileNameAccount, *accountData);
}

void WorldData::UpdateNickname(const std::optional<std::string>& nickname)
{
    if (accountData) {
        accountData->SetNickname(nickname.value_or(""));
    }
}

std::optional<std::string> WorldData::MyNickname()
{
    if (!accountData) {
        return std::nullopt;
    }
    return accountData->Nickname();
}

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
    params["user_id"] = queue ? queue->UserNumberOnServer() : std::nullopt;
    params["crypt_key"] = queue ? queue->CryptKeyOnServer() : std::nullopt;
    if (accountData) {
        accountData->MakeParamHttp(params);
    }
    return params;
}

uint32_t WorldData::MyAccountID()
{
    return accountData ? accountData->UserNumber() : 0;
}

std::optional<std::string> WorldData::MyAccountName()
{
    return accountText(accountData, &AccountData::UserName);
}

std::optional<std::string> WorldData::MyAccountPass()
{
    return accountText(accountData, &AccountData::UserPass);
}

bool WorldData::IsAccountStaff()
{
    return accountData && accountData->IsStaff();
}

std::optional<std::string> WorldData::MyLobiName()
{
    return accountText(accountData, &AccountData::LobiName);
}

std::optional<std::string> WorldData::LobiEncryptedExternalId()
{
    return accountText(accountData, &AccountData::LobiCipher);
}

std::optional<std::string> WorldData::LobiEncryptIv()
{
    return accountText(accountData, &AccountData::LobiIv);
}

std::optional<RequestParams> WorldData::GetAccountPair()
{
    if (!accountData) {
        return std::nullopt;
    }
    return accountData->MakeParam();
}

bool WorldData::IsGuestAccount()
{
    // Counted in characters: a name of six bytes may be fewer characters.
    const std::optional<std::string> name = MyAccountName();
    return name && Utf16::Length(*name) >= 6 && name->starts_with("Guest");
}

void WorldData::ResetDateGiftCheck()
{
    cacheDateGiftCheck.reset();
}

void WorldData::CacheClear()
{
    accountData.reset();
    ResetDateGiftCheck();
}

const std::optional<WorldData::GiftCheckDates>& WorldData::CacheDateGiftCheck()
{
    return cacheDateGiftCheck;
}

void WorldData::UpdateGiftCheckDate(BonusRequest::GiftMode mode)
{
    const DateTime now = GameSystem::CorrectedNow();
    if (!cacheDateGiftCheck) {
        cacheDateGiftCheck.emplace();
    }
    cacheDateGiftCheck->insert_or_assign(mode, now);
}

bool WorldData::TestNeedGiftCheck(BonusRequest::GiftMode mode)
{
    if (!cacheDateGiftCheck) {
        return true;
    }
    const auto found = cacheDateGiftCheck->find(mode);
    if (found == cacheDateGiftCheck->end()) {
        return true;
    }
    const DateTime& last = found->second;
    const DateTime now = GameSystem::CorrectedNow();
    // The whole calendar date: the same day of another month is another day.
    if (last.Date() != now.Date()) {
        return true;
    }
    constexpr int32_t renewHour = 10;
    if (mode != BonusRequest::GiftMode::OfflineCheck) {
        return !(last.Hour() >= renewHour || now.Hour() < renewHour);
    }
    return !(OfflineData::IsCheckEnable() && (!OfflineData::IsOfflineActive() || OfflineData::LeftFinishSec() != 0.0));
}

void WorldData::CleanOfflineCache()
{
    if (cacheDateGiftCheck) {
        cacheDateGiftCheck->erase(BonusRequest::GiftMode::OfflineCheck);
    }
}

uint32_t WorldData::MyAccountNumber()
{
    HttpSystem* queue = requestQueue();
    if (!queue || !queue->UserNumberOnServer()) {
        return 0;
    }
    const std::string& text = *queue->UserNumberOnServer();
    uint32_t number = 0;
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

bool WorldData::DecSkipCount(int32_t dec)
{
    return accountData && accountData->DecSkipCount(dec);
}

bool WorldData::AddSkipCount(int32_t add)
{
    return accountData && accountData->AddSkipCount(add);
}

void WorldData::InitBoostCom(const std::optional<std::string>& text)
{
    if (const std::optional<DateTime> end = boostDate(text)) {
        SuccessBoost(*end);
    } else {
        boostLimitDate.reset();
    }
}

void WorldData::SuccessBoost(const DateTime& value)
{
    boostLimitDate = value;
    reqBoost.reset();
    // The field shows or hides its boost-only map parts at once.
    if (AreaController* controller = AreaController::Instance()) {
        controller->ReloadMapParts();
    }
}

bool WorldData::AddBoostSec(float sec)
{
    if (!(sec > 0.0f) || boostLimitDate == DateTime::MaxValue()) {
        return false;
    }
    const DateTime now = GameSystem::CorrectedNow();
    const DateTime oldEnd = boostLimitDate.value_or(DateTime::MinValue());
    const DateTime base = oldEnd > now ? oldEnd : now;
    const DateTime newEnd = base.AddSeconds(sec);
    SuccessBoost(newEnd);
    reqBoost = HttpRequest::Make<BoostRequest>(oldEnd, newEnd);
    return true;
}

const std::shared_ptr<BoostRequest>& WorldData::ReqBoost()
{
    return reqBoost;
}

void WorldData::ResetBoost(bool half)
{
    double grant = half ? limitBoost / 2 : limitBoost;
    if (boostLimitDate) {
        const double left = (*boostLimitDate - GameSystem::CorrectedNow()).TotalSeconds();
        if (left >= limitBoost) {
            return;
        }
        if (left > 0.0) {
            grant = std::min(grant, limitBoost - left);
        }
    }
    AddBoostSec(static_cast<float>(grant));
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

DateTime WorldData::GetBoostUpdateTime()
{
    return boostUpdateDate.value_or(DateTime::MinValue());
}

float WorldData::LeftBoost()
{
    const GameSystem* system = GameSystem::Instance();
    if (!boostLimitDate || !system) {
        return 0.0f;
    }
    const double left = (*boostLimitDate - system->GetNowDateTime()).TotalSeconds();
    if (left <= 0.0) {
        return 0.0f;
    }
    return static_cast<float>(std::min(left, static_cast<double>(limitBoost))) / static_cast<float>(limitBoost);
}

void WorldData::resetAccount()
{
    CacheClear();
    boostLimitDate.reset();
    boostUpdateDate.reset();
    reqBoost.reset();
}

} // namespace kingdom
