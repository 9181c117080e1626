// AnimalSelectListObject: the selectable list of the UI framework made concrete for creatures.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "people/being/AnimalData.h"
#include "ui/framework/lists/SelectListObject.h"

namespace kingdom {

// Creatures are shared records, so the list holds them by pointer.
class AnimalSelectListObject : public SelectListObject<std::shared_ptr<AnimalData>> {
public:
    std::string_view TypeName() const override { return "AnimalSelectListObject"; }

    // Binds the grid, writes the empty-list text, fills the pull-downs and lists the creatures of
    // the base list that pass match; false without the grid, the label or the scroll area.
    bool Initialize(AbstractPanel* panel, std::vector<std::shared_ptr<AnimalData>> baseList, Match match,
                    const Entries& filterArray, const Entries& sortArray, LightweightGrid::InitializeItem updateNodeCallback,
                    const std::string& noListMessage)
    {
        return initialize(panel, std::move(baseList), std::move(match), filterArray, sortArray,
                          std::move(updateNodeCallback), noListMessage);
    }
};

} // namespace kingdom
