// HumanListPanel: a scrolling list of citizens filtered by kind and ordered by age through two pull-down lists; the base of the vote list and the register's result list.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/framework/lists/AbstractListPanel.h"

namespace engine {
class UIPopupList;
}

namespace kingdom {

class AnimalInfoDrawer;
class HumanData;
class HumanListCell;

// Fields: those of AbstractListPanel and {"TypePullDown", "SortPullDown": "<path>"} (both
// optional); the cells are clones of "<ScrollView>/Grid/CellTemplate" bearing a HumanListCell.
class HumanListPanel : public AbstractListPanel {
public:
    enum class TypePullDownCategory { All = 0, Male, Female, SingleMale, SingleFemale, Migrant };
    enum class SortPullDownCategory { None = 0, AgeDescending, AgeAscending };
    static constexpr int typeCount = 6;
    static constexpr int sortCount = 3;

    std::string_view TypeName() const override { return "HumanListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(std::vector<std::shared_ptr<HumanData>> humans, std::optional<std::string> title);

    // Oldest first / youngest first; ties keep creature id order.
    static bool AgeDescendingSortFunc(const HumanData& x, const HumanData& y);
    static bool AgeAscendingSortFunc(const HumanData& x, const HumanData& y);
    // Whether the citizen is kept by the kind filter.
    static bool IsKept(const HumanData& human, TypePullDownCategory type);
    static std::string TypeText(TypePullDownCategory type);
    static std::string SortText(SortPullDownCategory sort);

    void TypePullDownButtonClick() { playSE("se_node"); }
    void SortPullDownButtonClick() { playSE("se_node"); }
    virtual void SelectCell(HumanListCell* cell);
    virtual void OnValueChangeTypePullDown();
    virtual void OnValueChangeSortPullDown();

    TypePullDownCategory TypeValue() const { return typePullDownValue; }
    SortPullDownCategory SortValue() const { return sortPullDownValue; }
    engine::UIPopupList* TypePullDown() const;
    engine::UIPopupList* SortPullDown() const;
    HumanListCell* Cell(int index) const;
    const std::vector<std::shared_ptr<HumanData>>& Humans() const { return humans; }

protected:
    using AbstractListPanel::createCell;
    void createCellList() override;
    virtual HumanListCell* createCell(const std::shared_ptr<HumanData>& human);
    // The citizens to show: filtered by kind, then ordered; none without citizens.
    std::optional<std::vector<std::shared_ptr<HumanData>>> getHumanList() const;

private:
    void initializeTypePullDown();
    void initializeSortPullDown();
    void updateTypeValue();
    void updateSortValue();

    std::string typePullDownPath;
    std::string sortPullDownPath;
    std::vector<std::shared_ptr<HumanData>> humans;
    bool hasHumans = false;
    TypePullDownCategory typePullDownValue = TypePullDownCategory::All;
    bool isFirstValueChangeTypePullDown = true;
    SortPullDownCategory sortPullDownValue = SortPullDownCategory::None;
    bool isFirstValueChangeSortPullDown = true;
};

// Fields: none of its own; the AnimalInfoDrawer sits on the cell's object.
class HumanListCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "HumanListCell"; }

    virtual void Initialize(HumanListPanel* parentPanel, const std::shared_ptr<HumanData>& human);
    void OnClick() override;

    HumanData* Human() const { return human.get(); }
    HumanListPanel* ParentPanel() const { return parentPanel.Get(); }
    AnimalInfoDrawer* InfoDrawer() const;

private:
    engine::Ref<HumanListPanel> parentPanel;
    std::shared_ptr<HumanData> human;
};

} // namespace kingdom
