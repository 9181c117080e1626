// UserTableWriteRequest: the senders, the answers and the failure rules of the user-table writes.
#include "server/user/UserTableWriteRequest.h"

#include "core/system/GameSystem.h"

namespace kingdom {

namespace {
// Sends changed user-table rows to the server and settles the outcome. A Save method collects the
// changed rows from User, which unmarks them, and starts a request carrying them. Success applies
// the answer to the table; failure either hands the rows to a remade request or marks them changed
// again. Until then the request is what remembers the change, so its rows must outlive a failed
// send.
int32_t Code(GameSystem::HttpErrorCode code)
{
    return static_cast<int32_t>(code);
}
} // namespace

UserTableWriteRequest::UserTableWriteRequest(User::Type table, const Rows& rows)
    : WriteRequest(makeParam(User::GetName(table), rows), nullptr, nullptr), table(table)
{
}

void UserTableWriteRequest::success()
{
    // The true says this answers a write, so skill rows, for example, are merged where a read
    // would replace them. It runs before the base step, which thus finds the table up to date.
    User::ApplyAnswer(table, Response(), true);
    HttpRequest::success();
}

UserSingleWriteRequest::UserSingleWriteRequest(User::Type table, const Rows& rows, int32_t httpErrorCode)
    : UserTableWriteRequest(table, rows), httpErrorCode(httpErrorCode)
{
}

void UserSingleWriteRequest::error()
{
    failWriting(httpErrorCode);
}

UserRightWriteRequest::UserRightWriteRequest(const Rows& rows)
    : UserSingleWriteRequest(User::Type::Right, rows, Code(GameSystem::HttpErrorCode::RightSaveFailed))
{
}

UserRenameWriteRequest::UserRenameWriteRequest(const Rows& rows)
    : UserSingleWriteRequest(User::Type::Rename, rows, Code(GameSystem::HttpErrorCode::RenameSaveFailed))
{
}

UserDictWriteRequest::UserDictWriteRequest(const Rows& rows)
    : UserSingleWriteRequest(User::Type::Dict, rows, Code(GameSystem::HttpErrorCode::DictSaveFailed))
{
}

// The base is built first and only reads the rows; moving them into retryArg afterwards cannot
// empty what the base sends.
UserRetryWriteRequest::UserRetryWriteRequest(User::Type table, Rows rows, int32_t retryCount, int32_t httpErrorCode)
    : UserTableWriteRequest(table, rows), retryArg(std::move(rows)), retryCount(retryCount), httpErrorCode(httpErrorCode)
{
}

void UserRetryWriteRequest::success()
{
    // Cleared before anything else, since error() re-sends and re-marks only while rows are left.
    retryArg.clear();
    UserTableWriteRequest::success();
}

void UserRetryWriteRequest::error()
{
    // True means a remade request has taken over the rows, so this one must neither mark them nor
    // store the code.
    if (retryWriting(retryCount, !retryArg.empty(), [this](int32_t count) { return remake(count); })) {
        return;
    }
    // Collecting the rows unmarked them; without marking them again a later save would not find
    // the change.
    if (!IsMaintenance() && !retryArg.empty()) {
        switch (Table()) {
        case User::Type::Skill:
            User::RetrySkillSave(retryArg);
            break;
        case User::Type::Weapon:
            User::RetryWeaponSave(retryArg);
            break;
        default:
            User::RetryItemSave(retryArg);
            break;
        }
    }
    failWriting(httpErrorCode);
}

UserSkillWriteRequest::UserSkillWriteRequest(Rows rows, int32_t retryCount)
    : UserRetryWriteRequest(User::Type::Skill, std::move(rows), retryCount, Code(GameSystem::HttpErrorCode::SkillSaveFailed))
{
}

bool UserSkillWriteRequest::SaveSkill()
{
    // Collecting also unmarks, so a second call straight after this one finds nothing and returns
    // false.
    Rows rows = User::SkillJson();
    if (rows.empty()) {
        return false;
    }
    HttpRequest::Make<UserSkillWriteRequest>(std::move(rows), limitRetry);
    return true;
}

std::shared_ptr<HttpRequest> UserSkillWriteRequest::remake(int32_t count) const
{
    // The rows are copied, not moved, so this request still has them if they must be marked again.
    return std::make_shared<UserSkillWriteRequest>(RetryArg(), count);
}

UserWeaponWriteRequest::UserWeaponWriteRequest(Rows rows, int32_t retryCount)
    : UserRetryWriteRequest(User::Type::Weapon, std::move(rows), retryCount, Code(GameSystem::HttpErrorCode::WeaponSaveFailed))
{
}

bool UserWeaponWriteRequest::SaveWeapon()
{
    // An absent weapon list gives an empty set too, and so ends in false.
    Rows rows = User::WeaponJson();
    if (rows.empty()) {
        return false;
    }
    HttpRequest::Make<UserWeaponWriteRequest>(std::move(rows), limitRetry);
    return true;
}

std::shared_ptr<HttpRequest> UserWeaponWriteRequest::remake(int32_t count) const
{
    return std::make_shared<UserWeaponWriteRequest>(RetryArg(), count);
}

UserItemWriteRequest::UserItemWriteRequest(Rows rows, int32_t retryCount)
    : UserRetryWriteRequest(User::Type::Item, std::move(rows), retryCount, Code(GameSystem::HttpErrorCode::ItemSaveFailed))
{
}

bool UserItemWriteRequest::SaveChages(bool /*blockMode*/)
{
    // Keys are 1-based list positions: a changed third item goes out under "3".
    Rows rows = User::ItemJson();
    if (rows.empty()) {
        return false;
    }
    HttpRequest::Make<UserItemWriteRequest>(std::move(rows), limitRetry);
    return true;
}

std::shared_ptr<HttpRequest> UserItemWriteRequest::remake(int32_t count) const
{
    return std::make_shared<UserItemWriteRequest>(RetryArg(), count);
}

} // namespace kingdom
