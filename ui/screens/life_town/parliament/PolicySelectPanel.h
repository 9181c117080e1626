// PolicySelectPanel: the player's proposal (or the monarch's choice) of the meeting's policy; PolicySelectCell: one candidate policy.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "society/ParliamentaryData.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/framework/lists/AbstractListPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class PolicySelectCell;

// Fields: those of AbstractListPanel and {"MessageLabel": "<path>"}. Closes at once when no
// meeting is under way; otherwise the world stays paused (Etc) while it is open.
class PolicySelectPanel : public AbstractListPanel {
public:
    using Policy = ParliamentaryData::Policy;

    std::string_view TypeName() const override { return "PolicySelectPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(CloseDelegate closeDelegate);
    // A cell's tap: asks whether to propose its policy.
    void SelectCell(PolicySelectCell* cell);
    // The proposal is entered and the panel closes.
    void proposalButtonClick();
    void Close() override;

    Policy CurrentPolicy() const { return currentPolicy; }
    Policy SelectedPolicy() const { return selectPolicy; }
    const std::vector<Policy>& OtherPolicys() const { return otherPolicys; }
    engine::UILabel* MessageLabel() const;
    PolicySelectCell* Cell(int index) const;
    bool IsPauseHeld() const { return pause.IsHeld(); }

protected:
    void createCellList() override;
    void OnDestroy() override;

private:
    std::string messageLabelPath;
    Policy currentPolicy = Policy::Unknown;
    std::vector<Policy> otherPolicys;
    Policy selectPolicy = Policy::Unknown;
    WorldPauseHold pause;
};

// Fields: {"PolicyLabel", "StatusLabel": "<path>"}.
class PolicySelectCell : public AbstractListCell {
public:
    using Policy = ParliamentaryData::Policy;

    std::string_view TypeName() const override { return "PolicySelectCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(PolicySelectPanel* parentPanel, Policy policy);
    void OnClick() override;

    Policy GetPolicy() const { return policy; }
    engine::UILabel* PolicyLabel() const;
    engine::UILabel* StatusLabel() const;

private:
    engine::UILabel* label(const std::string& path) const;

    std::string policyLabelPath, statusLabelPath;
    engine::Ref<PolicySelectPanel> parentPanel;
    Policy policy = Policy::Unknown;
};

} // namespace kingdom
