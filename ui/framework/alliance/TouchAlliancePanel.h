// TouchAlliancePanel: the touch target of one alliance row; a click opens that alliance's window.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace kingdom {

class AlliancePanel;

class TouchAlliancePanel : public engine::Component {
public:
    std::string_view TypeName() const override { return "TouchAlliancePanel"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The row's invited account number.
    void Initialize(uint32_t mailId) { touchCode = mailId; }
    uint32_t TouchCode() const { return touchCode; }
    // Nothing without the panel of the object "AlliancePanel(Clone)".
    void OnClick();

protected:
    void Start() override;

private:
    engine::Ref<AlliancePanel> alliancePanel;
    uint32_t touchCode = 0;
};

} // namespace kingdom
