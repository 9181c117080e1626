// InteriorModeController: the scene controller of the interior placement mode.
#pragma once

#include <string_view>

#include "field/AbstractController.h"

namespace kingdom {

class InteriorModeController : public AbstractController {
public:
    std::string_view TypeName() const override { return "InteriorModeController"; }

    // The scene's controller when it is the interior mode's, else null.
    static InteriorModeController* Instance();
    // True from the interior placement mode controller's set-up until it goes with its scene (its
    // virtual room is shown); false while no such controller exists.
    static bool IsVirtualMode() { return virtualMode; }
    // For callers that enter or leave the virtual room without a scene (tests of the records).
    static void SetVirtualMode(bool value) { virtualMode = value; }

    // The common set-up, after which the pause alert is allowed again.
    void Initialize() override;

protected:
    void OnDestroy() override;

private:
    static inline bool virtualMode = false;
};

} // namespace kingdom
