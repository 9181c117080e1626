// UserRequest: the reads of one user table ("read.php") and its seven kinds, one per table but the mailbox.
#pragma once

#include <string_view>

#include "server/http/HttpRequest.h"
#include "server/user/User.h"

namespace kingdom {

// The answer's rows go into the table (User::ApplyAnswer): skills, weapons and rights replace it,
// the others merge into it. Made without callbacks: the game-start loader polls them.
class UserRequest : public HttpRequest {
public:
    std::string_view File() const override { return "read.php"; }
    User::Type Table() const { return table; }

    // The common parameters, "target" = the table's name, "date" = the initial master date.
    static RequestParams makeParam(User::Type table);
    static std::string_view getCashDate();

protected:
    explicit UserRequest(User::Type table);
    // A kind with parameters of its own instead of the table read's.
    UserRequest(User::Type table, RequestParams params);
    void success() override;

private:
    User::Type table;
};

class UserSkillRequest : public UserRequest {
public:
    UserSkillRequest() : UserRequest(User::Type::Skill) {}
};

class UserWeaponRequest : public UserRequest {
public:
    UserWeaponRequest() : UserRequest(User::Type::Weapon) {}
};

class UserItemRequest : public UserRequest {
public:
    UserItemRequest() : UserRequest(User::Type::Item) {}

protected:
    // Then the player's bag lists are rebuilt from the tables on next use.
    void success() override;
};

class UserRightRequest : public UserRequest {
public:
    UserRightRequest() : UserRequest(User::Type::Right) {}

protected:
    // The rights list becomes absent.
    void error() override;
};

class UserRenameRequest : public UserRequest {
public:
    UserRenameRequest() : UserRequest(User::Type::Rename) {}
};

class UserDictRequest : public UserRequest {
public:
    UserDictRequest() : UserRequest(User::Type::Dict) {}
};

class UserSaleRequest : public UserRequest {
public:
    UserSaleRequest() : UserRequest(User::Type::Sale) {}
};

} // namespace kingdom
