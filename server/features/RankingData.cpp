// RankingData: making a ranking call and the re-send rule of the fix and roll-back calls.
#include "server/features/RankingData.h"

#include <algorithm>

#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "master/MasterLimitedEvent.h"
#include "platform/codec/Json.h"
#include "server/features/RankingRequest.h"
#include "server/http/HttpSystem.h"
#include "world/WorldData.h"

namespace kingdom {

namespace {

uint32_t CurrentUserNumber()
{
    GameSystem* system = GameSystem::Instance();
    HttpSystem* queue = system ? system->HttpManager() : nullptr;
    if (!queue || !queue->UserNumberOnServer()) {
        return 0;
    }
    return EngineUtility::ParseUInt(*queue->UserNumberOnServer());
}

} // namespace

std::shared_ptr<RankingData> RankingData::Make(rankMode mode, OkCB ok, NgCB ng, const std::string& opt)
{
    std::shared_ptr<RankingData> data(new RankingData());
    const MasterLimitedEvent* event = Master::GetLimitedEventRecord();
    const uint32_t eventId = event ? event->EventId() : 0;
    if (eventId == 0 && mode != rankMode::rename) {
        // No event runs: nothing to tell the server, and the call counts as done.
        if (ok) {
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
        params[std::string(name)] = opt;
    }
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

void RankingData::successRanking(HttpRequest* answered)
{
    const engine::JsonValue* answer = answered ? answered->Response() : nullptr;
    if (!answer || !answer->is_object() || answer->empty()) {
        errorRanking();
        return;
    }
    // pending: the pages, the player's row, the point rewards and the flags of the view, rename,
    // append and receive answers come with the event rankings
    const std::shared_ptr<RankingData> self = shared_from_this();
    request.reset();
    if (const OkCB callback = successCB) {
        callback();
    }
}

void RankingData::errorRanking()
{
    const std::shared_ptr<RankingData> self = shared_from_this();
    request.reset();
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
    if (!list) {
        list = std::make_shared<Calls>();
        (mode == rankMode::rollback ? retry4918rollback : retry4918fixedPoint) = RetryCount4918;
    }
    std::shared_ptr<RankingData> call =
        Make(mode, [mode] { callSucceeded(mode); }, [mode] { callFailed(mode); }, std::string(EnumUtility::GetName(mode)));
    // The list may have been dropped by a reset inside the callbacks.
    if (std::shared_ptr<Calls>& kept = mode == rankMode::rollback ? listRollbacks : listFixedPoints) {
        kept->push_back(call);
    }
    return call;
}

void RankingData::prune(Calls& list, bool anyFinished)
{
    std::erase_if(list, [anyFinished](const std::shared_ptr<RankingData>& call) {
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
        prune(*list, false);
    }
    (rollback ? retry4918rollback : retry4918fixedPoint) = RetryCount4918;
}

void RankingData::callFailed(rankMode mode)
{
    const bool rollback = mode == rankMode::rollback;
    if (const std::shared_ptr<Calls>& list = rollback ? listRollbacks : listFixedPoints) {
        prune(*list, true);
    }
    int32_t& left = rollback ? retry4918rollback : retry4918fixedPoint;
    if (left > 0) {
        --left;
        begCall(mode);
    }
}

void RankingData::ResetClassState()
{
    playerId = 0;
    listRollbacks.reset();
    listFixedPoints.reset();
    retry4918rollback = RetryCount4918;
    retry4918fixedPoint = RetryCount4918;
}

} // namespace kingdom
