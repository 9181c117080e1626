// PvpResultPanel: the arena run's result when the player leaves: its wins and points.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class UserArenaData;

// Fields: those of AbstractPanel and "WinningCountLabel", "NowPointLabel" (paths from the panel's
// object); the template's close button calls "CloseButtonClick".
class PvpResultPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "PvpResultPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(std::shared_ptr<UserArenaData> arenaData, CloseDelegate closeDelegate);
    void Close() override;

    // One win or none, a run of 2 to 9, and a run of 10 or more each have their own wording.
    static std::string WinningCountText(int32_t count);

    engine::UILabel* WinningCountLabel() const;
    engine::UILabel* NowPointLabel() const;

protected:
    void OnDestroy() override;

private:
    engine::UILabel* label(const std::string& path) const;

    std::string winningCountLabelPath, nowPointLabelPath;
    WorldPauseHold pause;
};

} // namespace kingdom
