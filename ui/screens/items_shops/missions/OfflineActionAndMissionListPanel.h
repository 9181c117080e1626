// OfflineActionAndMissionListPanel: the caravan counter, the sixth shop: the caravans on offer in two tabs (all, recommended) and the shop's mission board.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "ui/framework/observables/ActionPropaty.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UIToggle;
} // namespace engine

namespace kingdom {

class OfflineList;

// Fields: "header", "money", "offlineInfo" (labels), "offlineList" (the object carrying the
// OfflineList), "missionList" (the mission tab's layout object), "closeButton", "tabAll",
// "tabRecommended", "tabMission" (toggles): paths from the panel.
class OfflineActionAndMissionListPanel : public AbstractPanel {
public:
    enum class TabType : int32_t { All = 0, Recommended = 1, Mission = 2 };

    std::string_view TypeName() const override { return "OfflineActionAndMissionListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(CloseDelegate closeDelegate);
    // Shows the current tab again (the caravan list is read anew).
    void RefleshList();
    AbstractRoot* GetRoot() const;
    void setPanelEnabled(bool enabled) override;
    // Closes once; nothing when closed already or never opened.
    void Close() override;

    bool IsRunning() const { return static_cast<bool>(run); }
    int32_t TabNumber() const { return tabNumber.Value(); }
    void SetTabNumber(int32_t value) { tabNumber.SetValue(value); }
    OfflineList* List() const { return offlineList.Get(); }
    engine::GameObject* MissionTab() const { return missionList.Get(); }
    engine::GameObject* ListObject() const;

private:
    void onRun(bool value);
    void onTab(int32_t value);

    std::string headerPath, moneyPath, infoPath, listPath, missionPath, closePath, tabAllPath, tabRecommendedPath,
        tabMissionPath;
    engine::Ref<engine::UILabel> header, money, offlineInfo;
    engine::Ref<OfflineList> offlineList;
    engine::Ref<engine::GameObject> missionList;
    engine::Ref<engine::UIButton> closeButton;
    engine::Ref<engine::UIToggle> tabAll, tabRecommended, tabMission;
    std::unique_ptr<ActionPropaty<bool>> run;
    ActionPropaty<int32_t> tabNumber{0};
    CloseDelegate pendingClose;
};

} // namespace kingdom
