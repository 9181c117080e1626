// UICenterOnChild: snaps a paged scroll view so that one of the children under its object stands in the middle: the centred object.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {

class GameObject;

class UICenterOnChild : public Component {
public:
    std::string_view TypeName() const override { return "UICenterOnChild"; }

    // The child now in the middle; null before the first centring or once it is gone.
    GameObject* CenteredObject() const { return centeredObject.Get(); }
    // Centres on target, a child of this object; anything else is ignored.
    void CenterOn(GameObject* target);

private:
    Ref<GameObject> centeredObject;
};

} // namespace engine
