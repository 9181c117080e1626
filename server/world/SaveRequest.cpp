// SaveRequest: the parameters of a save call.
#include "server/world/SaveRequest.h"

#include "world/registry/WorldData.h"

namespace kingdom {

RequestParams SaveRequest::makeParam(const std::string& saveData)
{
    RequestParams params = WorldData::MakeSkipParam();
    params["savedata"] = saveData;
    return params;
}

} // namespace kingdom
