// LimitedEventRankingListPanel: the event screen's ranking tab: the page chosen in its pull-down, its rows, the next ranking time and the claim button; LimitedEventRankingListCell: one ranked player.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "master/MasterLimitedEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "server/features/RankingData.h"
#include "ui/framework/lists/AbstractListCell.h"

namespace engine {
// Pointers and Refs need no more than these declarations, while MasterLimitedEvent.h and
// RankingData.h are included in full: limitedEvent is held by value and RankPage is a nested type.
class GameObject;
class UILabel;
class UIPopupList;
class UISprite;
} // namespace engine

namespace kingdom {

class AbstractPanel;
class FooterButton;
class LightweightGrid;
class LimitedEventPanel;
class ScrollObject;
namespace JoyPad {
class Popup;
}

// Fields: {"HoldingPeriodLabel", "ReceiptButton", "filterPullDown", "lightweightGrid",
// "microWindowLabel", "scroll", "bg": "<path>"}.
class LimitedEventRankingListPanel : public engine::Component {
public:
    // One row's values held by copy, so a row does not point back into a server answer. Rank and
    // Point are unsigned: subtracting a larger one from a smaller one wraps instead of going
    // negative.
    struct RankingInfo {
        std::string Name;
        uint32_t Rank = 0;
        uint32_t Point = 0;
        bool PlayerFlag = false;
    };

    std::string_view TypeName() const override { return "LimitedEventRankingListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(LimitedEventPanel* panel, const MasterLimitedEvent* limitedEvent);
    // Has the same signature as LimitedEventRewardList::createList, which is bound to the panel's
    // RankingDataLoaded and receives the load status as a plain int.
    void createList(int status);
    void setTargetCategory(RankingData::RankPage category);
    void receiptButtonClick();
    // Does nothing with the cell it is given.
    void SelectCell(engine::GameObject* /*cell*/) {}

    // The pull-down entry of a fixed place ("around 20").
    static std::string getFilterLabel(int num);

    bool isHoldingPeriod() const;
    bool isEnableButton() const;
    bool receiptButtonEnable() const;
    // An optional, so that a missing size stays distinct from a size of 0; test it before use.
    std::optional<int32_t> NodeSize() const;
    // Resolved through the Ref on each call and not owned by the caller, so test it for null and
    // do not store it.
    LimitedEventPanel* ParentPanel() const { return parentPanel.Get(); }
    RankingData::RankPage TargetCategory() const { return targetCategory; }
    // A reference to the member itself, not a copy: a later change to the list can invalidate
    // references to its rows.
    const std::vector<RankingInfo>& List() const { return list; }

    engine::UILabel* HoldingPeriodLabel() const;
    FooterButton* ReceiptButton() const;
    engine::UIPopupList* FilterPullDown() const;
    LightweightGrid* Grid() const;
    engine::UILabel* MicroWindowLabel() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    void resize();
    void listen(bool on);

    std::string holdingPeriodLabelPath, receiptButtonPath, filterPullDownPath, gridPath, microWindowLabelPath, scrollPath,
        bgPath;
    // Initialize takes a pointer, but this member is a whole value, so it does not depend on how
    // long the master record lives. Empty stands for no event.
    std::optional<MasterLimitedEvent> limitedEvent;
    engine::Ref<LimitedEventPanel> parentPanel;
    engine::Ref<JoyPad::Popup> pulldown;
    // The page before another is chosen is MyRanking.
    RankingData::RankPage targetCategory = RankingData::RankPage::MyRanking;
    std::vector<RankingInfo> list;
};

// Fields: {"NameLabel", "RankLabel", "PointLabel", "nodeBg": "<path>"}.
class LimitedEventRankingListCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "LimitedEventRankingListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Without data the row's children hide.
    void Initialize(AbstractPanel* panel, LimitedEventRankingListPanel* parentPanel,
                    const LimitedEventRankingListPanel::RankingInfo* data);
    void OnClick() override;

    engine::UILabel* NameLabel() const;
    engine::UILabel* RankLabel() const;
    engine::UILabel* PointLabel() const;
    engine::UISprite* NodeBg() const;

private:
    engine::GameObject* child(const std::string& path) const;
    engine::UILabel* label(const std::string& path) const;

    std::string nameLabelPath, rankLabelPath, pointLabelPath, nodeBgPath;
    // The cell declares no member for the RankingInfo it was given, just these two Refs, so
    // anything needed after Initialize has to be copied or reached through the parent.
    engine::Ref<LimitedEventRankingListPanel> parentPanel;
    engine::Ref<AbstractPanel> panel;
};

} // namespace kingdom
