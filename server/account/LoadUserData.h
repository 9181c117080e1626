// LoadUserData: the load of every user table and the arena stocks before the game starts, polled by its owner once a frame.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/util/EnumTable.h"
#include "server/user/User.h"

namespace kingdom {

class UserArenaData;
class UserRequest;

// Made by the title and account screens, the character creation and the game-system object after a
// world recovery; the owner keeps it, polls TestLoading and drops it once the load concluded.
class LoadUserData {
public:
#define KINGDOM_LOAD_USER_DATA_RESULT(X) X(Unknown, 0) X(Communication, 1) X(Error, 2) X(Finished, 3)
    KINGDOM_ENUM_IN_CLASS(Result, int32_t, KINGDOM_LOAD_USER_DATA_RESULT)
#undef KINGDOM_LOAD_USER_DATA_RESULT

    // Empties the user tables and queues the arena's initial load, then the reads of every table in
    // slot order (the sales only while sales are enabled).
    LoadUserData();
    ~LoadUserData();
    LoadUserData(const LoadUserData&) = delete;
    LoadUserData& operator=(const LoadUserData&) = delete;

    // The poll. The first unfinished read keeps the load communicating; the first failed read
    // decides an Error once the reads before it finished and the arena request is not in flight.
    // Then the requests are released. With emptyError, a missing or empty weapon or skill table is
    // an error too (a new character has neither yet, so its creation passes false).
    Result TestLoading(bool emptyError);
    bool IsError() const { return result == Result::Error; }
    bool IsFinished() const { return result == Result::Finished; }
    Result GetResult() const { return result; }

    // Why the load ended in Error, for the log: the failed read (script, kind, code and message) or
    // the empty table; empty otherwise.
    const std::string& FailureCause() const { return failureCause; }
    // The read that decided the Error; null when none did (an empty table).
    const std::shared_ptr<UserRequest>& FailedRequest() const { return failedRequest; }

    // Enters the game in the player's current area; nothing unless the load Finished.
    void GameStart();

private:
    Result result = Result::Unknown;
    std::array<std::shared_ptr<UserRequest>, User::TypeCount> userRequests;
    std::unique_ptr<UserArenaData> userArenaData;
    bool isError = false;
    bool released = false;
    std::string failureCause;
    std::shared_ptr<UserRequest> failedRequest;
};

} // namespace kingdom
