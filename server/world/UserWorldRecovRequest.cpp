// UserWorldRecovRequest: the restore on success.
#include "server/world/UserWorldRecovRequest.h"

#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "platform/codec/Json.h"
#include "server/features/UserArenaData.h"

namespace kingdom {

UserWorldRecovRequest::UserWorldRecovRequest(SuccessDelegate successDelegate, ErrorDelegate errorDelegate)
    : RecovRequest(makeParam(), std::move(successDelegate), std::move(errorDelegate))
{
}

void UserWorldRecovRequest::success()
{
    FileSystem* files = FileSystem::Current();
    const JsonValue* answer = Response();
    if (!files || !answer || !files->RecoverWorldFromServer(*answer)) {
        SetCondition(ReqCondition::Error);
        HttpRequest::error();
        return;
    }
    FileSystem::CleanSafeSave();
    HttpRequest::success();
    // The server drops a run that the restored world no longer knows.
    UserArenaData::CancelPVP();
    GameSystem::ResetServerSaveCondition();
}

} // namespace kingdom
