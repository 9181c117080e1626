// LimitedEventRewardList: the event screen's point tab: the point rewards by needed points, each out of reach, reached or received, with the claim button; LimitedEventRewardListCell: one reward.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/ArticleData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "server/features/RankingData.h"
#include "ui/screens/items_shops/common/ItemUtility.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
class UITexture;
} // namespace engine

namespace kingdom {

class AbstractPanel;
class FooterButton;
class LightweightGrid;
class LimitedEventPanel;
// A declaration is enough, as Initialize takes this type by pointer and does not read it.
class MasterLimitedEvent;

// Fields: {"lightweightGrid", "microWindowLabel", "pointLabel", "ReceiptButton", "scroll",
// "bg": "<path>"}.
class LimitedEventRewardList : public engine::Component {
public:
    // Excluded is out of reach, Unclaimed is reached but not handed out, Receipt is already
    // received. Unclaimed is the state that sets unclaimedFlag and colours the points as a
    // warning.
    enum class ReceiptType { Excluded = 0, Unclaimed = 1, Receipt = 2 };

    std::string_view TypeName() const override { return "LimitedEventRewardList"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(LimitedEventPanel* panel, const MasterLimitedEvent* limitedEvent);
    ReceiptType GetReceiptType(const RankingData::PointReward8103& data) const;
    void createList(int status);
    // A copy of the answer's rewards by needed points; empty without one.
    std::vector<RankingData::PointReward8103> getList() const;
    // Replaces list with the answer's rewards and brings the grid into line. It leaves the claim
    // button and point label alone; createList updates those.
    void listUpdate();
    void receiptButtonClick();
    // Takes the clicked row's article rather than its index, so the list may change without
    // affecting it.
    void SelectedNode(const ArticleData& data);

    uint32_t playerPoint() const;
    bool isHoldingPeriod() const;
    bool isEnableButton() const;
    bool receiptButtonEnable() const;
    // Empty without a panel, in which case a row keeps the width it has.
    std::optional<int32_t> NodeSize() const;
    LimitedEventPanel* ParentPanel() const { return parentPanel.Get(); }
    // A reference to the live list: createList clears it on each load, so do not hold on to its
    // rows.
    const std::vector<RankingData::PointReward8103>& List() const { return list; }
    bool UnclaimedFlag() const { return unclaimedFlag; }

    LightweightGrid* Grid() const;
    engine::UILabel* MicroWindowLabel() const;
    engine::UILabel* PointLabel() const;
    FooterButton* ReceiptButton() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    void listen(bool on);

    std::string gridPath, microWindowLabelPath, pointLabelPath, receiptButtonPath, scrollPath, bgPath;
    engine::Ref<LimitedEventPanel> parentPanel;
    // Ordered by rising NeedPoint, as getList returns it; the grid's row index is an index into
    // this vector.
    std::vector<RankingData::PointReward8103> list;
    // Derived from list and the panel's points by listUpdate, and read by receiptButtonEnable.
    bool unclaimedFlag = false;
};

// Fields: {"icon", "checkMark", "nameLabel", "pointLabel", "nodeBg", "nodeButton": "<path>"}.
class LimitedEventRewardListCell : public engine::Component {
public:
    std::string_view TypeName() const override { return "LimitedEventRewardListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // hide false: no reward for this row, its children hide.
    void Initialize(AbstractPanel* panel, LimitedEventRewardList* parentPanel, uint32_t point,
                    const RankingData::PointReward8103& data, bool hide);
    void IconLoadCancel();
    void onClick();

    // This method hides the type of the same name inside the class, which is why the type is
    // written kingdom::ArticleData here.
    const kingdom::ArticleData& ArticleData() const { return articleData; }
    engine::UITexture* Icon() const;
    engine::UISprite* CheckMark() const;
    engine::UILabel* NameLabel() const;
    engine::UILabel* PointLabel() const;
    engine::UISprite* NodeBg() const;
    engine::UIButton* NodeButton() const;

protected:
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    void articleDataDraw(const kingdom::ArticleData& article);
    void articleDataMoneyDraw(const kingdom::ArticleData& article);
    void clearArticle();

    std::string iconPath, checkMarkPath, nameLabelPath, pointLabelPath, nodeBgPath, nodeButtonPath;
    engine::Ref<LimitedEventRewardList> parentPanel;
    engine::Ref<AbstractPanel> panel;
    // The icon load in progress, or null. Shared, so the Cancel flag set by IconLoadCancel
    // outlives this pointer while another holder remains.
    std::shared_ptr<UiUtility::IconLoadInfo> iconLoadInfo;
    // What a click opens; an id of 0 means there is nothing to open.
    kingdom::ArticleData articleData;
    // True once the button's event is set, so that reusing the row does not bind it again.
    bool bound = false;
};

} // namespace kingdom
