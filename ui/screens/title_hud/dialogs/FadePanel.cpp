// FadePanel: set-up of the fade colour.
#include "ui/screens/title_hud/dialogs/FadePanel.h"

namespace kingdom {

void FadePanel::Initialize(const engine::Color& color)
{
    SetIsInitializedDepth(true);
    initialize();
    SetMaskColliderColor(color);
}

} // namespace kingdom
