// InteriorModeController: the interior mode's controller and its set-up.
#include "field/InteriorModeController.h"

#include "core/system/GameSystem.h"

namespace kingdom {

InteriorModeController* InteriorModeController::Instance()
{
    return dynamic_cast<InteriorModeController*>(GetInstance());
}

void InteriorModeController::Initialize()
{
    AbstractController::Initialize();
    GameSystem::SetEnablePausePanel();
    virtualMode = true;
}

void InteriorModeController::OnDestroy() { virtualMode = false; }

} // namespace kingdom
