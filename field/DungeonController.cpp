// DungeonController: the dungeon stage's controller.
#include "field/DungeonController.h"

namespace kingdom {

DungeonController* DungeonController::Instance() { return dynamic_cast<DungeonController*>(GetInstance()); }

} // namespace kingdom
