// LimitedEventPanel: the limited-time event screen: the regular-event block and the event's three tabs, the ranking answer they share, its load status and the claim of point rewards; RegularEvent: the regular-event block.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "master/MasterLimitedEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/framework/observables/ActionPropaty.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class GameObject;
class UISprite;
class UITable;
} // namespace engine

namespace kingdom {

class FooterButton;
class LimitedEventAutoMoveListPanel;
class LimitedEventInfoDrawer;
class LimitedEventPanel;
class LimitedEventRankingListPanel;
class LimitedEventRewardList;
class RankingData;
class ScrollObject;
class TabObject;
class UrlButton;

// Fields: {"regularEvent", "regularEventDetailButton", "regularEventBannerButton", "bg": "<path>"}.
class RegularEvent : public engine::Component {
public:
    static constexpr int32_t AreaSizeHeight = 1008;

    std::string_view TypeName() const override { return "RegularEvent"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(LimitedEventPanel* parentPanel, const MasterLimitedEvent* limitedEvent);

    LimitedEventInfoDrawer* Drawer() const;
    UrlButton* DetailButton() const;
    UrlButton* BannerButton() const;
    engine::UISprite* Bg() const;

private:
    engine::GameObject* child(const std::string& path) const;

    std::string drawerPath, detailButtonPath, bannerButtonPath, bgPath;
};

// Fields: those of AbstractPanel and {"regularEvent", "limitedEventAutoMoveList",
// "limitedEventRankingList", "limitedEventRewardList", "table", "scroll", "tabObject",
// "closeFooterButton", "limitedEventObjectt": "<path>"}. The world stays paused (Map) until the
// screen closes.
class LimitedEventPanel : public AbstractPanel {
public:
    enum class LoadStatus : int { None = 0, Loading = 1, Ok = 2, Error = 3 };

    std::string_view TypeName() const override { return "LimitedEventPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(const MasterLimitedEvent* limitedEvent);
    // The ranking asked once: later calls with an answer held only raise Ok again.
    void LoadRankingData();
    void Receipt();
    void ReceiptButtonClick();
    void Close() override;

    // Alert handlers called by name.
    void saveRankYesButtonClick();
    void saveEndButtonClick() {}
    void hideReceiptButton();

    // ---- Layout ----
    // One block alone fills the screen; a typed event with a regular block shares the scroll view.
    bool IsFullSize() const;
    int32_t ScrollViewSize() const { return 640; }
    int32_t ScrollBarSize() const { return IsFullSize() ? 0 : 20; }
    int32_t SubWindowSize() const { return IsFullSize() ? 640 : 620; }
    int32_t SubScrollViewSize() const { return IsFullSize() ? 600 : 580; }
    int32_t SubScrollBarSize() const { return 20; }
    int32_t NodeSize() const { return IsFullSize() ? 580 : 560; }

    // The height a scroll object keeps when only its width changes: its view size, else its clip's.
    static int ScrollHeight(const ScrollObject& scroll);
    // A number with thousands separators, held to the range the separators are drawn for.
    static std::string CommaNumber(int64_t value);
    // A data tab's list view and background to this screen's widths.
    void ResizeTab(ScrollObject* scroll, engine::UISprite* bg) const;

    // ---- State ----
    uint32_t RewardPoint() const { return rewardPoint; }
    ActionPropaty<int>& RankingDataLoaded() { return rankingDataLoaded; }
    const std::shared_ptr<kingdom::RankingData>& RankingData() const { return rankingData; }
    uint32_t PlayerPoint() const;
    bool IsHoldingPeriod() const { return limitedEvent && limitedEvent->IsHoldingPeriod(); }
    bool IsActiveDate() const { return limitedEvent && limitedEvent->IsActiveDate(); }
    bool IsReceiptDate() const { return IsActiveDate() && !IsHoldingPeriod(); }
    const std::optional<MasterLimitedEvent>& LimitedEvent() const { return limitedEvent; }

    // ---- Parts ----
    kingdom::RegularEvent* RegularEventBlock() const;
    LimitedEventAutoMoveListPanel* AutoMoveList() const;
    LimitedEventRankingListPanel* RankingList() const;
    LimitedEventRewardList* RewardList() const;
    engine::UITable* Table() const;
    ScrollObject* Scroll() const;
    TabObject* Tabs() const;
    FooterButton* CloseFooterButton() const;
    engine::GameObject* LimitedEventObject() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    template <class T>
    T* part(const std::string& path) const;
    void resize();
    void checkRequestError(int mode);
    void setStatus(LoadStatus status) { rankingDataLoaded.SetValue(static_cast<int>(status)); }
    LoadStatus status() const { return static_cast<LoadStatus>(rankingDataLoaded.Value()); }
    // A view or receive call whose answer sets Ok or Error, unless the screen went meanwhile.
    void request(bool receive);
    void cbSaveOk();
    void cbSaveNg();

    std::string regularEventPath, autoMoveListPath, rankingListPath, rewardListPath, tablePath, scrollPath, tabObjectPath,
        closeFooterButtonPath, limitedEventObjectPath;
    std::optional<MasterLimitedEvent> limitedEvent;
    uint32_t rewardPoint = 0;
    ActionPropaty<int> rankingDataLoaded{0};
    std::shared_ptr<kingdom::RankingData> rankingData;
    bool initFlag = false;
    bool listening = false;
    WorldPauseHold pause;
};

} // namespace kingdom
