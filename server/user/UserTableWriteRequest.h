// UserTableWriteRequest: the writes of changed user-table rows ("write.php"): the retrying skill, weapon and item writes and the single-send right, rename and dictionary writes.
#pragma once

#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "server/user/User.h"
#include "server/world/WriteRequest.h"

namespace kingdom {

// A write of one table's rows; its answer's rows are merged into the table (rights: replaced).
// Made without callbacks: owners poll the request or need no result.
class UserTableWriteRequest : public WriteRequest {
public:
    User::Type Table() const { return table; }

protected:
    UserTableWriteRequest(User::Type table, const Rows& rows);
    void success() override;

private:
    User::Type table;
};

// Sent once; a failure stores the table's communication error code and the row is not sent again.
class UserSingleWriteRequest : public UserTableWriteRequest {
protected:
    UserSingleWriteRequest(User::Type table, const Rows& rows, int32_t httpErrorCode);
    void error() override;

private:
    int32_t httpErrorCode;
};

class UserRightWriteRequest : public UserSingleWriteRequest {
public:
    // RightSaveFailed on failure.
    explicit UserRightWriteRequest(const Rows& rows);
};

class UserRenameWriteRequest : public UserSingleWriteRequest {
public:
    // RenameSaveFailed on failure.
    explicit UserRenameWriteRequest(const Rows& rows);
};

class UserDictWriteRequest : public UserSingleWriteRequest {
public:
    // DictSaveFailed on failure.
    explicit UserDictWriteRequest(const Rows& rows);
};

// Sent up to limitRetry times in all: a failure outside maintenance remakes the request with the
// same rows and one send less; after the last send the rows are marked changed again and the
// table's code is stored. In maintenance: no re-send, no re-marking, the code at once.
class UserRetryWriteRequest : public UserTableWriteRequest {
public:
    static constexpr int32_t limitRetry = 10;

    int32_t RetryCount() const { return retryCount; }
    // The rows this request carries; empty once written.
    const Rows& RetryArg() const { return retryArg; }

protected:
    UserRetryWriteRequest(User::Type table, Rows rows, int32_t retryCount, int32_t httpErrorCode);
    void success() override;
    void error() override;
    // The same kind with the same rows and that count.
    virtual std::shared_ptr<HttpRequest> remake(int32_t count) const = 0;

private:
    Rows retryArg;
    int32_t retryCount;
    int32_t httpErrorCode;
};

class UserSkillWriteRequest : public UserRetryWriteRequest {
public:
    // SkillSaveFailed after the last send.
    UserSkillWriteRequest(Rows rows, int32_t retryCount);
    // Sends the changed skill rows; false (nothing sent) when none changed.
    static bool SaveSkill();

protected:
    std::shared_ptr<HttpRequest> remake(int32_t count) const override;
};

class UserWeaponWriteRequest : public UserRetryWriteRequest {
public:
    // WeaponSaveFailed after the last send.
    UserWeaponWriteRequest(Rows rows, int32_t retryCount);
    // Sends the changed weapon rows; false (nothing sent) when none changed.
    static bool SaveWeapon();

protected:
    std::shared_ptr<HttpRequest> remake(int32_t count) const override;
};

class UserItemWriteRequest : public UserRetryWriteRequest {
public:
    // ItemSaveFailed after the last send.
    UserItemWriteRequest(Rows rows, int32_t retryCount);
    // Sends the changed item rows; false (nothing sent) when none changed. blockMode is not used.
    static bool SaveChages(bool blockMode);

protected:
    std::shared_ptr<HttpRequest> remake(int32_t count) const override;
};

} // namespace kingdom
