// RankingData: making a ranking call and the re-send rule of the fix and roll-back calls.
#include "server/features/RankingData.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "core/util/IntegerText.h"
#include "master/Master.h"
#include "master/MasterLimitedEvent.h"
#include "platform/codec/Json.h"
#include "server/features/RankingRequest.h"
#include "server/http/HttpSystem.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Makes ranking calls and turns their answers into pages of rows that are read by index. The
// factories go through Make, which builds the parameters, sends the request and binds its outcome
// to successRanking or errorRanking. On success the player's row, the pages and the point rewards
// are filled before the owner's callback runs. Fix and roll-back calls go through begCall, which
// keeps them in static lists with a static count of re-sends. The player number is static too and
// is read anew for each call sent.
uint32_t CurrentUserNumber()
{
    GameSystem* system = GameSystem::Instance();
    HttpSystem* queue = system ? system->HttpManager() : nullptr;
    // Without a game system, a queue or a known user number the result is 0.
    if (!queue || !queue->UserNumberOnServer()) {
        return 0;
    }
    return EngineUtility::ParseUInt(*queue->UserNumberOnServer());
}

// A scalar member as text (a number as its JSON text); nullopt when absent or not a scalar.
std::optional<std::string> ScalarText(const engine::JsonValue& object, std::string_view key)
{
    const engine::JsonValue* value = engine::Json::Find(object, key);
    // An explicit null counts as absent, so callers handle one empty case only.
    if (!value || value->is_object() || value->is_array() || value->is_null()) {
        return std::nullopt;
    }
    // Text comes back without quotes and a number as written in JSON, so "12" and 12 both give 12.
    return value->is_string() ? value->get<std::string>() : engine::Json::Dump(*value);
}

// Rows and "myPoint": a value that is absent or not a decimal number reads as 0.
uint32_t UIntOf(const engine::JsonValue& object, std::string_view key)
{
    const std::optional<std::string> text = ScalarText(object, key);
    return text ? EngineUtility::ParseUInt(*text) : 0u;
}

// The point rewards read strictly: nullopt when the value does not read.
template <class T>
std::optional<T> StrictNumber(const engine::JsonValue& object, std::string_view key)
{
    const std::optional<std::string> text = ScalarText(object, key);
    if constexpr (std::is_signed_v<T>) {
        const std::optional<int64_t> value = IntegerText::Signed(text, sizeof(T));
        return value ? std::optional<T>(static_cast<T>(*value)) : std::nullopt;
    } else {
        const std::optional<uint64_t> value = IntegerText::Unsigned(text, sizeof(T));
        return value ? std::optional<T>(static_cast<T>(*value)) : std::nullopt;
    }
}

// A span of ranks, both ends included, that belongs to one page in every mode.
struct FixedWindow {
    uint32_t low;
    uint32_t high;
    RankingData::RankPage page;
};

// The spans do not overlap, so a rank has at most one window: 24 goes to Top15_25, but 25 to
// Top25_35.
constexpr FixedWindow fixedWindows[] = {
    {1, 10, RankingData::RankPage::Top1_10},          {15, 24, RankingData::RankPage::Top15_25},
    {25, 35, RankingData::RankPage::Top25_35},        {45, 55, RankingData::RankPage::Top45_55},
    {95, 105, RankingData::RankPage::Top95_105},      {145, 155, RankingData::RankPage::Top145_155},
    {195, 205, RankingData::RankPage::Top195_205},    {245, 255, RankingData::RankPage::Top245_255},
    {495, 505, RankingData::RankPage::Top495_505},    {995, 1005, RankingData::RankPage::Top995_1005},
};

// A rank between the windows goes, in the view, to the page on either side: lower bound, split, L, R.
struct FallBackLine {
    // Exclusive: the line takes ranks above this value.
    uint32_t lower;
    // The first rank that goes to the right page when both pages exist.
    uint32_t split;
    RankingData::RankPage left;
    RankingData::RankPage right;
};

// Ordered from the highest lower bound down, because PageOfRank takes the first line whose bound
// lies under the rank. Rank 60 passes the bounds 505 to 105 and stops at 55. In ascending order
// the lowest line would catch every rank above it.
constexpr FallBackLine fallBackLines[] = {
    {505, 750, RankingData::RankPage::Top495_505, RankingData::RankPage::Top995_1005},
    {255, 375, RankingData::RankPage::Top245_255, RankingData::RankPage::Top495_505},
    {205, 225, RankingData::RankPage::Top195_205, RankingData::RankPage::Top245_255},
    {155, 175, RankingData::RankPage::Top145_155, RankingData::RankPage::Top195_205},
    {105, 125, RankingData::RankPage::Top95_105, RankingData::RankPage::Top145_155},
    {55, 75, RankingData::RankPage::Top45_55, RankingData::RankPage::Top95_105},
    {35, 40, RankingData::RankPage::Top25_35, RankingData::RankPage::Top45_55},
    {25, 25, RankingData::RankPage::Top15_25, RankingData::RankPage::Top25_35},
};

// The split counts only when both pages exist: rank 60 is below 75 and goes to Top45_55, rank 80
// to Top95_105. With just one of them present the row opens the absent one, and with neither it
// opens the left. The result thus depends on the pages filled so far, and so on the order of the
// rows.
RankingData::RankPage Choose(const FallBackLine& line, uint32_t rank, const RankingData::Pages& pages)
{
    const bool hasLeft = pages.contains(line.left);
    if (hasLeft && pages.contains(line.right)) {
        return rank < line.split ? line.left : line.right;
    }
    return hasLeft ? line.right : line.left;
}

void SortByRank(std::vector<RankingData::RankingInfo>& rows)
{
    // A stable sort keeps rows of equal rank in the order in which they were added.
    std::stable_sort(rows.begin(), rows.end(), [](const RankingData::RankingInfo& a, const RankingData::RankingInfo& b) {
        return a.Rank() < b.Rank();
    });
}

} // namespace

// A null json leaves the fields at their defaults. The reward mark is worked out only for the
// player's own row, and only when the answer opened receiving: a distribution that is absent,
// empty or "0" sets it, any other text clears it.
RankingData::RankingInfo::RankingInfo(const engine::JsonValue* json, bool receive)
{
    if (!json) {
        return;
    }
    uid = UIntOf(*json, keyUser);
    point = UIntOf(*json, keyPoint);
    rank = UIntOf(*json, keyRank);
    name = ScalarText(*json, keyName);
    if (receive && IsPlayer()) {
        const std::optional<std::string> distribution = ScalarText(*json, keyDistribution);
        reward = !distribution || distribution->empty() || *distribution == "0";
    }
}

std::shared_ptr<RankingData> RankingData::ViewRequest(OkCB ok, NgCB ng)
{
    return Make(rankMode::view, std::move(ok), std::move(ng), "view");
}

std::shared_ptr<RankingData> RankingData::NicknameRequest(const std::string& nickname, OkCB ok, NgCB ng)
{
    return Make(rankMode::rename, std::move(ok), std::move(ng), nickname);
}

std::shared_ptr<RankingData> RankingData::PointRequest(int32_t add, const std::string& opt, OkCB ok, NgCB ng)
{
    // Set before the send; the matching AddPointEnd follows in successRanking once the answer has
    // been read.
    GameSystem::ChangeServerSaveCondition(ServerSaveCondition::AddPointStart);
    // The points and the option travel as one value: 150 with the option "a" is sent as "150,a",
    // and without an option as "150".
    std::string value = std::to_string(add);
    if (!opt.empty()) {
        value += ",";
        value += opt;
    }
    return Make(rankMode::append, std::move(ok), std::move(ng), value);
}

std::shared_ptr<RankingData> RankingData::EnablePointRequest(OkCB ok, NgCB ng)
{
    // Shares the append mode with PointRequest; a word in place of the number tells the two apart.
    return Make(rankMode::append, std::move(ok), std::move(ng), "enable");
}

std::shared_ptr<RankingData> RankingData::ReceiveRequest(OkCB ok, NgCB ng)
{
    return Make(rankMode::receive, std::move(ok), std::move(ng), "1");
}

// The windows hold in every mode, but only the view places the ranks between them. Rank 60 gives
// nullopt in append mode, and the caller then leaves the row out of the pages.
std::optional<RankingData::RankPage> RankingData::PageOfRank(uint32_t rank, rankMode mode, const Pages& pages)
{
    for (const FixedWindow& window : fixedWindows) {
        if (rank >= window.low && rank <= window.high) {
            return window.page;
        }
    }
    if (mode != rankMode::view) {
        return std::nullopt;
    }
    for (const FallBackLine& line : fallBackLines) {
        if (rank > line.lower) {
            return Choose(line, rank, pages);
        }
    }
    // Ranks 11 to 14, which no window or line takes, join the top ten.
    return RankPage::Top1_10;
}

std::shared_ptr<RankingData> RankingData::Make(rankMode mode, OkCB ok, NgCB ng, const std::string& opt)
{
    std::shared_ptr<RankingData> data(new RankingData());
    const MasterLimitedEvent* event = Master::GetLimitedEventRecord();
    const uint32_t eventId = event ? event->EventId() : 0;
    // A rename does not depend on an event and goes out with the event id 0.
    if (eventId == 0 && mode != rankMode::rename) {
        // No event runs: nothing to tell the server, and the call counts as done.
        if (ok) {
            // Runs before Make returns, so the callback cannot count on the caller already holding
            // the object. With no request set, isFinished is true at once.
            ok();
        }
        return data;
    }
    data->curMode = mode;
    data->successCB = std::move(ok);
    data->errorCB = std::move(ng);
    playerId = CurrentUserNumber();
    RequestParams params = WorldData::MakeSkipParam();
    params["event_id"] = std::to_string(eventId);
    const std::string_view name = EnumUtility::GetName(mode);
    if (!name.empty() && !opt.empty()) {
        // The mode's name is the key and the option its value, so the same code serves all the
        // modes.
        params[std::string(name)] = opt;
    }
    // The object owns its request, so a strong pointer in the handlers would form a cycle and
    // neither would be freed. If the owner drops the object first, lock() fails and the outcome is
    // ignored.
    std::weak_ptr<RankingData> weak = data;
    data->request = HttpRequest::Make<RankingRequest>(
        std::move(params),
        [weak](HttpRequest* answered) {
            if (auto call = weak.lock()) {
                call->successRanking(answered);
            }
        },
        [weak](HttpRequest*) {
            if (auto call = weak.lock()) {
                call->errorRanking();
            }
        });
    return data;
}

bool RankingData::IsError() const
{
    return request && request->IsError();
}

bool RankingData::isFinished() const
{
    return !request || request->IsFinished();
}

bool RankingData::IsWarning() const
{
    return request && request->WarningComment().has_value();
}

// Forgets the call, its callbacks and the pages. The player's own row stays, so index 0 can still
// be read afterwards.
void RankingData::Clean()
{
    curMode = rankMode::view;
    successCB = nullptr;
    errorCB = nullptr;
    request.reset();
    rankInfoPage.reset();
}

// Index 0 is the player's own row whatever the page; the page's rows start at 1. With three rows,
// 1 to 3 are valid and 4 gives null. The pointer leads into this object's own storage, so use it
// before the next answer rebuilds the pages.
const RankingData::RankingInfo* RankingData::rowAt(int32_t index, RankPage page2) const
{
    if (index == 0) {
        return myRank ? &*myRank : nullptr;
    }
    if (index < 0 || !rankInfoPage) {
        return nullptr;
    }
    const auto page = rankInfoPage->find(page2);
    if (page == rankInfoPage->end() || static_cast<size_t>(index) > page->second.size()) {
        return nullptr;
    }
    return &page->second[static_cast<size_t>(index) - 1];
}

// Leaves out the player's row at index 0, so a page is read from 1 up to and including this count.
int32_t RankingData::GetCountTop10(RankPage page2) const
{
    if (!rankInfoPage) {
        return 0;
    }
    const auto page = rankInfoPage->find(page2);
    return page == rankInfoPage->end() ? 0 : static_cast<int32_t>(page->second.size());
}

std::optional<std::string> RankingData::GetNickname(int32_t index, RankPage page2) const
{
    const RankingInfo* row = rowAt(index, page2);
    return row ? row->Name() : std::nullopt;
}

uint32_t RankingData::GetRank(int32_t index, RankPage page2) const
{
    const RankingInfo* row = rowAt(index, page2);
    // A missing row reads as rank 0, a value that readTop30 never lets into the pages.
    return row ? row->Rank() : 0u;
}

uint32_t RankingData::GetPoint(int32_t index, RankPage page2) const
{
    const RankingInfo* row = rowAt(index, page2);
    return row ? row->Point() : 0u;
}

bool RankingData::IsPlayer(int32_t index, RankPage page2) const
{
    const RankingInfo* row = rowAt(index, page2);
    return row && row->IsPlayer();
}

void RankingData::successRanking(HttpRequest* answered)
{
    const engine::JsonValue* answer = answered ? answered->Response() : nullptr;
    // An answer that is no object, or an empty one, is handled as a failure, so the owner hears
    // through its error callback.
    if (!answer || !answer->is_object() || answer->empty()) {
        errorRanking();
        return;
    }
    // Keeps the object alive to the end of the method, even if the callback drops the last outside
    // owner.
    const std::shared_ptr<RankingData> self = shared_from_this();
    const std::optional<std::string> receive = ScalarText(*answer, "receive");
    // Has to be set before the rows are read, since each row takes it to work out its reward mark.
    isReward = receive == "enable" || receive == "save";
    if (const engine::JsonValue* list = engine::Json::Find(*answer, "list8103")) {
        readPointRewards(*list);
    }
    // Only the word "disable" switches adding off; an absent member leaves it on.
    isEnableAdd = ScalarText(*answer, "enableAdd") != "disable";
    // Read ahead of the loop, so that readTop30 has the total wherever "myPoint" stands in the
    // answer.
    std::optional<uint32_t> sentPoint;
    if (const std::optional<std::string> text = ScalarText(*answer, "myPoint"); text && !text->empty()) {
        sentPoint = EngineUtility::ParseUInt(*text);
    }
    for (const auto& [key, value] : answer->items()) {
        if (key == "top30") {
            if (value.is_object()) {
                readTop30(value, sentPoint);
            }
        } else if (key.find("next") != std::string::npos) {
            nextTime = value.is_string() ? value.get<std::string>() : engine::Json::Dump(value);
        }
    }
    // When the rows did not include the player, the total alone makes up the own row.
    if (sentPoint && !myRank) {
        myRank = RankingInfo(*sentPoint);
    }
    if (curMode == rankMode::append) {
        GameSystem::ChangeServerSaveCondition(ServerSaveCondition::AddPointEnd);
    }
    // Comes after all reading, because the answer is reached through the request, and before the
    // callback, which therefore finds the call finished.
    request.reset();
    // A copy is called, since the callback may run Clean, which empties the member while it is
    // still executing.
    if (const OkCB callback = successCB) {
        callback();
    }
}

// Works in two passes. The first spreads the rows over the pages and finds the player; the second
// needs the player's rank to gather the neighbours, who may stand before the player in the answer.
// Pages from an earlier answer are dropped first.
void RankingData::readTop30(const engine::JsonValue& rows, const std::optional<uint32_t>& sentPoint)
{
    Pages& pages = rankInfoPage.emplace();
    for (const auto& [key, value] : rows.items()) {
        RankingInfo row(&value, isReward);
        // Rank 0 also stands for a rank that is absent or unreadable, so such rows are left out.
        if (row.Rank() == 0) {
            continue;
        }
        if (row.IsPlayer()) {
            if (sentPoint) {
                // The total sent beside the list takes the place of the points in the row.
                row.ChangePoint(*sentPoint);
            }
            myRank = row;
            // Starts the page with the player alone; the neighbours join in the second pass. The
            // row also goes on to its ordinary page below.
            pages[RankPage::MyRanking] = {row};
        }
        if (const std::optional<RankPage> page = PageOfRank(row.Rank(), curMode, pages)) {
            std::vector<RankingInfo>& list = pages[*page];
            list.push_back(row);
            SortByRank(list);
        }
    }
    const auto mine = pages.find(RankPage::MyRanking);
    if (!myRank || mine == pages.end()) {
        return;
    }
    // Signed and wide, so the lower limit may fall below zero without wrapping: rank 3 takes ranks
    // 1 to 8, rank 20 takes 15 to 25.
    const int64_t myRankValue = myRank->Rank();
    for (const auto& [key, value] : rows.items()) {
        RankingInfo row(&value, isReward);
        const int64_t rank = row.Rank();
        // The player is already on the page and is passed over here.
        if (!row.IsPlayer() && rank != 0 && rank >= myRankValue - 5 && rank <= myRankValue + 5) {
            mine->second.push_back(row);
        }
    }
    SortByRank(mine->second);
}

// Something other than an object leaves the earlier rewards as they are, while an object replaces
// them, even an empty one.
void RankingData::readPointRewards(const engine::JsonValue& list)
{
    if (!list.is_object()) {
        return;
    }
    std::vector<PointReward8103>& rewards = listPointRewards.emplace();
    static constexpr std::string_view keys[] = {"event_id",  "reward_what", "reward_count", "reward_type",
                                                "reward_id", "need_point",  "received_flag"};
    for (const engine::JsonValue& value : list) {
        // An entry that lacks one of the keys is skipped and reading goes on, unlike an entry
        // whose value cannot be read.
        if (!value.is_object() ||
            !std::all_of(std::begin(keys), std::end(keys), [&](std::string_view name) { return engine::Json::Has(value, name); })) {
            continue;
        }
        const auto eventId = StrictNumber<uint32_t>(value, "event_id");
        const auto what = StrictNumber<uint32_t>(value, "reward_what");
        const auto rewardId = StrictNumber<uint32_t>(value, "reward_id");
        const auto count = StrictNumber<int32_t>(value, "reward_count");
        const auto needPoint = StrictNumber<int32_t>(value, "need_point");
        const auto received = StrictNumber<int64_t>(value, "received_flag");
        const std::optional<std::string> type = engine::Json::GetString(value, "reward_type");
        if (!eventId || !what || !rewardId || !count || !needPoint || !received || !type) {
            // An unreadable reward ends the list; the rewards before it stay.
            return;
        }
        rewards.push_back(PointReward8103{*eventId, *rewardId, *what, *count, *type, *needPoint, *received != 0});
    }
}

// Drops the pages, so a failed call leaves only the player's row to read. As on success, the
// request goes before the callback, and a copy of the callback is run.
void RankingData::errorRanking()
{
    const std::shared_ptr<RankingData> self = shared_from_this();
    request.reset();
    rankInfoPage.reset();
    if (const NgCB callback = errorCB) {
        callback();
    }
}

// ---- The fix and roll-back calls ----

std::shared_ptr<RankingData> RankingData::FixedPointRequest()
{
    return begCall(rankMode::fixedPoint);
}

std::shared_ptr<RankingData> RankingData::RollbackRequest()
{
    return begCall(rankMode::rollback);
}

std::shared_ptr<RankingData> RankingData::begCall(rankMode mode)
{
    std::shared_ptr<Calls>& list = mode == rankMode::rollback ? listRollbacks : listFixedPoints;
    // The count of re-sends is filled only when the list is new. A re-send from callFailed finds
    // the list in place and so goes on with the lowered count.
    if (!list) {
        list = std::make_shared<Calls>();
        (mode == rankMode::rollback ? retry4918rollback : retry4918fixedPoint) = RetryCount4918;
    }
    // The handlers hold just the mode and reach static state, so they do not tie the call to
    // itself. Without an event callSucceeded runs inside Make, before the call is in the list.
    std::shared_ptr<RankingData> call =
        Make(mode, [mode] { callSucceeded(mode); }, [mode] { callFailed(mode); }, std::string(EnumUtility::GetName(mode)));
    // The list may have been dropped by a reset inside the callbacks.
    if (std::shared_ptr<Calls>& kept = mode == rankMode::rollback ? listRollbacks : listFixedPoints) {
        // This entry keeps a re-sent call alive: callFailed ignores the returned pointer, and the
        // request's handlers hold weak ones only.
        kept->push_back(call);
    }
    return call;
}

// Drops calls that are over. A finished call with an error goes only when anyFinished is set;
// calls still running stay in either case.
void RankingData::prune(Calls& list, bool anyFinished)
{
    std::erase_if(list, [anyFinished](const std::shared_ptr<RankingData>& call) {
        // A call whose outcome has been handled has no request any more, and neither has one made
        // without an event.
        if (!call || !call->request) {
            return true;
        }
        return call->request->IsFinished() && (anyFinished || !call->request->IsError());
    });
}

void RankingData::callSucceeded(rankMode mode)
{
    const bool rollback = mode == rankMode::rollback;
    if (const std::shared_ptr<Calls>& list = rollback ? listRollbacks : listFixedPoints) {
        // Failed calls are left in the list here; only the failure road clears them.
        prune(*list, false);
    }
    (rollback ? retry4918rollback : retry4918fixedPoint) = RetryCount4918;
}

// Sends the call again while the count lasts. With 2 left, this failure and the next are each
// followed by a send, and the third failure in a row ends it. A success in between fills the count
// again.
void RankingData::callFailed(rankMode mode)
{
    const bool rollback = mode == rankMode::rollback;
    if (const std::shared_ptr<Calls>& list = rollback ? listRollbacks : listFixedPoints) {
        prune(*list, true);
    }
    int32_t& left = rollback ? retry4918rollback : retry4918fixedPoint;
    if (left > 0) {
        // Lowered before begCall, which may succeed on the spot when no event runs; callSucceeded
        // then refills the count, and a later decrement would take one off again.
        --left;
        begCall(mode);
    }
}

// Dropping the lists frees the calls nobody else holds, and a late answer to those finds its weak
// pointer empty and does nothing.
void RankingData::ResetClassState()
{
    playerId = 0;
    listRollbacks.reset();
    listFixedPoints.reset();
    retry4918rollback = RetryCount4918;
    retry4918fixedPoint = RetryCount4918;
}

} // namespace kingdom
