// GunnerRankingPanel: the gunner corps' members or its selection's applicants ranked by this year's explore points.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListPanel.h"
#include "ui/framework/root/PanelArguments.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class UIButton;
class UILabel;
} // namespace engine

namespace kingdom {

class HumanData;

// Fields: those of AbstractListPanel and {"HelpButton": "<path>"}; the rows are clones of
// "<ScrollView>/Grid/CellTemplate" bearing a GunnerRankingCell, whose tap calls its "OnClick".
class GunnerRankingPanel : public AbstractListPanel {
public:
    using Mode = GunnerRankingMode;

    std::string_view TypeName() const override { return "GunnerRankingPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(Mode mode);
    void Close() override;
    void HelpButtonClick();
    void OpenProfilePanel(HumanData* data);

    engine::UIButton* HelpButton() const;
    const std::optional<std::vector<std::shared_ptr<HumanData>>>& Humans() const { return humans; }

protected:
    void Start() override;
    void OnDestroy() override;
    void createCellList() override;

private:
    std::string helpButtonPath;
    std::optional<std::vector<std::shared_ptr<HumanData>>> humans;
    WorldPauseHold pause;
};

// Fields: {"RankLabel", "NameLabel", "PointLabel": "<path>"} (each optional).
class GunnerRankingCell : public engine::Component {
public:
    std::string_view TypeName() const override { return "GunnerRankingCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(GunnerRankingPanel* parentPanel, std::shared_ptr<HumanData> data, int32_t rank);
    // The row's tap: the citizen's profile.
    void OnClick();

    HumanData* Data() const { return data.get(); }
    engine::UILabel* RankLabel() const;
    engine::UILabel* NameLabel() const;
    engine::UILabel* PointLabel() const;

private:
    engine::UILabel* label(const std::string& path) const;

    std::string rankLabelPath, nameLabelPath, pointLabelPath;
    engine::Ref<GunnerRankingPanel> parentPanel;
    std::shared_ptr<HumanData> data;
};

} // namespace kingdom
