// CloseBattleScreen, CloseBattleResult: for tests that decide a battle by hand: the open battle screen closes, as its result effect would close it, and the experience result as the player closes it.
#pragma once

#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/battle/BattlePanel.h"
#include "ui/screens/battle_events/battle/BattleResultExpPanel.h"

namespace kingdom::testing {

inline void CloseBattleScreen()
{
    if (AbstractRoot* root = AbstractRoot::Find()) {
        for (BattlePanel* panel : root->FindPanels<BattlePanel>()) {
            panel->Close();
        }
    }
}

// The player's close of the open experience result after a won battle (which ends the battle on
// the area controller); false when none is open.
inline bool CloseBattleResult()
{
    bool closed = false;
    // The field's root is the area controller's own, one of the scene's UI roots.
    for (engine::GameObject* object : engine::Runtime::Current()->ActiveScene().Roots()) {
        for (AbstractRoot* root : object->GetComponents<AbstractRoot>()) {
            for (BattleResultExpPanel* panel : root->FindPanels<BattleResultExpPanel>()) {
                if (!panel->IsClosed()) {
                    panel->CloseButtonClick();
                    closed = true;
                }
            }
        }
    }
    return closed;
}

} // namespace kingdom::testing
