// MissionListPanel: the player's missions in an ordered list; opening it starts the day's periodic missions and closing it drops the missions whose time is over.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/util/EnumTable.h"
#include "economy/QuestData.h"
#include "ui/framework/lists/AbstractListPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class UIPopupList;
} // namespace engine

namespace kingdom {

class MissionListCell;

// Fields: those of AbstractListPanel and {"PullDown": "<path>"} (a UIPopupList whose change runs
// "OnValueChangePullDown"); the cells are clones of "<ScrollView>/Grid/CellTemplate".
class MissionListPanel : public AbstractListPanel {
public:
#define KINGDOM_MISSION_LIST_PULL_DOWN_CATEGORY(X) X(OrderNew, 0) X(OrderOld, 1) X(FinishFast, 2) X(FinishSlow, 3)
    KINGDOM_ENUM_IN_CLASS(pullDownCategory, int32_t, KINGDOM_MISSION_LIST_PULL_DOWN_CATEGORY)
#undef KINGDOM_MISSION_LIST_PULL_DOWN_CATEGORY

    std::string_view TypeName() const override { return "MissionListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(CloseDelegate closeDelegate);
    void SelectCell(MissionListCell* cell);
    void UpdateButtonClick();
    void OnValueChangePullDown();
    void PullDownButtonClick();
    void reportFinished();
    void startAutoMove();
    void Close() override;
    void RefleshCellList() override;

    engine::UIPopupList* PullDown() const;
    pullDownCategory PullDownValue() const { return pullDownValue; }
    MissionListCell* Cell(int index) const;
    // The order's text; empty for a value without one.
    static std::string getPullDownText(pullDownCategory category);
    // The missions as listed in that order (a copy of the book, newest taken last as stored).
    static std::vector<QuestData::Current> OrderQuests(const std::vector<QuestData::Current>& stored,
                                                       pullDownCategory order);

protected:
    void createCellList() override;

private:
    void initializePullDown();
    void updatePullDownValue();
    std::vector<QuestData::Current> getQuests() const;
    // Starts the due system missions and tells how many began; false when none did.
    bool UpdateNewSystemQuest(bool tellNone);
    void showMessage(std::string message);

    std::string pullDownPath;
    pullDownCategory pullDownValue = pullDownCategory::OrderNew;
    bool isFirstValueChangePullDown = true;
    WorldPauseHold pause;
};

} // namespace kingdom
