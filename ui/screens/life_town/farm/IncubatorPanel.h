// IncubatorPanel: the player's growing machine: the slots with their state and time left on the real clock, harvesting a finished slot, and choosing a vegetable seed for an empty one; IncubatorNodeData: one slot's node.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/util/DateTime.h"
#include "economy/ItemData.h"
#include "platform/engine/Object.h"
#include "ui/framework/observables/ActionList.h"
#include "ui/framework/observables/ActionPropaty.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class GameObject;
class UIGrid;
class UIScrollView;
} // namespace engine

namespace kingdom {

class CommonPanel;
class MasterItem;

namespace WidgetLayout {
class ViewModel;
}

// The panel's widgets come from the named layouts under it: the panel's own (the first layout
// among its children) with "Screen1", "Screen2" and the footer, and those of the two screens.
class IncubatorPanel : public AbstractPanel {
public:
    // One slot's node on screen 1.
    class IncubatorNodeData {
    public:
        enum class IncubatorStatus : int32_t { Empty = 0, InUse = 1, Finished = 2 };

        IncubatorNodeData(int32_t number, engine::GameObject* node, std::function<void(int32_t)> onButton);
        ~IncubatorNodeData();
        IncubatorNodeData(const IncubatorNodeData&) = delete;
        IncubatorNodeData& operator=(const IncubatorNodeData&) = delete;

        int32_t Number() const { return number; }
        WidgetLayout::ViewModel* Vm() const;
        const MasterItem* ItemSeed() const { return itemSeed; }
        ActionPropaty<IncubatorStatus> Status{IncubatorStatus::Empty};
        ActionPropaty<int32_t> Progress{0};
        ActionPropaty<TimeSpan> RemainTime{TimeSpan::Zero()};

        // The slot's state read from the incubators now.
        void Refresh();

    private:
        void onStatus(IncubatorStatus status);
        void onProgress(int32_t percent);
        void onRemainTime(TimeSpan time);
        void setStartEnabled(bool enabled);

        int32_t number = 0;
        engine::Ref<WidgetLayout::ViewModel> vm;
        std::function<void(int32_t)> onButton;
        const MasterItem* itemSeed = nullptr;
    };
    using IncubatorStatus = IncubatorNodeData::IncubatorStatus;

    static constexpr const char* nodeName = "ItemNode";

    std::string_view TypeName() const override { return "IncubatorPanel"; }

    void Initialize();
    // Ends the panel through its life switch.
    void ClosePanel();
    void OnCancelButton();
    void shopButtonClick();
    void goShopButtonClick();
    // The seed node whose button object is named pressedName was pressed.
    void OnNodeButton(const std::string& pressedName);
    void onIncubatorButton(int32_t number);
    void shopClosed() {}
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The slots' hours: two digits below 100, plain digits from 100 on.
    static std::string HoursText(int64_t hours);
    // The bag's seeds the machine takes: vegetable seeds with a growing time.
    static bool IsIncubatorSeed(const ItemData& item);

    bool IsRunning() const { return run && run->Value(); }
    WidgetLayout::ViewModel* Layout() const { return layout.Get(); }
    WidgetLayout::ViewModel* Screen1() const { return screen1.Get(); }
    WidgetLayout::ViewModel* Screen2() const { return screen2.Get(); }
    bool IsScreen1Active() const;
    bool IsScreen2Active() const;
    const std::vector<std::unique_ptr<IncubatorNodeData>>& NodeDataList() const { return incubatorNodeDataList; }
    const std::vector<ItemData>& ItemList() const { return seeds; }
    engine::GameObject* ConfirmPanel() const { return confirmPanel.Get(); }
    int32_t SelectNumber() const { return selectNumber; }
    engine::GameObject* Screen2Grid() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void onRun(bool running);
    void activeScreen(WidgetLayout::ViewModel* target);
    void prepareScreen1();
    void prepareScreen2();
    void onScreen1Enable(bool enabled);
    void onScreen2Enable(bool enabled);
    void addSeedNode(ItemData item);
    // Opens the common panel laid out by fill and keeps it as the open one; a panel without its
    // layout is closed again and none is kept.
    void openCommonPanel(const std::string& name, const std::function<void(CommonPanel&, WidgetLayout::ViewModel&)>& fill);
    void openGetPanel(const ItemData& item);
    void openConfirmPanel(const ItemData& item);
    void plant(uint32_t itemId);
    static void setLabel(WidgetLayout::ViewModel* vm, const std::string& key, const std::optional<std::string>& text,
                         bool kinsoku);
    void setFooter(const std::string& key, std::function<void()> callback, bool shown);

    std::unique_ptr<ActionPropaty<bool>> run;
    engine::Ref<WidgetLayout::ViewModel> layout, screen1, screen2, incubatorNode, itemNode, windowDoublePanel;
    engine::Ref<engine::UIScrollView> screen1Scroll, screen2Scroll;
    engine::Ref<engine::UIGrid> screen1Grid, screen2Grid;
    std::vector<std::unique_ptr<IncubatorNodeData>> incubatorNodeDataList;
    ActionList<ItemData> itemList;
    std::vector<ItemData> seeds; // the entries of itemList, in order
    int32_t selectNumber = 0;
    engine::Ref<engine::GameObject> confirmPanel;
    WorldPauseHold pause;
};

} // namespace kingdom
