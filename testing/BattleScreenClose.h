// CloseBattleScreen: for tests that decide a battle by hand: the open battle screen closes, as its result effect would close it.
#pragma once

#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/battle/BattlePanel.h"

namespace kingdom::testing {

inline void CloseBattleScreen()
{
    if (AbstractRoot* root = AbstractRoot::Find()) {
        for (BattlePanel* panel : root->FindPanels<BattlePanel>()) {
            panel->Close();
        }
    }
}

} // namespace kingdom::testing
