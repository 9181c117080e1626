// AbstractRoot: the openers of the battle screens.
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

engine::GameObject* AbstractRoot::AddBattlePanel(const std::shared_ptr<BattleData>& /*battleData*/)
{
    // pending: the battle screen ("BattlePanel", initialised with battleData)
    return nullptr;
}

engine::GameObject* AbstractRoot::AddMatchPreparePanel(bool /*dungeonMode*/, AbstractPanel::CloseDelegate /*closeDelegate*/)
{
    // pending: the match preparation screen ("MatchPreparePanel", initialised with dungeonMode and closeDelegate)
    return nullptr;
}

} // namespace kingdom
