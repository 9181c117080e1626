// DungeonPartyTabPanel: the base of the party screen's make and join tabs: their parent screen, their rows, and the set-up each time a tab shows, which arms the automatic invitation or joining of a player who came in a group.
#pragma once

#include "core/resources/SystemText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListPanel.h"

namespace kingdom {

class DungeonPartyPanel;

// Fields: those of AbstractListPanel. The parent party screen is the nearest one among the parents.
class DungeonPartyTabPanel : public AbstractListPanel {
public:
    static constexpr float autoAddInterval = 1.0f;

    // The tab has no mask of its own.
    void addMaskCollider() override {}

    DungeonPartyPanel* ParentPanel() const;
    bool AutoAddEnable() const { return autoAddEnable; }

protected:
    // noCellText: what the no-cell label says; layOutFirstRows: the scroll view is laid out once the
    // first rows are made.
    DungeonPartyTabPanel(SystemText noCellText, bool layOutFirstRows);

    // The tab works only in a dungeon scene, whose controller takes the party: the first time the
    // rows are made, later built again; the automatic step starts over.
    void OnEnable() override;
    // The no-cell text and the depth of the rows, then the list's own set-up.
    void initialize() override;

    // The row at the index, when it carries a Cell.
    template <class Cell>
    Cell* row(int index) const
    {
        engine::GameObject* o = getCell(index);
        return o ? o->GetComponent<Cell>() : nullptr;
    }

    bool autoAddEnable = true;
    float waitTimer = 0.0f;
    bool isArrivedWith = false;

private:
    SystemText noCellText;
    bool layOutFirstRows = false;
    mutable engine::Ref<DungeonPartyPanel> parentPanel;
};

} // namespace kingdom
