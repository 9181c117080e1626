// UICenterOnChild: the choice of the centred child.
#include "platform/widgets/UICenterOnChild.h"

#include "platform/engine/GameObject.h"

namespace engine {

void UICenterOnChild::CenterOn(GameObject* target)
{
    if (!target || target->Parent() != &GetGameObject()) {
        return;
    }
    centeredObject = target;
}

} // namespace engine
