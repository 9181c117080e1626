// ShopMissionList: a shop's mission board: the missions the shop offers the player now, filtered by group, each opening its details in order mode.
#pragma once

#include <cstdint>
#include <memory>

#include "master/MasterQuest.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/framework/observables/ActionPropaty.h"

namespace engine {
class GameObject;
class UIGrid;
class UIScrollView;
} // namespace engine

namespace kingdom {

class AbstractPanel;
class AbstractRoot;
class HumanData;
class ShopData;

namespace WidgetLayout {
class ViewModel;
}

// The board's layout holds "WindowDoublePanel" (with "Label"), "MissionNode" (the node template),
// "Filter.Popup" and "Filter.Popup.Label"; each node names "Owner", "Title", "GroupSticker",
// "GroupSticker.Label", "LimitDays", "PreEnd", "NewSticker", "ReportSticker", "MissionNode" and
// "AutoMove".
class ShopMissionList : public engine::Component {
public:
    std::string_view TypeName() const override { return "ShopMissionList"; }

    // Without a layout the first one among the component's children (inactive ones too) is used.
    void Initialized(AbstractRoot* root, AbstractPanel* rootPanel, std::shared_ptr<ShopData> shop,
                     WidgetLayout::ViewModel* vm);
    // Rebuilds the board for the current group.
    void createList();

    MasterQuest::ViewGroup FilterGroup() const { return filterGroup.Value(); }
    engine::GameObject* Grid() const;
    WidgetLayout::ViewModel* WindowDoublePanel() const { return windowDoublePanel.Get(); }
    HumanData* playerData() const;

protected:
    void OnDestroy() override;

private:
    void onRun(bool value);
    void initializedScreen1(WidgetLayout::ViewModel* vm, std::shared_ptr<ShopData> shop);
    void onFirstShown(bool shown);
    void setUpScreen1(WidgetLayout::ViewModel& layoutView);
    void buildBoard(MasterQuest::ViewGroup group);
    void onLayoutEnabled(bool enabled);
    void chooseGroup();
    void removeNode();
    void createNode(const WidgetLayout::ViewModel& nodeTemplate, engine::GameObject& parent, const MasterQuest& masterQuest);
    void onNodeButton(uint32_t questId);
    void rewiteNode();

    std::unique_ptr<ActionPropaty<bool>> run;
    ActionPropaty<MasterQuest::ViewGroup> filterGroup{MasterQuest::ViewGroup::Unknown};
    engine::Ref<AbstractRoot> Root;
    engine::Ref<AbstractPanel> RootPanel;
    std::shared_ptr<ShopData> Shop;
    engine::Ref<engine::UIScrollView> screen1Scroll;
    engine::Ref<engine::UIGrid> screen1Grid;
    engine::Ref<WidgetLayout::ViewModel> layout;
    engine::Ref<WidgetLayout::ViewModel> windowDoublePanel;
    engine::Ref<WidgetLayout::ViewModel> missionNode;
};

} // namespace kingdom
