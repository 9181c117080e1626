// AbstractRoot: the openers of the battle screens.
#include "ui/framework/root/AbstractRoot.h"

#include "ui/screens/battle_events/battle/BattlePanel.h"

namespace kingdom {

engine::GameObject* AbstractRoot::AddBattlePanel(const std::shared_ptr<BattleData>& battleData)
{
    return AddPlainPanel<BattlePanel>("BattlePanel", battleData);
}

engine::GameObject* AbstractRoot::AddMatchPreparePanel(bool /*dungeonMode*/, AbstractPanel::CloseDelegate /*closeDelegate*/)
{
    // pending: the match preparation screen ("MatchPreparePanel", initialised with dungeonMode and closeDelegate)
    return nullptr;
}

} // namespace kingdom
