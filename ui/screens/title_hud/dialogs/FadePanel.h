// FadePanel: a plain full-screen colour panel that other screens carry for their fades.
#pragma once

#include <string_view>

#include "platform/engine/Math.h"
#include "ui/framework/root/AbstractPanel.h"

namespace kingdom {

class FadePanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "FadePanel"; }

    // Sets the panel up outside the root's stack, with its mask in that colour.
    void Initialize(const engine::Color& color);
};

} // namespace kingdom
