// FigureListPanel: the figure record's interior row, looked up on first use.
#include "ui/screens/life_town/gacha/FigureListPanel.h"

#include "master/Master.h"
#include "master/MasterItem.h"

namespace kingdom {

const MasterInterior* FigureListPanel::FigureData::Interior()
{
    if (!looked && item) {
        looked = true;
        interior = Master::GetInteriorRecord(item->Id());
    }
    return interior;
}

} // namespace kingdom
