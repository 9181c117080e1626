// ItemSelectListObject: the selectable list of the UI framework made concrete for item stacks.
#pragma once

#include <string>
#include <vector>

#include "economy/ItemData.h"
#include "ui/framework/lists/SelectListObject.h"

namespace kingdom {

class ItemSelectListObject : public SelectListObject<ItemData> {
public:
    std::string_view TypeName() const override { return "ItemSelectListObject"; }

    // Binds the grid, writes the empty-list text, fills the pull-downs and lists the stacks of the
    // base list that pass match; false without the grid, the label or the scroll area.
    bool Initialize(AbstractPanel* panel, std::vector<ItemData> baseList, Match match, const Entries& filterArray,
                    const Entries& sortArray, LightweightGrid::InitializeItem updateNodeCallback,
                    const std::string& noListMessage)
    {
        return initialize(panel, std::move(baseList), std::move(match), filterArray, sortArray,
                          std::move(updateNodeCallback), noListMessage);
    }
};

} // namespace kingdom
