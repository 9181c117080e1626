// RecovRequest: the parameters of a recovery call.
#include "server/world/RecovRequest.h"

#include "world/registry/WorldData.h"

namespace kingdom {

RequestParams RecovRequest::makeParam()
{
    return WorldData::MakeSkipParam();
}

} // namespace kingdom
