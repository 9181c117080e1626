// UserWorldRecovRequest: fetches the server copy of the save and restores the slot from it ("recov2.php").
#pragma once

#include "server/world/RecovRequest.h"

namespace kingdom {

class UserWorldRecovRequest : public RecovRequest {
public:
    UserWorldRecovRequest(SuccessDelegate successDelegate, ErrorDelegate errorDelegate);

protected:
    // Restores the slot from the answer. On success: the safe-save records are cleared, the
    // owner's success callback runs and the server-save condition is reset. A restore that fails
    // takes the error path and ends the request in Error, so that a polling owner sees it too.
    void success() override;
};

} // namespace kingdom
