// AbstractListCell: the widget at the root of a list cell template; a tap plays the node sound.
#pragma once

#include "ui/framework/root/AbstractWidget.h"

namespace kingdom {

class AbstractListCell : public AbstractWidget {
public:
    std::string_view TypeName() const override { return "AbstractListCell"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The cell's tap handler: plays "se_node".
    virtual void OnClick();
};

} // namespace kingdom
