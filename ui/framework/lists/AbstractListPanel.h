// AbstractListPanel: the base of list screens: cells cloned from a hidden template into a grid or table inside a scroll view.
#pragma once

#include <optional>
#include <string>

#include "ui/framework/lists/CellList.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class GameObject;
class UIGrid;
class UILabel;
class UIScrollView;
} // namespace engine

namespace kingdom {

class AbstractListPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "AbstractListPanel"; }
    // Fields: those of AbstractPanel and {"ScrollView": "<path>", "NoCellLabel": "<path>"}.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    bool IsInitialize() const { return isInitialize; }
    int CellCount() const { return cellList.Count(); }
    void RefleshScrollView() { refleshScrollView(); }
    // Destroys the cells and builds them again 0.01 s later (at once while time stands still).
    virtual void RefleshCellList();

    engine::UIScrollView* ScrollView() const;
    engine::UILabel* NoCellLabel() const;
    engine::GameObject* ScrollViewTable() const { return scrollViewTable.Get(); }
    engine::GameObject* CellTemplate() const { return cellTemplate.Get(); }

protected:
    void setPanelEnabled(bool enabled) override;
    void initialize() override;

    engine::GameObject* verticalScrollBar() const;
    bool isExistCell() const { return cellList.Count() > 0; }
    void setNoCellLabelText(std::string text);
    bool noCellLabelActive() const;
    void setNoCellLabelActive(bool active);
    void updateNoCellLabel();
    engine::UIGrid* scrollViewGrid() const;
    void cellCustomSortByNameDesc();
    virtual void resetScrollViewPosition();
    void updateScrollViewPosition();
    void refleshScrollView();
    engine::GameObject* getCell(int index) const { return cellList.Get(index); }
    engine::GameObject* createCell(engine::GameObject* cellTemplate, engine::GameObject* parent);
    virtual engine::GameObject* createCell();
    virtual void createCellList() {}
    virtual void destroyCellList();
    void refleshCellList();
    void removeOverCells(int count);

private:
    std::string scrollViewPath;
    std::string noCellLabelPath;
    bool isInitialize = false;
    engine::Ref<engine::GameObject> scrollViewTable;
    engine::Ref<engine::GameObject> cellTemplate;
    CellList cellList;
};

} // namespace kingdom
