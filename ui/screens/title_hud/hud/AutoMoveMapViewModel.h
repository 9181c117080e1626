// AutoMoveMapViewModel: the area buttons of the auto-move map, the four special buttons and the cannot-move message.
#pragma once

#include <string>

#include "ui/framework/lists/AbstractListViewModel.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaName.h"

namespace engine {
class GameObject;
}

namespace kingdom {

class AutoMovePanel;

// Fields: those of AbstractListViewModel and {"MyHomeCell", "MyFarmCell", "TavernCell",
// "LibraryCell", "MessageObject", "MessageLabel": "<path>"}.
class AutoMoveMapViewModel : public AbstractListViewModel {
public:
    static constexpr int japaneseFontSize = 24;
    static constexpr int otherFontSize = 20;

    std::string_view TypeName() const override { return "AutoMoveMapViewModel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(IModel* model) override;
    void createMoveButtons();
    engine::GameObject* createCell(AreaName area, AreaData::MapType type, float x, float y);
    void initializeCell(engine::GameObject* go, AreaName area, AreaData::MapType type, float x, float y);
    engine::GameObject* MessageObject() const { return child(messageObjectPath); }

protected:
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    AutoMovePanel* autoMovePanel() const;

    std::string myHomeCellPath;
    std::string myFarmCellPath;
    std::string tavernCellPath;
    std::string libraryCellPath;
    std::string messageObjectPath;
    std::string messageLabelPath;
};

} // namespace kingdom
