// LobiWrapper: the two callbacks that log their message.
#include "server/device/LobiWrapper.h"

#include "platform/engine/Debug.h"

namespace kingdom {

void LobiWrapper::CreateGroupWithGroupExIdCallback(std::string_view message) { engine::Debug::Log(message); }

void LobiWrapper::GetRankingListCallback(std::string_view message) { engine::Debug::Log(message); }

} // namespace kingdom
