// DebugPanel: an empty panel of the debugging scenes.
#pragma once

#include <string_view>

#include "ui/framework/root/AbstractPanel.h"

namespace kingdom {

class DebugPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "DebugPanel"; }
};

} // namespace kingdom
