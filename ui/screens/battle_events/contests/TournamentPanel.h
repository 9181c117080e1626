// TournamentPanel: the bracket of the knights' two tournaments and of the dragon cup, with its entrant cells, winners' lines and match days.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/resources/SystemText.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/PanelArguments.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
} // namespace engine

namespace kingdom {

class HumanData;
class MatchInfo;

// The template holds "Cells" (one TournamentCell per entrant place, named after the match with
// "Left" or "Right"), "Lines" (one object per match with "Left" and "Right" sprites, and
// "Champion") and "Dates" (one label per match), all named after the match members.
class TournamentPanel : public AbstractPanel {
public:
    using Mode = TournamentMode;

    static const std::array<SystemText, 3> titles;
    static const engine::Color winLineColor;

    std::string_view TypeName() const override { return "TournamentPanel"; }

    void Initialize(Mode mode);
    void Close() override;
    void OpenProfilePanel(HumanData* data);

    // The entrant a cell shows: a missing entrant whose opponent lost to someone else is stood in
    // for by that winner, who can only have come through this side.
    static std::shared_ptr<HumanData> rescue4031(const std::shared_ptr<HumanData>& entrant,
                                                 const std::shared_ptr<HumanData>& opponent,
                                                 const std::shared_ptr<HumanData>& winner);

    engine::GameObject* Cells() const { return cells.Get(); }
    engine::GameObject* Lines() const { return lines.Get(); }
    engine::GameObject* Dates() const { return dates.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void drawMatch(const std::string& name, const MatchInfo& match, bool bothCells, bool isFinal);
    void initSell(const std::string& cellName, const std::shared_ptr<HumanData>& entrant,
                  const std::shared_ptr<HumanData>& opponent, const std::shared_ptr<HumanData>& winner);
    void initLine(const std::string& name, const MatchInfo& match);
    void initChampionLine(const MatchInfo& final);
    void initDate(const std::string& name, const MatchInfo& match);

    engine::Ref<engine::GameObject> cells;
    engine::Ref<engine::GameObject> lines;
    engine::Ref<engine::GameObject> dates;
    WorldPauseHold pause;
};

// The cell's own object carries the button; its first label shows the entrant.
class TournamentCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "TournamentCell"; }

    void Initialize(TournamentPanel* parentPanel, std::shared_ptr<HumanData> data);
    void OnClick() override;

    HumanData* Data() const { return data.get(); }
    engine::UIButton* Button() const;
    engine::UILabel* Label() const;

private:
    engine::Ref<TournamentPanel> parentPanel;
    std::shared_ptr<HumanData> data;
};

} // namespace kingdom
