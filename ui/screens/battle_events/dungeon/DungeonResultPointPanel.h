// DungeonResultPointPanel: the last result screen of a dungeon run: the stages' explore points, the bonus items' points and their total; closing it settles the run.
#pragma once

#include <cstdint>
#include <string>

#include "core/resources/SystemText.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonResultSlide.h"

namespace engine {
class UILabel;
} // namespace engine

namespace kingdom {

class DungeonData;

// Fields (paths from the panel's object): those of AbstractPanel and "DungeonNameLabel",
// "StagePointLabel", "BonusItemPointLabel", "TotalPointLabel". The slide is the TweenPosition on the
// panel's object.
class DungeonResultPointPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "DungeonResultPointPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    void addMaskCollider() override;

    void Initialize();
    void Show();
    // Once: the base close, then the controller settles the run with the total.
    void Close() override;

    // The total's text of the dungeon's kind.
    static SystemText TotalPointText(const DungeonData* dd);

    int32_t TotalPoint() const { return totalPoint; }
    engine::UILabel* DungeonNameLabel() const { return label(dungeonNamePath); }
    engine::UILabel* StagePointLabel() const { return label(stagePointPath); }
    engine::UILabel* BonusItemPointLabel() const { return label(bonusItemPointPath); }
    engine::UILabel* TotalPointLabel() const { return label(totalPointPath); }

private:
    engine::UILabel* label(const std::string& path) const;

    std::string dungeonNamePath, stagePointPath, bonusItemPointPath, totalPointPath;
    DungeonResultSlide slide;
    int32_t totalPoint = 0;
};

} // namespace kingdom
