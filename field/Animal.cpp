// Animal: the actor's own destruction.
#include "field/Animal.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace kingdom {

void Animal::SetDelayDestroyMyself() { engine::Destroy(&GetGameObject(), DelayDestroySeconds); }

} // namespace kingdom
