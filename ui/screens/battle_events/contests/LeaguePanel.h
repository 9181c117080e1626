// LeaguePanel: the strikers' league board: the ranking of up to six fighters and the list of the league's matches.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/framework/lists/AbstractListPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class HumanData;
class LeagueRankingCell;
class MatchInfo;

// Fields: those of AbstractListPanel and {"RankingCells": ["<path>", ... six]}; the match rows are
// clones of "<ScrollView>/Grid/CellTemplate" bearing a LeagueCell.
class LeaguePanel : public AbstractListPanel {
public:
    static constexpr int rankingSlots = 6;

    std::string_view TypeName() const override { return "LeaguePanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize();
    void Close() override;
    void OpenProfilePanel(HumanData* data);

    // The ranks of fighters in board order: a fighter shares the rank of the one before it when
    // both have the same losses and it has no fewer wins; otherwise it takes its own position.
    static std::vector<int32_t> LeagueRanks(const std::vector<std::shared_ptr<HumanData>>& fighters);

    LeagueRankingCell* RankingCell(int index) const;

protected:
    void Start() override;
    void OnDestroy() override;
    void createCellList() override;

private:
    std::array<std::string, rankingSlots> rankingCellPaths;
    WorldPauseHold pause;
};

// Fields: {"RankLabel", "WinLoseLabel", "NameLabel": "<path>"}; the profile button calls
// "ProfileButtonClick".
class LeagueRankingCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "LeagueRankingCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(LeaguePanel* parentPanel, std::shared_ptr<HumanData> data, int32_t rank);
    void ProfileButtonClick();

    // The rank with thousands separators, in English with its ordinal suffix.
    static std::string RankText(int32_t rank);

    HumanData* Data() const { return data.get(); }
    engine::UILabel* RankLabel() const;
    engine::UILabel* WinLoseLabel() const;
    engine::UILabel* NameLabel() const;

private:
    std::string rankLabelPath, winLoseLabelPath, nameLabelPath;
    engine::Ref<LeaguePanel> parentPanel;
    std::shared_ptr<HumanData> data;
};

// Fields: {"TodayMark", "LeftWinMark", "RightWinMark", "DateLabel", "LeftFighterLabel",
// "RightFighterLabel": "<path>"}.
class LeagueCell : public AbstractListCell {
public:
    static const engine::Color loseColor;

    std::string_view TypeName() const override { return "LeagueCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(LeaguePanel* parentPanel, const MatchInfo& match);
    // A match row does nothing when tapped.
    void OnClick() override {}

    engine::GameObject* TodayMark() const;
    engine::GameObject* LeftWinMark() const;
    engine::GameObject* RightWinMark() const;
    engine::UILabel* DateLabel() const;
    engine::UILabel* LeftFighterLabel() const;
    engine::UILabel* RightFighterLabel() const;

private:
    engine::GameObject* part(const std::string& path) const;
    engine::UILabel* label(const std::string& path) const;

    std::string todayMarkPath, leftWinMarkPath, rightWinMarkPath, dateLabelPath, leftFighterLabelPath,
        rightFighterLabelPath;
};

} // namespace kingdom
