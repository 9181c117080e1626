// CellList: the cells of a list, cloned from a hidden template and named "cell_" + their index.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace kingdom {

// The list is made with the first cell; before that it holds no cell.
class CellList {
public:
    // A clone of the template under parent, at local position zero and scale one, active, named
    // "cell_" + the number of cells before it; none without a template or parent.
    engine::GameObject* Create(engine::GameObject* cellTemplate, engine::GameObject* parent);
    // Destroys every cell and empties the list; nothing before the first cell.
    void DestroyAll();
    // Destroys the cells from the last down to index count; a cell already gone stays listed.
    void RemoveOver(int count);

    bool Made() const { return cells != nullptr; }
    int Count() const { return cells ? static_cast<int>(cells->size()) : 0; }
    // The cell at the index; none outside the list or once destroyed.
    engine::GameObject* Get(int index) const;

private:
    std::unique_ptr<std::vector<engine::Ref<engine::GameObject>>> cells;
};

} // namespace kingdom
