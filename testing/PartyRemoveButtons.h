// PartyRemoveButtons: the cells of a party screen's make tab whose Remove a player can press, and a tap on every other cell's Remove.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/UiHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyMakePanel.h"

namespace kingdom::testing {

class PartyRemoveButtons {
public:
    // The position cells ("Party/Cell1") and candidate rows ("Grid/cell_0") whose Remove shows
    // enabled, position cells first.
    static std::vector<std::string> Offered(const DungeonPartyMakePanel& make)
    {
        std::vector<std::string> found;
        for (DungeonPartyMakeListCell* cell : cells(make)) {
            const engine::UIButton* remove = cell->RemoveButton();
            if (remove && remove->GetGameObject().ActiveInHierarchy() && remove->IsEnabled()) {
                found.push_back(name(*cell));
            }
        }
        return found;
    }

    // The cells whose shown Remove took a tap, among those that Offered does not name.
    static std::vector<std::string> TakenWhereNotOffered(const DungeonPartyMakePanel& make)
    {
        const std::vector<std::string> offered = Offered(make);
        std::vector<std::string> taken;
        for (DungeonPartyMakeListCell* cell : cells(make)) {
            engine::UIButton* remove = cell->RemoveButton();
            const std::string at = name(*cell);
            if (!remove || !remove->GetGameObject().ActiveInHierarchy() ||
                std::find(offered.begin(), offered.end(), at) != offered.end()) {
                continue;
            }
            if (UiHelper::TapObject(remove->GetGameObject())) {
                taken.push_back(at);
            }
        }
        return taken;
    }

private:
    static std::vector<DungeonPartyMakeListCell*> cells(const DungeonPartyMakePanel& make)
    {
        std::vector<DungeonPartyMakeListCell*> list;
        for (int32_t i = 0; i < DungeonPartyMakePanel::partyCount; ++i) {
            if (DungeonPartyMakeListCell* cell = make.PartyCell(i)) {
                list.push_back(cell);
            }
        }
        for (int i = 0; i < make.CellCount(); ++i) {
            if (DungeonPartyMakeListCell* cell = make.Row(i)) {
                list.push_back(cell);
            }
        }
        return list;
    }
    static std::string name(const DungeonPartyMakeListCell& cell)
    {
        const engine::GameObject& o = cell.GetGameObject();
        return (o.Parent() ? o.Parent()->Name() + "/" : std::string()) + o.Name();
    }
};

} // namespace kingdom::testing
