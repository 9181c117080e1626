// DungeonPartyTabPanel: finding the party screen, and setting a make or join tab up as it shows.
#include "ui/screens/battle_events/dungeon/DungeonPartyTabPanel.h"

#include "core/resources/SystemTextExt.h"
#include "field/DungeonController.h"
#include "people/citizen/HumanData.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Sets a tab up whenever it is enabled: the rows are made on the first showing and built again on
// later ones, then the wait and the automatic step start afresh. The parent screen is looked up on
// first request and kept.
DungeonPartyTabPanel::DungeonPartyTabPanel(SystemText noCellText, bool layOutFirstRows)
    : noCellText(noCellText), layOutFirstRows(layOutFirstRows)
{
}

DungeonPartyPanel* DungeonPartyTabPanel::ParentPanel() const
{
    if (!parentPanel) {
        parentPanel = GetGameObject().GetComponentInParent<DungeonPartyPanel>();
    }
    return parentPanel.Get();
}

void DungeonPartyTabPanel::OnEnable()
{
    // Leaving here keeps an unmade tab uninitialized, so a later showing with a controller still
    // takes the first branch.
    if (!DungeonController::Instance()) {
        return;
    }
    if (!IsInitialize()) {
        initialize();
        createCellList();
        if (layOutFirstRows) {
            refleshScrollView();
        }
    } else {
        RefleshCellList();
    }
    waitTimer = 0.0f;
    autoAddEnable = true;
    HumanData* player = WorldData::PlayerData();
    isArrivedWith = player && player->IsArrivedWithDungeon();
    // Repeated on later showings, where initialize() is not called.
    setNoCellLabelText(SystemTextExt::Text(noCellText));
}

void DungeonPartyTabPanel::initialize()
{
    setNoCellLabelText(SystemTextExt::Text(noCellText));
    SetIsInitializedDepth(true);
    AbstractListPanel::initialize();
}

} // namespace kingdom
