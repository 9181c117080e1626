// AbstractListViewModel: a component that fills a list root with cells for its screen and repositions them once destroyed cells are gone.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/CellList.h"
#include "ui/framework/lists/IModel.h"

namespace engine {
class GameObject;
class UIScrollView;
} // namespace engine

namespace kingdom {

class AbstractListViewModel : public engine::Component, public IViewModel {
public:
    std::string_view TypeName() const override { return "AbstractListViewModel"; }
    // Fields: {"ScrollView": "<path>", "listRoot": "<path>", "cellTemplate": "<path>"} (paths from
    // this object).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(IModel* model) override;

    engine::UIScrollView* ScrollView() const;
    engine::GameObject* ListRoot() const;
    engine::GameObject* CellTemplate() const;
    engine::GameObject* ScrollViewTable() const { return scrollViewTable.Get(); }
    int CellCount() const { return cellList.Count(); }
    engine::GameObject* Cell(int index) const { return cellList.Get(index); }
    bool ResetPositionBusy() const { return resetPositionBusy; }

    engine::GameObject* createCell();
    void destroyCellList() { cellList.DestroyAll(); }
    void resetScrollViewPosition();
    // Repositions at the frame's end and, once the destroyed cells have left, again.
    void resetPositionCoroutine();

protected:
    void LateUpdate() override;

    IModel* panel = nullptr;

private:
    void reposition();
    engine::Routine resetPosition();

    std::string scrollViewPath;
    std::string listRootPath;
    std::string cellTemplatePath;
    engine::Ref<engine::GameObject> scrollViewTable;
    CellList cellList;
    bool resetPositionFlag = false;
    bool resetPositionBusy = false;
};

} // namespace kingdom
