// FishingRankingListPanel: the fishing competition's standings shown after the player hands in a catch on the competition day; FishingRankingListCell: one ranked catch.
#pragma once

#include <optional>
#include <string>

#include "battle/FishingCompetition.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/framework/lists/AbstractListPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class FishingRankingListCell;

// Fields: those of AbstractListPanel and {"PlayerFishWaitLabel": "<path>"}; the cells are clones of
// the list's cell template. The world stays paused (Fishing) until Close.
class FishingRankingListPanel : public AbstractListPanel {
public:
    std::string_view TypeName() const override { return "FishingRankingListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The ranking as it stands and the player's catch (none empties the player's line).
    void Initialize(std::optional<FishingCompetition::FishInfo> playerInfo);
    void Close() override;

    FishingRankingListCell* Cell(int index) const;
    engine::UILabel* PlayerFishWaitLabel() const;

    // The word of the player's line: the update word when the player's ranked catch is this catch
    // (it weighs what the catch weighs), the record word otherwise.
    static std::string PlayerRecordWord(const std::optional<FishingCompetition::FishInfo>& ranked, int32_t weight);

protected:
    void createCellList() override;

private:
    std::string playerFishWaitPath;
    WorldPauseHold pause;
};

// Fields: {"RankLabel", "NameLabel", "WeightLabel": "<path>"} (each optional).
class FishingRankingListCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "FishingRankingListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Fills the row of a ranked catch at rank (from 1); the panel is not read.
    void Initialize(FishingRankingListPanel* parentPanel, const FishingCompetition::FishInfo& info, int32_t rank);

    engine::UILabel* RankLabel() const { return label(rankPath); }
    engine::UILabel* NameLabel() const { return label(namePath); }
    engine::UILabel* WeightLabel() const { return label(weightPath); }

private:
    engine::UILabel* label(const std::string& path) const;

    std::string rankPath, namePath, weightPath;
};

} // namespace kingdom
