// KingdomRankingPanel: every living citizen ranked by money, job, school or explore points, in four tabs with a filter and an order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/util/EnumTable.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/PanelArguments.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UIPopupList;
} // namespace engine

namespace kingdom {

class HumanData;
class LightweightGrid;
namespace JoyPad {
class Popup;
}

// Fields: {"microWindow", "grid" (the LightweightGrid's object, inside its scroll view),
// "scrollView", "node" (the row template bearing a KingdomRankingCell), "MessageLabel",
// "TopButton", "MyselfButton", "filterPullDown", "sortPullDown", "filterObject": "<path>"};
// the four tab toggles form the panel's ToggleController and call "Tab1ButtonClick" to
// "Tab4ButtonClick".
class KingdomRankingPanel : public AbstractPanel {
public:
    using Tab = KingdomRankingTab;
    enum class FilterType { Total = 0, Year = 1 };
    enum class SortType { Descending = 0, Ascending = 1 };

    // One row: the citizen, the ranked value and its rank.
    struct HumanCellData {
        HumanCellData(std::shared_ptr<HumanData> target, int32_t now1, int32_t rank)
            : Target(std::move(target)), Now1(now1), Rank(rank)
        {
        }
        std::shared_ptr<HumanData> Target;
        int32_t Now1 = 0;
        int32_t Rank = 0;
    };

    std::string_view TypeName() const override { return "KingdomRankingPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(Tab tab);
    void Close() override;

    void Tab1ButtonClick() { changeTab(Tab::Money, true); }
    void Tab2ButtonClick() { changeTab(Tab::JobPoint, true); }
    void Tab3ButtonClick() { changeTab(Tab::SchoolPoint, true); }
    void Tab4ButtonClick() { changeTab(Tab::ExplorePoint, true); }

    void changeTab(Tab tab, bool isReflesh);
    void createCellList();
    int32_t getUnit1Value(const HumanData& humanData) const;
    void setMoneySort();
    void setPointSort();

    Tab CurrentTab() const { return currentTab; }
    FilterType CurrentFilter() const { return filterType; }
    SortType CurrentSort() const { return sortType; }
    const std::vector<HumanCellData>& AllHumans() const { return allHumans; }
    int32_t PlayerIndex() const { return playerIndex; }
    LightweightGrid* Grid() const;
    engine::UILabel* MessageLabel() const;
    engine::UILabel* MicroWindow() const;
    engine::UIPopupList* FilterPullDown() const;
    engine::UIPopupList* SortPullDown() const;
    engine::GameObject* FilterObject() const;

protected:
    void OnDestroy() override;

private:
    template <class T>
    T* part(const std::string& path) const;
    void nodeInitialize(engine::GameObject* node, int index);
    void TopButtonClick();
    void MyselfButtonClick();

    std::string microWindowPath, gridPath, scrollViewPath, nodePath, messageLabelPath, topButtonPath,
        myselfButtonPath, filterPullDownPath, sortPullDownPath, filterObjectPath;
    engine::Ref<JoyPad::Popup> filterPop;
    engine::Ref<JoyPad::Popup> sortPop;
    bool initFlag = false;
    FilterType filterType = FilterType::Total;
    SortType sortType = SortType::Descending;
    std::vector<HumanCellData> allHumans;
    int32_t playerIndex = 0;
    Tab currentTab = Tab::None;
    WorldPauseHold pause;
};

// Fields: {"RankLabel", "NameLabel", "Unit1NameLabel", "Unit1NumLabel", "NodeButton": "<path>"}.
class KingdomRankingCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "KingdomRankingCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(KingdomRankingPanel* parentPanel, std::shared_ptr<HumanData> humanData, int32_t unit1Num,
                    int32_t rank, KingdomRankingPanel::FilterType filterType);
    // A row does nothing when tapped.
    void OnClick() override {}

    HumanData* Human() const { return humanData.get(); }
    engine::UILabel* RankLabel() const;
    engine::UILabel* NameLabel() const;
    engine::UILabel* Unit1NameLabel() const;
    engine::UILabel* Unit1NumLabel() const;
    engine::UIButton* NodeButton() const;

private:
    engine::UILabel* label(const std::string& path) const;

    std::string rankLabelPath, nameLabelPath, unit1NameLabelPath, unit1NumLabelPath, nodeButtonPath;
    engine::Ref<KingdomRankingPanel> parentPanel;
    std::shared_ptr<HumanData> humanData;
};

} // namespace kingdom
