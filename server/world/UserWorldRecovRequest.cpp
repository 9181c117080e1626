// UserWorldRecovRequest: the restore on success, at once or staged, and the commit of a staged copy.
#include "server/world/UserWorldRecovRequest.h"

#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "platform/codec/Json.h"
#include "server/features/UserArenaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Puts the server's answer into the save slot, at once or by way of a staged copy. For an
// immediate restore, success does the whole work; for a staged one it stops once the copy is
// stored, and the owner goes on with LoadStaged, then CommitStaged or AbandonStaged. Both ways end
// in afterRestore, which runs only when the slot's files have been replaced.
UserWorldRecovRequest::UserWorldRecovRequest(SuccessDelegate successDelegate, ErrorDelegate errorDelegate,
                                             Restore restore)
    : RecovRequest(makeParam(), std::move(successDelegate), std::move(errorDelegate)), restore(restore)
{
}

void UserWorldRecovRequest::success()
{
    FileSystem* files = FileSystem::Current();
    const JsonValue* answer = Response();
    const bool restored = files && answer &&
                          (IsStaged() ? files->StageWorldFromServer(*answer) : files->RecoverWorldFromServer(*answer));
    if (!restored) {
        // Without an answer there was no copy to refuse, so the flag stays false.
        copyRefused = answer != nullptr;
        SetCondition(ReqCondition::Error);
        HttpRequest::error();
        return;
    }
    if (IsStaged()) {
        HttpRequest::success();
        return;
    }
    FileSystem::CleanSafeSave();
    HttpRequest::success();
    afterRestore();
}

void UserWorldRecovRequest::afterRestore()
{
    // The server drops a run that the restored world no longer knows.
    UserArenaData::CancelPVP();
    GameSystem::ResetServerSaveCondition();
}

bool UserWorldRecovRequest::LoadStaged()
{
    FileSystem::SetReadStaged(true);
    const bool loaded = WorldData::Load(false);
    // Switched back whether or not the load succeeded; otherwise later reads would still go to the
    // staged set.
    FileSystem::SetReadStaged(false);
    return loaded;
}

bool UserWorldRecovRequest::CommitStaged()
{
    FileSystem* files = FileSystem::Current();
    if (!files || !files->CommitStagedWorld()) {
        return false;
    }
    FileSystem::CleanSafeSave();
    afterRestore();
    return true;
}

void UserWorldRecovRequest::AbandonStaged()
{
    if (FileSystem* files = FileSystem::Current()) {
        files->AbandonStagedWorld();
    }
}

} // namespace kingdom
