// DebugDropItemPanel: an empty panel of the debugging scenes; its set-up does nothing.
#pragma once

#include <string_view>

#include "ui/framework/root/AbstractPanel.h"

namespace kingdom {

class DebugDropItemPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "DebugDropItemPanel"; }
    void Initialize(CloseDelegate /*closeDelegate*/) {}
};

} // namespace kingdom
