// FamilyTreePanel: one person with the parents and the brothers and sisters, and for that person the children and the spouse; every name opens a member panel.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/util/EnumTable.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListPanel.h"

namespace engine {
class GameObject;
}

namespace kingdom {

class ProfileData;

class FamilyTreePanel : public AbstractListPanel {
public:
    // Leader is one person of the sibling row; Husband the spouse, whichever side; Parent the cell
    // holding both parents.
#define KINGDOM_FAMILY_TREE_CELL_TYPE(X) X(Leader, 0) X(Child, 1) X(Husband, 2) X(Parent, 3)
    KINGDOM_ENUM_IN_CLASS(cellType, int32_t, KINGDOM_FAMILY_TREE_CELL_TYPE)
#undef KINGDOM_FAMILY_TREE_CELL_TYPE
    static constexpr size_t cellTypeCount = 4;

    struct cellData {
        std::shared_ptr<ProfileData> Profile;
        cellType Type = cellType::Leader;
    };

    static const engine::Color defaultColor;
    static const engine::Color centralColor;
    static const engine::Color childColor;
    static const engine::Color deadColor;

    std::string_view TypeName() const override { return "FamilyTreePanel"; }
    // Fields: those of AbstractListPanel and "Table" (the table layout), "CellTemplates": [4 paths,
    // by cell type] (paths from the panel's object).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Draws (or draws again) the tree around the person.
    void Initialize(const std::shared_ptr<ProfileData>& profile, CloseDelegate closeDelegate);
    // Opens the member panel of the person unless one is open; true when it opened.
    bool OpenProfilePanel(const std::shared_ptr<ProfileData>& profile);

    // A relative is shown unless missing or unborn; a baby only while its live record is not hidden.
    static bool testViewFamily(const std::shared_ptr<ProfileData>& profile);

    const std::shared_ptr<ProfileData>& CentralProfile() const { return centralProfile; }
    engine::GameObject* Table() const;
    engine::GameObject* CellTemplate(cellType type) const;
    engine::GameObject* ProfilePanelObject() const { return profilePanel.Get(); }
    int32_t Cells() const { return CellCount(); }
    engine::GameObject* Cell(int32_t index) const { return getCell(index); }

protected:
    void Awake() override;
    void createCellList() override;

private:
    void createParentCell();
    engine::GameObject* createCell(const std::shared_ptr<ProfileData>& profile, cellType type, bool isNextFamily,
                                   bool isNextLeader);

    std::string tablePath;
    std::array<std::string, cellTypeCount> cellTemplatePaths;
    std::shared_ptr<ProfileData> centralProfile;
    engine::Ref<engine::GameObject> profilePanel;
};

} // namespace kingdom
