// UserWorldRecovRequest: fetches the server copy of the save and restores the slot from it ("recov2.php").
#pragma once

#include "server/world/RecovRequest.h"

namespace kingdom {

class UserWorldRecovRequest : public RecovRequest {
public:
    // How the answer reaches the slot: at once, or staged so that the owner can load it first and
    // commit it (CommitStaged) or drop it (AbandonStaged) when it knows.
    enum class Restore { Now, Staged };

    UserWorldRecovRequest(SuccessDelegate successDelegate, ErrorDelegate errorDelegate,
                          Restore restore = Restore::Now);

    bool IsStaged() const { return restore == Restore::Staged; }
    // The server sent its copy, and the game refused it (a check value that does not match, a file
    // missing or unknown) or could not take it onto the device (a full disk): the request ended in
    // error without any failure of the connection.
    bool IsCopyRefused() const { return copyRefused; }

    // Loads the staged copy into the world registry (WorldData::Load of the staged set); false when
    // the load failed (the registry is then reset) or nothing is staged.
    static bool LoadStaged();
    // Replaces the slot with the staged copy, then what a restore does after its files are in:
    // the safe-save records are cleared, the arena run is cancelled and the server-save condition
    // reset. False when the commit failed.
    static bool CommitStaged();
    // Drops the staged copy; the slot was never touched.
    static void AbandonStaged();

protected:
    // Restores (or stages) the slot from the answer. On success: the owner's success callback runs,
    // and for an immediate restore the safe-save records are cleared first and the arena run and
    // the server-save condition reset after. A restore that fails takes the error path and ends the
    // request in Error, so that a polling owner sees it too.
    void success() override;
    // A staged restore leaves the local save to its owner also when the server has no copy.
    bool keepsLocalSaveOnNoData() const override { return IsStaged(); }

private:
    static void afterRestore();

    Restore restore;
    bool copyRefused = false;
};

} // namespace kingdom
