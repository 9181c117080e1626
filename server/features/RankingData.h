// RankingData: one call of the event ranking for the limited event active now, and the shared fix and roll-back calls of the points earned since the last server save.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/EnumTable.h"
#include "platform/codec/JsonFwd.h"

namespace kingdom {

class HttpRequest;
class RankingRequest;

class RankingData : public std::enable_shared_from_this<RankingData> {
public:
    // The call kinds; the member name is also the key the call's value is sent under.
#define KINGDOM_RANKING_RANK_MODE(X) X(view, 0) X(rename, 1) X(append, 2) X(receive, 3) X(rollback, 4) X(fixedPoint, 5)
    KINGDOM_ENUM_IN_CLASS(rankMode, int32_t, KINGDOM_RANKING_RANK_MODE)
#undef KINGDOM_RANKING_RANK_MODE

    // The pages of rows: the player's neighbourhood, the top ten and the windows around fixed ranks.
#define KINGDOM_RANKING_RANK_PAGE(X)                                                                     \
    X(MyRanking, 0) X(Top1_10, 1) X(Top15_25, 2) X(Top25_35, 3) X(Top45_55, 4) X(Top95_105, 5) X(Top145_155, 6) \
        X(Top195_205, 7) X(Top245_255, 8) X(Top495_505, 9) X(Top995_1005, 10)
    KINGDOM_ENUM_IN_CLASS(RankPage, int32_t, KINGDOM_RANKING_RANK_PAGE)
#undef KINGDOM_RANKING_RANK_PAGE

    static constexpr std::string_view keyUser = "user_id";
    static constexpr std::string_view keyName = "nick_name";
    static constexpr std::string_view keyRank = "rank_value";
    static constexpr std::string_view keyPoint = "event_point";
    static constexpr std::string_view keyDistribution = "distribution";

    // One ranking row.
    class RankingInfo {
    public:
        RankingInfo() = default;
        // A row of the answer; an absent row is empty. With receive, the player's own row has its
        // reward when its "distribution" is absent, empty or "0". Numbers that do not read are 0.
        RankingInfo(const engine::JsonValue* json, bool receive);
        // A row of points alone: uid 0, rank 0, no name, no reward.
        explicit RankingInfo(uint32_t pt) : point(pt) {}

        bool IsPlayer() const { return TestPlayer(uid); }
        uint32_t DebugUserID() const { return uid; }
        uint32_t Point() const { return point; }
        uint32_t Rank() const { return rank; }
        const std::optional<std::string>& Name() const { return name; }
        bool IsReward() const { return reward; }
        void ChangePoint(uint32_t pt) { point = pt; }

    private:
        uint32_t uid = 0;
        uint32_t point = 0;
        uint32_t rank = 0; // 0: unranked
        std::optional<std::string> name;
        bool reward = false;
    };

    // One point reward of the event.
    struct PointReward8103 {
        uint32_t EventId = 0;
        uint32_t RewardId = 0;
        uint32_t What = 0; // the rewarded item or article id
        int32_t Count = 0;
        std::string Type;  // the reward kind as the server names it
        int32_t NeedPoint = 0;
        bool ReceivedFlag = false;
    };

    using OkCB = std::function<void()>;
    using NgCB = std::function<void()>;
    using Calls = std::vector<std::shared_ptr<RankingData>>;
    using Pages = std::map<RankPage, std::vector<RankingInfo>>;

    // Re-sends of a failing fix or roll-back call; a success restores the count.
    static constexpr int32_t RetryCount4918 = 5;

    // The call: for the first limited event active now (event id 0 when none), or for rename
    // whatever the id, the request is made with the common parameters, "event_id" and, when both
    // are not empty, the mode's name = opt. Without an event (and not rename) nothing is sent: the
    // call is an idle view and the success callback runs at once.
    static std::shared_ptr<RankingData> Make(rankMode mode, OkCB ok, NgCB ng, const std::string& opt);

    // The calls of the screens; each returns the call, which the caller keeps until a callback ran.
    // Without an active event the success callback has run before the call returns.
    static std::shared_ptr<RankingData> ViewRequest(OkCB ok, NgCB ng);
    static std::shared_ptr<RankingData> NicknameRequest(const std::string& nickname, OkCB ok, NgCB ng);
    // Records AddPointStart first; sends add, or "add,opt" when opt is not empty.
    static std::shared_ptr<RankingData> PointRequest(int32_t add, const std::string& opt, OkCB ok, NgCB ng);
    // Asks whether points may be added; adds none.
    static std::shared_ptr<RankingData> EnablePointRequest(OkCB ok, NgCB ng);
    static std::shared_ptr<RankingData> ReceiveRequest(OkCB ok, NgCB ng);

    // Makes the points earned since the last server save final (after a completed server save).
    static std::shared_ptr<RankingData> FixedPointRequest();
    // Drops the points earned since the last server save (a game started from the server copy, a
    // new game).
    static std::shared_ptr<RankingData> RollbackRequest();

    // The page a row of that rank goes to in the mode, given the pages made so far; none when the
    // row is dropped.
    static std::optional<RankPage> PageOfRank(uint32_t rank, rankMode mode, const Pages& pages);

    rankMode CurMode() const { return curMode; }
    // A request exists and ended in error.
    bool IsError() const;
    // No request, or its request finished.
    bool isFinished() const;
    // A request exists and carries a warning comment.
    bool IsWarning() const;
    const std::shared_ptr<RankingRequest>& Request() const { return request; }
    // Back to an idle view: pages, callbacks and request cleared.
    void Clean();

    // ---- The answer. Index 0 is the player's own row, indexes from 1 count the rows of a page. ----
    int32_t GetCountTop10(RankPage page2) const;
    std::optional<std::string> GetNickname(int32_t index, RankPage page2) const;
    uint32_t GetRank(int32_t index, RankPage page2) const;
    uint32_t GetPoint(int32_t index, RankPage page2) const;
    bool IsPlayer(int32_t index, RankPage page2) const;
    static bool TestPlayer(uint32_t uid) { return uid == playerId; }
    bool IsReward() const { return isReward; }
    bool IsEnableAddPoint() const { return isEnableAdd; }
    const std::string& GetNextRankingTime() const { return nextTime; }
    bool IsReceived() const { return myRank && myRank->IsReward(); }
    const std::optional<RankingInfo>& MyRank() const { return myRank; }
    const std::optional<Pages>& RankInfoPage() const { return rankInfoPage; }
    const std::optional<std::vector<PointReward8103>>& ListPointRewards() const { return listPointRewards; }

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
    // The rows of "top30": the pages afresh, the player's row and its neighbourhood.
    void readTop30(const engine::JsonValue& rows, const std::optional<uint32_t>& sentPoint);
    void readPointRewards(const engine::JsonValue& list);
    // The row of index on the page (index 0: the player's own); null when absent.
    const RankingInfo* rowAt(int32_t index, RankPage page2) const;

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
    std::optional<RankingInfo> myRank;
    bool isReward = false;
    bool isEnableAdd = false;
    std::optional<Pages> rankInfoPage;
    std::optional<std::vector<PointReward8103>> listPointRewards;
    std::string nextTime;
};

} // namespace kingdom
