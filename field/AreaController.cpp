// AreaController: the field area's controller and its set-up.
#include "field/AreaController.h"

#include "core/system/GameSystem.h"

namespace kingdom {

AreaController* AreaController::Instance() { return dynamic_cast<AreaController*>(GetInstance()); }

void AreaController::Initialize()
{
    AbstractController::Initialize();
    GameSystem::SetEnablePausePanel();
}

} // namespace kingdom
