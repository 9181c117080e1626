// MigrantRequest: the migrant exchange's parameters.
#include "server/features/MigrantRequest.h"

#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Lays the caller's pairs over the common parameters from WorldData, before the base constructor
// receives them; on an equal key the caller's value wins.
RequestParams withCommon(const RequestParams& arg)
{
    RequestParams params = WorldData::MakeSkipParam();
    for (const auto& [key, value] : arg) {
        params[key] = value;
    }
    return params;
}

} // namespace

MigrantRequest::MigrantRequest(const RequestParams& arg, SuccessDelegate successDelegate, ErrorDelegate errorDelegate)
    : HttpRequest(withCommon(arg), std::move(successDelegate), std::move(errorDelegate))
{
}

} // namespace kingdom
