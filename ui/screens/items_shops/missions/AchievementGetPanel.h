// AchievementGetPanel: the announcement of one newly completed achievement; closing the marriage medal first asks for a review of the app.
#pragma once

#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"
#include "world/AchievementData.h"

namespace kingdom {

class AchievementInfoDrawer;

// The panel's own object carries the AchievementInfoDrawer that shows the medal.
class AchievementGetPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "AchievementGetPanel"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Pauses the world for the announcement and shows the kind; closeDelegate runs once on closing.
    void Initialize(AchievementData::Kind kind, CloseDelegate closeDelegate);
    // The marriage medal asks for a review first (both answers close the panel); any other closes.
    void CloseButtonClick() override;
    void Close() override;

    // The review alert's answers.
    void reviewCloseButtonClick();
    void reviewInductionButtonClick();

    AchievementData::Kind Kind() const { return kind; }
    AchievementInfoDrawer* Drawer() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    AchievementData::Kind kind = AchievementData::Kind::None;
    WorldPauseHold pause;
};

} // namespace kingdom
