// UserRequest: the read parameters and the answers of the table reads.
#include "server/user/UserRequest.h"

#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Builds the parameters of a table read and puts the answer into the table the request was made
// for. An override that changes User finishes by calling HttpRequest's own version.
UserRequest::UserRequest(User::Type table) : HttpRequest(makeParam(table), nullptr, nullptr), table(table) {}

UserRequest::UserRequest(User::Type table, RequestParams params) : HttpRequest(std::move(params), nullptr, nullptr), table(table) {}

RequestParams UserRequest::makeParam(User::Type table)
{
    RequestParams params = WorldData::MakeSkipParam();
    params["target"] = User::GetName(table);
    params["date"] = std::string(Master::InitialDate);
    return params;
}

std::string_view UserRequest::getCashDate()
{
    return Master::InitialDate;
}

void UserRequest::success()
{
    User::ApplyAnswer(table, Response(), false);
    HttpRequest::success();
}

void UserItemRequest::success()
{
    // Repeats the base step instead of calling UserRequest::success, so that the bag refresh falls
    // between the new rows and the end of the request. Without a player there is no bag to
    // refresh.
    User::ApplyAnswer(Table(), Response(), false);
    if (HumanData* player = WorldData::PlayerData()) {
        player->RefreshBagCache(false);
    }
    HttpRequest::success();
}

void UserRightRequest::error()
{
    // Null, not an empty list: code that uses User::Right() has to check it after a failed read.
    User::SetRight(nullptr);
    HttpRequest::error();
}

} // namespace kingdom
