// VisibleInCameraListener: whether its object's renderer is visible to any camera, kept once a frame.
#pragma once

#include "platform/engine/Component.h"

namespace kingdom {

class VisibleInCameraListener : public engine::Component {
public:
    std::string_view TypeName() const override { return "VisibleInCameraListener"; }

    bool IsVisible() const { return isVisible; }

protected:
    void Start() override { refresh(); }
    void LateUpdate() override { refresh(); }

private:
    void refresh();

    bool isVisible = false;
};

} // namespace kingdom
