// DebugUtils: the report of a failed Assert.
#include "core/util/DebugUtils.h"

#include <cstdlib>

#include "platform/engine/Debug.h"

namespace kingdom {

void DebugUtils::AssertFailed()
{
    engine::Debug::LogError("Assertion failed");
#ifndef NDEBUG
    std::abort();
#endif
}

} // namespace kingdom
