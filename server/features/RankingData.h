// RankingData: one call of the event ranking for the limited event active now, and the shared fix and roll-back calls of the points earned since the last server save.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/util/EnumTable.h"

namespace kingdom {

class HttpRequest;
class RankingRequest;

class RankingData : public std::enable_shared_from_this<RankingData> {
public:
    // The call kinds; the member name is also the key the call's value is sent under.
#define KINGDOM_RANKING_RANK_MODE(X) X(view, 0) X(rename, 1) X(append, 2) X(receive, 3) X(rollback, 4) X(fixedPoint, 5)
    KINGDOM_ENUM_IN_CLASS(rankMode, int32_t, KINGDOM_RANKING_RANK_MODE)
#undef KINGDOM_RANKING_RANK_MODE

    using OkCB = std::function<void()>;
    using NgCB = std::function<void()>;
    using Calls = std::vector<std::shared_ptr<RankingData>>;

    // Re-sends of a failing fix or roll-back call; a success restores the count.
    static constexpr int32_t RetryCount4918 = 5;

    // The call: for the first limited event active now (event id 0 when none), or for rename
    // whatever the id, the request is made with the common parameters, "event_id" and, when both
    // are not empty, the mode's name = opt. Without an event (and not rename) nothing is sent: the
    // call is an idle view and the success callback runs at once.
    static std::shared_ptr<RankingData> Make(rankMode mode, OkCB ok, NgCB ng, const std::string& opt);

    // Makes the points earned since the last server save final (after a completed server save).
    static std::shared_ptr<RankingData> FixedPointRequest();
    // Drops the points earned since the last server save (a game started from the server copy, a
    // new game).
    static std::shared_ptr<RankingData> RollbackRequest();

    rankMode CurMode() const { return curMode; }
    // A request exists and ended in error.
    bool IsError() const;
    // No request, or its request finished.
    bool isFinished() const;
    const std::shared_ptr<RankingRequest>& Request() const { return request; }

    // ---- Shared state ----
    static uint32_t PlayerId() { return playerId; }
    static const std::shared_ptr<Calls>& ListRollbacks() { return listRollbacks; }
    static const std::shared_ptr<Calls>& ListFixedPoints() { return listFixedPoints; }
    static int32_t Retry4918Rollback() { return retry4918rollback; }
    static int32_t Retry4918FixedPoint() { return retry4918fixedPoint; }
    static void initRetryCount4918rollback() { retry4918rollback = RetryCount4918; }
    static void initRetryCount4918fixedPoint() { retry4918fixedPoint = RetryCount4918; }
    static bool isEnableRollback() { return true; }
    // The shared lists and counts back to the start (a new process, tests).
    static void ResetClassState();

private:
    RankingData() = default;

    // The answer of the call: an absent or empty answer is a failure.
    void successRanking(HttpRequest* answered);
    // Request and pages cleared, then the failure callback.
    void errorRanking();

    // Appends a fix or roll-back call to its list, making the list (and its count) when absent.
    static std::shared_ptr<RankingData> begCall(rankMode mode);
    // Drops the calls of the list that no longer wait: those without request, and those whose request
    // finished (without error, unless anyFinished).
    static void prune(Calls& list, bool anyFinished);
    static void callSucceeded(rankMode mode);
    static void callFailed(rankMode mode);

    static inline uint32_t playerId = 0;
    static inline std::shared_ptr<Calls> listRollbacks;
    static inline std::shared_ptr<Calls> listFixedPoints;
    static inline int32_t retry4918rollback = RetryCount4918;
    static inline int32_t retry4918fixedPoint = RetryCount4918;

    rankMode curMode = rankMode::view;
    OkCB successCB;
    NgCB errorCB;
    std::shared_ptr<RankingRequest> request;
};

} // namespace kingdom
