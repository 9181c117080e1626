// BoostRequest: parameters and the answer's boost period.
#include "server/world/BoostRequest.h"

#include "core/system/GameSystem.h"
#include "platform/codec/Json.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Reports a boost extension and takes over the period the server answers. The old and new end go
// out as text with the common parameters; success stores the answered dates in WorldData before
// the base step, while error stores a code after it.
BoostRequest::BoostRequest(const DateTime& nowEnd, const DateTime& nextEnd)
    : HttpRequest(makeParam(nowEnd, nextEnd), nullptr, nullptr)
{
}

RequestParams BoostRequest::makeParam(const DateTime& nowEnd, const DateTime& nextEnd)
{
    RequestParams params = WorldData::MakeSkipParam();
    params["now_boost"] = GameSystem::Date2String(nowEnd);
    params["new_boost"] = GameSystem::Date2String(nextEnd);
    return params;
}

void BoostRequest::success()
{
    if (const JsonValue* answer = Response()) {
        if (const std::optional<std::string> limit = engine::Json::GetString(*answer, "boost_limit_date")) {
            // The end is set first, and an update date is used only with it: an answer holding
            // just "boost_update_date" changes nothing.
            WorldData::InitBoostCom(limit);
            if (const std::optional<std::string> update = engine::Json::GetString(*answer, "boost_update_date")) {
                WorldData::UpdateBoostCom(update);
            }
        }
    }
    HttpRequest::success();
}

void BoostRequest::error()
{
    HttpRequest::error();
    // Without a GameSystem the code is skipped, but the error text is still set.
    if (GameSystem* system = GameSystem::Instance()) {
        system->SetIsHttpFailed(GameSystem::HttpErrorCode::BoostSaveFailed);
    }
    setErrorMsg();
}

} // namespace kingdom
