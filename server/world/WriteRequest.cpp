// WriteRequest: the parameters of a user-table write.
#include "server/world/WriteRequest.h"

#include "platform/codec/Json.h"
#include "server/account/TovikGem.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Gathers what a table write sends: makeParam lays the target name and the rows over the common
// parameters, and the constructor adds the gem balance as it stands when the request is built.
RequestParams WriteRequest::makeParam(const std::string& name, const Rows& rows)
{
    RequestParams params = WorldData::MakeSkipParam();
    params["target"] = name;
    for (const auto& [key, value] : rows) {
        // Rows go in last, so a row keyed "target" would replace the table name.
        params[key] = engine::Json::Dump(value);
    }
    return params;
}

WriteRequest::WriteRequest(RequestParams param, SuccessDelegate successDelegate, ErrorDelegate errorDelegate)
    : HttpRequest(std::move(param), std::move(successDelegate), std::move(errorDelegate))
{
    Param()["zandaka"] = std::to_string(TovikGem::GetGemCount());
}

} // namespace kingdom
