// BookListPanel: the bookshelf: every book volume of the item table; a volume opens the screen its book's type names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class BookData;
class FooterButton;
class LightweightGrid;
class MasterItem;

// Fields: those of AbstractPanel and "lightweightGrid", "microWindow", "closeButton",
// "scrollObject" (paths from the panel). The world is paused (Etc) from opening to closing.
class BookListPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "BookListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // A missing part leaves the panel without content.
    void Initialize();
    void Close() override;
    // Opens the book of the volume at that row: its dictionary, chronicle, recipes, chapters or guides.
    void SelectVolume(int32_t index);
    // The volumes: book items whose second effect value is 0, in the item table's order.
    void createCellList();

    static ::kingdom::BookData& bookData();
    const std::vector<const MasterItem*>& List() const { return list; }
    LightweightGrid* Grid() const;
    engine::UILabel* MicroWindow() const;
    FooterButton* CloseFooter() const;

protected:
    void Start() override;

private:
    engine::GameObject* child(const std::string& path) const;

    std::string gridPath, microWindowPath, closeButtonPath, scrollObjectPath;
    std::vector<const MasterItem*> list;
    WorldPauseHold pause;
};

} // namespace kingdom
