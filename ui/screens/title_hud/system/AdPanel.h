// AdPanel: a panel over an advert of the game system; it closes once the advert of its mode is no longer shown.
#pragma once

#include <string_view>

#include "core/util/EnumTable.h"
#include "ui/framework/root/AbstractPanel.h"

namespace kingdom {

class AdPanel : public AbstractPanel {
public:
#define KINGDOM_AD_PANEL_MODES(X) X(ListView, 0) X(CutIn, 1)
    KINGDOM_ENUM_IN_CLASS(Modes, int32_t, KINGDOM_AD_PANEL_MODES)
#undef KINGDOM_AD_PANEL_MODES

    std::string_view TypeName() const override { return "AdPanel"; }

    // Keeps the mode and the callback and asks for the advert of that mode.
    void Initialize(Modes mode, CloseDelegate closeDelegate);
    Modes Mode() const { return mode; }

protected:
    void Update() override;

private:
    Modes mode = Modes::ListView;
};

} // namespace kingdom
