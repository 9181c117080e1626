// GibbleListCell: one fighter of the betting list: rank, long name and odds, coloured for a loser or the champion.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class GibbleListPanel;
class HumanData;

// Fields: {"RankLabel", "NameLabel", "OddsLabel": "<path>"} (each optional); the cell's own object
// carries the button sprite that is coloured.
class GibbleListCell : public AbstractListCell {
public:
    // A fighter who has lost a match of the cup, and the champion.
    static constexpr engine::Color LoserColor{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr engine::Color ChampionColor{1.0f, 0.0f, 0.0f, 1.0f};

    std::string_view TypeName() const override { return "GibbleListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(GibbleListPanel* parentPanel, const std::shared_ptr<HumanData>& data, int32_t rank);
    // In the sale days the fighter's profile opens.
    void OnClick() override;

    const std::shared_ptr<HumanData>& Data() const { return data; }
    float Odds() const { return odds; }
    engine::UILabel* RankLabel() const { return label(rankPath); }
    engine::UILabel* NameLabel() const { return label(namePath); }
    engine::UILabel* OddsLabel() const { return label(oddsPath); }

private:
    engine::UILabel* label(const std::string& path) const;

    std::string rankPath, namePath, oddsPath;
    engine::Ref<GibbleListPanel> parentPanel;
    std::shared_ptr<HumanData> data;
    float odds = 0.0f;
};

} // namespace kingdom
