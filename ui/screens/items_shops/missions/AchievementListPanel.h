// AchievementListPanel: the player's medals, four to a row, narrowed by a tab pull-down, with a details area for the medal tapped.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/lists/Filter.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"
#include "world/AchievementData.h"

namespace engine {
class UILabel;
class UIPopupList;
} // namespace engine

namespace kingdom {

class AchievementInfoDrawer;
class FooterButton;
class LightweightGrid;
class ScrollObject;

class AchievementListPanel : public AbstractPanel {
public:
    // The kinds of one row.
    struct AchievementInfo {
        std::vector<AchievementData::Kind> data;
    };

    std::string_view TypeName() const override { return "AchievementListPanel"; }
    // Fields: those of AbstractPanel and "lightweightGrid", "scrollObject", "microWindowLabel",
    // "CloseButton", "filterPullDown", "DetailsDrawer" (the object holding the details area's
    // drawer, which is the details area): paths from the panel.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Pauses the world for the list and shows every achievement open to the player under the tab
    // All; closes at once when a part is missing.
    void Initialize();
    // Shows a kind other than None in the details area.
    void SelectCell(AchievementData::Kind kind);
    void CloseDetailsPanelButtonClick();
    // Only of use in a debug build of the game, which this is not: does nothing.
    void DebugInfoButtonClick();
    void Close() override;

    const std::vector<AchievementInfo>& Rows() const { return achievementInfoList; }
    const Filter& FilterControl() const { return filter; }
    LightweightGrid* Grid() const;
    engine::UILabel* MicroWindowLabel() const;
    engine::UIPopupList* FilterPullDown() const;
    AchievementInfoDrawer* DetailsDrawer() const;
    FooterButton* CloseFooter() const;
    bool IsDetailsShown() const;

protected:
    void OnDestroy() override;

private:
    void createList();
    ScrollObject* scroll() const;
    engine::GameObject* child(const std::string& path) const;

    std::string gridPath, scrollObjectPath, microWindowLabelPath, closeButtonPath, filterPullDownPath, detailsDrawerPath;
    std::vector<AchievementInfo> achievementInfoList;
    Filter filter;
    bool initFlag = false;
    WorldPauseHold pause;
};

} // namespace kingdom
