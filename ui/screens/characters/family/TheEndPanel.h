// TheEndPanel: the end of a player's line: generations and years, "the End", the dead character kept in a slot, the server save and the close.
#pragma once

#include <cstdint>
#include <string>

#include "core/util/EnumTable.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class UILabel;
}

namespace kingdom {

// Fields: those of AbstractPanel and {"MessageLabel": "<path>"}.
class TheEndPanel : public AbstractPanel {
public:
#define KINGDOM_THE_END_PANEL_STATES(X) X(Info, 0) X(TheEnd, 1) X(Finished, 2)
    KINGDOM_ENUM_IN_CLASS(states, int32_t, KINGDOM_THE_END_PANEL_STATES)
#undef KINGDOM_THE_END_PANEL_STATES

    std::string_view TypeName() const override { return "TheEndPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(CloseDelegate closeDelegate);
    // A tap anywhere on the screen.
    void ScreenButtonClick();
    void slotInfoOKButtonClick();
    void characterSlotFinished();
    void alertOKButtonClick() override;
    void saveOK();
    void saveNG();
    void saveErrorCloseButtonClick();
    bool isDestroy() const override { return false; }

    states State() const { return state; }
    engine::UILabel* MessageLabel() const;

protected:
    void addMaskCollider() override;

private:
    void setMessage(const std::string& text) const;

    std::string messageLabelPath;
    states state = states::Info;
};

} // namespace kingdom
