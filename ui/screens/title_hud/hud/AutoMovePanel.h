// AutoMovePanel: the map of the kingdom as area buttons; a chosen area makes the player walk (or jump) there.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "ui/framework/lists/IModel.h"
#include "ui/framework/observables/ActionPropaty.h"
#include "ui/framework/root/AbstractPanel.h"
#include "world/areas/AreaName.h"

namespace engine {
class GameObject;
}

namespace kingdom {

// Fields: those of AbstractPanel and {"warpButton", "blockWarpButton": "<path>"}. The world stays
// paused (Map) while run is true, and after closing when the warp list below keeps it.
class AutoMovePanel : public AbstractPanel, public IModel {
public:
    // The quest that unlocks warping.
    static constexpr uint32_t warpQuestId = 212;

    std::string_view TypeName() const override { return "AutoMovePanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(std::function<void()> closeDelegate, std::string selectedTab) override;
    ActionPropaty<bool>& EnableButton() override { return enableButtons; }
    void ClosePanel() override;
    std::string GetSelectedTabName() override { return selectedTab; }
    void Close() override;

    void selectCell(AreaName area);
    void OnCancelButton();
    void AutoMoveButtonClick();

    // An area button reports its area here; only a change asks for a move.
    void SetAreaNumber(int32_t area) { areaNumber.SetValue(area); }
    int32_t AreaNumber() const { return areaNumber.Value(); }
    bool IsRunning() const { return run && run->Value(); }
    bool ContinuationPause() const { return continuationPause; }

protected:
    void Update() override;

private:
    void runHandler(bool running);

    std::string warpButtonPath;
    std::string blockWarpButtonPath;
    std::shared_ptr<ActionPropaty<bool>> run;
    std::shared_ptr<ActionPropaty<bool>> retiredRun;
    ActionPropaty<bool> enableButtons{false};
    ActionPropaty<int32_t> areaNumber{0};
    Listener<bool> runListener;
    Listener<int32_t> areaListener;
    bool continuationPause = false;
    std::string selectedTab;
};

} // namespace kingdom
