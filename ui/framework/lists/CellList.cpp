// CellList: cloning, naming and destroying cells.
#include "ui/framework/lists/CellList.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"

namespace kingdom {

// Clones cells from a template and keeps them in a list that is made on the first successful
// Create. Each new cell is named from the list size before it is added, so the first is "cell_0".
// Destroyed cells leave empty references, so the methods test a reference before destroying
// through it.
engine::GameObject* CellList::Create(engine::GameObject* cellTemplate, engine::GameObject* parent)
{
    if (!cellTemplate || !parent) {
        return nullptr;
    }
    engine::GameObject* cell = engine::SceneLoader::Clone(*cellTemplate, parent);
    if (!cell) {
        return nullptr;
    }
    cell->GetTransform().SetLocalPosition(engine::Vector3());
    cell->GetTransform().SetLocalScale(engine::Vector3::One());
    cell->SetActive(true);
    if (!cells) {
        cells = std::make_unique<std::vector<engine::Ref<engine::GameObject>>>();
    }
    cell->SetName("cell_" + std::to_string(cells->size()));
    cells->emplace_back(cell);
    return cell;
}

void CellList::DestroyAll()
{
    if (!cells) {
        return;
    }
    for (auto& cell : *cells) {
        if (cell) {
            engine::Destroy(cell.Get());
        }
    }
    cells->clear();
}

void CellList::RemoveOver(int count)
{
    if (!cells || count >= Count()) {
        return;
    }
    // Walks from the back, so an erase leaves the lower indexes still to be visited unchanged.
    // With 5 cells and count 3, indexes 4 and 3 go. A negative count stops at index 0.
    for (int i = Count() - 1; i >= count && i >= 0; --i) {
        auto& cell = (*cells)[static_cast<size_t>(i)];
        if (cell) {
            engine::Destroy(cell.Get());
            cells->erase(cells->begin() + i);
        }
    }
}

engine::GameObject* CellList::Get(int index) const
{
    if (!cells || index < 0 || index >= Count()) {
        return nullptr;
    }
    return (*cells)[static_cast<size_t>(index)].Get();
}

} // namespace kingdom
